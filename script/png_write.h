// Writes a picture of 0x00RRGGBB pixels as an RGB PNG file, as every output is written
// (script/output_file.h).
#pragma once

#include <cstdint>
#include <string>

// Replaces a regular file or a link of that name; false, and nothing changed, on a failure.
bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error);

// The same into a name that is not there yet in any form, not even as a link to nowhere: false,
// and nothing written, when it is.
bool png_write_new(const std::string& path, int width, int height, const uint32_t* pixels,
                   std::string& error);
