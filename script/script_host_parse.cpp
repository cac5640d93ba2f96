// Reading one line of a script into a command.
#include "script/script_host.h"

#include "pc/key_table.h"
#include "pc/quote.h"

#include <array>
#include <string>
#include <vector>

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Plain decimal digits, no sign, within [low, high].
bool parse_number(std::string_view text, long low, long high, long& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= low && value <= high;
}

bool parse_button(std::string_view text, uint8_t& button) {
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

// A single character, a key name, or a key word of one to four plain hex digits.
bool parse_key(std::string_view text, uint16_t& word) {
    if (text.size() == 1) {
        bool shifted = false;
        const PcKey* key = pc_key_for_char(text[0], &shifted);
        if (!key) return false;
        word = shifted ? key->shift : key->plain;
        return true;
    }
    if (const PcKey* key = pc_key_by_name(std::string(text).c_str())) {
        word = key->plain;
        return true;
    }
    if (text.size() > 4) return false;
    word = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        word = static_cast<uint16_t>(word << 4 | digit);
    }
    return true;
}

// The first words of a text, at most as many as the array holds, and how many there are in all.
template <size_t N> size_t words_of(std::string_view text, std::array<std::string_view, N>& words) {
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (is_blank(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !is_blank(text[end]))
            ++end;
        if (count < N) words[count] = text.substr(i, end - i);
        ++count;
        i = end;
    }
    return count;
}

// What follows a verb on its line.
struct ScriptArgs {
    std::string_view rest;                 // all of it
    std::array<std::string_view, 3> words; // its first words
    size_t count = 0;                      // and how many words it has in all
};

// Reads a verb's arguments into the command. False when they are wrong: with the `reason` when
// the fault has a name of its own, else the verb's usage says what is wrong.
using ScriptArgsParse = bool (*)(const ScriptArgs& args, ScriptCommand& c, std::string& reason);

bool parse_key_args(const ScriptArgs& args, ScriptCommand& c, std::string& reason) {
    if (args.rest.empty()) return false;
    // A key that is itself a blank is written by its name, space.
    if (!parse_key(args.rest, c.key)) reason = "unknown key";
    return reason.empty();
}

bool parse_type_args(const ScriptArgs& args, ScriptCommand& c, std::string& reason) {
    if (args.rest.empty()) return false;
    for (char ch : args.rest) {
        bool shifted = false;
        if (!pc_key_for_char(ch, &shifted)) {
            reason = "no key types the character " + pc_quote(std::string_view(&ch, 1));
            return false;
        }
    }
    c.text = args.rest;
    return true;
}

bool parse_pixel_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    long row = 0, col = 0;
    if (args.count != 2 || !parse_number(args.words[0], 0, 1023, row) ||
        !parse_number(args.words[1], 0, 1023, col))
        return false;
    c.row = static_cast<int16_t>(row);
    c.col = static_cast<int16_t>(col);
    return true;
}

bool parse_button_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    return args.count <= 1 && parse_button(args.rest, c.button);
}

bool parse_wait_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    return args.count == 1 && parse_number(args.rest, 0, SCRIPT_COUNT_LIMIT, c.count);
}

bool parse_file_args(const ScriptArgs& args, ScriptCommand& c, std::string& reason) {
    if (args.rest.empty()) return false;
    // The system would take a name only up to a NUL, and a control byte is never meant.
    for (char ch : args.rest) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) {
            reason = "a file name may not hold the control character " +
                     pc_quote(std::string_view(&ch, 1));
            return false;
        }
    }
    c.text = args.rest;
    return true;
}

// The words in double quotes, as the error messages quote them.
bool parse_said_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    const std::string_view& rest = args.rest;
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
    c.text = rest.substr(1, rest.size() - 2);
    return true;
}

bool parse_nothing(const ScriptArgs& args, ScriptCommand&, std::string&) {
    return args.rest.empty();
}

bool parse_clock_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    c.count = 1;
    long value = 0, step = 0;
    const auto& words = args.words;
    if (args.count < 1 || args.count > 3 || !parse_number(words[0], 0, SCRIPT_CLOCK_LIMIT, value))
        return false;
    size_t next = 1;
    if (next < args.count && words[next].front() == '+') {
        if (!parse_number(words[next].substr(1), 0, SCRIPT_CLOCK_LIMIT, step)) return false;
        ++next;
    }
    if (next < args.count && words[next].front() == 'x') {
        if (!parse_number(words[next].substr(1), 1, SCRIPT_COUNT_LIMIT, c.count)) return false;
        ++next;
    }
    c.clock = static_cast<uint32_t>(value);
    c.step = static_cast<uint32_t>(step);
    return next == args.count;
}

