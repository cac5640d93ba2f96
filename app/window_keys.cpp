#include "app/window_keys.h"

#include "pc/key_table.h"

namespace {

// How Caps Lock and Num Lock act on a key.
enum LockEffect : uint8_t { LOCK_NONE, LOCK_CAPS, LOCK_NUM };

struct HostKey {
    SDL_Scancode scancode;
    const char* name;
    LockEffect lock;
};

// Keys are taken by their place on the keyboard, as the PC's scan codes are; what they type is
// the PC's US layout, but for the letters, which follow the host's layout.
const HostKey host_keys[] = {
    {SDL_SCANCODE_A, "a", LOCK_CAPS},
    {SDL_SCANCODE_B, "b", LOCK_CAPS},
    {SDL_SCANCODE_C, "c", LOCK_CAPS},
    {SDL_SCANCODE_D, "d", LOCK_CAPS},
    {SDL_SCANCODE_E, "e", LOCK_CAPS},
    {SDL_SCANCODE_F, "f", LOCK_CAPS},
    {SDL_SCANCODE_G, "g", LOCK_CAPS},
    {SDL_SCANCODE_H, "h", LOCK_CAPS},
    {SDL_SCANCODE_I, "i", LOCK_CAPS},
    {SDL_SCANCODE_J, "j", LOCK_CAPS},
    {SDL_SCANCODE_K, "k", LOCK_CAPS},
    {SDL_SCANCODE_L, "l", LOCK_CAPS},
    {SDL_SCANCODE_M, "m", LOCK_CAPS},
    {SDL_SCANCODE_N, "n", LOCK_CAPS},
    {SDL_SCANCODE_O, "o", LOCK_CAPS},
    {SDL_SCANCODE_P, "p", LOCK_CAPS},
    {SDL_SCANCODE_Q, "q", LOCK_CAPS},
    {SDL_SCANCODE_R, "r", LOCK_CAPS},
    {SDL_SCANCODE_S, "s", LOCK_CAPS},
    {SDL_SCANCODE_T, "t", LOCK_CAPS},
    {SDL_SCANCODE_U, "u", LOCK_CAPS},
    {SDL_SCANCODE_V, "v", LOCK_CAPS},
    {SDL_SCANCODE_W, "w", LOCK_CAPS},
    {SDL_SCANCODE_X, "x", LOCK_CAPS},
    {SDL_SCANCODE_Y, "y", LOCK_CAPS},
    {SDL_SCANCODE_Z, "z", LOCK_CAPS},
    {SDL_SCANCODE_1, "1", LOCK_NONE},
    {SDL_SCANCODE_2, "2", LOCK_NONE},
    {SDL_SCANCODE_3, "3", LOCK_NONE},
    {SDL_SCANCODE_4, "4", LOCK_NONE},
    {SDL_SCANCODE_5, "5", LOCK_NONE},
    {SDL_SCANCODE_6, "6", LOCK_NONE},
    {SDL_SCANCODE_7, "7", LOCK_NONE},
    {SDL_SCANCODE_8, "8", LOCK_NONE},
    {SDL_SCANCODE_9, "9", LOCK_NONE},
    {SDL_SCANCODE_0, "0", LOCK_NONE},
    {SDL_SCANCODE_MINUS, "-", LOCK_NONE},
    {SDL_SCANCODE_EQUALS, "=", LOCK_NONE},
    {SDL_SCANCODE_LEFTBRACKET, "[", LOCK_NONE},
    {SDL_SCANCODE_RIGHTBRACKET, "]", LOCK_NONE},
    {SDL_SCANCODE_SEMICOLON, ";", LOCK_NONE},
    {SDL_SCANCODE_APOSTROPHE, "'", LOCK_NONE},
    {SDL_SCANCODE_GRAVE, "`", LOCK_NONE},
    {SDL_SCANCODE_BACKSLASH, "\\", LOCK_NONE},
    {SDL_SCANCODE_COMMA, ",", LOCK_NONE},
    {SDL_SCANCODE_PERIOD, ".", LOCK_NONE},
    {SDL_SCANCODE_SLASH, "/", LOCK_NONE},
    {SDL_SCANCODE_SPACE, "space", LOCK_NONE},
    {SDL_SCANCODE_RETURN, "enter", LOCK_NONE},
    {SDL_SCANCODE_ESCAPE, "esc", LOCK_NONE},
    {SDL_SCANCODE_BACKSPACE, "backspace", LOCK_NONE},
    {SDL_SCANCODE_TAB, "tab", LOCK_NONE},
    {SDL_SCANCODE_F1, "f1", LOCK_NONE},
    {SDL_SCANCODE_F2, "f2", LOCK_NONE},
    {SDL_SCANCODE_F3, "f3", LOCK_NONE},
    {SDL_SCANCODE_F4, "f4", LOCK_NONE},
    {SDL_SCANCODE_F5, "f5", LOCK_NONE},
    {SDL_SCANCODE_F6, "f6", LOCK_NONE},
    {SDL_SCANCODE_F7, "f7", LOCK_NONE},
    {SDL_SCANCODE_F8, "f8", LOCK_NONE},
    {SDL_SCANCODE_F9, "f9", LOCK_NONE},
    {SDL_SCANCODE_F10, "f10", LOCK_NONE},
    {SDL_SCANCODE_UP, "up", LOCK_NONE},
    {SDL_SCANCODE_DOWN, "down", LOCK_NONE},
    {SDL_SCANCODE_LEFT, "left", LOCK_NONE},
    {SDL_SCANCODE_RIGHT, "right", LOCK_NONE},
    {SDL_SCANCODE_HOME, "home", LOCK_NONE},
    {SDL_SCANCODE_END, "end", LOCK_NONE},
    {SDL_SCANCODE_PAGEUP, "pgup", LOCK_NONE},
    {SDL_SCANCODE_PAGEDOWN, "pgdn", LOCK_NONE},
    {SDL_SCANCODE_INSERT, "insert", LOCK_NONE},
    {SDL_SCANCODE_DELETE, "delete", LOCK_NONE},
    {SDL_SCANCODE_KP_0, "kp0", LOCK_NUM},
    {SDL_SCANCODE_KP_1, "kp1", LOCK_NUM},
    {SDL_SCANCODE_KP_2, "kp2", LOCK_NUM},
    {SDL_SCANCODE_KP_3, "kp3", LOCK_NUM},
    {SDL_SCANCODE_KP_4, "kp4", LOCK_NUM},
    {SDL_SCANCODE_KP_5, "kp5", LOCK_NUM},
    {SDL_SCANCODE_KP_6, "kp6", LOCK_NUM},
    {SDL_SCANCODE_KP_7, "kp7", LOCK_NUM},
    {SDL_SCANCODE_KP_8, "kp8", LOCK_NUM},
    {SDL_SCANCODE_KP_9, "kp9", LOCK_NUM},
    {SDL_SCANCODE_KP_PERIOD, "kpdot", LOCK_NUM},
    {SDL_SCANCODE_KP_ENTER, "kpenter", LOCK_NONE},
    {SDL_SCANCODE_KP_PLUS, "kpplus", LOCK_NONE},
    {SDL_SCANCODE_KP_MINUS, "kpminus", LOCK_NONE},
    {SDL_SCANCODE_KP_MULTIPLY, "kpstar", LOCK_NONE},
    {SDL_SCANCODE_KP_DIVIDE, "kpslash", LOCK_NONE},
};

} // namespace

