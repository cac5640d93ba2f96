#include "script/record.h"

#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/quote.h"
#include "script/exit_status.h"
#include "script/output_file.h"
#include "script/script_limits.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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
// The recording is written into `record_temp` and renamed to `record_path` at its end; the
// name itself stays locked meanwhile through `record_lock_fd` (-1 for a link), a file that
// `record_made` when it was not there.
std::string record_path, record_temp;
int record_lock_fd = -1;
bool record_made = false;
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
    // A poll past what `at` can name could not be replayed: the recording is too long.
    if (record_polls > SCRIPT_POLL_LIMIT && record_errno == 0) record_errno = EFBIG;
    std::string text = record_run_line() + record_format("at %ld ", record_polls) +
                       record_format(format, args...) + "\n";
    record_write(text);
}

// The temporary name and the recording's, for a crash: a signal that ends the process still puts
// the recording, whole up to its last line, in place. Empty when no recording is open.
char record_crash_names[2][PATH_MAX];
// The signals whose default ends the process with a core, where SDL does not catch them first.
constexpr int RECORD_CRASH_SIGNALS[] = {SIGQUIT, SIGILL, SIGABRT, SIGFPE, SIGSEGV, SIGBUS, SIGTRAP};

void record_crashed(int signal) {
    if (record_crash_names[0][0] != '\0') ::rename(record_crash_names[0], record_crash_names[1]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void record_keep_on_crash(const std::string& temp, const std::string& path) {
    if (temp.size() >= PATH_MAX || path.size() >= PATH_MAX) return;
    std::memcpy(record_crash_names[0], temp.c_str(), temp.size() + 1);
    std::memcpy(record_crash_names[1], path.c_str(), path.size() + 1);
    // Only where nobody else took the signal: the sanitizers keep their own.
    for (int signal : RECORD_CRASH_SIGNALS) {
        struct sigaction was;
        if (::sigaction(signal, nullptr, &was) == 0 && was.sa_handler == SIG_DFL)
            std::signal(signal, record_crashed);
    }
}

} // namespace

bool record_open(const std::string& path, int argc, char** argv, std::string& error, int* status) {
    std::lock_guard<std::mutex> hold(record_lock);
    int refused = SCRIPT_OUTPUT_FAILED_STATUS;
    auto fail = [&](const std::string& why, int lock) {
        error = "the recording " + path + " " + why;
        if (lock >= 0) ::close(lock);
        if (status) *status = refused;
        return false;
    };
    std::string reason;
    if (!output_check(path, OUTPUT_REPLACE, reason)) return fail("cannot be made: " + reason, -1);
    // The name itself is locked, so that a second program given it is refused: a regular file,
    // made empty if it is not there, opened without waiting (it may have become a FIFO since it
    // was looked at). A link, which the recording replaces, is not followed.
    struct stat about;
    bool made = ::lstat(path.c_str(), &about) != 0;
    int lock = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 && errno != ELOOP)
        return fail(std::string("cannot be made: ") + std::strerror(errno), -1);
    if (lock >= 0 && (::fstat(lock, &about) != 0 || !S_ISREG(about.st_mode)))
        return fail("cannot be made: Is not a regular file", lock);
    if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        refused = busy ? SCRIPT_REFUSED_STATUS : refused;
        return fail(busy ? "is being written by another program"
                         : std::string("cannot be locked: ") + std::strerror(errno),
                    lock);
    }
    std::string temp;
    int fd = output_begin(path, temp, reason);
    if (fd < 0) {
        if (made) ::unlink(path.c_str());
        return fail("cannot be made: " + reason, lock);
    }
    record_fd = fd;
    record_lock_fd = lock;
    record_made = made;
    record_errno = 0;
    record_path = path;
    record_temp = temp;
    record_polls = 0;
    record_held_buttons = 0;
    record_run = ClockRun{};
    record_keep_on_crash(temp, path);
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

std::string record_failure() {
    std::lock_guard<std::mutex> hold(record_lock);
    if (record_fd < 0 || record_errno == 0) return "";
    return "the recording " + record_path + " cannot be written: " + std::strerror(record_errno);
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
    } else if ((r.count > 1 && hundredths != (r.last + r.step) % PC_HUNDREDTHS_PER_DAY) ||
               r.count == SCRIPT_COUNT_LIMIT) {
        record_write(record_run_line());
    }
    if (r.count == 0) r.first = hundredths;
    r.last = hundredths;
    ++r.count;
}

void record_cpu(const char* name) {
    record_line("cpu %s", name);
}

void record_shot(const std::string& name) {
    record_line("shot %s", name.c_str());
}

bool record_close(bool window_closed, std::string& error) {
    std::lock_guard<std::mutex> hold(record_lock);
    if (record_fd < 0) return true;
    record_write(record_run_line() + (window_closed ? "close\n" : ""));
    record_crash_names[0][0] = '\0';
    int fd = record_fd;
    record_fd = -1;
    std::string reason;
    bool placed =
        record_errno == 0 && output_finish(fd, record_temp, record_path, OUTPUT_REPLACE, reason);
    if (record_errno != 0) {
        ::close(fd);
        ::unlink(record_temp.c_str());
        reason = std::strerror(record_errno);
    }
    // The empty file made only to be locked goes with a recording that failed.
    if (!placed && record_made) ::unlink(record_path.c_str());
    if (record_lock_fd >= 0) ::close(record_lock_fd);
    record_lock_fd = -1;
    if (placed) return true;
    error = "the recording " + record_path + " could not be written: " + reason;
    return false;
}
