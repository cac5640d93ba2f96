// The machine switched on in one graphics mode with the table's colours, and a host that lets a
// test act at each poll of the keyboard or the mouse and at each read of the clock.
#pragma once

#include "gfx/gfx.h"
#include "input/mouse.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "table/colours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

class TableHost : public PcHost {
  public:
    std::function<void(PcPoll)> on_poll;
    std::function<void()> on_clock;
    uint32_t now = 12u * 60 * 60 * 100;
    long polls = 0;

    void poll_input(PcPoll what) override {
        // A program that never sees what it waits for would poll for ever.
        if (++polls > 200000) throw PcExit{99};
        if (on_poll) on_poll(what);
    }
    void idle(PcPoll) override {}
    // Every read finds the clock a hundredth further on.
    uint32_t time_of_day() override {
        if (on_clock) on_clock();
        return now++;
    }
};

class TableTest : public ::testing::Test {
  protected:
    void TearDown() override { pc_set_host(nullptr); }

    // The machine with these adapters, in the mode, with the colours and the mouse set up as
    // the program entry does; the pointer stays the cross the mouse set-up chose, which the
    // pointer tests start from.
    void start(const char* adapters, VideoMode mode, int16_t inverse = 0) {
        PcSettings s;
        ASSERT_TRUE(pc_settings_adapters(adapters, s)) << adapters;
        s.virtual_clock = true;
        pc_power_on(s);
        pc_set_host(&host);
        gfx_set_mode(mode);
        inverse_mono = inverse;
        table_setup_colours();
        mouse_present = mouse_init();
    }

    static std::vector<uint32_t> picture() {
        PcPicture p;
        video_picture(p, false);
        return p.pixels;
    }

    TableHost host;
};

struct ModeCase {
    const char* adapters;
    VideoMode mode;
};

inline const ModeCase table_modes[] = {{"vga", 16}, {"cga", 6}, {"hercules", 0}};
