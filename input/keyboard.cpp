#include "input/keyboard.h"

#include "pc/pc.h"

uint16_t kbd_read() {
    PcRegs regs;
    regs.set_ah(0x00);
    pc_int(0x16, regs);
    return regs.ax;
}

// Bit 0 is set so that a waiting key whose code is 0 still reads as a key.
uint16_t kbd_key_waiting() {
    PcRegs regs;
    regs.set_ah(0x01);
    pc_int(0x16, regs);
    return regs.zf ? 0 : static_cast<uint16_t>(regs.ax | 1);
}

void kbd_flush() {
    while (kbd_key_waiting())
        kbd_read();
}
