// The video BIOS: mode set and its clearing, mode and cursor services, the adapter
// information calls that detection relies on, character output and the text screen.
#include "video_fixture.h"

#include "pc/machine.h"
#include "pc/video.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using VideoBios = VideoTest;

// The start-up mode and the equipment bits go together: mode 3 with 0x20 for 80-column colour,
// mode 7 with 0x30 for monochrome. With vga+hercules the colour adapter wins, and with none the
// machine starts as monochrome.
TEST_F(VideoBios, StartUpModeAndEquipmentBits) {
    struct Case {
        const char* names;
        uint8_t mode;
        uint16_t equipment;
    } cases[] = {
        {"vga", 3, 0x20},      {"ega", 3, 0x20},  {"cga", 3, 0x20},          {"vga-mono", 3, 0x20},
        {"hercules", 7, 0x30}, {"none", 7, 0x30}, {"vga+hercules", 3, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        EXPECT_EQ(video_bios_mode(), c.mode);
        EXPECT_EQ(video_equipment_bits(), c.equipment);
        PcRegs regs = bios(0x0300);
        EXPECT_EQ(regs.dx, 0);
        std::string blank_line(80, ' ');
        EXPECT_EQ(video_text_screen().substr(0, 81), blank_line + "\n");
    }
}

TEST_F(VideoBios, ModeSetClearsUnlessBit7) {
    // Text modes clear to a space with attribute 0x07, so even bytes turn 0x20 and odd ones 0x07;
    // graphics modes clear to 0. 0xBA000 is CGA's second bank of scan lines. 0xA9600 is 80 * 480 =
    // 0x9600 bytes in, just past the visible part of mode 0x12, so clearing must reach beyond the
    // picture.
    struct Case {
        uint8_t mode;
        uint32_t address;
        uint8_t cleared; // the byte at address after the set
    } cases[] = {
        {0x03, 0xB8000, 0x20}, {0x03, 0xB8001, 0x07}, {0x06, 0xB8000, 0x00},
        {0x04, 0xBA000, 0x00}, {0x10, 0xA0000, 0x00}, {0x12, 0xA9600, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // This first set only brings the mode into use. The marker 0x5A has to be written after
        // it, and once more after the second set, which clears it.
        bios(c.mode);
        video_write(c.address, 0x5A);
        bios(c.mode);
        EXPECT_EQ(video_read(c.address), c.cleared);
        video_write(c.address, 0x5A);
        bios(0x80 | c.mode);
        EXPECT_EQ(video_read(c.address), 0x5A);
        EXPECT_EQ(video_bios_mode(), c.mode);
    }
    power_on("hercules");
    video_write(0xB0000, 0x5A);
    bios(0x0007);
    EXPECT_EQ(video_read(0xB0000), 0x20);
    EXPECT_EQ(video_read(0xB0001), 0x07);
}

TEST_F(VideoBios, ReadModeGivesModeAndColumns) {
    struct Case {
        uint8_t mode, columns;
    } cases[] = {{0x01, 40}, {0x03, 80}, {0x04, 40}, {0x06, 80}, {0x10, 80}, {0x12, 80}};
    for (const Case& c : cases) {
        bios(c.mode);
        // BH goes in as 0x55, so the 0 expected back has to come from the service, as the active
        // page.
        PcRegs regs = bios(0x0F00, 0x5500);
        EXPECT_EQ(regs.al(), c.mode);
        EXPECT_EQ(regs.ah(), c.columns) << "mode " << int(c.mode);
        EXPECT_EQ(regs.bh(), 0);
    }
}

TEST_F(VideoBios, AnyModeIsSetWhateverTheProbesFound) {
    struct Case {
        const char* names;
        // Mode 0x13 is the one not taken: the VGA stays in the mode 3 it powered on with.
        uint8_t asked, got;
    } cases[] = {{"cga", 0x10, 0x10}, {"none", 0x12, 0x12}, {"ega", 0x06, 0x06}, {"vga", 0x13, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        bios(c.asked);
        EXPECT_EQ(video_bios_mode(), c.got);
    }
}

TEST_F(VideoBios, CursorPositionAndShape) {
    bios(0x0200, 0, 0, 0x0C21);
    bios(0x0100, 0, 0x2000);
    PcRegs regs = bios(0x0300);
    EXPECT_EQ(regs.dh(), 12);
    EXPECT_EQ(regs.dl(), 0x21);
    EXPECT_EQ(regs.cx, 0x2000);
    bios(0x0003);
    regs = bios(0x0300);
    EXPECT_EQ(regs.dx, 0);
    EXPECT_EQ(regs.cx, 0x0607);
    power_on("hercules");
    EXPECT_EQ(bios(0x0300).cx, 0x0B0C);
}

TEST_F(VideoBios, EgaInformationOnlyOnEgaAndVga) {
    struct Case {
        const char* names;
        bool answers;
        uint8_t bh;
    } cases[] = {
        {"vga", true, 0},  {"ega", true, 0},       {"vga-mono", true, 1},
        {"cga", false, 0}, {"hercules", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        // BL = 0x10 asks for the EGA information and BH = 0xFF is filler: without the call BX must
        // come back untouched, which is how a probe tells. BL = 3 reports 256K.
        PcRegs regs = bios(0x1200, 0xFF10);
        if (c.answers) {
            EXPECT_EQ(regs.bl(), 3);
            EXPECT_EQ(regs.bh(), c.bh);
        } else {
            EXPECT_EQ(regs.bx, 0xFF10);
        }
    }
}

TEST_F(VideoBios, DisplayCombinationCodeOnlyOnVga) {
    struct Case {
        const char* names;
        // AL = 0x1A says the call exists. BL is the active display and BH the other one: 0x0108 is
        // a colour VGA with a monochrome adapter beside it. Without the call, AL stays 0 and BX
        // keeps its 0xFFFF.
        uint16_t ax, bx;
    } cases[] = {
        {"vga", 0x1A1A, 0x0008},          {"vga-mono", 0x1A1A, 0x0007},
        {"vga+hercules", 0x1A1A, 0x0108}, {"vga+mda", 0x1A1A, 0x0108},
        {"ega", 0x1A00, 0xFFFF},          {"cga", 0x1A00, 0xFFFF},
        {"hercules", 0x1A00, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        PcRegs regs = bios(0x1A00, 0xFFFF);
        EXPECT_EQ(regs.ax, c.ax);
        EXPECT_EQ(regs.bx, c.bx);
    }
}

TEST_F(VideoBios, WriteCharacterRepeatsWithoutMovingTheCursor) {
    bios(0x0200, 0, 0, 0x0203);
    bios(0x0941, 0x001E, 3);
    EXPECT_EQ(bios(0x0300).dx, 0x0203);
    for (int i = 0; i < 3; i++) {
        uint32_t cell = 0xB8000 + 2 * (2 * 80 + 3 + i);
        EXPECT_EQ(video_read(cell), 'A');
        EXPECT_EQ(video_read(cell + 1), 0x1E);
    }
    EXPECT_EQ(video_read(0xB8000 + 2 * (2 * 80 + 6)), ' ');
}

TEST_F(VideoBios, TeletypeKeepsAttributesAndScrolls) {
    video_write(0xB8001, 0x4E);
    // The backspace only moves back, so C overwrites B, and the bell prints nothing. After the
    // return and line feed, xy leaves the cursor in row 1, column 2: 0x0102.
    for (char c : std::string("AB\bC\a\r\nxy"))
        video_teletype(c);
    std::string screen = video_text_screen();
    EXPECT_EQ(screen.substr(0, 3), "AC ");
    EXPECT_EQ(screen.substr(81, 3), "xy ");
    EXPECT_EQ(video_read(0xB8001), 0x4E);
    EXPECT_EQ(video_read(0xB8003), 0x07);
    EXPECT_EQ(bios(0x0300).dx, 0x0102);

    bios(0x0200, 0, 0, 0x184E); // row 24, column 78
    // p and q fill columns 78 and 79, so the line wraps off the bottom: the screen scrolls, pq
    // moves up to row 23 and r lands at the start of row 24.
    for (char c : std::string("pqr"))
        video_teletype(c);
    screen = video_text_screen();
    EXPECT_EQ(screen.substr(0, 3), "xy ") << "scrolled up one line";
    EXPECT_EQ(screen.substr(23 * 81 + 78, 2), "pq");
    EXPECT_EQ(screen.substr(24 * 81, 2), "r ");
    EXPECT_EQ(bios(0x0300).dx, 0x1801);
}

TEST_F(VideoBios, TextScreenIsUtf8) {
    const uint8_t cells[] = {0x00, 0x01, 'a', 0x7F, 0x80, 0xB3, 0xDB, 0xE1, 0xFE};
    for (size_t i = 0; i < sizeof cells; i++)
        video_write(0xB8000 + 2 * i, cells[i]);
    std::string screen = video_text_screen();
    EXPECT_EQ(screen.substr(0, screen.find("  ")), " ☺a⌂Ç│█ß■");
    size_t lines = 0;
    for (char c : screen)
        lines += c == '\n';
    EXPECT_EQ(lines, 25u);

    power_on("hercules");
    put_text(0xB0000 + 2 * 80, "mono", 0x07);
    EXPECT_EQ(video_text_screen().substr(81, 5), "mono ");
    bios(0x0001);
    EXPECT_EQ(video_text_screen().size(), 25u * 41);
    power_on("vga");
    bios(0x0012);
    EXPECT_EQ(video_text_screen(), "");
}

TEST_F(VideoBios, TextModeSetTakesHerculesOutOfGraphics) {
    power_on("hercules");
    video_port_out(0x3BF, 0x03);
    // 0x8A is graphics (0x02), video on (0x08) and the second page (0x80), which the configuration
    // switch has to permit first with 0x03.
    video_port_out(0x3B8, 0x8A);
    ASSERT_TRUE(video_hercules_graphics_shown());
    bios(0x0007);
    EXPECT_FALSE(video_hercules_graphics_shown());
}

} // namespace
