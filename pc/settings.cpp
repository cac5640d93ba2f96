// The machine's settings, from VELDAR_... in the environment: the game's command line is its own.
#include "pc/machine.h"

#include "pc/quote.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string lower(const char* text) {
    std::string out;
    for (; *text; ++text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(*text)));
    return out;
}

bool parse_flag(const std::string& value, bool& flag) {
    if (value == "1" || value == "yes" || value == "on" || value == "true")
        return flag = true, true;
    if (value == "0" || value == "no" || value == "off" || value == "false")
        return flag = false, true;
    return false;
}

// Plain decimal digits, no sign or blank, within [low, high].
bool parse_number(const std::string& value, unsigned long low, unsigned long high,
                  unsigned long& number) {
    if (value.empty() || value.size() > 9) return false;
    number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + static_cast<unsigned long>(c - '0');
    }
    return number >= low && number <= high;
}

} // namespace

// Each adapter once, at most one colour and one monochrome card, and one VGA or EGA, as a real
// PC could hold them; "none", a machine without graphics, stands alone.
bool pc_settings_adapters(const std::string& value, PcSettings& s) {
    s.vga = s.vga_mono = s.ega = s.cga = s.hercules = s.mda = false;
    if (value == "none") return s.mda = true, true;
    enum { COLOUR = 1, MONO = 2, VGA_OR_EGA = 4 };
    const struct {
        const char* name;
        bool PcSettings::*fitted;
        unsigned kinds;
    } cards[] = {
        {"vga", &PcSettings::vga, COLOUR | VGA_OR_EGA},
        {"vga-mono", &PcSettings::vga_mono, MONO | VGA_OR_EGA},
        {"ega", &PcSettings::ega, COLOUR | VGA_OR_EGA},
        {"cga", &PcSettings::cga, COLOUR},
        {"hercules", &PcSettings::hercules, MONO},
        {"mda", &PcSettings::mda, MONO},
    };
    unsigned taken = 0;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find('+', start);
        if (end == std::string::npos) end = value.size();
        std::string name = value.substr(start, end - start);
        bool known = false;
        for (const auto& card : cards) {
            if (name != card.name) continue;
            if (taken & card.kinds) return false;
            taken |= card.kinds;
            s.*card.fitted = known = true;
        }
        if (!known) return false;
        start = end + 1;
    }
    return true;
}

namespace {

// As DOS writes its versions: 3.3 is 3.30, 3.05 is 3.05, 5 is 5.00.
bool parse_version(const std::string& value, PcSettings& s) {
    size_t dot = value.find('.');
    unsigned long major = 0, minor = 0;
    if (!parse_number(value.substr(0, dot), 1, 9, major)) return false;
    if (dot != std::string::npos) {
        std::string digits = value.substr(dot + 1);
        if (digits.size() > 2 || !parse_number(digits, 0, 99, minor)) return false;
        if (digits.size() == 1) minor *= 10;
    }
    s.dos_major = static_cast<uint8_t>(major);
    s.dos_minor = static_cast<uint8_t>(minor);
    return true;
}

bool parse_memory(const std::string& text, PcSettings& s) {
    std::string value = text;
    unsigned long factor = 1;
    if (!value.empty() && value.back() == 'k') {
        factor = 1024;
        value.pop_back();
    }
    unsigned long number = 0;
    if (!parse_number(value, 0, 640 * 1024, number) || number * factor > 640 * 1024) return false;
    s.free_memory = static_cast<uint32_t>(number * factor);
    return true;
}

// Exactly HH:MM:SS or HH:MM:SS.hh; a single digit after the point is tenths.
bool parse_time(const std::string& value, uint32_t& hundredths) {
    auto field = [&](size_t at, size_t digits, unsigned long high, unsigned long& number) {
        return parse_number(value.substr(at, digits), 0, high, number);
    };
    unsigned long h = 0, m = 0, sec = 0, hh = 0;
    if (value.size() < 8 || value[2] != ':' || value[5] != ':' || !field(0, 2, 23, h) ||
        !field(3, 2, 59, m) || !field(6, 2, 59, sec))
        return false;
    if (value.size() > 8) {
        size_t digits = value.size() - 9;
        if (value[8] != '.' || digits < 1 || digits > 2 || !field(9, digits, 99, hh)) return false;
        if (digits == 1) hh *= 10;
    }
    hundredths = static_cast<uint32_t>(((h * 60 + m) * 60 + sec) * 100 + hh);
    return true;
}

} // namespace

