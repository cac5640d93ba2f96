// A scripted headless run: input comes from a script, one input command each time the program,
// waiting, polls the keyboard or the mouse (a button press waits for a poll of the mouse),
// and the clock is virtual, so a run goes the same way every time.
//
// Commands, one a line:
//   key NAME        a character, a key name (enter, esc, space, up, pgdn, f1, kpenter, ...) or a
//                   hex key word such as 1c0d
//   type TEXT       the characters of TEXT, one each poll
//   mouse ROW COL   the mouse to that pixel
//   press [BUTTON]  a button down (left, right or middle; left if none is named)
//   release [BUTTON]
//   click ROW COL   the mouse to that pixel, the left button down, and up at the next poll
//   wait N          N polls with nothing new
//   shot FILE.png   the current picture at the mode's own resolution
//   text FILE       the text screen as plain text
//   # comment
#pragma once

#include "pc/machine.h"

#include <string>
#include <vector>

// The script is used up and the program still waits for input.
constexpr int SCRIPT_ENDED_STATUS = 3;

class ScriptHost : public PcHost {
  public:
    // False, with a message naming the line, when the script cannot be read or understood.
    bool load_file(const std::string& path, std::string& error);
    bool load_text(const std::string& text, const std::string& name, std::string& error);

    void poll_input(PcPoll what) override;
    void idle(PcPoll what) override;
    uint32_t time_of_day() override;

    // At the program's end: the pictures and texts asked for after its last poll are taken, and
    // script lines the program never came to are reported.
    void finish();

    // How many commands have been carried out, for tests.
    size_t commands_done() const { return next_; }

  private:
    enum Kind { KEY, TYPE, MOUSE, PRESS, RELEASE, CLICK, WAIT, SHOT, TEXT };
    struct Command {
        Kind kind;
        int line;
        uint16_t key = 0;
        std::string text;
        int16_t row = 0, col = 0;
        uint8_t button = 1;
        long count = 0;
    };

    bool deliverable(const Command& c, PcPoll what) const;
    bool parse_line(const std::string& line, int number, std::string& error);
    void run_output(const Command& command);
    void press_key(uint16_t word, const Command& command);
    [[noreturn]] void script_ended();

    std::string name_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    size_t typed_ = 0; // characters of the current type command already typed
    long waited_ = 0;  // polls of the current wait command already passed
    bool release_pending_ = false;
    uint8_t buttons_ = 0;
    uint32_t clock_ = 0;
    bool clock_started_ = false;
    unsigned waiting_for_ = 0; // which polls the program rested on since the last command
    long rests_ = 0;           // rests in a row with nothing the script could give
};
