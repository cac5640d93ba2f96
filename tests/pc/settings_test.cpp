#include "pc/machine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Reads the settings with one variable set, and clears it again.
bool read_with(const char* name, const std::string& value, PcSettings& s, std::string& error) {
    setenv(name, value.c_str(), 1);
    bool ok = pc_settings_from_env(s, error);
    unsetenv(name);
    return ok;
}

TEST(SettingsTest, DosVersionAsDosWritesIt) {
    const struct {
        const char* value;
        int major, minor;
    } cases[] = {
        {"3.3", 3, 30}, {"3.30", 3, 30}, {"3.05", 3, 5},  {"3.1", 3, 10},
        {"5", 5, 0},    {"2.11", 2, 11}, {"1.25", 1, 25},
    };
    for (const auto& c : cases) {
        PcSettings s;
        std::string error;
        ASSERT_TRUE(read_with("VELDAR_DOS", c.value, s, error)) << c.value << ": " << error;
        EXPECT_EQ(s.dos_major, c.major) << c.value;
        EXPECT_EQ(s.dos_minor, c.minor) << c.value;
    }
    for (const char* bad :
         {"3.300", "3.", ".3", "+3.3", " 3.3", "3.3 ", "3,3", "0.9", "10", "3.-1"}) {
        PcSettings s;
        std::string error;
        EXPECT_FALSE(read_with("VELDAR_DOS", bad, s, error)) << bad;
    }
}

TEST(SettingsTest, ProcessorByNameAnUnknownOneRefusedWithTheList) {
    for (uint8_t cpu = 0; cpu < PC_CPU_COUNT; ++cpu) {
        PcSettings s;
        std::string error;
        ASSERT_TRUE(read_with("VELDAR_CPU", pc_cpus[cpu].name, s, error)) << error;
        EXPECT_EQ(s.cpu, cpu);
    }
    PcSettings s;
    std::string error;
    ASSERT_TRUE(read_with("VELDAR_CPU", "XT", s, error)) << error;
    EXPECT_EQ(s.cpu, PC_CPU_XT);
    EXPECT_EQ(PcSettings{}.cpu, PC_CPU_HOST);
    for (const char* bad : {"", "8088", "pentium", " xt", "486dx2"}) {
        EXPECT_FALSE(read_with("VELDAR_CPU", bad, s, error)) << bad;
        EXPECT_EQ(error, "VELDAR_CPU=\"" + std::string(bad) +
                             "\": expected the PC's processor: xt (an 8088 at 4.77 MHz), at (a "
                             "286 at 8 MHz), 386 (a 386DX at 33 MHz), 486 (a 486DX2 at 66 MHz) or "
                             "host (the host's own speed)");
    }
}

TEST(SettingsTest, ClockIsExactlyHoursMinutesSecondsAndHundredths) {
    const struct {
        const char* value;
        uint32_t hundredths;
    } cases[] = {
        {"12:00:00.5", 4320050}, {"12:00:00.05", 4320005}, {"12:00:00", 4320000},
        {"00:00:00", 0},         {"23:59:59.99", 8639999}, {"09:08:07.06", 3288706},
    };
    for (const auto& c : cases) {
        PcSettings s;
        std::string error;
        ASSERT_TRUE(read_with("VELDAR_CLOCK", c.value, s, error)) << c.value << ": " << error;
        EXPECT_EQ(s.clock_start, c.hundredths) << c.value;
        EXPECT_TRUE(s.virtual_clock);
    }
    for (const char* bad : {"12:00", "12:00:00.", "12:00:00.123", "+1:00:00", " 12:00:00",
                            "12:00:00 ", "1:00:00", "12:0:00", "24:00:00", "12:60:00", "12:00:60",
                            "12-00-00", "12:00:00,5", "12:00:+1", "12:00:00.+5"}) {
        PcSettings s;
        std::string error;
        EXPECT_FALSE(read_with("VELDAR_CLOCK", bad, s, error)) << bad;
    }
}

