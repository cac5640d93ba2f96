#include "machine_fixture.h"

#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/video.h"
#include "program/entry.h"
#include "table/colours.h"

#include <string>
#include <vector>

namespace {

class EntryTest : public MachineTest {
  protected:
    void TearDown() override {
        inverse_mono = 0;
        MachineTest::TearDown();
    }

    // The program's stdout and exit status for a command line.
    int run(std::vector<std::string> words, std::string* out) {
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        testing::internal::CaptureStdout();
        int status = exit_status_of([&] { game_main(static_cast<int>(argv.size()), argv.data()); });
        *out = testing::internal::GetCapturedStdout();
        return status;
    }
};

const char* const USAGE_TAIL = "To play normally just type\n\n"
                               "    VELDAR\n\n"
                               "To force keyboard mode (ie to ignore a\n"
                               "mouse even if I find one) type:\n\n"
                               "    VELDAR K\n\n"
                               "To force me to use lo-res mono graphics\n"
                               "on an EGA/VGA display type:\n\n"
                               "    VELDAR M\n\n"
                               "To use inverse mono graphics (bettern on\n"
                               "some portables) type:\n\n"
                               "    VELDAR I\n\n";

TEST_F(EntryTest, OptionLettersInAnyCaseAndGrouping) {
    const struct {
        std::vector<std::string> words;
        VideoMode detected;
        VideoMode mode;
        int16_t keyboard, inverse;
    } cases[] = {
        {{"veldar"}, 16, 16, 0, 0},          {{"veldar", "KM"}, 16, 6, 1, 0},
        {{"veldar", "K", "M"}, 16, 6, 1, 0}, {{"veldar", "km"}, 6, 6, 1, 0},
        {{"veldar", "KKmM"}, 16, 6, 1, 0},   {{"veldar", "I"}, 16, 6, 0, 1},
        {{"veldar", "i", "k"}, 6, 6, 1, 1},  {{"veldar", "I"}, 0, 0, 0, 0},
        {{"veldar", "MK"}, 0, 0, 1, 0},      {{"veldar", ""}, 16, 16, 0, 0},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& w : c.words)
            line += w + " ";
        SCOPED_TRACE(line + "on mode " + std::to_string(c.detected));
        std::vector<std::string> words = c.words;
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        inverse_mono = 0;
        VideoMode mode = c.detected;
        int16_t keyboard = 0;
        game_read_options(static_cast<int>(argv.size()), argv.data(), &mode, &keyboard);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(keyboard, c.keyboard);
        EXPECT_EQ(inverse_mono, c.inverse);
    }
}

TEST_F(EntryTest, AWrongLetterGivesTheUsageTextInTextMode) {
    std::string out;
    EXPECT_EQ(run({"veldar", "K", "-K"}, &out), 0);
    EXPECT_EQ(out, std::string("I'm sorry, but I don't understand \"-\".\n\n") + USAGE_TAIL);
    EXPECT_EQ(video_bios_mode(), 3);
    EXPECT_EQ(video_text_screen().substr(0, 38), "I'm sorry, but I don't understand \"-\".");
}

TEST_F(EntryTest, TheAdapterPromptComesBeforeTheOptions) {
    power_on(adapters("none"), "key e\n");
    std::string out;
    EXPECT_EQ(run({"veldar", "x"}, &out), 0);
    const std::string prompt_end = "and go away and buy an upgrade!\n\n";
    size_t at = out.find(prompt_end);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(0, 39), "This program needs a graphics adapter.\n");
    EXPECT_EQ(out.substr(at + prompt_end.size()),
              std::string("I'm sorry, but I don't understand \"x\".\n\n") + USAGE_TAIL);
    EXPECT_EQ(host.commands_done(), 1u);
}

// The one start-up of the display, which the program, the fixtures and the demos share: the
// arrow in the modes that have one, the cross in the two-colour mode, and no mouse driver call
// at all when the keyboard is forced.
TEST_F(EntryTest, TheDisplayIsSetUpForTheModeAndTheMouse) {
    const struct {
        const char* adapter;
        VideoMode mode;
        bool driver;
        int16_t keyboard_forced;
        int16_t mouse, style, background;
    } cases[] = {
        {"vga", MODE_EGA, true, 0, 1, POINTER_ARROW, 8},
        {"vga", MODE_EGA, true, 1, 0, -1, 8},
        {"vga", MODE_EGA, false, 0, 0, -1, 8},
        {"cga", MODE_CGA2, true, 0, 1, POINTER_CROSS, 0},
        {"cga", MODE_CGA2, true, 1, 0, -1, 0},
        {"hercules", MODE_HERCULES, true, 0, 1, POINTER_ARROW, 0},
        {"hercules", MODE_HERCULES, false, 0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.adapter) + " mode " + std::to_string(c.mode) +
                     (c.driver ? " with a mouse" : " without") +
                     (c.keyboard_forced ? ", keyboard forced" : ""));
        PcSettings s = adapters(c.adapter);
        s.mouse = c.driver;
        power_on(s);
        // Left as they are unless the mouse is set up.
        pointer_style = -1;
        mouse_present = -1;
        game_setup_display(c.mode, c.keyboard_forced);
        EXPECT_EQ(video_mode, c.mode);
        EXPECT_EQ(colour_scheme.background, c.background);
        EXPECT_EQ(mouse_present, c.mouse);
        EXPECT_EQ(pointer_style, c.style);
    }
    pointer_style = POINTER_CROSS;
    mouse_present = 0;
}

TEST_F(EntryTest, TheInterludeFollowsGamesOneThreeSevenAndEverySixteenth) {
    std::vector<int> due;
    for (int16_t g = 1; g <= 80; ++g)
        if (game_interlude_due(g)) due.push_back(g);
    EXPECT_EQ(due, (std::vector<int>{1, 3, 7, 15, 31, 47, 63, 79}));
}

} // namespace
