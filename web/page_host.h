// The page's side of the machine: it brings the page's input to the keyboard BIOS and the mouse
// driver (or a script's, in a scripted run), keeps the clock, shows the picture on the canvas,
// and lets the browser run whenever the program waits.
#pragma once

#include "front/host_input.h"
#include "pc/machine.h"
#include "pc/video.h"

#include <cstdint>

// Input from the page's event handlers, which run while the program rests.
extern HostInputQueue page_input;

// A processor chosen on the page and not yet put in the machine, or PC_CPU_COUNT.
extern uint8_t page_cpu_chosen;

class PageHost : public PcHost {
  public:
    // With a script host, input and the clock come from it and the picture is shown as a
    // scripted run makes it; without, from the page's events and the DOS clock.
    explicit PageHost(PcHost* script);
    void poll_input(PcPoll what) override;
    void idle(PcPoll what) override;
    uint32_t time_of_day() override;
    void screen_needed() override;
    void said(const std::string& line) override;

    // Shows the picture as it stands now, whatever was shown before: the last one, when the
    // program has ended, so with the text cursor lit, as a still picture is best seen.
    void show_now() { present(true, true); }

  private:
    // Draws the picture on the canvas if it has changed; unless `now_anyway`, not more often
    // than the monitor's refresh. `cursor_lit`: the text cursor lit whatever its blink.
    void present(bool now_anyway, bool cursor_lit = false);
    // Hands the browser a turn if the program has kept it for a frame's time.
    void yield_if_due();

    PcHost* script_;
    PcPicture picture_;
    HostPictureDue due_;
    bool screen_needed_ = false;
    double started_ = 0, yielded_ = 0; // milliseconds of the page's clock
    uint32_t virtual_time_ = 0;
    uint32_t yielded_virtual_time_ = 0; // the virtual clock's time at the last turn handed over
    HostMouseLook mouse_;
};
