#include "input/clock.h"

#include "pc/pc.h"

namespace {

constexpr int16_t MINUTE = 6000;
constexpr int16_t HALF_MINUTE = 3000;

PcRegs dos_time() {
    PcRegs regs;
    regs.set_ah(0x2C);
    pc_int(0x21, regs);
    return regs;
}

} // namespace

int16_t clock_tick() {
    PcRegs t = dos_time();
    return static_cast<int16_t>(t.dh() * 100 + t.dl());
}

int32_t clock_centiseconds() {
    PcRegs t = dos_time();
    return ((static_cast<int32_t>(t.ch()) * 60 + t.cl()) * 60 + t.dh()) * 100 + t.dl();
}

// The tick wraps every minute: a difference of half a minute or more either way means the
// clock has passed the minute's turn.
void clock_wait(int16_t hundredths) {
    int16_t target = static_cast<int16_t>((clock_tick() + hundredths) % MINUTE);
    for (;;) {
        int16_t d = static_cast<int16_t>(clock_tick() - target);
        if ((d >= 0 && d < HALF_MINUTE) || d < -HALF_MINUTE) return;
    }
}
