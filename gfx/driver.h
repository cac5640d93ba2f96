// What each driver family offers the dispatch: the six drawing operations of its modes.
#pragma once

#include <cstdint>

struct GfxDriver {
    void (*plot)(int16_t row, int16_t col, int16_t colour, int16_t op);
    int16_t (*get_pixel)(int16_t row, int16_t col);
    void (*fill_rect)(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                      int16_t op);
    void (*line)(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                 int16_t op);
    void (*get_image)(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image);
    void (*put_image)(int16_t row, int16_t col, int16_t height, int16_t width,
                      const uint8_t* image);
};
