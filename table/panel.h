// The message panel right of the board: messages wrapped into 12 centred lines of at most 23
// characters ('/' starts a new line), prompts with a wait, and big stroked lines. It remembers
// the pixel rows it has drawn into, so that a clear repaints only those.
#pragma once

#include <cstdint>

constexpr int16_t PANEL_LINE_MAX = 23;
constexpr int16_t PANEL_LINE_BYTES = 25; // 23 characters, the terminator and a spare
constexpr int16_t PANEL_WAIT_TEXT_BYTES = 250;

using PanelLines = char[12][PANEL_LINE_BYTES];

// The lines of the message panel_show showed last, as it wrapped them; a clear keeps them.
extern PanelLines panel_lines;

// A prompt's message with its wait line added, kept while the prompt waits.
extern char panel_wait_text[PANEL_WAIT_TEXT_BYTES];

void panel_wrap(const char* message, PanelLines lines);
void panel_show(const char* message);
void panel_show_line(int16_t row, const char* text);
void panel_clear();
void panel_mark_rows(int16_t first, int16_t last);
void panel_show_and_wait(const char* message);
// Three big lines in bands 0, 3 and 6; a null or empty text leaves its band blank.
void panel_announce(const char* first, const char* second, const char* third);
void panel_big_title(const char* text);
void panel_big_text(int16_t row, int16_t col, int16_t height, int16_t width, const char* text);
