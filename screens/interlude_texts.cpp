#include "screens/interlude_steps.h"

const char* const interlude_texts[3] = {
    // About this game.
    "/"
    "                               NINE MEN'S MORRIS/"
    "                               -----------------/"
    "/"
    "  You have been playing Nine Men's Morris against the computer./"
    "/"
    "  Each side has nine pieces. First the pieces are placed one by one on the/"
    "  empty points of the board; when all eighteen are down, they are stepped/"
    "  along the lines, one point at a time, to a free neighbouring point./"
    "/"
    "  Three pieces of one side along a line make a row, and every new row takes/"
    "  one of the other side's pieces, so long as that piece is not itself in a/"
    "  row. A side that cannot step, or that is left with only two pieces, has/"
    "  lost the game./"
    "/"
    "  Before each of its moves the computer thinks for a quarter of a second./"
    "  In that time it looks several moves ahead, trying every reply to every/"
    "  move, and plays the one that leaves it best placed. The longer the game/"
    "  goes on and the fewer the pieces, the further ahead it sees./"
    "/"
    "  A match lasts as many games as you like, and the score is kept for you/"
    "  until you leave./"
    "/"
    "/",

    // The old game, beside the picture.
    " THE OLD GAME OF MERELS/"
    " ----------------------/"
    "/"
    " Long before anyone played it on a screen,/"
    " this game was scratched into stone. Its/"
    " board of three squares and four lines is/"
    " found cut into the steps of old temples,/"
    " the benches of cloisters, the planks of/"
    " ships and the roof slates of farmhouses./"
    "/"
    " It went by many names: Merels, from an/"
    " old word for a counter or a token; the/"
    " Mill, for the row of three that grinds/"
    " away the other side's pieces; and Nine/"
    " Men's Morris on village greens, where the/"
    " board was cut into the turf and played/"
    " with pebbles and sticks./"
    "/"
    " The rules changed a little from place to/"
    " place. In some, a side down to its last/"
    " three pieces may jump to any free point./"
    " Here, as in the plainest rules, every/"
    " piece steps along the lines to the end./"
    "/",

    // Sharing the program; the two big lines close it.
    "/"
    "                          A GAME FOR EVERYONE TO SHARE/"
    "                          ----------------------------/"
    "/"
    "  This program may be copied and given away freely. There is nothing to/"
    "  pay and nobody to write to: if you enjoy it, all we ask is that you/"
    "  pass it on./"
    "/"
    "  Copy it onto a diskette for a friend, put it on your club's bulletin/"
    "  board, or bring it along to the next meeting of your computer group./"
    "  Please copy the whole program, unchanged, so that whoever gets it can/"
    "  play it just as you have./"
    "/"
    "  Everyone who receives a copy may copy it again, as often as they like,/"
    "  for anyone they like. Please do not sell it./"
    "/"
    "  Thank you for playing, and good luck in your next game!",
};

// The last line of the first two screens, without a mouse and with one: it names only what
// goes on. The first is centred on the screen, the second stands with the text beside the
// picture.
const char* const interlude_go_on[2][2] = {
    {"                              Press a key to go on",
     "                         Press a key or click to go on"},
    {" Press a key to go on", " Press a key or click to go on"},
};
