/*
 * Maps a key name or a typed character to its entry in one constant table, where each entry holds
 * the words that the key gives plain and with Shift, Ctrl and Alt. Both lookups walk the table
 * from the top and stop at the first match, so the order of the entries is part of the behaviour:
 * a character that two keys can type belongs to the earlier one. The name lookup compares whole
 * names, while the character lookup compares the low bytes of the plain and Shift words and
 * reports which of the two matched. Nothing here changes after start-up, so the lookups share no
 * mutable state and can be called in any order.
 */
#include "pc/key_table.h"

#include <cctype>
#include <cstring>

namespace {

// Packs the scan code into the high byte and the character into the low byte: 0x1E with 'a' (0x61)
// gives 0x1E61. A character of 0 still leaves a nonzero word, as 0x3B00 for f1, which keeps such
// keys distinct from the word 0 that stands for no code.
constexpr uint16_t word(uint8_t scan, uint8_t ch) {
    return static_cast<uint16_t>(scan << 8 | ch);
}

// clang-format off
// Letters: plain lower case, Shift upper case, Ctrl the control character, Alt no character.
#define LETTER(c, scan) {#c, word(scan, #c[0]), word(scan, #c[0] - 32), word(scan, #c[0] - 96), word(scan, 0)}

// The keypad keys give their digit with Num Lock on; Shift (or Num Lock off) gives the
// cursor key's code instead, as on the PC.
const PcKey keys[] = {
    LETTER(a, 0x1E), LETTER(b, 0x30), LETTER(c, 0x2E), LETTER(d, 0x20), LETTER(e, 0x12),
    LETTER(f, 0x21), LETTER(g, 0x22), LETTER(h, 0x23), LETTER(i, 0x17), LETTER(j, 0x24),
    LETTER(k, 0x25), LETTER(l, 0x26), LETTER(m, 0x32), LETTER(n, 0x31), LETTER(o, 0x18),
    LETTER(p, 0x19), LETTER(q, 0x10), LETTER(r, 0x13), LETTER(s, 0x1F), LETTER(t, 0x14),
    LETTER(u, 0x16), LETTER(v, 0x2F), LETTER(w, 0x11), LETTER(x, 0x2D), LETTER(y, 0x15),
    LETTER(z, 0x2C),
    {"1", word(0x02, '1'), word(0x02, '!'), 0, word(0x78, 0)},
    {"2", word(0x03, '2'), word(0x03, '@'), word(0x03, 0), word(0x79, 0)},
    {"3", word(0x04, '3'), word(0x04, '#'), 0, word(0x7A, 0)},
    {"4", word(0x05, '4'), word(0x05, '$'), 0, word(0x7B, 0)},
    {"5", word(0x06, '5'), word(0x06, '%'), 0, word(0x7C, 0)},
    {"6", word(0x07, '6'), word(0x07, '^'), word(0x07, 0x1E), word(0x7D, 0)},
    {"7", word(0x08, '7'), word(0x08, '&'), 0, word(0x7E, 0)},
    {"8", word(0x09, '8'), word(0x09, '*'), 0, word(0x7F, 0)},
    {"9", word(0x0A, '9'), word(0x0A, '('), 0, word(0x80, 0)},
    {"0", word(0x0B, '0'), word(0x0B, ')'), 0, word(0x81, 0)},
    {"-", word(0x0C, '-'), word(0x0C, '_'), word(0x0C, 0x1F), word(0x82, 0)},
    {"=", word(0x0D, '='), word(0x0D, '+'), 0, word(0x83, 0)},
    {"[", word(0x1A, '['), word(0x1A, '{'), word(0x1A, 0x1B), 0},
    {"]", word(0x1B, ']'), word(0x1B, '}'), word(0x1B, 0x1D), 0},
    {";", word(0x27, ';'), word(0x27, ':'), 0, 0},
    {"'", word(0x28, '\''), word(0x28, '"'), 0, 0},
    {"`", word(0x29, '`'), word(0x29, '~'), 0, 0},
    {"\\", word(0x2B, '\\'), word(0x2B, '|'), word(0x2B, 0x1C), 0},
    {",", word(0x33, ','), word(0x33, '<'), 0, 0},
    {".", word(0x34, '.'), word(0x34, '>'), 0, 0},
    {"/", word(0x35, '/'), word(0x35, '?'), 0, 0},
    {"space", word(0x39, ' '), word(0x39, ' '), word(0x39, ' '), word(0x39, ' ')},
    {"enter", word(0x1C, 0x0D), word(0x1C, 0x0D), word(0x1C, 0x0A), 0},
    {"esc", word(0x01, 0x1B), word(0x01, 0x1B), word(0x01, 0x1B), 0},
    {"backspace", word(0x0E, 0x08), word(0x0E, 0x08), word(0x0E, 0x7F), 0},
    {"tab", word(0x0F, 0x09), word(0x0F, 0), 0, 0},
    {"f1", word(0x3B, 0), word(0x54, 0), word(0x5E, 0), word(0x68, 0)},
    {"f2", word(0x3C, 0), word(0x55, 0), word(0x5F, 0), word(0x69, 0)},
    {"f3", word(0x3D, 0), word(0x56, 0), word(0x60, 0), word(0x6A, 0)},
    {"f4", word(0x3E, 0), word(0x57, 0), word(0x61, 0), word(0x6B, 0)},
    {"f5", word(0x3F, 0), word(0x58, 0), word(0x62, 0), word(0x6C, 0)},
    {"f6", word(0x40, 0), word(0x59, 0), word(0x63, 0), word(0x6D, 0)},
    {"f7", word(0x41, 0), word(0x5A, 0), word(0x64, 0), word(0x6E, 0)},
    {"f8", word(0x42, 0), word(0x5B, 0), word(0x65, 0), word(0x6F, 0)},
    {"f9", word(0x43, 0), word(0x5C, 0), word(0x66, 0), word(0x70, 0)},
    {"f10", word(0x44, 0), word(0x5D, 0), word(0x67, 0), word(0x71, 0)},
    {"up", word(0x48, 0), word(0x48, 0), 0, 0},
    {"down", word(0x50, 0), word(0x50, 0), 0, 0},
    {"left", word(0x4B, 0), word(0x4B, 0), word(0x73, 0), 0},
    {"right", word(0x4D, 0), word(0x4D, 0), word(0x74, 0), 0},
    {"home", word(0x47, 0), word(0x47, 0), word(0x77, 0), 0},
    {"end", word(0x4F, 0), word(0x4F, 0), word(0x75, 0), 0},
    {"pgup", word(0x49, 0), word(0x49, 0), word(0x84, 0), 0},
    {"pgdn", word(0x51, 0), word(0x51, 0), word(0x76, 0), 0},
    {"insert", word(0x52, 0), word(0x52, 0), 0, 0},
    {"delete", word(0x53, 0), word(0x53, 0), 0, 0},
    {"kp0", word(0x52, '0'), word(0x52, 0), 0, 0},
    {"kp1", word(0x4F, '1'), word(0x4F, 0), word(0x75, 0), 0},
    {"kp2", word(0x50, '2'), word(0x50, 0), 0, 0},
    {"kp3", word(0x51, '3'), word(0x51, 0), word(0x76, 0), 0},
    {"kp4", word(0x4B, '4'), word(0x4B, 0), word(0x73, 0), 0},
    {"kp5", word(0x4C, '5'), 0, 0, 0},
    {"kp6", word(0x4D, '6'), word(0x4D, 0), word(0x74, 0), 0},
    {"kp7", word(0x47, '7'), word(0x47, 0), word(0x77, 0), 0},
    {"kp8", word(0x48, '8'), word(0x48, 0), 0, 0},
    {"kp9", word(0x49, '9'), word(0x49, 0), word(0x84, 0), 0},
    {"kpdot", word(0x53, '.'), word(0x53, 0), 0, 0},
    {"kpenter", word(0x1C, 0x0D), word(0x1C, 0x0D), word(0x1C, 0x0A), 0},
    {"kpplus", word(0x4E, '+'), word(0x4E, '+'), 0, 0},
    {"kpminus", word(0x4A, '-'), word(0x4A, '-'), 0, 0},
    {"kpstar", word(0x37, '*'), word(0x37, '*'), 0, 0},
    {"kpslash", word(0x35, '/'), word(0x35, '/'), 0, 0},
};

#undef LETTER
// clang-format on

bool same_name(const char* a, const char* b) {
    // Stops at the first terminator in either string, so neither is read past its end. The casts
    // matter because tolower accepts only unsigned char values and EOF, and a plain char may be
    // negative.
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // At least one string has ended here, so the two are equal only if both have. "f1" against
    // "f10" compares 0 with '0' and fails, which keeps a prefix from passing for the whole name.
    return *a == *b;
}

} // namespace

