/*
 * Runs the blocking input waits against a script that supplies keys and mouse events while the
 * wait is in progress. Input put in before the call shows what a wait throws away, and the return
 * value shows what ended it. The clock tests count reads instead.
 */
#include "machine_fixture.h"

#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/wait.h"
#include "pc/pc.h"

namespace {

class WaitTest : public MachineTest {
  protected:
    void TearDown() override {
        // The tests set this global, so it goes back to 0 before the next test; otherwise clicks
        // would count there without a mouse set up.
        mouse_present = 0;
        MachineTest::TearDown();
    }
};

TEST_F(WaitTest, KeyTypedBeforeTheWaitIsDiscarded) {
    pc_key_press(0x1E61);
    use_script("key b\n");
    EXPECT_EQ(wait_key_or_click(), 0x3062);
}

TEST_F(WaitTest, HeldButtonMustBeReleasedThenPressed) {
    mouse_present = mouse_init();
    pc_mouse_buttons(1);
    use_script("wait 4\nrelease\nwait 4\npress right\n");
    EXPECT_EQ(wait_key_or_click(), 2);
    EXPECT_EQ(host.commands_done(), 4u);
}

TEST_F(WaitTest, WithoutAMouseClicksAreNotSeen) {
    pc_mouse_buttons(1);
    use_script("wait 3\nkey enter\n");
    EXPECT_EQ(wait_key_or_click(), static_cast<int16_t>(KEY_ENTER));
}

TEST_F(WaitTest, YesOrNoIgnoresEverythingElse) {
    mouse_present = mouse_init();
    pc_mouse_buttons(1);
    use_script("key enter\nkey esc\nkey 1\nkey x\nkey Y\nkey n\n");
    EXPECT_EQ(ask_yes_no(), 1);
    EXPECT_EQ(ask_yes_no(), 0);
}

// Each clock read moves the virtual clock on by the step, so the reads can be counted.
TEST_F(WaitTest, ClockWaitAcrossTheMinute) {
    PcSettings s;
    s.clock_start = 5980;
    s.clock_step = 1;
    power_on(s);
    clock_wait(50); // target 30 of the next minute
    EXPECT_EQ(clock_tick(), 31);
    s.clock_start = 1234;
    power_on(s);
    // Even a wait of 0 reads the clock twice, 1234 and 1235, so the check below sees 1236.
    clock_wait(0);
    EXPECT_EQ(clock_tick(), 1236);
}

TEST_F(WaitTest, CentisecondsCountFromMidnight) {
    PcSettings s;
    s.clock_start = ((10 * 60 + 20) * 60 + 30) * 100 + 40;
    s.clock_step = 0;
    power_on(s);
    EXPECT_EQ(clock_centiseconds(), 3723040);
    // The tick is the hundredths within the minute: 3723040 less 620 minutes of 6000 leaves 3040.
    EXPECT_EQ(clock_tick(), 3040);
}

} // namespace
