// Which adapters are fitted, and the BIOS modes they offer.
#include "pc/machine.h"
#include "pc/video_state.h"

bool video_has_planar() {
    return pc_settings.vga || pc_settings.vga_mono || pc_settings.ega;
}
bool video_has_vga() {
    return pc_settings.vga || pc_settings.vga_mono;
}
bool video_has_colour_crtc() {
    return pc_settings.cga || pc_settings.ega || pc_settings.vga;
}
bool video_has_mono_crtc() {
    return pc_settings.hercules || pc_settings.mda || pc_settings.vga_mono;
}
// A vga-mono counts here although its CRTC is listed with the monochrome ones. In the video BIOS,
// true here keeps a machine with a Hercules or MDA card from starting in mode 7.
bool video_has_colour_status() {
    return video_has_colour_crtc() || pc_settings.vga_mono;
}
// Tells only that no planar card is fitted: it is also true for a Hercules card alone, with no
// colour card present.
bool video_colour_text_is_cga() {
    return !video_has_planar();
}

// Each mode has one row, in any order, since the lookup compares mode numbers. A mode without a
// row, such as 13h, cannot be set: video_set_mode returns before changing anything.
static const VideoModeInfo mode_table[] = {
    {0x00, true, 40, 25, 640, 350, false, 0, 8},
    {0x01, true, 40, 25, 640, 350, false, 0, 8},
    {0x02, true, 80, 25, 640, 350, false, 0, 8},
    {0x03, true, 80, 25, 640, 350, false, 0, 8},
    {0x04, false, 40, 25, 320, 200, false, 0, 8},
    {0x05, false, 40, 25, 320, 200, false, 0, 8},
    {0x06, false, 80, 25, 640, 200, false, 0, 8},
    {0x07, true, 80, 25, 720, 350, false, 0, 14},
    {0x0D, false, 40, 25, 320, 200, true, 0x0F, 8},
    {0x0E, false, 80, 25, 640, 200, true, 0x0F, 8},
    {0x0F, false, 80, 25, 640, 350, true, 0x05, 14},
    {0x10, false, 80, 25, 640, 350, true, 0x0F, 14},
    {0x11, false, 80, 30, 640, 480, true, 0x01, 16},
    {0x12, false, 80, 30, 640, 480, true, 0x0F, 16},
};

// Does not ask which adapters are fitted. Callers must allow for nullptr, as video_bios does when
// it reports 80 columns for an unknown mode; a found pointer stays valid because the table is
// static.
const VideoModeInfo* video_mode_info(uint8_t mode) {
    for (const VideoModeInfo& info : mode_table)
        if (info.mode == mode) return &info;
    return nullptr;
}
