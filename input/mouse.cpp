#include "input/mouse.h"

#include "gfx/gfx.h"
#include "input/keyboard.h"
#include "input/pointer.h"
#include "pc/pc.h"

int16_t mouse_present = 0;

int16_t mouse_init() {
    PcRegs regs;
    regs.ax = 0x0000;
    pc_int(0x33, regs);
    if (regs.ax == 0) return 0;
    PcRegs range;
    range.ax = 0x0007;
    range.cx = 0;
    range.dx = static_cast<uint16_t>(screen_width * 8);
    pc_int(0x33, range);
    range.ax = 0x0008;
    range.cx = 0;
    range.dx = static_cast<uint16_t>(screen_height * 8);
    pc_int(0x33, range);
    // One mickey moves a pixel across but only half a pixel down.
    PcRegs ratio;
    ratio.ax = 0x000F;
    ratio.cx = 1;
    ratio.dx = 2;
    pc_int(0x33, ratio);
    pointer_set_style(POINTER_CROSS);
    pointer_shown = 0;
    return 1;
}

int16_t mouse_read(int16_t* x, int16_t* y) {
    PcRegs regs;
    regs.ax = 0x0003;
    pc_int(0x33, regs);
    *x = static_cast<int16_t>(regs.cx);
    *y = static_cast<int16_t>(regs.dx);
    return static_cast<int16_t>(regs.bx);
}

void mouse_set_position(int16_t x, int16_t y) {
    PcRegs regs;
    regs.ax = 0x0004;
    regs.cx = static_cast<uint16_t>(x);
    regs.dx = static_cast<uint16_t>(y);
    pc_int(0x33, regs);
}

void mouse_wait_release() {
    int16_t x, y;
    while (mouse_read(&x, &y) & BUTTON_LEFT)
        kbd_flush();
}
