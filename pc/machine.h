// The machine's side of the emulated PC: what is fitted in it, switching it on, and the host
// (a window or a script) that feeds it input, keeps its clock and shows its screen.
#pragma once

#include "pc/pc.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The processors a machine may have, slowest first; the host's own is the fastest.
enum PcCpuKind : uint8_t {
    PC_CPU_XT,
    PC_CPU_AT,
    PC_CPU_386,
    PC_CPU_486,
    PC_CPU_HOST,
    PC_CPU_COUNT
};

// What the machine is fitted with. Read from the VELDAR_... environment by pc_settings_from_env.
struct PcSettings {
    // Display adapters that answer the probes. More than one may be fitted.
    bool vga = true;       // VGA with a colour display: display combination code 08h
    bool vga_mono = false; // VGA with an analog monochrome display: code 07h
    bool ega = false;
    bool cga = false;
    bool hercules = false;
    bool mda = false; // a text-only monochrome card: a 6845 at 3B4h but no retrace bit

    bool mouse = true;
    uint8_t dos_major = 5, dos_minor = 0;
    uint32_t free_memory = 600 * 1024; // bytes of free conventional memory

    uint8_t cpu = PC_CPU_HOST; // VELDAR_CPU

    int scale = 0; // window size as a multiple of 640 x 480; 0 picks one that fits the desktop
    bool fullscreen = false;
    bool speak = false; // the window writes the program's words for a listener to stderr

    // Scripted headless runs.
    std::string script; // file of commands; empty for a run in a window
    std::string record; // file into which a session in the window is recorded as a script
    bool virtual_clock = false;
    uint32_t clock_start = 12u * 60 * 60 * 100; // hundredths since midnight
    // Hundredths the clock moves at each read. The computer's search reads it once a depth, so
    // 4 takes it to depth 6, as deep as a player's machine goes in its quarter of a second.
    uint32_t clock_step = 4;
    bool clock_step_given = false; // by VELDAR_CLOCK_STEP
};

// The settings of the machine switched on last.
extern PcSettings pc_settings;

struct PcCpu {
    const char* name;                 // as VELDAR_CPU names it
    const char* label;                // as the window's title shows it
    uint32_t instructions_per_second; // 0 for the host's own, which counts nothing
};

extern const PcCpu pc_cpus[PC_CPU_COUNT];

// The processor by its VELDAR_CPU name, or PC_CPU_COUNT.
uint8_t pc_cpu_by_name(const std::string& name);
// Puts another processor in the machine, as a host's keys or a script's `cpu` line do between
// the program's looks at the keyboard or the mouse; the search never looks at them, so the new
// speed counts from the computer's next choice.
void pc_cpu_choose(uint8_t cpu);
// For a virtual clock: the time of the processor's work since the clock was last read, in
// hundredths, what is left of a hundredth kept for the next read.
uint32_t pc_cpu_take_hundredths();

// Fits the adapters named as VELDAR_ADAPTER names them ("vga", "cga+hercules", "vga+mda",
// "none", ...) in place of those fitted before; false for a name it does not know or a set of
// cards that no PC could hold.
bool pc_settings_adapters(const std::string& names, PcSettings& settings);

// One VELDAR_... setting: its name, what it takes (said when a value is wrong), what reads a
// value (lowered) into the settings, and whether a recording of a session keeps it, so that the
// replay runs on the same machine. The window's own are not kept, nor the clock's, whose every
// reading the recording holds itself.
struct PcSetting {
    const char* name;
    const char* expected;
    bool (*parse)(const std::string& value, PcSettings& settings);
    bool recorded = true;
};

// Every setting but VELDAR_SCRIPT and VELDAR_RECORD, which say how the machine is run, in the
// order they are read and recorded.
extern std::vector<PcSetting> pc_setting_table;

// Reads VELDAR_... into settings; false and a message for a value it cannot use.
bool pc_settings_from_env(PcSettings& settings, std::string& error);

// A line to warn of settings that work but may not do what was meant, or empty.
std::string pc_settings_warning(const PcSettings& settings);

