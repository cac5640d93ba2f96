// The picture the monitor shows: each mode's memory layout turned into pixels through the
// palette, with the text modes drawn in the ROM font and the cursor from its shape.
#include "pc/machine.h"
#include "pc/rom_font.h"
#include "pc/video.h"
#include "pc/video_state.h"

// A P39 phosphor at full and at normal brightness.
static const uint32_t PHOSPHOR_BRIGHT = 0x41FF00;
static const uint32_t PHOSPHOR_NORMAL = 0x2BAA00;

static void picture_size(PcPicture& picture, int width, int height) {
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(size_t(width) * height, 0);
}

static void hercules_graphics(PcPicture& picture) {
    picture_size(picture, 720, 348);
    const uint8_t* page = video_state.low_memory + (video_state.herc_mode & 0x80 ? 0x8000 : 0);
    uint32_t* out = picture.pixels.data();
    for (int row = 0; row < 348; row++) {
        const uint8_t* line = page + (row & 3) * 0x2000 + (row >> 2) * 90;
        for (int b = 0; b < 90; b++)
            for (int bit = 7; bit >= 0; bit--)
                *out++ = (line[b] >> bit) & 1 ? PHOSPHOR_BRIGHT : 0;
    }
}

// The cursor's first and last line in a cell of the given height; a hidden cursor, or one
// whose start lies below its end, leaves start above end and so draws nothing.
static void cursor_lines(int cell_height, int& start, int& end) {
    if (video_state.cursor_start & 0x20) return;
    start = video_state.cursor_start & 0x1F;
    end = video_state.cursor_end & 0x1F;
    // A shape for the 8-line cell is stretched to the taller cell, underline kept at its foot.
    if (cell_height > 8 && end < 8) {
        if (start >= 6) start += cell_height - 9;
        end += cell_height - 9;
    }
    if (end >= cell_height) end = cell_height - 1;
}

struct TextCellColours {
    uint32_t foreground, background;
    bool underline;
};

// Monochrome attributes: 07h normal, 0Fh bright, 70h reverse, 01h underlined, 00h invisible.
static TextCellColours mono_colours(uint8_t attribute) {
    TextCellColours c;
    uint8_t foreground = attribute & 0x07;
    c.foreground = foreground == 0 ? 0 : attribute & 0x08 ? PHOSPHOR_BRIGHT : PHOSPHOR_NORMAL;
    c.background = (attribute & 0x70) == 0x70 ? PHOSPHOR_NORMAL : 0;
    c.underline = foreground == 1;
    return c;
}

struct TextLayout {
    int columns, rows;
    int cell_width, cell_height; // in picture pixels; 40-column modes double the glyph
    const uint8_t* font;         // cell_height rows a glyph
    bool mono;
};

// One line of a cell's pixels, the leftmost in bit cell_width - 1: the glyph's eight, doubled
// across in the 40-column modes; in the 9-pixel cells the ninth repeats the eighth for the
// line-drawing characters and is blank otherwise.
static uint32_t cell_line(uint8_t ch, uint8_t bits, int cell_width) {
    if (cell_width == 9) return uint32_t(bits << 1) | (ch >= 0xC0 && ch <= 0xDF ? bits & 1 : 0);
    if (cell_width == 8) return bits;
    uint32_t doubled = 0;
    for (int k = 0; k < 8; k++)
        doubled |= uint32_t((bits >> k) & 1) * 3u << (2 * k);
    return doubled;
}

static void draw_text(PcPicture& picture, const TextLayout& layout, bool cursor_visible) {
    VideoState& v = video_state;
    picture_size(picture, layout.columns * layout.cell_width, layout.rows * layout.cell_height);
    const uint8_t* page = video_text_page();
    int cursor_start = 0, cursor_end = -1;
    if (cursor_visible) cursor_lines(layout.cell_height, cursor_start, cursor_end);
    for (int row = 0; row < layout.rows; row++) {
        for (int col = 0; col < layout.columns; col++) {
            uint8_t ch = page[2 * (row * layout.columns + col)];
            uint8_t attribute = page[2 * (row * layout.columns + col) + 1];
            TextCellColours c;
            if (layout.mono) {
                c = mono_colours(attribute);
            } else if (video_colour_text_is_cga()) {
                c = {video_cga_rgb(attribute & 0x0F), video_cga_rgb((attribute >> 4) & 7), false};
            } else {
                c = {video_ega_rgb(v.palette[attribute & 0x0F]),
                     video_ega_rgb(v.palette[(attribute >> 4) & 7]), false};
            }
            bool cursor_here = row == v.cursor_row && col == v.cursor_col;
            const uint8_t* glyph = layout.font + ch * layout.cell_height;
            for (int line = 0; line < layout.cell_height; line++) {
                bool solid = (c.underline && line == layout.cell_height - 1) ||
                             (cursor_here && line >= cursor_start && line <= cursor_end);
                uint32_t pixels = solid ? ~0u : cell_line(ch, glyph[line], layout.cell_width);
                uint32_t* out = picture.pixels.data() +
                                size_t(row * layout.cell_height + line) * picture.width +
                                col * layout.cell_width;
                for (int x = 0; x < layout.cell_width; x++) {
                    bool on = (pixels >> (layout.cell_width - 1 - x)) & 1;
                    out[x] = on ? c.foreground : c.background;
                }
            }
        }
    }
}

