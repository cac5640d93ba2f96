#include "machine_fixture.h"

#include "gfx/gfx.h"
#include "pc/pc.h"
#include "pc/video.h"

namespace {

class DetectTest : public MachineTest {};

TEST_F(DetectTest, FindsTheAdapterInOrder) {
    const struct {
        const char* fitted;
        VideoMode found;
    } cases[] = {
        {"vga", 18},  {"vga-mono", 16},    {"ega", 16},    {"cga", 6},           {"hercules", 0},
        {"none", -1}, {"cga+hercules", 6}, {"cga+mda", 6}, {"ega+hercules", 16}, {"vga+mda", 18},
    };
    for (const auto& c : cases) {
        power_on(adapters(c.fitted));
        EXPECT_EQ(gfx_detect(), c.found) << c.fitted;
    }
}

// The probe's clock runs 00:00:59.95, .96, ... across the minute's turn.
TEST_F(DetectTest, DelayEndsAcrossTheMinute) {
    PcSettings s;
    s.clock_start = 5995;
    s.clock_step = 1;
    power_on(s);
    gfx_delay(10); // reads 5995 first: the target is 5
    EXPECT_EQ(gfx_time_of_minute(), 6);
}

TEST_F(DetectTest, DelayEndsWhenTheClockJumpsPastTheTarget) {
    PcSettings s;
    s.clock_start = 100;
    s.clock_step = 40; // a coarse clock overshoots the target of 110
    power_on(s);
    gfx_delay(10);
    EXPECT_EQ(gfx_time_of_minute(), 180);
}

TEST_F(DetectTest, SetModeFillsTheGlobals) {
    const struct {
        VideoMode mode;
        int16_t width, height, planes, mask, sixteen_colours;
    } cases[] = {
        {16, 640, 350, 4, 15, 1}, {18, 640, 480, 4, 15, 1}, {6, 640, 200, 1, 1, 0},
        {4, 320, 200, 8, 255, 0}, {15, 640, 350, 1, 1, 0},
    };
    for (const auto& c : cases) {
        power_on(PcSettings{});
        gfx_set_mode(c.mode);
        EXPECT_EQ(video_mode, c.mode);
        EXPECT_EQ(screen_width, c.width);
        EXPECT_EQ(screen_height, c.height);
        EXPECT_EQ(plane_count, c.planes);
        EXPECT_EQ(colour_mask, c.mask);
        EXPECT_EQ(gfx_sixteen_colours(), c.sixteen_colours) << c.mode;
        EXPECT_EQ(saved_text_mode, 3);
        EXPECT_EQ(video_bios_mode(), c.mode);
    }
}

TEST_F(DetectTest, HerculesGraphicsNeedNoBiosModeAndTextComesBack) {
    power_on(adapters("hercules"));
    gfx_set_mode(0);
    EXPECT_EQ(video_bios_mode(), 7);
    EXPECT_TRUE(video_hercules_graphics_shown());
    EXPECT_EQ(gfx_sixteen_colours(), 0);
    EXPECT_EQ(screen_width, 720);
    EXPECT_EQ(screen_height, 348);
    EXPECT_EQ(colour_mask, 1);
    EXPECT_EQ(saved_text_mode, 7);
    gfx_restore_text_mode();
    EXPECT_FALSE(video_hercules_graphics_shown());
    EXPECT_EQ(video_bios_mode(), 7);
}

TEST_F(DetectTest, UnknownModeEndsTheProgramInTextMode) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(exit_status_of([] { gfx_set_mode(7); }), 255);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown graphics mode\n");
    EXPECT_EQ(video_bios_mode(), 3);
}

TEST_F(DetectTest, RestoreTextModePutsTheCursorHome) {
    gfx_set_mode(16);
    gfx_restore_text_mode();
    EXPECT_EQ(video_bios_mode(), 3);
    PcRegs regs;
    regs.set_ah(0x03);
    pc_int(0x10, regs);
    EXPECT_EQ(regs.dx, 0);
}

TEST_F(DetectTest, PaletteAndBorderGoThroughTheBiosInTheirModes) {
    gfx_set_mode(16);
    gfx_set_border(0x38);
    PcPicture picture;
    video_picture(picture, false);
    EXPECT_EQ(picture.border, 0x555555u); // 38h is bright black, the secondary bits alone
    gfx_set_palette(0, 0x3F);
    video_picture(picture, false);
    EXPECT_EQ(picture.pixels[0], 0xFFFFFFu);
}

} // namespace
