#include "window/window_host.h"

#include "front/host_input.h"
#include "pc/pc.h"
#include "script/exit_status.h"
#include "script/output_file.h"
#include "script/png_write.h"
#include "script/record.h"
#include "script/script_limits.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto REST = std::chrono::milliseconds(static_cast<int>(HOST_REST_MS));

} // namespace

void window_wake(WindowShared& shared) {
    shared.changed.notify_all();
    if (!shared.window_open) return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

WindowHost::WindowHost(WindowShared& shared)
    : shared_(shared), started_(Clock::now()),
      virtual_time_(pc_settings.clock_start % PC_HUNDREDTHS_PER_DAY), looked_at_(started_),
      recording_(record_active()) {
    mouse_.virtual_time = virtual_time_;
}

double WindowHost::ms(Clock::time_point t) const {
    return std::chrono::duration<double, std::milli>(t - started_).count();
}

void WindowHost::poll_input(PcPoll what) {
    publish(false);
    think_reads_ = 0;
    if (recording_) record_poll();
    double now = ms(Clock::now());
    std::vector<HostInput> taken;
    bool shot = false, cpu_chosen = false;
    uint8_t cpu = 0;
    {
        std::lock_guard<std::mutex> hold(shared_.lock);
        std::swap(shot, shared_.shot_wanted);
        std::swap(cpu_chosen, shared_.cpu_chosen);
        cpu = shared_.cpu;
        host_poll_take(shared_.input, mouse_, what, now, virtual_time_, taken);
    }
    // The picture of this poll, before its input, as a replay takes it.
    if (shot) save_shot();
    // The search never polls: a processor chosen meanwhile counts from the computer's next choice.
    if (cpu_chosen && cpu != pc_settings.cpu) {
        pc_cpu_choose(cpu);
        if (recording_) record_cpu(pc_cpus[cpu].name);
    }
    if (recording_) {
        note_record_failure();
        for (const HostInput& in : taken) {
            if (in.kind == HostInput::KEY) record_key(in.key);
            if (in.kind == HostInput::PLACE) record_place(in.row, in.col);
            if (in.kind == HostInput::BUTTONS) record_buttons(in.buttons);
        }
    }
    host_deliver(mouse_, taken);
}

void WindowHost::save_shot() {
    std::string name = output_free_shot_name();
    std::string said;
    if (name.empty()) {
        said = "no screenshot: veldar-0001.png to veldar-9999.png are all taken";
    } else {
        PcPicture picture;
        video_picture(picture, true);
        std::string error;
        std::error_code ec;
        std::filesystem::path where = std::filesystem::absolute(name, ec);
        if (png_write_new(name, picture.width, picture.height, picture.pixels.data(), error)) {
            said = "saved " + (ec ? name : where.string());
            if (recording_) record_shot(name);
        } else {
            said = "no screenshot: " + name + ": " + error;
        }
    }
    std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.shot_said = said;
    window_wake(shared_);
}

void WindowHost::idle(PcPoll what) {
    publish(true, true);
    // A virtual clock moves only when it is read: there is no tick to sleep until.
    Clock::time_point until = pc_settings.virtual_clock
                                  ? Clock::now() + REST
                                  : std::min(Clock::now() + REST, pc_real_next_tick());
    if (what == POLL_CLOCK) {
        std::this_thread::sleep_until(until);
    } else {
        std::unique_lock<std::mutex> hold(shared_.lock);
        shared_.changed.wait_until(hold, until, [&] {
            return host_rest_ends(shared_.input, mouse_, what) || shared_.shot_wanted;
        });
        host_rest_ended(shared_.input, mouse_, what, ms(Clock::now()), virtual_time_);
    }
    // The program drew nothing while it rested.
    looked_at_ = Clock::now();
}

uint32_t WindowHost::time_of_day() {
    // As in a scripted run: a program that reads the clock on and on without a look at its input
    // waits for what the clock will never give. The recording holds every read before this one,
    // so its replay ends at the very same read.
    if (++think_reads_ > SCRIPT_THINK_READS) {
        std::fflush(stdout);
        std::fprintf(stderr,
                     "veldar: the clock has been read %ld times since the program last looked at "
                     "the keyboard or the mouse\n",
                     SCRIPT_THINK_READS);
        dos_exit(SCRIPT_ENDED_STATUS);
    }
    // The computer's search reads only the clock: the screen must follow it meanwhile.
    publish(false);
    uint32_t now = virtual_time_;
    if (pc_settings.virtual_clock) {
        now = host_virtual_clock_read(virtual_time_);
    } else {
        now = pc_real_time_of_day();
        std::this_thread::sleep_until(pc_real_caught_up());
    }
    if (recording_) record_clock(now);
    if (recording_) note_record_failure();
    return now;
}

// The recording is the session's own: a write that fails is said at once, for as long as the
// window is open, and again in the exit status.
void WindowHost::note_record_failure() {
    if (record_failure_told_) return;
    std::string failure = record_failure();
    if (failure.empty()) return;
    record_failure_told_ = true;
    std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.record_said = failure;
    window_wake(shared_);
}

void WindowHost::screen_needed() {
    if (screen_needed_) return;
    screen_needed_ = true;
    std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.screen_wanted = true;
    window_wake(shared_);
}

void WindowHost::mouse_moved_by_program(int16_t x, int16_t y) {
    std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.warp_wanted = true;
    shared_.warp_col = static_cast<int16_t>(x >> 3);
    shared_.warp_row = static_cast<int16_t>(y >> 3);
    window_wake(shared_);
}

void WindowHost::said(const std::string& line) {
    if (pc_settings.speak) std::fprintf(stderr, "%s\n", line.c_str());
}

void WindowHost::program_ended(int status) {
    std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.program_ended = true;
    shared_.status = status;
    window_wake(shared_);
}

void WindowHost::note_change(Clock::time_point now) {
    uint32_t generation = video_generation();
    if (generation != looked_generation_ && !change_known_) {
        change_known_ = true;
        changed_ = looked_at_;
    }
    looked_generation_ = generation;
    looked_at_ = now;
}

void WindowHost::publish(bool now_anyway, bool waiting) {
    if (!screen_needed_) return;
    Clock::time_point now = Clock::now();
    note_change(now);
    bool cursor_visible = host_cursor_blink_lit(ms(now));
    if (!host_picture_due(due_, ms(now), now_anyway, cursor_visible)) return;
    video_picture(rendered_, cursor_visible);
    std::lock_guard<std::mutex> hold(shared_.lock);
    std::swap(shared_.picture, rendered_);
    // A picture not yet taken is replaced: its change is still the one waiting longest.
    if (!shared_.picture_new || !shared_.picture_change_known) {
        shared_.picture_change_known = change_known_;
        shared_.picture_changed = changed_;
    }
    change_known_ = false;
    shared_.picture_waiting = waiting;
    shared_.picture_new = true;
    window_wake(shared_);
}
