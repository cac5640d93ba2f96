// The keyboard BIOS: its type-ahead buffer and INT 16h.
#include "pc/machine_state.h"
#include "pc/pc.h"

namespace {

// The BIOS keeps 16 words but one slot always stays empty, so 15 keys fit.
constexpr int BUFFER_WORDS = 16;

// The type-ahead buffer: keys are taken at head and put at tail, both going round.
uint16_t buffer[BUFFER_WORDS];
int head = 0, tail = 0;

bool buffer_empty() {
    return head == tail;
}

} // namespace

void keyboard_power_on() {
    head = tail = 0;
}

bool pc_key_press(uint16_t key_word) {
    int next = (tail + 1) % BUFFER_WORDS;
    if (next == head) return false;
    buffer[tail] = key_word;
    tail = next;
    return true;
}

void keyboard_bios(PcRegs& regs) {
    switch (regs.ah()) {
    case 0x00:
    case 0x10:
        machine_screen_needed();
        for (;;) {
            pc_host()->poll_input(POLL_KEY_READ);
            if (!buffer_empty()) break;
            machine_poll_result(POLL_KEY_READ, false);
        }
        machine_poll_result(POLL_KEY_READ, true);
        regs.ax = buffer[head];
        head = (head + 1) % BUFFER_WORDS;
        break;
    case 0x01:
    case 0x11:
        machine_screen_needed();
        pc_host()->poll_input(POLL_KEY_PEEK);
        regs.zf = buffer_empty();
        if (!regs.zf) regs.ax = buffer[head];
        machine_poll_result(POLL_KEY_PEEK, !regs.zf);
        break;
    case 0x02:
        regs.set_al(0); // no shift keys held, Num Lock off
        break;
    default:
        break;
    }
}
