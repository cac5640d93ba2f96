#include "script/png_write.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

bool png_write_opened(const std::string& path, const char* mode, int width, int height,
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
    // The file is opened and closed here: on a failure libpng's own writer removes whatever the
    // path names, which may be a device such as /dev/stdout. Only a broken picture in a file of
    // its own is removed.
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    if (!written) error = image.message;
    if (written && (std::fflush(file) != 0 || std::ferror(file))) {
        written = false;
        error = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = std::strerror(errno);
    }
    std::error_code ec;
    if (!written &&
        std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(path, ec);
    return written;
}

} // namespace

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error) {
    return png_write_opened(path, "wb", width, height, pixels, error);
}

// "x": the file is made here or not at all (O_EXCL), and a link is never followed.
bool png_write_new(const std::string& path, int width, int height, const uint32_t* pixels,
                   std::string& error) {
    return png_write_opened(path, "wbx", width, height, pixels, error);
}
