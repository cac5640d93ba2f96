// The picture the monitor shows: known pixels in the planar, CGA and Hercules layouts, the
// palette and border, the text modes' cells and cursor; snapshots written to look at, the text
// screens pinned to goldens.
#include "golden.h"
#include "video_fixture.h"

#include "pc/machine.h"
#include "pc/video.h"
#include "script/png_write.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF, BROWN = 0xAA5500, GREEN = 0x41FF00;

void gc(uint8_t index, uint8_t value) {
    video_port_out(0x3CE, index);
    video_port_out(0x3CF, value);
}

// One pixel of a planar mode, the way a driver plots it: write mode 2 through the Bit Mask.
void plot_planar(int row, int col, uint8_t colour) {
    uint32_t address = 0xA0000 + row * 80 + col / 8;
    gc(5, 0x02);
    gc(8, uint8_t(0x80 >> (col % 8)));
    video_read(address);
    video_write(address, colour);
    gc(5, 0x00);
    gc(8, 0xFF);
}

void snapshot(const PcPicture& picture, const char* name) {
    std::string error;
    EXPECT_TRUE(png_write((test_output("pc") / name).string(), picture.width, picture.height,
                          picture.pixels.data(), error))
        << error;
}

class Picture : public VideoTest {
  protected:
    PcPicture shot(bool cursor_visible = false) {
        PcPicture picture;
        video_picture(picture, cursor_visible);
        return picture;
    }
    static uint32_t at(const PcPicture& picture, int row, int col) {
        return picture.pixels[size_t(row) * picture.width + col];
    }
};

TEST_F(Picture, Planar16ColoursThroughThePalette) {
    bios(0x0010);
    struct Case {
        int row, col;
        uint8_t colour;
        uint32_t rgb;
    } cases[] = {
        {0, 0, 6, BROWN},      {0, 1, 8, 0x555555},     {10, 9, 9, 0x5555FF},
        {349, 639, 15, WHITE}, {200, 320, 4, 0xAA0000}, {5, 7, 14, 0xFFFF55},
    };
    for (const Case& c : cases)
        plot_planar(c.row, c.col, c.colour);
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 350);
    EXPECT_FALSE(picture.monochrome);
    for (const Case& c : cases)
        EXPECT_EQ(at(picture, c.row, c.col), c.rgb) << c.row << "," << c.col;
    EXPECT_EQ(at(picture, 0, 2), BLACK);
    EXPECT_EQ(picture.border, BLACK);

    bios(0x1000, 0x3F06); // palette register 6 = white
    bios(0x1001, 0x3800); // border dark grey
    picture = shot();
    EXPECT_EQ(at(picture, 0, 0), WHITE);
    EXPECT_EQ(picture.border, 0x555555);
    bios(0x0010);
    EXPECT_EQ(shot().border, BLACK) << "the mode set resets the border";
}

TEST_F(Picture, SixteenColourBandsSnapshot) {
    bios(0x0010);
    for (int row = 0; row < 350; row++)
        for (int col = 0; col < 640; col++)
            plot_planar(row, col, uint8_t(col / 40));
    bios(0x1001, 0x3800);
    PcPicture picture = shot();
    const uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int c = 0; c < 16; c++)
        EXPECT_EQ(at(picture, 175, c * 40 + 20), expected[c]) << c;
    snapshot(picture, "video_16_colours.png");
}

TEST_F(Picture, OtherPlanarModes) {
    struct Case {
        uint8_t mode;
        int width, height;
        uint8_t colour;
        uint32_t rgb;
    } cases[] = {
        {0x12, 640, 480, 6, BROWN}, {0x0D, 320, 200, 6, BROWN},    {0x0E, 640, 200, 12, 0xFF5555},
        {0x11, 640, 480, 1, WHITE}, {0x0F, 640, 350, 1, 0xAAAAAA},
    };
    for (const Case& c : cases) {
        bios(c.mode);
        // The last pixel of the screen; mode 0Dh has 40 bytes a row.
        int row = c.height - 1, stride = c.width / 8;
        gc(5, 0x02);
        gc(8, 0x01);
        uint32_t address = 0xA0000 + row * stride + stride - 1;
        video_read(address);
        video_write(address, c.colour);
        gc(5, 0);
        gc(8, 0xFF);
        PcPicture picture = shot();
        ASSERT_EQ(picture.width, c.width) << int(c.mode);
        ASSERT_EQ(picture.height, c.height) << int(c.mode);
        EXPECT_EQ(at(picture, row, c.width - 1), c.rgb) << int(c.mode);
        EXPECT_EQ(at(picture, row, c.width - 2), BLACK) << int(c.mode);
    }
}

