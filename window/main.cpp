#include "window/run.h"
#include "program/entry.h"

int main(int argc, char** argv) {
    return veldar_run(game_main, argc, argv);
}
