#include "window/window.h"

#include "front/window_layout.h"
#include "script/exit_status.h"
#include "script/record.h"
#include "window/window_canvas.h"
#include "window/window_fullscreen.h"
#include "window/window_host.h"
#include "window/window_keys.h"
#include "window/window_lost.h"
#include "window/window_probe.h"

#include <SDL.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Room left on the desktop for the window's title bar when the scale is picked.
constexpr int DECORATION = 40;
constexpr const char* TITLE = "Nine Men's Morris";
// How long the title says where a screenshot went.
constexpr Uint32 TITLE_NOTE_MS = 4000;

// The window and what it shows. Only the main thread touches it.
struct Screen {
    SDL_Window* window = nullptr;
    WindowFullscreen fullscreen;
    WindowCanvas canvas;
    PcPicture shown;
    bool exposed = false; // on the desktop, so the host pointer can be moved into it
    bool dirty = true;
    bool pointer_hidden = false;
    bool warp_pending = false;
    int16_t warp_row = 0, warp_col = 0;
    // The motion event that the warp itself causes is not the player's.
    bool warp_echo = false;
    int warp_x = 0, warp_y = 0;
    bool title_noted = false; // the title says where a screenshot went, until title_back
    Uint32 title_back = 0;
    uint8_t cpu = PC_CPU_HOST; // the processor the title names
    std::string record_note;   // why the recording cannot be written, in the title from then on
    bool title_shown = true;   // the title is the one it comes back to
    // For the timing probe: whether the window has been drawn, and what came with the picture
    // that waits to be drawn.
    bool drawn_once = false;
    bool picture_unprobed = false;
    bool change_known = false;
    std::chrono::steady_clock::time_point changed;
    bool waiting = false;
};

// The recording ends with the process: what it still holds is written first. 1 when it is
// whole.
int window_recording_written() {
    std::string error;
    if (record_close(true, error)) return 1;
    std::fprintf(stderr, "veldar: %s\n", error.c_str());
    return 0;
}

// Refused, as any machine that cannot be set up: 1 belongs to the program's start-up checks.
[[noreturn]] void window_fail(const char* what) {
    std::fflush(stdout);
    std::fprintf(stderr, "veldar: %s: %s\n", what, SDL_GetError());
    std::_Exit(SCRIPT_REFUSED_STATUS);
}

// The program may be deep in the computer's search, which never looks at input: it cannot be
// asked to stop, so the process ends here and now.
[[noreturn]] void window_closed() {
    std::fflush(stdout);
    std::_Exit(window_recording_written() ? 0 : SCRIPT_OUTPUT_FAILED_STATUS);
}

// As closing the window does, but with a status of its own: the session did not end by choice.
[[noreturn]] void window_display_lost() {
    // Both threads may meet the broken connection: the first ends the process.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    std::fflush(stdout);
    std::fprintf(stderr, "veldar: the window's display has gone away\n");
    std::_Exit(window_recording_written() ? WINDOW_LOST_STATUS : SCRIPT_OUTPUT_FAILED_STATUS);
}

// A hang-up (the terminal closed) ends the program as SIGTERM does, which SDL turns into a quit:
// the recording is written whole.
void window_hang_up(int) {
    std::raise(SIGTERM);
}

// SDL_Init with LC_ALL=C for the while, the environment's own value back afterwards.
void window_init_video_in_c_locale() {
    const char* before = std::getenv("LC_ALL");
    std::string kept = before ? before : "";
    setenv("LC_ALL", "C", 1);
    int failed = SDL_Init(SDL_INIT_VIDEO);
    if (before)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    if (failed != 0) window_fail("cannot open a window");
}

// The largest scale whose window fits the desktop, or 0 when the desktop's size is unknown.
int window_fitting_scale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 0;
    for (int scale = 8; scale > 1; --scale) {
        int w, h;
        window_size_for_scale(scale, w, h);
        if (w <= usable.w && h + DECORATION <= usable.h) return scale;
    }
    return 1;
}

