#include "front/host_keys.h"

#include "pc/key_table.h"

namespace {

// Keys are taken by their place on the keyboard, as the PC's scan codes are; what they type is
// the PC's US layout, but for the letters, which follow the host's layout.
const HostKey host_keys[] = {
    {4, "KeyA", "a", HOST_LOCK_CAPS},
    {5, "KeyB", "b", HOST_LOCK_CAPS},
    {6, "KeyC", "c", HOST_LOCK_CAPS},
    {7, "KeyD", "d", HOST_LOCK_CAPS},
    {8, "KeyE", "e", HOST_LOCK_CAPS},
    {9, "KeyF", "f", HOST_LOCK_CAPS},
    {10, "KeyG", "g", HOST_LOCK_CAPS},
    {11, "KeyH", "h", HOST_LOCK_CAPS},
    {12, "KeyI", "i", HOST_LOCK_CAPS},
    {13, "KeyJ", "j", HOST_LOCK_CAPS},
    {14, "KeyK", "k", HOST_LOCK_CAPS},
    {15, "KeyL", "l", HOST_LOCK_CAPS},
    {16, "KeyM", "m", HOST_LOCK_CAPS},
    {17, "KeyN", "n", HOST_LOCK_CAPS},
    {18, "KeyO", "o", HOST_LOCK_CAPS},
    {19, "KeyP", "p", HOST_LOCK_CAPS},
    {20, "KeyQ", "q", HOST_LOCK_CAPS},
    {21, "KeyR", "r", HOST_LOCK_CAPS},
    {22, "KeyS", "s", HOST_LOCK_CAPS},
    {23, "KeyT", "t", HOST_LOCK_CAPS},
    {24, "KeyU", "u", HOST_LOCK_CAPS},
    {25, "KeyV", "v", HOST_LOCK_CAPS},
    {26, "KeyW", "w", HOST_LOCK_CAPS},
    {27, "KeyX", "x", HOST_LOCK_CAPS},
    {28, "KeyY", "y", HOST_LOCK_CAPS},
    {29, "KeyZ", "z", HOST_LOCK_CAPS},
    {30, "Digit1", "1", HOST_LOCK_NONE},
    {31, "Digit2", "2", HOST_LOCK_NONE},
    {32, "Digit3", "3", HOST_LOCK_NONE},
    {33, "Digit4", "4", HOST_LOCK_NONE},
    {34, "Digit5", "5", HOST_LOCK_NONE},
    {35, "Digit6", "6", HOST_LOCK_NONE},
    {36, "Digit7", "7", HOST_LOCK_NONE},
    {37, "Digit8", "8", HOST_LOCK_NONE},
    {38, "Digit9", "9", HOST_LOCK_NONE},
    {39, "Digit0", "0", HOST_LOCK_NONE},
    {40, "Enter", "enter", HOST_LOCK_NONE},
    {41, "Escape", "esc", HOST_LOCK_NONE},
    {42, "Backspace", "backspace", HOST_LOCK_NONE},
    {43, "Tab", "tab", HOST_LOCK_NONE},
    {44, "Space", "space", HOST_LOCK_NONE},
    {45, "Minus", "-", HOST_LOCK_NONE},
    {46, "Equal", "=", HOST_LOCK_NONE},
    {47, "BracketLeft", "[", HOST_LOCK_NONE},
    {48, "BracketRight", "]", HOST_LOCK_NONE},
    {49, "Backslash", "\\", HOST_LOCK_NONE},
    {51, "Semicolon", ";", HOST_LOCK_NONE},
    {52, "Quote", "'", HOST_LOCK_NONE},
    {53, "Backquote", "`", HOST_LOCK_NONE},
    {54, "Comma", ",", HOST_LOCK_NONE},
    {55, "Period", ".", HOST_LOCK_NONE},
    {56, "Slash", "/", HOST_LOCK_NONE},
    {58, "F1", "f1", HOST_LOCK_NONE},
    {59, "F2", "f2", HOST_LOCK_NONE},
    {60, "F3", "f3", HOST_LOCK_NONE},
    {61, "F4", "f4", HOST_LOCK_NONE},
    {62, "F5", "f5", HOST_LOCK_NONE},
    {63, "F6", "f6", HOST_LOCK_NONE},
    {64, "F7", "f7", HOST_LOCK_NONE},
    {65, "F8", "f8", HOST_LOCK_NONE},
    {66, "F9", "f9", HOST_LOCK_NONE},
    {67, "F10", "f10", HOST_LOCK_NONE},
    {73, "Insert", "insert", HOST_LOCK_NONE},
    {74, "Home", "home", HOST_LOCK_NONE},
    {75, "PageUp", "pgup", HOST_LOCK_NONE},
    {76, "Delete", "delete", HOST_LOCK_NONE},
    {77, "End", "end", HOST_LOCK_NONE},
    {78, "PageDown", "pgdn", HOST_LOCK_NONE},
    {79, "ArrowRight", "right", HOST_LOCK_NONE},
    {80, "ArrowLeft", "left", HOST_LOCK_NONE},
    {81, "ArrowDown", "down", HOST_LOCK_NONE},
    {82, "ArrowUp", "up", HOST_LOCK_NONE},
    {84, "NumpadDivide", "kpslash", HOST_LOCK_NONE},
    {85, "NumpadMultiply", "kpstar", HOST_LOCK_NONE},
    {86, "NumpadSubtract", "kpminus", HOST_LOCK_NONE},
    {87, "NumpadAdd", "kpplus", HOST_LOCK_NONE},
    {88, "NumpadEnter", "kpenter", HOST_LOCK_NONE},
    {89, "Numpad1", "kp1", HOST_LOCK_NUM},
    {90, "Numpad2", "kp2", HOST_LOCK_NUM},
    {91, "Numpad3", "kp3", HOST_LOCK_NUM},
    {92, "Numpad4", "kp4", HOST_LOCK_NUM},
    {93, "Numpad5", "kp5", HOST_LOCK_NUM},
    {94, "Numpad6", "kp6", HOST_LOCK_NUM},
    {95, "Numpad7", "kp7", HOST_LOCK_NUM},
    {96, "Numpad8", "kp8", HOST_LOCK_NUM},
    {97, "Numpad9", "kp9", HOST_LOCK_NUM},
    {98, "Numpad0", "kp0", HOST_LOCK_NUM},
    {99, "NumpadDecimal", "kpdot", HOST_LOCK_NUM},
};

// A letter on the key whose scan code is `scan`: the key marked Y on a QWERTZ keyboard types
// y with the scan code of the US Z key's place.
uint16_t host_letter_word(uint8_t scan, char letter, uint16_t modifiers) {
    auto word = [scan](int ch) { return static_cast<uint16_t>(scan << 8 | ch); };
    if (modifiers & HOST_ALT) return word(0);
    if (modifiers & HOST_CTRL) return word(letter - 'a' + 1);
    bool shifted = ((modifiers & HOST_SHIFT) != 0) != ((modifiers & HOST_CAPS_LOCK) != 0);
    return word(shifted ? letter - 'a' + 'A' : letter);
}

} // namespace

