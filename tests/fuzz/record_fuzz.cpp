// A fuzz target for the recorder's round trip: a small program polls the keyboard and the mouse
// and reads the clock as the input's first line tells it, in a session whose input and clock
// values come from the rest of the input, recorded as the window records; the recording must
// then replay, and the program must read there exactly what it read in the session.
#include "pc/machine.h"
#include "pc/pc.h"
#include "script/record.h"
#include "script/script_host.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr size_t PATTERN_LIMIT = 64;
// Times the program goes through its pattern before it ends by itself.
constexpr int PASSES = 8;
// A replay tells a session that waits for input apart from one that waits for the clock by the
// rests between them: the program reads the clock within so many polls, as the game does once
// it has been given input.
constexpr int POLLS_BETWEEN_READS = 48;

std::string_view pattern;
std::string_view session; // the session's input and clock values, one byte at a time
size_t taken = 0;
std::string reads; // what the program read, in order
std::filesystem::path recording;

uint8_t session_byte() {
    if (session.empty()) return 0;
    return static_cast<uint8_t>(session[taken++ % session.size()]);
}

// The window's side of a session, cut to what the recorder sees: input at a poll, and the clock.
class SessionHost : public PcHost {
  public:
    void poll_input(PcPoll) override {
        record_poll();
        uint8_t b = session_byte();
        switch (b % 4) {
        case 1: {
            auto word = static_cast<uint16_t>(session_byte() << 8 | session_byte());
            record_key(word);
            pc_key_press(word);
            break;
        }
        case 2: {
            auto row = static_cast<int16_t>((session_byte() << 8 | session_byte()) % 1024);
            auto col = static_cast<int16_t>((session_byte() << 8 | session_byte()) % 1024);
            record_place(row, col);
            pc_mouse_place(row, col);
            break;
        }
        case 3:
            record_buttons(static_cast<uint8_t>(b >> 2 & 7));
            pc_mouse_buttons(static_cast<uint8_t>(b >> 2 & 7));
            break;
        default:
            break;
        }
    }
    void idle(PcPoll) override {}
    // The clock stands, moves evenly by a step, or jumps, and goes round at midnight.
    uint32_t time_of_day() override {
        uint8_t b = session_byte();
        if (b % 8 == 0) step_ = static_cast<uint32_t>(session_byte()) * b;
        if (b % 16 == 1)
            now_ = (static_cast<uint32_t>(b) << 16 | session_byte()) % PC_HUNDREDTHS_PER_DAY;
        now_ = (now_ + step_) % PC_HUNDREDTHS_PER_DAY;
        record_clock(now_);
        return now_;
    }

  private:
    uint32_t now_ = PC_HUNDREDTHS_PER_DAY - 50;
    uint32_t step_ = 0;
};

void call(uint8_t vector, uint16_t ax, PcRegs& regs) {
    regs = PcRegs{};
    regs.ax = ax;
    pc_int(vector, regs);
}

void read_clock(int& polls) {
    PcRegs regs;
    call(0x21, 0x2C00, regs);
    reads += "c" + std::to_string(regs.cx) + ":" + std::to_string(regs.dx) + " ";
    polls = 0;
}

// Each byte of the pattern is a peek at the keyboard (and the key's read, when one waits), a
// read of the mouse, or one to 64 reads of the clock in a row.
int standin(int, char**) {
    PcRegs regs;
    call(0x33, 0x0000, regs);
    int polls = 0;
    for (int pass = 0; pass < PASSES; ++pass) {
        for (char byte : pattern) {
            auto b = static_cast<uint8_t>(byte);
            if (++polls > POLLS_BETWEEN_READS) read_clock(polls);
            switch (b % 4) {
            case 0:
                call(0x16, 0x0100, regs);
                if (!regs.zf) {
                    call(0x16, 0x0000, regs);
                    reads += "k" + std::to_string(regs.ax) + " ";
                }
                break;
            case 1:
                call(0x33, 0x0003, regs);
                reads += "m" + std::to_string(regs.bx) + ":" + std::to_string(regs.cx) + ":" +
                         std::to_string(regs.dx) + " ";
                break;
            default:
                for (int i = 0; i <= b / 4; ++i)
                    read_clock(polls);
                break;
            }
        }
    }
    return 0;
}

int run(PcHost& host) {
    PcSettings settings;
    settings.virtual_clock = true;
    pc_power_on(settings);
    pc_set_host(&host);
    char name[] = "standin";
    char* argv[] = {name, nullptr};
    int status = pc_run_program(standin, 1, argv);
    pc_set_host(nullptr);
    return status;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veldar-fuzz-record-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    recording = folder / "session.script";
    stdout = std::fopen("/dev/null", "w");
    stderr = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t end = input.find('\n');
    if (end == std::string_view::npos || end > PATTERN_LIMIT) return -1;
    pattern = input.substr(0, end);
    session = input.substr(end + 1);
    taken = 0;

    char name[] = "standin";
    char* argv[] = {name, nullptr};
    std::string error;
    if (!record_open(recording.string(), 1, argv, error)) std::abort();
    SessionHost live;
    reads.clear();
    if (run(live) != 0) std::abort();
    // The window was closed as the program ended: the replay ends there too.
    if (!record_close(true, error)) std::abort();
    std::string session_reads = reads;

    ScriptHost replay;
    if (!replay.load_file(recording.string(), error)) std::abort();
    reads.clear();
    int status = replay.finish(run(replay));
    // The replay ends at the recording's `close`, at the first look at the input or the clock
    // past the session's last recorded one: what it read is what the session read up to there.
    if (status != 0 || session_reads.compare(0, reads.size(), reads) != 0) std::abort();
    std::string rest = session_reads.substr(reads.size());
    if (rest.find('c') != std::string::npos) std::abort();
    return 0;
}
