#include "front/host_input.h"

#include "front/window_layout.h"
#include "pc/machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Where the pointer lands on a 640 x 480 picture, in the window and on the page alike: each
// front end shows the picture over a rectangle of host pixels (the window inside its border, the
// page over its canvas's box) and sends the pixel drawn at the host pixel under the pointer.
struct PointerCase {
    const char* what;
    int shown_w, shown_h; // the picture's rectangle, in host pixels
    int x, y;             // the pointer, from the rectangle's corner
    int16_t row, col;
};

const PointerCase POINTER_CASES[] = {
    // Stretched by one and a half: host pixel 1 shows picture pixel 1, though its corner lies
    // in pixel 0.
    {"the first pixel, stretched", 960, 720, 0, 0, 0, 0},
    {"the second pixel, stretched", 960, 720, 1, 1, 1, 1},
    {"the third host pixel, stretched", 960, 720, 2, 2, 1, 1},
    {"the far corner, stretched", 960, 720, 959, 719, 479, 639},
    {"before the picture, stretched", 960, 720, -1, -1, 0, 0},
    {"beyond the picture, stretched", 960, 720, 960, 720, 479, 639},
    // Shrunk to half: each host pixel shows the second of the two it covers, and the last
    // picture pixel is reached at the far edge.
    {"the first host pixel, shrunk", 320, 240, 0, 0, 1, 1},
    {"the far corner, shrunk", 320, 240, 319, 239, 479, 639},
    {"before the picture, shrunk", 320, 240, -5, -5, 0, 0},
    {"beyond the picture, shrunk", 320, 240, 400, 300, 479, 639},
    // At its own size every host pixel is a picture pixel.
    {"the far corner, whole", 640, 480, 639, 479, 479, 639},
    {"the middle, whole", 640, 480, 321, 123, 123, 321},
};

// The place that one move of the pointer sends.
std::string pointer_sent(const WindowRect& shown, int x, int y) {
    HostInputQueue queue;
    if (!host_send_pointer(queue, shown, 640, 480, x, y)) return "nothing";
    const HostInput& in = queue.waiting.back();
    return std::to_string(in.row) + "," + std::to_string(in.col);
}

TEST(HostPointer, FindsThePixelShownUnderItInTheWindowAndOnThePage) {
    for (const PointerCase& c : POINTER_CASES) {
        SCOPED_TRACE(c.what);
        std::string expected = std::to_string(c.row) + "," + std::to_string(c.col);
        // The window's picture lies inside its border: a window a border wider and taller.
        constexpr int whole = WINDOW_BORDER_PARTS + 2;
        WindowLayout window = window_layout(c.shown_w * whole / WINDOW_BORDER_PARTS,
                                            c.shown_h * whole / WINDOW_BORDER_PARTS);
        ASSERT_EQ(window.picture.w, c.shown_w);
        ASSERT_EQ(window.picture.h, c.shown_h);
        EXPECT_EQ(pointer_sent(window.picture, window.picture.x + c.x, window.picture.y + c.y),
                  expected)
            << "in the window";
        // The page's canvas box starts where the pointer's coordinates do.
        EXPECT_EQ(pointer_sent({0, 0, c.shown_w, c.shown_h}, c.x, c.y), expected) << "on the page";
    }
}

// The program wants to know where the pointer is and what the buttons are, not every event:
// a move within one pixel, or buttons as they were, send nothing, and a place still waiting is
// replaced by the next.
TEST(HostInputQueue, SendsOnlyWhatChanges) {
    HostInputQueue queue;
    EXPECT_TRUE(host_send_place(queue, 10, 20));
    EXPECT_FALSE(host_send_place(queue, 10, 20));
    EXPECT_TRUE(host_send_place(queue, 11, 20));
    ASSERT_EQ(queue.waiting.size(), 1u);
    EXPECT_EQ(queue.waiting.back().row, 11);
    EXPECT_EQ(queue.waiting.back().arrival, 2u);
    EXPECT_FALSE(host_send_buttons(queue, 0));
    EXPECT_TRUE(host_send_buttons(queue, 1));
    EXPECT_FALSE(host_send_buttons(queue, 1));
    EXPECT_TRUE(host_send_place(queue, 12, 20));
    EXPECT_FALSE(host_send_key(queue, 0)) << "a key the PC has no word for";
    EXPECT_TRUE(host_send_key(queue, 0x1C0D));
    ASSERT_EQ(queue.waiting.size(), 4u);
    EXPECT_EQ(queue.waiting[1].kind, HostInput::BUTTONS);
    EXPECT_EQ(queue.waiting[2].kind, HostInput::PLACE);
    EXPECT_EQ(queue.waiting[3].kind, HostInput::KEY);
    EXPECT_EQ(queue.arrivals, 5u);
}

