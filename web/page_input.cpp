// What the page's event handlers call: host keys, the pointer's place and the buttons, queued
// for the program's next poll; and where the picture lies on the page.
#include "front/host_input.h"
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
    return host_send_key(page_input, host_key_word(*key, static_cast<char>(marked),
                                                   static_cast<uint16_t>(modifiers)))
               ? 1
               : 0;
}

// The pointer over device pixel (x, y) of the canvas's box, shown_width x shown_height device
// pixels, where a picture_width x picture_height picture is shown: the pixel shown there, as
// the window finds it.
EMSCRIPTEN_KEEPALIVE void page_pointer_at(int x, int y, int shown_width, int shown_height,
                                          int picture_width, int picture_height) {
    host_send_pointer(page_input, {0, 0, shown_width, shown_height}, picture_width, picture_height,
                      x, y);
}

// The buttons as they are at each pointer event: a second button pressed while one is held
// comes as a move. Only a change reaches the PC.
EMSCRIPTEN_KEEPALIVE void page_mouse_buttons(int buttons) {
    host_send_buttons(page_input, static_cast<uint8_t>(buttons & 7));
}

// A PC chosen on the page, by its VELDAR_CPU name, put in at the program's next poll.
EMSCRIPTEN_KEEPALIVE void page_cpu(const char* name) {
    page_cpu_chosen = pc_cpu_by_name(name);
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
