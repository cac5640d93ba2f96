#include "app/script_host.h"

#include "app/png_write.h"
#include "pc/key_table.h"
#include "pc/pc.h"
#include "pc/quote.h"
#include "pc/video.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Rests in a row, with the script used up, before the run is ended for want of input.
constexpr long RESTS_BEFORE_END = 200;
constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 60 * 60 * 100;

// One line without its '\n'; false at the end of the input. Only the first SCRIPT_LINE_LIMIT + 1
// bytes of a line are kept, so that a line without end takes no memory.
bool read_line(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc())
        if (line.size() <= SCRIPT_LINE_LIMIT) line += static_cast<char>(c);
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
    return c.kind == ScriptCommand::SHOT || c.kind == ScriptCommand::TEXT;
}

} // namespace

ScriptHost::Read ScriptHost::read_command(std::istream& in, long& line, ScriptCommand& command,
                                          std::string& error) {
    std::string& text = line_text_;
    std::string why;
    while (read_line(in, text)) {
        ++line;
        ScriptLine kind = script_parse_line(text, command, why);
        if (kind == SCRIPT_LINE_BLANK) continue;
        if (kind == SCRIPT_LINE_BAD) {
            error = name_ + " line " + std::to_string(line) + ": " + why;
            return READ_BAD;
        }
        command.line = line;
        return READ_COMMAND;
    }
    return READ_END;
}

bool ScriptHost::check_all(std::istream& in, std::string& error) {
    long line = 0;
    ScriptCommand command;
    Read read;
    do
        read = read_command(in, line, command, error);
    while (read == READ_COMMAND);
    return read == READ_END;
}

void ScriptHost::start(const std::string& name, std::unique_ptr<std::istream> in) {
    name_ = name;
    in_ = std::move(in);
    line_ = 0;
    has_current_ = false;
    running_ = true;
    stopped_ = 0;
    done_ = typed_ = 0;
    waited_ = 0;
    release_pending_ = false;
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
    switch (read_command(*in_, line_, current_, error)) {
    case READ_COMMAND:
        has_current_ = true;
        return &current_;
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

void ScriptHost::run_output(const ScriptCommand& command) {
    std::string error;
    if (command.kind == ScriptCommand::SHOT) {
        PcPicture picture;
        video_picture(picture, true);
        if (png_write(command.text, picture.width, picture.height, picture.pixels.data(), error))
            return;
    } else {
        // Written data may fail only as it is flushed, so the file's close is checked too.
        std::string screen = video_text_screen();
        std::FILE* file = std::fopen(command.text.c_str(), "w");
        if (file) {
            bool written = std::fwrite(screen.data(), 1, screen.size(), file) == screen.size();
            int write_errno = errno;
            if (std::fclose(file) == 0 && written) return;
            if (!written) errno = write_errno;
        }
        error = std::strerror(errno);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "veldar: %s line %ld: %s cannot be written: %s\n", name_.c_str(),
                 command.line, pc_quote(command.text).c_str(), error.c_str());
    stop(SCRIPT_OUTPUT_FAILED_STATUS);
}

void ScriptHost::press_key(uint16_t word, const ScriptCommand& command) {
    if (!pc_key_press(word))
        std::fprintf(stderr, "veldar: %s line %ld: the keyboard buffer is full; the key is lost\n",
                     name_.c_str(), command.line);
}

void ScriptHost::poll_input(PcPoll what) {
    const ScriptCommand* c;
    while ((c = current()) &&
           (is_output(*c) || (c->kind == ScriptCommand::WAIT && c->count == 0))) {
        if (is_output(*c)) run_output(*c);
        next();
    }
    if (!c) {
        waiting_for_ |= 1u << what;
        return;
    }
    // Input goes to a program that is waiting for it, not to one that has just had some.
    if (pc_quiet_input_polls() == 0 || !deliverable(*c, what)) return;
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
        buttons_ = c->kind == ScriptCommand::PRESS ? buttons_ | c->button : buttons_ & ~c->button;
        pc_mouse_buttons(buttons_);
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
            next();
        }
        break;
    case ScriptCommand::WAIT:
        if (++waited_ >= c->count) waited_ = 0, next();
        break;
    case ScriptCommand::SHOT:
    case ScriptCommand::TEXT:
        break;
    }
}

int ScriptHost::finish(int status) {
    running_ = false;
    if (stopped_) return status;
    const ScriptCommand* c;
    while ((c = current()) && is_output(*c)) {
        run_output(*c);
        if (stopped_) return stopped_;
        next();
    }
    if (stopped_) return stopped_;
    if (c)
        std::fprintf(stderr, "veldar: %s: the program ended before line %ld of the script\n",
                     name_.c_str(), c->line);
    return status;
}

// A button going down waits for a poll of the mouse, so that no press goes by unseen; the rest
// can happen at any poll, as a key typed or a mouse moved while the program looks elsewhere.
bool ScriptHost::deliverable(const ScriptCommand& c, PcPoll what) const {
    bool press =
        c.kind == ScriptCommand::PRESS || (c.kind == ScriptCommand::CLICK && !release_pending_);
    return what != POLL_CLOCK && (!press || what == POLL_MOUSE);
}

// The program rests when it finds nothing new; if the script can give it nothing either, the
// run would never end.
void ScriptHost::idle(PcPoll what) {
    if (const ScriptCommand* c = current(); c && deliverable(*c, what)) return;
    waiting_for_ |= 1u << what;
    if (++rests_ >= RESTS_BEFORE_END) script_ended();
}

void ScriptHost::script_ended() {
    std::fflush(stdout);
    const ScriptCommand* c = current();
    if (!c)
        std::fprintf(stderr, "veldar: %s: the script has ended and the program is waiting for %s\n",
                     name_.c_str(), wanted(waiting_for_));
    else if (waiting_for_ & ~(1u << POLL_CLOCK))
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

uint32_t ScriptHost::time_of_day() {
    if (!clock_started_) {
        clock_ = pc_settings.clock_start % HUNDREDTHS_PER_DAY;
        clock_started_ = true;
        return clock_;
    }
    clock_ = (clock_ + pc_settings.clock_step) % HUNDREDTHS_PER_DAY;
    return clock_;
}
