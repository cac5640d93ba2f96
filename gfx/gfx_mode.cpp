// Finding the display adapter, and entering and leaving the graphics mode.
#include "gfx/gfx.h"

#include "gfx/hercules/hercules.h"
#include "pc/pc.h"

VideoMode video_mode = MODE_HERCULES;
int16_t screen_width = 0, screen_height = 0;
int16_t plane_count = 0;
int16_t colour_mask = 0;
int16_t saved_text_mode = 0;

namespace {

struct ModeEntry {
    VideoMode mode;
    int16_t width, height, planes;
};

// The modes the BIOS sets, with the size and the image planes of each.
const ModeEntry bios_modes[] = {
    {MODE_CGA4, 320, 200, 8},     {MODE_CGA4_GREY, 320, 200, 8}, {MODE_CGA2, 640, 200, 1},
    {MODE_EGA_MONO, 640, 350, 1}, {MODE_EGA, 640, 350, 4},       {MODE_VGA, 640, 480, 4},
};

constexpr int16_t MINUTE = 6000; // hundredths in a minute
constexpr int16_t HALF_MINUTE = 3000;
constexpr int16_t RETRACE_READS = 32767;

} // namespace

int16_t gfx_time_of_minute() {
    PcRegs regs;
    regs.set_ah(0x2C);
    pc_int(0x21, regs);
    return static_cast<int16_t>(regs.dh() * 100 + regs.dl());
}

// At least n hundredths, in steps of the DOS clock; the target may lie past the minute's turn.
void gfx_delay(int16_t n) {
    int16_t target = static_cast<int16_t>((gfx_time_of_minute() + n) % MINUTE);
    for (;;) {
        int16_t d = static_cast<int16_t>(gfx_time_of_minute() - target);
        if ((d >= 0 && d < HALF_MINUTE) || d < -HALF_MINUTE) return;
    }
}

namespace {

// A 6845 answers at the index port when its cursor register keeps a value written to it.
int16_t gfx_probe_crtc(uint16_t port) {
    auto data = static_cast<uint16_t>(port + 1);
    pc_outb(port, 0x0F);
    uint8_t saved = pc_inb(data);
    pc_outb(data, 0x66);
    gfx_delay(10);
    uint8_t read = pc_inb(data);
    pc_outb(data, saved);
    return read == 0x66;
}

int16_t gfx_is_vga() {
    PcRegs regs;
    regs.ax = 0x1A00;
    pc_int(0x10, regs);
    return regs.al() == 0x1A && regs.bl() == 0x08;
}

int16_t gfx_is_ega() {
    PcRegs regs;
    regs.set_ah(0x12);
    regs.set_bl(0x10);
    pc_int(0x10, regs);
    return regs.bl() != 0x10;
}

int16_t gfx_is_cga() {
    return gfx_probe_crtc(0x3D4);
}

// A Hercules card's vertical retrace bit changes; a plain monochrome card's never does.
int16_t gfx_is_hercules() {
    if (!gfx_probe_crtc(0x3B4)) return 0;
    uint8_t first = pc_inb(0x3BA) & 0x80;
    for (int16_t i = 0; i < RETRACE_READS; ++i)
        if ((pc_inb(0x3BA) & 0x80) != first) return 1;
    return 0;
}

} // namespace

VideoMode gfx_detect() {
    if (gfx_is_vga()) return MODE_VGA;
    if (gfx_is_ega()) return MODE_EGA;
    if (gfx_is_cga()) return MODE_CGA2;
    if (gfx_is_hercules()) return MODE_HERCULES;
    return NO_ADAPTER;
}

int16_t gfx_sixteen_colours() {
    return video_mode == MODE_EGA || video_mode == MODE_VGA;
}

void gfx_set_mode(VideoMode mode) {
    PcRegs regs;
    regs.set_ah(0x0F);
    pc_int(0x10, regs);
    saved_text_mode = regs.al();
    if (mode == MODE_HERCULES) {
        herc_program_graphics();
        herc_set_draw_page(0);
        herc_set_show_page(0);
        herc_clear_page();
        screen_width = 720;
        screen_height = 348;
        plane_count = 1;
    } else {
        const ModeEntry* entry = nullptr;
        for (const ModeEntry& candidate : bios_modes)
            if (candidate.mode == mode) entry = &candidate;
        if (!entry) {
            dos_puts("Unknown graphics mode\n");
            dos_exit(255);
        }
        screen_width = entry->width;
        screen_height = entry->height;
        plane_count = entry->planes;
        PcRegs set;
        set.ax = static_cast<uint16_t>(mode & 0xFF);
        pc_int(0x10, set);
    }
    colour_mask = static_cast<int16_t>((1 << plane_count) - 1);
    video_mode = mode;
}

void gfx_restore_text_mode() {
    PcRegs regs;
    regs.ax = static_cast<uint16_t>(saved_text_mode & 0xFF);
    pc_int(0x10, regs);
    PcRegs cursor;
    cursor.set_ah(0x02);
    pc_int(0x10, cursor);
}

void gfx_set_palette(int16_t index, int16_t value) {
    PcRegs regs;
    if (video_mode == MODE_CGA4) {
        regs.set_ah(0x0B);
        regs.set_bh(0x01);
        regs.set_bl(static_cast<uint8_t>(value));
    } else if (gfx_sixteen_colours()) {
        regs.ax = 0x1000;
        regs.set_bl(static_cast<uint8_t>(index));
        regs.set_bh(static_cast<uint8_t>(value));
    } else {
        return;
    }
    pc_int(0x10, regs);
}

void gfx_set_border(int16_t colour) {
    if (!gfx_sixteen_colours()) return;
    PcRegs regs;
    regs.ax = 0x1001;
    regs.set_bh(static_cast<uint8_t>(colour));
    pc_int(0x10, regs);
}

void gfx_set_draw_page(int16_t page) {
    if (video_mode == MODE_HERCULES) herc_set_draw_page(page);
}

void gfx_set_show_page(int16_t page) {
    if (video_mode == MODE_HERCULES) herc_set_show_page(page);
}

void gfx_copy_page() {
    if (video_mode == MODE_HERCULES) herc_copy_page();
}
