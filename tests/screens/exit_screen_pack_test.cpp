// The exit screen's packing: literal packings, screens that come back exactly through the
// unpacking, and the stored screen that unpacks to its readable form.
#include "screens/packed_screen.h"
#include "test_paths.h"
#include "tools/text_screen_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TextScreen blank_screen(uint8_t attribute = 0x07) {
    TextScreen s;
    std::memset(s.chars, ' ', sizeof s.chars);
    std::memset(s.attrs, attribute, sizeof s.attrs);
    return s;
}

void expect_unpacks_to(const Bytes& packed, const TextScreen& screen, const char* what) {
    std::vector<TextCell> cells(SCREEN_CELLS, 0xEEEE);
    packed_screen_unpack(packed.data(), cells.data());
    for (int i = 0; i < SCREEN_CELLS; ++i) {
        if (cells[size_t(i)] != (screen.attrs[i] << 8 | screen.chars[i])) {
            ADD_FAILURE() << what << ": cell " << i / 80 << "," << i % 80 << " is " << std::hex
                          << cells[size_t(i)] << ", not "
                          << (screen.attrs[i] << 8 | screen.chars[i]);
            return;
        }
    }
}

TEST(ExitScreenPack, LiteralPackings) {
    TextScreen s = blank_screen();
    // Attributes: 2000 cells of 07h in runs of at most 255.
    Bytes attributes;
    for (int left = 2000; left > 0; left -= 255)
        attributes.insert(attributes.end(), {uint8_t(left < 255 ? left : 255), 0x07});
    Bytes blank_rows(25, TEXT_CODE_ROW_END);
    EXPECT_EQ(text_screen_pack(s), [&] {
        Bytes b = attributes;
        b.insert(b.end(), blank_rows.begin(), blank_rows.end());
        return b;
    }());

    const char row[] = "AB   C  D\x01xxxx";
    std::memcpy(s.chars, row, sizeof row - 1);
    Bytes expected = attributes;
    expected.insert(expected.end(),
                    {'A', 'B', TEXT_CODE_BLANKS, 3, 'C', ' ', ' ', 'D', TEXT_CODE_LITERAL, 0x01,
                     TEXT_CODE_RUN, 4, 'x', TEXT_CODE_ROW_END});
    expected.insert(expected.end(), 24, TEXT_CODE_ROW_END);
    EXPECT_EQ(text_screen_pack(s), expected);
    expect_unpacks_to(expected, s, "the literal row");
}

TEST(ExitScreenPack, ScreensComeBackExactly) {
    struct Case {
        const char* what;
        TextScreen screen;
    };
    std::vector<Case> cases;
    cases.push_back({"all blank", blank_screen(0x70)});
    {
        TextScreen s = blank_screen();
        for (int i = 0; i < TEXT_CELLS; ++i)
            s.chars[i] = uint8_t(i % 7 == 0 ? i % 4 : ' ');
        cases.push_back({"the code bytes as characters", s});
    }
    {
        TextScreen s = blank_screen();
        std::memset(s.chars + 70, 0xCD, 600);
        std::memset(s.chars + 1000, 0x00, 300);
        cases.push_back({"runs longer than 255 across rows", s});
    }
    {
        TextScreen s = blank_screen();
        for (int i = 0; i < TEXT_CELLS; ++i)
            s.attrs[i] = uint8_t(i & 1 ? 0x1F : 0x70);
        s.chars[TEXT_CELLS - 1] = 'z';
        cases.push_back({"an attribute change at every cell", s});
    }
    {
        TextScreen s;
        std::mt19937 random(7);
        for (int i = 0; i < TEXT_CELLS; ++i) {
            s.chars[i] = uint8_t(random() % 3 ? random() : ' ');
            s.attrs[i] = uint8_t(random() % 4);
        }
        cases.push_back({"noise", s});
    }
    for (const Case& c : cases)
        expect_unpacks_to(text_screen_pack(c.screen), c.screen, c.what);
}

TEST(ExitScreenPack, StoredScreenUnpacksToItsReadableForm) {
    std::ifstream in(source_path("data/exit_screen.txt"));
    TextScreen readable;
    std::string error;
    ASSERT_TRUE(text_screen_read(in, readable, error)) << error;
    Bytes stored(exit_screen_packed, exit_screen_packed + exit_screen_packed_size);
    expect_unpacks_to(stored, readable, "the exit screen");

    std::vector<TextCell> cells(SCREEN_CELLS);
    packed_screen_unpack(exit_screen_packed, cells.data());
    struct Cell {
        int row, col;
        TextCell cell;
    } literal[] = {
        {0, 2, 0x1F4E},   {0, 66, 0x1E01}, {4, 2, 0x0B4E},   {4, 8, 0x0720},  {4, 9, 0x08FA},
        {11, 79, 0x08FA}, {5, 9, 0x0720},  {16, 12, 0x0EC9}, {24, 2, 0x3045}, {24, 6, 0x704C},
    };
    for (const Cell& c : literal)
        EXPECT_EQ(cells[size_t(c.row * 80 + c.col)], c.cell) << c.row << "," << c.col;
}

// A readable screen of 25 rows: row 0 as given, attribute row 0 as given, the rest blank.
std::string readable(const std::string& row0, const std::string& attributes0) {
    std::string text = "# a comment\n[characters]\n" + row0 + "\n";
    for (int r = 1; r < 25; ++r)
        text += "\n";
    text += "[attributes]\n" + attributes0 + "\n";
    for (int r = 1; r < 25; ++r)
        text += std::string(80, '.') + "\n";
    return text + "[keys]\n. 07 plain\nT 1F title\n";
}

TEST(ExitScreenPack, ReadsTheReadableForm) {
    std::istringstream in(readable("\u2554\u2550A \u263a", "TTT" + std::string(77, '.')));
    TextScreen s;
    std::string error;
    ASSERT_TRUE(text_screen_read(in, s, error)) << error;
    const uint8_t chars[6] = {0xC9, 0xCD, 'A', ' ', 0x01, ' '};
    const uint8_t attrs[4] = {0x1F, 0x1F, 0x1F, 0x07};
    EXPECT_EQ(0, std::memcmp(s.chars, chars, sizeof chars));
    EXPECT_EQ(0, std::memcmp(s.attrs, attrs, sizeof attrs));
    EXPECT_EQ(s.chars[TEXT_CELLS - 1], ' ');
    EXPECT_EQ(s.attrs[TEXT_CELLS - 1], 0x07);

    struct Bad {
        const char* what;
        std::string text;
    } bad[] = {
        {"a symbol the PC cannot show", readable("\u2603", std::string(80, '.'))},
        {"a row of 81 characters", readable(std::string(81, 'x'), std::string(80, '.'))},
        {"an attribute row of 79 keys", readable("", std::string(79, '.'))},
        {"a key with no attribute", readable("", "Q" + std::string(79, '.'))},
        {"24 rows", "[characters]\n[attributes]\n[keys]\n"},
    };
    for (const Bad& b : bad) {
        std::istringstream bin(b.text);
        EXPECT_FALSE(text_screen_read(bin, s, error)) << b.what;
    }
}

} // namespace
