// A clock for measuring the machines: virtual, moved by the processor's work alone, so that what
// the computer chooses on each PC depends on nothing else.
#pragma once

#include "pc/machine.h"

class WorkClockHost : public PcHost {
  public:
    long reads = 0;
    uint32_t now = 12u * 60 * 60 * 100;
    void poll_input(PcPoll) override {}
    void idle(PcPoll) override {}
    uint32_t time_of_day() override {
        ++reads;
        now += pc_cpu_take_hundredths();
        return now;
    }
};
