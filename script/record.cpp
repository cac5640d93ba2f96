#include "script/record.h"

#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/quote.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// A run of clock values, each `step` after the one before, not yet written.
struct ClockRun {
    uint32_t first = 0, step = 0, last = 0;
    long count = 0;
};

std::mutex record_lock;
// Each line goes to the file whole, in one write, as it happens: whatever ends the program, even
// a crash, leaves the recording whole up to its last line.
int record_fd = -1;
int record_errno = 0; // the first write that failed
std::string record_path;
long record_polls = 0;
uint8_t record_held_buttons = 0;
ClockRun record_run;

void record_write(const std::string& text) {
    size_t done = 0;
    while (done < text.size() && record_errno == 0) {
        ssize_t n = ::write(record_fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            record_errno = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
}

template <typename... Args> std::string record_format(const char* format, Args... args) {
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

// The run of clock values, as a line, before the line that ends it.
std::string record_run_line() {
    const ClockRun& r = record_run;
    std::string line;
    if (r.count == 1)
        line = record_format("clock %u\n", r.first);
    else if (r.count > 1 && r.step == 0)
        line = record_format("clock %u x%ld\n", r.first, r.count);
    else if (r.count > 1)
        line = record_format("clock %u +%u x%ld\n", r.first, r.step, r.count);
    record_run = ClockRun{};
    return line;
}

// An input line at this poll; the clock values read before it come first.
template <typename... Args> void record_line(const char* format, Args... args) {
    std::lock_guard<std::mutex> hold(record_lock);
    if (record_fd < 0) return;
    std::string text = record_run_line() + record_format("at %ld ", record_polls) +
                       record_format(format, args...) + "\n";
    record_write(text);
}

} // namespace

bool record_open(const std::string& path, int argc, char** argv, std::string& error) {
    std::lock_guard<std::mutex> hold(record_lock);
    // Not emptied until it is ours: another program may be writing it.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "the recording " + path + " cannot be made: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK
                    ? "the recording " + path + " is being written by another program"
                    : "the recording " + path + " cannot be locked: " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    struct stat about;
    if (::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) && ::ftruncate(fd, 0) != 0) {
        error = "the recording " + path + " cannot be made: " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    record_fd = fd;
    record_errno = 0;
    record_path = path;
    record_polls = 0;
    record_held_buttons = 0;
    record_run = ClockRun{};
    std::string first = std::string(RECORD_FIRST_WORDS) + ", to be replayed with ";
    if (argc < 2) first += "no arguments";
    for (int i = 1; i < argc; ++i)
        first += (i > 1 ? " " : "the arguments ") + pc_quote(argv[i]);
    // The machine must be the same too; the clock is in the recording.
    bool named = false;
    for (const PcSetting& setting : pc_setting_table) {
        const char* value = std::getenv(setting.name);
        if (!setting.recorded || value == nullptr) continue;
        first += std::string(named ? " " : ", and ") + setting.name + "=" + pc_quote(value);
        named = true;
    }
    record_write(first + "\n");
    return true;
}

int record_active() {
    std::lock_guard<std::mutex> hold(record_lock);
    return record_fd >= 0;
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
        if ((buttons ^ record_held_buttons) & mask)
            record_line((buttons & mask) ? "press %s" : "release %s", names[bit]);
    }
    record_held_buttons = buttons & 7;
}

void record_clock(uint32_t hundredths) {
    std::lock_guard<std::mutex> hold(record_lock);
    if (record_fd < 0) return;
    ClockRun& r = record_run;
    if (r.count == 1) {
        r.step = (hundredths + PC_HUNDREDTHS_PER_DAY - r.first) % PC_HUNDREDTHS_PER_DAY;
    } else if (r.count > 1 && hundredths != (r.last + r.step) % PC_HUNDREDTHS_PER_DAY) {
        record_write(record_run_line());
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
    if (record_fd < 0) return true;
    record_write(record_run_line() + (window_closed ? "close\n" : ""));
    int close_errno = ::close(record_fd) == 0 ? 0 : errno;
    record_fd = -1;
    int failed = record_errno ? record_errno : close_errno;
    if (failed == 0) return true;
    error = "the recording " + record_path + " could not be written: " + std::strerror(failed);
    return false;
}
