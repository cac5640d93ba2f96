/*
 * Unpacks each 0x00RRGGBB pixel into three bytes, red first, and hands the rows to libpng's
 * simplified API, whose message becomes the error on failure.
 */
#include "app/png_write.h"

#include <png.h>

#include <cstring>
#include <vector>

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        rgb[i * 3] = static_cast<uint8_t>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(pixels[i]);
    }
    png_image image;
    // libpng needs the opaque pointer null and the version set before the write; zeroing also
    // clears the flags and the message.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}
