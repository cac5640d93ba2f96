// The video BIOS: INT 10h, the mode set with its defaults, the equipment bits and power-on.
#include "pc/machine.h"
#include "pc/video.h"
#include "pc/video_state.h"

#include <cstring>

static bool mono_only() {
    return (pc_settings.hercules || pc_settings.mda) && !video_has_colour_status();
}

uint16_t video_equipment_bits() {
    return mono_only() ? 0x30 : 0x20;
}

uint8_t video_bios_mode() {
    return video_state.mode;
}

static const uint8_t palette_16[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                       0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
// The 200-line modes drive a CGA-type monitor: bits 0-2 colour, bit 4 intensity.
static const uint8_t palette_200_lines[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                              0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
// Mode 0Fh: bit 3 video, bit 4 intensity.
static const uint8_t palette_mono[16] = {0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00,
                                         0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00};
static const uint8_t palette_2_colours[16] = {0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F,
                                              0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};

static const uint8_t* default_palette(uint8_t mode) {
    switch (mode) {
    case 0x0D:
    case 0x0E:
        return palette_200_lines;
    case 0x0F:
        return palette_mono;
    case 0x11:
        return palette_2_colours;
    default:
        return palette_16;
    }
}

static void fill_cells(uint8_t* cells, size_t count) {
    for (size_t i = 0; i < count; i++) {
        cells[2 * i] = 0x20;
        cells[2 * i + 1] = 0x07;
    }
}

static void clear_memory(const VideoModeInfo& info) {
    VideoState& v = video_state;
    if (info.planar)
        std::memset(v.planes, 0, sizeof v.planes);
    else if (info.mode == 7)
        fill_cells(v.low_memory, 0x1000 / 2);
    else if (info.text)
        fill_cells(v.low_memory + 0x8000, 0x4000 / 2);
    else
        std::memset(v.low_memory + 0x8000, 0, 0x4000);
}

static void video_set_mode(uint8_t mode, bool keep_memory) {
    const VideoModeInfo* info = video_mode_info(mode);
    // Any mode the BIOS knows is set, whatever the probes found: when they find nothing, the
    // player's answer at the prompt names the adapter that is really there.
    if (!info) return;
    VideoState& v = video_state;
    v.mode = mode;
    if (!keep_memory) clear_memory(*info);
    std::memcpy(v.palette, default_palette(mode), 16);
    v.border = 0;
    video_reset_registers();
    v.cga_colour_select = mode == 6 ? 0x3F : 0x30;
    v.cursor_row = v.cursor_col = 0;
    v.cursor_start = mode == 7 ? 0x0B : 0x06;
    v.cursor_end = mode == 7 ? 0x0C : 0x07;
    // The monochrome BIOS puts the card back into text: display on, blinking.
    if (mode == 7) v.herc_mode = 0x29;
    v.generation++;
}

void video_power_on() {
    uint32_t generation = video_state.generation;
    std::memset(&video_state, 0, sizeof video_state);
    video_state.generation = generation;
    video_reset_registers();
    video_state.mode = 0xFF;
    video_set_mode(mono_only() ? 7 : 3, false);
}

static void ega_information(PcRegs& regs) {
    if (!video_has_planar()) return;
    bool mono = pc_settings.vga_mono && !pc_settings.vga && !pc_settings.ega;
    regs.set_bh(mono ? 1 : 0);
    regs.set_bl(3); // 256 KB
    regs.set_ch(0); // feature bits
    regs.set_cl(mono ? 0x0B : 0x09);
}

static void display_combination(PcRegs& regs) {
    if (!video_has_vga()) return;
    regs.set_al(0x1A);
    regs.set_bl(pc_settings.vga ? 0x08 : 0x07);
    regs.set_bh(pc_settings.hercules || pc_settings.mda ? 0x01 : 0x00);
}

static void cga_palette(uint8_t which, uint8_t value) {
    uint8_t& select = video_state.cga_colour_select;
    if (which == 0)
        select = (select & 0xE0) | (value & 0x1F);
    else if (which == 1)
        select = (select & ~0x20) | (value & 1 ? 0x20 : 0);
}

// An EGA/VGA BIOS answers; so does the BIOS of a planar mode that the player's answer at a
// prompt has set on a machine whose probes found nothing.
static void palette_service(uint8_t function, uint8_t index, uint8_t value) {
    const VideoModeInfo* info = video_mode_info(video_state.mode);
    if (!video_has_planar() && !(info && info->planar)) return;
    if (function == 0x00)
        video_state.palette[index & 0x0F] = value & 0x3F;
    else if (function == 0x01)
        video_state.border = value;
}

void video_bios(PcRegs& regs) {
    VideoState& v = video_state;
    const VideoModeInfo* info = video_mode_info(v.mode);
    switch (regs.ah()) {
    case 0x00:
        video_set_mode(regs.al() & 0x7F, regs.al() & 0x80);
        break;
    case 0x01:
        v.cursor_start = regs.ch();
        v.cursor_end = regs.cl();
        break;
    case 0x02:
        v.cursor_row = regs.dh();
        v.cursor_col = regs.dl();
        break;
    case 0x03:
        regs.set_dh(v.cursor_row);
        regs.set_dl(v.cursor_col);
        regs.set_ch(v.cursor_start);
        regs.set_cl(v.cursor_end);
        break;
    case 0x09:
        video_put_char(regs.al(), regs.bl(), regs.cx);
        break;
    case 0x0B:
        cga_palette(regs.bh(), regs.bl());
        break;
    case 0x0E:
        video_teletype_colour(regs.al(), regs.bl());
        break;
    case 0x0F:
        regs.set_al(v.mode);
        regs.set_ah(uint8_t(info ? info->columns : 80));
        regs.set_bh(0);
        break;
    case 0x10:
        palette_service(regs.al(), regs.bl(), regs.bh());
        break;
    case 0x12:
        if (regs.bl() == 0x10) ega_information(regs);
        break;
    case 0x1A:
        if (regs.al() == 0x00) display_combination(regs);
        break;
    default:
        break;
    }
    v.generation++;
}
