// The instructions driven key by key: the pages in order, the page keys and the keys that are
// ignored, the jumps out of a page's middle, ESC and the question, keys typed during the
// demonstrations, and clicks.
#include "screens_fixture.h"

#include "board/board.h"
#include "input/mouse.h"
#include "machine_fixture.h"
#include "pc/pc.h"
#include "screens/instructions.h"
#include "table/sprites.h"

#include <algorithm>
#include <cstring>

namespace {

const char FOOTER_FIRST[] =
    "      * ESC = abandon, ENTER = continue, F1 to F3 = skip to later section *";
const char FOOTER_MIDDLE[] =
    "* ESC = quit, PAGE DOWN = next page, PAGE UP = previous page, ENTER = continue *";
const char FOOTER_LAST[] = "           * ESC = abandon, PAGE UP = last page, ENTER = continue *";

bool no_pieces_on_the_board() {
    return std::all_of(piece_stacks, piece_stacks + POINT_COUNT,
                       [](const Sprite* s) { return s == nullptr; });
}

class PagerTest : public ScreensTest {};

TEST_F(PagerTest, EnterGoesThroughEveryWaitAndTheBoardIsNeverTouched) {
    int16_t position[POINT_COUNT];
    for (int16_t p = 0; p < POINT_COUNT; ++p)
        Board[p] = position[p] = static_cast<int16_t>(p % 3 - 1);
    std::vector<Stop> stops = every_wait();
    for (Stop& s : stops)
        s.check = [page = s.page] {
            EXPECT_EQ(footer(), page == 1            ? FOOTER_FIRST
                                : page == PAGE_COUNT ? FOOTER_LAST
                                                     : FOOTER_MIDDLE);
        };
    stops.push_back({0, 0, KEY_LOWER_N});
    run_pages(stops);
    EXPECT_EQ(std::memcmp(Board, position, sizeof position), 0);
}

TEST_F(PagerTest, TheQuotedLinesStandWhereTheyBelong) {
    std::vector<Stop> stops = every_wait();
    stops[0].check = [] {
        EXPECT_EQ(screen_line(0, PAGE_MARGIN), "     Welcome to Tarvel's Nine Men's Morris");
        EXPECT_EQ(screen_line(19), "       Part 1 - The rules of Nine Men's Morris - Press ENTER");
        EXPECT_EQ(screen_line(20), "       Part 2 - Playing using a mouse          - Press F1");
        EXPECT_EQ(screen_line(21), "       Part 3 - Playing using the keyboard     - Press F2");
        EXPECT_EQ(screen_line(22), "       Part 4 - Special program notes          - Press F3");
        EXPECT_EQ(screen_line(23), "");
    };
    auto heading = [](const char* text) {
        std::string line = screen_line(0);
        return line.substr(line.find_first_not_of(' ')) == text;
    };
    stops[stops.size() - 3].check = [&] { EXPECT_TRUE(heading("Playing using a mouse")); };
    stops[stops.size() - 2].check = [&] { EXPECT_TRUE(heading("Playing using the keyboard")); };
    stops[stops.size() - 1].check = [&] {
        EXPECT_TRUE(heading("PROGRAM NOTES"));
        std::string title = screen_line(0), rule = screen_line(1);
        EXPECT_EQ(rule.find_first_not_of(' '), title.find_first_not_of(' '));
        EXPECT_EQ(rule.substr(rule.find_first_not_of(' ')), "=============");
        int commands = 0;
        for (int row = 2; row < 24; ++row) {
            std::string line = screen_line(row);
            size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos &&
                (line.substr(start) == "VELDAR K" || line.substr(start) == "VELDAR M"))
                ++commands;
        }
        EXPECT_EQ(commands, 2);
    };
    stops.push_back({0, 0, KEY_LOWER_N});
    run_pages(stops);
}

