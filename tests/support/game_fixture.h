// Whole games on the emulated PC: the machine set up as the program entry leaves it before a
// game, a player host that plays game records, and positions put on Board and the screen.
#pragma once

#include "game_player.h"
#include "gfx/gfx.h"
#include "human/human.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/key_table.h"
#include "pc/video.h"
#include "program/entry.h"
#include "program/game.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"
#include "table/sprites.h"

#include "position_fixture.h"
#include "table_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class GameTest : public ::testing::Test {
  protected:
    void TearDown() override { pc_set_host(nullptr); }

    void start(const char* adapters, VideoMode mode, bool mouse) {
        host.keyboard = !mouse;
        table_start(adapters, mode, mouse, host);
        score_human = score_computer = 0;
    }

    // One game of the record, the computer's noise from the start of its sequence; every action
    // must be used and the table must match the model whenever the human is asked.
    void play(const std::string& record, uint32_t clock_step, Side last_mover) {
        host.actions.clear();
        host.next_action = 0;
        host.play(record);
        host.step = clock_step;
        std::srand(1);
        try {
            game_play(last_mover);
        } catch (const PcExit& e) {
            ADD_FAILURE() << "the game ended the machine with status " << e.status << " at action "
                          << host.next_action;
        }
        pc_mouse_buttons(0);
        EXPECT_TRUE(host.record_used_up())
            << "actions left over: " << host.next_action << " of " << host.actions.size();
        EXPECT_EQ(host.first_mismatch, "");
        EXPECT_GT(host.checks, 0);
        if (HasFailure()) {
            std::string tail;
            for (size_t i = host.script.size() > 12 ? host.script.size() - 12 : 0;
                 i < host.script.size(); ++i)
                tail += host.script[i] + "; ";
            ADD_FAILURE() << "the last inputs: " << tail << "panel: " << panel_text();
        }
    }

    static std::vector<uint32_t> screen_picture() {
        PcPicture p;
        video_picture(p, false);
        return p.pixels;
    }

    static std::string board_text() {
        std::string s;
        for (int16_t v : Board)
            s += v < 0 ? 'x' : v > 0 ? 'o' : '.';
        return s;
    }

    static std::string panel_text() {
        std::string s;
        for (const auto& line : panel_lines)
            if (line[0]) {
                if (!s.empty()) s += '/';
                s += line;
            }
        return s;
    }

    PlayerHost host;
};
