#include "screens/instructions.h"

#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "input/keyboard.h"
#include "input/speech.h"
#include "input/wait.h"
#include "screens/instructions_pages.h"
#include "table/colours.h"
#include "table/panel.h"
#include "table/sprites.h"

int16_t page_row;

namespace {

// The text column on the grid, and the margin that new lines beside the board go back to.
int16_t page_col, page_margin;

int16_t page_number; // 1 to 6

const char FOOTER_FIRST[] =
    "      * ESC = abandon, ENTER = continue, F1 to F3 = skip to later section *     ";
const char FOOTER_MIDDLE[] =
    "* ESC = quit, PAGE DOWN = next page, PAGE UP = previous page, ENTER = continue *";
const char FOOTER_LAST[] = "           * ESC = abandon, PAGE UP = last page, ENTER = continue *";

// The second line is filled out with blanks so that its stretched letters match the first's.
const char QUESTION_FIRST[] = "Do you want to read the";
const char QUESTION_SECOND[] = "instructions again?    ";

int16_t text_cell_height() {
    return static_cast<int16_t>(screen_height / 25);
}

int16_t text_cell_width() {
    return static_cast<int16_t>(screen_width / 80);
}

const char* page_footer() {
    if (page_number == 1) return FOOTER_FIRST;
    if (page_number == PAGE_COUNT) return FOOTER_LAST;
    return FOOTER_MIDDLE;
}

// The page a jump code leads to from the current page.
int16_t page_after_jump(int16_t code) {
    switch (code) {
    case 1:
        return static_cast<int16_t>(page_number - 1);
    case 2:
        return static_cast<int16_t>(page_number + 1);
    default:
        return static_cast<int16_t>(code + 1);
    }
}

void pages_run() {
    table_init_pieces();
    page_number = 1;
    while (page_number <= PAGE_COUNT) {
        try {
            instructions_page(page_number);
            ++page_number;
        } catch (const PageJump& jump) {
            page_number = page_after_jump(jump.code);
        }
    }
}

void question_show() {
    int16_t band = static_cast<int16_t>(screen_height / 4);
    gfx_clear(colour_scheme.background);
    panel_big_text(0, 0, band, screen_width, QUESTION_FIRST);
    panel_big_text(band, 0, band, screen_width, QUESTION_SECOND);
    speech_say("%s %s", QUESTION_FIRST, QUESTION_SECOND);
}

} // namespace

void instructions_show() {
    do {
        try {
            pages_run();
        } catch (const PagesAbandoned&) {
        }
        question_show();
    } while (ask_yes_no());
}

void page_begin(int16_t margin) {
    gfx_clear(colour_scheme.background);
    page_row = 0;
    page_col = margin;
    page_margin = margin;
}

// Lines are not wrapped: the texts are broken with '/' to fit beside the board or below it.
void page_text(const char* text) {
    speech_say("%s", text);
    for (; *text; ++text) {
        if (*text == '/') {
            ++page_row;
            page_col = page_row < PAGE_BOARD_ROWS ? page_margin : 0;
            continue;
        }
        gfx_char(static_cast<int16_t>(page_row * text_cell_height()),
                 static_cast<int16_t>(page_col * text_cell_width()), colour_scheme.panel_text,
                 OP_REPLACE, static_cast<uint8_t>(*text));
        ++page_col;
    }
}

// Keys typed while a demonstration played are thrown away before the footer shows.
void page_wait() {
    kbd_flush();
    int16_t footer_top = static_cast<int16_t>(PAGE_FOOTER_ROW * text_cell_height());
    gfx_string_8x8(footer_top, 0, colour_scheme.panel_text, OP_REPLACE, page_footer());
    speech_say("%s", page_footer());
    for (;;) {
        uint16_t key = kbd_read();
        switch (key) {
        case KEY_ESC:
            throw PagesAbandoned{};
        case KEY_PGUP:
            if (page_number != 1) throw PageJump{1};
            break;
        case KEY_PGDN:
            if (page_number != PAGE_COUNT) throw PageJump{2};
            break;
        case KEY_F1:
        case KEY_F2:
        case KEY_F3:
            if (page_number == 1) throw PageJump{static_cast<int16_t>(3 + (key - KEY_F1) / 0x100)};
            break;
        case KEY_ENTER:
            gfx_fill_rect(footer_top, 0, static_cast<int16_t>(screen_height - 1),
                          static_cast<int16_t>(screen_width - 1), colour_scheme.background,
                          OP_REPLACE);
            return;
        default:
            break;
        }
    }
}
