// Graphics-mode pixels as the BIOS reaches them, for its character output: the CGA's
// interleaved banks and the four planes, written directly rather than through the registers.
#include "pc/rom_font.h"
#include "pc/video_state.h"

#include <cstring>

// Even rows lie in the bank at 0x8000 and odd rows 0x2000 further on, 80 bytes a row in either.
// Row 5, column 100 at four pixels a byte gives 0x8000 + 0x2000 + 2 * 80 + 25. The caller keeps
// row and column on the screen.
static uint8_t* cga_byte(int16_t row, int16_t col, int pixels_per_byte) {
    return video_state.low_memory + 0x8000 + (row & 1) * 0x2000 + (row >> 1) * 80 +
           col / pixels_per_byte;
}

static int planar_stride() {
    return video_mode_info(video_state.mode)->width / 8;
}

// Graphics modes, one pixel by its colour number, for the BIOS character output.
static uint8_t video_pixel_get(int16_t row, int16_t col) {
    switch (video_state.mode) {
    case 4:
    case 5:
        // The leftmost pixel is in the top two bits: column 1 shifts by 4, column 3 by 0.
        return (*cga_byte(row, col, 4) >> (2 * (3 - col % 4))) & 3;
    case 6:
        return (*cga_byte(row, col, 8) >> (7 - col % 8)) & 1;
    default: {
        int offset = row * planar_stride() + col / 8;
        uint8_t colour = 0;
        // Plane p supplies bit p of the colour, so a pixel set in planes 0 and 2 reads as 5.
        for (int p = 0; p < 4; p++)
            colour |= ((video_state.planes[p][offset] >> (7 - col % 8)) & 1) << p;
        return colour;
    }
    }
}

static void video_pixel_set(int16_t row, int16_t col, uint8_t colour) {
    switch (video_state.mode) {
    case 4:
    case 5: {
        uint8_t* b = cga_byte(row, col, 4);
        int shift = 2 * (3 - col % 4);
        *b = (*b & ~(3 << shift)) | ((colour & 3) << shift);
        break;
    }
    case 6: {
        uint8_t* b = cga_byte(row, col, 8);
        uint8_t mask = 0x80 >> (col % 8);
        *b = colour & 1 ? *b | mask : *b & ~mask;
        break;
    }
    default: {
        int offset = row * planar_stride() + col / 8;
        uint8_t mask = 0x80 >> (col % 8);
        // The four planes are cleared as well as set, so nothing of the pixel's old colour is
        // left.
        for (int p = 0; p < 4; p++) {
            uint8_t& b = video_state.planes[p][offset];
            b = (colour >> p) & 1 ? b | mask : b & ~mask;
        }
        break;
    }
    }
}

void video_draw_glyph(uint8_t ch, int16_t cell_row, int16_t cell_col, uint8_t colour) {
    const VideoModeInfo* info = video_mode_info(video_state.mode);
    int cell_height = info->cell_height;
    int font_height = cell_height == 8 ? 8 : 14;
    const uint8_t* glyph = font_height == 8 ? rom_font_8x8 + ch * 8 : rom_font_8x14 + ch * 14;
    int top = (cell_height - font_height) / 2; // 16-line cells centre the 14-line glyph
    bool exclusive = colour & 0x80;
    // Bit 7 selects exclusive or and is no colour, so it is read before this mask drops it.
    colour &= 0x0F;
    for (int r = 0; r < cell_height; r++) {
        int glyph_row = r - top;
        uint8_t bits = glyph_row >= 0 && glyph_row < font_height ? glyph[glyph_row] : 0;
        int16_t row = int16_t(cell_row * cell_height + r);
        for (int c = 0; c < 8; c++) {
            int16_t col = int16_t(cell_col * 8 + c);
            bool on = (bits >> (7 - c)) & 1;
            if (exclusive) {
                // Drawing the same glyph twice this way brings the old picture back.
                if (on) video_pixel_set(row, col, video_pixel_get(row, col) ^ colour);
            } else {
                video_pixel_set(row, col, on ? colour : 0);
            }
        }
    }
}

void video_scroll_up_graphics() {
    const VideoModeInfo* info = video_mode_info(video_state.mode);
    int16_t shift = info->cell_height;
    // Going down from the top lets the copy work in place, as a source row is read before it is
    // overwritten. At height 200 and shift 8, rows 192 to 199 have no source and get 0.
    for (int16_t row = 0; row < info->height; row++)
        for (int16_t col = 0; col < info->width; col++)
            video_pixel_set(row, col,
                            row + shift < info->height ? video_pixel_get(row + shift, col) : 0);
}