const HostKey* host_key_by_usage(uint16_t usage) {
    for (const HostKey& key : host_keys)
        if (key.usage == usage) return &key;
    return nullptr;
}

const HostKey* host_key_by_code(std::string_view code) {
    for (const HostKey& key : host_keys)
        if (code == key.code) return &key;
    return nullptr;
}

uint16_t host_key_word(const HostKey& host, char marked, uint16_t modifiers) {
    const PcKey* key = pc_key_by_name(host.name);
    if (key == nullptr) return 0;
    bool typing_key = host.name[1] == '\0';
    if (typing_key && marked >= 'a' && marked <= 'z')
        return host_letter_word(static_cast<uint8_t>(key->plain >> 8), marked, modifiers);
    if (modifiers & HOST_ALT) return key->alt;
    if (modifiers & HOST_CTRL) return key->ctrl;
    bool shifted = (modifiers & HOST_SHIFT) != 0;
    // The locks turn Shift around: Caps Lock for letters, Num Lock for the keypad, whose
    // table entry gives the digit plain and the cursor key shifted.
    if (host.lock == HOST_LOCK_CAPS && (modifiers & HOST_CAPS_LOCK)) shifted = !shifted;
    if (host.lock == HOST_LOCK_NUM && !(modifiers & HOST_NUM_LOCK)) shifted = !shifted;
    return shifted ? key->shift : key->plain;
}
