// Writes a picture of 0x00RRGGBB pixels as an RGB PNG file.
#pragma once

#include <cstdint>
#include <string>

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error);
