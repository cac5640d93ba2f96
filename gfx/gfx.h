// The mode-independent drawing interface: detection, entering and leaving the graphics mode,
// the description of the current mode, and the drawing calls handed to the mode's driver.
#pragma once

#include <cstdint>

using VideoMode = int16_t; // the BIOS mode number; 0 stands for the Hercules graphics page

// The modes by their BIOS numbers, the Hercules page by the 0 that the BIOS leaves free; the
// program plays in MODE_HERCULES, MODE_CGA2 or MODE_EGA.
constexpr VideoMode NO_ADAPTER = -1;    // what gfx_detect answers when no adapter answers
constexpr VideoMode MODE_HERCULES = 0;  // 720 x 348, two colours, programmed by the Hercules driver
constexpr VideoMode MODE_CGA4 = 4;      // 320 x 200, four colours
constexpr VideoMode MODE_CGA4_GREY = 5; // the same with the colour burst off; no driver draws in it
constexpr VideoMode MODE_CGA2 = 6;      // 640 x 200, two colours
constexpr VideoMode MODE_EGA_MONO = 15; // 640 x 350, monochrome, planar
constexpr VideoMode MODE_EGA = 16;      // 640 x 350, 16 colours, planar
constexpr VideoMode MODE_VGA = 18;      // 640 x 480, 16 colours, planar

// The op of every drawing call: give the pixels the colour, or combine it by exclusive or. The
// drivers number 1 and 2 as OR and AND each in its own way; the game draws with these two only.
enum : int16_t { OP_REPLACE = 0, OP_XOR = 3 };

// The current mode, read by every dispatch.
extern VideoMode video_mode;

// The pixels across and down of the current mode.
extern int16_t screen_width, screen_height;

// The planes of a memory image in the current mode (one in the two-colour modes, four in the
// 16-colour ones), and the colour with every plane's bit set.
extern int16_t plane_count;
extern int16_t colour_mask;

// The BIOS mode current when gfx_set_mode was called, which gfx_restore_text_mode brings back.
extern int16_t saved_text_mode;

VideoMode gfx_detect();
// 1 in the two 16-colour modes, EGA and VGA, else 0.
int16_t gfx_sixteen_colours();
// The probe's clock: seconds x 100 + hundredths, and a wait of at least n hundredths on it.
int16_t gfx_time_of_minute();
void gfx_delay(int16_t hundredths);
void gfx_set_mode(VideoMode mode);
void gfx_restore_text_mode();

// Drawing, handed to the current mode's driver. Coordinates are pixels, row first; rectangles
// and lines are given by two corners or ends, both included. Nothing is clipped.
void gfx_plot(int16_t row, int16_t col, int16_t colour, int16_t op);
void gfx_fill_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                   int16_t op);
void gfx_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op);
void gfx_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image);
void gfx_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image);

// The 16-colour modes' border; nothing in the other modes.
void gfx_set_border(int16_t colour);

// The rest of the interface, which the game never calls and the tests do: a pixel read back,
// a palette register (modes 4, 16 and 18), and the Hercules card's two pages (page 0 or 1 to
// draw on and to show, and the drawn page copied onto the other); in other modes the palette
// and the pages do nothing.
int16_t gfx_get_pixel(int16_t row, int16_t col);
void gfx_set_palette(int16_t index, int16_t value);
void gfx_set_draw_page(int16_t page);
void gfx_set_show_page(int16_t page);
void gfx_copy_page();
