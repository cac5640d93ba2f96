#include "pc/machine.h"

#include "pc/machine_state.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <chrono>
#include <cstdio>
#include <thread>

PcSettings pc_settings;

namespace {

// Polls in a row that found nothing new before the program counts as waiting.
constexpr int IDLE_AFTER_POLLS = 64;

// Without a host of its own the machine has no input and the real clock. A program that waits
// for input here would wait for ever, so a long wait ends it instead.
class QuietHost : public PcHost {
  public:
    void poll_input(PcPoll) override {}
    void idle(PcPoll what) override {
        if (what == POLL_CLOCK) {
            std::this_thread::sleep_until(pc_real_next_tick());
            return;
        }
        if (++waits_ > 1000) {
            waits_ = 0;
            std::fprintf(stderr, "veldar: the program waits for input and none can come\n");
            dos_exit(3);
        }
    }
    uint32_t time_of_day() override {
        uint32_t now = pc_real_time_of_day();
        std::this_thread::sleep_until(pc_real_caught_up());
        return now;
    }
    void reset() { waits_ = 0; }

  private:
    int waits_ = 0;
};

// The host that the machine talks to: the quiet one until a front end sets its own.
QuietHost quiet_host;
PcHost* host = &quiet_host;

// Whether the program has needed the screen since the power-on; the host is told once.
bool screen_in_use = false;

// Polls in a row that found nothing new: of any kind, and of the keyboard and the mouse only.
int polls_without_news = 0;
int input_polls_without_news = 0;

} // namespace

void pc_set_host(PcHost* new_host) {
    host = new_host ? new_host : &quiet_host;
}

PcHost* pc_host() {
    return host;
}

void pc_power_on(const PcSettings& settings) {
    pc_settings = settings;
    screen_in_use = false;
    polls_without_news = 0;
    input_polls_without_news = 0;
    quiet_host.reset();
    video_power_on();
    keyboard_power_on();
    mouse_power_on();
    cpu_power_on();
    dos_power_on();
    debug_port_power_on();
}

void machine_screen_needed() {
    if (screen_in_use) return;
    screen_in_use = true;
    host->screen_needed();
}

int pc_quiet_input_polls() {
    return input_polls_without_news;
}

void machine_poll_result(PcPoll what, bool something_new) {
    if (what != POLL_CLOCK)
        input_polls_without_news = something_new ? 0 : input_polls_without_news + 1;
    if (something_new) {
        polls_without_news = 0;
        return;
    }
    if (++polls_without_news >= IDLE_AFTER_POLLS) host->idle(what);
}

int pc_run_program(int (*program)(int argc, char** argv), int argc, char** argv) {
    try {
        if (pc_settings.dos_major < 2) {
            dos_puts("DOS 1.xx not supported\n");
            dos_exit(1);
        }
        if (pc_settings.free_memory < PROGRAM_BYTES) {
            dos_puts("Not enough memory\n");
            dos_exit(1);
        }
        if (argc - 1 > 32) {
            dos_puts("Only 32 args allowed\n");
            dos_exit(1);
        }
        int status = program(argc, argv);
        std::fflush(stdout);
        return status & 0xFF;
    } catch (const PcExit& exit) {
        return exit.status & 0xFF;
    }
}
