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

constexpr auto REFRESH = std::chrono::milliseconds(16);
// The text cursor blinks at about 1.9 Hz: lit for one half of the cycle, dark for the other.
constexpr auto BLINK_HALF = std::chrono::milliseconds(267);
// The longest rest in idle: a little longer than a tick of the BIOS timer, so that a rest on
// the real clock always ends at its next tick.
constexpr auto REST = std::chrono::milliseconds(60);
constexpr uint32_t DAY = 24u * 60 * 60 * 100;
constexpr int SHOT_NAMES = 9999;

int text_mode_shown() {
    uint8_t mode = video_bios_mode();
    if (mode == 7) return video_hercules_graphics_shown() ? 0 : 1;
    return mode <= 3 ? 1 : 0;
}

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
    : shared_(shared), started_(Clock::now()), published_(started_),
      virtual_time_(pc_settings.clock_start % DAY), looked_at_(started_),
      recording_(record_active()) {
    mouse_.look(0, started_, virtual_time_);
}

void WindowHost::poll_input(PcPoll what) {
    publish(false);
    if (recording_) record_poll();
    Clock::time_point now = Clock::now();
    std::vector<WindowInput> taken;
    bool shot = false;
    {
        std::lock_guard<std::mutex> hold(shared_.lock);
        seen_arrivals_ = shared_.arrivals;
        std::swap(shot, shared_.shot_wanted);
        bool away = mouse_.away(now, std::chrono::milliseconds(HOST_MOUSE_AWAY_MS), virtual_time_);
        host_take_input(shared_.input, what, what == POLL_MOUSE && away, mouse_.arrivals,
                        mouse_.buttons, taken);
        if (what == POLL_MOUSE) mouse_.look(shared_.arrivals, now, virtual_time_);
    }
    // The picture of this poll, before its input, as a replay takes it.
    if (shot) save_shot();
    for (const WindowInput& in : taken) {
        switch (in.kind) {
        case WindowInput::KEY:
            if (recording_) record_key(in.key);
            pc_key_press(in.key);
            break;
        case WindowInput::PLACE:
            if (recording_) record_place(in.row, in.col);
            pc_mouse_place(in.row, in.col);
            break;
        case WindowInput::BUTTONS:
            if (recording_) record_buttons(in.buttons);
            pc_mouse_buttons(in.buttons);
            mouse_.buttons = in.buttons;
            break;
        }
    }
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
            // New input, or mouse input held back for this read of the mouse.
            return shared_.arrivals != seen_arrivals_ || shared_.shot_wanted ||
                   (what == POLL_MOUSE && !shared_.input.empty());
        });
        // Each arrival ends one rest: input that this poll does not take waits for its own.
        seen_arrivals_ = shared_.arrivals;
        // A rest at a prompt that reads the mouse watches it: a click that ends it is taken.
        if (what == POLL_MOUSE || what == POLL_KEY_PEEK)
            mouse_.look(shared_.arrivals, Clock::now(), virtual_time_);
    }
    // The program drew nothing while it rested.
    looked_at_ = Clock::now();
}

uint32_t WindowHost::time_of_day() {
    // The computer's search reads only the clock: the screen must follow it meanwhile.
    publish(false);
    uint32_t now = virtual_time_;
    if (pc_settings.virtual_clock)
        virtual_time_ = (virtual_time_ + pc_settings.clock_step) % DAY;
    else
        now = pc_real_time_of_day();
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
    bool cursor_visible = ((now - started_) / BLINK_HALF) % 2 == 0;
    bool changed = !ever_published_ || video_generation() != generation_ ||
                   (cursor_visible != cursor_visible_ && text_mode_shown());
    if (!changed || (!now_anyway && now - published_ < REFRESH)) return;
    generation_ = video_generation();
    cursor_visible_ = cursor_visible;
    video_picture(rendered_, cursor_visible);
    ever_published_ = true;
    published_ = now;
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
