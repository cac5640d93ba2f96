#include "app/window_host.h"

#include <gtest/gtest.h>

namespace {

void window_input_arrives(WindowShared& shared, const WindowInput& in) {
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.input.push_back(in);
    ++shared.arrivals;
}

// Input that the program does not take must not keep it from resting: a rest lasts until the
// real clock has moved on, however much input is waiting.
TEST(WindowHostRest, InputNotTakenLetsTheRestLastToTheNextTick) {
    struct Case {
        const char* what;
        PcPoll poll;
        bool polled_first; // the program looked at its input before it began to wait
    };
    const Case cases[] = {
        {"a wait on the clock, with the mouse moving", POLL_CLOCK, false},
        {"a wait for a key, with a mouse button held back", POLL_KEY_READ, true},
        {"a peek at the keyboard, with a mouse button held back", POLL_KEY_PEEK, true},
    };
    WindowInput place;
    place.kind = WindowInput::PLACE;
    place.row = 10;
    WindowInput press;
    press.kind = WindowInput::BUTTONS;
    press.buttons = 1;
    for (const Case& c : cases) {
        PcSettings settings;
        pc_power_on(settings);
        WindowShared shared;
        WindowHost host(shared);
        window_input_arrives(shared, press);
        window_input_arrives(shared, place);
        if (c.polled_first) host.poll_input(c.poll);
        for (int rest = 0; rest < 3; ++rest) {
            uint32_t before = pc_real_time_of_day();
            host.idle(c.poll);
            EXPECT_NE(pc_real_time_of_day(), before) << c.what << ", rest " << rest;
        }
        EXPECT_EQ(shared.input.size(), 2u) << c.what << ": the mouse input is still waiting";
    }
}

} // namespace
