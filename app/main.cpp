#include "app/run.h"
#include "game/entry.h"

int main(int argc, char** argv) {
    return veldar_run(game_main, argc, argv);
}
