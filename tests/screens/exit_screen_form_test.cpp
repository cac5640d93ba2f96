// The exit screen's form: where each key leaves the cursor, what typing writes, the screen on
// colour and monochrome adapters, and the text mode put back on ESC.
#include "table_fixture.h"

#include "input/keyboard.h"
#include "pc/pc.h"
#include "pc/video_state.h"
#include "screens/exit_screen.h"
#include "screens/exit_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Cursor {
    int row, col;
    bool operator==(const Cursor&) const = default;
};

class ExitScreenTest : public ::testing::Test {
  protected:
    void TearDown() override { pc_set_host(nullptr); }

    void power_on(const char* adapters) {
        PcSettings s;
        ASSERT_TRUE(pc_settings_adapters(adapters, s)) << adapters;
        s.virtual_clock = true;
        pc_power_on(s);
        pc_set_host(&host);
    }

    // Runs the screen on the keys, then ESC; notes the cursor and the screen at each read.
    void run(const std::vector<uint16_t>& keys) {
        std::vector<uint16_t> all = keys;
        all.push_back(KEY_ESC);
        size_t next = 0;
        cursors.clear();
        host.on_poll = [&](PcPoll what) {
            if (what != POLL_KEY_READ) return;
            ASSERT_LT(next, all.size()) << "the screen went on reading after ESC";
            cursors.push_back({video_state.cursor_row, video_state.cursor_col});
            EXPECT_EQ(video_state.cursor_start, 0);
            EXPECT_EQ(video_state.cursor_end, 15);
            if (next + 1 == all.size()) last_screen = screen_words();
            pc_key_press(all[next++]);
        };
        exit_screen();
        host.on_poll = nullptr;
        EXPECT_EQ(next, all.size());
    }

    static std::vector<uint16_t> screen_words() {
        std::vector<uint16_t> words;
        uint16_t segment = video_state.mode == 7 ? 0xB000 : 0xB800;
        for (uint16_t i = 0; i < 2000; ++i)
            words.push_back(pc_peekw(segment, uint16_t(2 * i)));
        return words;
    }
    uint16_t cell(int row, int col) const { return last_screen[size_t(row * 80 + col)]; }

    TableHost host;
    std::vector<Cursor> cursors;
    std::vector<uint16_t> last_screen;
};

std::vector<uint16_t> keys(std::initializer_list<std::pair<uint16_t, int>> runs) {
    std::vector<uint16_t> out;
    for (auto [key, n] : runs)
        out.insert(out.end(), size_t(n), key);
    return out;
}

constexpr uint16_t KEY_A = 0x1E61, KEY_F10 = 0x4400, KEY_TAB = 0x0F09, KEY_DELETE = 0x5300,
                   KEY_CTRL_BACKSPACE = 0x0E7F, KEY_ALT_X = 0x2D00;

struct MoveCase {
    const char* what;
    std::vector<uint16_t> keys;
    Cursor at;
};

TEST_F(ExitScreenTest, KeysMoveTheCursorOverTheFormLines) {
    const MoveCase cases[] = {
        {"it starts on line 4 at column 9", {}, {4, 9}},
        {"Up on line 4 stays", keys({{KEY_UP, 1}}), {4, 9}},
        {"Down from 4 goes to 6", keys({{KEY_DOWN, 1}}), {6, 9}},
        {"Up from 6 goes to 4", keys({{KEY_DOWN, 1}, {KEY_UP, 1}}), {4, 9}},
        {"Down on line 11 stays", keys({{KEY_DOWN, 7}}), {11, 9}},
        {"Up and Down keep the column",
         keys({{KEY_RIGHT, 3}, {KEY_DOWN, 2}, {KEY_UP, 1}}),
         {6, 12}},
        {"Left at column 9 of line 4 does nothing", keys({{KEY_LEFT, 1}}), {4, 9}},
        {"Backspace at column 9 of line 4 does nothing", keys({{KEY_BACKSPACE, 1}}), {4, 9}},
        {"Left at column 9 of line 6 goes to 79 of 4",
         keys({{KEY_DOWN, 1}, {KEY_LEFT, 1}}),
         {4, 79}},
        {"Backspace at column 9 goes to 79 of the line above",
         keys({{KEY_DOWN, 3}, {KEY_BACKSPACE, 1}}),
         {7, 79}},
        {"Left steps one column", keys({{KEY_RIGHT, 5}, {KEY_LEFT, 2}}), {4, 12}},
        {"Right steps to column 79", keys({{KEY_RIGHT, 70}}), {4, 79}},
        {"Right at 79 goes to 9 of the next line", keys({{KEY_RIGHT, 71}}), {6, 9}},
        {"Right at 79 of line 11 does nothing", keys({{KEY_DOWN, 6}, {KEY_RIGHT, 72}}), {11, 79}},
        {"Enter goes to column 9 of the next line",
         keys({{KEY_RIGHT, 20}, {KEY_ENTER, 1}}),
         {6, 9}},
        {"Enter on line 11 goes to its column 9",
         keys({{KEY_DOWN, 6}, {KEY_RIGHT, 4}, {KEY_ENTER, 1}}),
         {11, 9}},
        {"a character steps one column", keys({{KEY_A, 1}}), {4, 10}},
        {"71 characters from line 4 end at 9 of line 6", keys({{KEY_A, 71}}), {6, 9}},
        {"71 characters from line 11 end at 9 of line 11",
         keys({{KEY_DOWN, 6}, {KEY_A, 71}}),
         {11, 9}},
        {"keys without a character are ignored",
         keys({{KEY_F10, 1},
               {KEY_TAB, 1},
               {KEY_DELETE, 1},
               {KEY_CTRL_BACKSPACE, 1},
               {KEY_ALT_X, 1}}),
         {4, 9}},
    };
    power_on("vga");
    for (const MoveCase& c : cases) {
        run(c.keys);
        ASSERT_FALSE(cursors.empty());
        EXPECT_EQ(cursors.back(), c.at)
            << c.what << ": at " << cursors.back().row << "," << cursors.back().col;
    }
}

