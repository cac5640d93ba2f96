// Text output for the exit screen: the text mode it runs in, and cells written to the screen
// directly or through the video BIOS, as the adapter allows.
#pragma once

#include "screens/packed_screen.h"

#include <cstdint>

enum : int16_t { TEXT_BY_BIOS = 0, TEXT_DIRECT = 1, TEXT_DIRECT_WAIT_RETRACE = 2 };

// Set up by exit_text_setup; outside this file only the tests read them.
// The columns of the text mode in use.
extern int16_t text_columns;
// How cells reach the screen: one of TEXT_BY_BIOS, TEXT_DIRECT, TEXT_DIRECT_WAIT_RETRACE.
extern int16_t text_method;

void exit_text_setup();
void exit_text_restore();
void text_put_cell(int16_t row, int16_t col, uint8_t character, uint8_t attribute);
// count cells from (row, col) onwards, row by row.
void text_put_cells(int16_t row, int16_t col, int16_t count, const TextCell* cells);
// The cursor shown as a full block at (row, col).
void text_block_cursor(int16_t row, int16_t col);
