// Which of the input waiting for the program one poll takes, for the window's host and the
// page's alike. Each piece of input carries its number in the order of arrival.
#pragma once

#include "pc/machine.h"

#include <cstdint>
#include <deque>
#include <vector>

// The stretch without a look at the mouse after which a click made meanwhile is gone: a tick of
// the BIOS timer, in real time and in hundredths of the DOS clock.
constexpr int HOST_MOUSE_AWAY_MS = 55;
constexpr uint32_t HOST_MOUSE_AWAY_HUNDREDTHS = 5;

// The program's last look at the mouse (a read, or a rest at a prompt that reads it), as a host
// keeps it: the input arrivals counted then, the host's own time and the virtual clock's; and
// the buttons that the driver has been given since. Time is the host's time type.
template <typename Time> struct HostMouseLook {
    uint32_t arrivals = 0;
    Time when{};
    uint32_t virtual_time = 0;
    uint8_t buttons = 0;

    void look(uint32_t arrivals_now, Time now, uint32_t virtual_now) {
        arrivals = arrivals_now;
        when = now;
        virtual_time = virtual_now;
    }
    // The program has done other things for longer than a tick (`tick` in the host's time) since.
    template <typename Span> bool away(Time now, Span tick, uint32_t virtual_now) const {
        constexpr uint32_t day = 24u * 60 * 60 * 100;
        uint32_t moved = (virtual_now + day - virtual_time) % day;
        return now - when > tick ||
               (pc_settings.virtual_clock && moved > HOST_MOUSE_AWAY_HUNDREDTHS);
    }
};

// Moves into `taken` what this poll takes from `waiting`. A button change reaches the driver
// only when the program reads the mouse, one change per read, and the mouse input after it
// waits for the next read: a quick click at a prompt reaches the program whole, and a press is
// seen where it was made. Keys do not wait. But when the program has been `away` from the mouse
// (busy, not reading it), the buttons that changed since its last look (arrivals after `looked`)
// are read as the driver holds them now, as the PC's program read them: a click made and let go
// meanwhile is gone, and a button still held is seen held. `buttons`: the state the driver has.
template <typename Input>
void host_take_input(std::deque<Input>& waiting, PcPoll what, bool away, uint32_t looked,
                     uint8_t buttons, std::vector<Input>& taken) {
    if (what == POLL_MOUSE && away) {
        size_t last = waiting.size();
        uint8_t before = buttons;
        for (size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].kind != Input::BUTTONS) continue;
            if (waiting[i].arrival > looked)
                last = i;
            else
                before = waiting[i].buttons;
        }
        bool changed = last < waiting.size() && waiting[last].buttons != before;
        size_t i = 0;
        for (auto it = waiting.begin(); it != waiting.end(); ++i) {
            bool dropped =
                it->kind == Input::BUTTONS && it->arrival > looked && (i != last || !changed);
            it = dropped ? waiting.erase(it) : it + 1;
        }
    }
    bool mouse_done = false;
    for (auto it = waiting.begin(); it != waiting.end();) {
        bool take = it->kind == Input::KEY || !mouse_done;
        if (take && it->kind == Input::BUTTONS) {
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
}
