// Putting the Hercules card into graphics, and its two pages.
#include "gfx/hercules/hercules.h"

#include "pc/pc.h"

uint16_t herc_draw_segment = 0xB000;

namespace {

constexpr uint16_t CONFIG_PORT = 0x3BF, MODE_PORT = 0x3B8, CRTC_INDEX = 0x3B4, CRTC_DATA = 0x3B5;
constexpr uint16_t PAGE_WORDS = 0x4000;

// The 6845's timing for 720 x 348: 45 character columns of 16 pixels, 87 rows of 4 scan lines.
constexpr uint8_t crtc_graphics[10] = {0x36, 0x2D, 0x2E, 0x07, 0x5C, 0x02, 0x57, 0x57, 0x02, 0x03};

} // namespace

void herc_program_graphics() {
    pc_outb(CONFIG_PORT, 0x03); // graphics allowed, page 1 enabled
    pc_outb(MODE_PORT, 0x02);   // graphics with the display off while the timing changes
    for (uint8_t reg = 0; reg < 10; ++reg) {
        pc_outb(CRTC_INDEX, reg);
        pc_outb(CRTC_DATA, crtc_graphics[reg]);
    }
    pc_outb(MODE_PORT, 0x0A);
}

void herc_clear_page() {
    for (uint16_t word = 0; word < PAGE_WORDS; ++word)
        pc_pokew(herc_draw_segment, static_cast<uint16_t>(word * 2), 0);
}

void herc_set_draw_page(int16_t page) {
    herc_draw_segment = static_cast<uint16_t>(0xB000 | (page << 11));
}

void herc_set_show_page(int16_t page) {
    pc_outb(MODE_PORT, page != 0 ? 0x8A : 0x0A);
}

void herc_copy_page() {
    uint16_t other = herc_draw_segment ^ 0x0800;
    for (uint16_t word = 0; word < PAGE_WORDS; ++word) {
        auto offset = static_cast<uint16_t>(word * 2);
        pc_pokew(other, offset, pc_peekw(herc_draw_segment, offset));
    }
}
