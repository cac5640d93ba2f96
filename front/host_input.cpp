#include "front/host_input.h"

#include "pc/video.h"

namespace {

bool host_send(HostInputQueue& queue, HostInput in) {
    in.arrival = ++queue.arrivals;
    if (in.kind == HostInput::PLACE && !queue.waiting.empty() &&
        queue.waiting.back().kind == HostInput::PLACE)
        queue.waiting.back() = in;
    else
        queue.waiting.push_back(in);
    return true;
}

// The program has done other things for longer than a tick since its last look at the mouse.
bool host_mouse_away(const HostMouseLook& mouse, double now, uint32_t virtual_now) {
    uint32_t moved =
        (virtual_now + PC_HUNDREDTHS_PER_DAY - mouse.virtual_time) % PC_HUNDREDTHS_PER_DAY;
    return now - mouse.when > HOST_MOUSE_AWAY_MS ||
           (pc_settings.virtual_clock && moved > HOST_MOUSE_AWAY_HUNDREDTHS);
}

void host_mouse_look(HostMouseLook& mouse, uint32_t arrivals, double now, uint32_t virtual_now) {
    mouse.arrivals = arrivals;
    mouse.when = now;
    mouse.virtual_time = virtual_now;
}

// Drops the button changes made since the last look (arrivals after `looked`) but the last, and
// that one too when it leaves the buttons as the driver has them.
void host_drop_missed_clicks(std::deque<HostInput>& waiting, uint32_t looked, uint8_t buttons) {
    size_t last = waiting.size();
    uint8_t before = buttons;
    for (size_t i = 0; i < waiting.size(); ++i) {
        if (waiting[i].kind != HostInput::BUTTONS) continue;
        if (waiting[i].arrival > looked)
            last = i;
        else
            before = waiting[i].buttons;
    }
    bool changed = last < waiting.size() && waiting[last].buttons != before;
    size_t i = 0;
    for (auto it = waiting.begin(); it != waiting.end(); ++i) {
        bool dropped =
            it->kind == HostInput::BUTTONS && it->arrival > looked && (i != last || !changed);
        it = dropped ? waiting.erase(it) : it + 1;
    }
}

} // namespace

bool host_send_key(HostInputQueue& queue, uint16_t word) {
    if (word == 0) return false;
    HostInput in;
    in.key = word;
    return host_send(queue, in);
}

bool host_send_place(HostInputQueue& queue, int16_t row, int16_t col) {
    if (row == queue.placed_row && col == queue.placed_col) return false;
    queue.placed_row = row;
    queue.placed_col = col;
    HostInput in;
    in.kind = HostInput::PLACE;
    in.row = row;
    in.col = col;
    return host_send(queue, in);
}

bool host_send_buttons(HostInputQueue& queue, uint8_t buttons) {
    if (buttons == queue.buttons) return false;
    queue.buttons = buttons;
    HostInput in;
    in.kind = HostInput::BUTTONS;
    in.buttons = buttons;
    return host_send(queue, in);
}

bool host_send_pointer(HostInputQueue& queue, const WindowRect& shown, int picture_width,
                       int picture_height, int x, int y) {
    int16_t row, col;
    window_pixel_at(shown, picture_width, picture_height, x, y, row, col);
    return host_send_place(queue, row, col);
}

void host_poll_take(HostInputQueue& queue, HostMouseLook& mouse, PcPoll what, double now,
                    uint32_t virtual_now, std::vector<HostInput>& taken) {
    std::deque<HostInput>& waiting = queue.waiting;
    mouse.seen = queue.arrivals;
    if (what == POLL_MOUSE && host_mouse_away(mouse, now, virtual_now))
        host_drop_missed_clicks(waiting, mouse.arrivals, mouse.buttons);
    bool mouse_done = false;
    for (auto it = waiting.begin(); it != waiting.end();) {
        bool take = it->kind == HostInput::KEY || !mouse_done;
        if (take && it->kind == HostInput::BUTTONS) {
            take = what == POLL_MOUSE;
            mouse_done = true;
        }
        if (!take) {
            ++it;
            continue;
        }
        taken.push_back(*it);
        it = waiting.erase(it);
    }
    if (what == POLL_MOUSE) host_mouse_look(mouse, queue.arrivals, now, virtual_now);
}

void host_deliver(HostMouseLook& mouse, const std::vector<HostInput>& taken) {
    for (const HostInput& in : taken) {
        switch (in.kind) {
        case HostInput::KEY:
            pc_key_press(in.key);
            break;
        case HostInput::PLACE:
            pc_mouse_place(in.row, in.col);
            break;
        case HostInput::BUTTONS:
            pc_mouse_buttons(in.buttons);
            mouse.buttons = in.buttons;
            break;
        }
    }
}

bool host_rest_ends(const HostInputQueue& queue, const HostMouseLook& mouse, PcPoll what) {
    if (what == POLL_CLOCK) return false;
    return queue.arrivals != mouse.seen || (what == POLL_MOUSE && !queue.waiting.empty());
}

void host_rest_ended(const HostInputQueue& queue, HostMouseLook& mouse, PcPoll what, double now,
                     uint32_t virtual_now) {
    mouse.seen = queue.arrivals;
    if (what == POLL_MOUSE || what == POLL_KEY_PEEK)
        host_mouse_look(mouse, queue.arrivals, now, virtual_now);
}

// The processor's work since the last read comes before this read, the step after it.
uint32_t host_virtual_clock_read(uint32_t& virtual_time) {
    uint32_t now = (virtual_time + pc_cpu_take_hundredths()) % PC_HUNDREDTHS_PER_DAY;
    virtual_time = (now + pc_settings.clock_step) % PC_HUNDREDTHS_PER_DAY;
    return now;
}

bool host_cursor_blink_lit(double since_start) {
    return static_cast<long>(since_start / HOST_BLINK_HALF_MS) % 2 == 0;
}

bool host_text_shown() {
    uint8_t mode = video_bios_mode();
    return mode == 7 ? !video_hercules_graphics_shown() : mode <= 3;
}

bool host_picture_due(HostPictureDue& due, double now, bool now_anyway, bool cursor_visible) {
    bool text_shown = host_text_shown();
    bool changed = !due.ever || video_generation() != due.generation ||
                   (cursor_visible != due.cursor_visible && text_shown);
    if (!changed || (!now_anyway && now - due.shown < HOST_REFRESH_MS)) return false;
    due.generation = video_generation();
    due.cursor_visible = cursor_visible;
    due.ever = true;
    due.shown = now;
    return true;
}
