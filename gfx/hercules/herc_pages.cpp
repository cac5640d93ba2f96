// The Hercules card's graphics set-up and its two 32 KB pages: B000h and B800h.
#include "gfx/hercules/hercules.h"
#include "pc/pc.h"

#include <cstdint>

namespace {

constexpr uint16_t HERC_CONFIG = 0x3BF;
constexpr uint16_t HERC_MODE = 0x3B8;
constexpr uint16_t HERC_CRTC_INDEX = 0x3B4;
constexpr uint16_t HERC_CRTC_DATA = 0x3B5;
constexpr uint16_t HERC_PAGE_WORDS = 0x4000;

// 720 x 348: 45 character columns of 16 pixels, 87 rows of 4 scan lines.
constexpr uint8_t herc_crtc_graphics[10] = {0x36, 0x2D, 0x2E, 0x07, 0x5C,
                                            0x02, 0x57, 0x57, 0x02, 0x03};

} // namespace

uint16_t herc_draw_segment = 0xB000;

void herc_program_graphics() {
    pc_outb(HERC_CONFIG, 0x03);
    pc_outb(HERC_MODE, 0x02);
    for (uint8_t reg = 0; reg < 10; ++reg) {
        pc_outb(HERC_CRTC_INDEX, reg);
        pc_outb(HERC_CRTC_DATA, herc_crtc_graphics[reg]);
    }
    pc_outb(HERC_MODE, 0x0A);
}

void herc_clear_page() {
    for (uint16_t word = 0; word < HERC_PAGE_WORDS; ++word)
        pc_pokew(herc_draw_segment, static_cast<uint16_t>(word * 2), 0);
}

void herc_set_draw_page(int16_t page) {
    herc_draw_segment = static_cast<uint16_t>(0xB000 | (page << 11));
}

void herc_set_show_page(int16_t page) {
    pc_outb(HERC_MODE, page != 0 ? 0x8A : 0x0A);
}

void herc_copy_page() {
    const uint16_t other = herc_draw_segment ^ 0x0800;
    for (uint16_t word = 0; word < HERC_PAGE_WORDS; ++word) {
        const uint16_t offset = static_cast<uint16_t>(word * 2);
        pc_pokew(other, offset, pc_peekw(herc_draw_segment, offset));
    }
}
