#include "front/host_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each place is named once, by its usage and by its code, so no key hides another; and the
// places of a PC keyboard are all there, so an empty table does not pass.
TEST(HostKeys, EachPlaceIsFoundByItsUsageAndByItsCode) {
    const struct {
        uint16_t usage;
        const char* code;
    } places[] = {
        {0x04, "KeyA"},      {0x1D, "KeyZ"},      {0x1E, "Digit1"},    {0x27, "Digit0"},
        {0x28, "Enter"},     {0x29, "Escape"},    {0x2A, "Backspace"}, {0x2B, "Tab"},
        {0x2C, "Space"},     {0x3A, "F1"},        {0x43, "F10"},       {0x4F, "ArrowRight"},
        {0x50, "ArrowLeft"}, {0x51, "ArrowDown"}, {0x52, "ArrowUp"},   {0x5D, "Numpad5"},
        {0x4A, "Home"},      {0x4D, "End"},       {0x4B, "PageUp"},    {0x4E, "PageDown"},
    };
    for (const auto& place : places) {
        const HostKey* key = host_key_by_usage(place.usage);
        ASSERT_NE(key, nullptr) << place.code;
        EXPECT_STREQ(key->code, place.code);
    }
    std::set<std::string> names;
    for (uint16_t usage = 0; usage < 256; ++usage) {
        const HostKey* key = host_key_by_usage(usage);
        if (key == nullptr) continue;
        EXPECT_EQ(key->usage, usage);
        EXPECT_EQ(host_key_by_code(key->code), key) << key->code;
        EXPECT_TRUE(names.insert(key->name).second) << key->name << " is in two places";
    }
}

// The page names keys as browsers do; what they give is the same as in the window.
TEST(HostKeys, BrowserCodesGiveTheBiosWords) {
    struct Case {
        const char* code;
        char marked;
        uint16_t modifiers;
        uint16_t word;
    };
    const Case cases[] = {
        {"KeyY", 'z', 0, 0x157A}, // QWERTZ
        {"KeyY", 'z', HOST_CAPS_LOCK, 0x155A},
        {"KeyA", 'a', HOST_CTRL, 0x1E01},
        {"Quote", 0, HOST_SHIFT, 0x2822},
        {"Backquote", 0, 0, 0x2960},
        {"Enter", 0, 0, 0x1C0D},
        {"NumpadEnter", 0, HOST_NUM_LOCK, 0x1C0D},
        {"ArrowLeft", 0, 0, 0x4B00},
        {"Numpad4", 0, 0, 0x4B00}, // Num Lock off: the cursor key
        {"Numpad4", 0, HOST_NUM_LOCK, 0x4B34},
        {"NumpadDecimal", 0, HOST_NUM_LOCK, 0x532E},
        {"F10", 0, HOST_ALT, 0x7100},
    };
    for (const Case& c : cases) {
        const HostKey* key = host_key_by_code(c.code);
        ASSERT_NE(key, nullptr) << c.code;
        EXPECT_EQ(host_key_word(*key, c.marked, c.modifiers), c.word) << c.code;
    }
    for (const char* code : {"F12", "ShiftLeft", "CapsLock", "IntlBackslash", "", "keya"})
        EXPECT_EQ(host_key_by_code(code), nullptr) << code;
}

} // namespace
