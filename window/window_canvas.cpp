#include "window/window_canvas.h"

#include <algorithm>

namespace {

bool window_canvas_is_xrgb(const SDL_Surface* surface) {
    Uint32 f = surface->format->format;
    return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
}

// Our own pixels, of the window's size, for a window whose own are of another kind.
bool window_canvas_own_pixels(WindowCanvas& c) {
    if (c.own && c.own->w == c.width && c.own->h == c.height) return true;
    SDL_FreeSurface(c.own);
    c.own = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (c.own == nullptr) return false;
    SDL_SetSurfaceBlendMode(c.own, SDL_BLENDMODE_NONE);
    return true;
}

// Finds what to draw in: the window's pixels may be new after a resize.
bool window_canvas_target(WindowCanvas& c) {
    int w = 0, h = 0;
    if (c.renderer == nullptr) {
        SDL_Surface* surface = SDL_GetWindowSurface(c.window);
        if (surface == nullptr) return false;
        if (surface != c.surface) c.whole = true;
        c.surface = surface;
        w = surface->w;
        h = surface->h;
    } else if (SDL_GetRendererOutputSize(c.renderer, &w, &h) != 0) {
        return false;
    }
    if (w != c.width || h != c.height) {
        c.width = w;
        c.height = h;
        c.layout = window_layout(w, h);
        c.drawn = PcPicture{};
        c.whole = true;
    }
    if (c.renderer != nullptr) {
        int tw = 0, th = 0;
        if (c.texture) SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            if (c.texture) SDL_DestroyTexture(c.texture);
            c.texture = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, w, h);
            if (c.texture == nullptr) return false;
        }
    }
    bool own = c.renderer != nullptr || !window_canvas_is_xrgb(c.surface);
    if (own) return window_canvas_own_pixels(c);
    SDL_FreeSurface(c.own);
    c.own = nullptr;
    return true;
}

// The smallest rectangle of source pixels that differ; false when none does.
bool window_canvas_changed(const PcPicture& was, const PcPicture& now, int& top, int& bottom,
                           int& left, int& right) {
    top = -1;
    left = now.width;
    right = -1;
    for (int row = 0; row < now.height; ++row) {
        const uint32_t* a = &was.pixels[static_cast<size_t>(row) * now.width];
        const uint32_t* b = &now.pixels[static_cast<size_t>(row) * now.width];
        if (std::equal(a, a + now.width, b)) continue;
        if (top < 0) top = row;
        bottom = row;
        int first = 0, last = now.width - 1;
        while (a[first] == b[first])
            ++first;
        while (a[last] == b[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top >= 0;
}

bool window_canvas_present(WindowCanvas& c, const SDL_Rect& area) {
    if (c.renderer != nullptr) {
        const auto* from = static_cast<const uint8_t*>(c.own->pixels) +
                           static_cast<size_t>(area.y) * c.own->pitch + area.x * 4;
        if (SDL_UpdateTexture(c.texture, &area, from, c.own->pitch) != 0) return false;
        SDL_RenderCopy(c.renderer, c.texture, nullptr, nullptr);
        SDL_RenderPresent(c.renderer);
        return true;
    }
    if (c.own != nullptr) {
        SDL_Rect to = area;
        if (SDL_BlitSurface(c.own, &area, c.surface, &to) != 0) return false;
    }
    return SDL_UpdateWindowSurfaceRects(c.window, &area, 1) == 0;
}

} // namespace

bool window_canvas_open(WindowCanvas& canvas, SDL_Window* window) {
    canvas = WindowCanvas{};
    canvas.window = window;
    if (SDL_GetWindowSurface(window) != nullptr) return true;
    // A window with no pixels of its own (SDL gives a surface only through a renderer there).
    canvas.renderer = SDL_CreateRenderer(window, -1, 0);
    return canvas.renderer != nullptr;
}

void window_canvas_close(WindowCanvas& canvas) {
    SDL_FreeSurface(canvas.own);
    if (canvas.texture) SDL_DestroyTexture(canvas.texture);
    if (canvas.renderer) SDL_DestroyRenderer(canvas.renderer);
    canvas = WindowCanvas{};
}

void window_canvas_invalidate(WindowCanvas& canvas) {
    canvas.whole = true;
}

bool window_canvas_show(WindowCanvas& c, const PcPicture& picture) {
    if (!window_canvas_target(c)) return false;
    const WindowRect& place = c.layout.picture;
    bool same_shape = picture.width == c.drawn.width && picture.height == c.drawn.height;
    if (!same_shape || picture.border != c.drawn.border) c.whole = true;
    if (!same_shape || static_cast<int>(c.columns.size()) != place.w ||
        static_cast<int>(c.rows.size()) != place.h) {
        c.columns = window_scale_taps(picture.width, place.w);
        c.rows = window_scale_taps(picture.height, place.h);
    }
    SDL_Surface* pixels = c.own ? c.own : c.surface;
    SDL_Rect area{0, 0, c.width, c.height};
    int x0 = 0, x1 = place.w, y0 = 0, y1 = place.h;
    if (c.whole) {
        SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0, 0, 0));
        const WindowRect& m = c.layout.monitor;
        SDL_Rect monitor{m.x, m.y, m.w, m.h};
        uint32_t b = picture.border;
        SDL_FillRect(pixels, &monitor,
                     SDL_MapRGB(pixels->format, b >> 16 & 0xFF, b >> 8 & 0xFF, b & 0xFF));
    } else {
        int top, bottom, left, right;
        if (!window_canvas_changed(c.drawn, picture, top, bottom, left, right)) return true;
        if (!window_scale_targets(c.rows, top, bottom, y0, y1) ||
            !window_scale_targets(c.columns, left, right, x0, x1))
            return true;
        ++x1;
        ++y1;
        area = {place.x + x0, place.y + y0, x1 - x0, y1 - y0};
    }
    if (picture.width > 0 && picture.height > 0 && place.w > 0 && place.h > 0) {
        if (SDL_MUSTLOCK(pixels)) SDL_LockSurface(pixels);
        auto* origin = static_cast<uint32_t*>(pixels->pixels) +
                       static_cast<size_t>(place.y) * (pixels->pitch / 4) + place.x;
        window_scale_area(picture.pixels.data(), picture.width, c.columns, c.rows, origin,
                          pixels->pitch / 4, {x0, x1, y0, y1});
        if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
    }
    c.drawn = picture;
    c.whole = false;
    return window_canvas_present(c, area);
}
