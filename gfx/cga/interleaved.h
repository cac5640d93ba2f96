// The drawing shared by the CGA and Hercules drivers: pixels of one or two bits packed into
// bytes, leftmost pixel in the top bits, rows spread over interleaved banks. A Layout gives the
// segment, the offset of a row's first byte and the offset one row down or up.
#pragma once

#include "gfx/driver.h"
#include "gfx/image.h"
#include "pc/pc.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

// Combines the colour bits (only inside mask) into a video byte, leaving the other pixels alone.
using CgaCombine = uint8_t (*)(uint8_t byte, uint8_t mask, uint8_t bits);

inline uint8_t cga_replace(uint8_t byte, uint8_t mask, uint8_t bits) {
    return static_cast<uint8_t>((byte & ~mask) | bits);
}
inline uint8_t cga_or(uint8_t byte, uint8_t, uint8_t bits) {
    return static_cast<uint8_t>(byte | bits);
}
inline uint8_t cga_and(uint8_t byte, uint8_t mask, uint8_t bits) {
    return static_cast<uint8_t>(byte & (bits | ~mask));
}
inline uint8_t cga_xor(uint8_t byte, uint8_t, uint8_t bits) {
    return static_cast<uint8_t>(byte ^ bits);
}

// Indexed by the op's low two bits: 0 replace, 1 OR, 2 AND, 3 exclusive or.
inline constexpr CgaCombine cga_combine_table[4] = {cga_replace, cga_or, cga_and, cga_xor};

inline CgaCombine cga_combine_for(int16_t op) {
    return cga_combine_table[op & 3];
}

template <int Bits> constexpr int16_t cga_per_byte = 8 / Bits;
template <int Bits> constexpr uint8_t cga_pixel_max = (1 << Bits) - 1;

// One bit per pixel: any non-zero colour is 1. Two bits: the colour's low two bits.
template <int Bits> int16_t cga_colour_value(int16_t colour) {
    if constexpr (Bits == 1)
        return colour != 0;
    else
        return colour & 3;
}

// The colour repeated over all pixels of a byte.
template <int Bits> uint8_t cga_fill_byte(int16_t value) {
    return static_cast<uint8_t>(value * (Bits == 1 ? 0xFF : 0x55));
}

template <int Bits> int16_t cga_shift(int16_t col) {
    return static_cast<int16_t>(Bits * (cga_per_byte<Bits> - 1 - col % cga_per_byte<Bits>));
}

template <class Layout, int Bits> uint16_t cga_address(int16_t row, int16_t col) {
    return static_cast<uint16_t>(Layout::row_offset(row) + col / cga_per_byte<Bits>);
}

inline void cga_combine_at(uint16_t segment, uint16_t offset, uint8_t mask, uint8_t fill,
                           CgaCombine combine) {
    pc_poke(segment, offset, combine(pc_peek(segment, offset), mask, fill & mask));
}

template <class Layout, int Bits>
void cga_plot(int16_t row, int16_t col, int16_t colour, CgaCombine combine) {
    const uint8_t mask = static_cast<uint8_t>(cga_pixel_max<Bits> << cga_shift<Bits>(col));
    cga_combine_at(Layout::segment(), cga_address<Layout, Bits>(row, col), mask,
                   cga_fill_byte<Bits>(cga_colour_value<Bits>(colour)), combine);
}

template <class Layout, int Bits> int16_t cga_get_pixel(int16_t row, int16_t col) {
    const uint8_t byte = pc_peek(Layout::segment(), cga_address<Layout, Bits>(row, col));
    return (byte >> cga_shift<Bits>(col)) & cga_pixel_max<Bits>;
}

// A horizontal run worked out once and laid on any number of rows.
struct CgaSpan {
    int16_t first_byte; // the byte of the run's first column within its row
    int16_t whole;      // the column bytes between the first and the last
    uint8_t first_mask, last_mask, fill;
    bool aligned; // the run starts on a byte boundary: no separate first byte
};

