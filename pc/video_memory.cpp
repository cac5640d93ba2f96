// Video memory as the CPU sees it: the EGA/VGA planes behind the Graphics Controller and the
// Sequencer's Map Mask, and the plain memory of the monochrome, Hercules and CGA cards.
#include "pc/video.h"
#include "pc/video_state.h"

VideoState video_state;

uint32_t video_generation() {
    return video_state.generation;
}

// 00h or FFh from one bit of a register.
static uint8_t spread_bit(uint8_t reg, int plane) {
    return (reg >> plane) & 1 ? 0xFF : 0x00;
}

static uint8_t planar_read(uint16_t offset) {
    VideoState& v = video_state;
    for (int p = 0; p < 4; p++)
        v.latches[p] = v.planes[p][offset];
    if (!(v.gc[GC_MODE] & 0x08)) return v.latches[v.gc[GC_READ_MAP] & 3];
    // Read mode 1: a bit is set where every plane that is cared for matches Colour Compare.
    uint8_t match = 0xFF;
    for (int p = 0; p < 4; p++) {
        if ((v.gc[GC_COLOUR_DONT_CARE] >> p) & 1)
            match &= ~(v.latches[p] ^ spread_bit(v.gc[GC_COLOUR_COMPARE], p));
    }
    return match;
}

static uint8_t rotate_right(uint8_t value, int count) {
    return count ? uint8_t((value >> count) | (value << (8 - count))) : value;
}

static uint8_t combine(uint8_t data, uint8_t latch, int function) {
    switch (function) {
    case 1:
        return data & latch;
    case 2:
        return data | latch;
    case 3:
        return data ^ latch;
    default:
        return data;
    }
}

static void planar_write(uint16_t offset, uint8_t value) {
    VideoState& v = video_state;
    int write_mode = v.gc[GC_MODE] & 3;
    int function = (v.gc[GC_ROTATE_FUNCTION] >> 3) & 3;
    uint8_t rotated = rotate_right(value, v.gc[GC_ROTATE_FUNCTION] & 7);
    uint8_t bit_mask = v.gc[GC_BIT_MASK];
    if (write_mode == 3) bit_mask &= rotated;
    for (int p = 0; p < 4; p++) {
        if (!((v.seq[SEQ_MAP_MASK] >> p) & 1)) continue;
        uint8_t latch = v.latches[p];
        uint8_t data;
        switch (write_mode) {
        case 0:
            data =
                (v.gc[GC_ENABLE_SET_RESET] >> p) & 1 ? spread_bit(v.gc[GC_SET_RESET], p) : rotated;
            break;
        case 1:
            v.planes[p][offset] = latch;
            continue;
        case 2:
            data = spread_bit(value, p);
            break;
        default:
            data = spread_bit(v.gc[GC_SET_RESET], p);
            break;
        }
        data = combine(data, latch, function);
        v.planes[p][offset] = (data & bit_mask) | (latch & ~bit_mask);
    }
}

uint8_t video_read(uint32_t address) {
    if (address >= 0xA0000 && address < 0xB0000) return planar_read(uint16_t(address - 0xA0000));
    if (address >= 0xB0000 && address < 0xC0000) return video_state.low_memory[address - 0xB0000];
    return 0xFF;
}

void video_write(uint32_t address, uint8_t value) {
    if (address >= 0xA0000 && address < 0xB0000) {
        planar_write(uint16_t(address - 0xA0000), value);
    } else if (address >= 0xB0000 && address < 0xC0000) {
        video_state.low_memory[address - 0xB0000] = value;
    } else {
        return;
    }
    video_state.generation++;
}

void video_reset_registers() {
    VideoState& v = video_state;
    for (uint8_t& r : v.gc)
        r = 0;
    v.gc[GC_COLOUR_DONT_CARE] = 0x0F;
    v.gc[GC_BIT_MASK] = 0xFF;
    for (uint8_t& r : v.seq)
        r = 0;
    v.seq[SEQ_MAP_MASK] = 0x0F;
    v.gc_index = v.seq_index = 0;
}
