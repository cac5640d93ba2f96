// A program for the PC that the window test runs: it shows a known 16-colour picture written
// straight into the EGA's registers and memory, then reports every key word and every change
// of the mouse driver's state on standard output until Esc, which ends it with status 7.
// "quiet" only prints a line and ends, without ever touching the screen; "busy" shows the
// picture and then reads nothing but the clock for ever, as a wait on the clock does; "lines"
// shows one-pixel white lines on every fourth row (1, 5, 9, ...) in place of the bars; "text"
// stays in the text mode it started in and fills the top line with light red full blocks.
#include "pc/pc.h"
#include "window/run.h"

#include <cstdio>
#include <string>

namespace {

constexpr int16_t WIDTH = 640, HEIGHT = 350;
constexpr uint16_t EGA = 0xA000;

// Sixteen bars of 40 pixels, colours 0 to 15 in the top half and 15 down to 0 below.
uint8_t demo_colour(int16_t row, int16_t col) {
    uint8_t bar = static_cast<uint8_t>(col / 40);
    return row < HEIGHT / 2 ? bar : static_cast<uint8_t>(15 - bar);
}

void demo_draw() {
    PcRegs regs;
    regs.ax = 0x0010; // 640 x 350, 16 colours
    pc_int(0x10, regs);
    regs = {};
    regs.ax = 0x1001; // border: palette value 01h, blue
    regs.bx = 0x0100;
    pc_int(0x10, regs);

    pc_outw(0x3CE, 0x0005); // write mode 0
    pc_outw(0x3CE, 0x0003); // replace, no rotation
    pc_outw(0x3CE, 0xFF08); // every bit
    for (int16_t row = 0; row < HEIGHT; ++row) {
        for (int16_t byte = 0; byte < WIDTH / 8; ++byte) {
            uint8_t colour = demo_colour(row, static_cast<int16_t>(byte * 8));
            uint16_t offset = static_cast<uint16_t>(row * (WIDTH / 8) + byte);
            if (row < HEIGHT / 2) {
                // Top half through the Map Mask: ones into the colour's planes.
                pc_outw(0x3CE, 0x0001);
                pc_outw(0x3C4, static_cast<uint16_t>(colour << 8 | 0x02));
                pc_poke(EGA, offset, 0xFF);
            } else {
                // Bottom half through Set/Reset on all four planes.
                pc_outw(0x3C4, 0x0F02);
                pc_outw(0x3CE, 0x0F01);
                pc_outw(0x3CE, static_cast<uint16_t>(colour << 8 | 0x00));
                pc_poke(EGA, offset, 0x00);
            }
        }
    }
    pc_outw(0x3CE, 0x0001);
    pc_outw(0x3C4, 0x0F02);
}

void demo_lines() {
    PcRegs regs;
    regs.ax = 0x0010;
    pc_int(0x10, regs);
    pc_outw(0x3CE, 0x0005);
    pc_outw(0x3CE, 0x0003);
    pc_outw(0x3CE, 0xFF08);
    pc_outw(0x3CE, 0x0001);
    pc_outw(0x3C4, 0x0F02);
    for (int16_t row = 0; row < HEIGHT; ++row)
        for (int16_t byte = 0; byte < WIDTH / 8; ++byte)
            pc_poke(EGA, static_cast<uint16_t>(row * (WIDTH / 8) + byte), row % 4 == 1 ? 0xFF : 0);
}

void demo_text() {
    PcRegs regs;
    regs.ax = 0x0F00;
    pc_int(0x10, regs);
    uint8_t mode = regs.al();
    regs = {};
    regs.ax = mode; // the same text mode again, cleared
    pc_int(0x10, regs);
    regs = {};
    regs.ax = 0x09DB; // full blocks, light red (bright on a monochrome display), the top line
    regs.bx = 0x000C;
    regs.cx = 80;
    pc_int(0x10, regs);
}

void demo_mouse_setup() {
    PcRegs regs;
    regs.ax = 0x0000;
    pc_int(0x33, regs);
    std::printf("mouse driver %04x\n", regs.ax);
    regs = {};
    regs.ax = 0x0007;
    regs.dx = WIDTH * 8;
    pc_int(0x33, regs);
    regs = {};
    regs.ax = 0x0008;
    regs.dx = HEIGHT * 8;
    pc_int(0x33, regs);
    // The host pointer follows: to the middle of the picture.
    regs = {};
    regs.ax = 0x0004;
    regs.cx = WIDTH / 2 * 8;
    regs.dx = HEIGHT / 2 * 8;
    pc_int(0x33, regs);
}

void demo_busy() {
    std::printf("busy\n");
    for (;;) {
        PcRegs regs;
        regs.ax = 0x2C00;
        pc_int(0x21, regs);
    }
}

int demo_main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "quiet") {
        std::printf("window_demo: no screen wanted\n");
        return 0;
    }
    if (mode == "lines")
        demo_lines();
    else if (mode == "text")
        demo_text();
    else
        demo_draw();
    if (mode == "busy") demo_busy();
    demo_mouse_setup();
    std::printf("ready\n");
    uint16_t last_x = 0xFFFF, last_y = 0xFFFF, last_buttons = 0xFFFF;
    for (;;) {
        PcRegs regs;
        regs.ax = 0x0100;
        pc_int(0x16, regs);
        if (!regs.zf) {
            regs = {};
            pc_int(0x16, regs);
            std::printf("key %04x\n", regs.ax);
            if (regs.ax == 0x011B) return 7;
        }
        regs = {};
        regs.ax = 0x0003;
        pc_int(0x33, regs);
        if (regs.cx != last_x || regs.dx != last_y || regs.bx != last_buttons) {
            std::printf("mouse %u %u %u\n", regs.cx, regs.dx, regs.bx);
            last_x = regs.cx;
            last_y = regs.dx;
            last_buttons = regs.bx;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(demo_main, argc, argv);
}
