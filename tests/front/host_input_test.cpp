#include "front/host_input.h"

#include "pc/machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Input as a host keeps it: K a key, P a press of the left button, R its release.
struct Input {
    enum Kind { KEY, PLACE, BUTTONS };
    Kind kind = KEY;
    uint8_t buttons = 0;
    uint32_t arrival = 0;
};

std::deque<Input> arrived(const std::string& letters) {
    std::deque<Input> waiting;
    for (char letter : letters) {
        Input in;
        in.kind = letter == 'K' ? Input::KEY : Input::BUTTONS;
        in.buttons = letter == 'P' ? 1 : 0;
        in.arrival = static_cast<uint32_t>(waiting.size() + 1);
        waiting.push_back(in);
    }
    return waiting;
}

std::string letters(const std::vector<Input>& input) {
    std::string out;
    for (const Input& in : input)
        out += in.kind == Input::KEY ? 'K' : in.buttons ? 'P' : 'R';
    return out;
}

// A key never waits behind a button change, whatever the poll: a key typed after a click is read
// at a question that looks only at the keyboard. The buttons go to the mouse, one change a read.
TEST(HostInput, KeysPassTheButtonsAndTheButtonsWaitForTheMouse) {
    const struct {
        const char* waiting;
        PcPoll poll;
        const char* taken;
        const char* left;
    } cases[] = {
        {"PRK", POLL_KEY_READ, "K", "PR"},   {"PRK", POLL_KEY_PEEK, "K", "PR"},
        {"PRK", POLL_CLOCK, "K", "PR"},      {"PRK", POLL_MOUSE, "PK", "R"},
        {"PKRK", POLL_KEY_PEEK, "KK", "PR"}, {"R", POLL_MOUSE, "R", ""},
    };
    for (const auto& c : cases) {
        std::deque<Input> waiting = arrived(c.waiting);
        std::vector<Input> taken;
        host_take_input(waiting, c.poll, false, 0, 0, taken);
        EXPECT_EQ(letters(taken), c.taken) << c.waiting << " at poll " << c.poll;
        EXPECT_EQ(letters(std::vector<Input>(waiting.begin(), waiting.end())), c.left)
            << c.waiting << " at poll " << c.poll;
    }
}

// The program is away from the mouse only past a tick: in the host's time, or on a virtual
// clock that has moved more than its 5 hundredths since the last look, midnight or not.
TEST(HostInput, AwayFromTheMouseMeansMoreThanATick) {
    constexpr uint32_t day = 8640000;
    const struct {
        const char* what;
        bool virtual_clock;
        int looked, now;                      // the host's time, in its own units
        uint32_t looked_virtual, now_virtual; // hundredths since midnight
        bool away;
    } cases[] = {
        {"the host's time a tick on", false, 100, 155, 0, 0, false},
        {"the host's time past a tick", false, 100, 156, 0, 0, true},
        {"the virtual clock 5 hundredths on", true, 100, 100, 500, 505, false},
        {"the virtual clock 6 hundredths on", true, 100, 100, 500, 506, true},
        {"the virtual clock 4 hundredths on, across midnight", true, 100, 100, day - 2, 2, false},
        {"the virtual clock 7 hundredths on, across midnight", true, 100, 100, day - 2, 5, true},
        {"the virtual clock standing", true, 100, 100, 500, 500, false},
        {"a moved virtual clock, when the clock is real", false, 100, 100, 500, 900, false},
    };
    for (const auto& c : cases) {
        pc_settings.virtual_clock = c.virtual_clock;
        HostMouseLook<int> look;
        look.look(1, c.looked, c.looked_virtual);
        EXPECT_EQ(look.away(c.now, 55, c.now_virtual), c.away) << c.what;
    }
    pc_settings = PcSettings{};
}

} // namespace
