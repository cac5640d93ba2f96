// Golden pictures: read any PNG as 0x00RRGGBB pixels, write one small (a palette of the colours
// it uses, packed to 1, 2, 4 or 8 bits), and count the pixels in which two pictures differ.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

struct GoldenPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

inline bool golden_png_read(const std::string& path, GoldenPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(rgb.size() / 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] =
            uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return true;
}

// A palette in the order the colours first appear, so the same picture gives the same file.
inline bool golden_png_write(const std::string& path, int width, int height,
                             const uint32_t* pixels) {
    const size_t count = size_t(width) * height;
    std::vector<uint32_t> colours;
    std::vector<uint8_t> indices(count);
    bool too_many = false;
    for (size_t i = 0; i < count && !too_many; ++i) {
        size_t k = 0;
        while (k < colours.size() && colours[k] != pixels[i])
            ++k;
        if (k == colours.size()) {
            too_many = colours.size() == 256;
            colours.push_back(pixels[i]);
        }
        indices[i] = static_cast<uint8_t>(k);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    if (too_many) {
        // Too many colours for a palette: plain RGB.
        std::vector<uint8_t> rgb(3 * count);
        for (size_t i = 0; i < count; ++i) {
            rgb[3 * i] = uint8_t(pixels[i] >> 16);
            rgb[3 * i + 1] = uint8_t(pixels[i] >> 8);
            rgb[3 * i + 2] = uint8_t(pixels[i]);
        }
        image.format = PNG_FORMAT_RGB;
        return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    }
    std::vector<uint8_t> map(3 * colours.size());
    for (size_t k = 0; k < colours.size(); ++k) {
        map[3 * k] = uint8_t(colours[k] >> 16);
        map[3 * k + 1] = uint8_t(colours[k] >> 8);
        map[3 * k + 2] = uint8_t(colours[k]);
    }
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colours.size());
    return png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, map.data()) != 0;
}

// How many pixels differ, or -1 when the sizes differ.
inline long golden_png_differences(const GoldenPicture& a, int width, int height,
                                   const uint32_t* pixels) {
    if (a.width != width || a.height != height) return -1;
    long n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += (a.pixels[i] & 0xFFFFFF) != (pixels[i] & 0xFFFFFF);
    return n;
}
