// A human's turn on the emulated PC: the table set up in one mode, with or without a mouse, a
// position put on Board and on the screen, and a script of keys and mouse moves, with checks
// run at the moments the turn waits for the script's next line.
#pragma once

#include "app/script_host.h"
#include "game/board.h"
#include "game/human.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/panel.h"
#include "table/sprites.h"

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One line of a script, or a check to run when the turn waits for the next line.
struct Step {
    Step(const char* script_line) : line(script_line) {}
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
        seen_ = 0;
        polls_since_ = 0;
    }

    // A check waits until the program has seen the last line's input, acted on it and come
    // back to rest; the script is held until then.
    void poll_input(PcPoll what) override {
        if (what != POLL_CLOCK) {
            if (commands_done() != seen_) seen_ = commands_done(), polls_since_ = 0;
            ++polls_since_;
        }
        if (checks_done < checks.size() && checks[checks_done].first == commands_done()) {
            if (what == POLL_CLOCK || pc_quiet_input_polls() == 0 || polls_since_ < 3) return;
            while (checks_done < checks.size() && checks[checks_done].first == commands_done())
                checks[checks_done++].second();
        }
        ScriptHost::poll_input(what);
    }

  private:
    size_t seen_ = 0;
    long polls_since_ = 0;
};

class HumanTest : public ::testing::Test {
  protected:
    void TearDown() override { pc_set_host(nullptr); }

    // The machine as the program entry leaves it before a game: mode, colours, mouse, pointer
    // style and the table.
    void start(const char* adapters, VideoMode mode, bool mouse) {
        PcSettings s;
        ASSERT_TRUE(pc_settings_adapters(adapters, s)) << adapters;
        s.mouse = mouse;
        s.virtual_clock = true;
        pc_power_on(s);
        pc_set_host(&host);
        gfx_set_mode(mode);
        inverse_mono = 0;
        table_setup_colours();
        mouse_present = mouse_init();
        if (mouse_present && (mode == 0 || mode == 16)) pointer_set_style(POINTER_ARROW);
        table_setup(0);
        human_cursor = 0;
        human_pointer_row = 100;
        human_pointer_col = 100;
    }

    // cells: 'x' a computer piece, 'o' a human piece, '.' empty, for points 0 to 23 in order;
    // anything else is only spacing. Pieces neither on the board nor in hand are captured.
    void set_position(const char* cells, int16_t computer_in_hand, int16_t human_in_hand) {
        Point p = 0;
        for (const char* c = cells; *c; ++c)
            if (*c == 'x' || *c == 'o' || *c == '.')
                Board[p++] = static_cast<int16_t>(*c == 'x' ? -1 : *c == 'o' ? 1 : 0);
        ASSERT_EQ(p, POINT_COUNT) << cells;
        pieces_in_hand[SIDE_COMPUTER] = computer_in_hand;
        pieces_in_hand[SIDE_HUMAN] = human_in_hand;
        for (Side side = 0; side < 2; ++side) {
            int16_t on_board = 0;
            for (int16_t v : Board)
                on_board = static_cast<int16_t>(on_board + (v == board_piece_value(side)));
            pieces_captured[side] =
                static_cast<int16_t>(PIECES_PER_SIDE - on_board - pieces_in_hand[side]);
            ASSERT_GE(pieces_captured[side], 0) << cells;
            for (int16_t i = 0; i < pieces_in_hand[side]; ++i)
                table_add_piece(side, POINT_IN_HAND);
            for (int16_t i = 0; i < pieces_captured[side]; ++i)
                table_add_piece(side, POINT_CAPTURED);
            for (Point q = 0; q < POINT_COUNT; ++q)
                if (Board[q] == board_piece_value(side)) table_add_piece(side, q);
        }
    }

    // Runs one turn under the script; every line must be used and every check reached. A turn
    // that ends on a button going down ends its script with a press, not a click.
    GameResult turn(const std::vector<Step>& steps) {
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
        GameResult result = -1;
        try {
            result = human_turn();
        } catch (const PcExit& e) {
            ADD_FAILURE() << "the turn ended the machine with status " << e.status;
        }
        // The hand lets go of the mouse when the turn is over.
        pc_mouse_buttons(0);
        EXPECT_EQ(host.commands_done(), commands) << "script lines left over";
        EXPECT_EQ(host.checks_done, host.checks.size()) << "checks not reached";
        return result;
    }

    // Each side's pieces make nine, each sprite stands where Board says, and nothing of the
    // turn is left on the screen.
    static void expect_table_matches_board() {
        for (Side side = 0; side < 2; ++side) {
            int16_t on_board = 0;
            for (int16_t v : Board)
                on_board = static_cast<int16_t>(on_board + (v == board_piece_value(side)));
            EXPECT_EQ(on_board + pieces_in_hand[side] + pieces_captured[side], PIECES_PER_SIDE);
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

    // The size of a stack whose sprites all belong to the side; -1 if one does not.
    static int16_t stack_size(const Sprite* s, Side side) {
        int16_t n = 0;
        for (; s; s = s->next, ++n)
            if (s < sprite_pool[side] || s >= sprite_pool[side] + PIECES_PER_SIDE) return -1;
        return n;
    }

    static std::vector<std::string> panel_text() {
        std::vector<std::string> lines;
        for (const auto& line : panel_lines)
            lines.emplace_back(line);
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    CheckedScriptHost host;
};