bool parse_cpu_args(const ScriptArgs& args, ScriptCommand& c, std::string&) {
    c.count = pc_cpu_by_name(std::string(args.rest));
    return c.count != PC_CPU_COUNT;
}

// One verb of the script: its name, the command it makes, whether it may come after `at POLL`,
// what it takes (as a bad line is told, its numbers those of script/script_limits.h), and what
// reads its arguments.
struct ScriptVerb {
    std::string_view name;
    ScriptCommand::Kind kind;
    bool timed;
    const char* usage;
    ScriptArgsParse parse;
};

constexpr ScriptVerb SCRIPT_VERBS[] = {
    {"key", ScriptCommand::KEY, true, "needs a character, a key name or a hex key word",
     parse_key_args},
    {"type", ScriptCommand::TYPE, false, "needs the text to type", parse_type_args},
    {"mouse", ScriptCommand::MOUSE, true, "needs a pixel row and column", parse_pixel_args},
    {"click", ScriptCommand::CLICK, false, "needs a pixel row and column", parse_pixel_args},
    {"press", ScriptCommand::PRESS, true, "takes left, right or middle", parse_button_args},
    {"release", ScriptCommand::RELEASE, true, "takes left, right or middle", parse_button_args},
    {"wait", ScriptCommand::WAIT, false, "needs a number of polls, 0 to 100000000",
     parse_wait_args},
    {"shot", ScriptCommand::SHOT, true, "needs a file name", parse_file_args},
    {"text", ScriptCommand::TEXT, true, "needs a file name", parse_file_args},
    {"expect-said", ScriptCommand::SAID, false, "needs the words in double quotes",
     parse_said_args},
    {"close", ScriptCommand::CLOSE, false, "takes nothing after it", parse_nothing},
    {"cpu", ScriptCommand::CPU, true, "needs a processor: xt, at, 386, 486 or host",
     parse_cpu_args},
    {"clock", ScriptCommand::CLOCK, false,
     "needs a time in hundredths, 0 to 8639999, then +STEP and xCOUNT if it gives more than one",
     parse_clock_args},
};

const ScriptVerb* script_verb(std::string_view name) {
    for (const ScriptVerb& verb : SCRIPT_VERBS)
        if (verb.name == name) return &verb;
    return nullptr;
}

// "at takes key, mouse, ... or text": the verbs that may come after `at`.
std::string script_timed_verbs() {
    std::vector<std::string_view> names;
    for (const ScriptVerb& verb : SCRIPT_VERBS)
        if (verb.timed) names.push_back(verb.name);
    std::string said = "at takes ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) said += i + 1 == names.size() ? " or " : ", ";
        said += names[i];
    }
    return said;
}

} // namespace

ScriptLine script_parse_line(std::string_view line, ScriptCommand& c, std::string& why) {
    if (line.size() > SCRIPT_LINE_LIMIT) {
        why = pc_quote(line) + ": the line is longer than " + std::to_string(SCRIPT_LINE_LIMIT) +
              " characters";
        return SCRIPT_LINE_BAD;
    }
    // Blanks at the end, and the carriage return of a DOS line end, are not part of the command.
    std::string_view rest = line;
    while (!rest.empty() && (is_blank(rest.back()) || rest.back() == '\r'))
        rest.remove_suffix(1);
    while (!rest.empty() && is_blank(rest.front()))
        rest.remove_prefix(1);
    if (rest.empty() || rest.front() == '#') return SCRIPT_LINE_BLANK;
    const std::string_view whole = rest;
    // The first word of what is left, taken off it.
    auto take_word = [&rest]() {
        size_t end = 0;
        while (end < rest.size() && !is_blank(rest[end]))
            ++end;
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end);
        while (!rest.empty() && is_blank(rest.front()))
            rest.remove_prefix(1);
        return word;
    };
    auto bad = [&](const std::string& reason) {
        why = pc_quote(whole) + ": " + reason;
        return SCRIPT_LINE_BAD;
    };
    c = ScriptCommand{};
    std::string_view name = take_word();
    bool timed = name == "at";
    if (timed) {
        if (!parse_number(take_word(), 1, SCRIPT_POLL_LIMIT, c.at))
            return bad("at needs a poll number, 1 to " + std::to_string(SCRIPT_POLL_LIMIT) +
                       ", and a command");
        name = take_word();
    }
    const ScriptVerb* verb = script_verb(name);
    if (timed && (verb == nullptr || !verb->timed)) return bad(script_timed_verbs());
    if (verb == nullptr) return bad("unknown command");
    c.kind = verb->kind;
    ScriptArgs args;
    args.rest = rest;
    args.count = words_of(rest, args.words);
    std::string reason;
    if (!verb->parse(args, c, reason))
        return bad(reason.empty() ? std::string(verb->name) + " " + verb->usage : reason);
    return SCRIPT_LINE_COMMAND;
}