namespace {

// A letter on the key whose scan code is `scan`: the key marked Y on a QWERTZ keyboard types
// y with the scan code of the US Z key's place.
uint16_t window_letter_word(uint8_t scan, char letter, uint16_t modifiers) {
    auto word = [scan](int ch) { return static_cast<uint16_t>(scan << 8 | ch); };
    if (modifiers & KMOD_ALT) return word(0);
    if (modifiers & KMOD_CTRL) return word(letter - 'a' + 1);
    bool shifted = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    return word(shifted ? letter - 'a' + 'A' : letter);
}

} // namespace

uint16_t window_key_word(SDL_Scancode place, SDL_Keycode marked, uint16_t modifiers) {
    for (const HostKey& host : host_keys) {
        if (host.scancode != place) continue;
        const PcKey* key = pc_key_by_name(host.name);
        if (key == nullptr) return 0;
        bool typing_key = host.name[1] == '\0';
        if (typing_key && marked >= SDLK_a && marked <= SDLK_z)
            return window_letter_word(static_cast<uint8_t>(key->plain >> 8),
                                      static_cast<char>(marked), modifiers);
        if (modifiers & KMOD_ALT) return key->alt;
        if (modifiers & KMOD_CTRL) return key->ctrl;
        bool shifted = (modifiers & KMOD_SHIFT) != 0;
        // The locks turn Shift around: Caps Lock for letters, Num Lock for the keypad, whose
        // table entry gives the digit plain and the cursor key shifted.
        if (host.lock == LOCK_CAPS && (modifiers & KMOD_CAPS)) shifted = !shifted;
        if (host.lock == LOCK_NUM && !(modifiers & KMOD_NUM)) shifted = !shifted;
        return shifted ? key->shift : key->plain;
    }
    return 0;
}
