// The scripts of the six pages: text, demonstrations on the half-size board, and waits.
#include "screens/instructions_pages.h"
#include "input/clock.h"
#include "screens/title.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/sprites.h"

namespace {

constexpr Side C = SIDE_COMPUTER;
constexpr Side H = SIDE_HUMAN;

struct Placement {
    Side side;
    Point point;
};

struct Step {
    Side side;
    Point from, to;
};

// The eighteen placements of a whole placing phase, after which both sides can still step.
constexpr Placement PLACING_SEQUENCE[18] = {
    {H, 4}, {C, 14}, {H, 21}, {C, 22}, {H, 13}, {C, 11}, {H, 9}, {C, 20}, {H, 1},
    {C, 0}, {H, 18}, {C, 6},  {H, 12}, {C, 17}, {H, 2},  {C, 5}, {H, 10}, {C, 7},
};

void small_board() {
    table_setup(1);
}

void placing_sequence(int16_t pause) {
    for (int16_t i = 0; i < 18; ++i) {
        if (i > 0 && pause > 0) clock_wait(pause);
        table_add_piece(PLACING_SEQUENCE[i].side, PLACING_SEQUENCE[i].point);
    }
}

void text(int16_t page, int16_t block) {
    page_text(page_texts[page - 1][block]);
}

void page_welcome() {
    page_begin(PAGE_MARGIN);
    small_board();
    title_place_pieces();
    text(1, 0);
    page_wait();
}

void page_rules_placing() {
    page_begin(PAGE_MARGIN);
    small_board();
    text(2, 0);
    page_wait();

    // Every mill in turn, the computer's and the human's by turns.
    text(2, 1);
    for (int16_t i = 0; i < ROW_COUNT; ++i) {
        for (Point p : mill_lines[i])
            table_add_piece(static_cast<Side>(i % 2), p);
        if (i == ROW_COUNT - 1) break;
        clock_wait(50);
        table_reset_pieces();
    }
    page_wait();

    text(2, 2);
    table_reset_pieces();
    placing_sequence(30);
    page_wait();

    // The computer completes its top mill and takes the human's piece on 3.
    table_reset_pieces();
    text(2, 3);
    const Placement capture[5] = {{C, 0}, {H, 3}, {C, 1}, {H, 5}, {C, 2}};
    for (const Placement& move : capture) {
        table_add_piece(move.side, move.point);
        clock_wait(75);
    }
    mark_line(0);
    clock_wait(75);
    table_move_piece(H, 3, POINT_CAPTURED);
    page_wait();

    // The human's fresh mill 9, 10, 11 may take 21 or 23, but not the mill 0, 1, 2.
    mark_line(0);
    table_reset_pieces();
    text(2, 4);
    const Placement example[8] = {{H, 9},  {H, 10}, {H, 11}, {C, 21},
                                  {C, 23}, {C, 0},  {C, 1},  {C, 2}};
    for (const Placement& piece : example)
        table_add_piece(piece.side, piece.point);
    mark_line(3);
    page_wait();
}

void page_rules_moving() {
    page_begin(PAGE_MARGIN);
    small_board();
    text(3, 0);
    clock_wait(50);
    placing_sequence(0);
    // The last step, 19 to 18, completes the human's mill 3, 10, 18.
    const Step steps[8] = {{C, 14, 23}, {H, 18, 19}, {C, 11, 15}, {H, 12, 8},
                           {C, 17, 12}, {H, 4, 3},   {C, 15, 16}, {H, 19, 18}};
    for (int16_t i = 0; i < 8; ++i) {
        if (i > 0) clock_wait(50);
        table_move_piece(steps[i].side, steps[i].from, steps[i].to);
    }
    page_wait();

    text(3, 1);
    mark_line(9);
    clock_wait(100);
    table_move_piece(C, 0, POINT_CAPTURED);
    page_wait();

    mark_line(9);
    table_reset_pieces();
    text(3, 2);
    page_wait();
}

void page_plain(int16_t page) {
    page_begin(0);
    text(page, 0);
    page_wait();
}

} // namespace

void instructions_page(int16_t page) {
    switch (page) {
    case 1:
        page_welcome();
        break;
    case 2:
        page_rules_placing();
        break;
    case 3:
        page_rules_moving();
        break;
    default:
        page_plain(page);
        break;
    }
}
