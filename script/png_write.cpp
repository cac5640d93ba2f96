#include "script/png_write.h"

#include "script/output_file.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace {

// The picture is made in memory and only then written, so that a failure is the file's, told by
// the system's reason, and the file is made the way every output is.
bool png_write_as(const std::string& path, OutputRule rule, int width, int height,
                  const uint32_t* pixels, std::string& error) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        rgb[i * 3] = static_cast<uint8_t>(pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(pixels[i]);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The first call measures, the second fills.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    std::vector<char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        error = image.message;
        return false;
    }
    return output_write(path, std::string_view(bytes.data(), size), rule, error);
}

} // namespace

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error) {
    return png_write_as(path, OUTPUT_REPLACE, width, height, pixels, error);
}

bool png_write_new(const std::string& path, int width, int height, const uint32_t* pixels,
                   std::string& error) {
    return png_write_as(path, OUTPUT_NEW, width, height, pixels, error);
}
