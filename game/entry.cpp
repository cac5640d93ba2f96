#include "game/entry.h"

#include "pc/pc.h"

// The match itself is still being built; until then the program says so and ends.
int game_main(int, char**) {
    dos_puts("Nine Men's Morris: the game itself is not built yet.\n");
    return 0;
}