TEST_F(Picture, CgaTwoColours) {
    bios(0x0006);
    video_write(0xB8000, 0x80);                    // row 0, column 0
    video_write(0xB8000 + 0x2000 + 79, 0x01);      // row 1, column 639
    video_write(0xB8000 + 99 * 80 + 0x2000, 0x40); // row 199, column 1
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    EXPECT_EQ(at(picture, 0, 0), WHITE);
    EXPECT_EQ(at(picture, 0, 1), BLACK);
    EXPECT_EQ(at(picture, 1, 639), WHITE);
    EXPECT_EQ(at(picture, 199, 1), WHITE);
    EXPECT_EQ(at(picture, 2, 0), BLACK);
}

TEST_F(Picture, CgaFourColoursAndPalettes) {
    struct Case {
        const char* what;
        uint16_t bx; // INT 10h 0Bh, none when 0xFFFF
        uint32_t colours[4];
    } cases[] = {
        {"default: palette 1 bright", 0xFFFF, {BLACK, 0x55FFFF, 0xFF55FF, WHITE}},
        {"palette 0 bright", 0x0100, {BLACK, 0x55FF55, 0xFF5555, 0xFFFF55}},
        {"blue background, normal intensity", 0x0001, {0x0000AA, 0x00AAAA, 0xAA00AA, 0xAAAAAA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bios(0x0004);
        if (c.bx != 0xFFFF) bios(0x0B00, c.bx);
        video_write(0xB8000 + 0x2000 + 80, 0x1B); // row 3: colours 0 1 2 3
        PcPicture picture = shot();
        ASSERT_EQ(picture.width, 320);
        ASSERT_EQ(picture.height, 200);
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(at(picture, 3, i), c.colours[i]) << i;
    }
    bios(0x0004);
    bios(0x0B00, 0x0100);
    bios(0x0B00, 0x0000); // background black, intensity off: dark yellow shows brown
    video_write(0xB8000, 0x03);
    EXPECT_EQ(at(shot(), 0, 3), BROWN);
}

TEST_F(Picture, HerculesGraphicsPages) {
    power_on("hercules");
    video_port_out(0x3BF, 0x03);
    video_port_out(0x3B8, 0x0A);
    video_write(0xB0000, 0x80);                         // page 0, row 0, column 0
    video_write(0xB0000 + 0x6000 + 86 * 90 + 89, 0x01); // page 0, row 347, column 719
    video_write(0xB8000 + 0x2000 + 1, 0x80);            // page 1, row 1, column 8
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 348);
    EXPECT_TRUE(picture.monochrome);
    EXPECT_EQ(at(picture, 0, 0), GREEN);
    EXPECT_EQ(at(picture, 347, 719), GREEN);
    EXPECT_EQ(at(picture, 1, 8), BLACK);

    video_port_out(0x3B8, 0x8A);
    picture = shot();
    EXPECT_EQ(at(picture, 0, 0), BLACK);
    EXPECT_EQ(at(picture, 1, 8), GREEN);

    video_port_out(0x3BF, 0x01); // page 1 no longer allowed
    video_port_out(0x3B8, 0x8A);
    EXPECT_EQ(at(shot(), 0, 0), GREEN);
}

TEST_F(Picture, ColourTextCellsAndCursor) {
    struct Case {
        const char* names;
        int height, cell_height, cursor_line;
    } cases[] = {{"vga", 350, 14, 12}, {"ega", 350, 14, 12}, {"cga", 200, 8, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        power_on(c.names);
        video_write(0xB8000, 0xDB); // a full block, yellow on blue
        video_write(0xB8001, 0x1E);
        video_write(0xB8003, 0x60); // a blank on brown
        put_text(0xB8000 + 2 * 80, "Hello", 0x07);
        bios(0x0200, 0, 0, 0x0203);
        PcPicture picture = shot(true);
        ASSERT_EQ(picture.width, 640);
        ASSERT_EQ(picture.height, c.height);
        EXPECT_EQ(at(picture, c.cell_height / 2, 4), 0xFFFF55);
        EXPECT_EQ(at(picture, 0, 8 + 4), BROWN);
        int cursor_row = 2 * c.cell_height + c.cursor_line;
        EXPECT_EQ(at(picture, cursor_row, 3 * 8 + 4), 0xAAAAAA) << "cursor shown";
        EXPECT_EQ(at(shot(false), cursor_row, 3 * 8 + 4), BLACK) << "cursor in its dark half";
        bios(0x0100, 0, 0x2000);
        EXPECT_EQ(at(shot(true), cursor_row, 3 * 8 + 4), BLACK) << "cursor hidden";
    }
}

TEST_F(Picture, FortyColumnTextIsDoubledAcross) {
    bios(0x0001);
    video_write(0xB8000 + 2 * 39, 0xDB);
    video_write(0xB8000 + 2 * 39 + 1, 0x0F);
    PcPicture picture = shot();
    ASSERT_EQ(picture.width, 640);
    EXPECT_EQ(at(picture, 7, 639), WHITE);
    EXPECT_EQ(at(picture, 7, 623), BLACK) << "the cell before it";
}

TEST_F(Picture, MonochromeTextAttributes) {
    power_on("hercules");
    const uint32_t NORMAL = 0x2BAA00;
    struct Case {
        uint8_t ch, attribute;
        int line;
        uint32_t left, ninth; // pixels 0 and 8 of that line in the cell
    } cases[] = {
        {0x08, 0x07, 0, NORMAL, BLACK},   {0xDB, 0x0F, 5, GREEN, GREEN},
        {0x20, 0x70, 5, NORMAL, NORMAL},  {0xDB, 0x00, 5, BLACK, BLACK},
        {0x20, 0x01, 13, NORMAL, NORMAL}, {0xC4, 0x07, 6, NORMAL, NORMAL},
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        video_write(0xB0000 + 2 * i, cases[i].ch);
        video_write(0xB0000 + 2 * i + 1, cases[i].attribute);
    }
    put_text(0xB0000 + 2 * 80, "Monochrome text: normal", 0x07);
    put_text(0xB0000 + 2 * 160, "bright", 0x0F);
    put_text(0xB0000 + 2 * 167, "reverse", 0x70);
    put_text(0xB0000 + 2 * 175, "underlined", 0x01);
    put_text(0xB0000 + 2 * 240, "\xC9\xCD\xCD\xBB \xC4\xC4\xC4", 0x07);
    PcPicture picture = shot(true);
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 350);
    EXPECT_TRUE(picture.monochrome);
    for (size_t i = 0; i < std::size(cases); i++) {
        const Case& c = cases[i];
        EXPECT_EQ(at(picture, c.line, 9 * int(i)), c.left)
            << "attribute " << std::hex << int(c.attribute);
        EXPECT_EQ(at(picture, c.line, 9 * int(i) + 8), c.ninth)
            << "attribute " << std::hex << int(c.attribute);
    }
    snapshot(picture, "video_mono_text.png");

    video_port_out(0x3B8, 0x21); // display off
    EXPECT_EQ(at(shot(), 5, 0), BLACK);
}

TEST_F(Picture, ColourTextSnapshot) {
    const char* lines[] = {"C:\\>veldar", "Nine Men's Morris \x01 \x03\x04\x05\x06",
                           "\xC9\xCD\xCD\xCD\xCD\xBB  \xB0\xB1\xB2\xDB  \xE0\xE1\xE2\xE3"};
    for (int r = 0; r < 3; r++)
        put_text(0xB8000 + 160 * r, lines[r], 0x07);
    for (int a = 0; a < 16; a++) {
        video_write(0xB8000 + 160 * 4 + 2 * a, 'A' + a);
        video_write(0xB8000 + 160 * 4 + 2 * a + 1, uint8_t(a));
        video_write(0xB8000 + 160 * 5 + 2 * a, ' ');
        video_write(0xB8000 + 160 * 5 + 2 * a + 1, uint8_t(a << 4 | 0x0F));
    }
    bios(0x0200, 0, 0, 0x0700);
    snapshot(shot(true), "video_colour_text.png");
    golden_expect("evidence/video_colour_text", shot(true));
    power_on("cga");
    for (int r = 0; r < 3; r++)
        put_text(0xB8000 + 160 * r, lines[r], 0x1E);
    snapshot(shot(true), "video_cga_text.png");
    golden_expect("evidence/video_cga_text", shot(true));
}

TEST_F(Picture, GraphicsCharacterOutput) {
    struct Case {
        uint8_t mode;
        int cell_height;
    } cases[] = {{0x10, 14}, {0x12, 16}, {0x06, 8}, {0x04, 8}};
    for (const Case& c : cases) {
        bios(c.mode);
        bios(0x0200, 0, 0, 0x0101);
        bios(0x09DB, 0x000F, 2); // two full blocks in colour 15 (3 in mode 4, 1 in mode 6)
        PcPicture picture = shot();
        int row = c.cell_height + c.cell_height / 2;
        EXPECT_EQ(at(picture, row, 8), WHITE) << int(c.mode);
        EXPECT_EQ(at(picture, row, 23), WHITE) << int(c.mode);
        EXPECT_EQ(at(picture, row, 24), BLACK) << int(c.mode);
        bios(0x09DB, 0x008F, 1); // exclusive or takes it away again
        EXPECT_EQ(at(shot(), row, 8), BLACK) << int(c.mode);
    }
}

TEST_F(Picture, AnalogMonochromeDisplayShowsBrightness) {
    power_on("vga-mono");
    bios(0x0010);
    plot_planar(0, 0, 4);  // red
    plot_planar(0, 1, 15); // white
    PcPicture picture = shot();
    EXPECT_EQ(at(picture, 0, 0), 0x333333u);
    EXPECT_EQ(at(picture, 0, 1), WHITE);
}

} // namespace
