// The interlude's one-bit picture: its run-length coded bytes, their decoder and its caption.
#pragma once

#include <cstdint>

constexpr int16_t PICTURE_WIDTH = 304;
constexpr int16_t PICTURE_LINE_BYTES = 38;
constexpr int16_t PICTURE_LINES = 350;

// A byte with both top bits set gives in its low six bits the count of the byte after it; any
// other byte stands for itself. Runs go on from one line into the next.
extern const uint8_t picture_coded[];
extern const uint16_t picture_coded_size;
extern const char picture_caption[];

// The decoder: the next stored byte, and the run being given out.
extern const uint8_t* picture_source;
extern int16_t picture_run_left;
extern uint8_t picture_run_byte;

void picture_decoder_reset(const uint8_t* coded);
uint8_t picture_next_byte();