template <int Bits> CgaSpan cga_span_setup(int16_t col0, int16_t col1, int16_t value) {
    constexpr int16_t per_byte = cga_per_byte<Bits>;
    CgaSpan span;
    span.first_byte = static_cast<int16_t>(col0 / per_byte);
    span.whole = static_cast<int16_t>(col1 / per_byte - col0 / per_byte);
    span.first_mask = static_cast<uint8_t>(0xFF >> (Bits * (col0 % per_byte)));
    span.last_mask = static_cast<uint8_t>(0xFF << (Bits * (per_byte - 1 - col1 % per_byte)));
    span.fill = cga_fill_byte<Bits>(value);
    span.aligned = col0 % per_byte == 0;
    return span;
}

inline void cga_span(uint16_t segment, uint16_t row_start, const CgaSpan& span,
                     CgaCombine combine) {
    uint16_t offset = static_cast<uint16_t>(row_start + span.first_byte);
    int16_t whole = span.whole;
    if (!span.aligned) {
        if (whole == 0) {
            cga_combine_at(segment, offset, span.first_mask & span.last_mask, span.fill, combine);
            return;
        }
        cga_combine_at(segment, offset++, span.first_mask, span.fill, combine);
        --whole;
    }
    for (; whole > 0; --whole, ++offset)
        pc_poke(segment, offset, combine(pc_peek(segment, offset), 0xFF, span.fill));
    cga_combine_at(segment, offset, span.last_mask, span.fill, combine);
}

template <class Layout, int Bits>
void cga_fill_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                   int16_t op) {
    if (col1 < col0) std::swap(col0, col1);
    if (row1 < row0) std::swap(row0, row1);
    const CgaSpan span = cga_span_setup<Bits>(col0, col1, cga_colour_value<Bits>(colour));
    const CgaCombine combine = cga_combine_for(op);
    const uint16_t segment = Layout::segment();
    uint16_t row_start = Layout::row_offset(row0);
    for (int16_t row = row0; row <= row1; ++row) {
        cga_span(segment, row_start, span, combine);
        row_start = Layout::down(row_start);
    }
}

// Bresenham, pixel by pixel, walking the byte offset and the pixel mask.
template <class Layout, int Bits>
void cga_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
              CgaCombine combine) {
    const uint8_t fill = cga_fill_byte<Bits>(cga_colour_value<Bits>(colour));
    const uint16_t segment = Layout::segment();
    if (col0 == col1) {
        if (row1 < row0) std::swap(row0, row1);
        const uint8_t mask = static_cast<uint8_t>(cga_pixel_max<Bits> << cga_shift<Bits>(col0));
        uint16_t offset = cga_address<Layout, Bits>(row0, col0);
        for (int16_t row = row0; row <= row1; ++row) {
            cga_combine_at(segment, offset, mask, fill, combine);
            offset = Layout::down(offset);
        }
        return;
    }
    if (col1 < col0) {
        std::swap(row0, row1);
        std::swap(col0, col1);
    }
    if (row0 == row1) {
        cga_span(segment, Layout::row_offset(row0),
                 cga_span_setup<Bits>(col0, col1, cga_colour_value<Bits>(colour)), combine);
        return;
    }
    const bool down = row1 > row0;
    const int16_t drow = static_cast<int16_t>(std::abs(row1 - row0));
    const int16_t dcol = static_cast<int16_t>(col1 - col0);
    const bool col_major = drow <= dcol;
    const int16_t major = col_major ? dcol : drow;
    const int16_t minor = col_major ? drow : dcol;
    int16_t error = static_cast<int16_t>(2 * minor - major);

    constexpr uint8_t leftmost = cga_pixel_max<Bits> << (8 - Bits);
    uint16_t offset = cga_address<Layout, Bits>(row0, col0);
    uint8_t mask = static_cast<uint8_t>(cga_pixel_max<Bits> << cga_shift<Bits>(col0));
    const auto step_col = [&] {
        mask = static_cast<uint8_t>(mask >> Bits);
        if (mask == 0) {
            mask = leftmost;
            ++offset;
        }
    };
    const auto step_row = [&] { offset = down ? Layout::down(offset) : Layout::up(offset); };

    for (int16_t i = 0; i <= major; ++i) {
        cga_combine_at(segment, offset, mask, fill, combine);
        if (col_major)
            step_col();
        else
            step_row();
        if (error >= 0) {
            if (col_major)
                step_row();
            else
                step_col();
            error = static_cast<int16_t>(error + 2 * (minor - major));
        } else {
            error = static_cast<int16_t>(error + 2 * minor);
        }
    }
}

