#include "script/script_host.h"

#include "pc/key_table.h"
#include "pc/pc.h"
#include "pc/quote.h"
#include "pc/video.h"
#include "script/output_file.h"
#include "script/png_write.h"
#include "script/record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Rests in a row, with the script used up, before the run is ended for want of input.
constexpr long RESTS_BEFORE_END = 200;

// One line without its '\n', and whether the '\n' was there; false at the end of the input.
// Reading stops once the line is longer than SCRIPT_LINE_LIMIT, which refuses it: a line without
// end (/dev/zero) takes neither memory nor time.
bool read_line(std::istream& in, std::string& line, bool& ended) {
    line.clear();
    ended = false;
    std::streambuf* buffer = in.rdbuf();
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    for (; c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        if (c == '\n') return ended = true;
        line += static_cast<char>(c);
        if (line.size() > SCRIPT_LINE_LIMIT) break;
    }
    return true;
}

const char* wanted(unsigned polls) {
    bool key = polls & (1u << POLL_KEY_READ | 1u << POLL_KEY_PEEK);
    bool mouse = polls & (1u << POLL_MOUSE);
    if (key && mouse) return "a key or the mouse";
    if (mouse) return "the mouse";
    if (key) return "a key";
    return "the clock, which stands still";
}

bool is_output(const ScriptCommand& c) {
    return c.kind == ScriptCommand::SHOT || c.kind == ScriptCommand::TEXT ||
           c.kind == ScriptCommand::SAID;
}

// A picture, a text or a processor that the next poll takes, whatever the program does.
bool is_next_now(const ScriptCommand& c) {
    return (is_output(c) || c.kind == ScriptCommand::CPU) && c.at == 0;
}

} // namespace

ScriptHost::Read ScriptHost::read_command(std::istream& in, long& line, long& last_at,
                                          ScriptCommand& command, std::string& error) {
    std::string& text = line_text_;
    std::string why;
    bool ended = false;
    while (read_line(in, text, ended)) {
        ++line;
        if (line == 1) recording_ = text.rfind(RECORD_FIRST_WORDS, 0) == 0;
        ScriptLine kind = script_parse_line(text, command, why);
        // A recording cut short, as by a crash, may end in the middle of a line: the lines
        // before it still replay.
        if (kind == SCRIPT_LINE_BAD && recording_ && !ended && text.size() <= SCRIPT_LINE_LIMIT)
            return READ_CUT;
        if (kind == SCRIPT_LINE_BLANK) continue;
        if (kind == SCRIPT_LINE_COMMAND && command.at != 0 && command.at < last_at) {
            kind = SCRIPT_LINE_BAD;
            why = pc_quote(text) + ": poll " + std::to_string(command.at) + " comes before poll " +
                  std::to_string(last_at) + " of an earlier line";
        }
        if (kind == SCRIPT_LINE_BAD) {
            error = name_ + " line " + std::to_string(line) + ": " + why;
            return READ_BAD;
        }
        if (command.at != 0) last_at = command.at;
        command.line = line;
        return READ_COMMAND;
    }
    return READ_END;
}

bool ScriptHost::check_all(std::istream& in, std::string& error) {
    long line = 0, last_at = 0;
    ScriptCommand command;
    Read read;
    do
        read = read_command(in, line, last_at, command, error);
    while (read == READ_COMMAND);
    return read != READ_BAD;
}

void ScriptHost::start(const std::string& name, std::unique_ptr<std::istream> in) {
    name_ = name;
    in_ = std::move(in);
    line_ = 0;
    last_at_ = 0;
    polls_ = 0;
    clock_given_ = 0;
    think_reads_ = 0;
    cut_line_ = 0;
    has_current_ = false;
    running_ = true;
    stopped_ = 0;
    done_ = typed_ = 0;
    waited_ = 0;
    release_pending_ = false;
    release_unseen_ = false;
    buttons_ = 0;
    clock_started_ = false;
    waiting_for_ = 0;
    rests_ = 0;
}