std::vector<PcSetting> pc_setting_table = {
    {"VELDAR_ADAPTER",
     "vga, vga-mono, ega, cga, hercules, mda or none; a colour and a monochrome card "
     "joined by +",
     pc_settings_adapters},
    {"VELDAR_MOUSE", "yes or no",
     [](const std::string& v, PcSettings& s) { return parse_flag(v, s.mouse); }},
    {"VELDAR_SPEAK", "yes or no",
     [](const std::string& v, PcSettings& s) { return parse_flag(v, s.speak); }},
    {"VELDAR_DOS", "a DOS version such as 3.30", parse_version},
    {"VELDAR_MEMORY", "free conventional memory in bytes, or in K with a K after it, at most 640K",
     parse_memory},
    {"VELDAR_CPU",
     "the PC's processor: xt (an 8088 at 4.77 MHz), at (a 286 at 8 MHz), 386 (a 386DX at "
     "33 MHz), 486 (a 486DX2 at 66 MHz) or host (the host's own speed)",
     [](const std::string& v, PcSettings& s) {
         s.cpu = pc_cpu_by_name(v);
         return s.cpu != PC_CPU_COUNT;
     }},
    {"VELDAR_SCALE", "a whole number from 1 to 8",
     [](const std::string& v, PcSettings& s) {
         unsigned long n = 0;
         if (!parse_number(v, 1, 8, n)) return false;
         s.scale = static_cast<int>(n);
         return true;
     },
     false},
    {"VELDAR_FULLSCREEN", "yes or no",
     [](const std::string& v, PcSettings& s) { return parse_flag(v, s.fullscreen); }, false},
    {"VELDAR_CLOCK", "a time of day HH:MM:SS or HH:MM:SS.hh",
     [](const std::string& v, PcSettings& s) {
         s.virtual_clock = true;
         return parse_time(v, s.clock_start);
     },
     false},
    // The program paces its waits and its sliding pieces by the clock's seconds and hundredths,
    // which a step of 0, or of a whole minute, leaves standing still for ever.
    {"VELDAR_CLOCK_STEP",
     "hundredths of a second from 1 to 5999 (a step of 0 or 6000 leaves the seconds and "
     "hundredths that the program waits on standing still)",
     [](const std::string& v, PcSettings& s) {
         unsigned long n = 0;
         if (!parse_number(v, 1, 5999, n)) return false;
         s.clock_step = static_cast<uint32_t>(n);
         s.clock_step_given = true;
         return true;
     },
     false},
};

bool pc_settings_from_env(PcSettings& s, std::string& error) {
    for (const PcSetting& setting : pc_setting_table) {
        const char* raw = std::getenv(setting.name);
        if (!raw) continue;
        if (!setting.parse(lower(raw), s)) {
            error =
                std::string(setting.name) + "=" + pc_quote(raw) + ": expected " + setting.expected;
            return false;
        }
    }
    if (const char* script = std::getenv("VELDAR_SCRIPT")) {
        s.script = script;
        s.virtual_clock = true;
        // Empty, it would open a window on a virtual clock that nobody asked for.
        if (s.script.empty()) {
            error = "VELDAR_SCRIPT=\"\": expected a script file to run headless from";
            return false;
        }
    }
    if (const char* record = std::getenv("VELDAR_RECORD")) {
        s.record = record;
        // A scripted run is its own record already.
        if (!s.script.empty() || s.record.empty()) {
            error = std::string("VELDAR_RECORD=") + pc_quote(record) +
                    ": expected a file to record a session in the window, without VELDAR_SCRIPT";
            return false;
        }
    }
    return true;
}

// The search deepens until its quarter of a second has passed on the clock it reads.
std::string pc_settings_warning(const PcSettings& s) {
    if (!s.virtual_clock || !s.clock_step_given || s.clock_step > 1) return "";
    return "VELDAR_CLOCK_STEP=1: the virtual clock hardly moves while the computer thinks, so its "
           "search runs deep, to depth 20, and a move may take many minutes";
}
