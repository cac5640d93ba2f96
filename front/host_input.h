// One input path for every front end: the host's events (a key, the pointer's place, the
// buttons) queued as the PC's input, the share of it that each of the program's polls takes,
// the rests that input ends, the virtual clock, and when a new picture is due. Each front end
// keeps only what its platform needs: the window its thread and lock, the page its browser.
// Time is in milliseconds of the host's monotonic clock.
#pragma once

#include "front/window_layout.h"
#include "pc/machine.h"

#include <cstdint>
#include <deque>
#include <vector>

// The longest stretch between two pictures while the screen changes: the monitor's refresh.
constexpr double HOST_REFRESH_MS = 16;
// The text cursor blinks at about 1.9 Hz: lit for one half of the cycle, dark for the other.
constexpr double HOST_BLINK_HALF_MS = 267;
// The longest rest: a little longer than a tick of the BIOS timer, so that a rest on the real
// clock always ends at its next tick.
constexpr double HOST_REST_MS = 60;

// The stretch without a look at the mouse after which a click made meanwhile is gone: a tick of
// the BIOS timer, in real time and in hundredths of the DOS clock.
constexpr double HOST_MOUSE_AWAY_MS = 55;
constexpr uint32_t HOST_MOUSE_AWAY_HUNDREDTHS = 5;

// One piece of input on its way from the host's events to the machine.
struct HostInput {
    enum Kind : uint8_t { KEY, PLACE, BUTTONS };
    Kind kind = KEY;
    uint16_t key = 0;         // KEY: the BIOS key word
    int16_t row = 0, col = 0; // PLACE: the picture pixel under the host pointer
    uint8_t buttons = 0;      // BUTTONS: the state of all three
    uint32_t arrival = 0;     // its number in the count of `arrivals`
};

// The input waiting for the program, numbered as it arrives, and what the host last sent of the
// pointer, so that a move within one pixel, or an event that leaves the buttons as they were,
// sends nothing.
struct HostInputQueue {
    std::deque<HostInput> waiting;
    uint32_t arrivals = 0; // counts the input sent, so that a rest sees what is new
    int16_t placed_row = -1, placed_col = -1;
    uint8_t buttons = 0;
};

// Each returns whether it sent anything. Only the pointer's latest place matters to the
// program: a place replaces one still waiting right before it.
bool host_send_key(HostInputQueue& queue, uint16_t word);
bool host_send_place(HostInputQueue& queue, int16_t row, int16_t col);
bool host_send_buttons(HostInputQueue& queue, uint8_t buttons);
// The pointer over host pixel (x, y), where a picture_width x picture_height picture is shown
// over `shown`: sends the picture pixel shown there (window_pixel_at).
bool host_send_pointer(HostInputQueue& queue, const WindowRect& shown, int picture_width,
                       int picture_height, int x, int y);

// The program's last look at the mouse (a read, or a rest at a prompt that reads it): the input
// arrivals counted then, the host's time and the virtual clock's; and the buttons that the
// driver has been given since. `seen`: the arrivals counted at the last poll or rest.
struct HostMouseLook {
    uint32_t arrivals = 0;
    double when = 0;
    uint32_t virtual_time = 0;
    uint8_t buttons = 0;
    uint32_t seen = 0;
};

// Moves into `taken` what this poll takes from `queue`, at host time `now` and virtual time
// `virtual_now`. A button change reaches the driver only when the program reads the mouse, one
// change per read, and the mouse input after it waits for the next read: a quick click at a
// prompt reaches the program whole, and a press is seen where it was made. Keys do not wait.
// But when the program has been away from the mouse (busy, not reading it, for longer than a
// tick), the buttons that changed since its last look are read as the driver holds them now, as
// the PC's program read them: a click made and let go meanwhile is gone, and a button still held
// is seen held.
void host_poll_take(HostInputQueue& queue, HostMouseLook& mouse, PcPoll what, double now,
                    uint32_t virtual_now, std::vector<HostInput>& taken);
// Gives the keyboard BIOS and the mouse driver what a poll took.
void host_deliver(HostMouseLook& mouse, const std::vector<HostInput>& taken);

// Whether input has arrived that ends a rest in this wait at once: anything new since the last
// poll, or mouse input held back for this read of the mouse. A wait on the clock ignores input.
bool host_rest_ends(const HostInputQueue& queue, const HostMouseLook& mouse, PcPoll what);
// A rest has ended at `now`: each arrival ends one rest, so input that this poll does not take
// waits for its own; and a rest at a prompt that reads the mouse watches it, so that a click
// that ends it is taken.
void host_rest_ended(const HostInputQueue& queue, HostMouseLook& mouse, PcPoll what, double now,
                     uint32_t virtual_now);

// Reads the virtual clock, which moves only when it is read: by the clock step, and by the time
// of the processor's work since the read before.
uint32_t host_virtual_clock_read(uint32_t& virtual_time);

// When the host shows a new picture of the screen.
struct HostPictureDue {
    uint32_t generation = 0;
    bool cursor_visible = false;
    bool ever = false;
    double shown = 0;
};

// Whether the screen shows text (a text mode, or Hercules's text page).
bool host_text_shown();
// Whether the text cursor is lit `since_start` milliseconds into the run.
bool host_cursor_blink_lit(double since_start);
// Whether a new picture is due at `now`, with the text cursor lit or not: the screen has changed
// (or the cursor blinked while text is shown), and the last picture is a refresh old unless
// `now_anyway`. When it is due, it is counted as shown.
bool host_picture_due(HostPictureDue& due, double now, bool now_anyway, bool cursor_visible);
