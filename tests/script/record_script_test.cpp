#include "machine_fixture.h"

#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "own_process.h"
#include "pc/pc.h"
#include "script/record.h"
#include "test_paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class RecordTest : public MachineTest {
  protected:
    static std::string scratch(const std::string& name) {
        std::filesystem::path path = test_output("record") / name;
        std::filesystem::remove(path);
        return path.string();
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Peeks at the keyboard until a key waits, and says at which peek (from 1) it came.
    static long peeks_until_a_key(long limit = 1000) {
        for (long peek = 1; peek <= limit; ++peek)
            if (kbd_key_waiting()) return peek;
        return -1;
    }
};

TEST_F(RecordTest, RefusesBrokenClockAtAndCloseLines) {
    const std::string usage = "clock needs a time in hundredths, 0 to 8639999, then +STEP and "
                              "xCOUNT if it gives more than one";
    const std::string at_usage = "at needs a poll number, 1 to 999999999, and a command";
    const std::string at_takes = "at takes key, mouse, press, release, shot, text or cpu";
    const std::string cpu_usage = "cpu needs a processor: xt, at, 386, 486 or host";
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"clock\n", "t line 1: \"clock\": " + usage},
        {"clock 8640000\n", "t line 1: \"clock 8640000\": " + usage},
        {"clock -5\n", "t line 1: \"clock -5\": " + usage},
        {"clock 5 x0\n", "t line 1: \"clock 5 x0\": " + usage},
        {"clock 5 x\n", "t line 1: \"clock 5 x\": " + usage},
        {"clock 5 +\n", "t line 1: \"clock 5 +\": " + usage},
        {"clock 5 y3\n", "t line 1: \"clock 5 y3\": " + usage},
        {"clock 5 x3 +1\n", "t line 1: \"clock 5 x3 +1\": " + usage},
        {"clock 5 +1 x2 x3\n", "t line 1: \"clock 5 +1 x2 x3\": " + usage},
        {"clock 5 +-1 x2\n", "t line 1: \"clock 5 +-1 x2\": " + usage},
        {"clock 5 x100000001\n", "t line 1: \"clock 5 x100000001\": " + usage},
        {"at\n", "t line 1: \"at\": " + at_usage},
        {"at 0 key a\n", "t line 1: \"at 0 key a\": " + at_usage},
        {"at key a\n", "t line 1: \"at key a\": " + at_usage},
        {"at 5\n", "t line 1: \"at 5\": " + at_takes},
        {"at 5 wait 3\n", "t line 1: \"at 5 wait 3\": " + at_takes},
        {"at 5 type ab\n", "t line 1: \"at 5 type ab\": " + at_takes},
        {"at 5 click 1 2\n", "t line 1: \"at 5 click 1 2\": " + at_takes},
        {"at 5 at 6 key a\n", "t line 1: \"at 5 at 6 key a\": " + at_takes},
        {"at 5 clock 7\n", "t line 1: \"at 5 clock 7\": " + at_takes},
        {"at 5 key nosuch\n", "t line 1: \"at 5 key nosuch\": unknown key"},
        {"at 5 mouse 1\n", "t line 1: \"at 5 mouse 1\": mouse needs a pixel row and column"},
        {"close now\n", "t line 1: \"close now\": close takes nothing after it"},
        {"cpu\n", "t line 1: \"cpu\": " + cpu_usage},
        {"cpu 8088\n", "t line 1: \"cpu 8088\": " + cpu_usage},
        {"at 5 cpu xt 386\n", "t line 1: \"at 5 cpu xt 386\": " + cpu_usage},
        {"at 10 key a\nat 10 key b\nat 9 key c\n",
         "t line 3: \"at 9 key c\": poll 9 comes before poll 10 of an earlier line"},
        {"at 10 key a\r\nclock 5\r\nat 9 key c\r\n",
         "t line 3: \"at 9 key c\\r\": poll 9 comes before poll 10 of an earlier line"},
    };
    for (const auto& c : cases) {
        ScriptHost script;
        std::string error;
        EXPECT_FALSE(script.load_text(c.script, "t", error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

// An `at` input comes at its own poll, without the two quiet polls that other input waits for;
// between `at` lines the program may poll any number of times without resting the run away.
TEST_F(RecordTest, AtGivesInputAtExactlyThatPoll) {
    const struct {
        const char* script;
        long peek;
    } cases[] = {
        {"at 1 key a\n", 1},
        {"at 2 key a\n", 2},
        {"at 7 key a\n", 7},
        {"at 50000 key a\n", 50000},
        {"at 4 mouse 10 20\nat 9 key a\n", 9},
        {"key b\nat 5 key a\n", 3},
    };
    for (const auto& c : cases) {
        power_on(PcSettings{}, c.script);
        EXPECT_EQ(peeks_until_a_key(100000), c.peek) << c.script;
    }
}

TEST_F(RecordTest, AtPressesAndReleasesAtThePollWhateverItReads) {
    mouse_init();
    use_script("at 2 mouse 10 20\nat 2 press left\nat 3 press right\nat 5 release left\n"
               "at 5 release right\n");
    std::vector<int16_t> buttons;
    int16_t x = 0, y = 0;
    kbd_key_waiting();
    for (int poll = 2; poll <= 6; ++poll)
        buttons.push_back(mouse_read(&x, &y));
    EXPECT_EQ(buttons, (std::vector<int16_t>{1, 3, 3, 0, 0}));
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 80);
}

TEST_F(RecordTest, APollThatHasGoneByStopsTheRun) {
    use_script("key a\nat 2 key b\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        for (;;)
            kbd_key_waiting();
    });
    EXPECT_EQ(status, SCRIPT_REFUSED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: poll 2 has gone by; the program is at poll 4\n");
    EXPECT_EQ(host.finish(status), SCRIPT_REFUSED_STATUS);
}

// Each read takes the next value; past the last, the clock moves on from it by the step.
TEST_F(RecordTest, ClockLinesGiveTheValuesOfTheNextReads) {
    PcSettings s;
    s.clock_step = 3;
    power_on(s, "clock 4320000 +1 x3\nclock 4320100 x2\nclock 8639998 +1 x3\nclock 17\n");
    std::vector<int32_t> read;
    for (int i = 0; i < 11; ++i)
        read.push_back(clock_centiseconds());
    EXPECT_EQ(read, (std::vector<int32_t>{4320000, 4320001, 4320002, 4320100, 4320100, 8639998,
                                          8639999, 0, 17, 20, 23}));
}

// On a PC of its own the clock adds the time of the processor's work to its step, a hundredth
// at a time, the rest kept; a clock line gives its own values, and the work meanwhile is lost.
TEST_F(RecordTest, TheProcessorsWorkAddsItsTimeToTheStep) {
    PcSettings s;
    s.clock_step = 3;
    s.cpu = PC_CPU_XT;
    power_on(s, "wait 1\nclock 500 x2\n");
    EXPECT_EQ(clock_centiseconds(), 4320000);
    pc_cpu_ran(330000); // a second of the 8088's work
    EXPECT_EQ(clock_centiseconds(), 4320103);
    pc_cpu_ran(1700); // a little more than half a hundredth, twice
    EXPECT_EQ(clock_centiseconds(), 4320106);
    pc_cpu_ran(1700);
    EXPECT_EQ(clock_centiseconds(), 4320110);
    kbd_key_waiting();
    kbd_key_waiting();
    kbd_key_waiting();
    pc_cpu_ran(330000);
    EXPECT_EQ(clock_centiseconds(), 500);
    EXPECT_EQ(clock_centiseconds(), 500);
    EXPECT_EQ(clock_centiseconds(), 503);
}

// A processor is put in at the next poll after the line before it, or at its own with `at`,
// whatever the program does; the search never polls, so it counts from the next choice.
TEST_F(RecordTest, CpuLinesChangeTheProcessorAtAPoll) {
    power_on(PcSettings{}, "cpu 386\nat 4 cpu xt\nwait 1\ncpu host\n");
    EXPECT_EQ(pc_settings.cpu, PC_CPU_HOST);
    pc_cpu_ran(1);
    kbd_key_waiting();
    EXPECT_EQ(pc_settings.cpu, PC_CPU_386);
    kbd_key_waiting();
    kbd_key_waiting();
    EXPECT_EQ(pc_settings.cpu, PC_CPU_386);
    kbd_key_waiting();
    EXPECT_EQ(pc_settings.cpu, PC_CPU_XT);
    for (int poll = 0; poll < 4; ++poll)
        kbd_key_waiting();
    EXPECT_EQ(pc_settings.cpu, PC_CPU_HOST);
}

// A clock line waits behind input, as the program read the clock after that input.
TEST_F(RecordTest, ClockAfterInputIsReadAfterIt) {
    PcSettings s;
    s.clock_step = 1;
    power_on(s, "clock 500\nat 3 key a\nclock 900 x2\n");
    EXPECT_EQ(clock_centiseconds(), 500);
    EXPECT_EQ(clock_centiseconds(), 501);
    EXPECT_EQ(peeks_until_a_key(), 3);
    EXPECT_EQ(clock_centiseconds(), 900);
    EXPECT_EQ(clock_centiseconds(), 900);
    EXPECT_EQ(clock_centiseconds(), 901);
}

TEST_F(RecordTest, CloseEndsTheRunAtTheNextPollOrReadOfTheClock) {
    use_script("clock 40 x2\nclose\n");
    EXPECT_EQ(clock_centiseconds(), 40);
    EXPECT_EQ(clock_centiseconds(), 40);
    EXPECT_EQ(exit_status_of([] { clock_centiseconds(); }), 0);
    EXPECT_EQ(host.finish(0), 0);

    use_script("at 2 key a\nclose\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(exit_status_of([] {
                  for (;;)
                      kbd_key_waiting();
              }),
              0);
    EXPECT_EQ(host.finish(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(kbd_read(), 0x1E61);
}

// A clock line that the program never comes to is named, and the script is refused.
TEST_F(RecordTest, AReplayThatGoesItsOwnWayIsToldApart) {
    use_script("key a\nclock 5\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_REFUSED_STATUS);
    EXPECT_EQ(host.finish(status), SCRIPT_REFUSED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: the clock is to be read next, but the program is "
              "waiting for a key\n");
}

TEST_F(RecordTest, TheRecordingHoldsInputAtItsPollsAndRunsOfClockValues) {
    std::string path = scratch("session.script");
    char program[] = "veldar", option[] = "K";
    char* argv[] = {program, option};
    std::string error;
    ASSERT_TRUE(record_open(path, 2, argv, error)) << error;
    for (uint32_t t : {100u, 100u, 100u, 105u, 105u, 106u, 107u, 108u, 8639999u, 0u})
        record_clock(t);
    record_poll();
    record_poll();
    record_key(0x1C0D);
    record_clock(3);
    record_poll();
    record_place(175, 96);
    record_buttons(1);
    record_poll();
    record_buttons(6);
    record_shot("veldar-0001.png");
    record_clock(9);
    record_clock(9);
    ASSERT_TRUE(record_close(true, error)) << error;
    EXPECT_EQ(contents(path), "# a session recorded in the window, to be replayed with the "
                              "arguments \"K\"\n"
                              "clock 100 x3\n"
                              "clock 105 x2\n"
                              "clock 106 +1 x3\n"
                              "clock 8639999 +1 x2\n"
                              "at 2 key 1c0d\n"
                              "clock 3\n"
                              "at 3 mouse 175 96\n"
                              "at 3 press left\n"
                              "at 4 release left\n"
                              "at 4 press right\n"
                              "at 4 press middle\n"
                              "at 4 shot veldar-0001.png\n"
                              "clock 9 x2\n"
                              "close\n");
    ScriptHost replay;
    EXPECT_TRUE(replay.load_file(path, error)) << error;
}

// What the recorder writes the reader takes back: a run of the clock longer than a line's count
// is split.
TEST_F(RecordTest, ALongRunOfTheClockIsSplitIntoLinesTheReplayReads) {
    std::string path = scratch("long.script");
    char program[] = "veldar";
    char* argv[] = {program};
    std::string error;
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    for (long i = 0; i < SCRIPT_COUNT_LIMIT + 1; ++i)
        record_clock(5);
    record_clock(7);
    record_clock(9);
    ASSERT_TRUE(record_close(true, error)) << error;
    std::string text = contents(path);
    EXPECT_EQ(text.substr(text.find('\n') + 1), "clock 5 x100000000\n"
                                                "clock 5 +2 x3\n"
                                                "close\n");
    ScriptHost replay;
    EXPECT_TRUE(replay.load_file(path, error)) << error;
}

TEST_F(RecordTest, TheRecordingNamesTheMachinesSettings) {
    std::string path = scratch("settings.script");
    char program[] = "veldar";
    char* argv[] = {program};
    ::setenv("VELDAR_ADAPTER", "hercules", 1);
    ::setenv("VELDAR_MEMORY", "300K", 1);
    std::string error;
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    ::unsetenv("VELDAR_ADAPTER");
    ::unsetenv("VELDAR_MEMORY");
    ASSERT_TRUE(record_close(false, error)) << error;
    EXPECT_EQ(contents(path),
              "# a session recorded in the window, to be replayed with no "
              "arguments, and VELDAR_ADAPTER=\"hercules\" VELDAR_MEMORY=\"300K\"\n");
}

// A setting added to the machine is kept by every recording without more ado; the window's own,
// and the clock's, are not.
TEST_F(RecordTest, TheRecordingKeepsANewSettingOfTheMachine) {
    std::string path = scratch("new_setting.script");
    char program[] = "veldar";
    char* argv[] = {program};
    pc_setting_table.push_back(
        {"VELDAR_TEST_NEW", "anything", [](const std::string&, PcSettings&) { return true; }});
    ::setenv("VELDAR_TEST_NEW", "Some Value", 1);
    ::setenv("VELDAR_MOUSE", "no", 1);
    ::setenv("VELDAR_SCALE", "2", 1);
    ::setenv("VELDAR_CLOCK_STEP", "13", 1);
    std::string error;
    bool opened = record_open(path, 1, argv, error);
    pc_setting_table.pop_back();
    for (const char* name :
         {"VELDAR_TEST_NEW", "VELDAR_MOUSE", "VELDAR_SCALE", "VELDAR_CLOCK_STEP"})
        ::unsetenv(name);
    ASSERT_TRUE(opened) << error;
    ASSERT_TRUE(record_close(false, error)) << error;
    EXPECT_EQ(contents(path),
              "# a session recorded in the window, to be replayed with no "
              "arguments, and VELDAR_MOUSE=\"no\" VELDAR_TEST_NEW=\"Some Value\"\n");
}

// A name that cannot take the recording is refused at once, without waiting on a FIFO.
TEST_F(RecordTest, ARecordingThatCannotBeMadeIsRefusedAtOnce) {
    std::string fifo = scratch("fifo.script");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {"/nonexistent/session.script", "No such file or directory"},
        {"/dev/full", "Is a device, not a regular file"},
        {fifo, "Is a FIFO, not a regular file"},
        {test_output("record").string(), "Is a directory"},
    };
    char program[] = "veldar";
    char* argv[] = {program};
    for (const auto& c : cases) {
        std::string error;
        int status = 0;
        EXPECT_FALSE(record_open(c.path, 1, argv, error, &status));
        EXPECT_EQ(error, "the recording " + c.path + " cannot be made: " + c.why);
        EXPECT_EQ(status, SCRIPT_OUTPUT_FAILED_STATUS);
        EXPECT_FALSE(record_active());
    }
}

// A recording that runs out of room is said so, and what stood under its name stays.
TEST_F(RecordTest, ARecordingThatCannotBeWrittenLeavesWhatStoodThere) {
    if (!in_own_process()) return;
    std::string path = scratch("no_room.script");
    std::ofstream(path) << "an older recording\n";
    char program[] = "veldar";
    char* argv[] = {program};
    std::string error;
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit room = {1000, 1000};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &room), 0);
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    EXPECT_EQ(record_failure(), "");
    // The clock moves on unevenly: each two values take a line.
    for (uint32_t t = 0; t < 2000; ++t)
        record_clock(t * t);
    EXPECT_EQ(record_failure(), "the recording " + path + " cannot be written: File too large");
    EXPECT_FALSE(record_close(false, error));
    EXPECT_EQ(error, "the recording " + path + " could not be written: File too large");
    EXPECT_EQ(contents(path), "an older recording\n");
    for (const auto& entry : std::filesystem::directory_iterator(test_output("record")))
        EXPECT_NE(entry.path().filename().string().rfind(".no_room", 0), 0u) << entry.path();
}

