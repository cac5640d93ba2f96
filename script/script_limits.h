// The bounds of the script language, shared by the reader and by the recorder, which writes only
// what the reader takes back.
#pragma once

#include "pc/pc.h"

#include <cstddef>
#include <cstdint>

// Longest script line, in bytes; a longer one is refused.
constexpr size_t SCRIPT_LINE_LIMIT = 8192;
// The largest count of a `wait` or of a `clock` line's values; a longer run of values is written
// as several lines.
constexpr long SCRIPT_COUNT_LIMIT = 100000000;
// The largest poll an `at` names.
constexpr long SCRIPT_POLL_LIMIT = 999999999;
// The largest time of day, and step, of a `clock` line, in hundredths.
constexpr uint32_t SCRIPT_CLOCK_LIMIT = PC_HUNDREDTHS_PER_DAY - 1;

// Reads of the clock in a row, with no look at the keyboard or the mouse between them, past which
// a scripted run, or the window, ends with SCRIPT_ENDED_STATUS: a program that keeps reading a
// clock which can never give it what it waits for. The game's longest such stretch in the
// recorded matches (the computer's whole turn: its search, the slide of its piece, its message)
// is 113 reads; the search itself reads the clock once a depth, at most 22 times.
constexpr long SCRIPT_THINK_READS = 100000;