bool ScriptHost::load_file(const std::string& path, std::string& error) {
    name_ = path;
    std::error_code ec;
    auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::directory) {
        error = "the script " + pc_quote(path) + " is a directory";
        return false;
    }
    auto open = [&]() {
        auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
        if (!*in) {
            error = "the script " + pc_quote(path) + " cannot be read: " + std::strerror(errno);
            in.reset();
        }
        return in;
    };
    std::unique_ptr<std::istream> in = open();
    if (!in) return false;
    // A pipe can be read only once, so its lines are checked as the run reads them.
    if (type == std::filesystem::file_type::regular) {
        if (!check_all(*in, error)) return false;
        if (!(in = open())) return false;
    }
    start(path, std::move(in));
    return true;
}

bool ScriptHost::load_text(const std::string& text, const std::string& name, std::string& error) {
    name_ = name;
    std::istringstream check(text);
    if (!check_all(check, error)) return false;
    start(name, std::make_unique<std::istringstream>(text));
    return true;
}

// The next command, read from the script when it is needed; null at the script's end, or when
// a line cannot be understood, which stops the run.
const ScriptCommand* ScriptHost::current() {
    if (has_current_) return &current_;
    if (!in_ || stopped_) return nullptr;
    std::string error;
    switch (read_command(*in_, line_, last_at_, current_, error)) {
    case READ_COMMAND:
        has_current_ = true;
        return &current_;
    case READ_CUT:
        cut_line_ = line_;
        in_.reset();
        return nullptr;
    case READ_END:
        in_.reset();
        return nullptr;
    case READ_BAD:
        break;
    }
    std::fflush(stdout);
    std::fprintf(stderr, "veldar: %s\n", error.c_str());
    stop(SCRIPT_REFUSED_STATUS);
    return nullptr;
}

void ScriptHost::next() {
    has_current_ = false;
    ++done_;
}

// The host ends the run, having said why: at once while the program runs, and from finish
// once it has ended.
void ScriptHost::stop(int status) {
    stopped_ = status;
    in_.reset();
    has_current_ = false;
    if (running_) dos_exit(status);
}

// Lines said before the one found are passed over: a check names a line it waits for, not
// every line between.
void ScriptHost::check_said(const ScriptCommand& command) {
    for (size_t i = 0; i < said_.size(); ++i) {
        if (said_[i] != command.text) continue;
        said_.erase(said_.begin(), said_.begin() + static_cast<long>(i) + 1);
        return;
    }
    std::string heard;
    for (const std::string& line : said_)
        heard += "\n  \"" + line + "\"";
    std::fflush(stdout);
    std::fprintf(stderr,
                 "veldar: %s line %ld: the program has not said \"%s\"; since the last "
                 "check it said:%s\n",
                 name_.c_str(), command.line, command.text.c_str(),
                 heard.empty() ? " nothing" : heard.c_str());
    stop(SCRIPT_UNSAID_STATUS);
}

void ScriptHost::said(const std::string& line) {
    if (pc_settings.speak) std::fprintf(stderr, "%s\n", line.c_str());
    said_.push_back(line);
}