// Switches the machine on with these settings: video in its start-up text mode, empty keyboard
// buffer, mouse at rest, all memory free. Tests call it before each case.
void pc_power_on(const PcSettings& settings);

// What the program is doing when it asks the machine for input or the time.
enum PcPoll : uint8_t {
    POLL_KEY_READ, // waiting inside INT 16h function 0
    POLL_KEY_PEEK, // INT 16h function 1
    POLL_MOUSE,    // INT 33h function 3
    POLL_CLOCK,    // INT 21h function 2Ch
};

// Where input comes from and where the screen goes. The PC calls it on the program's thread.
class PcHost {
  public:
    virtual ~PcHost() = default;
    // At each keyboard or mouse poll: bring in whatever input has arrived since the last.
    virtual void poll_input(PcPoll what) = 0;
    // The program has polled `what` many times in a row and found nothing new: it is waiting, so
    // the host rests. At a keyboard or mouse poll it rests until input arrives or the clock
    // ticks; at a read of the clock, until the clock ticks, whatever input arrives meanwhile,
    // since the program is not looking at it.
    virtual void idle(PcPoll what) = 0;
    // The time of day in hundredths since midnight, advancing with the BIOS timer.
    virtual uint32_t time_of_day() = 0;
    // The program has begun to use the screen or the keyboard: a window host opens its window.
    virtual void screen_needed() {}
    // The program has set the mouse position (INT 33h function 4), in driver units.
    virtual void mouse_moved_by_program(int16_t x, int16_t y) { (void)x, (void)y; }
    // The program has written a line to the debug port: words for a listener.
    virtual void said(const std::string& line) { (void)line; }
};

// Keyboard and mouse polls in a row, before the one being made, that found nothing new. A host
// that feeds scripted input waits until the program shows that it is waiting.
int pc_quiet_input_polls();

// The host that the machine serves; nullptr gives a quiet machine with a real clock and no input,
// which is what tests use unless they install a host of their own.
void pc_set_host(PcHost* host);
PcHost* pc_host();

// Thrown by dos_exit, so that the program's thread (or a test) ends where the program started.
struct PcExit {
    int status;
};

// Input arriving at the machine, as the keyboard's and the mouse's interrupt handlers deliver it.
// Call these only on the program's thread, from PcHost::poll_input.
// False when the BIOS buffer is full (15 keys) and the key is lost.
bool pc_key_press(uint16_t key_word);
// The host pointer is over pixel (row, col) of the picture: the driver position becomes
// (col x 8, row x 8), kept inside the driver's ranges.
void pc_mouse_place(int16_t row, int16_t col);
void pc_mouse_buttons(uint8_t buttons); // bit 0 left, bit 1 right, bit 2 middle

// The real time of day in hundredths since midnight, moving in steps of the BIOS timer
// (about 18.2 ticks a second), counted from the host's local time when the machine started.
uint32_t pc_real_time_of_day();
// The time of day, in hundredths since midnight, that DOS gives for a count of BIOS timer
// ticks since midnight: the exact floor of ticks x 65536 / 1193180 seconds.
uint32_t pc_ticks_to_hundredths(uint64_t ticks);
// When that time of day next moves on: a program waiting for the clock may sleep until then.
std::chrono::steady_clock::time_point pc_real_next_tick();
// With a processor of its own, the machine's real clock runs on the processor's work as well as
// on real time: a read after work gives the time the work took on that processor, counted from
// the read before it, however long the host took. Until real time has caught up with it, the
// clock stands; a host rests until then before it lets the program go on, so that the player
// waits as long as on that PC. With the host's processor, now.
std::chrono::steady_clock::time_point pc_real_caught_up();

// Runs a program as DOS would start it: the start-up's own checks ("DOS 1.xx not supported",
// "Not enough memory", "Only 32 args allowed", each with status 1), then the program. Returns
// the exit status, whether the program returned or called dos_exit.
int pc_run_program(int (*program)(int argc, char** argv), int argc, char** argv);
