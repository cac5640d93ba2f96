#include "web/page_screen.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

// The page's script (page.js) does the drawing; these hand it what it needs.
// A border of -1 leaves the border as it is.
EM_JS(void, page_show_js, (const uint8_t* rgba, int width, int height, int border, int text), {
    Module.pageShow(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, border, text);
});
EM_JS(void, page_keep_js, (const char* name), { Module.pageKeep(UTF8ToString(name)); });
EM_ASYNC_JS(void, page_rest_js, (double ms, int until_input),
            { await Module.pageRest(ms, until_input); });
EM_JS(void, page_ended_js, (int status), { Module.pageEnded(status); });
EM_JS(void, page_say_js, (const char* line), { Module.pageSay(UTF8ToString(line)); });

namespace {

std::vector<uint8_t> rgba;

void page_draw(int width, int height, const uint32_t* pixels, int border, int text) {
    size_t count = static_cast<size_t>(width) * height;
    rgba.resize(count * 4);
    uint8_t* out = rgba.data();
    for (const uint32_t* pixel = pixels; pixel != pixels + count; ++pixel) {
        *out++ = static_cast<uint8_t>(*pixel >> 16);
        *out++ = static_cast<uint8_t>(*pixel >> 8);
        *out++ = static_cast<uint8_t>(*pixel);
        *out++ = 0xFF;
    }
    page_show_js(rgba.data(), width, height, border, text);
}

} // namespace

void page_show(const PcPicture& picture, bool text) {
    page_draw(picture.width, picture.height, picture.pixels.data(),
              static_cast<int>(picture.border & 0xFFFFFF), text ? 1 : 0);
}

void page_show_pixels(int width, int height, const uint32_t* pixels) {
    page_draw(width, height, pixels, -1, -1);
}

void page_keep_canvas(const std::string& name) {
    page_keep_js(name.c_str());
}

void page_rest(double ms, bool until_input) {
    page_rest_js(ms, until_input ? 1 : 0);
}

double page_now() {
    return emscripten_get_now();
}

void page_say(const std::string& line) {
    page_say_js(line.c_str());
}

void page_ended(int status) {
    page_ended_js(status);
}
