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
