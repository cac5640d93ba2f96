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

// The BIOS timer ticks 1193180 / 65536 times a second and DOS works the time out from the count:
// 298295 ticks in 16384000000 microseconds, in lowest terms.
constexpr int64_t TICKS_IN_CLOCK_SPAN = 298295;
constexpr int64_t MICROS_IN_CLOCK_SPAN = 16384000000;
// 327680 hundredths pass in 59659 ticks: 6553600 / 1193180 in lowest terms.
constexpr uint64_t HUNDREDTHS_IN_SPAN = 327680;
constexpr uint64_t TICKS_IN_SPAN = 59659;

// Conventional memory is only counted here; the blocks themselves come from the host's heap, so
// that a block a module keeps across a power-on of the tests stays its own.
constexpr uint32_t CONVENTIONAL_BYTES = 640 * 1024;
// The conventional memory handed out since the power-on.
uint32_t heap_used = 0;
// Every block stays the machine's for the whole run, as DOS memory that is never given back;
// the list outlives the program's static objects too.
std::vector<void*>& blocks = *new std::vector<void*>;

// The real clock: the host's moment of the power-on, and the local time of day it stood for, in
// microseconds. The ticks are worked out in whole numbers, so that they fall alike everywhere.
std::chrono::steady_clock::time_point started;
int64_t micros_at_start = 0;

// The time of day the program read last, to tell a wait on the clock from a busy program.
uint32_t last_time_read = 0xFFFFFFFF;

int64_t local_micros_since_midnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * int64_t{1000000};
}

} // namespace

void dos_power_on() {
    heap_used = 0;
    started = std::chrono::steady_clock::now();
    micros_at_start = local_micros_since_midnight();
    last_time_read = 0xFFFFFFFF;
}

namespace {

uint64_t ticks_since_midnight(std::chrono::steady_clock::time_point when) {
    int64_t elapsed = std::chrono::duration_cast<std::chrono::microseconds>(when - started).count();
    return static_cast<uint64_t>((micros_at_start + elapsed) * TICKS_IN_CLOCK_SPAN /
                                 MICROS_IN_CLOCK_SPAN);
}

} // namespace

// In whole numbers: a division in floating point can land just below a whole hundredth.
uint32_t pc_ticks_to_hundredths(uint64_t ticks) {
    return static_cast<uint32_t>(ticks * HUNDREDTHS_IN_SPAN / TICKS_IN_SPAN %
                                 PC_HUNDREDTHS_PER_DAY);
}

uint32_t pc_real_time_of_day() {
    return pc_ticks_to_hundredths(ticks_since_midnight(std::chrono::steady_clock::now()));
}

std::chrono::steady_clock::time_point pc_real_next_tick() {
    uint64_t ticks = ticks_since_midnight(std::chrono::steady_clock::now());
    // The first whole microsecond at or after the next tick.
    int64_t next =
        (static_cast<int64_t>(ticks + 1) * MICROS_IN_CLOCK_SPAN + TICKS_IN_CLOCK_SPAN - 1) /
        TICKS_IN_CLOCK_SPAN;
    return started + std::chrono::microseconds(next - micros_at_start);
}

void dos_services(PcRegs& regs) {
    switch (regs.ah()) {
    case 0x2C: {
        uint32_t now = pc_host()->time_of_day() % PC_HUNDREDTHS_PER_DAY;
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
