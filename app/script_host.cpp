#include "app/script_host.h"

#include "app/png_write.h"
#include "pc/key_table.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Rests in a row, with the script used up, before the run is ended for want of input.
constexpr long RESTS_BEFORE_END = 200;
constexpr uint32_t HUNDREDTHS_PER_DAY = 24u * 60 * 60 * 100;

bool parse_int(const std::string& text, long low, long high, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

bool parse_button(const std::string& text, uint8_t& button) {
    if (text.empty() || text == "left")
        button = 1;
    else if (text == "right")
        button = 2;
    else if (text == "middle")
        button = 4;
    else
        return false;
    return true;
}

// A single character, a key name, or a hex key word.
bool parse_key(const std::string& text, uint16_t& word) {
    if (text.size() == 1) {
        bool shifted = false;
        const PcKey* key = pc_key_for_char(text[0], &shifted);
        if (!key) return false;
        word = shifted ? key->shift : key->plain;
        return true;
    }
    if (const PcKey* key = pc_key_by_name(text.c_str())) {
        word = key->plain;
        return true;
    }
    if (text.size() > 4) return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0') return false;
    word = static_cast<uint16_t>(value);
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

} // namespace

bool ScriptHost::load_file(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return load_text(text.str(), path, error);
}

bool ScriptHost::load_text(const std::string& text, const std::string& name, std::string& error) {
    name_ = name;
    commands_.clear();
    next_ = typed_ = 0;
    waited_ = 0;
    release_pending_ = false;
    buttons_ = 0;
    clock_started_ = false;
    waiting_for_ = 0;
    rests_ = 0;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
        if (!parse_line(line, number, error)) return false;
    return true;
}

bool ScriptHost::parse_line(const std::string& raw, int number, std::string& error) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return true;
    size_t space = line.find_first_of(" \t", start);
    std::string verb =
        line.substr(start, space == std::string::npos ? std::string::npos : space - start);
    std::string rest;
    if (space != std::string::npos) {
        size_t arg = line.find_first_not_of(" \t", space);
        if (arg != std::string::npos) rest = line.substr(arg);
    }
    auto fail = [&](const std::string& why) {
        error = name_ + " line " + std::to_string(number) + ": " + why;
        return false;
    };
    Command c{};
    c.line = number;
    std::istringstream words(rest);
    std::string a, b, extra;
    words >> a >> b >> extra;
    auto row_col = [&]() {
        long row = 0, col = 0;
        if (!parse_int(a, 0, 1023, row) || !parse_int(b, 0, 1023, col) || !extra.empty())
            return false;
        c.row = static_cast<int16_t>(row);
        c.col = static_cast<int16_t>(col);
        return true;
    };
    if (verb == "key") {
        c.kind = KEY;
        if (rest.empty()) return fail("key needs a character, a key name or a hex key word");
        // A key that is itself a blank or '#' is written as its name: space, or 23.
        if (!parse_key(rest, c.key)) return fail("unknown key \"" + rest + "\"");
    } else if (verb == "type") {
        c.kind = TYPE;
        c.text = rest;
        for (char ch : rest) {
            bool shifted = false;
            if (!pc_key_for_char(ch, &shifted))
                return fail(std::string("no key types the character \"") + ch + "\"");
        }
    } else if (verb == "mouse" || verb == "click") {
        c.kind = verb == "mouse" ? MOUSE : CLICK;
        if (!row_col()) return fail(verb + " needs a pixel row and column");
    } else if (verb == "press" || verb == "release") {
        c.kind = verb == "press" ? PRESS : RELEASE;
        if (!b.empty() || !parse_button(a, c.button))
            return fail(verb + " takes left, right or middle");
    } else if (verb == "wait") {
        c.kind = WAIT;
        if (!parse_int(a, 0, 100000000, c.count) || !b.empty())
            return fail("wait needs a number of polls");
    } else if (verb == "shot" || verb == "text") {
        c.kind = verb == "shot" ? SHOT : TEXT;
        if (rest.empty()) return fail(verb + " needs a file name");
        c.text = rest;
    } else {
        return fail("unknown command \"" + verb + "\"");
    }
    commands_.push_back(c);
    return true;
}

