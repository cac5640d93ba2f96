// The generated font tables: the shapes the game's layout relies on, and sheets of every glyph
// to look at.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "pc/rom_font.h"

namespace {

std::vector<uint8_t> glyph_bytes(const uint8_t *font, int rows, int code)
{
  return std::vector<uint8_t>(font + code * rows, font + (code + 1) * rows);
}

// First and last rows holding ink, or {rows, -1} for a blank glyph.
std::pair<int, int> ink_rows(const uint8_t *font, int rows, int code)
{
  std::pair<int, int> span{rows, -1};
  for (int r = 0; r < rows; ++r)
    if (font[code * rows + r] != 0) {
      span.first = std::min(span.first, r);
      span.second = r;
    }
  return span;
}

TEST(FontData, ExamplesMatchByteForByte)
{
  EXPECT_EQ(glyph_bytes(font_8x8, 8, 'A'),
            (std::vector<uint8_t>{0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(glyph_bytes(font_8x8, 8, 128),
            (std::vector<uint8_t>{0x9C, 0xA2, 0xA2, 0xA2, 0xA2, 0xA2, 0x9C, 0x00}));
  EXPECT_EQ(glyph_bytes(font_8x14, 14, 'A'),
            (std::vector<uint8_t>{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6,
                                  0xC6, 0x00, 0x00, 0x00}));
}

TEST(FontData, GameFontsAreTheCharacterGeneratorsShapes)
{
  for (int code = 0; code < 128; ++code) {
    EXPECT_EQ(glyph_bytes(font_8x8, 8, code), glyph_bytes(rom_font_8x8, 8, code)) << code;
    int inked = (code >= 24 && code <= 27) || code >= 32;
    if (inked)
      EXPECT_EQ(glyph_bytes(font_8x14, 14, code), glyph_bytes(rom_font_8x14, 14, code)) << code;
    else
      EXPECT_EQ(ink_rows(font_8x14, 14, code).second, -1) << code;
  }
  // The character generator's 128 is a C with cedilla, not the game's ten.
  EXPECT_NE(glyph_bytes(rom_font_8x8, 8, 128), glyph_bytes(font_8x8, 8, 128));
}

TEST(FontData, EveryVisibleCharacterHasInk)
{
  for (int code = 1; code < 256; ++code) {
    if (code == 32 || code == 255)
      continue;
    EXPECT_GE(ink_rows(rom_font_8x8, 8, code).second, 0) << code;
    EXPECT_GE(ink_rows(rom_font_8x14, 14, code).second, 0) << code;
  }
  for (int code : {0, 32, 255}) {
    EXPECT_EQ(ink_rows(rom_font_8x8, 8, code).second, -1) << code;
    EXPECT_EQ(ink_rows(rom_font_8x14, 14, code).second, -1) << code;
  }
}

// The panel's line spacing relies on these heights.
TEST(FontData, LettersStandOnTheRowsOfTheirCell)
{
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

std::filesystem::path output_dir()
{
  const char *env = std::getenv("VELDAR_TEST_OUTPUT");
  std::filesystem::path dir = env != nullptr ? env : "build/test-output";
  std::filesystem::create_directories(dir);
  return dir;
}

// A grey picture, scaled up when written so that single pixels can be seen.
struct Sheet {
  int width, height;
  std::vector<uint8_t> pixels;
  Sheet(int w, int h, uint8_t paper) : width(w), height(h), pixels(w * h, paper) {}
  void set(int x, int y, uint8_t grey)
  {
    if (x >= 0 && x < width && y >= 0 && y < height)
      pixels[y * width + x] = grey;
  }
  void write(const std::string &name, int scale) const
  {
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
void write_bitmap_sheet(const std::string &name, const uint8_t *font, int rows, int count)
{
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

TEST(FontData, WritesSheetsOfEveryGlyph)
{
  write_bitmap_sheet("font_rom_8x8.png", rom_font_8x8, 8, 256);
  write_bitmap_sheet("font_rom_8x14.png", rom_font_8x14, 14, 256);
  write_bitmap_sheet("font_game_8x8.png", font_8x8, 8, 129);
  write_bitmap_sheet("font_game_8x14.png", font_8x14, 14, 128);
}

} // namespace
