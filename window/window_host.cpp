#include "window/window_host.h"

#include "front/host_input.h"
#include "script/png_write.h"
#include "script/record.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto REST = std::chrono::milliseconds(static_cast<int>(HOST_REST_MS));
constexpr int SHOT_NAMES = 9999;

// The first of veldar-0001.png, veldar-0002.png, ... that is not there yet, not even as a link
// to nowhere; empty if none is free.
std::string free_shot_name() {
    for (int n = 1; n <= SHOT_NAMES; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "veldar-%04d.png", n);
        std::error_code ec;
        auto type = std::filesystem::symlink_status(name, ec).type();
        if (type == std::filesystem::file_type::not_found) return name;
    }
    return "";
}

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
    if (recording_) record_poll();
    double now = ms(Clock::now());
    std::vector<HostInput> taken;
    bool shot = false;
    {
        std::lock_guard<std::mutex> hold(shared_.lock);
        std::swap(shot, shared_.shot_wanted);
        host_poll_take(shared_.input, mouse_, what, now, virtual_time_, taken);
    }
    // The picture of this poll, before its input, as a replay takes it.
    if (shot) save_shot();
    if (recording_) {
        for (const HostInput& in : taken) {
            if (in.kind == HostInput::KEY) record_key(in.key);
            if (in.kind == HostInput::PLACE) record_place(in.row, in.col);
            if (in.kind == HostInput::BUTTONS) record_buttons(in.buttons);
        }
    }
    host_deliver(mouse_, taken);
}

void WindowHost::save_shot() {
    std::string name = free_shot_name();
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
    // The computer's search reads only the clock: the screen must follow it meanwhile.
    publish(false);
    uint32_t now =
        pc_settings.virtual_clock ? host_virtual_clock_read(virtual_time_) : pc_real_time_of_day();
    if (recording_) record_clock(now);
    return now;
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