// A replay saves its screenshots as the screenshot key does: never over a file or through a link
// of that name, but under the first free name, said so.
TEST_F(RecordTest, AReplaysScreenshotTakesTheFirstFreeName) {
    std::filesystem::path folder = test_output("record") / "shots";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "veldar-0001.png") << "the user's own\n";
    std::filesystem::create_symlink("target.png", folder / "veldar-0002.png");
    std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    use_script("# a session recorded in the window\nat 1 shot veldar-0001.png\nclose\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_key_waiting();
        kbd_key_waiting();
    });
    std::string said = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(started);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(said, "veldar: test script line 2: \"veldar-0001.png\" is there already; the "
                    "picture is saved as veldar-0003.png\n");
    EXPECT_EQ(contents((folder / "veldar-0001.png").string()), "the user's own\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "target.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "veldar-0003.png"));
}

// A picture asked for after the recording's last input and clock value is taken at its end, even
// when the program reads the clock before it looks at its input again.
TEST_F(RecordTest, AShotAfterTheRecordingsEndIsTakenAtTheEnd) {
    std::string shot = scratch("end.png");
    use_script("# a session recorded in the window\nclock 5 x2\nshot " + shot + "\nclose\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        for (int i = 0; i < 3; ++i)
            clock_centiseconds();
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(RecordTest, RecordingIsForTheWindow) {
    ::setenv("VELDAR_RECORD", "session.script", 1);
    ::setenv("VELDAR_SCRIPT", "run.script", 1);
    PcSettings s;
    std::string error;
    EXPECT_FALSE(pc_settings_from_env(s, error));
    EXPECT_EQ(error, "VELDAR_RECORD=\"session.script\": expected a file to record a session in "
                     "the window, without VELDAR_SCRIPT");
    ::unsetenv("VELDAR_SCRIPT");
    s = PcSettings{};
    EXPECT_TRUE(pc_settings_from_env(s, error));
    EXPECT_EQ(s.record, "session.script");
    ::unsetenv("VELDAR_RECORD");
}

// A program that reads the clock on and on without looking at its input is stopped, whether the
// clock comes from the script or moves by the step, and the line the run stands at is named.
TEST_F(RecordTest, AProgramThatOnlyReadsTheClockIsStoppedAtTheBound) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"key a\nclock 5 x100000000\n",
         "veldar: test script line 2: the clock has been read 100000 times since the program last "
         "looked at the keyboard or the mouse\n"},
        {"key a\nat 900 key b\n",
         "veldar: test script line 2: the clock has been read 100000 times since the program last "
         "looked at the keyboard or the mouse\n"},
        {"key a\n",
         "veldar: test script: the script has ended, and the clock has been read 100000 times "
         "since the program last looked at the keyboard or the mouse\n"},
    };
    for (const auto& c : cases) {
        use_script(c.script);
        testing::internal::CaptureStderr();
        long reads = 0;
        int status = exit_status_of([&] {
            EXPECT_EQ(kbd_read(), 0x1E61) << c.script;
            for (; reads <= 2 * SCRIPT_THINK_READS; ++reads)
                clock_centiseconds();
        });
        EXPECT_EQ(status, SCRIPT_ENDED_STATUS) << c.script;
        EXPECT_EQ(reads, SCRIPT_THINK_READS) << c.script;
        EXPECT_EQ(host.finish(status), SCRIPT_ENDED_STATUS);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
    // A look at the keyboard starts the count again.
    use_script("key a\nkey b\n");
    EXPECT_EQ(kbd_read(), 0x1E61);
    for (long i = 0; i < SCRIPT_THINK_READS; ++i)
        clock_centiseconds();
    EXPECT_EQ(kbd_read(), 0x3062);
    for (long i = 0; i < SCRIPT_THINK_READS; ++i)
        clock_centiseconds();
}

