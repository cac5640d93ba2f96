// The interlude: three screens each ended by a key or a click, the picture on every screen
// height, and the table that comes back with its board pieces and captured stores.
#include "table_fixture.h"

#include "board/board.h"
#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "input/mouse.h"
#include "screens/interlude.h"
#include "screens/interlude_steps.h"
#include "screens/picture.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/sprites.h"
#include "test_paths.h"
#include "tools/picture_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr uint16_t KEY_SPACE = 0x3920;

class InterludeTest : public TableTest {
  protected:
    // Runs the interlude; at each screen, once the program has polled a few times and so
    // waits in its loop, the next input of the plan is given ('k' a key, 'c' a click held for
    // a few polls) and the picture is kept.
    void run_interlude(const std::string& plan) {
        size_t next = 0;
        int quiet = 0, held = 0;
        shown.clear();
        host.on_poll = [&](PcPoll what) {
            if (what == POLL_CLOCK) return;
            if (held > 0) {
                if (++held > 4) {
                    pc_mouse_buttons(0);
                    held = 0;
                }
                return;
            }
            if (++quiet < 8) return;
            quiet = 0;
            ASSERT_LT(next, plan.size()) << "the interlude waited for more than " << plan;
            shown.push_back(picture());
            if (plan[next++] == 'k') {
                pc_key_press(KEY_SPACE);
            } else {
                pc_mouse_buttons(1);
                held = 1;
            }
        };
        interlude_show();
        host.on_poll = nullptr;
        EXPECT_EQ(next, plan.size()) << plan;
    }

    // A table as the match loop leaves it: these pieces on the board and in the stores.
    void set_table(std::initializer_list<Point> human, std::initializer_list<Point> computer,
                   const int16_t in_hand[2], const int16_t captured[2]) {
        table_setup(0);
        for (int16_t& v : Board)
            v = 0;
        for (Point p : human)
            Board[p] = 1;
        for (Point p : computer)
            Board[p] = -1;
        for (Side side = 0; side < 2; ++side) {
            pieces_in_hand[side] = in_hand[side];
            pieces_captured[side] = captured[side];
            for (int16_t i = 0; i < in_hand[side]; ++i)
                table_add_piece(side, POINT_IN_HAND);
        }
        for (Point p = 0; p < POINT_COUNT; ++p)
            if (Board[p]) table_add_piece(Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER, p);
        for (Side side = 0; side < 2; ++side)
            for (int16_t i = 0; i < captured[side]; ++i)
                table_add_piece(side, POINT_CAPTURED);
    }

    static int stack_size(const Sprite* s) {
        int n = 0;
        for (; s; s = s->next)
            ++n;
        return n;
    }

    // Every board point holds one sprite of its piece's side, or none.
    static void expect_board_stacks() {
        for (Point p = 0; p < POINT_COUNT; ++p) {
            const Sprite* s = piece_stacks[p];
            if (Board[p] == 0) {
                EXPECT_EQ(s, nullptr) << "point " << p;
                continue;
            }
            ASSERT_NE(s, nullptr) << "point " << p;
            Side side = Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER;
            EXPECT_TRUE(s >= sprite_pool[side] && s < sprite_pool[side] + PIECES_PER_SIDE)
                << "point " << p;
            EXPECT_EQ(s->next, nullptr) << "point " << p;
            EXPECT_EQ(s->shown, 1) << "point " << p;
        }
    }

    std::vector<std::vector<uint32_t>> shown;
};

TEST_F(InterludeTest, EachScreenEndsOnAKeyOrAClick) {
    const int16_t none[2] = {0, 0};
    for (const char* plan : {"kkk", "ccc", "kck", "ckc"}) {
        SCOPED_TRACE(plan);
        start("vga", 16);
        ASSERT_EQ(mouse_present, 1);
        set_table({0}, {1}, none, none);
        run_interlude(plan);
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_NE(shown[1], shown[2]);
        EXPECT_NE(shown[0], shown[2]);
    }
}

