// The window's side of the machine, on the program's thread: it brings the window's input to
// the keyboard BIOS and the mouse driver, keeps the clock, and hands pictures to the window.
#pragma once

#include "front/host_input.h"
#include "pc/machine.h"
#include "pc/video.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

// Everything the window's thread and the program's thread share, each field under `lock`.
struct WindowShared {
    std::mutex lock;
    std::condition_variable changed; // input arrived, the screen is wanted, the program ended
    HostInputQueue input;
    bool screen_wanted = false;
    bool window_open = false; // the window's thread now waits for SDL events, not `changed`
    bool picture_new = false;
    PcPicture picture;
    // For the timing probe: the picture was handed over as the program began to wait, and the
    // screen changed no earlier than `picture_changed` (when `picture_change_known`).
    bool picture_waiting = false;
    bool picture_change_known = false;
    std::chrono::steady_clock::time_point picture_changed;
    bool warp_wanted = false;
    int16_t warp_row = 0, warp_col = 0;
    bool program_ended = false;
    int status = 0;
    bool shot_wanted = false; // the screenshot key was pressed
    uint8_t cpu = 0;          // the processor chosen in the window (Ctrl+F11, Ctrl+F12)
    bool cpu_chosen = false;  // and not yet put in the machine
    std::string shot_said;    // where the screenshot went, or why it did not, for the title
    std::string record_said;  // why the recording cannot be written, for the title from then on
};

// Wakes the window's thread, wherever it waits. Call with `lock` held.
void window_wake(WindowShared& shared);

class WindowHost : public PcHost {
  public:
    explicit WindowHost(WindowShared& shared);
    void poll_input(PcPoll what) override;
    void idle(PcPoll what) override;
    uint32_t time_of_day() override;
    void screen_needed() override;
    void mouse_moved_by_program(int16_t x, int16_t y) override;
    void said(const std::string& line) override;

    // The program has returned with this status.
    void program_ended(int status);

  private:
    // Renders the picture and hands it over if it has changed; unless `now_anyway`, not more
    // often than the monitor's refresh. `waiting`: the program is about to rest.
    void publish(bool now_anyway, bool waiting = false);
    // Notes when the screen may first have changed since the picture was last handed over: no
    // earlier than the host's previous look at it.
    void note_change(std::chrono::steady_clock::time_point now);
    // Saves the picture as the scripted `shot` takes it, in the current folder.
    void save_shot();
    // Hands the window the recording's first failed write, once.
    void note_record_failure();

    // Milliseconds since the host started.
    double ms(std::chrono::steady_clock::time_point t) const;

    WindowShared& shared_;
    PcPicture rendered_;
    HostPictureDue due_;
    bool screen_needed_ = false;
    std::chrono::steady_clock::time_point started_;
    uint32_t virtual_time_ = 0;
    uint32_t looked_generation_ = 0;
    std::chrono::steady_clock::time_point looked_at_;
    bool change_known_ = false;
    std::chrono::steady_clock::time_point changed_;
    bool recording_ = false;
    bool record_failure_told_ = false;
    long think_reads_ = 0; // reads of the clock since the last keyboard or mouse poll
    // Looked at with `lock` held, as it counts the shared arrivals.
    HostMouseLook mouse_;
};
