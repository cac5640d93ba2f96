// Bitmap text in the two-colour and Hercules modes, and stroke text placed across its width:
// the whole cell that a glyph in colour 1 writes, the ink alone in colour 0, the 9-pixel step of
// the Hercules screen, and each stroke character where its share of the width puts it.
#include "machine_fixture.h"

#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"

#include <vector>

namespace {

// 'A' of the 8 x 8 and the 8 x 14 font, top row first.
const uint8_t A_8X8[8] = {0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0x00};
const uint8_t A_8X14[14] = {0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6,
                            0xFE, 0xC6, 0xC6, 0xC6, 0x00, 0x00, 0x00};

class TextCellsTest : public MachineTest {
  protected:
    void enter(const char* adapters, VideoMode mode) {
        power_on(this->adapters(adapters));
        gfx_set_mode(mode);
    }
    static int at(int row, int col) { return gfx_get_pixel(int16_t(row), int16_t(col)); }
    // The cell at (row, col) holds the glyph: ink where its bits are 1, `paper` where they are 0.
    static void expect_cell(const uint8_t* glyph, int rows, int row, int col, int ink, int paper) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(at(row + r, col + c), (glyph[r] << c) & 0x80 ? ink : paper)
                    << "cell (" << row << ", " << col << ") pixel (" << r << ", " << c << ")";
    }
};

const struct {
    const char* adapters;
    VideoMode mode;
} one_plane_modes[] = {{"cga", 6}, {"hercules", 0}};

TEST_F(TextCellsTest, ColourOneWritesTheWholeCellOverWhatWasThere) {
    for (const auto& m : one_plane_modes) {
        SCOPED_TRACE(::testing::Message() << "mode " << m.mode);
        enter(m.adapters, m.mode);
        gfx_clear(1);
        gfx_glyph_8x8(20, 3, 1, OP_REPLACE, 'A');
        expect_cell(A_8X8, 8, 20, 3, 1, 0);
        gfx_glyph_8x14(40, 13, 1, OP_REPLACE, 'A');
        expect_cell(A_8X14, 14, 40, 13, 1, 0);
        // Around the cells the screen is as it was.
        for (int r = 19; r <= 28; ++r) {
            EXPECT_EQ(at(r, 2), 1) << r;
            EXPECT_EQ(at(r, 11), 1) << r;
        }
        for (int c = 2; c <= 11; ++c) {
            EXPECT_EQ(at(19, c), 1) << c;
            EXPECT_EQ(at(28, c), 1) << c;
        }
    }
}

TEST_F(TextCellsTest, ColourZeroChangesOnlyTheInk) {
    for (const auto& m : one_plane_modes) {
        SCOPED_TRACE(::testing::Message() << "mode " << m.mode);
        enter(m.adapters, m.mode);
        gfx_clear(1);
        gfx_glyph_8x8(20, 3, 0, OP_REPLACE, 'A');
        expect_cell(A_8X8, 8, 20, 3, 0, 1);
        gfx_glyph_8x14(40, 13, 0, OP_REPLACE, 'A');
        expect_cell(A_8X14, 14, 40, 13, 0, 1);
    }
}

TEST_F(TextCellsTest, StringsStepNinePixelsOnHerculesAndEightElsewhere) {
    const struct {
        const char* adapters;
        VideoMode mode;
        int step;
    } cases[] = {{"hercules", 0, 9}, {"cga", 6, 8}, {"vga", 16, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        enter(c.adapters, c.mode);
        gfx_clear(1);
        gfx_string_8x8(30, 0, 1, OP_REPLACE, "AAA");
        for (int i = 0; i < 3; ++i)
            expect_cell(A_8X8, 8, 30, i * c.step, 1, c.mode == 16 ? 1 : 0);
        // The column between the Hercules cells keeps its pixels.
        if (c.step == 9)
            for (int r = 30; r < 38; ++r) {
                EXPECT_EQ(at(r, 8), 1) << r;
                EXPECT_EQ(at(r, 17), 1) << r;
            }
        EXPECT_EQ(at(30, 3 * c.step), 1);
        gfx_clear(0);
        gfx_string_8x14(50, 9, 1, OP_REPLACE, "AA");
        expect_cell(A_8X14, 14, 50, 9, 1, 0);
        expect_cell(A_8X14, 14, 50, 9 + c.step, 1, 0);
    }
}

// The ink runs along one pixel row: first and last column of each.
std::vector<std::pair<int, int>> runs_on_row(int row) {
    std::vector<std::pair<int, int>> runs;
    for (int c = 0; c < 640; ++c) {
        if (!gfx_get_pixel(int16_t(row), int16_t(c))) continue;
        if (!runs.empty() && runs.back().second == c - 1)
            runs.back().second = c;
        else
            runs.push_back({c, c});
    }
    return runs;
}

// Each character starts where its share of the width, advance x width / total, puts it: "I I"
// has advances 18, 24, 18, so in 100 pixels from column 20 the second I starts at 20 + 30 + 40.
// Its top serif, from 3 to 13 units, lies at 3 x 66 / 40 = 4 to 13 x 66 / 40 = 21 pixels plus the
// two-pixel-wide nib (66 >> 5 = 2 more columns).
TEST_F(TextCellsTest, StrokeCharactersTakeTheirShareOfTheWidth) {
    const struct {
        const char* text;
        int16_t width;
        std::vector<std::pair<int, int>> serifs;
    } cases[] = {
        {"I I", 100, {{24, 43}, {94, 113}}},
        {"II", 99, {{28, 58}, {77, 107}}},
        {"I  I", 120, {{24, 39}, {117, 132}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" in " << c.width);
        enter("vga", 16);
        gfx_stroke_text(100, 20, 40, c.width, 15, OP_REPLACE, c.text);
        // The top serifs stand 31 units up: row 100 - 31.
        EXPECT_EQ(runs_on_row(69), c.serifs);
    }
}

} // namespace
