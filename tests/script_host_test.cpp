/*
 * Runs short scripts through the script host and compares what the program side then sees: parse
 * errors, key words, mouse states, exit statuses and written files. Most tests load a script with
 * the fixture, then call the keyboard or mouse reader, since those polls are what move the script
 * on. The order of the reads against the script's lines therefore decides each result.
 */
#include "machine_fixture.h"

#include "input/keyboard.h"
#include "input/mouse.h"
#include "pc/pc.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class ScriptTest : public MachineTest {};

TEST_F(ScriptTest, ReportsTheLineThatCannotBeUnderstood) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"key enter\nkey nosuch\n", "t line 2: unknown key \"nosuch\""},
        {"# fine\n\nfly away\n", "t line 3: unknown command \"fly\""},
        {"mouse 10\n", "t line 1: mouse needs a pixel row and column"},
        {"click 1 2 3\n", "t line 1: click needs a pixel row and column"},
        {"press sideways\n", "t line 1: press takes left, right or middle"},
        {"wait many\n", "t line 1: wait needs a number of polls"},
        {"shot\n", "t line 1: shot needs a file name"},
        {"key\n", "t line 1: key needs a character, a key name or a hex key word"},
    };
    for (const auto& c : cases) {
        ScriptHost script;
        std::string error;
        EXPECT_FALSE(script.load_text(c.script, "t", error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

// Each word has the scan code in its high byte and the character in its low byte, so q and Q share
// 0x10. The space inside "a b" is typed too, which makes three words from one command.
TEST_F(ScriptTest, KeysByCharacterNameAndWord) {
    use_script("key q\nkey Q\nkey kpenter\nkey F1\nkey 4b00\nkey space\ntype a b\n");
    const uint16_t expected[] = {0x1071, 0x1051, 0x1C0D, 0x3B00, 0x4B00,
                                 0x3920, 0x1E61, 0x3920, 0x3062};
    for (uint16_t word : expected)
        EXPECT_EQ(kbd_read(), word);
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
    // No real reading has -1 buttons, so the first state is always recorded.
    State last{-1, -1, -1};
    for (int poll = 0; poll < 12; ++poll) {
        State now{};
        now.buttons = mouse_read(&now.x, &now.y);
        // Only changes are kept, so the test does not depend on how many polls pass between
        // commands.
        if (!(now == last)) seen.push_back(now);
        last = now;
    }
    // Row 10, column 20 reads as x 160, y 80, eight units to a pixel. The click's move and press
    // show up in one reading, its release in a later one.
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
}

// Keyboard reads alone never deliver the press, so the second read ends the program with the
// waiting command's line number.
TEST_F(ScriptTest, APressWaitsForTheProgramToLookAtTheMouse) {
    use_script("key a\npress\n");
    testing::internal::CaptureStderr();
    int status = exit_status_of([] {
        kbd_read();
        kbd_read();
    });
    EXPECT_EQ(status, SCRIPT_ENDED_STATUS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "veldar: test script line 2: the button waits for the program to look at the mouse, "
              "but the program is waiting for a key\n");
}

TEST_F(ScriptTest, OutputCommandsRunAtTheNextPollAndAtTheEnd) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "veldar-script-test";
    std::filesystem::create_directories(dir);
    std::string first = (dir / "first.txt").string(), last = (dir / "last.png").string();
    // Files left by an earlier run would make the existence checks meaningless.
    std::filesystem::remove(first);
    std::filesystem::remove(last);
    use_script("text " + first + "\nkey a\nshot " + last + "\n");
    dos_puts("hello");
    kbd_read();
    // The text command stands before the key and has run once the key is read; the shot after it
    // gets no further poll and is left to finish().
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(last));
    host.finish();
    EXPECT_TRUE(std::filesystem::exists(last));
    std::ifstream in(first);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.substr(0, 6), "hello ");
}

} // namespace
