#include "screens/title.h"

#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "input/wait.h"
#include "table/layout.h"
#include "table/panel.h"
#include "table/sprites.h"

// The three left-hand columns of the board for the computer, the three right-hand ones for the
// human, one column at a time.
const int16_t TITLE_COMPUTER_POINTS[9] = {0, 9, 21, 3, 10, 18, 6, 11, 15};
const int16_t TITLE_HUMAN_POINTS[9] = {8, 12, 17, 5, 13, 20, 2, 14, 23};

namespace {

const char TITLE_TEXT[] = "Nine Men's Morris";
const char VERSION_TEXT[] = "V1.01";
const char WELCOME_TEXT[] = "////Welcome to Tarvel's/Nine Men's Morris//Do you want to read/"
                            "the instructions?//Please press Y or N";

// The colour of the title box's letters; outside the 16 colours also of its frames.
int16_t title_box_ink() {
    return gfx_sixteen_colours() ? 15 : 1;
}

} // namespace

void title_place_pieces() {
    for (int16_t i = 0; i < 9; ++i) {
        table_add_piece(SIDE_COMPUTER, TITLE_COMPUTER_POINTS[i]);
        table_add_piece(SIDE_HUMAN, TITLE_HUMAN_POINTS[i]);
    }
}

// Two frames, the outer one filled black, and the text stretched across the inner one.
void title_box(int16_t row, int16_t col, int16_t height, int16_t width, const char* text) {
    int16_t frame = gfx_sixteen_colours() ? 14 : 1;
    int16_t ink = title_box_ink();
    gfx_box(static_cast<int16_t>(row - 2), static_cast<int16_t>(col - 2),
            static_cast<int16_t>(row + height + 1), static_cast<int16_t>(col + width + 1),
            {frame, OP_REPLACE, 0, OP_REPLACE});
    gfx_rect(row, col, static_cast<int16_t>(row + height - 1),
             static_cast<int16_t>(col + width - 1), frame, OP_REPLACE);
    gfx_stroke_text(static_cast<int16_t>(row + height * 3 / 4), col,
                    static_cast<int16_t>(height * 4 / 5), width, ink, OP_REPLACE, text);
}

int16_t title_screen() {
    int16_t w = screen_width, h = screen_height;
    table_setup(0);
    title_place_pieces();
    panel_show(WELCOME_TEXT);
    title_box(static_cast<int16_t>(h / 12), static_cast<int16_t>(w / 10),
              static_cast<int16_t>(h / 6), static_cast<int16_t>(w * 4 / 5), TITLE_TEXT);
    // Inside the lower right corner of the title box, in the box's own ink: the panel's text
    // colour is black in the inverted scheme, as black as the box's fill.
    gfx_string_8x8(static_cast<int16_t>(h * 6 / 24 - 10), static_cast<int16_t>(w * 9 / 10 - 45),
                   title_box_ink(), OP_REPLACE, VERSION_TEXT);
    return ask_yes_no();
}
