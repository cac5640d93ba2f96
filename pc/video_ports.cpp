// The adapters' I/O ports: Graphics Controller and Sequencer, the two 6845 CRT controllers,
// the Hercules configuration and mode control, and the status ports with their retrace bits.
#include "pc/machine.h"
#include "pc/video.h"
#include "pc/video_state.h"

// The status bits follow a frame counted in status reads, so every run sees the same
// sequence: horizontal retrace every few reads, vertical retrace once per frame.
enum : uint32_t { FRAME_READS = 1024, VERTICAL_RETRACE_READS = 64, LINE_READS = 4 };

static bool in_vertical_retrace(uint32_t reads) {
    return reads % FRAME_READS >= FRAME_READS - VERTICAL_RETRACE_READS;
}
static uint8_t horizontal_retrace(uint32_t reads) {
    return (reads / LINE_READS) & 1;
}

static uint8_t colour_status() {
    uint32_t n = video_state.colour_status_reads++;
    bool vertical = in_vertical_retrace(n);
    return 0xF0 | (vertical ? 0x09 : horizontal_retrace(n));
}

// Bit 7 is the Hercules card's vertical sync, low during retrace; a plain MDA holds it still.
static uint8_t mono_status() {
    uint32_t n = video_state.mono_status_reads++;
    uint8_t value = 0x70 | horizontal_retrace(n);
    if (pc_settings.hercules) return value | (in_vertical_retrace(n) ? 0x00 : 0x80);
    if (pc_settings.vga_mono && in_vertical_retrace(n)) value |= 0x08;
    return value | 0x80;
}

static bool crtc_in(const VideoCrtc& crtc, bool index_port, uint8_t& value) {
    if (index_port) return false;
    value = crtc.index >= 0x0C && crtc.index < CRTC_COUNT ? crtc.regs[crtc.index] : 0x00;
    return true;
}

static void crtc_out(VideoCrtc& crtc, bool index_port, uint8_t value) {
    if (index_port)
        crtc.index = value & 0x1F;
    else if (crtc.index < CRTC_COUNT)
        crtc.regs[crtc.index] = value;
}

// The configuration switch decides which mode control bits take effect.
static void herc_mode_out(uint8_t value) {
    if (!(video_state.herc_config & 0x01)) value &= ~0x02;
    if (!(video_state.herc_config & 0x02)) value &= ~0x80;
    video_state.herc_mode = value;
}

bool video_port_in(uint16_t port, uint8_t& value) {
    VideoState& v = video_state;
    switch (port) {
    case EGA_SEQ_INDEX:
        value = v.seq_index;
        return true;
    case EGA_SEQ_DATA:
        value = v.seq_index < SEQ_COUNT ? v.seq[v.seq_index] : 0xFF;
        return true;
    case EGA_GC_INDEX:
        value = v.gc_index;
        return true;
    case EGA_GC_DATA:
        value = v.gc_index < GC_COUNT ? v.gc[v.gc_index] : 0xFF;
        return true;
    case 0x3D4:
    case 0x3D5:
        return video_has_colour_crtc() && crtc_in(v.crtc_colour, port == 0x3D4, value);
    case 0x3B4:
    case 0x3B5:
        return video_has_mono_crtc() && crtc_in(v.crtc_mono, port == 0x3B4, value);
    case 0x3DA:
        if (!video_has_colour_status()) return false;
        value = colour_status();
        return true;
    case 0x3BA:
        if (!video_has_mono_crtc()) return false;
        value = mono_status();
        return true;
    default:
        return false;
    }
}

bool video_port_out(uint16_t port, uint8_t value) {
    VideoState& v = video_state;
    switch (port) {
    case EGA_SEQ_INDEX:
        v.seq_index = value;
        break;
    case EGA_SEQ_DATA:
        if (v.seq_index < SEQ_COUNT) v.seq[v.seq_index] = value;
        break;
    case EGA_GC_INDEX:
        v.gc_index = value;
        break;
    case EGA_GC_DATA:
        if (v.gc_index < GC_COUNT) v.gc[v.gc_index] = value;
        break;
    case 0x3D4:
    case 0x3D5:
        if (!video_has_colour_crtc()) return false;
        crtc_out(v.crtc_colour, port == 0x3D4, value);
        break;
    case 0x3B4:
    case 0x3B5:
        if (!video_has_mono_crtc()) return false;
        crtc_out(v.crtc_mono, port == 0x3B4, value);
        break;
    case 0x3B8:
        herc_mode_out(value);
        break;
    case 0x3BF:
        v.herc_config = value & 0x03;
        break;
    default:
        return false;
    }
    v.generation++;
    return true;
}

// Whatever card the probes found, the mode control register shows graphics once the program
// has allowed them and turned them on: the player may know better than the probes.
bool video_hercules_graphics_shown() {
    return (video_state.herc_mode & 0x0A) == 0x0A;
}
