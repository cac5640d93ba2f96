// The generated font tables: the shapes the game's layout relies on, and sheets of every glyph
// pinned to their goldens.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "golden.h"
#include "pc/rom_font.h"
#include "test_paths.h"

namespace {

std::vector<uint8_t> glyph_bytes(const uint8_t* font, int rows, int code) {
    return std::vector<uint8_t>(font + code * rows, font + (code + 1) * rows);
}

// First and last rows holding ink, or {rows, -1} for a blank glyph.
std::pair<int, int> ink_rows(const uint8_t* font, int rows, int code) {
    std::pair<int, int> span{rows, -1};
    for (int r = 0; r < rows; ++r)
        if (font[code * rows + r] != 0) {
            span.first = std::min(span.first, r);
            span.second = r;
        }
    return span;
}

TEST(FontData, ExamplesMatchByteForByte) {
    EXPECT_EQ(glyph_bytes(font_8x8, 8, 'A'),
              (std::vector<uint8_t>{0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00}));
    EXPECT_EQ(glyph_bytes(font_8x8, 8, 128),
              (std::vector<uint8_t>{0x9C, 0xA2, 0xA2, 0xA2, 0xA2, 0xA2, 0x9C, 0x00}));
    EXPECT_EQ(glyph_bytes(font_8x14, 14, 'A'),
              (std::vector<uint8_t>{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6,
                                    0xC6, 0x00, 0x00, 0x00}));
}

TEST(FontData, GameFontsAreTheCharacterGeneratorsShapes) {
    for (int code = 0; code < 128; ++code) {
        EXPECT_EQ(glyph_bytes(font_8x8, 8, code), glyph_bytes(rom_font_8x8, 8, code)) << code;
        int inked = (code >= 24 && code <= 27) || code >= 32;
        if (inked)
            EXPECT_EQ(glyph_bytes(font_8x14, 14, code), glyph_bytes(rom_font_8x14, 14, code))
                << code;
        else
            EXPECT_EQ(ink_rows(font_8x14, 14, code).second, -1) << code;
    }
    // The character generator's 128 is a C with cedilla, not the game's ten.
    EXPECT_NE(glyph_bytes(rom_font_8x8, 8, 128), glyph_bytes(font_8x8, 8, 128));
}

TEST(FontData, EveryVisibleCharacterHasInk) {
    for (int code = 1; code < 256; ++code) {
        if (code == 32 || code == 255) continue;
        EXPECT_GE(ink_rows(rom_font_8x8, 8, code).second, 0) << code;
        EXPECT_GE(ink_rows(rom_font_8x14, 14, code).second, 0) << code;
    }
    for (int code : {0, 32, 255}) {
        EXPECT_EQ(ink_rows(rom_font_8x8, 8, code).second, -1) << code;
        EXPECT_EQ(ink_rows(rom_font_8x14, 14, code).second, -1) << code;
    }
}

// The panel's line spacing relies on these heights.
TEST(FontData, LettersStandOnTheRowsOfTheirCell) {
    const std::string capitals = "ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
    for (char c : capitals) {
        EXPECT_EQ(ink_rows(font_8x14, 14, c), std::make_pair(2, 10)) << c;
        EXPECT_EQ(ink_rows(font_8x8, 8, c), std::make_pair(0, 6)) << c;
    }
    // Q's tail hangs below the line like a descender.
    EXPECT_EQ(ink_rows(font_8x14, 14, 'Q').first, 2);
    EXPECT_LE(ink_rows(font_8x14, 14, 'Q').second, 12);
    for (char c : std::string("acemnorsuvwxz")) {
        EXPECT_EQ(ink_rows(font_8x14, 14, c), std::make_pair(5, 10)) << c;
        EXPECT_EQ(ink_rows(font_8x8, 8, c), std::make_pair(2, 6)) << c;
    }
    for (char c : std::string("gpqy")) {
        EXPECT_EQ(ink_rows(font_8x14, 14, c), std::make_pair(5, 12)) << c;
        EXPECT_EQ(ink_rows(font_8x8, 8, c), std::make_pair(2, 7)) << c;
    }
    for (int code = 32; code < 128; ++code)
        EXPECT_EQ(font_8x14[code * 14 + 13], 0) << code;
}

// One decoded stroke command: the kind from the top two bits and the point it goes to.
enum StrokeKind { STROKE_MOVE, STROKE_VERTICAL, STROKE_HORIZONTAL, STROKE_LINE };
struct StrokeCommand {
    StrokeKind kind;
    int dy, dx;
};

int stroke_value(uint8_t bits) {
    int v = bits & 0x3F;
    return v >= 40 ? v - 64 : v;
}

// Where the commands of a code end: the next code's start, or the table's end after 127.
int stroke_end(int code) {
    return code == 127 ? stroke_data_size : stroke_offsets[code + 1];
}

std::vector<StrokeCommand> decode_strokes(int code) {
    std::vector<StrokeCommand> commands;
    int end = stroke_end(code);
    int dy = 0, dx = 0;
    for (int i = stroke_offsets[code]; i < end;) {
        StrokeKind kind = static_cast<StrokeKind>(stroke_data[i] >> 6);
        int value = stroke_value(stroke_data[i++]);
        if (kind == STROKE_MOVE || kind == STROKE_LINE) {
            EXPECT_LT(i, end) << "code " << code << " ends inside a command";
            EXPECT_EQ(stroke_data[i] >> 6, 0) << "code " << code << " at byte " << i;
            dy = value;
            dx = stroke_value(stroke_data[i++]);
        } else if (kind == STROKE_VERTICAL) {
            dy = value;
        } else {
            dx = value;
        }
        commands.push_back({kind, dy, dx});
    }
    return commands;
}

std::vector<uint8_t> stroke_bytes(int code) {
    return std::vector<uint8_t>(stroke_data + stroke_offsets[code], stroke_data + stroke_end(code));
}

TEST(StrokeFont, ExamplesMatchByteForByte) {
    EXPECT_EQ(stroke_bytes('I'),
              (std::vector<uint8_t>{0x1F, 0x07, 0x40, 0x1F, 0x09, 0x40, 0x1F, 0x03, 0x8D, 0x00,
                                    0x03, 0x8D, 0x1F, 0x08, 0x40}));
    EXPECT_EQ(stroke_advance['I'], 18);
    EXPECT_EQ(stroke_advance[' '], 24);
    EXPECT_EQ(stroke_advance['A'], 33);
}

TEST(StrokeFont, OffsetsCoverTheDataInOrder) {
    EXPECT_EQ(stroke_offsets[0], 0);
    for (int code = 0; code < 127; ++code)
        EXPECT_LE(stroke_offsets[code], stroke_offsets[code + 1]) << code;
    EXPECT_EQ(stroke_offsets[127], stroke_data_size);
    for (int code = 0; code < 127; ++code) {
        int empty = stroke_offsets[code] == stroke_offsets[code + 1];
        EXPECT_EQ(empty, code == 0 || code == ' ') << code;
    }
}

TEST(StrokeFont, EveryGlyphStartsWithAMoveAndStaysOnTheGrid) {
    for (int code = 1; code < 127; ++code) {
        std::vector<StrokeCommand> commands = decode_strokes(code);
        if (commands.empty()) continue;
        EXPECT_EQ(commands[0].kind, STROKE_MOVE) << code;
        for (const StrokeCommand& c : commands) {
            EXPECT_TRUE(c.dx >= 0 && c.dx <= 39) << code << " dx " << c.dx;
            EXPECT_TRUE(c.dy >= -10 && c.dy <= 39) << code << " dy " << c.dy;
        }
        EXPECT_TRUE(stroke_advance[code] > 0 && stroke_advance[code] <= 40) << code;
    }
}

std::pair<int, int> stroke_rows(int code) {
    std::pair<int, int> span{99, -99};
    for (const StrokeCommand& c : decode_strokes(code)) {
        span.first = std::min(span.first, c.dy);
        span.second = std::max(span.second, c.dy);
    }
    return span;
}

// The title and the panel are laid out for these heights.
TEST(StrokeFont, LettersStandAtTheirHeightsOnTheGrid) {
    for (char c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789"))
        EXPECT_EQ(stroke_rows(c), std::make_pair(0, 31)) << c;
    for (char c : std::string("acemnorsuvwxz"))
        EXPECT_EQ(stroke_rows(c), std::make_pair(0, 21)) << c;
    for (char c : std::string("gpqy"))
        EXPECT_EQ(stroke_rows(c), std::make_pair(-10, 21)) << c;
    for (char c : std::string("()[]{}"))
        EXPECT_EQ(stroke_rows(c).first, -10) << c;
}

std::filesystem::path output_dir() {
    return test_output("fonts");
}

// A grey picture, scaled up when written so that single pixels can be seen.
struct Sheet {
    int width, height;
    std::vector<uint8_t> pixels;
    Sheet(int w, int h, uint8_t paper) : width(w), height(h), pixels(w * h, paper) {}
    void set(int x, int y, uint8_t grey) {
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[y * width + x] = grey;
    }
    // Written scaled up to be looked at, and pinned at its own size to its golden.
    void write(const std::string& name, int scale) const {
        std::vector<uint32_t> grey(pixels.begin(), pixels.end());
        for (uint32_t& g : grey)
            g *= 0x010101;
        golden_expect("fonts/" + name.substr(0, name.size() - 4), width, height, grey.data());
        std::vector<uint8_t> big(width * scale * height * scale);
        for (int y = 0; y < height * scale; ++y)
            for (int x = 0; x < width * scale; ++x)
                big[y * width * scale + x] = pixels[(y / scale) * width + x / scale];
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width * scale;
        image.height = height * scale;
        image.format = PNG_FORMAT_GRAY;
        std::string path = (output_dir() / name).string();
        ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, big.data(), 0, nullptr), 0)
            << path;
    }
};