void ScriptHost::run_output(const Command& command) {
    std::string error;
    if (command.kind == SHOT) {
        PcPicture picture;
        video_picture(picture, true);
        if (png_write(command.text, picture.width, picture.height, picture.pixels.data(), error))
            return;
    } else {
        std::ofstream out(command.text);
        out << video_text_screen();
        if (out) return;
        error = "cannot be written";
    }
    std::fprintf(stderr, "veldar: %s line %d: %s: %s\n", name_.c_str(), command.line,
                 command.text.c_str(), error.c_str());
}

void ScriptHost::press_key(uint16_t word, const Command& command) {
    if (!pc_key_press(word))
        std::fprintf(stderr, "veldar: %s line %d: the keyboard buffer is full; the key is lost\n",
                     name_.c_str(), command.line);
}

void ScriptHost::poll_input(PcPoll what) {
    while (next_ < commands_.size() &&
           (commands_[next_].kind == SHOT || commands_[next_].kind == TEXT ||
            (commands_[next_].kind == WAIT && commands_[next_].count == 0)))
        if (commands_[next_].kind == WAIT)
            ++next_;
        else
            run_output(commands_[next_++]);
    if (next_ == commands_.size()) {
        waiting_for_ |= 1u << what;
        return;
    }
    // Input goes to a program that is waiting for it, not to one that has just had some.
    const Command& c = commands_[next_];
    if (pc_quiet_input_polls() == 0 || !deliverable(c, what)) return;
    rests_ = 0;
    waiting_for_ = 0;
    switch (c.kind) {
    case KEY:
        press_key(c.key, c);
        ++next_;
        break;
    case TYPE: {
        bool shifted = false;
        const PcKey* key = pc_key_for_char(c.text[typed_], &shifted);
        press_key(shifted ? key->shift : key->plain, c);
        if (++typed_ == c.text.size()) typed_ = 0, ++next_;
        break;
    }
    case MOUSE:
        pc_mouse_place(c.row, c.col);
        ++next_;
        break;
    case PRESS:
    case RELEASE:
        buttons_ = c.kind == PRESS ? buttons_ | c.button : buttons_ & ~c.button;
        pc_mouse_buttons(buttons_);
        ++next_;
        break;
    case CLICK:
        if (!release_pending_) {
            pc_mouse_place(c.row, c.col);
            pc_mouse_buttons(buttons_ | 1);
            release_pending_ = true;
        } else {
            pc_mouse_buttons(buttons_);
            release_pending_ = false;
            ++next_;
        }
        break;
    case WAIT:
        if (++waited_ >= c.count) waited_ = 0, ++next_;
        break;
    case SHOT:
    case TEXT:
        break;
    }
}

void ScriptHost::finish() {
    while (next_ < commands_.size() &&
           (commands_[next_].kind == SHOT || commands_[next_].kind == TEXT))
        run_output(commands_[next_++]);
    if (next_ < commands_.size())
        std::fprintf(stderr, "veldar: %s: the program ended before line %d of the script\n",
                     name_.c_str(), commands_[next_].line);
}

// A button going down waits for a poll of the mouse, so that no press goes by unseen; the rest
// can happen at any poll, as a key typed or a mouse moved while the program looks elsewhere.
bool ScriptHost::deliverable(const Command& c, PcPoll what) const {
    bool press = c.kind == PRESS || (c.kind == CLICK && !release_pending_);
    return what != POLL_CLOCK && (!press || what == POLL_MOUSE);
}

// The program rests when it finds nothing new; if the script can give it nothing either, the
// run would never end.
void ScriptHost::idle(PcPoll what) {
    if (next_ < commands_.size() && deliverable(commands_[next_], what)) return;
    waiting_for_ |= 1u << what;
    if (++rests_ >= RESTS_BEFORE_END) script_ended();
}

void ScriptHost::script_ended() {
    std::fflush(stdout);
    if (next_ == commands_.size())
        std::fprintf(stderr, "veldar: %s: the script has ended and the program is waiting for %s\n",
                     name_.c_str(), wanted(waiting_for_));
    else if (waiting_for_ & ~(1u << POLL_CLOCK))
        std::fprintf(stderr,
                     "veldar: %s line %d: the button waits for the program to look at the "
                     "mouse, but the program is waiting for %s\n",
                     name_.c_str(), commands_[next_].line, wanted(waiting_for_));
    else
        std::fprintf(stderr, "veldar: %s: the clock stands still and the program waits for it\n",
                     name_.c_str());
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