TEST_F(PagerTest, PageKeysWhereTheyHaveNothingToDoAreIgnored) {
    run_pages({
        {1, 1, KEY_PGUP}, {1, 1, KEY_SPACE}, {1, 1, KEY_LOWER_X}, {1, 1, KEY_ENTER},
        {2, 1, KEY_F1},   {2, 1, KEY_F2},    {2, 1, KEY_F3},      {2, 1, KEY_PGDN},
        {3, 1, KEY_F3},   {3, 1, KEY_PGDN},  {4, 1, KEY_F1},      {4, 1, KEY_PGDN},
        {5, 1, KEY_F2},   {5, 1, KEY_PGDN},  {6, 1, KEY_F1},      {6, 1, KEY_F2},
        {6, 1, KEY_F3},   {6, 1, KEY_PGDN},  {6, 1, KEY_ENTER},   {0, 0, KEY_LOWER_N},
    });
}

TEST_F(PagerTest, FunctionKeysOnTheFirstPageSkipToTheirSection) {
    const struct {
        uint16_t key;
        int16_t page;
    } cases[] = {{KEY_F1, 4}, {KEY_F2, 5}, {KEY_F3, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<Stop> stops = {{1, 1, c.key}};
        for (int16_t page = c.page; page <= PAGE_COUNT; ++page)
            stops.push_back({page, 1, KEY_ENTER});
        stops.push_back({0, 0, KEY_UPPER_N});
        run_pages(stops);
    }
}

TEST_F(PagerTest, PageUpAndPageDownStartTheOtherPageFromItsBeginning) {
    auto page_2_from_its_start = [] {
        EXPECT_TRUE(no_pieces_on_the_board());
        for (int row = row_after(2, 1); row < 24; ++row)
            EXPECT_EQ(screen_line(row, PAGE_MARGIN), "") << row;
    };
    run_pages({
        {1, 1, KEY_ENTER}, {2, 1, KEY_ENTER},   {2, 2, KEY_ENTER},
        {2, 3, KEY_ENTER}, {2, 4, KEY_ENTER},   {2, 5, KEY_ENTER},
        {3, 1, KEY_ENTER}, {3, 2, KEY_PGUP},    {2, 1, KEY_PGUP, page_2_from_its_start},
        {1, 1, KEY_ENTER}, {2, 1, KEY_ENTER},   {2, 2, KEY_PGDN},
        {3, 1, KEY_PGDN},  {4, 1, KEY_PGUP},    {3, 1, KEY_ENTER},
        {3, 2, KEY_ENTER}, {3, 3, KEY_PGDN},    {4, 1, KEY_PGDN},
        {5, 1, KEY_PGDN},  {6, 1, KEY_PGUP},    {5, 1, KEY_PGUP},
        {4, 1, KEY_ESC},   {0, 0, KEY_LOWER_N},
    });
}

// ESC at each wait in turn; the answer Y starts again at page 1, where ESC asks again.
TEST_F(PagerTest, EscapeAtAnyWaitAsksTheQuestionAndYesStartsAgain) {
    std::vector<Stop> waits = every_wait();
    for (size_t leave = 0; leave < waits.size(); ++leave) {
        SCOPED_TRACE("ESC at page " + std::to_string(waits[leave].page) + ", wait " +
                     std::to_string(waits[leave].wait));
        std::vector<Stop> stops(waits.begin(), waits.begin() + long(leave) + 1);
        stops.back().key = KEY_ESC;
        stops.push_back({0, 0, leave % 2 ? KEY_UPPER_Y : KEY_LOWER_Y});
        stops.push_back({1, 1, KEY_ESC});
        stops.push_back({0, 0, KEY_LOWER_N});
        run_pages(stops);
    }
}

TEST_F(PagerTest, TheQuestionWaitsForYesOrNo) {
    run_pages({
        {1, 1, KEY_ESC},
        {0, 0, KEY_ENTER},
        {0, 0, KEY_ESC},
        {0, 0, KEY_SPACE},
        {0, 0, KEY_LOWER_X},
        {0, 0, KEY_UPPER_Y},
        {1, 1, KEY_ESC},
        {0, 0, KEY_UPPER_N},
    });
}

// Keys pressed while a demonstration plays are still waiting when it ends, and are thrown away
// there: the footer comes and the page waits.
TEST_F(PagerTest, KeysTypedDuringADemonstrationAreDiscarded) {
    // The wait whose ENTER starts a demonstration, and the wait that follows it.
    const struct {
        int16_t page, wait, next_page, next_wait;
    } cases[] = {{2, 1, 2, 2}, {2, 2, 2, 3}, {2, 3, 2, 4}, {2, 5, 3, 1}, {3, 1, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("after page " + std::to_string(c.page) + ", wait " + std::to_string(c.wait));
        bool armed = false, typed = false;
        host.on_clock = [&] {
            if (!armed || page_row != row_after(c.next_page, c.next_wait)) return;
            armed = false;
            typed = true;
            EXPECT_EQ(footer(), "") << "the footer goes with ENTER";
            type_ahead({KEY_ESC, KEY_PGDN, KEY_PGUP, KEY_ENTER, KEY_LOWER_X});
        };
        std::vector<Stop> stops;
        for (const Stop& s : every_wait()) {
            stops.push_back(s);
            if (s.page == c.page && s.wait == c.wait) break;
        }
        stops.back().check = [&] { armed = true; };
        stops.push_back({c.next_page, c.next_wait, KEY_ESC});
        stops.push_back({0, 0, KEY_LOWER_N});
        run_pages(stops);
        EXPECT_TRUE(typed);
        EXPECT_EQ(typed_ahead, 0);
        host.on_clock = nullptr;
    }
}

// A press and a release of every button at every wait change nothing and answer nothing.
TEST_F(PagerTest, ClicksHaveNoEffect) {
    ASSERT_EQ(mouse_present, 1);
    size_t stops_done = 0, clicks = 0;
    std::vector<uint32_t> before;
    std::vector<Stop> stops = every_wait();
    stops.push_back({0, 0, KEY_LOWER_N});
    host.on_poll = [&](PcPoll what) {
        if (what != POLL_KEY_READ) return;
        // Three reads at each stop: a press, a release, then the key.
        switch (clicks++ % 3) {
        case 0:
            before = picture();
            pc_mouse_place(175, 320);
            pc_mouse_buttons(7);
            return;
        case 1:
            pc_mouse_buttons(0);
            return;
        default:
            break;
        }
        ASSERT_LT(stops_done, stops.size());
        const Stop& stop = stops[stops_done++];
        EXPECT_EQ(page_on_screen(), stop.page);
        if (stop.page > 0) {
            EXPECT_EQ(wait_on_screen(stop.page), stop.wait);
        }
        EXPECT_TRUE(picture() == before);
        pc_key_press(stop.key);
    };
    instructions_show();
    EXPECT_EQ(stops_done, stops.size());
}

TEST_F(PagerTest, PagesOneToThreeShowTheirDemonstrations) {
    // The points that hold a piece at each wait, and the side of each.
    auto pieces = [](std::vector<std::pair<Point, Side>> expected) {
        return [expected] {
            std::vector<std::pair<Point, Side>> shown;
            for (Point p = 0; p < POINT_COUNT; ++p)
                if (piece_stacks[p]) {
                    Side side =
                        piece_stacks[p] >= &sprite_pool[SIDE_HUMAN][0] ? SIDE_HUMAN : SIDE_COMPUTER;
                    shown.push_back({p, side});
                }
            EXPECT_EQ(shown, expected);
        };
    };
    const Side C = SIDE_COMPUTER, H = SIDE_HUMAN;
    std::vector<Stop> stops = every_wait();
    stops[0].check = pieces({{0, C},
                             {2, H},
                             {3, C},
                             {5, H},
                             {6, C},
                             {8, H},
                             {9, C},
                             {10, C},
                             {11, C},
                             {12, H},
                             {13, H},
                             {14, H},
                             {15, C},
                             {17, H},
                             {18, C},
                             {20, H},
                             {21, C},
                             {23, H}});
    stops[1].check = pieces({});
    stops[2].check = pieces({{2, H}, {14, H}, {23, H}});
    stops[3].check = pieces({{0, C},
                             {1, H},
                             {2, H},
                             {4, H},
                             {5, C},
                             {6, C},
                             {7, C},
                             {9, H},
                             {10, H},
                             {11, C},
                             {12, H},
                             {13, H},
                             {14, C},
                             {17, C},
                             {18, H},
                             {20, C},
                             {21, H},
                             {22, C}});
    stops[4].check = [&] {
        pieces({{0, C}, {1, C}, {2, C}, {5, H}})();
        EXPECT_NE(captured_stacks[SIDE_HUMAN], nullptr);
    };
    stops[5].check = pieces({{0, C}, {1, C}, {2, C}, {9, H}, {10, H}, {11, H}, {21, C}, {23, C}});
    stops[6].check = pieces({{0, C},
                             {1, H},
                             {2, H},
                             {3, H},
                             {5, C},
                             {6, C},
                             {7, C},
                             {8, H},
                             {9, H},
                             {10, H},
                             {12, C},
                             {13, H},
                             {16, C},
                             {18, H},
                             {20, C},
                             {21, H},
                             {22, C},
                             {23, C}});
    stops[7].check = [&] {
        pieces({{1, H},
                {2, H},
                {3, H},
                {5, C},
                {6, C},
                {7, C},
                {8, H},
                {9, H},
                {10, H},
                {12, C},
                {13, H},
                {16, C},
                {18, H},
                {20, C},
                {21, H},
                {22, C},
                {23, C}})();
        EXPECT_NE(captured_stacks[SIDE_COMPUTER], nullptr);
    };
    stops[8].check = pieces({});
    stops.push_back({0, 0, KEY_LOWER_N});
    run_pages(stops);
}

// Each pause of a demonstration lasts its own time by the clock the program reads: a pause is a
// run of reads with nothing drawn between them, and its length is the last read less the first.
// A sliding piece draws at every hundredth: its frames are no pause. A pause that a slide follows
// counts the slide's first read, before it draws, too.
TEST_F(PagerTest, TheDemonstrationsPauseForTheirTimes) {
    std::vector<std::vector<uint32_t>> pauses(1);
    uint32_t first = 0, last = 0, generation = 0;
    bool in_pause = false;
    auto close_pause = [&] {
        if (in_pause && last - first > 1) pauses.back().push_back(last - first);
        in_pause = false;
    };
    host.on_clock = [&] {
        if (!in_pause || video_generation() != generation) {
            close_pause();
            in_pause = true;
            first = host.now;
            generation = video_generation();
        }
        last = host.now;
    };
    std::vector<Stop> stops = every_wait();
    for (Stop& stop : stops)
        stop.check = [&] {
            close_pause();
            pauses.emplace_back();
        };
    stops.push_back({0, 0, KEY_LOWER_N});
    run_pages(stops);
    host.on_clock = nullptr;

    // Between the waits of the pages: page 1; the five of page 2; the three of page 3; 4 to 6.
    const std::vector<uint32_t> rows(15, 50), placing(17, 30), steps(7, 50 + 1);
    const std::vector<uint32_t> capture = {75, 75, 75, 75, 75, 75 + 1};
    std::vector<uint32_t> moving = {50};
    moving.insert(moving.end(), steps.begin(), steps.end());
    const std::vector<std::vector<uint32_t>> expected = {
        {}, {}, rows, placing, capture, {}, moving, {100 + 1}, {}, {}, {}, {}, {}};
    EXPECT_EQ(pauses, expected);
}

// The end of the program, from anywhere below, is not taken for a page key.
TEST_F(PagerTest, TheProgramsEndPassesThrough) {
    host.on_poll = [](PcPoll what) {
        if (what == POLL_KEY_READ) dos_exit(7);
    };
    EXPECT_EQ(exit_status_of([] { instructions_show(); }), 7);
}

TEST_F(PagerTest, ACaptureOnThePageMatchesItsGolden) {
    std::vector<Stop> stops = every_wait();
    stops[7].check = [] { expect_golden("instructions_page3_capture"); };
    stops[7].key = KEY_ESC;
    stops.resize(8);
    stops.push_back({0, 0, KEY_LOWER_N, [] { expect_golden("instructions_question"); }});
    run_pages(stops);
}

} // namespace
