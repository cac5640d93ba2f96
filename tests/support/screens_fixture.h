// The title and the instructions in the 16-colour mode, driven a key at a time: at every key
// the program waits for, the test reads the screen's text back from the fonts and decides the
// next key. Pictures are compared with committed goldens pixel for pixel.
#pragma once

#include "gfx/font.h"
#include "gfx/gfx.h"
#include "golden.h"
#include "input/keyboard.h"
#include "pc/video.h"
#include "screens/instructions.h"
#include "screens/instructions_pages.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Key words as the keyboard BIOS gives them.
constexpr uint16_t KEY_SPACE = 0x3920;
constexpr uint16_t KEY_LOWER_Y = 0x1579, KEY_UPPER_Y = 0x1559;
constexpr uint16_t KEY_LOWER_N = 0x316E, KEY_UPPER_N = 0x314E;
constexpr uint16_t KEY_LOWER_X = 0x2D78, KEY_DIGIT_1 = 0x0231, KEY_LOWER_Q = 0x1071;

class ScreensTest : public TableTest {
  protected:
    static constexpr uint32_t WHITE = 0xFFFFFF; // colour 15, the text of the 16-colour scheme

    void SetUp() override { start("vga", 16); }

    // One character cell of the 80 x 25 grid read back: the code whose glyph matches the white
    // pixels, a blank for an empty cell, '?' for anything else.
    static char read_cell(const std::vector<uint32_t>& pixels, int top, int left,
                          const uint8_t* font, int rows) {
        uint8_t cell[14];
        bool empty = true;
        for (int r = 0; r < rows; ++r) {
            cell[r] = 0;
            for (int c = 0; c < 8; ++c)
                if (pixels[size_t((top + r) * 640 + left + c)] == WHITE) cell[r] |= 0x80 >> c;
            empty = empty && cell[r] == 0;
        }
        if (empty) return ' ';
        for (int code = 33; code < 127; ++code)
            if (std::equal(cell, cell + rows, font + code * rows)) return char(code);
        return '?';
    }
    // Text row `row` from column `first`, in the 8 x 14 font, with trailing blanks dropped.
    static std::string screen_line(int row, int first = 0) {
        std::vector<uint32_t> pixels = picture();
        std::string line;
        for (int col = first; col < 80; ++col)
            line += read_cell(pixels, row * 14, col * 8, font_8x14, 14);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }
    // The footer line, in the 8 x 8 font, with trailing blanks dropped.
    static std::string footer() {
        std::vector<uint32_t> pixels = picture();
        std::string line;
        for (int col = 0; col < 80; ++col)
            line += read_cell(pixels, 24 * 14, col * 8, font_8x8, 8);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }

    static int16_t page_margin_of(int16_t page) { return page <= 3 ? PAGE_MARGIN : 0; }
    static std::string first_line_of(int16_t page) {
        std::string text = page_texts[page - 1][0];
        return text.substr(0, text.find('/'));
    }
    // The text row reached after the first `blocks` texts of the page.
    static int16_t row_after(int16_t page, int16_t blocks) {
        int16_t row = 0;
        for (int16_t b = 0; b < blocks; ++b)
            for (const char* c = page_texts[page - 1][b]; *c; ++c)
                row = static_cast<int16_t>(row + (*c == '/'));
        return row;
    }

    // The page on the screen, told by its footer and its first line; 0 with no footer.
    static int16_t page_on_screen() {
        std::string f = footer();
        if (f.empty()) return 0;
        for (int16_t page = 1; page <= PAGE_COUNT; ++page)
            if (screen_line(0, page_margin_of(page)).rfind(first_line_of(page), 0) == 0)
                return page;
        return -1;
    }
    // Which wait of the page the script stands at, 1 for the first; 0 when none fits.
    static int16_t wait_on_screen(int16_t page) {
        for (int16_t blocks = 1; blocks <= PAGE_TEXT_BLOCKS; ++blocks)
            if (page_texts[page - 1][blocks - 1] && page_row == row_after(page, blocks))
                return blocks;
        return 0;
    }

    // The closing question: big white letters in the top half of a cleared screen, no footer.
    static bool question_on_screen() {
        std::vector<uint32_t> pixels = picture();
        bool first = false, second = false;
        for (int r = 0; r < 350; ++r)
            for (int c = 0; c < 640; ++c) {
                uint32_t p = pixels[size_t(r * 640 + c)];
                if (p == WHITE && r < 87) first = true;
                if (p == WHITE && r >= 87 && r < 174) second = true;
                if (p != WHITE && p != 0x555555) return false;
                if (p == WHITE && r >= 174) return false;
            }
        return first && second;
    }

    // One key the program waits for: where it must be (page 0 is the closing question), an
    // optional further check, and the key to give it.
    struct Stop {
        int16_t page, wait;
        uint16_t key;
        std::function<void()> check = nullptr;
    };

    // Keys typed while the program was not waiting for one, which the next reads take.
    void type_ahead(std::initializer_list<uint16_t> keys) {
        for (uint16_t key : keys)
            if (pc_key_press(key)) ++typed_ahead;
    }
    int typed_ahead = 0;

    // Runs the instructions through the stops, one key at each read of the keyboard.
    void run_pages(const std::vector<Stop>& stops) {
        size_t done = 0;
        host.on_poll = [&](PcPoll what) {
            if (what != POLL_KEY_READ) return;
            // This read takes a key typed ahead.
            if (typed_ahead > 0) {
                --typed_ahead;
                return;
            }
            if (done == stops.size()) {
                ADD_FAILURE() << "the instructions still wait after the last stop";
                throw PcExit{98};
            }
            const Stop& stop = stops[done];
            SCOPED_TRACE("stop " + std::to_string(done));
            int16_t page = page_on_screen();
            EXPECT_EQ(page, stop.page);
            if (stop.page == 0) {
                EXPECT_TRUE(question_on_screen());
            }
            if (stop.page > 0 && page == stop.page) {
                EXPECT_EQ(wait_on_screen(page), stop.wait);
            }
            if (stop.check) stop.check();
            ++done;
            pc_key_press(stop.key);
        };
        instructions_show();
        EXPECT_EQ(done, stops.size());
        host.on_poll = nullptr;
    }

    // Every wait in order, with ENTER: page 1, the five of page 2, the three of page 3, 4, 5, 6.
    static std::vector<Stop> every_wait(uint16_t key = KEY_ENTER) {
        std::vector<Stop> stops;
        const int16_t waits[PAGE_COUNT] = {1, 5, 3, 1, 1, 1};
        for (int16_t page = 1; page <= PAGE_COUNT; ++page)
            for (int16_t w = 1; w <= waits[page - 1]; ++w)
                stops.push_back({page, w, key});
        return stops;
    }

    // The picture equals the committed golden tests/golden/NAME.png.
    static void expect_golden(const std::string& name) {
        PcPicture now;
        video_picture(now, false);
        golden_expect(name, now);
    }
};