void ScriptHost::run_output(const ScriptCommand& command) {
    if (command.kind == ScriptCommand::SAID) {
        check_said(command);
        return;
    }
    std::string error;
    std::string name = command.text;
    int status = SCRIPT_OUTPUT_FAILED_STATUS;
    if (command.kind == ScriptCommand::SHOT) {
        PcPicture picture;
        video_picture(picture, true);
        // A recorded screenshot is saved again as the screenshot key saves it: never over what
        // is there, under the first free name instead.
        bool recorded = recording_ && command.at != 0;
        std::string taken;
        if (recorded && !output_check(name, OUTPUT_NEW, taken)) {
            std::string free = output_free_shot_name();
            std::fflush(stdout);
            std::fprintf(stderr, "veldar: %s line %ld: %s is there already; ", name_.c_str(),
                         command.line, pc_quote(name).c_str());
            if (free.empty())
                std::fprintf(stderr, "veldar-0001.png to veldar-%04d.png are all taken\n",
                             OUTPUT_SHOT_NAMES);
            else
                std::fprintf(stderr, "the picture is saved as %s\n", free.c_str());
            if (free.empty()) return stop(SCRIPT_OUTPUT_FAILED_STATUS);
            name = free;
        }
        if (recorded
                ? png_write_new(name, picture.width, picture.height, picture.pixels.data(), error)
                : png_write(name, picture.width, picture.height, picture.pixels.data(), error))
            return;
    } else {
        std::string screen = video_text_screen();
        if (!screen.empty() && output_write(name, screen, OUTPUT_REPLACE, error)) return;
        // As an unknown command is: the script asks for what this screen cannot give.
        if (screen.empty()) {
            error = "the screen shows graphics, not text";
            status = SCRIPT_REFUSED_STATUS;
        }
    }
    std::fflush(stdout);
    std::fprintf(stderr, "veldar: %s line %ld: %s cannot be written: %s\n", name_.c_str(),
                 command.line, pc_quote(name).c_str(), error.c_str());
    stop(status);
}

void ScriptHost::press_key(uint16_t word, const ScriptCommand& command) {
    if (!pc_key_press(word))
        std::fprintf(stderr, "veldar: %s line %ld: the keyboard buffer is full; the key is lost\n",
                     name_.c_str(), command.line);
}

void ScriptHost::set_buttons(const ScriptCommand& c, PcPoll what) {
    buttons_ = c.kind == ScriptCommand::PRESS ? buttons_ | c.button : buttons_ & ~c.button;
    pc_mouse_buttons(buttons_);
    if (c.kind == ScriptCommand::RELEASE) release_unseen_ = what != POLL_MOUSE;
}

// A command of its own poll, taken whether the program waits or not.
void ScriptHost::run_at(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::KEY:
        press_key(c.key, c);
        break;
    case ScriptCommand::MOUSE:
        pc_mouse_place(c.row, c.col);
        break;
    case ScriptCommand::PRESS:
    case ScriptCommand::RELEASE:
        // The recorded program read the buttons as it read them then; none is held back.
        set_buttons(c, POLL_MOUSE);
        break;
    default:
        run_now(c);
        break;
    }
}

// A new processor counts from the program's next work: the search never polls.
void ScriptHost::run_now(const ScriptCommand& c) {
    if (c.kind == ScriptCommand::CPU)
        pc_cpu_choose(static_cast<uint8_t>(c.count));
    else
        run_output(c);
}

void ScriptHost::poll_input(PcPoll what) {
    ++polls_;
    think_reads_ = 0;
    const ScriptCommand* c;
    while ((c = current()) &&
           (is_next_now(*c) || (c->kind == ScriptCommand::WAIT && c->count == 0))) {
        if (c->kind != ScriptCommand::WAIT) run_now(*c);
        next();
    }
    if (!c) {
        waiting_for_ |= 1u << what;
        return;
    }
    close_if_due();
    if (c->at != 0) {
        if (c->at < polls_) {
            std::fflush(stdout);
            std::fprintf(stderr,
                         "veldar: %s line %ld: poll %ld has gone by; the program is at poll %ld\n",
                         name_.c_str(), c->line, c->at, polls_);
            stop(SCRIPT_REFUSED_STATUS);
        }
        for (; c && c->at == polls_ && !stopped_; c = current()) {
            run_at(*c);
            next();
            rests_ = 0;
            waiting_for_ = 0;
        }
        return;
    }
    // This read shows the program a release made while it looked elsewhere; nothing more now.
    if (what == POLL_MOUSE && release_unseen_) {
        release_unseen_ = false;
        return;
    }
    // Input goes to a program that is waiting for it: one that has looked twice in a row and
    // found nothing. A single look, as when keys typed ahead are thrown away, is not a wait.
    if (pc_quiet_input_polls() < 2 || !deliverable(*c, what)) return;
    rests_ = 0;
    waiting_for_ = 0;
    switch (c->kind) {
    case ScriptCommand::KEY:
        press_key(c->key, *c);
        next();
        break;
    case ScriptCommand::TYPE: {
        bool shifted = false;
        const PcKey* key = pc_key_for_char(c->text[typed_], &shifted);
        press_key(shifted ? key->shift : key->plain, *c);
        if (++typed_ == c->text.size()) typed_ = 0, next();
        break;
    }
    case ScriptCommand::MOUSE:
        pc_mouse_place(c->row, c->col);
        next();
        break;
    case ScriptCommand::PRESS:
    case ScriptCommand::RELEASE:
        set_buttons(*c, what);
        next();
        break;
    case ScriptCommand::CLICK:
        if (!release_pending_) {
            pc_mouse_place(c->row, c->col);
            pc_mouse_buttons(buttons_ | 1);
            release_pending_ = true;
        } else {
            pc_mouse_buttons(buttons_);
            release_pending_ = false;
            release_unseen_ = what != POLL_MOUSE;
            next();
        }
        break;
    case ScriptCommand::WAIT:
        if (++waited_ >= c->count) waited_ = 0, next();
        break;
    case ScriptCommand::SHOT:
    case ScriptCommand::TEXT:
    case ScriptCommand::SAID:
    case ScriptCommand::CLOCK:
    case ScriptCommand::CLOSE:
    case ScriptCommand::CPU:
        break;
    }
}