int window_scale() {
    int fitting = window_fitting_scale();
    if (pc_settings.scale <= 0) return fitting > 0 ? fitting : 1;
    if (fitting == 0 || pc_settings.scale <= fitting) return pc_settings.scale;
    std::fprintf(stderr,
                 "veldar: VELDAR_SCALE=%d does not fit the desktop: the window is %d times "
                 "640 x 480\n",
                 pc_settings.scale, fitting);
    return fitting;
}

// The title names the processor when it is not the host's own, as "... - 386DX 33 MHz".
std::string window_title(uint8_t cpu) {
    if (cpu == PC_CPU_HOST) return TITLE;
    return std::string(TITLE) + " - " + pc_cpus[cpu].label;
}

void window_open(Screen& s) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's own pixels, not a texture of an OpenGL renderer: the picture is drawn by the
    // CPU anyway, and a GL driver (in software, with no GPU) would cost far more memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL opens an X input method as it starts, in the locale of the environment, and Xlib's own
    // reads that locale's table of compose sequences (half a megabyte for UTF-8) a character at
    // a time: a third of the start-up. The game takes no text, only keys, whose letters come
    // from the keyboard map of the host's layout, so the input method is opened in the C locale,
    // whose table is small, and the environment is put back at once.
    window_init_video_in_c_locale();
    struct sigaction hang_up;
    if (sigaction(SIGHUP, nullptr, &hang_up) == 0 && hang_up.sa_handler == SIG_DFL)
        std::signal(SIGHUP, window_hang_up);
    // SDL falls back to drawing nowhere when it finds no display; only on request is that right.
    std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_SetError("no display found (is DISPLAY set?)");
        window_fail("cannot open a window");
    }
    int w, h;
    window_size_for_scale(window_scale(), w, h);
    // A window that starts filling the display is first made at its own size, so that it has
    // a place and a size to come back to.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (pc_settings.fullscreen) flags |= SDL_WINDOW_HIDDEN;
    s.window = SDL_CreateWindow(window_title(s.cpu).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (s.window == nullptr) window_fail("cannot open a window");
    if (pc_settings.fullscreen) {
        window_fullscreen_set(s.window, s.fullscreen, true);
        SDL_ShowWindow(s.window);
    }
    window_lost_watch(s.window, window_display_lost);
    if (!window_canvas_open(s.canvas, s.window)) window_fail("cannot draw in the window");
    SDL_StopTextInput();
}

// The window is hidden, not destroyed: the end of the process takes it away. SDL wakes this
// thread from the program's thread through a second connection to the X server, and a wake-up
// still on its way when the window is destroyed comes back as an error that ends the process
// with status 1 when SDL closes that connection.
void window_close(Screen& s) {
    window_canvas_close(s.canvas);
    SDL_HideWindow(s.window);
}

// The window's size in its own pixels and in the points the mouse speaks in (not the same on a
// high-density display). A point is turned into pixels and back in whole numbers, so that the
// pointer lands on the same pixel on every machine.
struct WindowSizes {
    int pixels_w, pixels_h, points_w, points_h;
};

// The layout in the window's pixels.
WindowLayout window_current_layout(const Screen& s, WindowSizes& sizes) {
    int out_w, out_h;
    SDL_GetWindowSizeInPixels(s.window, &out_w, &out_h);
    SDL_GetWindowSize(s.window, &sizes.points_w, &sizes.points_h);
    sizes.pixels_w = out_w;
    sizes.pixels_h = out_h;
    // A window of no size yet counts a point as a pixel.
    if (sizes.points_w <= 0 || sizes.pixels_w <= 0) sizes.points_w = sizes.pixels_w = 1;
    if (sizes.points_h <= 0 || sizes.pixels_h <= 0) sizes.points_h = sizes.pixels_h = 1;
    return window_layout(out_w, out_h);
}

void window_draw(Screen& s) {
    if (!window_canvas_show(s.canvas, s.shown)) window_fail("cannot draw in the window");
    s.dirty = false;
    if (!s.drawn_once) window_probe_window_shown();
    s.drawn_once = true;
    if (s.picture_unprobed) window_probe_picture_shown(s.change_known, s.changed, s.waiting);
    s.picture_unprobed = false;
}

