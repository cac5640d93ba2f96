// The keys of the PC keyboard and the BIOS words they give, plain and with Shift, Ctrl or Alt.
// A word of 0 means the BIOS gives that combination no code and the key is dropped.
#pragma once

#include <cstdint>

struct PcKey {
    const char* name; // as scripts name it: "a", "enter", "kpenter", "f1", "up", ...
    uint16_t plain, shift, ctrl, alt;
};

// Looks a key up by name (case-insensitive); nullptr when there is no such key.
const PcKey* pc_key_by_name(const char* name);
// The key that types this printable ASCII character without Shift or with it; nullptr if none.
const PcKey* pc_key_for_char(char c, bool* shifted);
