#include "machine_fixture.h"

#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/wait.h"
#include "own_process.h"
#include "pc/pc.h"
#include "pc/quote.h"
#include "test_paths.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class ScriptTest : public MachineTest {
  protected:
    // A file of this test's own, removed first.
    static std::string scratch(const std::string& name) {
        std::filesystem::path path = test_output("script_host") / name;
        std::filesystem::remove(path);
        return path.string();
    }

    // Peeks at the keyboard until a key waits, and says at which peek (from 1) it came.
    static int peeks_until_a_key() {
        for (int peek = 1; peek < 1000; ++peek)
            if (kbd_key_waiting()) return peek;
        return -1;
    }
};

TEST_F(ScriptTest, ReportsTheLineThatCannotBeUnderstood) {
    const std::string long_key = "key " + std::string(100, 'a');
    const std::string endless = "key " + std::string(9000, 'a');
    const std::string a56(56, 'a');
    const struct {
        std::string script;
        std::string error;
    } cases[] = {
        {"key enter\nkey nosuch\n", "t line 2: \"key nosuch\": unknown key"},
        {"# fine\n\nfly away\n", "t line 3: \"fly away\": unknown command"},
        {"mouse 10\n", "t line 1: \"mouse 10\": mouse needs a pixel row and column"},
        {"click 1 2 3\n", "t line 1: \"click 1 2 3\": click needs a pixel row and column"},
        {"mouse 1024 0\n", "t line 1: \"mouse 1024 0\": mouse needs a pixel row and column"},
        {"mouse +1 2\n", "t line 1: \"mouse +1 2\": mouse needs a pixel row and column"},
        {"press sideways\n", "t line 1: \"press sideways\": press takes left, right or middle"},
        {"release left right\n",
         "t line 1: \"release left right\": release takes left, right or middle"},
        {"wait many\n", "t line 1: \"wait many\": wait needs a number of polls, 0 to 100000000"},
        {"wait +5\n", "t line 1: \"wait +5\": wait needs a number of polls, 0 to 100000000"},
        {"wait -1\n", "t line 1: \"wait -1\": wait needs a number of polls, 0 to 100000000"},
        {"wait 100000001\n",
         "t line 1: \"wait 100000001\": wait needs a number of polls, 0 to 100000000"},
        {"shot\n", "t line 1: \"shot\": shot needs a file name"},
        {"expect-said\n",
         "t line 1: \"expect-said\": expect-said needs the words in double quotes"},
        {"expect-said I win!\n",
         "t line 1: \"expect-said I win!\": expect-said needs the words in double quotes"},
        {"expect-said \"\n",
         "t line 1: \"expect-said \\\"\": expect-said needs the words in double quotes"},
        {"key\n", "t line 1: \"key\": key needs a character, a key name or a hex key word"},
        {"key -1\n", "t line 1: \"key -1\": unknown key"},
        {"key 0x1\n", "t line 1: \"key 0x1\": unknown key"},
        {"key +1c\n", "t line 1: \"key +1c\": unknown key"},
        {"key 1c0d0\n", "t line 1: \"key 1c0d0\": unknown key"},
        {"type\n", "t line 1: \"type\": type needs the text to type"},
        {"type  \t \n", "t line 1: \"type\": type needs the text to type"},
        {"type caf\xC3\xA9\n",
         "t line 1: \"type caf\\xC3\\xA9\": no key types the character \"\\xC3\""},
        {std::string("fly\0away\x1b\n", sizeof "fly\0away\x1b\n" - 1),
         "t line 1: \"fly\\x00away\\x1B\": unknown command"},
        {"key \"a\\b\"\n", "t line 1: \"key \\\"a\\\\b\\\"\": unknown key"},
        {"key\ta\tb\n", "t line 1: \"key\\ta\\tb\": unknown key"},
        {"key enter\r\nfly\r\n", "t line 2: \"fly\": unknown command"},
        {long_key, "t line 1: \"key " + a56 + "\"...: unknown key"},
        {endless, "t line 1: \"key " + a56 + "\"...: the line is longer than 8192 characters"},
        {"# " + std::string(8191, 'a') + "\n",
         "t line 1: \"# " + std::string(58, 'a') +
             "\"...: the line is longer than 8192 characters"},
        {std::string("shot a\0b.png\n", sizeof "shot a\0b.png\n" - 1),
         "t line 1: \"shot a\\x00b.png\": a file name may not hold the control character "
         "\"\\x00\""},
        {"text a\x1b[2Jb\n", "t line 1: \"text a\\x1B[2Jb\": a file name may not hold the control "
                             "character \"\\x1B\""},
        {"at 3 shot a\tb.png\n", "t line 1: \"at 3 shot a\\tb.png\": a file name may not hold the "
                                 "control character \"\\t\""},
    };
    for (const auto& c : cases) {
        ScriptHost script;
        std::string error;
        EXPECT_FALSE(script.load_text(c.script, "t", error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

// The longest line there may be, a comment or a command with blanks after it, is taken whole.
TEST_F(ScriptTest, ALineOfTheLimitIsTaken) {
    for (const std::string& line :
         {"# " + std::string(8190, 'a'), "key a" + std::string(8187, ' ')}) {
        ASSERT_EQ(line.size(), SCRIPT_LINE_LIMIT);
        ScriptHost script;
        std::string error;
        EXPECT_TRUE(script.load_text(line + "\nkey b\n", "t", error)) << error;
    }
}

TEST_F(ScriptTest, KeysByCharacterNameAndWord) {
    use_script("key q\nkey Q  \nkey kpenter\t\nkey F1\nkey 4b00\nkey 1C0D\nkey space\n"
               "type a b \n  key 7\n");
    const uint16_t expected[] = {0x1071, 0x1051, 0x1C0D, 0x3B00, 0x4B00, 0x1C0D,
                                 0x3920, 0x1E61, 0x3920, 0x3062, 0x0837};
    for (uint16_t word : expected)
        EXPECT_EQ(kbd_read(), word);
}

TEST_F(ScriptTest, DosLineEnds) {
    use_script("# a script from DOS\r\nkey a\r\ntype bc \r\nwait 2\r\n\r\nkey enter\r\n");
    const uint16_t expected[] = {0x1E61, 0x3062, 0x2E63, 0x1C0D};
    for (uint16_t word : expected)
        EXPECT_EQ(kbd_read(), word);
    EXPECT_EQ(host.commands_done(), 4u);
}

// A key comes at the third peek, after two quiet ones; each poll of a wait puts it one later.
TEST_F(ScriptTest, WaitLetsTheProgramPollExactlyThatManyTimes) {
    const struct {
        const char* script;
        int peek;
    } cases[] = {
        {"key a\n", 3},
        {"wait 0\nkey a\n", 3},
        {"wait 1\nkey a\n", 4},
        {"wait 2\nkey a\n", 5},
        {"wait 63\nkey a\n", 66},
        {"wait 64\nkey a\n", 67},
        {"wait 500\nkey a\n", 503},
        {"wait 3\nwait 4\nkey a\n", 10},
    };
    for (const auto& c : cases) {
        power_on(PcSettings{}, c.script);
        EXPECT_EQ(peeks_until_a_key(), c.peek) << c.script;
    }
}

// The one look that throws away keys typed ahead is not a wait: the key comes after it.
TEST_F(ScriptTest, AKeyIsNotLostToTheLookThatThrowsAwayKeysTypedAhead) {
    mouse_init();
    use_script("key a\n");
    mouse_present = 1;
    int16_t answer = wait_key_or_click();
    mouse_present = 0;
    EXPECT_EQ(static_cast<uint16_t>(answer), 0x1E61);
}

// A release that comes while the program reads the keyboard is read before the next press.
TEST_F(ScriptTest, AReleaseMadeWhileTheProgramLooksElsewhereIsSeenBeforeTheNextPress) {
    mouse_init();
    use_script("click 10 20\nclick 10 20\n");
    int16_t x, y;
    while (!(mouse_read(&x, &y) & 1)) {
    }
    for (int i = 0; i < 5; ++i)
        kbd_key_waiting();
    std::vector<int16_t> seen;
    for (int poll = 0; poll < 10; ++poll) {
        int16_t buttons = mouse_read(&x, &y);
        if (seen.empty() || seen.back() != buttons) seen.push_back(buttons);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{0, 1, 0}));
}

// Input reaches the program only once it polls without news, one command at a time.
TEST_F(ScriptTest, EachInputCommandWaitsForAWaitingPoll) {
    mouse_init();
    use_script("click 10 20\nmouse 30 40\n");
    struct State {
        int16_t buttons, x, y;
        bool operator==(const State&) const = default;
    };
    std::vector<State> seen;
    State last{-1, -1, -1};
    for (int poll = 0; poll < 12; ++poll) {
        State now{};
        now.buttons = mouse_read(&now.x, &now.y);
        if (!(now == last)) seen.push_back(now);
        last = now;
    }
    const std::vector<State> expected = {{0, 320, 100}, {1, 160, 80}, {0, 160, 80}, {0, 320, 240}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptTest, UsedUpScriptEndsAWaitingProgram) {
    use_script("key a\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script: the script has ended and the program is waiting for a key\n");
    EXPECT_EQ(host.finish(status), SCRIPT_ENDED_STATUS);
}

TEST_F(ScriptTest, APressWaitsForTheProgramToLookAtTheMouse) {
    use_script("key a\npress\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_ENDED_STATUS);
    EXPECT_EQ(host.finish(status), SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: the button waits for the program to look at the mouse, "
              "but the program is waiting for a key\n");
}

TEST_F(ScriptTest, OutputCommandsRunAtTheNextPollAndAtTheEnd) {
    std::string first = scratch("first.txt"), last = scratch("last.png");
    use_script("text " + first + "\nkey a\nshot " + last + "\n");
    dos_puts("hello");
    kbd_read();
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(last));
    EXPECT_EQ(host.finish(0), 0);
    EXPECT_TRUE(std::filesystem::exists(last));
    std::ifstream in(first);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.substr(0, 6), "hello ");
}

// A picture or text that cannot be written ends the run, while the program runs or after it.
TEST_F(ScriptTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    const struct {
        const char* command;
        const char* why;
    } cases[] = {
        {"text /dev/full", "\"/dev/full\" cannot be written: Is a device, not a regular file"},
        {"text /nonexistent/t.txt",
         "\"/nonexistent/t.txt\" cannot be written: No such file or directory"},
        {"shot /nonexistent/s.png",
         "\"/nonexistent/s.png\" cannot be written: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string expected = std::string("veldar: test script line 2: ") + c.why + "\n";
        use_script(std::string("key a\n") + c.command + "\nkey b\n");
        testing::internal::CaptureStderr();
        int status = exit_status_of([] {
            kbd_read();
            kbd_read();
        });
        EXPECT_EQ(status, SCRIPT_OUTPUT_FAILED_STATUS) << c.command;
        EXPECT_EQ(host.finish(status), SCRIPT_OUTPUT_FAILED_STATUS);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);

        use_script(std::string("key a\n") + c.command + "\n");
        testing::internal::CaptureStderr();
        kbd_read();
        EXPECT_EQ(host.finish(0), SCRIPT_OUTPUT_FAILED_STATUS) << c.command;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    }
}

// A check finds its line among those said since the last line it found, and the run ends with
// what was said when it does not.
TEST_F(ScriptTest, ExpectSaidLooksAtTheLinesSaidSinceTheLastFound) {
    auto say = [](const char* line) {
        for (const char* c = line; *c; ++c)
            pc_outb(PC_DEBUG_PORT, static_cast<uint8_t>(*c));
        pc_outb(PC_DEBUG_PORT, '\n');
    };
    use_script("key a\nexpect-said \"two\"\nkey b\nexpect-said \"one\"\nkey c\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([&say] {
        say("one");
        say("two");
        kbd_read();
        say("three");
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_UNSAID_STATUS);
    EXPECT_EQ(host.finish(status), SCRIPT_UNSAID_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 4: the program has not said \"one\"; since the last "
              "check it said:\n  \"three\"\n");

    use_script("expect-said \"said at the end\"\n");
    say("said at the end");
    EXPECT_EQ(host.finish(0), 0);
}

// An output is made beside its name and renamed into place: what stood there is replaced whole,
// a link by the file itself, and what is not a file (a FIFO, a device, a folder) is refused at
// once, without waiting for a reader.
TEST_F(ScriptTest, AnOutputReplacesAFileOrALinkWholeAndRefusesTheRest) {
    std::filesystem::path folder = test_output("script_host") / "replace";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "folder.txt");
    auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    };
    write(folder / "kept.txt", "what the user made\n");
    write(folder / "old.txt", "an older text\n");
    std::filesystem::create_symlink("kept.txt", folder / "link.txt");
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0666), 0);
    const struct {
        std::string command;
        const char* why; // nullptr when it is written
    } cases[] = {
        {"text " + (folder / "old.txt").string(), nullptr},
        {"text " + (folder / "link.txt").string(), nullptr},
        {"shot " + (folder / "fifo.png").string(), "Is a FIFO, not a regular file"},
        {"text " + (folder / "folder.txt").string(), "Is a directory"},
        {"shot /dev/null", "Is a device, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::string name = c.command.substr(5);
        use_script("key a\n" + c.command + "\n");
        testing::internal::CaptureStderr();
        dos_puts("hello");
        kbd_read();
        int status = host.finish(0);
        std::string said = testing::internal::GetCapturedStderr();
        if (c.why) {
            EXPECT_EQ(status, SCRIPT_OUTPUT_FAILED_STATUS);
            EXPECT_EQ(said, "veldar: test script line 2: " + pc_quote(name) +
                                " cannot be written: " + c.why + "\n");
        } else {
            EXPECT_EQ(status, 0) << said;
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(name)));
            std::ifstream in(name);
            std::string line;
            std::getline(in, line);
            EXPECT_EQ(line.rfind("hello", 0), 0u) << line;
        }
    }
    std::ifstream in(folder / "kept.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "what the user made");
    EXPECT_EQ(std::filesystem::status(folder / "fifo.png").type(),
              std::filesystem::file_type::fifo);
    // No temporary file is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// A picture that fails as it is written, here for want of room, leaves the file it would have
// replaced as it was, says why in the system's words, and leaves nothing else.
TEST_F(ScriptTest, APictureThatFailsLeavesTheFileItWouldReplace) {
    if (!in_own_process()) return;
    std::filesystem::path folder = test_output("script_host") / "no_room";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string kept = (folder / "keep.png").string();
    std::ofstream(kept) << "the user's picture\n";
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit room = {500, 500};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &room), 0);
    use_script("key a\nshot " + kept + "\n");
    testing::internal::CaptureStderr();
    kbd_read();
    EXPECT_EQ(host.finish(0), SCRIPT_OUTPUT_FAILED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: " + pc_quote(kept) +
                  " cannot be written: File too large\n");
    std::ifstream in(kept);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "the user's picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
}