// Images of one bit per pixel. Each image byte straddles two screen bytes when col mod 8 is not
// 0; the pair is read and written as one 16-bit word, turned so that its bits run left to right.
inline uint16_t cga_turn(uint16_t word) {
    return static_cast<uint16_t>(word << 8 | word >> 8);
}

template <class Layout>
void cga_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image) {
    const int16_t bytes = row_bytes(width);
    const int16_t shift = col % 8;
    const uint16_t last_valid = static_cast<uint16_t>((0xFF << (7 - (width - 1) % 8)) & 0xFF);
    const uint16_t segment = Layout::segment();
    uint16_t row_start = cga_address<Layout, 1>(row, col);
    for (int16_t r = 0; r < height; ++r) {
        for (int16_t k = 0; k < bytes; ++k) {
            const uint16_t valid = k == bytes - 1 ? last_valid : uint16_t{0xFF};
            const uint16_t mask = static_cast<uint16_t>(valid << (8 - shift));
            const uint16_t bits = static_cast<uint16_t>((*image++ & valid) << (8 - shift));
            const uint16_t offset = static_cast<uint16_t>(row_start + k);
            const uint16_t pair = cga_turn(pc_peekw(segment, offset));
            pc_pokew(segment, offset, cga_turn(static_cast<uint16_t>((pair & ~mask) | bits)));
        }
        row_start = Layout::down(row_start);
    }
}

// The bits of each row's last image byte beyond the width keep the screen pixels that follow.
template <class Layout>
void cga_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image) {
    const int16_t bytes = row_bytes(width);
    const int16_t shift = col % 8;
    const uint16_t segment = Layout::segment();
    uint16_t row_start = cga_address<Layout, 1>(row, col);
    for (int16_t r = 0; r < height; ++r) {
        for (int16_t k = 0; k < bytes; ++k) {
            const uint16_t pair = cga_turn(pc_peekw(segment, static_cast<uint16_t>(row_start + k)));
            *image++ = static_cast<uint8_t>((pair << shift) >> 8);
        }
        row_start = Layout::down(row_start);
    }
}

// One driver of this family: a layout and a pixel size. Each keeps the routine of the last op in
// its own variable, set again by every pixel and line call (runs take theirs from the op
// directly), and moves its images as one-bit rows Bits times as wide.
template <class Layout, int Bits> struct InterleavedDriver {
    static inline CgaCombine combine = cga_replace;

    static void set_op(int16_t op) { combine = cga_combine_for(op); }

    static void plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
        set_op(op);
        cga_plot<Layout, Bits>(row, col, colour, combine);
    }
    static void line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                     int16_t op) {
        set_op(op);
        cga_line<Layout, Bits>(row0, col0, row1, col1, colour, combine);
    }
    static void get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image) {
        cga_get_image<Layout>(row, static_cast<int16_t>(col * Bits), height,
                              static_cast<int16_t>(width * Bits), image);
    }
    static void put_image(int16_t row, int16_t col, int16_t height, int16_t width,
                          const uint8_t* image) {
        cga_put_image<Layout>(row, static_cast<int16_t>(col * Bits), height,
                              static_cast<int16_t>(width * Bits), image);
    }

    static constexpr GfxDriver table = {
        plot, cga_get_pixel<Layout, Bits>, cga_fill_rect<Layout, Bits>, line, get_image, put_image,
    };
};
