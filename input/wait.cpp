#include "input/wait.h"

#include "input/keyboard.h"
#include "input/mouse.h"

// The click or key that led here must not count as the answer.
int16_t wait_key_or_click() {
    if (mouse_present) mouse_wait_release();
    kbd_flush();
    for (;;) {
        if (kbd_key_waiting()) return static_cast<int16_t>(kbd_read());
        if (mouse_present) {
            int16_t x, y;
            int16_t buttons = mouse_read(&x, &y);
            if (buttons & 7) return buttons;
        }
    }
}

int16_t ask_yes_no() {
    for (;;) {
        switch (kbd_read() & 0xFF) {
        case 'y':
        case 'Y':
            return 1;
        case 'n':
        case 'N':
            return 0;
        default:
            break;
        }
    }
}
