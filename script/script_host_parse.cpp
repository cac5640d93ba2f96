// Reading one line of a script into a command.
#include "script/script_host.h"

#include "pc/key_table.h"
#include "pc/quote.h"

#include <array>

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
    std::string_view verb = take_word();
    if (verb == "at") {
        if (!parse_number(take_word(), 1, 999999999, c.at))
            return bad("at needs a poll number, 1 to 999999999, and a command");
        verb = take_word();
        if (verb != "key" && verb != "mouse" && verb != "press" && verb != "release" &&
            verb != "shot" && verb != "text")
            return bad("at takes key, mouse, press, release, shot or text");
    }
    std::array<std::string_view, 3> words;
    size_t word_count = words_of(rest, words);
    if (verb == "key") {
        c.kind = ScriptCommand::KEY;
        if (rest.empty()) return bad("key needs a character, a key name or a hex key word");
        // A key that is itself a blank is written by its name, space.
        if (!parse_key(rest, c.key)) return bad("unknown key");
    } else if (verb == "type") {
        c.kind = ScriptCommand::TYPE;
        if (rest.empty()) return bad("type needs the text to type");
        for (char ch : rest) {
            bool shifted = false;
            if (!pc_key_for_char(ch, &shifted))
                return bad("no key types the character " + pc_quote(std::string_view(&ch, 1)));
        }
        c.text = rest;
    } else if (verb == "mouse" || verb == "click") {
        c.kind = verb == "mouse" ? ScriptCommand::MOUSE : ScriptCommand::CLICK;
        long row = 0, col = 0;
        if (word_count != 2 || !parse_number(words[0], 0, 1023, row) ||
            !parse_number(words[1], 0, 1023, col))
            return bad(std::string(verb) + " needs a pixel row and column");
        c.row = static_cast<int16_t>(row);
        c.col = static_cast<int16_t>(col);
    } else if (verb == "press" || verb == "release") {
        c.kind = verb == "press" ? ScriptCommand::PRESS : ScriptCommand::RELEASE;
        if (word_count > 1 || !parse_button(rest, c.button))
            return bad(std::string(verb) + " takes left, right or middle");
    } else if (verb == "wait") {
        c.kind = ScriptCommand::WAIT;
        if (word_count != 1 || !parse_number(rest, 0, 100000000, c.count))
            return bad("wait needs a number of polls, 0 to 100000000");
    } else if (verb == "shot" || verb == "text") {
        c.kind = verb == "shot" ? ScriptCommand::SHOT : ScriptCommand::TEXT;
        if (rest.empty()) return bad(std::string(verb) + " needs a file name");
        // The system would take a name only up to a NUL, and a control byte is never meant.
        for (char ch : rest)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                return bad("a file name may not hold the control character " +
                           pc_quote(std::string_view(&ch, 1)));
        c.text = rest;
    } else if (verb == "close") {
        c.kind = ScriptCommand::CLOSE;
        if (!rest.empty()) return bad("close takes nothing after it");
    } else if (verb == "clock") {
        c.kind = ScriptCommand::CLOCK;
        c.count = 1;
        long value = 0, step = 0;
        const char* usage = "clock needs a time in hundredths, 0 to 8639999, then +STEP and xCOUNT "
                            "if it gives more than one";
        if (word_count < 1 || word_count > 3 || !parse_number(words[0], 0, 8639999, value))
            return bad(usage);
        size_t next = 1;
        if (next < word_count && words[next].front() == '+') {
            if (!parse_number(words[next].substr(1), 0, 8639999, step)) return bad(usage);
            ++next;
        }
        if (next < word_count && words[next].front() == 'x') {
            if (!parse_number(words[next].substr(1), 1, 100000000, c.count)) return bad(usage);
            ++next;
        }
        if (next != word_count) return bad(usage);
        c.clock = static_cast<uint32_t>(value);
        c.step = static_cast<uint32_t>(step);
    } else {
        return bad("unknown command");
    }
    return SCRIPT_LINE_COMMAND;
}
