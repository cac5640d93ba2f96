// Choices in the message panel for the mouse player: a modal menu of stacked boxes, and the
// button bar of the human's turn. The box under the pointer is highlighted by an XOR fill.
#pragma once

#include <cstdint>

extern int16_t button_count;     // 2 or 3
extern int16_t button_highlight; // 0-based, or -1 for none

// The index of the choice clicked, 0-based; the panel is clear when it returns.
int16_t menu_choose(int16_t count, int16_t first_row, const char* text1, const char* text2,
                    const char* text3 = nullptr);
void menu_show_buttons(const char* title, const char* info3, const char* info4, const char* label1,
                       const char* label2, const char* label3);
// The button under the pixel, 1-based, or 0; the highlight follows.
int16_t menu_button_at(int16_t row, int16_t col);
void menu_clear_button_highlight();
// XORs the inside of box k, between edge rows k and k + 1, two pixels in from its frame.
void menu_toggle_box(int16_t k, const int16_t* edges, int16_t left, int16_t right);
