// The page texts laid out as the pager lays them out: every line fits where it starts, beside
// the half-size board or below it, and nothing reaches the footer's row.
#include "screens/instructions_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Line {
    int16_t row, col;
    std::string text;
};

// The lines of a page as page_text places them, one call per text, continuing on one page.
std::vector<Line> page_lines(int16_t page, int16_t margin) {
    std::vector<Line> lines{{0, margin, ""}};
    for (const char* text : page_texts[page - 1]) {
        if (!text) continue;
        for (const char* c = text; *c; ++c) {
            if (*c != '/') {
                lines.back().text += *c;
                continue;
            }
            auto row = static_cast<int16_t>(lines.back().row + 1);
            lines.push_back({row, row < PAGE_BOARD_ROWS ? margin : int16_t(0), ""});
        }
    }
    return lines;
}

TEST(InstructionsTexts, EveryLineFitsWhereItStarts) {
    const int16_t margins[PAGE_COUNT] = {PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN, 0, 0, 0};
    for (int16_t page = 1; page <= PAGE_COUNT; ++page) {
        ASSERT_NE(page_texts[page - 1][0], nullptr) << page;
        for (const Line& line : page_lines(page, margins[page - 1])) {
            if (line.text.empty()) continue;
            SCOPED_TRACE("page " + std::to_string(page) + ", row " + std::to_string(line.row) +
                         ": \"" + line.text + "\"");
            EXPECT_LT(line.row, PAGE_FOOTER_ROW);
            size_t room = line.col == PAGE_MARGIN ? 46 : 79;
            EXPECT_LE(line.text.size(), room);
            for (char c : line.text)
                EXPECT_TRUE(c >= 32 && c < 127) << int(c);
        }
    }
}

} // namespace
