// A small program for the emulated PC: it talks to the console, takes a key, draws a 16-colour
// picture straight through the EGA registers, waits for a click and says where it was.
#include "pc/pc.h"
#include "window/run.h"

#include <cstdint>

namespace {

void set_mode(uint8_t mode) {
    PcRegs regs;
    regs.ax = mode;
    pc_int(0x10, regs);
}

uint16_t read_key() {
    PcRegs regs;
    pc_int(0x16, regs);
    return regs.ax;
}

// Sixteen bands of the sixteen colours, each plane written alone through the Map Mask.
void draw_bands() {
    for (uint8_t plane = 0; plane < 4; ++plane) {
        pc_outw(0x3C4, static_cast<uint16_t>(0x02 | (1 << plane) << 8));
        for (uint16_t row = 0; row < 350; ++row)
            for (uint16_t byte = 0; byte < 80; ++byte) {
                uint16_t colour = byte / 5;
                pc_poke(0xA000, static_cast<uint16_t>(row * 80 + byte),
                        (colour >> plane) & 1 ? 0xFF : 0x00);
            }
    }
    pc_outw(0x3C4, 0x0F02);
}

int demo(int, char**) {
    dos_puts("The emulated PC says hello.\nPress a key for graphics.\n");
    uint16_t key = read_key();
    set_mode(0x10);
    draw_bands();
    PcRegs mouse;
    mouse.ax = 0;
    pc_int(0x33, mouse);
    // Ranges of eight units a pixel, as the game sets them.
    mouse.ax = 7;
    mouse.cx = 0;
    mouse.dx = 640 * 8;
    pc_int(0x33, mouse);
    mouse.ax = 8;
    mouse.dx = 350 * 8;
    pc_int(0x33, mouse);
    int buttons = 0, x = 0, y = 0;
    do {
        mouse.ax = 3;
        pc_int(0x33, mouse);
        buttons = mouse.bx;
        x = mouse.cx;
        y = mouse.dx;
    } while ((buttons & 1) == 0);
    set_mode(0x03);
    dos_printf("key %04x\nclick at row %d col %d\n", key, y / 8, x / 8);
    read_key();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(demo, argc, argv);
}
