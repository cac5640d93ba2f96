#include "window/window_host.h"

#include "gfx/gfx.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "script/png_write.h"
#include "script/record.h"
#include "script/script_host.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

void window_input_arrives(WindowShared& shared, const HostInput& in) {
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.input.waiting.push_back(in);
    shared.input.waiting.back().arrival = ++shared.input.arrivals;
}

HostInput window_buttons(uint8_t buttons) {
    HostInput in;
    in.kind = HostInput::BUTTONS;
    in.buttons = buttons;
    return in;
}

// What happens in a stretch of a session, one letter a step, with the window's input arriving
// as the program goes: P a press of the left button, R its release, K a key; b the program busy
// for longer than a tick (and not reading the mouse), c a read of the clock, r a rest at a
// prompt; 0 or 1 a read of the mouse, which must find the left button up or down.
struct Session {
    const char* what;
    const char* steps;
    bool virtual_clock = false;
};

// Plays the steps on a machine served by the window's host, and says where a read of the mouse
// found something else. `stalled`: a step other than b or r took long enough that the machine,
// not the session, may have kept the program away from the mouse for a tick.
std::string window_session_once(const Session& s, bool& stalled) {
    PcSettings settings;
    settings.virtual_clock = s.virtual_clock;
    settings.clock_step = 4;
    pc_power_on(settings);
    screen_width = 640;
    screen_height = 350;
    WindowShared shared;
    WindowHost host(shared);
    pc_set_host(&host);
    mouse_init();
    std::string found;
    stalled = false;
    for (const char* step = s.steps; *step; ++step) {
        int16_t x, y;
        auto began = std::chrono::steady_clock::now();
        switch (*step) {
        case 'P':
        case 'R':
            window_input_arrives(shared, window_buttons(*step == 'P' ? 1 : 0));
            break;
        case 'K': {
            HostInput key;
            key.key = 0x1C0D;
            window_input_arrives(shared, key);
            break;
        }
        case 'b':
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
            break;
        case 'c':
            host.time_of_day();
            break;
        case 'r':
            host.idle(POLL_MOUSE);
            break;
        case '0':
        case '1':
            if ((mouse_read(&x, &y) & 1) != *step - '0')
                found += std::string(found.empty() ? "" : ", ") + "read " +
                         std::to_string(step - s.steps) + " found the button " +
                         (*step == '0' ? "down" : "up");
            break;
        case 'k':
            if (!kbd_key_waiting()) found += std::string(found.empty() ? "" : ", ") + "no key";
            break;
        }
        if (*step != 'b' && *step != 'r' &&
            std::chrono::steady_clock::now() - began > std::chrono::milliseconds(10))
            stalled = true;
    }
    pc_set_host(nullptr);
    return found;
}

// The session played until the machine let it run as written: on a loaded machine a step may
// wait for the processor longer than a tick, which is a busy program and another session.
std::string window_session(const Session& s) {
    std::string found;
    bool stalled = true;
    for (int run = 0; run < 100 && stalled; ++run)
        found = window_session_once(s, stalled);
    return found;
}

// A click made and let go while the program was busy is not the answer to its next prompt; a
// quick click at a prompt is never lost.
TEST(WindowHostClicks, AClickIsSeenOnlyWhereTheProgramLooksAtTheMouse) {
    const Session cases[] = {
        {"a quick click at a prompt: the press at one read, the release at the next", "0PR10"},
        {"a quick click after a rest at a prompt longer than a tick", "0rPR10", true},
        {"a click made and let go while the program was busy", "0PRb00"},
        {"a click made and let go while the computer read the clock", "0PRccc00", true},
        {"the same clock read once, less than a tick", "0PRc10", true},
        {"a click while busy, then a quick one at the prompt", "0PRb0PR10"},
        {"a button pressed while busy and still held", "0Pb1R0"},
        {"clicked, then pressed again and held while busy", "0PRPb11R0"},
        {"the release of a click at a prompt, read after a busy stretch", "0PR1b0"},
        {"a button let go while the program was busy", "0P1Rb0"},
        {"a key typed while busy stays for the keyboard", "0KPRb0k"},
    };
    for (const Session& c : cases)
        EXPECT_EQ(window_session(c), "") << c.what << " (" << c.steps << ")";
}