// At most one colour card and one monochrome card, and one VGA or EGA, each once.
TEST(SettingsTest, AdaptersThatOnePcCouldHold) {
    const struct {
        const char* value;
        bool vga, vga_mono, ega, cga, hercules, mda;
    } cases[] = {
        {"vga", 1, 0, 0, 0, 0, 0},          {"vga-mono", 0, 1, 0, 0, 0, 0},
        {"none", 0, 0, 0, 0, 0, 1},         {"cga+hercules", 0, 0, 0, 1, 1, 0},
        {"hercules+cga", 0, 0, 0, 1, 1, 0}, {"vga+mda", 1, 0, 0, 0, 0, 1},
        {"ega+hercules", 0, 0, 1, 0, 1, 0}, {"cga+vga-mono", 0, 1, 0, 1, 0, 0},
        {"HERCULES", 0, 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        PcSettings s;
        std::string error;
        ASSERT_TRUE(read_with("VELDAR_ADAPTER", c.value, s, error)) << c.value << ": " << error;
        EXPECT_EQ(s.vga, c.vga) << c.value;
        EXPECT_EQ(s.vga_mono, c.vga_mono) << c.value;
        EXPECT_EQ(s.ega, c.ega) << c.value;
        EXPECT_EQ(s.cga, c.cga) << c.value;
        EXPECT_EQ(s.hercules, c.hercules) << c.value;
        EXPECT_EQ(s.mda, c.mda) << c.value;
    }
    for (const char* bad : {"vga+vga", "vga+ega", "cga+ega", "hercules+mda", "hercules+hercules",
                            "vga+vga-mono", "ega+vga-mono", "none+vga", "vga+none", "none+none", "",
                            "vga+", "+vga", "vga++cga", "vga cga", "mono"}) {
        PcSettings s;
        std::string error;
        EXPECT_FALSE(read_with("VELDAR_ADAPTER", bad, s, error)) << bad;
    }
}

TEST(SettingsTest, AValueThatCannotBeUsedIsNamedAndQuotedInShort) {
    const std::string step_range = "hundredths of a second from 1 to 5999 (a step of 0 or 6000 "
                                   "leaves the seconds and hundredths that the program waits on "
                                   "standing still)";
    const struct {
        const char* name;
        std::string value;
        std::string error;
    } cases[] = {
        {"VELDAR_DOS", "3.3x", "VELDAR_DOS=\"3.3x\": expected a DOS version such as 3.30"},
        {"VELDAR_MOUSE", "maybe\x1b[2J", "VELDAR_MOUSE=\"maybe\\x1B[2J\": expected yes or no"},
        {"VELDAR_CLOCK_STEP", std::string(100, '7'),
         "VELDAR_CLOCK_STEP=\"" + std::string(60, '7') + "\"...: expected " + step_range},
        // A clock that stands still, or moves by whole minutes, could pace nothing.
        {"VELDAR_CLOCK_STEP", "0", "VELDAR_CLOCK_STEP=\"0\": expected " + step_range},
        {"VELDAR_CLOCK_STEP", "6000", "VELDAR_CLOCK_STEP=\"6000\": expected " + step_range},
        {"VELDAR_MEMORY", "641K",
         "VELDAR_MEMORY=\"641K\": expected free conventional memory in bytes, or in K with a K "
         "after it, at most 640K"},
        {"VELDAR_SCRIPT", "", "VELDAR_SCRIPT=\"\": expected a script file to run headless from"},
    };
    for (const auto& c : cases) {
        PcSettings s;
        std::string error;
        EXPECT_FALSE(read_with(c.name, c.value, s, error)) << c.name;
        EXPECT_EQ(error, c.error);
    }
}

// A step of 1 given on purpose works, but the search then runs deep: one line says so.
TEST(SettingsTest, AClockStepOfOneIsWarnedOf) {
    const struct {
        const char* step; // VELDAR_CLOCK_STEP, or none
        bool virtual_clock;
        std::string warning;
    } cases[] = {
        {"1", true,
         "VELDAR_CLOCK_STEP=1: the virtual clock hardly moves while the computer thinks, so its "
         "search runs deep, to depth 20, and a move may take many minutes"},
        {"2", true, ""},
        {"5999", true, ""},
        {nullptr, true, ""},
        {"1", false, ""}, // the real clock: no step is used
    };
    for (const auto& c : cases) {
        PcSettings s;
        std::string error;
        if (c.virtual_clock) setenv("VELDAR_CLOCK", "12:00:00", 1);
        bool ok = c.step ? read_with("VELDAR_CLOCK_STEP", c.step, s, error)
                         : pc_settings_from_env(s, error);
        unsetenv("VELDAR_CLOCK");
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(pc_settings_warning(s), c.warning) << (c.step ? c.step : "no step");
    }
}

} // namespace
