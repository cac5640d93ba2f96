// The machine's settings, from VELDAR_... in the environment: the game's command line is its own.
#include "pc/machine.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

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

bool parse_number(const std::string& value, unsigned long low, unsigned long high,
                  unsigned long& number) {
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value[0]))) return false;
    char* end = nullptr;
    number = std::strtoul(value.c_str(), &end, 10);
    return *end == '\0' && number >= low && number <= high;
}

} // namespace

bool pc_settings_adapters(const std::string& value, PcSettings& s) {
    s.vga = s.vga_mono = s.ega = s.cga = s.hercules = s.mda = false;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find('+', start);
        if (end == std::string::npos) end = value.size();
        std::string name = value.substr(start, end - start);
        if (name == "vga")
            s.vga = true;
        else if (name == "vga-mono")
            s.vga_mono = true;
        else if (name == "ega")
            s.ega = true;
        else if (name == "cga")
            s.cga = true;
        else if (name == "hercules")
            s.hercules = true;
        else if (name == "none")
            s.mda = true;
        else
            return false;
        start = end + 1;
    }
    return true;
}

namespace {

bool parse_version(const std::string& value, PcSettings& s) {
    size_t dot = value.find('.');
    unsigned long major = 0, minor = 0;
    if (!parse_number(value.substr(0, dot), 1, 9, major)) return false;
    if (dot != std::string::npos && !parse_number(value.substr(dot + 1), 0, 99, minor))
        return false;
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

// HH:MM:SS.hh, the seconds and hundredths optional.
bool parse_time(const std::string& value, uint32_t& hundredths) {
    unsigned h = 0, m = 0, sec = 0, hh = 0;
    int used = 0;
    int fields =
        std::sscanf(value.c_str(), "%2u:%2u%n:%2u%n.%2u%n", &h, &m, &used, &sec, &used, &hh, &used);
    if (fields < 2 || static_cast<size_t>(used) != value.size()) return false;
    if (h > 23 || m > 59 || sec > 59 || hh > 99) return false;
    hundredths = ((h * 60 + m) * 60 + sec) * 100 + hh;
    return true;
}

} // namespace

bool pc_settings_from_env(PcSettings& s, std::string& error) {
    struct Setting {
        const char* name;
        const char* expected;
        bool (*parse)(const std::string&, PcSettings&);
    };
    static const Setting settings[] = {
        {"VELDAR_ADAPTER", "vga, vga-mono, ega, cga, hercules or none (several joined by +)",
         pc_settings_adapters},
        {"VELDAR_MOUSE", "yes or no",
         [](const std::string& v, PcSettings& s) { return parse_flag(v, s.mouse); }},
        {"VELDAR_DOS", "a DOS version such as 3.30", parse_version},
        {"VELDAR_MEMORY",
         "free conventional memory in bytes, or in K with a K after it, at most 640K",
         parse_memory},
        {"VELDAR_SCALE", "a whole number from 1 to 8",
         [](const std::string& v, PcSettings& s) {
             unsigned long n = 0;
             if (!parse_number(v, 1, 8, n)) return false;
             s.scale = static_cast<int>(n);
             return true;
         }},
        {"VELDAR_FULLSCREEN", "yes or no",
         [](const std::string& v, PcSettings& s) { return parse_flag(v, s.fullscreen); }},
        {"VELDAR_CLOCK", "a time of day HH:MM:SS.hh",
         [](const std::string& v, PcSettings& s) {
             s.virtual_clock = true;
             return parse_time(v, s.clock_start);
         }},
        {"VELDAR_CLOCK_STEP", "hundredths of a second from 0 to 6000",
         [](const std::string& v, PcSettings& s) {
             unsigned long n = 0;
             if (!parse_number(v, 0, 6000, n)) return false;
             s.clock_step = static_cast<uint32_t>(n);
             return true;
         }},
    };
    for (const Setting& setting : settings) {
        const char* raw = std::getenv(setting.name);
        if (!raw) continue;
        if (!setting.parse(lower(raw), s)) {
            error = std::string(setting.name) + "=" + raw + ": expected " + setting.expected;
            return false;
        }
    }
    if (const char* script = std::getenv("VELDAR_SCRIPT")) {
        s.script = script;
        s.virtual_clock = true;
    }
    return true;
}
