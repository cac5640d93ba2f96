// The title screen: the answers it takes and the keys and clicks it ignores, its eighteen
// pieces as sprites over an untouched Board, the title box and the version where they belong,
// and the whole picture against its golden.
#include "screens_fixture.h"

#include "board/board.h"
#include "gfx/font.h"
#include "screens/title.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/sprites.h"

#include <algorithm>
#include <cstring>

namespace {

class TitleTest : public ScreensTest {
  protected:
    // The title with these keys typed one per read, then the answer, a click of every button
    // before each key.
    int16_t title_with(const std::vector<uint16_t>& ignored, uint16_t answer_key) {
        std::vector<uint16_t> keys;
        keys.reserve(ignored.size() + 1);
        keys.insert(keys.end(), ignored.begin(), ignored.end());
        keys.push_back(answer_key);
        size_t given = 0;
        int clicks = 0;
        host.on_poll = [&](PcPoll what) {
            if (what == POLL_MOUSE) ADD_FAILURE() << "the title reads the mouse";
            if (what != POLL_KEY_READ || given == keys.size()) return;
            // Each key comes after a press and a release of all the buttons.
            if (clicks++ % 3 != 2) {
                pc_mouse_place(175, 320);
                pc_mouse_buttons(clicks % 3 == 1 ? 7 : 0);
                if (given == 0 && clicks == 1) first_picture = picture();
                return;
            }
            pc_key_press(keys[given++]);
        };
        int16_t answer = title_screen();
        host.on_poll = nullptr;
        EXPECT_EQ(given, keys.size()) << "the title returned before its last key";
        return answer;
    }
    std::vector<uint32_t> first_picture;
};

TEST_F(TitleTest, OnlyYesOrNoAnswersItAndNothingElseChangesTheScreen) {
    const std::vector<uint16_t> ignored = {KEY_ESC, KEY_ENTER, KEY_SPACE,   KEY_LOWER_X,
                                           KEY_F1,  KEY_PGDN,  KEY_LOWER_Q, KEY_DIGIT_1,
                                           KEY_UP,  KEY_F3,    0x1C0A,      0x1519};
    const struct {
        uint16_t key;
        int16_t answer;
    } cases[] = {{KEY_LOWER_Y, 1}, {KEY_UPPER_Y, 1}, {KEY_LOWER_N, 0}, {KEY_UPPER_N, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(title_with(ignored, c.key), c.answer);
        EXPECT_TRUE(picture() == first_picture);
    }
}

TEST_F(TitleTest, ThePiecesAreSpritesOnlyAndAResetTakesThemAway) {
    int16_t position[POINT_COUNT];
    for (int16_t p = 0; p < POINT_COUNT; ++p)
        Board[p] = position[p] = static_cast<int16_t>(p % 3 - 1);
    ASSERT_EQ(title_with({}, KEY_LOWER_N), 0);
    EXPECT_EQ(std::memcmp(Board, position, sizeof position), 0);

    // The side's nine sprites come from its pool top first, one column at a time.
    for (int16_t i = 0; i < 9; ++i) {
        EXPECT_EQ(piece_stacks[TITLE_COMPUTER_POINTS[i]], &sprite_pool[SIDE_COMPUTER][8 - i]);
        EXPECT_EQ(piece_stacks[TITLE_HUMAN_POINTS[i]], &sprite_pool[SIDE_HUMAN][8 - i]);
    }
    const struct {
        Point p;
        int16_t shown;
    } centres[] = {{0, 1},  {9, 1},  {21, 1}, {11, 1}, {15, 1}, {8, 4},  {2, 4},
                   {23, 4}, {14, 4}, {20, 4}, {1, 0},  {7, 0},  {16, 0}, {22, 0}};
    for (const auto& c : centres)
        EXPECT_EQ(gfx_get_pixel(point_centre_row[c.p], point_centre_col[c.p]), c.shown) << c.p;

    table_reset_pieces();
    for (Point p = 0; p < POINT_COUNT; ++p) {
        EXPECT_EQ(piece_stacks[p], nullptr) << p;
        EXPECT_EQ(gfx_get_pixel(point_centre_row[p], point_centre_col[p]),
                  colour_scheme.point_hole_fill)
            << p;
    }
}

TEST_F(TitleTest, TheTitleBoxAndTheVersionStandWhereTheyBelong) {
    ASSERT_EQ(title_with({}, KEY_LOWER_N), 0);
    // The outer frame, rows 27 to 88 and columns 62 to 577, and the inner frame two pixels in.
    for (int16_t c = 62; c <= 577; ++c) {
        EXPECT_EQ(gfx_get_pixel(27, c), 14) << c;
        EXPECT_EQ(gfx_get_pixel(88, c), 14) << c;
        if (c >= 64 && c <= 575) {
            EXPECT_EQ(gfx_get_pixel(29, c), 14) << c;
            EXPECT_EQ(gfx_get_pixel(86, c), 14) << c;
            EXPECT_EQ(gfx_get_pixel(28, c), 0) << c;
            EXPECT_EQ(gfx_get_pixel(87, c), 0) << c;
        }
    }
    for (int16_t r = 27; r <= 88; ++r) {
        EXPECT_EQ(gfx_get_pixel(r, 62), 14) << r;
        EXPECT_EQ(gfx_get_pixel(r, 577), 14) << r;
        EXPECT_NE(gfx_get_pixel(r, 61), 14) << r;
        EXPECT_NE(gfx_get_pixel(r, 578), 14) << r;
        if (r >= 29 && r <= 86) {
            EXPECT_EQ(gfx_get_pixel(r, 64), 14) << r;
            EXPECT_EQ(gfx_get_pixel(r, 575), 14) << r;
            EXPECT_EQ(gfx_get_pixel(r, 63), 0) << r;
            EXPECT_EQ(gfx_get_pixel(r, 576), 0) << r;
        }
    }
    // "V1.01" in the 8 x 8 font from row 77, column 531, white on the box's black.
    const char version[] = "V1.01";
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                int ink = (font_8x8[uint8_t(version[k]) * 8 + r] >> (7 - c)) & 1;
                EXPECT_EQ(gfx_get_pixel(int16_t(77 + r), int16_t(531 + 8 * k + c)), ink ? 15 : 0)
                    << version[k] << " row " << r << " column " << c;
            }
    // The title's letters in white.
    std::vector<uint32_t> pixels = picture();
    EXPECT_NE(std::find(pixels.begin() + 30 * 640, pixels.begin() + 86 * 640, WHITE),
              pixels.begin() + 86 * 640);
}

// The two frames and the version follow the screen's size; outside the 16 colours both frames,
// the letters and the version are lit on black, even in the inverted scheme, whose panel text
// is black.
TEST_F(TitleTest, TheBoxAndTheVersionInEveryMode) {
    const struct {
        const char* adapters;
        VideoMode mode;
        int16_t inverse, frame;
        int16_t top, left, bottom, right; // the outer frame
        int16_t version_row, version_col;
    } cases[] = {
        {"vga", 16, 0, 14, 27, 62, 88, 577, 77, 531},
        {"cga", 6, 0, 1, 14, 62, 50, 577, 40, 531},
        {"vga", 6, 1, 1, 14, 62, 50, 577, 40, 531},
        {"hercules", 0, 0, 1, 27, 70, 88, 649, 77, 603},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.adapters) + " mode " + std::to_string(c.mode) +
                     (c.inverse ? " inverted" : ""));
        start(c.adapters, c.mode, c.inverse);
        ASSERT_EQ(title_with({}, KEY_LOWER_N), 0);
        for (int16_t d : {0, 2}) {
            for (int16_t r : {int16_t(c.top + d), int16_t(c.bottom - d)})
                for (int16_t col : {int16_t(c.left + d), int16_t(c.right - d)})
                    EXPECT_EQ(gfx_get_pixel(r, col), c.frame) << r << ", " << col;
        }
        EXPECT_EQ(gfx_get_pixel(int16_t(c.top + 1), int16_t(c.left + 1)), 0);
        EXPECT_EQ(gfx_get_pixel(int16_t(c.bottom - 1), int16_t(c.right - 1)), 0);
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col)
                EXPECT_EQ(gfx_get_pixel(int16_t(c.version_row + r), int16_t(c.version_col + col)),
                          ((font_8x8['V' * 8 + r] >> (7 - col)) & 1) ? c.frame == 14 ? 15 : 1 : 0)
                    << "V, row " << r << ", column " << col;
    }
}

TEST_F(TitleTest, TheTitleMatchesItsGolden) {
    ASSERT_EQ(title_with({}, KEY_LOWER_N), 0);
    expect_golden("title");
}

} // namespace
