#include "program/entry.h"
#include "window/run.h"

int main(int argc, char** argv) {
    return veldar_run(game_main, argc, argv);
}
