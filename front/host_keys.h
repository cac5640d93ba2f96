// The host keyboard as the PC's, for every front end: a key of the host, found by its place,
// with its modifiers, becomes the word the keyboard BIOS would give for the PC key in the same
// place, with the letter that the host's layout puts on it, as DOS gave with its keyboard
// driver loaded.
#pragma once

#include <cstdint>
#include <string_view>

// Modifiers held or locked on the host keyboard.
enum HostModifier : uint16_t {
    HOST_SHIFT = 1,
    HOST_CTRL = 2,
    HOST_ALT = 4,
    HOST_CAPS_LOCK = 8,
    HOST_NUM_LOCK = 16,
};

// How Caps Lock and Num Lock act on a key.
enum HostLock : uint8_t { HOST_LOCK_NONE, HOST_LOCK_CAPS, HOST_LOCK_NUM };

// One key of the host by its place: its USB usage (keyboard page, which SDL's scancodes are),
// its code as a browser names it, and the PC key in that place as scripts name it.
struct HostKey {
    uint16_t usage;
    const char* code;
    const char* name;
    HostLock lock;
};

// The key in this place, or nullptr when the PC has no key there.
const HostKey* host_key_by_usage(uint16_t usage);
const HostKey* host_key_by_code(std::string_view code);

// The BIOS word of `key` with these modifiers (HostModifier bits), where the host's layout marks
// the key with the letter `marked` ('a' to 'z', or 0 when it is not a letter), or 0 when the PC
// gives the combination no code.
uint16_t host_key_word(const HostKey& key, char marked, uint16_t modifiers);
