/*
 * Checks the mouse driver calls the program uses against a mouse moved and pressed from the
 * hardware side. Hardware positions are given as row and column in pixels, while the driver
 * answers x and y in eighths of a pixel.
 */
#include "machine_fixture.h"

#include "gfx/gfx.h"
#include "input/mouse.h"
#include "pc/pc.h"

namespace {

class MouseTest : public MachineTest {};

class RecordingHost : public ScriptHost {
  public:
    void mouse_moved_by_program(int16_t x, int16_t y) override {
        moved_x = x;
        moved_y = y;
    }
    // Starts at -1, a position the test does not set, so a missed call shows.
    int16_t moved_x = -1, moved_y = -1;
};

TEST_F(MouseTest, ResetAnswersOnlyWhenAMouseIsFitted) {
    PcSettings none;
    none.mouse = false;
    power_on(none);
    EXPECT_EQ(mouse_init(), 0);
    power_on(PcSettings{});
    EXPECT_EQ(mouse_init(), 1);
}

TEST_F(MouseTest, PositionsAreEightTimesFinerThanPixelsAndKeptInRange) {
    ASSERT_EQ(mouse_init(), 1);
    int16_t x, y;
    pc_mouse_place(349, 639);
    pc_mouse_buttons(1);
    EXPECT_EQ(mouse_read(&x, &y), 1);
    EXPECT_EQ(x, 639 * 8);
    EXPECT_EQ(y, 349 * 8);
    // In driver units this is x 7200 and y 4000, so both are cut to the ends of their ranges.
    pc_mouse_place(500, 900); // beyond the ranges of 0 to 5120 and 0 to 2800
    mouse_read(&x, &y);
    EXPECT_EQ(x, 5120);
    EXPECT_EQ(y, 2800);
    mouse_set_position(-40, 100);
    mouse_read(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 100);
}

TEST_F(MouseTest, SettingThePositionTellsTheHost) {
    RecordingHost recording;
    pc_set_host(&recording);
    mouse_init();
    mouse_set_position(80, 16);
    EXPECT_EQ(recording.moved_x, 80);
    EXPECT_EQ(recording.moved_y, 16);
    // The recording host is a local, so the fixture's host must be back before it goes out of
    // scope.
    pc_set_host(&host);
}

TEST_F(MouseTest, WaitReleaseDiscardsKeysUntilTheButtonIsUp) {
    mouse_init();
    pc_mouse_buttons(1);
    use_script("wait 3\nkey a\nrelease\n");
    mouse_wait_release();
    int16_t x, y;
    EXPECT_EQ(mouse_read(&x, &y) & BUTTON_LEFT, 0);
    EXPECT_EQ(host.commands_done(), 3u);
    PcRegs regs;
    regs.set_ah(0x01);
    // INT 16h function 01h sets the zero flag when no key waits.
    pc_int(0x16, regs);
    EXPECT_TRUE(regs.zf); // the key typed while the button was down is gone
}

} // namespace
