#include "machine_fixture.h"

#include "gfx/mem_alloc.h"
#include "pc/video.h"
#include "screens/adapter_prompt.h"

namespace {

class AdapterPromptTest : public MachineTest {};

const char* const PROMPT = "This program needs a graphics adapter.\n\n"
                           "I've had a browse through your system\n"
                           "but I can't find anything that looks\n"
                           "like a graphics adapter.\n\n"
                           "If I am wrong, now is your chance to\n"
                           "tell me.\n\n"
                           "If you have CGA graphics press C\n"
                           "If you have EGA graphics press E\n"
                           "If you have VGA graphics press V\n"
                           "If you have Hercules graphics press H\n"
                           "If you have no graphics, press Q now\n"
                           "and go away and buy an upgrade!\n\n";

TEST_F(AdapterPromptTest, DetectedAdapterNeedsNoPrompt) {
    power_on(adapters("ega"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(adapter_choose(), 16);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(AdapterPromptTest, OnlyTheAdapterLettersAnswer) {
    const struct {
        const char* key;
        VideoMode mode;
    } cases[] = {{"c", 6}, {"E", 16}, {"v", 18}, {"V", 18}, {"h", 0}, {"H", 0}};
    for (const auto& c : cases) {
        power_on(adapters("none"), std::string("key enter\nkey esc\nkey 7\nkey x\nkey ") + c.key);
        testing::internal::CaptureStdout();
        EXPECT_EQ(adapter_choose(), c.mode) << c.key;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), PROMPT);
        EXPECT_EQ(host.commands_done(), 5u);
    }
}

TEST_F(AdapterPromptTest, QuitEndsTheProgramInTextMode) {
    power_on(adapters("none"), "key q\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(exit_status_of([] { adapter_choose(); }), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(video_bios_mode(), 7);
    // The prompt went onto the monochrome text screen too.
    EXPECT_EQ(video_text_screen().substr(0, 38), "This program needs a graphics adapter.");
}

TEST_F(AdapterPromptTest, ExhaustedMemoryRestoresTextAndEndsWith255) {
    PcSettings s;
    s.free_memory = 100 * 1024;
    power_on(s);
    gfx_set_mode(16);
    EXPECT_NE(mem_alloc(30 * 1024), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(exit_status_of([] { mem_alloc(10 * 1024); }), 255);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Out of memory\n");
    EXPECT_EQ(video_bios_mode(), 3);
}

} // namespace
