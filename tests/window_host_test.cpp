#include "app/window_host.h"

#include "app/png_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// The screenshot key takes the first name that is not there in any form: a link, even one that
// points nowhere, is taken, and nothing is written where it points.
TEST(WindowHostShot, TheScreenshotNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "veldar-window-host-shot";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path started = fs::current_path();
    fs::current_path(dir);
    fs::create_symlink(dir / "nowhere.png", "veldar-0001.png");
    fs::create_symlink("/dev/null", "veldar-0002.png");
    { std::ofstream taken("veldar-0003.png"); }
    PcSettings settings;
    pc_power_on(settings);
    WindowShared shared;
    WindowHost host(shared);
    shared.shot_wanted = true;
    host.poll_input(POLL_KEY_PEEK);
    fs::current_path(started);
    EXPECT_EQ(shared.shot_said, "saved " + (dir / "veldar-0004.png").string());
    EXPECT_FALSE(fs::exists(dir / "nowhere.png"));
    EXPECT_TRUE(fs::is_symlink(dir / "veldar-0001.png"));
    EXPECT_GT(fs::file_size(dir / "veldar-0004.png"), 0u);
    EXPECT_EQ(fs::file_size(dir / "veldar-0003.png"), 0u);
    // A link made after the name was found free is not written through either.
    const uint32_t pixel = 0;
    std::string error;
    EXPECT_FALSE(png_write_new((dir / "veldar-0001.png").string(), 1, 1, &pixel, error));
    EXPECT_EQ(error, "File exists");
    EXPECT_FALSE(fs::exists(dir / "nowhere.png"));
    fs::remove_all(dir);
}

} // namespace
