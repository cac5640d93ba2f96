#include "human/human.h"

#include "input/mouse.h"
#include "input/wait.h"
#include "table/marks.h"
#include "table/menu.h"
#include "table/panel.h"

namespace {

const char CARRY_ON[] = "Carry on playing";

// The computer's answer; the game ends drawn after a key or a click.
void human_offer_draw() {
    panel_clear();
    if (!draw_accepted()) return;
    panel_announce("I accept", " ", mouse_present ? "-press left button-" : "--- press a key ---");
    wait_key_or_click();
    turn_exit(RESULT_DRAW);
}

} // namespace

int16_t draw_accepted() {
    return 1;
}

// The keyboard's big lines are filled out to twelve characters so that the stretched letters
// come out narrower and centred. A declined question stays in the panel until the choice that
// was interrupted shows its help again.
void human_dialog(char letter) {
    if (letter != 'R' && letter != 'D') return;
    mark_clear_marker();
    panel_clear();
    if (letter == 'R') {
        if (mouse_present) {
            panel_announce("Resign", " ", " ");
            if (menu_choose(2, 5, "Give me the game", CARRY_ON) == 0)
                turn_exit(RESULT_COMPUTER_WINS);
        } else {
            panel_announce("   Do you   ", "really want ", " to resign? ");
            if (ask_yes_no()) turn_exit(RESULT_COMPUTER_WINS);
        }
        return;
    }
    if (mouse_present) {
        panel_announce("Drawn game", " ", " ");
        if (menu_choose(2, 5, "Offer a draw", CARRY_ON) == 0) human_offer_draw();
    } else {
        panel_announce("  You want  ", " to call it ", "  a draw?   ");
        if (ask_yes_no()) human_offer_draw();
    }
}
