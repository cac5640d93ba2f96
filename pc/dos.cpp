// DOS: the time of day, the version, console output, program exit and conventional memory.
#include "pc/machine_state.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// 327680 hundredths pass in 59659 ticks: 6553600 / 1193180 in lowest terms.
constexpr uint64_t HUNDREDTHS_IN_SPAN = 327680;
constexpr uint64_t TICKS_IN_SPAN = 59659;
// A BIOS tick is this many cycles of the timer's input clock, the unit of the machine's time.
constexpr int TICK_SHIFT = 16;
constexpr uint64_t TICK_UNITS = uint64_t{1} << TICK_SHIFT;

// Conventional memory is only counted here; the blocks themselves come from the host's heap, so
// that a block a module keeps across a power-on of the tests stays its own.
constexpr uint32_t CONVENTIONAL_BYTES = 640 * 1024;
// The conventional memory handed out since the power-on.
uint32_t heap_used = 0;
// Every block stays the machine's for the whole run, as DOS memory that is never given back;
// the list outlives the program's static objects too.
std::vector<void*>& blocks = *new std::vector<void*>;

// The real clock: the host's moment of the power-on, and the local time of day it stood for. Its
// units are worked out in whole numbers, so that they fall alike on every machine.
std::chrono::steady_clock::time_point started;
int64_t seconds_at_start = 0;
constexpr int64_t NANOS_PER_SECOND = 1000000000;
constexpr int64_t TIMER_HZ = static_cast<int64_t>(PC_TIMER_HZ);

// The machine's time, in cycles of the timer's clock since midnight of the power-on's day: real
// time plus `lead` (at most 0 once the processor has worked: time the host lost is not made up),
// never before `machine_last`, the time the program read last. `last_from_work`: that read was
// moved on by the processor's work, exactly.
int64_t lead = 0;
uint64_t machine_last = 0;
bool last_from_work = false;

// The time of day the program read last, to tell a wait on the clock from a busy program.
uint32_t last_time_read = 0xFFFFFFFF;

int64_t local_seconds_since_midnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

} // namespace

void dos_power_on() {
    heap_used = 0;
    started = std::chrono::steady_clock::now();
    seconds_at_start = local_seconds_since_midnight();
    lead = 0;
    machine_last = 0;
    last_from_work = false;
    last_time_read = 0xFFFFFFFF;
}

namespace {

// Whole seconds and the nanoseconds past them are turned into units apart, so that no product
// outgrows 64 bits.
uint64_t real_units(std::chrono::steady_clock::time_point when) {
    int64_t elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(when - started).count();
    int64_t seconds = seconds_at_start + elapsed / NANOS_PER_SECOND;
    int64_t nanos = elapsed % NANOS_PER_SECOND;
    return static_cast<uint64_t>(seconds * TIMER_HZ + nanos * TIMER_HZ / NANOS_PER_SECOND);
}

// The first nanosecond at or after the moment the real clock shows these units.
std::chrono::steady_clock::time_point real_moment(int64_t units) {
    int64_t since = units - seconds_at_start * TIMER_HZ;
    int64_t seconds = since >= 0 ? since / TIMER_HZ : -((TIMER_HZ - 1 - since) / TIMER_HZ);
    int64_t rest = since - seconds * TIMER_HZ;
    std::chrono::nanoseconds at(seconds * NANOS_PER_SECOND +
                                (rest * NANOS_PER_SECOND + TIMER_HZ - 1) / TIMER_HZ);
    return started + std::chrono::ceil<std::chrono::steady_clock::duration>(at);
}

// The machine's time now, without reading it.
uint64_t machine_now() {
    int64_t now = static_cast<int64_t>(real_units(std::chrono::steady_clock::now())) + lead;
    return pc_cpu_counts() ? std::max(machine_last, static_cast<uint64_t>(now))
                           : static_cast<uint64_t>(now);
}

} // namespace

// In whole numbers: a division in floating point can land just below a whole hundredth.
uint32_t pc_ticks_to_hundredths(uint64_t ticks) {
    return static_cast<uint32_t>(ticks * HUNDREDTHS_IN_SPAN / TICKS_IN_SPAN %
                                 PC_HUNDREDTHS_PER_DAY);
}

// The work is counted from the start of the tick the program saw at the read before it, or from
// that read itself when it was moved on by work too, so that the ticks a choice of the computer
// sees pass depend on its work alone, never on where in a tick the host's clock stood.
uint32_t pc_real_time_of_day() {
    uint64_t now = real_units(std::chrono::steady_clock::now());
    uint64_t work = pc_cpu_counts() ? cpu_take_timer_units() : 0;
    if (!pc_cpu_counts()) {
        lead = 0;
        machine_last = now;
    } else if (work != 0) {
        uint64_t from = last_from_work ? machine_last : machine_last & ~(TICK_UNITS - 1);
        machine_last = from + work;
        lead = std::min(lead, static_cast<int64_t>(machine_last) - static_cast<int64_t>(now));
    } else {
        machine_last = machine_now();
    }
    last_from_work = work != 0;
    return pc_ticks_to_hundredths(machine_last >> TICK_SHIFT);
}

std::chrono::steady_clock::time_point pc_real_next_tick() {
    uint64_t next = ((machine_now() >> TICK_SHIFT) + 1) << TICK_SHIFT;
    return real_moment(static_cast<int64_t>(next) - lead);
}

std::chrono::steady_clock::time_point pc_real_caught_up() {
    return real_moment(static_cast<int64_t>(machine_last) - lead);
}

void dos_services(PcRegs& regs) {
    switch (regs.ah()) {
    case 0x2C: {
        uint32_t now = pc_host()->time_of_day() % PC_HUNDREDTHS_PER_DAY;
        cpu_clock_read();
        machine_poll_result(POLL_CLOCK, now != last_time_read);
        last_time_read = now;
        regs.set_ch(static_cast<uint8_t>(now / 360000));
        regs.set_cl(static_cast<uint8_t>(now / 6000 % 60));
        regs.set_dh(static_cast<uint8_t>(now / 100 % 60));
        regs.set_dl(static_cast<uint8_t>(now % 100));
        break;
    }
    case 0x30:
        regs.set_al(pc_settings.dos_major);
        regs.set_ah(pc_settings.dos_minor);
        break;
    case 0x4C:
        dos_exit(regs.al());
    default:
        break;
    }
}

static void dos_write(const char* text, size_t length) {
    std::fwrite(text, 1, length, stdout);
    std::fflush(stdout);
    // DOS writes a line end as CR LF on the screen.
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '\n') video_teletype('\r');
        video_teletype(text[i]);
    }
}

void dos_puts(const char* text) {
    size_t length = 0;
    while (text[length])
        ++length;
    dos_write(text, length);
}

void dos_printf(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0) return;
    dos_write(text, std::min(static_cast<size_t>(length), sizeof text - 1));
}

void dos_exit(int status) {
    std::fflush(stdout);
    throw PcExit{status};
}

void* dos_alloc(size_t bytes) {
    uint32_t heap_size = std::min(pc_settings.free_memory, CONVENTIONAL_BYTES);
    heap_size = heap_size > PROGRAM_BYTES ? heap_size - PROGRAM_BYTES : 0;
    // DOS hands memory out in paragraphs of 16 bytes.
    size_t rounded = (bytes + 15) & ~size_t{15};
    if (rounded > heap_size - heap_used) return nullptr;
    void* block = std::calloc(1, rounded);
    if (!block) return nullptr;
    heap_used += static_cast<uint32_t>(rounded);
    blocks.push_back(block);
    return block;
}
