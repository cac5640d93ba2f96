// The inside of the instructions: the six page scripts, the text grid they write on, the wait
// with its footer and page keys, and the words of every page.
#pragma once

#include <cstdint>

constexpr int16_t PAGE_COUNT = 6;
constexpr int16_t PAGE_MARGIN = 31;     // the text column beside the half-size board
constexpr int16_t PAGE_BOARD_ROWS = 14; // text rows 0 to 13 lie beside the board
constexpr int16_t PAGE_FOOTER_ROW = 24;

// Leaves the script at once for another page: 1 the previous page, 2 the next, 3 to 5 pages 4
// to 6.
struct PageJump {
    int16_t code;
};
// Leaves the pages at once for the closing question.
struct PagesAbandoned {};

// The text row on the 80 x 25 grid that the page has reached.
extern int16_t page_row;

void instructions_page(int16_t page);
void page_begin(int16_t margin);
void page_text(const char* text);
// Shows the page's footer and waits for ENTER (the script goes on) or a page key (it is left).
void page_wait();

// The texts of each page in the order its script writes them, '/' ending a line; the unused
// entries are null.
constexpr int16_t PAGE_TEXT_BLOCKS = 5;
extern const char* const page_texts[PAGE_COUNT][PAGE_TEXT_BLOCKS];
