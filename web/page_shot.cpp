// A scripted run's pictures, in the page: the picture is drawn on the canvas, and the canvas is
// kept under the file's name for whoever drives the page. The page writes no files.
#include "script/png_write.h"
#include "web/page_screen.h"

bool png_write(const std::string& path, int width, int height, const uint32_t* pixels,
               std::string& error) {
    (void)error;
    page_show_pixels(width, height, pixels);
    page_keep_canvas(path);
    return true;
}

// The page holds no files, so no name is ever taken.
bool png_write_new(const std::string& path, int width, int height, const uint32_t* pixels,
                   std::string& error) {
    return png_write(path, width, height, pixels, error);
}
