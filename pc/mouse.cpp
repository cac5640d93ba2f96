// The mouse driver, INT 33h. Positions are in the driver's units, eight per screen pixel;
// the driver's own cursor is never drawn.
#include "pc/machine_state.h"
#include "pc/pc.h"

#include <algorithm>

namespace {

struct Mouse {
    int16_t x, y;
    uint8_t buttons;
    int16_t min_x, max_x, min_y, max_y;
    int16_t mickeys_x, mickeys_y; // mickeys per 8 units; kept, but the host pointer is absolute
    // What the last status read returned, to tell a waiting program from a busy one.
    int16_t read_x, read_y;
    uint8_t read_buttons;
};

// The one mouse and its driver's state.
Mouse mouse;

void set_defaults() {
    mouse.min_x = 0;
    mouse.max_x = 639;
    mouse.min_y = 0;
    mouse.max_y = 199;
    mouse.x = 320;
    mouse.y = 100;
    mouse.mickeys_x = 8;
    mouse.mickeys_y = 16;
}

void keep_in_range() {
    mouse.x = std::clamp(mouse.x, mouse.min_x, mouse.max_x);
    mouse.y = std::clamp(mouse.y, mouse.min_y, mouse.max_y);
}

void set_range(int16_t& low, int16_t& high, uint16_t a, uint16_t b) {
    low = std::min(static_cast<int16_t>(a), static_cast<int16_t>(b));
    high = std::max(static_cast<int16_t>(a), static_cast<int16_t>(b));
    keep_in_range();
}

} // namespace

void mouse_power_on() {
    mouse = Mouse{};
    set_defaults();
    mouse.read_x = mouse.x;
    mouse.read_y = mouse.y;
}

void pc_mouse_place(int16_t row, int16_t col) {
    mouse.x = static_cast<int16_t>(col * 8);
    mouse.y = static_cast<int16_t>(row * 8);
    keep_in_range();
}

void pc_mouse_buttons(uint8_t buttons) {
    mouse.buttons = buttons & 7;
}

void mouse_driver(PcRegs& regs) {
    if (!pc_settings.mouse) return; // no driver: the interrupt returns with AX unchanged
    switch (regs.ax) {
    case 0x0000:
        set_defaults();
        mouse.buttons = 0;
        regs.ax = 0xFFFF;
        regs.bx = 2;
        break;
    case 0x0003: {
        machine_screen_needed();
        pc_host()->poll_input(POLL_MOUSE);
        bool news = mouse.x != mouse.read_x || mouse.y != mouse.read_y ||
                    mouse.buttons != mouse.read_buttons;
        mouse.read_x = mouse.x;
        mouse.read_y = mouse.y;
        mouse.read_buttons = mouse.buttons;
        regs.bx = mouse.buttons;
        regs.cx = static_cast<uint16_t>(mouse.x);
        regs.dx = static_cast<uint16_t>(mouse.y);
        machine_poll_result(POLL_MOUSE, news);
        break;
    }
    case 0x0004:
        mouse.x = static_cast<int16_t>(regs.cx);
        mouse.y = static_cast<int16_t>(regs.dx);
        keep_in_range();
        pc_host()->mouse_moved_by_program(mouse.x, mouse.y);
        break;
    case 0x0007:
        set_range(mouse.min_x, mouse.max_x, regs.cx, regs.dx);
        break;
    case 0x0008:
        set_range(mouse.min_y, mouse.max_y, regs.cx, regs.dx);
        break;
    case 0x000F:
        mouse.mickeys_x = static_cast<int16_t>(regs.cx);
        mouse.mickeys_y = static_cast<int16_t>(regs.dx);
        break;
    default:
        break;
    }
}
