// The keyboard BIOS: key codes are the BIOS word, scan code high and character low.
#pragma once

#include <cstdint>

enum : uint16_t {
    KEY_ESC = 0x011B,
    KEY_ENTER = 0x1C0D,
    KEY_UP = 0x4800,
    KEY_DOWN = 0x5000,
    KEY_LEFT = 0x4B00,
    KEY_RIGHT = 0x4D00,
    KEY_PGUP = 0x4900,
    KEY_PGDN = 0x5100,
    KEY_F1 = 0x3B00,
    KEY_F2 = 0x3C00,
    KEY_F3 = 0x3D00,
    KEY_BACKSPACE = 0x0E08,
};

uint16_t kbd_read();
uint16_t kbd_key_waiting(); // 0, or the waiting key's code with bit 0 set
void kbd_flush();