// Input by letters: K a key, P a press of the left button, R its release.
HostInputQueue arrived(const std::string& letters) {
    HostInputQueue queue;
    for (char letter : letters) {
        if (letter == 'K')
            host_send_key(queue, 0x1C0D);
        else
            host_send_buttons(queue, letter == 'P' ? 1 : 0);
    }
    return queue;
}

std::string letters(const std::vector<HostInput>& input) {
    std::string out;
    for (const HostInput& in : input)
        out += in.kind == HostInput::KEY ? 'K' : in.buttons ? 'P' : 'R';
    return out;
}

// A key never waits behind a button change, whatever the poll: a key typed after a click is read
// at a question that looks only at the keyboard. The buttons go to the mouse, one change a read.
TEST(HostInputQueue, KeysPassTheButtonsAndTheButtonsWaitForTheMouse) {
    const struct {
        const char* waiting;
        PcPoll poll;
        const char* taken;
        const char* left;
    } cases[] = {
        {"PRK", POLL_KEY_READ, "K", "PR"},
        {"PRK", POLL_KEY_PEEK, "K", "PR"},
        {"PRK", POLL_CLOCK, "K", "PR"},
        {"PRK", POLL_MOUSE, "PK", "R"},
        {"PKRK", POLL_KEY_PEEK, "KK", "PR"},
        {"R", POLL_MOUSE, "", ""}, // the buttons as they were send nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.waiting) + " at poll " + std::to_string(c.poll));
        HostInputQueue queue = arrived(c.waiting);
        HostMouseLook mouse;
        std::vector<HostInput> taken;
        host_poll_take(queue, mouse, c.poll, 0, 0, taken);
        EXPECT_EQ(letters(taken), c.taken);
        EXPECT_EQ(letters(std::vector<HostInput>(queue.waiting.begin(), queue.waiting.end())),
                  c.left);
    }
}

// A click made since the program last looked at the mouse is gone only if the program was away
// for more than a tick: of the host's time, or of a virtual clock (5 hundredths), midnight or
// not.
TEST(HostInputQueue, AClickIsGoneOnlyPastATickAway) {
    constexpr uint32_t day = 8640000;
    const struct {
        const char* what;
        bool virtual_clock;
        double looked, now;                   // the host's time, in milliseconds
        uint32_t looked_virtual, now_virtual; // hundredths since midnight
        const char* taken;
    } cases[] = {
        {"the host's time a tick on", false, 100, 155, 0, 0, "P"},
        {"the host's time past a tick", false, 100, 155.5, 0, 0, ""},
        {"the virtual clock 5 hundredths on", true, 100, 100, 500, 505, "P"},
        {"the virtual clock 6 hundredths on", true, 100, 100, 500, 506, ""},
        {"the virtual clock 4 hundredths on, across midnight", true, 100, 100, day - 2, 2, "P"},
        {"the virtual clock 7 hundredths on, across midnight", true, 100, 100, day - 2, 5, ""},
        {"a moved virtual clock, when the clock is real", false, 100, 100, 500, 900, "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pc_settings.virtual_clock = c.virtual_clock;
        HostMouseLook mouse;
        mouse.when = c.looked;
        mouse.virtual_time = c.looked_virtual;
        HostInputQueue queue = arrived("PR");
        std::vector<HostInput> taken;
        host_poll_take(queue, mouse, POLL_MOUSE, c.now, c.now_virtual, taken);
        EXPECT_EQ(letters(taken), c.taken);
    }
    pc_settings = PcSettings{};
}

} // namespace
