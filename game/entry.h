// The program entry: the command line in, a finished match out.
#pragma once

int game_main(int argc, char** argv);