// A text screen is asked for only where there is one: at a graphics screen the script is wrong.
TEST_F(ScriptTest, ATextAtAGraphicsScreenIsRefused) {
    std::string name = scratch("graphics.txt");
    use_script("key a\ntext " + name + "\n");
    PcRegs regs;
    regs.ax = 0x0010;
    pc_int(0x10, regs);
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_REFUSED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: " + pc_quote(name) +
                  " cannot be written: the screen shows graphics, not text\n");
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(ScriptTest, AScriptThatIsNotAReadableFileIsRefused) {
    std::string missing = scratch("missing.script");
    std::string dir = test_output("script_host").string();
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {missing, "the script " + pc_quote(missing) + " cannot be read: No such file or directory"},
        {dir, "the script " + pc_quote(dir) + " is a directory"},
    };
    for (const auto& c : cases) {
        ScriptHost script;
        std::string error;
        EXPECT_FALSE(script.load_file(c.path, error));
        EXPECT_EQ(error, c.error);
    }
}

// The machine's own peak of memory, in kilobytes.
long peak_kilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

// A long script is checked and run a line at a time, not held in memory.
TEST_F(ScriptTest, ALongScriptTakesNoMemoryInProportion) {
    std::string path = scratch("long.script");
    {
        std::ofstream out(path);
        const std::string block = [] {
            std::string lines;
            for (int i = 0; i < 1000; ++i)
                lines += "wait 0\n";
            return lines;
        }();
        for (int i = 0; i < 1000; ++i) // 7 MB, a million commands
            out << block;
        out << "key z\n";
    }
    long before = peak_kilobytes();
    std::string error;
    ASSERT_TRUE(host.load_file(path, error)) << error;
    EXPECT_EQ(kbd_read(), 0x2C7A);
    EXPECT_EQ(host.commands_done(), 1000001u);
    EXPECT_LT(peak_kilobytes() - before, 4096);
    std::filesystem::remove(path);
}

} // namespace