// Sixteen glyphs to a line, each cell framed by a grey grid.
void write_bitmap_sheet(const std::string& name, const uint8_t* font, int rows, int count) {
    const int pitch_x = 9, pitch_y = rows + 1;
    Sheet sheet(16 * pitch_x + 1, (count + 15) / 16 * pitch_y + 1, 160);
    for (int code = 0; code < count; ++code) {
        int x0 = code % 16 * pitch_x + 1, y0 = code / 16 * pitch_y + 1;
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < 8; ++x)
                sheet.set(x0 + x, y0 + r, (font[code * rows + r] & (0x80 >> x)) ? 0 : 255);
    }
    sheet.write(name, 4);
}

void draw_line(Sheet& sheet, int x0, int y0, int x1, int y1, uint8_t grey) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, error = dx + dy;
    for (;;) {
        sheet.set(x0, y0, grey);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Draws a glyph with its baseline at row y, unit pixels per grid unit; returns the advance.
int draw_stroke_glyph(Sheet& sheet, int x, int y, int unit, int code) {
    int pen_x = x, pen_y = y;
    for (const StrokeCommand& c : decode_strokes(code)) {
        int to_x = x + c.dx * unit, to_y = y - c.dy * unit;
        if (c.kind != STROKE_MOVE) draw_line(sheet, pen_x, pen_y, to_x, to_y, 0);
        pen_x = to_x;
        pen_y = to_y;
    }
    return stroke_advance[code] * unit;
}

void write_stroke_sheet() {
    const int unit = 3, cell_x = 42 * unit, cell_y = 52 * unit, base = 40 * unit;
    Sheet sheet(16 * cell_x, 8 * cell_y, 255);
    for (int code = 0; code < 128; ++code) {
        int x0 = code % 16 * cell_x, y0 = code / 16 * cell_y;
        for (int dy : {-10, 0, 21, 31})
            draw_line(sheet, x0, y0 + base - dy * unit, x0 + cell_x - 1, y0 + base - dy * unit,
                      220);
        draw_line(sheet, x0, y0, x0, y0 + cell_y - 1, 160);
        int advance = draw_stroke_glyph(sheet, x0 + unit, y0 + base, unit, code);
        draw_line(sheet, x0 + unit + advance, y0 + base - 34 * unit, x0 + unit + advance,
                  y0 + base + 12 * unit, 120);
    }
    sheet.write("font_stroke.png", 1);

    const char* texts[] = {"You win!",
                           "A draw!",
                           "Nine Men's Morris",
                           "Hamburgefonstiv 0123456789",
                           "The quick brown fox jumps over",
                           "the lazy dog. (MOWQ) [xyz] {j}",
                           "?!@#$%^&*-+=/\\|<>_~`'\",.:;"};
    Sheet lines(1300, 7 * 50 + 10, 255);
    for (int i = 0; i < 7; ++i) {
        int x = 5;
        for (const char* p = texts[i]; *p != '\0'; ++p)
            x += draw_stroke_glyph(lines, x, 40 + i * 50, 1, static_cast<unsigned char>(*p));
    }
    lines.write("font_stroke_text.png", 2);
}

TEST(FontData, SheetsOfEveryGlyphMatchTheirGoldens) {
    write_bitmap_sheet("font_rom_8x8.png", rom_font_8x8, 8, 256);
    write_bitmap_sheet("font_rom_8x14.png", rom_font_8x14, 14, 256);
    write_bitmap_sheet("font_game_8x8.png", font_8x8, 8, 129);
    write_bitmap_sheet("font_game_8x14.png", font_8x14, 14, 128);
    write_stroke_sheet();
}

} // namespace
