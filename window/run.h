// The front door of the emulated PC: reads the machine's settings, switches it on and runs the
// program in a window, or headless from a script when VELDAR_SCRIPT names one.
#pragma once

int veldar_run(int (*program)(int argc, char** argv), int argc, char** argv);