void ScriptHost::close_if_due() {
    const ScriptCommand* c = current();
    if (!c || c->kind != ScriptCommand::CLOSE) return;
    next();
    in_.reset();
    std::fflush(stdout);
    if (running_) dos_exit(0);
}

int ScriptHost::finish(int status) {
    running_ = false;
    if (stopped_) return status;
    const ScriptCommand* c;
    while ((c = current()) && is_next_now(*c)) {
        run_now(*c);
        if (stopped_) return stopped_;
        next();
    }
    if (stopped_) return stopped_;
    if (c)
        std::fprintf(stderr, "veldar: %s: the program ended before line %ld of the script\n",
                     name_.c_str(), c->line);
    return status;
}

// A press waits for a poll of the mouse, so that no press goes by unseen, and for the program to
// have read the buttons since the last release, so that a release and the next press never fall
// between two of its reads. The rest can happen at any poll, as a key typed or a mouse moved
// while the program looks elsewhere.
bool ScriptHost::deliverable(const ScriptCommand& c, PcPoll what) const {
    if (c.at != 0 || c.kind == ScriptCommand::CLOCK || c.kind == ScriptCommand::CLOSE) return false;
    bool press =
        c.kind == ScriptCommand::PRESS || (c.kind == ScriptCommand::CLICK && !release_pending_);
    return what != POLL_CLOCK && (!press || (what == POLL_MOUSE && !release_unseen_));
}

// The program rests when it finds nothing new; if the script can give it nothing either, the
// run would never end.
void ScriptHost::idle(PcPoll what) {
    if (const ScriptCommand* c = current()) {
        // The polls that count up to an `at` go on, as do the reads of a clock command.
        if (deliverable(*c, what) || (c->at != 0 && what != POLL_CLOCK) ||
            (c->kind == ScriptCommand::CLOCK && what == POLL_CLOCK))
            return;
    }
    waiting_for_ |= 1u << what;
    if (++rests_ >= RESTS_BEFORE_END) script_ended();
}

