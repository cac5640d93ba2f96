// The display adapters' register model: Graphics Controller, Sequencer and latches on known
// bytes, the CRT controllers where each adapter answers, and the status ports' retrace bits.
#include "video_fixture.h"

#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The helpers reach the planes through the same ports and memory window that the tests check.
// set_planes and plane_byte count on registers at rest, so a test that changes a register calls
// registers_at_rest before it uses them again.
class Video : public VideoTest {
  protected:
    static void gc(uint8_t index, uint8_t value) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(video_port_out(0x3CE, index));
        ASSERT_TRUE(video_port_out(0x3CF, value));
    }
    static void map_mask(uint8_t value) {
        ASSERT_TRUE(video_port_out(0x3C4, 2));
        ASSERT_TRUE(video_port_out(0x3C5, value));
    }
    static void registers_at_rest() {
        // This gives write mode 0, read mode 0, no rotation and no set/reset; with Bit Mask 0xFF
        // and all four planes open, a CPU byte then lands unchanged. Index 6 isn't touched.
        for (uint8_t i = 0; i <= 5; i++)
            gc(i, 0);
        gc(7, 0x0F);
        gc(8, 0xFF);
        map_mask(0x0F);
    }
    // Puts one byte into each plane at the offset, through the Map Mask, registers at rest.
    static void set_planes(uint16_t offset, const uint8_t (&bytes)[4]) {
        for (int p = 0; p < 4; p++) {
            map_mask(uint8_t(1 << p));
            video_write(0xA0000 + offset, bytes[p]);
        }
        map_mask(0x0F);
    }
    static uint8_t plane_byte(uint16_t offset, int plane) {
        // Read Map Select picks the plane that a mode 0 read returns. The read also reloads the
        // latches, so this can't stand between a test's latch read and its write.
        gc(4, uint8_t(plane));
        uint8_t value = video_read(0xA0000 + offset);
        gc(4, 0);
        return value;
    }
};

const uint8_t KNOWN[4] = {0xF0, 0x0F, 0xAA, 0x55};

TEST_F(Video, ReadMapSelectReadsEachPlane) {
    set_planes(0x1234, KNOWN);
    for (int p = 0; p < 4; p++)
        EXPECT_EQ(plane_byte(0x1234, p), KNOWN[p]) << "plane " << p;
}

struct WriteCase {
    const char* what;
    // rotate_function is one register: the low three bits are the rotate count, bits 3 and 4 the
    // function. 0x1A is thus rotate by 2 with XOR: 0x0C becomes 0x03, and plane 0 gives 0xF0 ^
    // 0x03 = 0xF3.
    uint8_t mode, set_reset, enable, rotate_function, bit_mask, planes, cpu;
    uint8_t expect[4];
};