TEST_F(ExitScreenTest, TypedCharactersAppearWithAttribute07) {
    power_on("vga");
    run(keys({{0x2348, 1}, {0x1769, 1}, {KEY_RIGHT, 68}, {0x0221, 1}, {0x297E, 1}}));
    EXPECT_EQ(cell(4, 9), 0x0748);  // H
    EXPECT_EQ(cell(4, 10), 0x0769); // i
    EXPECT_EQ(cell(4, 11), 0x08FA); // the form's dots go on
    EXPECT_EQ(cell(4, 79), 0x0721); // !
    EXPECT_EQ(cell(6, 9), 0x077E);  // ~, on from 79 of line 4
    EXPECT_EQ(cell(6, 10), 0x08FA);
}

struct AdapterCase {
    const char* adapters;
    int text_mode;
    int16_t method;
    // Title, key name, key bar, form dots, and a character typed at (4, 9).
    uint16_t title, key_name, key_bar, dots, typed;
};

const AdapterCase adapter_cases[] = {
    {"vga", 3, TEXT_DIRECT_WAIT_RETRACE, 0x1F4E, 0x3045, 0x704C, 0x08FA, 0x0741},
    {"ega", 3, TEXT_DIRECT_WAIT_RETRACE, 0x1F4E, 0x3045, 0x704C, 0x08FA, 0x0741},
    {"cga", 3, TEXT_DIRECT_WAIT_RETRACE, 0x1F4E, 0x3045, 0x704C, 0x08FA, 0x0741},
    // Monochrome: reverse video where the foreground is black, bright everywhere else.
    {"hercules", 7, TEXT_DIRECT, 0x0F4E, 0x7045, 0x704C, 0x0FFA, 0x0741},
    {"none", 7, TEXT_DIRECT, 0x0F4E, 0x7045, 0x704C, 0x0FFA, 0x0741},
};

TEST_F(ExitScreenTest, ScreenOnColourAndMonochromeAdapters) {
    for (const AdapterCase& c : adapter_cases) {
        SCOPED_TRACE(c.adapters);
        power_on(c.adapters);
        run({0x1E41});
        EXPECT_EQ(text_method, c.method);
        EXPECT_EQ(text_columns, 80);
        EXPECT_EQ(cell(0, 2), c.title);
        EXPECT_EQ(cell(24, 2), c.key_name);
        EXPECT_EQ(cell(24, 6), c.key_bar);
        EXPECT_EQ(cell(4, 10), c.dots);
        EXPECT_EQ(cell(4, 9), c.typed);
    }
}

// The mode the screen began in comes back, cleared, with the cursor at the top left.
TEST_F(ExitScreenTest, EscRestoresTheModeNoted) {
    struct Case {
        const char* adapters;
        uint8_t mode;
    } cases[] = {{"vga", 1}, {"vga", 3}, {"cga", 2}, {"hercules", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.adapters << " mode " << int(c.mode));
        power_on(c.adapters);
        PcRegs r;
        r.ax = c.mode;
        pc_int(0x10, r);
        run({0x1E41, KEY_DOWN});
        EXPECT_EQ(video_bios_mode(), c.mode);
        EXPECT_EQ(video_state.cursor_row, 0);
        EXPECT_EQ(video_state.cursor_col, 0);
        uint16_t segment = c.mode == 7 ? 0xB000 : 0xB800;
        EXPECT_EQ(pc_peekw(segment, 0), 0x0720) << "the screen is cleared";
        EXPECT_EQ(pc_peekw(segment, (4 * 80 + 9) * 2), 0x0720) << "nothing typed is kept";
    }
}

// Before the form starts the cursor is hidden and parked below the screen.
TEST_F(ExitScreenTest, SetupHidesAndParksTheCursor) {
    power_on("vga");
    exit_text_setup();
    EXPECT_EQ(video_bios_mode(), 3);
    EXPECT_EQ(video_state.cursor_start, 0x20);
    EXPECT_EQ(video_state.cursor_end, 0x00);
    EXPECT_EQ(video_state.cursor_row, 25);
    EXPECT_EQ(video_state.cursor_col, 0);
}

TEST_F(ExitScreenTest, CellsThroughTheBiosLandWhereDirectOnesDo) {
    power_on("vga");
    exit_text_setup();
    const TextCell cells[3] = {0x1E51, 0x0758, 0x70FA};
    text_method = TEXT_BY_BIOS;
    text_put_cells(2, 78, 3, cells);
    EXPECT_EQ(pc_peekw(0xB800, (2 * 80 + 78) * 2), 0x1E51);
    EXPECT_EQ(pc_peekw(0xB800, (2 * 80 + 79) * 2), 0x0758);
    EXPECT_EQ(pc_peekw(0xB800, (3 * 80 + 0) * 2), 0x70FA);
    text_method = TEXT_DIRECT_WAIT_RETRACE;
    text_put_cells(5, 79, 2, cells);
    EXPECT_EQ(pc_peekw(0xB800, (5 * 80 + 79) * 2), 0x1E51);
    EXPECT_EQ(pc_peekw(0xB800, (6 * 80 + 0) * 2), 0x0758);
}

} // namespace
