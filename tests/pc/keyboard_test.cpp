/*
 * Checks the key buffer through the program's own keyboard calls, and the table that turns key
 * names and characters into BIOS key words. The buffer tests push words in with pc_key_press, or
 * let a script type them while a read is waiting, and take them out with kbd_read. The table tests
 * need no machine.
 */
#include "machine_fixture.h"

#include "input/keyboard.h"
#include "pc/key_table.h"
#include "pc/pc.h"

namespace {

class KeyboardTest : public MachineTest {};

TEST_F(KeyboardTest, BufferHoldsFifteenKeysAndDropsTheSixteenth) {
    for (uint16_t i = 0; i < 15; ++i)
        EXPECT_TRUE(pc_key_press(0x1E61 + i)) << i;
    // A refused key is dropped and the older ones stay, as the reads below show in their original
    // order.
    EXPECT_FALSE(pc_key_press(0x3062));
    for (uint16_t i = 0; i < 15; ++i)
        EXPECT_EQ(kbd_read(), 0x1E61 + i);
    EXPECT_EQ(kbd_key_waiting(), 0);
    // Once emptied, the ring takes keys again from wherever it stands.
    for (uint16_t i = 0; i < 15; ++i)
        EXPECT_TRUE(pc_key_press(i));
    EXPECT_FALSE(pc_key_press(99));
}

TEST_F(KeyboardTest, PeekLeavesTheKeyAndSetsBitZero) {
    pc_key_press(0x4800);
    // Since 0 means that no key waits, the peek sets bit 0 to make its answer nonzero. That can
    // alter the code, here 4800h to 4801h, so the exact word has to come from kbd_read.
    EXPECT_EQ(kbd_key_waiting(), 0x4801);
    EXPECT_EQ(kbd_key_waiting(), 0x4801);
    EXPECT_EQ(kbd_read(), 0x4800);
    // A key whose whole code is 0 still counts as waiting.
    pc_key_press(0x0000);
    EXPECT_EQ(kbd_key_waiting(), 0x0001);
    kbd_flush();
    EXPECT_EQ(kbd_key_waiting(), 0);
}

TEST_F(KeyboardTest, ReadWaitsForTheScriptsNextKey) {
    use_script("wait 5\nkey enter\ntype aZ\n");
    // The buffer is empty at this point, so the read has to run the script until a key arrives.
    EXPECT_EQ(kbd_read(), KEY_ENTER);
    EXPECT_EQ(kbd_read(), 0x1E61);
    EXPECT_EQ(kbd_read(), 0x2C5A);
}

struct KeyCase {
    const char* name;
    // The high byte is the scan code and the low byte the character, 0 for keys such as the
    // arrows. A whole word of 0 means the combination gives no key.
    uint16_t plain, shift, ctrl;
};

TEST(KeyTable, GivesTheBiosWords) {
    const KeyCase cases[] = {
        {"a", 0x1E61, 0x1E41, 0x1E01},     {"m", 0x326D, 0x324D, 0x320D},
        {"enter", 0x1C0D, 0x1C0D, 0x1C0A}, {"kpenter", 0x1C0D, 0x1C0D, 0x1C0A},
        {"esc", 0x011B, 0x011B, 0x011B},   {"backspace", 0x0E08, 0x0E08, 0x0E7F},
        {"space", 0x3920, 0x3920, 0x3920}, {"up", 0x4800, 0x4800, 0},
        {"down", 0x5000, 0x5000, 0},       {"left", 0x4B00, 0x4B00, 0x7300},
        {"right", 0x4D00, 0x4D00, 0x7400}, {"pgup", 0x4900, 0x4900, 0x8400},
        {"pgdn", 0x5100, 0x5100, 0x7600},  {"f1", 0x3B00, 0x5400, 0x5E00},
        {"f10", 0x4400, 0x5D00, 0x6700},   {"kp8", 0x4838, 0x4800, 0},
        {"1", 0x0231, 0x0221, 0},          {"F3", 0x3D00, 0x5600, 0x6000},
    };
    for (const KeyCase& c : cases) {
        const PcKey* key = pc_key_by_name(c.name);
        // An assertion that stops the test, because the pointer is followed next.
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_EQ(key->plain, c.plain) << c.name;
        EXPECT_EQ(key->shift, c.shift) << c.name;
        EXPECT_EQ(key->ctrl, c.ctrl) << c.name;
    }
    EXPECT_EQ(pc_key_by_name("nosuchkey"), nullptr);
}

TEST(KeyTable, FindsTheKeyOfACharacter) {
    // Starts as true so that the first lookup has to write false itself.
    bool shifted = true;
    EXPECT_EQ(pc_key_for_char('m', &shifted)->plain, 0x326D);
    EXPECT_FALSE(shifted);
    EXPECT_EQ(pc_key_for_char('?', &shifted)->shift, 0x353F);
    EXPECT_TRUE(shifted);
    EXPECT_EQ(pc_key_for_char(' ', &shifted)->plain, 0x3920);
    EXPECT_EQ(pc_key_for_char('\x01', &shifted), nullptr);
}

} // namespace
