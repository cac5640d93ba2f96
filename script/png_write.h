// Writes a picture of 0x00RRGGBB pixels as an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error);

// The same into a file that does not exist yet, under any kind of name: false, and nothing
// written, when the name is there already, even as a link to nowhere.
bool png_write_new(const std::string& path, int width, int height, const uint32_t* pixels,
                   std::string& error);