// The name must be a terminated string, not null. The result points into the constant table, so it
// stays valid for the whole run and is not the caller's to free.
const PcKey* pc_key_by_name(const char* name) {
    for (const PcKey& key : keys)
        if (same_name(key.name, name)) return &key;
    return nullptr;
}

// Ctrl and Alt words are not searched. For 'A' the entry "a" fails on its plain word 0x1E61 and
// matches on its Shift word 0x1E41, so the caller gets that entry with shifted set to true.
const PcKey* pc_key_for_char(char c, bool* shifted) {
    // The keypad's characters come from the main keyboard's keys, which are listed first.
    for (const PcKey& key : keys) {
        // Plain is tried before Shift within an entry, so a space, which the key gives both ways,
        // is reported as unshifted. The cast brings c into 0 to 255, the range of the masked low
        // byte.
        if ((key.plain & 0xFF) == static_cast<uint8_t>(c) && key.plain != 0) {
            *shifted = false;
            return &key;
        }
        // The main "8" key matches '*' here through 0x092A, before the scan can reach "kpstar",
        // whose plain word also types it. The test against 0 keeps an absent Shift word, as in
        // "kp5", from counting as a character of 0.
        if ((key.shift & 0xFF) == static_cast<uint8_t>(c) && key.shift != 0) {
            *shifted = true;
            return &key;
        }
    }
    // On this path *shifted has not been written, so the caller must check the pointer before
    // reading the flag.
    return nullptr;
}
