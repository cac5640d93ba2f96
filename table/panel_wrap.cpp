#include "table/layout.h"
#include "table/panel.h"

// Breaks at blanks: when a 24th character is stored, the line ends at its last blank (which is
// dropped) and reading goes on after that blank. A line without a blank keeps 23 characters
// and the 24th starts the next; lines past the twelfth are dropped.
void panel_wrap(const char* message, PanelLines lines) {
    for (int16_t i = 0; i < PANEL_ROWS; ++i)
        lines[i][0] = 0;
    int16_t line = 0, column = 0;
    int16_t last_blank = -1;
    for (int16_t pos = 0; line < PANEL_ROWS;) {
        char c = message[pos];
        if (c == 0) {
            lines[line][column] = 0;
            return;
        }
        ++pos;
        if (c == '/') {
            lines[line][column] = 0;
            ++line;
            column = 0;
            continue;
        }
        if (c == ' ') last_blank = static_cast<int16_t>(pos - 1);
        lines[line][column++] = c;
        if (column < PANEL_COLUMNS) continue;
        int16_t k = PANEL_COLUMNS - 1;
        while (k >= 0 && lines[line][k] != ' ')
            --k;
        if (k >= 0) {
            lines[line][k] = 0;
            pos = static_cast<int16_t>(last_blank + 1);
        } else {
            lines[line][PANEL_LINE_MAX] = 0;
            --pos;
        }
        ++line;
        column = 0;
    }
}
