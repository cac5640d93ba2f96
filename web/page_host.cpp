#include "web/page_host.h"

#include "front/host_input.h"
#include "web/page_screen.h"

#include <algorithm>
#include <chrono>
#include <vector>

HostInputQueue page_input;

uint8_t page_cpu_chosen = PC_CPU_COUNT;

namespace {

constexpr uint32_t FRAME_HUNDREDTHS = 2;

double ms_to_next_tick() {
    auto left = pc_real_next_tick() - std::chrono::steady_clock::now();
    return std::max(0.0, std::chrono::duration<double, std::milli>(left).count());
}

} // namespace

PageHost::PageHost(PcHost* script)
    : script_(script), started_(page_now()), yielded_(started_),
      virtual_time_(pc_settings.clock_start % PC_HUNDREDTHS_PER_DAY),
      yielded_virtual_time_(virtual_time_) {
    due_.shown = started_;
    mouse_.when = started_;
    mouse_.virtual_time = virtual_time_;
}

void PageHost::poll_input(PcPoll what) {
    present(false);
    yield_if_due();
    if (script_) {
        script_->poll_input(what);
        return;
    }
    // The search never polls: a processor chosen meanwhile counts from the computer's next choice.
    if (page_cpu_chosen != PC_CPU_COUNT) pc_cpu_choose(page_cpu_chosen);
    page_cpu_chosen = PC_CPU_COUNT;
    std::vector<HostInput> taken;
    host_poll_take(page_input, mouse_, what, page_now(), virtual_time_, taken);
    host_deliver(mouse_, taken);
}

void PageHost::idle(PcPoll what) {
    present(true);
    if (script_) {
        script_->idle(what);
        yield_if_due();
        return;
    }
    // A virtual clock moves only when it is read: there is no tick to rest until.
    double rest =
        pc_settings.virtual_clock ? HOST_REST_MS : std::min(HOST_REST_MS, ms_to_next_tick());
    // Input that ends the rest at once; a wait on the clock rests whatever comes.
    if (host_rest_ends(page_input, mouse_, what)) rest = 0;
    page_rest(rest, what != POLL_CLOCK);
    yielded_ = page_now();
    yielded_virtual_time_ = virtual_time_;
    host_rest_ended(page_input, mouse_, what, yielded_, virtual_time_);
}

uint32_t PageHost::time_of_day() {
    // The computer's search reads only the clock: the screen and the page must go on meanwhile.
    present(false);
    yield_if_due();
    if (script_) return script_->time_of_day();
    if (!pc_settings.virtual_clock) {
        uint32_t now = pc_real_time_of_day();
        // The processor's work takes its time on that PC: the page goes on meanwhile.
        for (auto until = pc_real_caught_up(); std::chrono::steady_clock::now() < until;) {
            auto left = until - std::chrono::steady_clock::now();
            page_rest(
                std::min(HOST_REST_MS, std::chrono::duration<double, std::milli>(left).count()),
                false);
        }
        yielded_ = page_now();
        return now;
    }
    return host_virtual_clock_read(virtual_time_);
}

void PageHost::screen_needed() {
    if (script_) script_->screen_needed();
    screen_needed_ = true;
}

void PageHost::said(const std::string& line) {
    if (script_) script_->said(line);
    page_say(line);
}

void PageHost::present(bool now_anyway, bool cursor_lit) {
    if (!screen_needed_) return;
    double now = page_now();
    // The blink follows the PC's clock. A virtual clock stands still between its reads, so its
    // cursor stays lit, as a scripted run's pictures have it, whenever a picture is taken.
    bool cursor_visible =
        cursor_lit || script_ || pc_settings.virtual_clock || host_cursor_blink_lit(now - started_);
    if (!host_picture_due(due_, now, now_anyway, cursor_visible)) return;
    video_picture(picture_, cursor_visible);
    page_show(picture_, host_text_shown());
}

// A virtual clock can run far ahead of the page's while the program thinks or slides a piece: a
// frame of its time counts too, so that the page's events arrive meanwhile, as they would on
// the page's own clock.
void PageHost::yield_if_due() {
    double now = page_now();
    uint32_t moved =
        (virtual_time_ + PC_HUNDREDTHS_PER_DAY - yielded_virtual_time_) % PC_HUNDREDTHS_PER_DAY;
    bool virtual_frame = pc_settings.virtual_clock && !script_ && moved >= FRAME_HUNDREDTHS;
    if (now - yielded_ < HOST_REFRESH_MS && !virtual_frame) return;
    page_rest(0, false);
    yielded_ = page_now();
    yielded_virtual_time_ = virtual_time_;
}