// A recording cut short in the middle of a line replays up to there, then says where it broke
// off. A last line without its line end that can be understood is taken as it is.
TEST_F(RecordTest, ARecordingCutShortReplaysToItsEnd) {
    const std::string header = "# a session recorded in the window, to be replayed with no "
                               "arguments\n";
    use_script(header + "at 1 key a\nkey b\nat 9 ke");
    EXPECT_EQ(kbd_read(), 0x1E61);
    EXPECT_EQ(kbd_read(), 0x3062);
    testing::internal::CaptureStderr();
    int status = exit_status_of([] { kbd_read(); });
    EXPECT_EQ(status, SCRIPT_ENDED_STATUS);
    EXPECT_EQ(host.finish(status), SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 4: the script ends cut short in the middle of this line, "
              "and the program is waiting for a key\n");

    use_script(header + "key a\nkey b");
    EXPECT_EQ(kbd_read(), 0x1E61);
    EXPECT_EQ(kbd_read(), 0x3062);

    // Only at the end of a recording: before it, or in a script of its own, it is a bad line.
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {header + "at 9 ke\nkey a\n", "t line 2: \"at 9 ke\": at takes key, mouse, press, "
                                      "release, shot, text or cpu"},
        {"key a\nat 9 ke", "t line 2: \"at 9 ke\": at takes key, mouse, press, release, shot, "
                           "text or cpu"},
    };
    for (const auto& c : cases) {
        ScriptHost script;
        std::string error;
        EXPECT_FALSE(script.load_text(c.script, "t", error));
        EXPECT_EQ(error, c.error);
    }
}

