#include "program/entry.h"

#include "input/mouse.h"
#include "input/wait.h"
#include "program/game.h"
#include "screens/interlude.h"
#include "table/menu.h"
#include "table/panel.h"
#include "table/sprites.h"

#include <cstdio>

int16_t games_played = 0;

int16_t game_interlude_due(int16_t games) {
    return games == 1 || games == 3 || games == 7 || (games & 15) == 15;
}

void game_match(Side last_mover) {
    score_human = 0;
    score_computer = 0;
    for (;;) {
        game_play(last_mover);
        ++games_played;
        if (game_interlude_due(games_played)) interlude_show();

        char score[120];
        const char* plural = games_played > 1 ? "s" : "";
        int16_t again;
        if (mouse_present) {
            std::snprintf(score, sizeof score, "Score after %d game%s://You %d,  Me %d",
                          games_played, plural, score_human, score_computer);
            panel_show(score);
            again = menu_choose(2, 5, "Play again", "Exit") == 0;
        } else {
            std::snprintf(score, sizeof score,
                          "After %d game%s//Your score: %4d//  My score: %4d//Play again?",
                          games_played, plural, score_human, score_computer);
            panel_show(score);
            again = ask_yes_no();
        }
        if (!again) return;
        panel_clear();
        table_reset_pieces();
        last_mover = static_cast<Side>(SIDE_HUMAN - last_mover);
    }
}
