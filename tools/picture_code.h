// The one-bit picture between its readable form (a plain PBM, one text line per pixel row) and
// its stored form, run-length coded: a byte with both top bits set gives in its low six bits
// the count of the byte after it; any other byte stands for itself. Runs go on across lines.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct PictureBits {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes; // rows of (width + 7) / 8 bytes, bit 7 the leftmost pixel
};

inline std::vector<uint8_t> picture_encode(const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> out;
    size_t i = 0;
    while (i < bytes.size()) {
        uint8_t b = bytes[i];
        size_t n = 1;
        while (i + n < bytes.size() && bytes[i + n] == b && n < 63)
            ++n;
        if (n == 1 && b < 0xC0) {
            out.push_back(b);
        } else {
            out.push_back(static_cast<uint8_t>(0xC0 | n));
            out.push_back(b);
        }
        i += n;
    }
    return out;
}

// The whole stream decoded, or an empty vector when it stops inside a run's header.
inline std::vector<uint8_t> picture_decode(const std::vector<uint8_t>& coded) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < coded.size(); ++i) {
        uint8_t b = coded[i];
        if ((b & 0xC0) != 0xC0) {
            out.push_back(b);
            continue;
        }
        if (++i == coded.size()) return {};
        out.insert(out.end(), b & 0x3F, coded[i]);
    }
    return out;
}

// A plain PBM ("P1", 1 a set pixel, white on the screen); false with a message if it is not one.
inline bool picture_read_pbm(std::istream& in, PictureBits& picture, std::string& error) {
    std::string text, line;
    while (std::getline(in, line))
        text += line.substr(0, line.find('#')) + '\n';
    size_t at = 0;
    auto header_word = [&]() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        size_t begin = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        return text.substr(begin, at - begin);
    };
    if (header_word() != "P1") {
        error = "not a plain PBM (P1)";
        return false;
    }
    std::string w = header_word(), h = header_word();
    picture.width = std::atoi(w.c_str());
    picture.height = std::atoi(h.c_str());
    if (picture.width <= 0 || picture.height <= 0) {
        error = "bad size \"" + w + " " + h + "\"";
        return false;
    }
    int row_bytes = (picture.width + 7) / 8;
    picture.bytes.assign(size_t(row_bytes * picture.height), 0);
    long pixel = 0, pixels = long(picture.width) * picture.height;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if ((c != '0' && c != '1') || pixel == pixels) {
            error = pixel == pixels ? "more pixels than the size gives" : "a pixel is not 0 or 1";
            return false;
        }
        int row = int(pixel / picture.width), col = int(pixel % picture.width);
        if (c == '1')
            picture.bytes[size_t(row * row_bytes + col / 8)] |= uint8_t(0x80 >> (col % 8));
        ++pixel;
    }
    if (pixel != pixels) {
        error = "fewer pixels than the size gives";
        return false;
    }
    return true;
}

// One text line per pixel row, so the file reads as a picture in an editor.
inline void picture_write_pbm(std::ostream& out, const PictureBits& picture) {
    int row_bytes = (picture.width + 7) / 8;
    out << "P1\n" << picture.width << ' ' << picture.height << '\n';
    for (int r = 0; r < picture.height; ++r) {
        for (int c = 0; c < picture.width; ++c)
            out << ((picture.bytes[size_t(r * row_bytes + c / 8)] >> (7 - c % 8)) & 1 ? '1' : '0');
        out << '\n';
    }
}
