// On a machine whose probes find no graphics card, the player's answer at the prompt names the
// card that is there: the picture then shows the mode the program enters, border and all.
#include "machine_fixture.h"

#include "gfx/gfx.h"
#include "pc/video.h"
#include "screens/adapter_prompt.h"

namespace {

class AnswerTest : public MachineTest {
  protected:
    // The prompt answered with the key on a machine with a text-only monochrome card.
    VideoMode answer(const char* key) {
        power_on(adapters("none"), std::string("key ") + key + "\n");
        testing::internal::CaptureStdout();
        VideoMode mode = adapter_choose();
        testing::internal::GetCapturedStdout();
        return mode;
    }
    static PcPicture shot() {
        PcPicture picture;
        video_picture(picture, false);
        return picture;
    }
    static uint32_t at(const PcPicture& picture, int row, int col) {
        return picture.pixels[size_t(row) * picture.width + col];
    }
};

TEST_F(AnswerTest, HerculesAnswerShowsHerculesGraphics) {
    ASSERT_EQ(answer("h"), 0);
    gfx_set_mode(0);
    gfx_plot(0, 0, 1, OP_REPLACE);
    gfx_fill_rect(347, 712, 347, 719, 1, OP_REPLACE);
    gfx_plot(5, 9, 1, OP_REPLACE);
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 348);
    EXPECT_TRUE(picture.monochrome);
    const struct {
        int row, col;
        uint32_t rgb;
    } pixels[] = {{0, 0, 0x41FF00},     {0, 1, 0x000000},     {5, 9, 0x41FF00},    {5, 8, 0x000000},
                  {347, 712, 0x41FF00}, {347, 719, 0x41FF00}, {347, 711, 0x000000}};
    for (const auto& p : pixels)
        EXPECT_EQ(at(picture, p.row, p.col), p.rgb) << p.row << ", " << p.col;

    // Back to text: the monochrome screen shows its cells again.
    gfx_restore_text_mode();
    picture = shot();
    EXPECT_EQ(picture.width, 720);
    EXPECT_EQ(picture.height, 350);
    EXPECT_EQ(video_bios_mode(), 7);
}

TEST_F(AnswerTest, EgaAndVgaAnswersHonourTheBorder) {
    const struct {
        const char* key;
        VideoMode mode;
        int height;
    } cases[] = {{"e", 16, 350}, {"v", 18, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(answer(c.key), c.mode);
        gfx_set_mode(c.mode);
        gfx_set_border(0x38);
        gfx_fill_rect(0, 0, 9, 9, 2, OP_REPLACE);
        PcPicture picture = shot();
        ASSERT_EQ(picture.width, 640);
        ASSERT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.border, 0x555555u);
        EXPECT_EQ(at(picture, 9, 9), 0x00AA00u);
        EXPECT_EQ(at(picture, 10, 10), 0x000000u);
    }
}

TEST_F(AnswerTest, CgaAnswerShowsTheTwoColourPicture) {
    ASSERT_EQ(answer("c"), 6);
    gfx_set_mode(6);
    gfx_line(199, 0, 199, 639, 1, OP_REPLACE);
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    EXPECT_EQ(at(picture, 199, 639), 0xFFFFFFu);
    EXPECT_EQ(at(picture, 198, 639), 0x000000u);
}

} // namespace