// The recording holds what reached the program, so that the replay reads the mouse as the
// session did: not the click made while it was busy.
TEST(WindowHostClicks, TheRecordingReplaysWithoutTheClickMadeWhileBusy) {
    // The build's own folder: another build's run of this case may record at the same time.
    std::string path = (test_output("window_host") / "busy-click.script").string();
    char program[] = "veldar";
    char* argv[] = {program};
    std::string error;
    std::string found;
    bool stalled = true;
    for (int run = 0; run < 100 && stalled; ++run) {
        ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
        found = window_session_once({"recorded", "0PRb0PR10", true}, stalled);
        ASSERT_TRUE(record_close(false, error)) << error;
    }
    EXPECT_EQ(found, "");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string recording = text.str();
    EXPECT_EQ(recording.substr(recording.find('\n') + 1), "at 3 press left\nat 4 release left\n");

    PcSettings settings;
    settings.virtual_clock = true;
    pc_power_on(settings);
    ScriptHost replay;
    ASSERT_TRUE(replay.load_file(path, error)) << error;
    pc_set_host(&replay);
    mouse_init();
    std::string reads;
    for (int read = 0; read < 4; ++read) {
        int16_t x, y;
        reads += static_cast<char>('0' + (mouse_read(&x, &y) & 1));
    }
    pc_set_host(nullptr);
    EXPECT_EQ(reads, "0010");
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
    HostInput place;
    place.kind = HostInput::PLACE;
    place.row = 10;
    HostInput press;
    press.kind = HostInput::BUTTONS;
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
        EXPECT_EQ(shared.input.waiting.size(), 2u)
            << c.what << ": the mouse input is still waiting";
    }
}

// A program that reads the clock on and on without a look at its input is stopped in the window
// as in a scripted run, at the same read, and the recording of it replays to that very read.
TEST(WindowHostClock, AProgramThatOnlyReadsTheClockIsStoppedAtTheBound) {
    std::filesystem::path dir = test_output("window_host");
    std::filesystem::create_directories(dir);
    std::string path = (dir / "reads.script").string();
    char program[] = "veldar";
    char* argv[] = {program, nullptr};
    std::string error;
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    PcSettings settings;
    settings.virtual_clock = true;
    settings.clock_step = 6;
    pc_power_on(settings);
    WindowShared shared;
    WindowHost host(shared);
    pc_set_host(&host);
    static long reads;
    auto read_on = [](int, char**) {
        kbd_key_waiting();
        for (reads = 0; reads <= 2 * SCRIPT_THINK_READS; ++reads)
            clock_centiseconds();
        return 0;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(pc_run_program(read_on, 1, argv), SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: the clock has been read 100000 times since the program last looked at the "
              "keyboard or the mouse\n");
    EXPECT_EQ(reads, SCRIPT_THINK_READS);
    pc_set_host(nullptr);
    ASSERT_TRUE(record_close(false, error)) << error;

    pc_power_on(settings);
    ScriptHost replay;
    ASSERT_TRUE(replay.load_file(path, error)) << error;
    pc_set_host(&replay);
    testing::internal::CaptureStderr();
    EXPECT_EQ(replay.finish(pc_run_program(read_on, 1, argv)), SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: " + path +
                  ": the script has ended, and the clock has been read 100000 "
                  "times since the program last looked at the keyboard or the mouse\n");
    EXPECT_EQ(reads, SCRIPT_THINK_READS);
    pc_set_host(nullptr);
}

// The screenshot key takes the first name that is not there in any form: a link, even one that
// points nowhere, is taken, and nothing is written where it points.
TEST(WindowHostShot, TheScreenshotNeverWritesThroughALink) {
    namespace fs = std::filesystem;
    // The build's own folder, emptied: another build's run of this case may be in its own.
    fs::path dir = test_output("window_host_shot");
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