// Every case starts from KNOWN in the four planes, reads the byte (loading the latches) and
// writes the CPU byte back with the registers given.
const WriteCase write_cases[] = {
    {"mode 0 replace", 0, 0, 0, 0x00, 0xFF, 0x0F, 0x3C, {0x3C, 0x3C, 0x3C, 0x3C}},
    {"mode 0 rotate by 4", 0, 0, 0, 0x04, 0xFF, 0x0F, 0x12, {0x21, 0x21, 0x21, 0x21}},
    // Other counts show the direction: the bits move right, the low ones coming round to the top.
    {"mode 0 rotate by 1", 0, 0, 0, 0x01, 0xFF, 0x0F, 0x81, {0xC0, 0xC0, 0xC0, 0xC0}},
    {"mode 0 rotate by 3", 0, 0, 0, 0x03, 0xFF, 0x0F, 0x12, {0x42, 0x42, 0x42, 0x42}},
    {"mode 0 rotate by 7", 0, 0, 0, 0x07, 0xFF, 0x0F, 0x12, {0x24, 0x24, 0x24, 0x24}},
    {"mode 0 rotate by 2 then XOR", 0, 0, 0, 0x1A, 0xFF, 0x0F, 0x0C, {0xF3, 0x0C, 0xA9, 0x56}},
    {"mode 0 set/reset all planes", 0, 0x5, 0xF, 0x00, 0xFF, 0x0F, 0x3C, {0xFF, 0x00, 0xFF, 0x00}},
    {"mode 0 set/reset planes 0-1", 0, 0x5, 0x3, 0x00, 0xFF, 0x0F, 0x3C, {0xFF, 0x00, 0x3C, 0x3C}},
    {"mode 0 AND", 0, 0, 0, 0x08, 0xFF, 0x0F, 0x3C, {0x30, 0x0C, 0x28, 0x14}},
    {"mode 0 OR", 0, 0, 0, 0x10, 0xFF, 0x0F, 0x3C, {0xFC, 0x3F, 0xBE, 0x7D}},
    {"mode 0 XOR", 0, 0, 0, 0x18, 0xFF, 0x0F, 0xFF, {0x0F, 0xF0, 0x55, 0xAA}},
    {"mode 0 bit mask keeps latches", 0, 0, 0, 0x00, 0x0F, 0x0F, 0x00, {0xF0, 0x00, 0xA0, 0x50}},
    {"mode 0 map mask", 0, 0, 0, 0x00, 0xFF, 0x05, 0x00, {0x00, 0x0F, 0x00, 0x55}},
    {"mode 0 set/reset XOR masked", 0, 0xF, 0xF, 0x18, 0x81, 0x0F, 0x00, {0x71, 0x8E, 0x2B, 0xD4}},
    {"mode 2 replace", 2, 0, 0, 0x00, 0xFF, 0x0F, 0x05, {0xFF, 0x00, 0xFF, 0x00}},
    {"mode 2 one pixel", 2, 0, 0, 0x00, 0x80, 0x0F, 0x0A, {0x70, 0x8F, 0x2A, 0xD5}},
    {"mode 2 XOR one pixel", 2, 0, 0, 0x18, 0x01, 0x0F, 0x0F, {0xF1, 0x0E, 0xAB, 0x54}},
    {"mode 2 ignores rotate", 2, 0, 0, 0x01, 0xFF, 0x0F, 0x05, {0xFF, 0x00, 0xFF, 0x00}},
    {"mode 2 map mask", 2, 0, 0, 0x00, 0xFF, 0x0C, 0x0F, {0xF0, 0x0F, 0xFF, 0xFF}},
    {"mode 3 data masks set/reset", 3, 0x6, 0, 0x00, 0x3C, 0x0F, 0xF0, {0xC0, 0x3F, 0xBA, 0x45}},
    {"mode 3 rotated data", 3, 0x6, 0, 0x04, 0x3C, 0x0F, 0x0F, {0xC0, 0x3F, 0xBA, 0x45}},
};

TEST_F(Video, WriteModesFunctionsAndMasks) {
    for (const WriteCase& c : write_cases) {
        SCOPED_TRACE(c.what);
        set_planes(0x0100, KNOWN);
        gc(0, c.set_reset);
        gc(1, c.enable);
        gc(3, c.rotate_function);
        gc(8, c.bit_mask);
        gc(5, c.mode);
        map_mask(c.planes);
        // The value is dropped; the read loads the latches, which supply the bits outside the mask
        // and the other operand of AND, OR and XOR. In the masked XOR case, plane 0 has 0xF0
        // inverted to 0x0F, of which mask 0x81 takes bits 7 and 0, giving 0x71.
        video_read(0xA0100);
        // Mode 3 uses the rotated CPU byte as a further mask: 0xF0 & 0x3C = 0x30. Set/Reset 6 then
        // sets those bits in planes 1 and 2 and clears them in planes 0 and 3, even with Enable at
        // 0, so 0xF0 gives 0xC0 and 0x0F gives 0x3F.
        video_write(0xA0100, c.cpu);
        registers_at_rest();
        for (int p = 0; p < 4; p++)
            EXPECT_EQ(plane_byte(0x0100, p), c.expect[p]) << "plane " << p;
    }
}

