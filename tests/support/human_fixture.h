// A human's turn on the emulated PC: the table set up in one mode, with or without a mouse, a
// position put on Board and on the screen, and a script of keys and mouse moves, with checks
// run at the moments the turn waits for the script's next line.
#pragma once

#include "board/board.h"
#include "gfx/gfx.h"
#include "human/human.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "program/entry.h"
#include "script/png_write.h"
#include "script/script_host.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/panel.h"
#include "table/sprites.h"

#include "golden.h"
#include "position_fixture.h"
#include "stack_size.h"
#include "table_start.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <concepts>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// One line of a script, or a check to run when the turn waits for the next line.
struct Step {
    Step(const char* script_line) : line(script_line) {}
    Step(std::string script_line) : line(std::move(script_line)) {}
    template <typename F>
    requires std::invocable<F> Step(F f) : check(std::move(f)) {}
    std::string line;
    std::function<void()> check;
};

class CheckedScriptHost : public ScriptHost {
  public:
    std::vector<std::pair<size_t, std::function<void()>>> checks; // command index, check
    size_t checks_done = 0;

    void restart() {
        checks.clear();
        checks_done = 0;
        delivered_ = 0;
        seen_ = false;
    }

    // A check waits until the program has seen the last line's input (a poll found something
    // new), acted on it and come back to rest: three polls in a row with nothing new span a
    // whole round of the keyboard and the mouse. A line that brings nothing new has had its
    // effect after a longer rest. The script is held until the check has run.
    void poll_input(PcPoll what) override {
        if (what != POLL_CLOCK) {
            if (commands_done() != delivered_) delivered_ = commands_done(), seen_ = false;
            if (pc_quiet_input_polls() == 0) seen_ = true;
        }
        if (checks_done < checks.size() && checks[checks_done].first == commands_done()) {
            int quiet = pc_quiet_input_polls();
            if (what == POLL_CLOCK || quiet < (seen_ ? 3 : 8)) return;
            while (checks_done < checks.size() && checks[checks_done].first == commands_done())
                checks[checks_done++].second();
        }
        ScriptHost::poll_input(what);
    }

  private:
    size_t delivered_ = 0;
    bool seen_ = false;
};

class HumanTest : public ::testing::Test {
  protected:
    void TearDown() override { pc_set_host(nullptr); }

    // The machine as the program entry leaves it before a game: mode, colours, mouse, pointer
    // style and the table.
    void start(const char* adapters, VideoMode mode, bool mouse) {
        table_start(adapters, mode, mouse, host);
    }

    // Runs a part of the turn under the script; every line must be used and every check
    // reached. A part that ends on a button going down ends its script with a press, not a
    // click.
    template <typename F> int16_t run(const std::vector<Step>& steps, F&& part) {
        std::string script;
        size_t commands = 0;
        host.restart();
        for (const Step& s : steps)
            if (s.check) {
                host.checks.emplace_back(commands, s.check);
            } else {
                script += s.line + "\n";
                ++commands;
            }
        std::string error;
        EXPECT_TRUE(host.load_text(script, "turn script", error)) << error;
        int16_t result = -1;
        try {
            result = part();
        } catch (const PcExit& e) {
            ADD_FAILURE() << "the turn ended the machine with status " << e.status;
        }
        // The hand lets go of the mouse when the turn is over.
        pc_mouse_buttons(0);
        EXPECT_EQ(host.commands_done(), commands) << "script lines left over";
        EXPECT_EQ(host.checks_done, host.checks.size()) << "checks not reached";
        return result;
    }

    GameResult turn(const std::vector<Step>& steps) { return run(steps, human_turn); }

    // Each side's pieces make nine, each sprite stands where Board says, and nothing of the
    // turn is left on the screen.
    static void expect_table_matches_board() {
        EXPECT_TRUE(board_is_consistent());
        for (Side side = 0; side < 2; ++side) {
            EXPECT_EQ(stack_size(hand_stacks[side], side), pieces_in_hand[side]) << side;
            EXPECT_EQ(stack_size(captured_stacks[side], side), pieces_captured[side]) << side;
        }
        for (Point p = 0; p < POINT_COUNT; ++p) {
            const Sprite* s = piece_stacks[p];
            if (Board[p] == 0) {
                EXPECT_EQ(s, nullptr) << "a sprite on empty point " << p;
                EXPECT_EQ(gfx_get_pixel(point_centre_row[p], point_centre_col[p]),
                          colour_scheme.point_hole_fill)
                    << p;
                continue;
            }
            Side side = Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER;
            ASSERT_NE(s, nullptr) << "no sprite on point " << p;
            EXPECT_EQ(s->next, nullptr) << p;
            EXPECT_EQ(stack_size(s, side), 1) << p;
            EXPECT_EQ(s->shown, 1) << p;
            EXPECT_EQ(s->row, point_centre_row[p] - piece_height / 2) << p;
            EXPECT_EQ(s->col, point_centre_col[p] - piece_width / 2) << p;
            EXPECT_EQ(gfx_get_pixel(point_centre_row[p], point_centre_col[p]),
                      side == SIDE_HUMAN ? colour_scheme.human_piece_fill
                                         : colour_scheme.computer_piece_fill)
                << p;
        }
        EXPECT_EQ(dragged_sprite, nullptr);
        EXPECT_EQ(marker_point, NO_POINT);
        EXPECT_EQ(pointer_shown, 0);
    }

    // A mark frame shows on the point's hit box, above its piece or hole.
    static bool framed(Point p) {
        return gfx_get_pixel(point_box_top[p], static_cast<int16_t>(point_box_left[p] + 3)) ==
               colour_scheme.point_mark;
    }

    static std::vector<std::string> panel_text() {
        std::vector<std::string> lines;
        for (const auto& line : panel_lines)
            lines.emplace_back(line);
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    // The screen right of the board, rows first to last, one character a pixel: '.' for the
    // background, otherwise the colour as a hex digit.
    static std::string panel_picture(int16_t first, int16_t last) {
        std::string text;
        for (int16_t row = first; row <= last; ++row) {
            for (auto col = static_cast<int16_t>(board_width + 1); col < screen_width; ++col) {
                int16_t c = gfx_get_pixel(row, col);
                text += c == colour_scheme.background ? '.' : "0123456789ABCDEF"[c & 15];
            }
            text += '\n';
        }
        return text;
    }

    // The whole screen as a picture in the test output, to look at.
    // The screen written as test-output/human/NAME.png; where it went.
    static std::filesystem::path save_shot(const std::string& name) {
        PcPicture picture;
        video_picture(picture, false);
        std::string error;
        std::filesystem::path out = test_output("human") / (name + ".png");
        EXPECT_TRUE(
            png_write(out.string(), picture.width, picture.height, picture.pixels.data(), error))
            << error;
        return out;
    }

    // The panel as it is now against tests/golden/NAME.txt, with a shot of the screen beside
    // it; with VELDAR_UPDATE_GOLDEN set the golden is written instead.
    static void expect_golden(const std::string& name, int16_t first, int16_t last) {
        std::filesystem::path picture = save_shot(name);
        golden_text_expect(name, panel_picture(first, last), picture);
    }

    CheckedScriptHost host;
};
