#include "web/page_host.h"

#include "front/host_input.h"
#include "web/page_screen.h"

#include <algorithm>
#include <chrono>
#include <vector>

std::deque<PageInput> page_input;
uint32_t page_input_arrivals = 0;

namespace {

constexpr double REFRESH_MS = 16;
constexpr uint32_t FRAME_HUNDREDTHS = 2;
// The text cursor blinks at about 1.9 Hz: lit for one half of the cycle, dark for the other.
constexpr double BLINK_HALF_MS = 267;
// The longest rest: a little longer than a tick of the BIOS timer, so that a rest on the real
// clock always ends at its next tick.
constexpr double REST_MS = 60;
constexpr uint32_t DAY = 24u * 60 * 60 * 100;

int text_mode_shown() {
    uint8_t mode = video_bios_mode();
    if (mode == 7) return video_hercules_graphics_shown() ? 0 : 1;
    return mode <= 3 ? 1 : 0;
}

double ms_to_next_tick() {
    auto left = pc_real_next_tick() - std::chrono::steady_clock::now();
    return std::max(0.0, std::chrono::duration<double, std::milli>(left).count());
}

} // namespace

PageHost::PageHost(PcHost* script)
    : script_(script), started_(page_now()), presented_(started_), yielded_(started_),
      virtual_time_(pc_settings.clock_start % DAY), yielded_virtual_time_(virtual_time_) {
    mouse_.look(0, started_, virtual_time_);
}

void PageHost::poll_input(PcPoll what) {
    present(false);
    yield_if_due();
    if (script_) {
        script_->poll_input(what);
        return;
    }
    seen_arrivals_ = page_input_arrivals;
    double now = page_now();
    std::vector<PageInput> taken;
    bool away = mouse_.away(now, double(HOST_MOUSE_AWAY_MS), virtual_time_);
    host_take_input(page_input, what, what == POLL_MOUSE && away, mouse_.arrivals, mouse_.buttons,
                    taken);
    if (what == POLL_MOUSE) mouse_.look(page_input_arrivals, now, virtual_time_);
    for (const PageInput& in : taken) {
        switch (in.kind) {
        case PageInput::KEY:
            pc_key_press(in.key);
            break;
        case PageInput::PLACE:
            pc_mouse_place(in.row, in.col);
            break;
        case PageInput::BUTTONS:
            pc_mouse_buttons(in.buttons);
            mouse_.buttons = in.buttons;
            break;
        }
    }
}

void PageHost::idle(PcPoll what) {
    present(true);
    if (script_) {
        script_->idle(what);
        yield_if_due();
        return;
    }
    // A virtual clock moves only when it is read: there is no tick to rest until.
    double rest = pc_settings.virtual_clock ? REST_MS : std::min(REST_MS, ms_to_next_tick());
    // New input, or mouse input held back for this read of the mouse, ends the rest at once;
    // input that this poll does not take waits for its own. A wait on the clock ignores input.
    bool for_input = what != POLL_CLOCK;
    if (for_input &&
        (page_input_arrivals != seen_arrivals_ || (what == POLL_MOUSE && !page_input.empty())))
        rest = 0;
    page_rest(rest, for_input);
    seen_arrivals_ = page_input_arrivals;
    yielded_ = page_now();
    yielded_virtual_time_ = virtual_time_;
    // A rest at a prompt that reads the mouse watches it: a click that ends it is taken.
    if (what == POLL_MOUSE || what == POLL_KEY_PEEK)
        mouse_.look(page_input_arrivals, yielded_, virtual_time_);
}

uint32_t PageHost::time_of_day() {
    // The computer's search reads only the clock: the screen and the page must go on meanwhile.
    present(false);
    yield_if_due();
    if (script_) return script_->time_of_day();
    if (!pc_settings.virtual_clock) return pc_real_time_of_day();
    uint32_t now = virtual_time_;
    virtual_time_ = (virtual_time_ + pc_settings.clock_step) % DAY;
    return now;
}

void PageHost::screen_needed() {
    if (script_) script_->screen_needed();
    screen_needed_ = true;
}

void PageHost::present(bool now_anyway, bool cursor_lit) {
    if (!screen_needed_) return;
    double now = page_now();
    // The blink follows the PC's clock. A virtual clock stands still between its reads, so its
    // cursor stays lit, as a scripted run's pictures have it, whenever a picture is taken.
    bool cursor_visible = cursor_lit || script_ || pc_settings.virtual_clock ||
                          static_cast<long>((now - started_) / BLINK_HALF_MS) % 2 == 0;
    bool changed = !ever_presented_ || video_generation() != generation_ ||
                   (cursor_visible != cursor_visible_ && text_mode_shown());
    if (!changed || (!now_anyway && now - presented_ < REFRESH_MS)) return;
    generation_ = video_generation();
    cursor_visible_ = cursor_visible;
    video_picture(picture_, cursor_visible);
    page_show(picture_);
    ever_presented_ = true;
    presented_ = now;
}

// A virtual clock can run far ahead of the page's while the program thinks or slides a piece: a
// frame of its time counts too, so that the page's events arrive meanwhile, as they would on
// the page's own clock.
void PageHost::yield_if_due() {
    double now = page_now();
    uint32_t moved = (virtual_time_ + DAY - yielded_virtual_time_) % DAY;
    bool virtual_frame = pc_settings.virtual_clock && !script_ && moved >= FRAME_HUNDREDTHS;
    if (now - yielded_ < REFRESH_MS && !virtual_frame) return;
    page_rest(0, false);
    yielded_ = page_now();
    yielded_virtual_time_ = virtual_time_;
}