void ScriptHost::script_ended() {
    std::fflush(stdout);
    const ScriptCommand* c = current();
    if (!c && cut_line_)
        std::fprintf(stderr,
                     "veldar: %s line %ld: the script ends cut short in the middle of this line, "
                     "and the program is waiting for %s\n",
                     name_.c_str(), cut_line_, wanted(waiting_for_));
    else if (!c)
        std::fprintf(stderr, "veldar: %s: the script has ended and the program is waiting for %s\n",
                     name_.c_str(), wanted(waiting_for_));
    else if (c->kind == ScriptCommand::CLOCK) {
        // The script reads the clock here and the program does not: a replay has gone its own
        // way.
        std::fprintf(stderr,
                     "veldar: %s line %ld: the clock is to be read next, but the program is "
                     "waiting for %s\n",
                     name_.c_str(), c->line, wanted(waiting_for_));
        stop(SCRIPT_REFUSED_STATUS);
        dos_exit(SCRIPT_REFUSED_STATUS);
    } else if (waiting_for_ & ~(1u << POLL_CLOCK))
        std::fprintf(stderr,
                     "veldar: %s line %ld: the button waits for the program to look at the "
                     "mouse, but the program is waiting for %s\n",
                     name_.c_str(), c->line, wanted(waiting_for_));
    else
        std::fprintf(stderr, "veldar: %s: the clock stands still and the program waits for it\n",
                     name_.c_str());
    stop(SCRIPT_ENDED_STATUS);
    dos_exit(SCRIPT_ENDED_STATUS);
}

// The computer's search reads the clock without resting, so its reads are counted instead.
void ScriptHost::think_too_long() {
    std::fflush(stdout);
    const ScriptCommand* c = current();
    if (c)
        std::fprintf(stderr,
                     "veldar: %s line %ld: the clock has been read %ld times since the program "
                     "last looked at the keyboard or the mouse\n",
                     name_.c_str(), c->line, SCRIPT_THINK_READS);
    else
        std::fprintf(stderr,
                     "veldar: %s: the script has ended, and the clock has been read %ld times "
                     "since the program last looked at the keyboard or the mouse\n",
                     name_.c_str(), SCRIPT_THINK_READS);
    stop(SCRIPT_ENDED_STATUS);
    dos_exit(SCRIPT_ENDED_STATUS);
}

// Past its last clock value a replay would go on with values the session never read: the
// computer's search, which reads the clock only between its depths, could run for hours on them.
void ScriptHost::recording_without_clock() {
    std::fflush(stdout);
    const ScriptCommand* c = current();
    int status = SCRIPT_ENDED_STATUS;
    if (c) {
        std::fprintf(stderr,
                     "veldar: %s line %ld: the program reads the clock, but the recording has no "
                     "value of it here: the replay has gone its own way\n",
                     name_.c_str(), c->line);
        status = SCRIPT_REFUSED_STATUS;
    } else if (cut_line_) {
        std::fprintf(stderr,
                     "veldar: %s line %ld: the recording ends cut short in the middle of this "
                     "line, and the program reads the clock\n",
                     name_.c_str(), cut_line_);
    } else {
        std::fprintf(stderr,
                     "veldar: %s: the recording has ended, and the program reads the clock\n",
                     name_.c_str());
    }
    stop(status);
    dos_exit(status);
}

uint32_t ScriptHost::time_of_day() {
    if (++think_reads_ > SCRIPT_THINK_READS) think_too_long();
    // Past a recording's last value the session had ended: what is asked for there is taken
    // now, as at the program's end.
    if (recording_)
        for (const ScriptCommand* c; (c = current()) && is_next_now(*c);) {
            run_now(*c);
            next();
        }
    close_if_due();
    if (const ScriptCommand* c = current(); c && c->kind == ScriptCommand::CLOCK) {
        uint64_t later = static_cast<uint64_t>(c->step) * static_cast<uint64_t>(clock_given_);
        clock_ = static_cast<uint32_t>((c->clock + later) % PC_HUNDREDTHS_PER_DAY);
        clock_started_ = true;
        rests_ = 0;
        if (++clock_given_ == c->count) clock_given_ = 0, next();
        return clock_;
    }
    // A recording holds every value the session read from the clock.
    if (recording_) recording_without_clock();
    if (!clock_started_) {
        clock_ = pc_settings.clock_start % PC_HUNDREDTHS_PER_DAY;
        clock_started_ = true;
        return clock_;
    }
    // The processor's work since the last read moves the clock on too.
    clock_ = (clock_ + pc_settings.clock_step + pc_cpu_take_hundredths()) % PC_HUNDREDTHS_PER_DAY;
    return clock_;
}