TEST_F(InterludeTest, TableReturnsWithBoardPiecesAndCapturedStores) {
    const int16_t in_hand[2] = {0, 0}, captured[2] = {5, 4};
    for (const ModeCase& m : table_modes) {
        SCOPED_TRACE(m.adapters);
        start(m.adapters, m.mode);
        set_table({0, 4, 10, 19, 22}, {3, 13, 14, 23}, in_hand, captured);
        std::vector<uint32_t> before = picture();
        run_interlude("kkk");
        EXPECT_EQ(picture(), before);
        expect_board_stacks();
        EXPECT_EQ(stack_size(captured_stacks[SIDE_COMPUTER]), 5);
        EXPECT_EQ(stack_size(captured_stacks[SIDE_HUMAN]), 4);
        EXPECT_EQ(hand_stacks[SIDE_COMPUTER], nullptr);
        EXPECT_EQ(hand_stacks[SIDE_HUMAN], nullptr);
    }
}

TEST_F(InterludeTest, PiecesInHandDoNotComeBack) {
    const int16_t in_hand[2] = {3, 2}, captured[2] = {1, 0}, none[2] = {0, 0};
    for (const ModeCase& m : table_modes) {
        SCOPED_TRACE(m.adapters);
        start(m.adapters, m.mode);
        set_table({0, 1, 2, 9}, {4, 7, 21}, in_hand, captured);
        run_interlude("ckk");
        std::vector<uint32_t> after = picture();
        expect_board_stacks();
        EXPECT_EQ(hand_stacks[SIDE_COMPUTER], nullptr);
        EXPECT_EQ(hand_stacks[SIDE_HUMAN], nullptr);
        EXPECT_EQ(stack_size(captured_stacks[SIDE_COMPUTER]), 1);
        EXPECT_EQ(stack_size(captured_stacks[SIDE_HUMAN]), 0);
        // The same table drawn afresh without the stores in hand.
        set_table({0, 1, 2, 9}, {4, 7, 21}, none, captured);
        EXPECT_EQ(after, picture());
    }
}

PictureBits drawing() {
    std::ifstream in(source_path("data/picture.pbm"));
    PictureBits p;
    std::string error;
    EXPECT_TRUE(picture_read_pbm(in, p, error)) << error;
    return p;
}

int drawn_bit(const PictureBits& p, int line, int col) {
    return (p.bytes[size_t(line * PICTURE_LINE_BYTES + col / 8)] >> (7 - col % 8)) & 1;
}

struct PictureCase {
    const char* adapters;
    VideoMode mode;
    int16_t inverse;
    int rows;       // screen rows that show the picture above the caption
    int line_step;  // picture lines a screen row stands for
    int line_first; // the picture line shown on row 0
    int decoded;    // lines decoded
};

const PictureCase picture_cases[] = {
    // The 200-line screen shows the odd lines at half height, rows 0 to 174.
    {"cga", 6, 0, 175, 2, 1, 350},
    {"cga", 6, 1, 175, 2, 1, 350},
    // The 348-line screen stops after line 347; its caption begins at row 320.
    {"hercules", 0, 0, 320, 1, 0, 348},
    {"vga", 16, 0, 322, 1, 0, 350},
};

TEST_F(InterludeTest, PictureFillsItsRowsOnEveryScreen) {
    PictureBits p = drawing();
    ASSERT_EQ(p.height, PICTURE_LINES);
    for (const PictureCase& c : picture_cases) {
        SCOPED_TRACE(::testing::Message() << c.adapters << " inverse " << c.inverse);
        start(c.adapters, c.mode, c.inverse);
        int16_t bg = colour_scheme.background;
        gfx_clear(bg);
        interlude_picture();
        int bad = 0;
        for (int r = 0; r < c.rows && bad < 5; ++r)
            for (int col = 0; col < PICTURE_WIDTH && bad < 5; ++col) {
                int bit = drawn_bit(p, c.line_first + r * c.line_step, col);
                // In 16 colours the set pixels are painted white, the others left alone.
                int expected = c.mode == 16 ? (bit ? 15 : bg) : bit;
                if (gfx_get_pixel(int16_t(r), int16_t(col)) != expected) {
                    ADD_FAILURE() << "pixel " << r << "," << col;
                    ++bad;
                }
            }
        // Between the half-height picture and the caption, and right of the picture, nothing.
        for (int r = c.rows; r < screen_height * 23 / 25; ++r)
            for (int col = 0; col < PICTURE_WIDTH; ++col)
                ASSERT_EQ(gfx_get_pixel(int16_t(r), int16_t(col)), bg) << r << "," << col;
        for (int r = 0; r < screen_height; ++r)
            for (int col = PICTURE_WIDTH; col < screen_width; ++col)
                ASSERT_EQ(gfx_get_pixel(int16_t(r), int16_t(col)), bg) << r << "," << col;
        // The decoder stopped after the lines it needed.
        for (int i = c.decoded * PICTURE_LINE_BYTES; i < PICTURE_LINES * PICTURE_LINE_BYTES; ++i)
            picture_next_byte();
        EXPECT_EQ(picture_source, picture_coded + picture_coded_size);
        EXPECT_EQ(picture_run_left, 0);
    }
}