void window_pointer_at(Screen& s, WindowShared& shared, int x, int y) {
    if (s.shown.width <= 0) return;
    WindowSizes sizes;
    WindowLayout layout = window_current_layout(s, sizes);
    int ox = x * sizes.pixels_w / sizes.points_w, oy = y * sizes.pixels_h / sizes.points_h;
    // The game draws its own pointer over the picture; the host's would be a second one.
    bool over = window_rect_contains(layout.monitor, ox, oy);
    if (over != s.pointer_hidden) {
        SDL_ShowCursor(over ? SDL_DISABLE : SDL_ENABLE);
        s.pointer_hidden = over;
    }
    if (s.warp_echo && x == s.warp_x && y == s.warp_y) {
        s.warp_echo = false;
        return;
    }
    std::lock_guard<std::mutex> hold(shared.lock);
    if (host_send_pointer(shared.input, layout.picture, s.shown.width, s.shown.height, ox, oy))
        shared.changed.notify_all();
}

void window_warp(Screen& s, WindowShared& shared) {
    WindowSizes sizes;
    WindowLayout layout = window_current_layout(s, sizes);
    int16_t row = std::min<int16_t>(s.warp_row, static_cast<int16_t>(s.shown.height - 1));
    int16_t col = std::min<int16_t>(s.warp_col, static_cast<int16_t>(s.shown.width - 1));
    int ox, oy;
    window_point_of_pixel(layout, s.shown.width, s.shown.height, row, col, ox, oy);
    s.warp_x = ox * sizes.points_w / sizes.pixels_w;
    s.warp_y = oy * sizes.points_h / sizes.pixels_h;
    s.warp_echo = true;
    {
        // The program knows where it put the pointer.
        std::lock_guard<std::mutex> hold(shared.lock);
        shared.input.placed_row = row;
        shared.input.placed_col = col;
    }
    s.warp_pending = false;
    SDL_WarpMouseInWindow(s.window, s.warp_x, s.warp_y);
}

uint8_t window_button_bit(uint8_t sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

void window_event(Screen& s, WindowShared& shared, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        window_closed();
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) window_closed();
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED)
            s.exposed = true;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            window_canvas_invalidate(s.canvas);
            s.dirty = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN: {
        SDL_Scancode code = e.key.keysym.scancode;
        uint16_t mod = e.key.keysym.mod;
        // Ctrl+F11 and Ctrl+F12 step to the slower and the faster processor, as in DOSBox.
        if ((mod & KMOD_CTRL) && (code == SDL_SCANCODE_F11 || code == SDL_SCANCODE_F12)) {
            int cpu = s.cpu + (code == SDL_SCANCODE_F12 ? 1 : -1);
            if (cpu >= PC_CPU_XT && cpu <= PC_CPU_HOST) {
                s.cpu = static_cast<uint8_t>(cpu);
                s.title_shown = false;
                std::lock_guard<std::mutex> hold(shared.lock);
                shared.cpu = s.cpu;
                shared.cpu_chosen = true;
                shared.changed.notify_all();
            }
            break;
        }
        // The PC's keyboard has no F12: the host keeps it for screenshots.
        if (code == SDL_SCANCODE_F12) {
            if (!e.key.repeat) {
                std::lock_guard<std::mutex> hold(shared.lock);
                shared.shot_wanted = true;
                shared.changed.notify_all();
            }
            break;
        }
        if ((mod & KMOD_ALT) && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)) {
            if (!e.key.repeat) {
                bool full = window_fullscreen_is(s.window, s.fullscreen);
                window_fullscreen_set(s.window, s.fullscreen, !full);
                s.dirty = true;
            }
            break;
        }
        std::lock_guard<std::mutex> hold(shared.lock);
        if (host_send_key(shared.input, window_key_word(code, e.key.keysym.sym, mod)))
            shared.changed.notify_all();
        break;
    }
    case SDL_MOUSEMOTION:
        window_pointer_at(s, shared, e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        window_pointer_at(s, shared, e.button.x, e.button.y);
        uint8_t bit = window_button_bit(e.button.button);
        std::lock_guard<std::mutex> hold(shared.lock);
        uint8_t held = shared.input.buttons;
        uint8_t buttons = e.type == SDL_MOUSEBUTTONDOWN ? held | bit : held & ~bit;
        if (host_send_buttons(shared.input, buttons)) shared.changed.notify_all();
        break;
    }
    default:
        break;
    }
}

