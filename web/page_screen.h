// The page itself, as the program's side sees it: the canvas that shows the picture, the rest
// in the browser's event loop, and the report of how the program ended.
#pragma once

#include "pc/video.h"

#include <string>

// Draws the picture on the canvas, with the border around it; `text`: a text mode shows it, where
// the page takes the phone's own keyboard.
void page_show(const PcPicture& picture, bool text);
// Draws these 0x00RRGGBB pixels on the canvas, leaving the border as it is.
void page_show_pixels(int width, int height, const uint32_t* pixels);
// Keeps the canvas as it now stands as the picture named `name`, for whoever drives the page.
void page_keep_canvas(const std::string& name);
// Lets the browser run for `ms` milliseconds, or only until input arrives when `until_input`.
void page_rest(double ms, bool until_input);
// Milliseconds of the page's monotonic clock.
double page_now();
// A line the program said for a listener: the page's live region reads it out.
void page_say(const std::string& line);
// The program has ended with this status.
void page_ended(int status);
