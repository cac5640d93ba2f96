// Text output for the exit screen: the text mode it runs in, and cells written to the screen
// directly or through the video BIOS, as the adapter allows.
#pragma once

#include "screens/packed_screen.h"

#include <cstdint>

enum : int16_t { TEXT_BY_BIOS = 0, TEXT_DIRECT = 1, TEXT_DIRECT_WAIT_RETRACE = 2 };

extern int16_t exit_saved_mode; // the BIOS mode when the exit screen began
extern int16_t text_columns;
extern int16_t text_method;
extern uint16_t text_segment;

void exit_text_setup();
void exit_text_restore();
void text_put_cell(int16_t row, int16_t col, uint8_t character, uint8_t attribute);
// count cells from (row, col) onwards, row by row.
void text_put_cells(int16_t row, int16_t col, int16_t count, const TextCell* cells);
// The cursor shown as a full block at (row, col).
void text_block_cursor(int16_t row, int16_t col);
