#include "window/window_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    SDL_Scancode scancode;
    SDL_Keycode marked; // what the host's layout puts on the key
    uint16_t modifiers;
    uint16_t word;
};

TEST(WindowKeys, HostKeysGiveTheBiosWords) {
    const KeyCase cases[] = {
        {SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 0x1E61},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 0x1E41},
        {SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, 0x1E41},
        {SDL_SCANCODE_A, SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 0x1E61},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, 0x1E01},
        {SDL_SCANCODE_A, SDLK_a, KMOD_LALT, 0x1E00},
        {SDL_SCANCODE_M, SDLK_m, KMOD_RCTRL, 0x320D},
        {SDL_SCANCODE_1, SDLK_1, KMOD_CAPS, 0x0231},
        {SDL_SCANCODE_1, SDLK_1, KMOD_LSHIFT, 0x0221},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, 0x3920},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, 0x1C0D},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, 0x1C0D},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 0x011B},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, 0x0E08},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, 0x3B00},
        {SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE, 0x3D00},
        {SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, 0x5400},
        {SDL_SCANCODE_UP, SDLK_UP, KMOD_NUM, 0x4800},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, 0x4900},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, 0x5100},
        // The keypad: Num Lock on gives digits, off (or Shift with it on) the cursor keys.
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, 0x4800},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, 0x4838},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, 0x4800},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_LSHIFT, 0x4838},
        {SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, 0x5100},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, 0x532E},
        // Keys the PC gives no code.
        {SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, 0},
        {SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, 0},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(window_key_word(c.scancode, c.marked, c.modifiers), c.word)
            << SDL_GetScancodeName(c.scancode) << " with modifiers " << std::hex << c.modifiers;
}

// Letters follow the host's layout and keep the scan code of their key's place; the other keys
// type what the US key in their place types.
TEST(WindowKeys, LettersFollowTheHostLayout) {
    const KeyCase cases[] = {
        // QWERTZ: Y and Z change places.
        {SDL_SCANCODE_Z, SDLK_y, KMOD_NONE, 0x2C79},
        {SDL_SCANCODE_Z, SDLK_y, KMOD_LSHIFT, 0x2C59},
        {SDL_SCANCODE_Z, SDLK_y, KMOD_LCTRL, 0x2C19},
        {SDL_SCANCODE_Z, SDLK_y, KMOD_RALT, 0x2C00},
        {SDL_SCANCODE_Y, SDLK_z, KMOD_NONE, 0x157A},
        {SDL_SCANCODE_Y, SDLK_z, KMOD_CAPS, 0x155A},
        {SDL_SCANCODE_Y, SDLK_z, KMOD_CAPS | KMOD_LSHIFT, 0x157A},
        // AZERTY: A and Q, Z and W change places, and M is where the US semicolon is.
        {SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, 0x1061},
        {SDL_SCANCODE_A, SDLK_q, KMOD_NONE, 0x1E71},
        {SDL_SCANCODE_W, SDLK_z, KMOD_NONE, 0x117A},
        {SDL_SCANCODE_Z, SDLK_w, KMOD_LSHIFT, 0x2C57},
        {SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_NONE, 0x276D},
        {SDL_SCANCODE_SEMICOLON, SDLK_m, KMOD_RSHIFT, 0x274D},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_NONE, 0x0231},
        // A layout without Latin letters types the US letters.
        {SDL_SCANCODE_Q, 0x439, KMOD_NONE, 0x1071},
        // The keypad is never a letter, whatever the layout says.
        {SDL_SCANCODE_KP_8, SDLK_a, KMOD_NUM, 0x4838},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(window_key_word(c.scancode, c.marked, c.modifiers), c.word)
            << SDL_GetScancodeName(c.scancode) << " with modifiers " << std::hex << c.modifiers;
}

} // namespace