// Each line is on disk as soon as it is played, whatever ends the program after it.
TEST_F(RecordTest, EachLineIsWrittenWholeAsItHappens) {
    std::string path = scratch("as_it_happens.script");
    char program[] = "veldar";
    char* argv[] = {program};
    std::string error;
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    // Into a file beside it, put in place at the end.
    std::string temp;
    for (const auto& entry : std::filesystem::directory_iterator(test_output("record")))
        if (entry.path().filename().string().rfind(".as_it_happens.script.", 0) == 0)
            temp = entry.path().string();
    ASSERT_NE(temp, "");
    const std::string first = "# a session recorded in the window, to be replayed with no "
                              "arguments\n";
    EXPECT_EQ(contents(temp), first);
    record_clock(100);
    record_clock(100);
    record_poll();
    record_key(0x1C0D);
    EXPECT_EQ(contents(temp), first + "clock 100 x2\nat 1 key 1c0d\n");
    record_poll();
    record_place(10, 20);
    record_buttons(1);
    const std::string played =
        first + "clock 100 x2\nat 1 key 1c0d\nat 2 mouse 10 20\nat 2 press left\n";
    EXPECT_EQ(contents(temp), played);
    ASSERT_TRUE(record_close(false, error)) << error;
    EXPECT_EQ(contents(path), played);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

// One program at a time writes a recording; the second is refused and leaves the file alone.
// A file that no one writes is replaced.
TEST_F(RecordTest, ASecondWriterIsRefused) {
    std::string path = scratch("locked.script");
    {
        std::ofstream out(path);
        out << "what the first program wrote\n";
    }
    int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    char program[] = "veldar";
    char* argv[] = {program};
    std::string error;
    EXPECT_FALSE(record_open(path, 1, argv, error));
    EXPECT_EQ(error, "the recording " + path + " is being written by another program");
    EXPECT_EQ(contents(path), "what the first program wrote\n");
    EXPECT_FALSE(record_active());
    ::close(fd);
    ASSERT_TRUE(record_open(path, 1, argv, error)) << error;
    ASSERT_TRUE(record_close(false, error)) << error;
    EXPECT_EQ(contents(path), "# a session recorded in the window, to be replayed with no "
                              "arguments\n");
}

// A replay reads the clock only as the session did: past the recording's clock values it stops
// at once, rather than search on values the session never read. A script of its own goes on.
TEST_F(RecordTest, AReplayStopsWhereTheRecordingHasNoClockValue) {
    const std::string header = "# a session recorded in the window, to be replayed with no "
                               "arguments\n";
    const struct {
        std::string script;
        int status;
        std::string error;
    } cases[] = {
        {header + "at 1 key a\nclock 100 x2\nat 5 key b\n", SCRIPT_REFUSED_STATUS,
         "veldar: test script line 4: the program reads the clock, but the recording has no "
         "value of it here: the replay has gone its own way\n"},
        {header + "at 1 key a\nclock 100 x2\n", SCRIPT_ENDED_STATUS,
         "veldar: test script: the recording has ended, and the program reads the clock\n"},
        {header + "at 1 key a\nclock 100 x2\nat 5 ke", SCRIPT_ENDED_STATUS,
         "veldar: test script line 4: the recording ends cut short in the middle of this line, "
         "and the program reads the clock\n"},
    };
    for (const auto& c : cases) {
        use_script(c.script);
        testing::internal::CaptureStderr();
        int reads = 0;
        int status = exit_status_of([&] {
            EXPECT_EQ(kbd_read(), 0x1E61);
            for (; reads < 10; ++reads)
                EXPECT_EQ(clock_centiseconds(), 100);
        });
        EXPECT_EQ(status, c.status) << c.script;
        EXPECT_EQ(reads, 2) << c.script;
        EXPECT_EQ(host.finish(status), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
    // Past its last value the clock moves on by the step.
    use_script("at 1 key a\nclock 100 x2\n");
    EXPECT_EQ(kbd_read(), 0x1E61);
    const auto step = static_cast<int32_t>(pc_settings.clock_step);
    for (int32_t t : {100, 100, 100 + step, 100 + 2 * step})
        EXPECT_EQ(clock_centiseconds(), t);
}

} // namespace
