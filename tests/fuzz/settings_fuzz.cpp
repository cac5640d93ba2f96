// A fuzz target for the machine's settings: each line of the input is the value of one VELDAR_...
// variable in turn ("-" alone leaves it unset). What is taken must be a machine a PC could be,
// what is refused must be said in printable text, and the machine must switch on as set.
#include "pc/machine.h"
#include "pc/pc.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

const char* const NAMES[] = {
    "VELDAR_ADAPTER",    "VELDAR_MOUSE", "VELDAR_DOS",        "VELDAR_MEMORY", "VELDAR_SCALE",
    "VELDAR_FULLSCREEN", "VELDAR_CLOCK", "VELDAR_CLOCK_STEP", "VELDAR_SCRIPT", "VELDAR_RECORD",
};

void check(bool holds) {
    if (!holds) std::abort();
}

void check_taken(const PcSettings& s) {
    int colour = s.vga + s.ega + s.cga;
    int mono = s.vga_mono + s.hercules + s.mda;
    check(colour <= 1 && mono <= 1 && colour + mono >= 1 && s.vga + s.vga_mono + s.ega <= 1);
    check(s.dos_major >= 1 && s.dos_major <= 9 && s.dos_minor <= 99);
    check(s.free_memory <= 640 * 1024);
    check(s.scale >= 0 && s.scale <= 8);
    check(s.clock_start < PC_HUNDREDTHS_PER_DAY && s.clock_step <= 6000);
    check(s.record.empty() || s.script.empty());
    check(std::getenv("VELDAR_SCRIPT") == nullptr || !s.script.empty());
    check(std::getenv("VELDAR_RECORD") == nullptr || !s.record.empty());
}

void check_refused(const std::string& error) {
    check(error.rfind("VELDAR_", 0) == 0 && error.size() < 400);
    for (char c : error)
        check(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The variables are put in the environment from strings of our own: setenv would keep a
    // copy of every value ever set.
    static std::string entries[std::size(NAMES)];
    for (size_t i = 0; i < std::size(NAMES); ++i) {
        size_t end = input.find('\n');
        std::string value(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        unsetenv(NAMES[i]);
        if (value == "-") continue;
        // The environment holds no NUL: a value is cut there, as a shell would.
        entries[i] = std::string(NAMES[i]) + "=" + value.c_str();
        putenv(entries[i].data());
    }
    PcSettings settings;
    std::string error;
    if (pc_settings_from_env(settings, error)) {
        check_taken(settings);
        pc_power_on(settings);
        PcRegs regs;
        pc_int(0x11, regs);
        regs.ax = 0x0F00;
        pc_int(0x10, regs);
    } else {
        check_refused(error);
    }
    return 0;
}