// Shows the program's pictures and feeds it input until it ends; returns its status.
int window_serve(WindowShared& shared) {
    Screen s;
    {
        std::lock_guard<std::mutex> hold(shared.lock);
        s.cpu = shared.cpu;
    }
    window_open(s);
    {
        std::lock_guard<std::mutex> hold(shared.lock);
        shared.window_open = true;
    }
    int status = 0;
    for (;;) {
        bool ended = false, arrived = false;
        std::string said, record_said;
        {
            std::lock_guard<std::mutex> hold(shared.lock);
            std::swap(said, shared.shot_said);
            std::swap(record_said, shared.record_said);
            if (shared.picture_new) {
                std::swap(shared.picture, s.shown);
                shared.picture_new = false;
                arrived = true;
                s.picture_unprobed = true;
                s.change_known = shared.picture_change_known;
                s.changed = shared.picture_changed;
                s.waiting = shared.picture_waiting;
            }
            if (shared.warp_wanted) {
                s.warp_pending = true;
                s.warp_row = shared.warp_row;
                s.warp_col = shared.warp_col;
                shared.warp_wanted = false;
            }
            if (shared.program_ended) {
                ended = true;
                status = shared.status;
                shared.window_open = false;
            }
        }
        if (ended) break;
        if (arrived) s.dirty = true;
        if (!record_said.empty()) {
            s.record_note = record_said;
            s.title_shown = false;
        }
        if (!said.empty()) {
            SDL_SetWindowTitle(s.window, (window_title(s.cpu) + ": " + said).c_str());
            s.title_noted = true;
            s.title_back = SDL_GetTicks() + TITLE_NOTE_MS;
        }
        if (s.title_noted && SDL_TICKS_PASSED(SDL_GetTicks(), s.title_back)) {
            s.title_noted = false;
            s.title_shown = false;
        }
        if (!s.title_shown && !s.title_noted) {
            std::string title = window_title(s.cpu);
            if (!s.record_note.empty()) title += ": " + s.record_note;
            SDL_SetWindowTitle(s.window, title.c_str());
        }
        s.title_shown = true;
        if (s.warp_pending && s.exposed && s.shown.width > 0) window_warp(s, shared);
        if (s.dirty) window_draw(s);
        SDL_Event e;
        // A wait of -1 has no end; the title, once noted, must come back in time.
        int timeout = -1;
        if (s.title_noted)
            timeout = std::max(0, static_cast<Sint32>(s.title_back - SDL_GetTicks()));
        if (SDL_WaitEventTimeout(&e, timeout)) {
            window_event(s, shared, e);
            while (SDL_PollEvent(&e))
                window_event(s, shared, e);
        }
    }
    window_close(s);
    return status;
}

} // namespace

int window_run(int (*program)(int argc, char** argv), int argc, char** argv) {
    if (!window_probe_open()) return SCRIPT_REFUSED_STATUS;
    WindowShared shared;
    shared.cpu = pc_settings.cpu;
    WindowHost host(shared);
    std::thread cpu([&] {
        pc_set_host(&host);
        int status = pc_run_program(program, argc, argv);
        pc_set_host(nullptr);
        host.program_ended(status);
    });
    bool screen = false;
    int status = 0;
    {
        std::unique_lock<std::mutex> hold(shared.lock);
        shared.changed.wait(hold, [&] { return shared.screen_wanted || shared.program_ended; });
        // A program that has already ended wants no window any more.
        screen = !shared.program_ended;
        status = shared.status;
    }
    if (screen) status = window_serve(shared);
    cpu.join();
    return status;
}
