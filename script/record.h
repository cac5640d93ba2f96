// Recording a session in the window as a script that replays it: every input at the poll of the
// keyboard or the mouse where it reached the program, and every value the program read from the
// clock, which decides how deep the computer searches.
#pragma once

#include <cstdint>
#include <string>

// How a recording's first line begins.
constexpr const char* RECORD_FIRST_WORDS = "# a session recorded in the window";

// Starts the recording of `path`, with a comment naming the program's arguments; false and a
// message, and in `status` the exit status, when the file cannot be made (or another program
// writes it). It is written into a temporary file beside it, each line at once, and put in place
// by record_close, or by a crash.
bool record_open(const std::string& path, int argc, char** argv, std::string& error,
                 int* status = nullptr);
int record_active();
// Once a write of the recording has failed, a message that says so; empty while all is well.
std::string record_failure();

// What the program's thread saw. The polls are numbered from 1, as the script's `at` counts them.
void record_poll();
void record_key(uint16_t word);
void record_place(int16_t row, int16_t col);
void record_buttons(uint8_t buttons);
void record_clock(uint32_t hundredths);
// The processor put in the machine at the current poll, by its VELDAR_CPU name.
void record_cpu(const char* name);
// A screenshot saved under this name at the current poll.
void record_shot(const std::string& name);

// Writes what is still held and closes the file; from any thread, also while the program's
// thread records. When the window was closed, the recording ends with a `close`, so that the
// replay ends there too. False and a message when the recording could not be written whole.
bool record_close(bool window_closed, std::string& error);
