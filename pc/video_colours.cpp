// The monitors' colours: the EGA's 64 (two bits per primary) and the CGA's 16.
#include "pc/video_state.h"

uint32_t video_ega_rgb(uint8_t colour) {
    auto level = [colour](int primary, int secondary) {
        return uint32_t(0x55 * (2 * ((colour >> primary) & 1) + ((colour >> secondary) & 1)));
    };
    return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}

// The colour monitor turns dark yellow into brown.
uint32_t video_cga_rgb(uint8_t colour) {
    colour &= 0x0F;
    if (colour == 6) return 0xAA5500;
    uint32_t intensity = colour & 8 ? 0x55 : 0x00;
    auto level = [&](int bit) { return ((colour >> bit) & 1) * 0xAA + intensity; };
    return level(2) << 16 | level(1) << 8 | level(0);
}
