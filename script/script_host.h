// A scripted headless run: input comes from a script, one input command each time the program,
// waiting, polls the keyboard or the mouse (a button press waits for a poll of the mouse), or
// at the very poll an `at` names, as a recorded session does; and the clock is virtual, giving
// the values of `clock` lines where the script has them, so a run goes the same way every time.
//
// The script language (its commands, when each is taken, and the exit statuses) is described
// once, for users, in README.md under "Scripted headless runs"; a change here goes there too.
#pragma once

#include "pc/machine.h"
#include "script/exit_status.h"
#include "script/script_limits.h"

#include <deque>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

struct ScriptCommand {
    enum Kind {
        KEY,
        TYPE,
        MOUSE,
        PRESS,
        RELEASE,
        CLICK,
        WAIT,
        SHOT,
        TEXT,
        SAID,
        CLOCK,
        CLOSE,
        CPU
    };
    Kind kind = KEY;
    long line = 0;
    uint16_t key = 0;
    std::string text; // the characters to type, the file to write, or the words to find said
    int16_t row = 0, col = 0;
    uint8_t button = 1;
    long count = 0;     // polls to wait, values of the clock, or the processor
    long at = 0;        // the poll, from 1, at which the command is taken; 0 when it waits
    uint32_t clock = 0; // the first value the clock gives
    uint32_t step = 0;  // and how far each next value is after the one before
};

enum ScriptLine { SCRIPT_LINE_BLANK, SCRIPT_LINE_COMMAND, SCRIPT_LINE_BAD };

// One line, without its line end: a blank or comment line, a command, or a bad line, with the
// line quoted and the reason in `why`.
ScriptLine script_parse_line(std::string_view line, ScriptCommand& command, std::string& why);

class ScriptHost : public PcHost {
  public:
    // False, with a message naming the script or its line, when the script cannot be read or a
    // line cannot be understood. A file is read through once to check every line, then a line
    // at a time as the run comes to it; a pipe is checked as it is read.
    bool load_file(const std::string& path, std::string& error);
    bool load_text(const std::string& text, const std::string& name, std::string& error);

    void poll_input(PcPoll what) override;
    void idle(PcPoll what) override;
    uint32_t time_of_day() override;
    // Kept for `expect-said`, and written to standard error when VELDAR_SPEAK asks.
    void said(const std::string& line) override;

    // At the program's end, given its exit status: the pictures and texts asked for after its
    // last poll are taken, script lines the program never came to are reported, and the status
    // of the run comes back (a failed picture or text, or a bad line, has its own).
    int finish(int status);

    // How many commands have been carried out, for tests.
    size_t commands_done() const { return done_; }

  private:
    // READ_CUT: the last line breaks off before its end and cannot be understood.
    enum Read { READ_COMMAND, READ_END, READ_BAD, READ_CUT };
    // `last_at` is the poll of the last `at` read, which the next may not go below.
    Read read_command(std::istream& in, long& line, long& last_at, ScriptCommand& command,
                      std::string& error);
    bool check_all(std::istream& in, std::string& error);
    void start(const std::string& name, std::unique_ptr<std::istream> in);
    const ScriptCommand* current();
    void next();
    void stop(int status);

    bool deliverable(const ScriptCommand& c, PcPoll what) const;
    void run_output(const ScriptCommand& command);
    // An `expect-said`: the line must be among those said since the last one found.
    void check_said(const ScriptCommand& command);
    // A command taken at a poll whatever the program does: a picture, a text or a processor.
    void run_now(const ScriptCommand& command);
    void press_key(uint16_t word, const ScriptCommand& command);
    void set_buttons(const ScriptCommand& command, PcPoll what);
    void run_at(const ScriptCommand& command);
    [[noreturn]] void script_ended();
    [[noreturn]] void think_too_long();
    [[noreturn]] void recording_without_clock();
    // At a `close` line: the run ends as closing the window ends it.
    void close_if_due();

    std::string name_;
    std::unique_ptr<std::istream> in_; // the rest of the script; null once it is used up
    long line_ = 0;                    // lines read so far
    long cut_line_ = 0;                // the line the script broke off in, once come to
    bool recording_ = false;           // the script is a recorded session
    long last_at_ = 0;                 // the poll of the last `at` read
    std::string line_text_;            // the line last read, its room kept for the next
    ScriptCommand current_;
    bool has_current_ = false;
    bool running_ = false; // the program runs: stopping the run ends the program
    int stopped_ = 0;      // the status with which the host itself ended the run, said why
    size_t done_ = 0;
    size_t typed_ = 0; // characters of the current type command already typed
    long waited_ = 0;  // polls of the current wait command already passed
    bool release_pending_ = false;
    bool release_unseen_ = false; // a release the program has not yet read
    uint8_t buttons_ = 0;
    long polls_ = 0;       // keyboard and mouse polls so far, as `at` counts them
    long clock_given_ = 0; // values of the current clock command already given
    long think_reads_ = 0; // reads of the clock since the last keyboard or mouse poll
    uint32_t clock_ = 0;
    bool clock_started_ = false;
    std::deque<std::string> said_; // lines said since the last one that `expect-said` found
    unsigned waiting_for_ = 0;     // which polls the program rested on since the last command
    long rests_ = 0;               // rests in a row with nothing the script could give
};
