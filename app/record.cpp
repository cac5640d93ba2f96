/*
 * Writes a session's input as a text script: a header line with the arguments and settings, then
 * input lines tagged with the number of the poll they came at, and the clock values read. Clock
 * values gather in a run that is written only when its step breaks, an input line comes or the
 * recording closes, so the file keeps the order in which things happened.
 */
#include "app/record.h"

#include "pc/quote.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 60 * 60 * 100;

// A run of clock values, each `step` after the one before, not yet written.
struct ClockRun {
    uint32_t first = 0, step = 0, last = 0;
    long count = 0;
};

std::mutex record_lock;
std::FILE* record_file = nullptr;
std::string record_path;
long record_polls = 0;
uint8_t record_held_buttons = 0;
ClockRun record_run;

// The caller holds record_lock and has checked that the file is open. Readings of 100, 105 and 110
// come out as "clock 100 +5 x3", three readings of 100 as "clock 100 x3".
void record_write_run() {
    const ClockRun& r = record_run;
    if (r.count == 0) return;
    if (r.count == 1)
        std::fprintf(record_file, "clock %u\n", r.first);
    else if (r.step == 0)
        std::fprintf(record_file, "clock %u x%ld\n", r.first, r.count);
    else
        std::fprintf(record_file, "clock %u +%u x%ld\n", r.first, r.step, r.count);
    record_run = ClockRun{};
}

// An input line at this poll; the clock values read before it come first.
template <typename... Args> void record_line(const char* format, Args... args) {
    // std::mutex is not recursive, so a caller must not already hold record_lock.
    std::lock_guard<std::mutex> hold(record_lock);
    if (!record_file) return;
    record_write_run();
    std::fprintf(record_file, "at %ld ", record_polls);
    std::fprintf(record_file, format, args...);
    std::fputc('\n', record_file);
}

} // namespace

bool record_open(const std::string& path, int argc, char** argv, std::string& error) {
    std::lock_guard<std::mutex> hold(record_lock);
    record_file = std::fopen(path.c_str(), "w");
    if (!record_file) {
        error = "the recording " + path + " cannot be made: " + std::strerror(errno);
        return false;
    }
    record_path = path;
    record_polls = 0;
    record_held_buttons = 0;
    record_run = ClockRun{};
    std::fprintf(record_file, "%s, to be replayed with ", RECORD_FIRST_WORDS);
    if (argc < 2) std::fputs("no arguments", record_file);
    for (int i = 1; i < argc; ++i)
        std::fprintf(record_file, "%s%s", i > 1 ? " " : "the arguments ",
                     pc_quote(argv[i]).c_str());
    // The machine must be the same too; the clock is in the recording.
    const char* settings = "";
    for (const char* name : {"VELDAR_ADAPTER", "VELDAR_MOUSE", "VELDAR_DOS", "VELDAR_MEMORY"})
        if (const char* value = std::getenv(name)) {
            std::fprintf(record_file, "%s%s=%s", *settings ? " " : ", and ", name,
                         pc_quote(value).c_str());
            // Now a non-empty string, so the next setting found follows a space instead of ", and
            // ".
            settings = name;
        }
    std::fputc('\n', record_file);
    return true;
}

int record_active() {
    std::lock_guard<std::mutex> hold(record_lock);
    return record_file != nullptr;
}

void record_poll() {
    std::lock_guard<std::mutex> hold(record_lock);
    ++record_polls;
}

void record_key(uint16_t word) {
    record_line("key %04x", word);
}

void record_place(int16_t row, int16_t col) {
    record_line("mouse %d %d", row, col);
}

// The script names one button a line: a change of several at once is several lines at one poll.
void record_buttons(uint8_t buttons) {
    static const char* const names[] = {"left", "right", "middle"};
    for (int bit = 0; bit < 3; ++bit) {
        uint8_t mask = static_cast<uint8_t>(1 << bit);
        // XOR leaves the bits that differ: going from left held (1) to right held (2) gives 3, so
        // a release of left and then a press of right.
        if ((buttons ^ record_held_buttons) & mask)
            record_line((buttons & mask) ? "press %s" : "release %s", names[bit]);
    }
    record_held_buttons = buttons & 7;
}

void record_clock(uint32_t hundredths) {
    std::lock_guard<std::mutex> hold(record_lock);
    if (!record_file) return;
    ClockRun& r = record_run;
    if (r.count == 1) {
        // The second reading fixes the step. Adding a day before subtracting keeps the unsigned
        // result right over midnight: 8639995 and then 5 gives 10.
        r.step = (hundredths + HUNDREDTHS_PER_DAY - r.first) % HUNDREDTHS_PER_DAY;
    } else if (r.count > 1 && hundredths != (r.last + r.step) % HUNDREDTHS_PER_DAY) {
        // This resets the run that r refers to, so the count is 0 below and this reading starts
        // the next run.
        record_write_run();
    }
    if (r.count == 0) r.first = hundredths;
    r.last = hundredths;
    ++r.count;
}

void record_shot(const std::string& name) {
    record_line("shot %s", name.c_str());
}

bool record_close(bool window_closed, std::string& error) {
    std::lock_guard<std::mutex> hold(record_lock);
    if (!record_file) return true;
    record_write_run();
    if (window_closed) std::fputs("close\n", record_file);
    bool written = !std::ferror(record_file);
    int write_errno = errno;
    // Buffered data may fail only as it is flushed here, so the result counts too; the file is
    // closed even after a failed write, to release it.
    bool closed = std::fclose(record_file) == 0;
    record_file = nullptr;
    if (written && closed) return true;
    error = "the recording " + record_path +
            " could not be written: " + std::strerror(written ? errno : write_errno);
    return false;
}
