// What the page's event handlers call: host keys, the pointer's place and the buttons, queued
// for the program's next poll; and where the picture lies on the page.
#include "front/host_keys.h"
#include "front/window_layout.h"
#include "web/page_host.h"

#include <emscripten.h>

namespace {

// The monitor (picture and border) and the picture alone, each x, y, width, height.
int layout[8];

} // namespace

extern "C" {

// A key pressed on the page, by its code ("KeyA", "ArrowUp", ...), with the letter the host's
// layout marks it with (0 if none) and HostModifier bits. Returns 1 when the PC has a word for
// it, so that the page keeps the key from the browser.
EMSCRIPTEN_KEEPALIVE int page_key(const char* code, int marked, int modifiers) {
    const HostKey* key = host_key_by_code(code);
    if (key == nullptr) return 0;
    uint16_t word =
        host_key_word(*key, static_cast<char>(marked), static_cast<uint16_t>(modifiers));
    if (word == 0) return 0;
    page_input.push_back({PageInput::KEY, word, 0, 0, 0, ++page_input_arrivals});
    return 1;
}

EMSCRIPTEN_KEEPALIVE void page_mouse_place(int row, int col) {
    page_input.push_back({PageInput::PLACE, 0, static_cast<int16_t>(row), static_cast<int16_t>(col),
                          0, ++page_input_arrivals});
}

EMSCRIPTEN_KEEPALIVE void page_mouse_buttons(int buttons) {
    page_input.push_back(
        {PageInput::BUTTONS, 0, 0, 0, static_cast<uint8_t>(buttons & 7), ++page_input_arrivals});
}

// The page is laid out as the window is: a 4:3 monitor, its border around the picture.
EMSCRIPTEN_KEEPALIVE int* page_layout(int width, int height) {
    WindowLayout l = window_layout(width, height);
    const WindowRect rects[] = {l.monitor, l.picture};
    int* out = layout;
    for (const WindowRect& r : rects) {
        *out++ = r.x;
        *out++ = r.y;
        *out++ = r.w;
        *out++ = r.h;
    }
    return layout;
}
}