TEST_F(Video, LatchesCopyToAnotherAddress) {
    struct Case {
        const char* what;
        uint8_t mode, bit_mask;
    } cases[] = {{"write mode 1", 1, 0xFF}, {"write mode 0, bit mask 0", 0, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_planes(0x0010, KNOWN);
        set_planes(0x0020, {0x11, 0x22, 0x33, 0x44});
        gc(5, c.mode);
        gc(8, c.bit_mask);
        video_read(0xA0010);
        // The CPU byte 0x99 must not show: write mode 1 stores the latches as they are, and a Bit
        // Mask of 0 takes every bit from them.
        video_write(0xA0020, 0x99);
        registers_at_rest();
        for (int p = 0; p < 4; p++)
            EXPECT_EQ(plane_byte(0x0020, p), KNOWN[p]) << "plane " << p;
    }
}

TEST_F(Video, ReadMode1ComparesColours) {
    // KNOWN holds, from the left, the colours 5 9 5 9 6 A 6 A.
    struct Case {
        // A 1 bit in dont_care makes that plane count in the comparison. Compare 4 with 0xC looks
        // at planes 2 and 3 only and wants 1 and 0, which gives 0xAA; with 0 no plane is compared,
        // so all eight pixels match and the read gives 0xFF.
        uint8_t compare, dont_care, expect;
    } cases[] = {
        {0x5, 0xF, 0xA0}, {0x9, 0xF, 0x50}, {0x6, 0xF, 0x0A}, {0x0, 0xF, 0x00}, {0x5, 0x1, 0xF0},
        {0x1, 0x3, 0xF0}, {0xE, 0xC, 0x00}, {0x4, 0xC, 0xAA}, {0x3, 0x0, 0xFF},
    };
    set_planes(0x0040, KNOWN);
    gc(5, 0x08);
    for (const Case& c : cases) {
        gc(2, c.compare);
        gc(7, c.dont_care);
        EXPECT_EQ(video_read(0xA0040), c.expect)
            << "compare " << int(c.compare) << " don't care " << int(c.dont_care);
    }
}

TEST_F(Video, RegistersReadBackAndModeSetRestoresDefaults) {
    for (uint8_t i = 0; i <= 8; i++)
        gc(i, uint8_t(0xA0 + i));
    map_mask(0x06);
    for (uint8_t i = 0; i <= 8; i++) {
        uint8_t value = 0;
        ASSERT_TRUE(video_port_out(0x3CE, i));
        ASSERT_TRUE(video_port_in(0x3CF, value));
        EXPECT_EQ(value, 0xA0 + i) << "GC " << int(i);
    }
    uint8_t value = 0;
    ASSERT_TRUE(video_port_out(0x3C4, 2));
    ASSERT_TRUE(video_port_in(0x3C5, value));
    EXPECT_EQ(value, 0x06);

    PcRegs regs;
    // AH = 0 sets mode 0x10, which has to undo the writes above; a leftover Bit Mask or Map Mask
    // would spoil later drawing.
    regs.ax = 0x0010;
    video_bios(regs);
    const uint8_t defaults[9] = {0, 0, 0, 0, 0, 0, 0, 0x0F, 0xFF};
    for (uint8_t i = 0; i <= 8; i++) {
        ASSERT_TRUE(video_port_out(0x3CE, i));
        ASSERT_TRUE(video_port_in(0x3CF, value));
        EXPECT_EQ(value, defaults[i]) << "GC " << int(i);
    }
    ASSERT_TRUE(video_port_out(0x3C4, 2));
    ASSERT_TRUE(video_port_in(0x3C5, value));
    EXPECT_EQ(value, 0x0F);
}

TEST_F(Video, SixteenBitWritesPutTheIndexInTheLowByte) {
    pc_outw(0x3CE, 0x3C08); // Bit Mask
    pc_outw(0x3C4, 0x0502); // Map Mask
    pc_outw(0x3CE, 0x0205); // write mode 2
    // This loads the latches from empty memory, so the bits outside mask 0x3C come out 0. In mode
    // 2 the CPU's 0x0F sets the pixels in all planes, but Map Mask 5 lets only planes 0 and 2 take
    // the 0x3C.
    video_read(0xA0000);
    video_write(0xA0000, 0x0F);
    // The index is still 5 from the last word written, and registers_at_rest would move it, so
    // this check comes first.
    EXPECT_EQ(pc_inb(0x3CF), 0x02);
    registers_at_rest();
    for (int p = 0; p < 4; p++)
        EXPECT_EQ(plane_byte(0, p), p % 2 ? 0x00 : 0x3C) << "plane " << p;
}

// The probes see only the adapters fitted, but the drawing hardware answers whatever the program
// uses: after a prompt, the player's answer names the adapter that is really there.
TEST_F(Video, DrawingHardwareAnswersWhateverTheProbesFound) {
    for (const char* names : {"cga", "hercules", "none", "ega"}) {
        SCOPED_TRACE(names);
        power_on(names);
        uint8_t value = 0;
        EXPECT_TRUE(video_port_out(0x3CE, 8));
        EXPECT_TRUE(video_port_in(0x3CE, value));
        EXPECT_EQ(value, 8);
        video_write(0xA0000, 0x12);
        EXPECT_EQ(video_read(0xA0000), 0x12);
    }
}

TEST_F(Video, CrtcAnswersOnlyWhereItsAdapterIs) {
    struct Case {
        const char* names;
        bool colour, mono;
    } cases[] = {
        {"cga", true, false},         {"ega", true, false},  {"vga", true, false},
        {"hercules", false, true},    {"none", false, true}, {"vga-mono", false, true},
        {"cga+hercules", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        for (uint16_t port : {0x3D4, 0x3B4}) {
            // 0x3D4 is the colour address and 0x3B4 the monochrome one; the return value says
            // whether the port answered. With none fitted, the monochrome side still does.
            bool present = port == 0x3D4 ? c.colour : c.mono;
            EXPECT_EQ(video_port_out(port, 0x0F), present) << std::hex << port;
            EXPECT_EQ(video_port_out(port + 1, 0x66), present) << std::hex << port;
            uint8_t value = 0;
            EXPECT_EQ(video_port_in(port + 1, value), present) << std::hex << port;
            if (present) {
                EXPECT_EQ(value, 0x66) << std::hex << port;
            }
        }
    }
}

// Whether a status bit takes both values within the number of reads.
bool bit_changes(uint16_t port, uint8_t bit, int reads) {
    uint8_t first = 0, value = 0;
    // A port that doesn't answer counts the same as a bit that doesn't move.
    if (!video_port_in(port, first)) return false;
    for (int i = 0; i < reads; i++) {
        video_port_in(port, value);
        if ((value ^ first) & bit) return true;
    }
    return false;
}

TEST_F(Video, StatusPortsRetraceBits) {
    struct Case {
        const char* names;
        // A moving bit 7 at 0x3BA tells a Hercules from a plain monochrome adapter, so none has
        // the horizontal bit only.
        bool mono_vertical, mono_horizontal, colour;
    } cases[] = {
        {"hercules", true, true, false}, {"none", false, true, false}, {"cga", false, false, true},
        {"ega", false, false, true},     {"vga", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        // Vertical retrace comes far less often than horizontal, so its bits get up to 32767 reads
        // rather than 16.
        EXPECT_EQ(bit_changes(0x3BA, 0x80, 32767), c.mono_vertical);
        EXPECT_EQ(bit_changes(0x3BA, 0x01, 16), c.mono_horizontal);
        EXPECT_EQ(bit_changes(0x3DA, 0x01, 16), c.colour);
        EXPECT_EQ(bit_changes(0x3DA, 0x08, 32767), c.colour);
    }
}

TEST_F(Video, HerculesGraphicsNeedTheConfigurationSwitch) {
    struct Case {
        // Bit 0 of config permits graphics; mode needs both 0x02 for graphics and 0x08 for video
        // on. So 0x0A shows with config 1 but not with 0, and 0x02 alone leaves the screen dark.
        uint8_t config, mode;
        bool shown;
    } cases[] = {{0x00, 0x0A, false}, {0x01, 0x0A, true}, {0x03, 0x8A, true}, {0x01, 0x02, false}};
    for (const Case& c : cases) {
        power_on("hercules");
        video_port_out(0x3BF, c.config);
        video_port_out(0x3B8, c.mode);
        EXPECT_EQ(video_hercules_graphics_shown(), c.shown)
            << "config " << int(c.config) << " mode " << std::hex << int(c.mode);
    }
}

TEST_F(Video, GenerationMovesWithWrites) {
    uint32_t before = video_generation();
    video_write(0xB8000, 0x41);
    EXPECT_NE(video_generation(), before);
    before = video_generation();
    // Selecting an index already counts as a write, though it changes no pixel; the read further
    // down loads the latches and must not count.
    video_port_out(0x3CE, 8);
    EXPECT_NE(video_generation(), before);
    before = video_generation();
    video_read(0xA0000);
    EXPECT_EQ(video_generation(), before);
}

} // namespace
