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
    if (GcMode{v.gc[GC_MODE]}.read_mode() == READ_MODE_0) return v.latches[v.gc[GC_READ_MAP] & 3];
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

static uint8_t combine(uint8_t data, uint8_t latch, EgaFunction function) {
    switch (function) {
    case FUNCTION_AND:
        return data & latch;
    case FUNCTION_OR:
        return data | latch;
    case FUNCTION_XOR:
        return data ^ latch;
    default:
        return data;
    }
}

// A CPU write to the planar window, plane by plane:
// first, the CPU's byte is rotated right by the Data Rotate count;
// second, the write mode picks each plane's data: the rotated byte or Set/Reset (mode 0), the
//   latches unchanged (mode 1), the byte's bit for that plane spread over all eight pixels
//   (mode 2), or Set/Reset (mode 3, whose Bit Mask is also ANDed with the rotated byte);
// third, the function combines that data with the plane's latch (replace, AND, OR, XOR);
// fourth, the Bit Mask takes the combined bits where it is 1 and the latch where it is 0;
// finally, the Map Mask lets the result into the planes it enables and no others.
static void planar_write(uint16_t offset, uint8_t value) {
    VideoState& v = video_state;
    const GcRotateFunction rotate_function{v.gc[GC_ROTATE_FUNCTION]};
    const EgaWriteMode write_mode = GcMode{v.gc[GC_MODE]}.write_mode();
    uint8_t rotated = rotate_right(value, rotate_function.rotate_count());
    uint8_t bit_mask = v.gc[GC_BIT_MASK];
    if (write_mode == WRITE_MODE_3) bit_mask &= rotated;
    for (int p = 0; p < 4; p++) {
        if (!((v.seq[SEQ_MAP_MASK] >> p) & 1)) continue;
        uint8_t latch = v.latches[p];
        uint8_t data;
        switch (write_mode) {
        case WRITE_MODE_0:
            data =
                (v.gc[GC_ENABLE_SET_RESET] >> p) & 1 ? spread_bit(v.gc[GC_SET_RESET], p) : rotated;
            break;
        case WRITE_MODE_1:
            v.planes[p][offset] = latch;
            continue;
        case WRITE_MODE_2:
            data = spread_bit(value, p);
            break;
        default:
            data = spread_bit(v.gc[GC_SET_RESET], p);
            break;
        }
        data = combine(data, latch, rotate_function.function());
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
