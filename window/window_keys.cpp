#include "window/window_keys.h"

#include "front/host_keys.h"

// SDL numbers its scancodes as the USB keyboard usages, by which the host keys are kept.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_RETURN == 40 && SDL_SCANCODE_KP_PERIOD == 99);

uint16_t window_key_word(SDL_Scancode place, SDL_Keycode marked, uint16_t modifiers) {
    const HostKey* key = host_key_by_usage(static_cast<uint16_t>(place));
    if (key == nullptr) return 0;
    uint16_t host = 0;
    if (modifiers & KMOD_SHIFT) host |= HOST_SHIFT;
    if (modifiers & KMOD_CTRL) host |= HOST_CTRL;
    if (modifiers & KMOD_ALT) host |= HOST_ALT;
    if (modifiers & KMOD_CAPS) host |= HOST_CAPS_LOCK;
    if (modifiers & KMOD_NUM) host |= HOST_NUM_LOCK;
    char letter = marked >= SDLK_a && marked <= SDLK_z ? static_cast<char>(marked) : 0;
    return host_key_word(*key, letter, host);
}
