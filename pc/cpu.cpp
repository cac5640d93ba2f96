// The processor: its speed, and the work the program says it did, on its way to the clock.
#include "pc/machine_state.h"
#include "pc/pc.h"

namespace {

// Instructions of work not yet a whole unit of the timer's clock, times that clock's rate.
uint64_t work_rest = 0;
// Work not yet on the clock, in units of the timer's input clock.
uint64_t work_units = 0;
// Units of work taken by a virtual clock but not yet a whole hundredth, times 100.
uint64_t hundredths_rest = 0;
// Whether the host took the work at this read of the clock.
bool work_taken = false;

} // namespace

// Each rate is the maker's published figure for that processor, in millions of instructions a
// second (Intel's, as its processor lists give them), for the clock the machine is named by.
const PcCpu pc_cpus[PC_CPU_COUNT] = {
    // The IBM PC/XT's 8088 at 4.77 MHz: 0.33 MIPS.
    {"xt", "8088 4.77 MHz", 330000},
    // The IBM PC/AT's 80286 at 8 MHz: 0.9 MIPS at 6 MHz and 1.5 at 10 MHz, 0.15 a megahertz.
    {"at", "80286 8 MHz", 1200000},
    // The 386DX at 33 MHz: 11.4 MIPS.
    {"386", "386DX 33 MHz", 11400000},
    // The 486DX2 at 66 MHz: 54 MIPS.
    {"486", "486DX2 66 MHz", 54000000},
    {"host", "the host's own speed", 0},
};

uint8_t pc_cpu_by_name(const std::string& name) {
    uint8_t i = 0;
    while (i < PC_CPU_COUNT && name != pc_cpus[i].name)
        ++i;
    return i;
}

void pc_cpu_choose(uint8_t cpu) {
    if (cpu < PC_CPU_COUNT) pc_settings.cpu = cpu;
}

bool pc_cpu_counts() {
    return pc_settings.cpu != PC_CPU_HOST;
}

// In whole numbers, what is left of a unit kept, so that a run's clock depends only on the work.
void pc_cpu_ran(uint64_t instructions) {
    uint32_t rate = pc_cpus[pc_settings.cpu].instructions_per_second;
    if (rate == 0) return;
    uint64_t scaled = instructions * PC_TIMER_HZ + work_rest;
    work_units += scaled / rate;
    work_rest = scaled % rate;
}

uint32_t pc_cpu_take_hundredths() {
    uint64_t scaled = cpu_take_timer_units() * 100 + hundredths_rest;
    hundredths_rest = scaled % PC_TIMER_HZ;
    return static_cast<uint32_t>(scaled / PC_TIMER_HZ);
}

uint64_t cpu_take_timer_units() {
    uint64_t units = work_units;
    work_units = 0;
    work_taken = true;
    return units;
}

// Work that the clock read did not take (a script's `clock` line gives its own values) is not
// kept for a later read, which it would move all at once.
void cpu_clock_read() {
    if (!work_taken) work_units = 0;
    work_taken = false;
}

void cpu_power_on() {
    work_rest = work_units = hundredths_rest = 0;
    work_taken = false;
}
