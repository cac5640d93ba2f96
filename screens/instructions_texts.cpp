// The words of the instructions, one screen line to a source line. Beside the half-size board
// (text rows 0 to 13) a line starts in column 31 and holds at most 46 characters; from row 14
// down it starts in column 0 and holds at most 79, with leading blanks where it carries on an
// indented paragraph. Row 24 belongs to the footer.
#include "screens/instructions_pages.h"

namespace {

const char WELCOME[] =
    "     Welcome to Tarvel's Nine Men's Morris/"
    "/"
    "Nine Men's Morris is one of the oldest games/"
    "of skill in the world. Its board of three/"
    "squares has been found cut into the stones of/"
    "old temples and castles, and in the Middle/"
    "Ages, when it was known as Merels, it was/"
    "played everywhere, on fine boards of wood or/"
    "on lines scratched into the ground./"
    "/"
    "The rules have never been settled once and/"
    "for all, and they still vary from place to/"
    "place. This program plays the game as it is/"
    "most often played today./"
    "/"
    "These instructions come in four parts. Press the key shown beside a part to/"
    "go straight to it, or ESC to leave the instructions at any time./"
    "/"
    "/"
    "       Part 1 - The rules of Nine Men's Morris - Press ENTER/"
    "       Part 2 - Playing using a mouse          - Press F1/"
    "       Part 3 - Playing using the keyboard     - Press F2/"
    "       Part 4 - Special program notes          - Press F3";

// Rows 0 and 1 stay short: the piece taken in the capture below is put in the store there.
const char RULES_BOARD[] = "Part 1 - The rules/"
                           "/"
                           "The board is three squares, one inside the/"
                           "other, joined across the middle of their/"
                           "sides. The pieces stand on its 24 holes./";

const char RULES_ROWS[] = "/"
                          "Each player has nine pieces. The aim is to get/"
                          "three of your own pieces in a row along one/"
                          "line: a row of three. The board has sixteen/"
                          "rows, and here they are, one after another./";

const char RULES_PLACING[] = "/"
                             "The game is played in two parts. In the first/"
                             "the players take turns to place one piece at/"
                             "a time on any empty hole, until all eighteen/"
                             "                               pieces are on the board./";

const char RULES_CAPTURE[] =
    "/"
    "A player who makes a row of three takes one of the other player's pieces/"
    "off the board: any piece except one that is itself part of a row of three./"
    "Here the computer has made a row along the top and takes one of yours./";

const char RULES_EXAMPLE[] =
    "/"
    "In this example you have just made the row that is marked. You may take/"
    "either of the computer's pieces in the bottom corners, but none of the/"
    "three along the top, for they stand in a row of three.";

// Rows 10 to 12 stay short until the capture is over: the piece taken goes to the store there.
const char MOVING_STEPS[] = "When all eighteen pieces are on the board, the/"
                            "second part of the game begins. The players/"
                            "take turns to move one of their own pieces/"
                            "along a line to the next hole, if that hole/"
                            "is empty. No piece ever jumps over another./";

const char MOVING_ROWS[] = "/"
                           "Moving a piece out of a row breaks the row;/"
                           "moving it back makes the row again, and each/"
                           "new row takes another piece. Here you have/"
                           "made a row and take a piece of the computer's./";

const char MOVING_END[] =
    "/"
    "A player who is down to two pieces can make no/"
    "more rows and has lost. It is the custom to/"
    "claim the game as soon as the row is made that/"
    "                               would take the seventh piece, and this/"
    "                               program does so./"
    "/"
    "A player whose pieces are all blocked, so that none of them can move, has lost/"
    "as well: hemming in the other player's pieces is a way to win the game.";

const char MOUSE[] = "                             Playing using a mouse/"
                     "/"
                     "To place a piece, move the pointer onto an empty hole and press the left/"
                     "button./"
                     "/"
                     "To move a piece:/"
                     "/"
                     "    1. Move the pointer onto the piece you want to move./"
                     "    2. Press the left button and keep it held down./"
                     "    3. Drag the piece along a line to the empty hole next to it./"
                     "    4. Let go of the button, and the piece drops into the hole./"
                     "/"
                     "If the move is not allowed, the piece goes back to where it started, and you/"
                     "can try again./"
                     "/"
                     "After you have made a row of three, take one of the computer's pieces by/"
                     "clicking on it./"
                     "/"
                     "The buttons in the panel on the right let you resign or offer a draw.";

const char KEYBOARD[] =
    "                           Playing using the keyboard/"
    "/"
    "When it is your turn a square marker shows on the board. Move it with the/"
    "arrow keys: it follows the lines from hole to hole. Press ENTER to play into/"
    "the hole under the marker, or to choose the piece under it./"
    "/"
    "The space bar jumps the marker to the next empty hole while you place your/"
    "pieces, to the next piece that can move while you move them, and to the next/"
    "piece you may take when you have made a row of three./"
    "/"
    "The arrow keys of the number pad work only with Num Lock off: if they type/"
    "figures, press Num Lock once./"
    "/"
    "A piece that can go only one way moves as soon as you choose it. If it can go/"
    "more than one way, the panel shows which arrow keys to press: press the one/"
    "for the way you want it to go./"
    "/"
    "Press R to resign the game, or D to offer a draw.";

const char NOTES[] =
    "                                 PROGRAM NOTES/"
    "                                 =============/"
    "/"
    "The program uses a Microsoft-compatible mouse when it finds one. To play with/"
    "the keyboard even though there is a mouse, start the program with/"
    "/"
    "        VELDAR K/"
    "/"
    "The program finds out for itself whether your computer has CGA, EGA, VGA or/"
    "Hercules graphics, and draws the best picture it can. On a portable computer/"
    "the two-colour picture is faster and often easier to see: start the program/"
    "with/"
    "/"
    "        VELDAR M";

} // namespace

const char* const page_texts[PAGE_COUNT][PAGE_TEXT_BLOCKS] = {
    {WELCOME},
    {RULES_BOARD, RULES_ROWS, RULES_PLACING, RULES_CAPTURE, RULES_EXAMPLE},
    {MOVING_STEPS, MOVING_ROWS, MOVING_END},
    {MOUSE},
    {KEYBOARD},
    {NOTES},
};
