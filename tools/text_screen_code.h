// A text screen of 80 x 25 cells between its readable form and the packing the program stores.
//
// Readable form: "[characters]" and 25 lines of the screen, the PC's character set written as
// the symbols it shows (a short line is filled out with blanks); "[attributes]" and 25 lines of
// 80 keys; "[keys]" and one line per key: the key, its attribute in hexadecimal, a note. Lines
// starting with '#' are comments.
//
// Packing: the attributes first, as runs (a count of 1 to 255, then the attribute) that cover
// the 2000 cells; then the characters, where a byte stands for itself except for four codes:
// TEXT_CODE_ROW_END (blanks to the end of the row), TEXT_CODE_BLANKS n (n blanks),
// TEXT_CODE_RUN n c (n times c) and TEXT_CODE_LITERAL c (c itself, for c of 0 to 3).
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

constexpr int TEXT_ROWS = 25, TEXT_COLUMNS = 80, TEXT_CELLS = TEXT_ROWS * TEXT_COLUMNS;
enum : uint8_t {
    TEXT_CODE_ROW_END = 0x00,
    TEXT_CODE_BLANKS = 0x01,
    TEXT_CODE_RUN = 0x02,
    TEXT_CODE_LITERAL = 0x03,
};

struct TextScreen {
    uint8_t chars[TEXT_CELLS];
    uint8_t attrs[TEXT_CELLS];
};

// The symbols of the PC's character set: codes 0 to 31 and 127 to 255 (32 to 126 are ASCII).
inline const char* const text_symbols_low[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼"};
inline const char* const text_symbols_high[129] = {
    "⌂", "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê",     "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö",     "Ü", "¢", "£", "¥", "₧", "ƒ", "á",
    "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬",     "½", "¼", "¡", "«", "»", "░", "▒",
    "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗",     "╝", "╜", "╛", "┐", "└", "┴", "┬",
    "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠",     "═", "╬", "╧", "╨", "╤", "╥", "╙",
    "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌",     "▐", "▀", "α", "ß", "Γ", "π", "Σ",
    "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε",     "∩", "≡", "±", "≥", "≤", "⌠", "⌡",
    "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0"};

// The codes of one line of symbols, or false with the symbol that has none.
inline bool text_line_codes(const std::string& line, std::vector<uint8_t>& codes,
                            std::string& error) {
    static std::map<std::string, uint8_t> code_of;
    if (code_of.empty()) {
        for (int c = 1; c < 32; ++c)
            code_of[text_symbols_low[c]] = uint8_t(c);
        for (int c = 127; c < 256; ++c)
            code_of[text_symbols_high[c - 127]] = uint8_t(c);
    }
    codes.clear();
    for (size_t i = 0; i < line.size();) {
        auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            codes.push_back(byte);
            ++i;
            continue;
        }
        size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        auto found = code_of.find(line.substr(i, length));
        if (found == code_of.end()) {
            error = "no character shows \"" + line.substr(i, length) + "\"";
            return false;
        }
        codes.push_back(found->second);
        i += length;
    }
    return true;
}

inline bool text_screen_read(std::istream& in, TextScreen& screen, std::string& error) {
    std::vector<std::string> characters, attributes;
    std::map<char, int> keys;
    std::vector<std::string>* section = nullptr;
    std::string line, where;
    int number = 0;
    bool in_keys = false;
    while (std::getline(in, line)) {
        ++number;
        where = "line " + std::to_string(number) + ": ";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') continue;
        if (line == "[characters]" || line == "[attributes]" || line == "[keys]") {
            section = line == "[characters]"   ? &characters
                      : line == "[attributes]" ? &attributes
                                               : nullptr;
            in_keys = line == "[keys]";
            continue;
        }
        if (in_keys) {
            if (line.empty()) continue;
            unsigned value = 0;
            if (line.size() < 4 || line[1] != ' ' ||
                std::sscanf(line.c_str() + 2, "%2x", &value) != 1) {
                error = where + "a key is its letter, a blank and two hexadecimal digits";
                return false;
            }
            keys[line[0]] = int(value);
        } else if (section) {
            section->push_back(line);
        } else {
            error = where + "outside the sections";
            return false;
        }
    }
    if (characters.size() != TEXT_ROWS || attributes.size() != TEXT_ROWS) {
        error = "the screen needs 25 rows of characters and 25 rows of attributes";
        return false;
    }
    for (int r = 0; r < TEXT_ROWS; ++r) {
        std::vector<uint8_t> codes;
        if (!text_line_codes(characters[size_t(r)], codes, error)) {
            error = "character row " + std::to_string(r) + ": " + error;
            return false;
        }
        if (codes.size() > TEXT_COLUMNS) {
            error = "character row " + std::to_string(r) + " is longer than 80";
            return false;
        }
        codes.resize(TEXT_COLUMNS, ' ');
        const std::string& a = attributes[size_t(r)];
        if (a.size() != TEXT_COLUMNS) {
            error = "attribute row " + std::to_string(r) + " is not 80 keys";
            return false;
        }
        for (int c = 0; c < TEXT_COLUMNS; ++c) {
            auto key = keys.find(a[size_t(c)]);
            if (key == keys.end()) {
                error = "attribute row " + std::to_string(r) + ": no key '" + a[size_t(c)] + "'";
                return false;
            }
            screen.chars[r * TEXT_COLUMNS + c] = codes[size_t(c)];
            screen.attrs[r * TEXT_COLUMNS + c] = uint8_t(key->second);
        }
    }
    return true;
}

inline std::vector<uint8_t> text_screen_pack(const TextScreen& screen) {
    std::vector<uint8_t> out;
    for (int i = 0; i < TEXT_CELLS;) {
        int n = 1;
        while (i + n < TEXT_CELLS && n < 255 && screen.attrs[i + n] == screen.attrs[i])
            ++n;
        out.push_back(uint8_t(n));
        out.push_back(screen.attrs[i]);
        i += n;
    }
    for (int i = 0; i < TEXT_CELLS;) {
        uint8_t c = screen.chars[i];
        int n = 1;
        while (i + n < TEXT_CELLS && n < 255 && screen.chars[i + n] == c)
            ++n;
        int row_left = TEXT_COLUMNS - i % TEXT_COLUMNS;
        if (c == ' ' && n >= row_left) {
            out.push_back(TEXT_CODE_ROW_END);
            n = row_left;
        } else if (c == ' ' && n >= 3) {
            out.push_back(TEXT_CODE_BLANKS);
            out.push_back(uint8_t(n));
        } else if (n >= 4) {
            out.insert(out.end(), {TEXT_CODE_RUN, uint8_t(n), c});
        } else {
            n = 1;
            if (c <= TEXT_CODE_LITERAL) out.push_back(TEXT_CODE_LITERAL);
            out.push_back(c);
        }
        i += n;
    }
    return out;
}