// The colour of a palette register value on the monitor the planar mode drives.
static uint32_t planar_rgb(uint8_t mode, uint8_t value) {
    if (mode == 0x0D || mode == 0x0E) return video_cga_rgb((value & 7) | ((value >> 1) & 8));
    if (mode == 0x0F) return 0x010101u * ((value & 0x08 ? 0xAA : 0) + (value & 0x10 ? 0x55 : 0));
    return video_ega_rgb(value & 0x3F);
}

// Nibble k of spread[b] holds bit 7 - k of b: eight pixels of one plane at once.
static const struct PlaneSpread {
    uint32_t table[256];
    PlaneSpread() {
        for (int b = 0; b < 256; b++) {
            table[b] = 0;
            for (int k = 0; k < 8; k++)
                table[b] |= uint32_t((b >> (7 - k)) & 1) << (4 * k);
        }
    }
} plane_spread;

static void planar(PcPicture& picture, const VideoModeInfo& info) {
    VideoState& v = video_state;
    picture_size(picture, info.width, info.height);
    uint32_t colours[16];
    for (int i = 0; i < 16; i++)
        colours[i] = planar_rgb(info.mode, v.palette[i & info.plane_enable]);
    picture.border = planar_rgb(info.mode, v.border);
    const uint32_t* spread = plane_spread.table;
    uint32_t* out = picture.pixels.data();
    int bytes = info.width / 8 * info.height;
    for (int i = 0; i < bytes; i++) {
        uint32_t nibbles = spread[v.planes[0][i]] | spread[v.planes[1][i]] << 1 |
                           spread[v.planes[2][i]] << 2 | spread[v.planes[3][i]] << 3;
        for (int k = 0; k < 8; k++)
            *out++ = colours[(nibbles >> (4 * k)) & 15];
    }
}

static void cga_graphics(PcPicture& picture, uint8_t mode) {
    const uint8_t* memory = video_state.low_memory + 0x8000;
    uint8_t select = video_state.cga_colour_select;
    uint32_t colours[4];
    int bits_per_pixel = mode == 6 ? 1 : 2;
    if (mode == 6) {
        colours[0] = 0;
        colours[1] = 0xFFFFFF;
    } else {
        // Mode 5 (no colour burst) shows cyan, red and white on a colour monitor.
        static const uint8_t sets[3][3] = {{2, 4, 6}, {3, 5, 7}, {3, 4, 7}};
        const uint8_t* set = sets[mode == 5 ? 2 : (select >> 5) & 1];
        colours[0] = video_cga_rgb(select & 0x0F);
        for (int i = 0; i < 3; i++)
            colours[i + 1] = video_cga_rgb(set[i] | (select & 0x10 ? 8 : 0));
    }
    picture_size(picture, mode == 6 ? 640 : 320, 200);
    uint32_t* out = picture.pixels.data();
    int pixels_per_byte = 8 / bits_per_pixel;
    uint8_t pixel_mask = uint8_t((1 << bits_per_pixel) - 1);
    for (int row = 0; row < 200; row++) {
        const uint8_t* line = memory + (row & 1) * 0x2000 + (row >> 1) * 80;
        for (int b = 0; b < 80; b++)
            for (int k = pixels_per_byte - 1; k >= 0; k--)
                *out++ = colours[(line[b] >> (k * bits_per_pixel)) & pixel_mask];
    }
}

// An analog monochrome display shows each colour as its brightness.
static void to_grey(PcPicture& picture) {
    auto grey = [](uint32_t rgb) {
        uint32_t y = (30 * (rgb >> 16) + 59 * ((rgb >> 8) & 0xFF) + 11 * (rgb & 0xFF)) / 100;
        return y * 0x010101u;
    };
    for (uint32_t& p : picture.pixels)
        p = grey(p);
    picture.border = grey(picture.border);
}

void video_picture(PcPicture& picture, bool cursor_visible) {
    picture.border = 0;
    picture.monochrome = false;
    if (video_hercules_graphics_shown()) {
        picture.monochrome = true;
        hercules_graphics(picture);
        return;
    }
    const VideoModeInfo* info = video_mode_info(video_state.mode);
    if (!info) {
        picture_size(picture, 640, 350);
        return;
    }
    if (info->mode == 7) {
        picture.monochrome = true;
        TextLayout layout{80, 25, 9, 14, rom_font_8x14, true};
        draw_text(picture, layout, cursor_visible);
        bool mono_card = pc_settings.hercules || pc_settings.mda;
        if (mono_card && !(video_state.herc_mode & 0x08))
            picture.pixels.assign(picture.pixels.size(), 0);
    } else if (info->text) {
        bool cga = video_colour_text_is_cga();
        int cell_width = info->columns == 40 ? 16 : 8;
        TextLayout layout{
            info->columns, 25, cell_width, cga ? 8 : 14, cga ? rom_font_8x8 : rom_font_8x14, false};
        draw_text(picture, layout, cursor_visible);
    } else if (info->planar) {
        planar(picture, *info);
    } else {
        cga_graphics(picture, info->mode);
    }
    if (pc_settings.vga_mono && !pc_settings.vga && !pc_settings.ega && !pc_settings.cga)
        to_grey(picture);
}