// The lines of a text for the 80 x 25 grid.
std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t slash; (slash = text.find('/', from)) != std::string::npos; from = slash + 1)
        lines.push_back(text.substr(from, slash - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Blanks before a line's text and after it, in a width of that many columns.
std::pair<int, int> margins(const std::string& line, int width) {
    size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(' ');
    return {int(first), width - 1 - int(last)};
}

// The screens across the whole width centre their headings, and the first its last line; the
// text beside the picture keeps a blank cell at column 37, where the picture ends.
TEST_F(InterludeTest, HeadingsAndTheLastLineAreCentredAndTheTextKeepsOffThePicture) {
    for (int screen : {0, 2}) {
        std::vector<std::string> lines = text_lines(interlude_texts[screen]);
        std::vector<std::string> centred = {lines[1], lines[2]};
        if (screen == 0) centred.insert(centred.end(), interlude_go_on[0], interlude_go_on[0] + 2);
        for (const std::string& line : centred) {
            auto [left, right] = margins(line, 80);
            EXPECT_LE(std::abs(left - right), 1) << screen << ": \"" << line << "\"";
        }
    }
    std::vector<std::string> beside = text_lines(interlude_texts[1]);
    beside.insert(beside.end(), interlude_go_on[1], interlude_go_on[1] + 2);
    for (const std::string& line : beside) {
        EXPECT_LE(line.size(), 80u - 37) << "\"" << line << "\"";
        if (!line.empty()) {
            EXPECT_EQ(line[0], ' ') << "\"" << line << "\"";
        }
    }
    PictureBits p = drawing();
    for (int line = 0; line < PICTURE_LINES; ++line)
        for (int col = PICTURE_WIDTH - 8; col < PICTURE_WIDTH; ++col)
            ASSERT_EQ(drawn_bit(p, line, col), 0) << "line " << line << ", column " << col;
}

// Without a mouse, the first two screens ask only for a key.
TEST_F(InterludeTest, TheLastLineNamesOnlyWhatGoesOn) {
    const int16_t none[2] = {0, 0};
    for (int16_t mouse : {0, 1}) {
        SCOPED_TRACE(mouse ? "a mouse" : "no mouse");
        start("vga", 16);
        mouse_present = mouse;
        set_table({0}, {1}, none, none);
        run_interlude("kkk");
        ASSERT_EQ(shown.size(), 3u);
        const char* go_on = mouse ? "Press a key or click to go on" : "Press a key to go on";
        for (int screen : {0, 1}) {
            EXPECT_EQ(std::string(interlude_go_on[screen][mouse]).find_first_not_of(' '),
                      std::string(interlude_go_on[screen][mouse]).find(go_on));
            std::string text =
                std::string(interlude_texts[screen]) + interlude_go_on[screen][mouse];
            gfx_clear(colour_scheme.background);
            gfx_text_lines(0, screen == 0 ? 0 : 296, colour_scheme.panel_text, OP_REPLACE,
                           text.c_str());
            if (screen == 1) interlude_picture();
            EXPECT_EQ(shown[screen], picture()) << "screen " << screen;
        }
    }
}

} // namespace
