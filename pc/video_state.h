// The adapters' state shared by the video files: memory, registers, and what the BIOS keeps.
#pragma once

#include "pc/ega_registers.h"

#include <cstdint>

enum : uint8_t { CRTC_COUNT = 18 };

// One 6845 CRT controller: its index latch and its registers.
struct VideoCrtc {
    uint8_t index;
    uint8_t regs[CRTC_COUNT];
};

struct VideoState {
    // EGA/VGA: four 64 KB planes at A000h and the latches every read loads.
    uint8_t planes[4][0x10000];
    uint8_t latches[4];
    uint8_t gc_index, gc[GC_COUNT];
    uint8_t seq_index, seq[SEQ_COUNT];
    uint8_t palette[16]; // attribute controller palette registers, 6-bit colours
    uint8_t border;      // overscan register

    // B0000h-BFFFFh: monochrome and Hercules page 0 at B000h, CGA and page 1 at B800h.
    uint8_t low_memory[0x10000];

    VideoCrtc crtc_colour; // 3D4h/3D5h
    VideoCrtc crtc_mono;   // 3B4h/3B5h
    uint8_t herc_config;   // 3BFh
    uint8_t herc_mode;     // 3B8h, with the bits the configuration switch forbids removed
    uint32_t colour_status_reads, mono_status_reads;

    // What the BIOS keeps about the mode.
    uint8_t mode;
    uint8_t cga_colour_select; // bits 0-3 background, bit 4 intensity, bit 5 palette 1
    uint8_t cursor_row, cursor_col;
    uint8_t cursor_start, cursor_end; // bit 5 of start hides the cursor

    uint32_t generation;
};

// The one set of adapters of the machine.
extern VideoState video_state;

// Which adapters answer, from pc_settings.
bool video_has_planar();      // EGA or VGA
bool video_has_vga();         // VGA with either display
bool video_has_colour_crtc(); // CGA, EGA, VGA with a colour display
bool video_has_mono_crtc();   // Hercules, MDA, VGA with a monochrome display
bool video_has_colour_status();
bool video_colour_text_is_cga(); // colour text shown in the CGA's 8 x 8 cells

// The layout of a BIOS mode.
struct VideoModeInfo {
    uint8_t mode;
    bool text;
    int16_t columns, rows; // text cells
    int16_t width, height; // pixels of the picture (text modes: on an EGA/VGA)
    bool planar;
    uint8_t plane_enable; // planes that reach the palette
    uint8_t cell_height;  // BIOS font height in graphics modes
};
// nullptr for a mode the adapters do not offer.
const VideoModeInfo* video_mode_info(uint8_t mode);

void video_reset_registers();

// The text page of the current text mode: its cells as character, attribute pairs.
uint8_t* video_text_page();

// The ROM glyph in the text cell (row, col), its 1-bits in the colour and its 0-bits in 0;
// with bit 7 of the colour the 1-bits are combined by exclusive or and the 0-bits kept.
void video_draw_glyph(uint8_t ch, int16_t cell_row, int16_t cell_col, uint8_t colour);
// Moves the picture up by one text row and clears the bottom row.
void video_scroll_up_graphics();

// Writes a character at the cursor: text cells, or the ROM glyph in graphics modes
// (bit 7 of the colour combines it by exclusive or).
void video_put_char(uint8_t ch, uint8_t attribute, uint16_t count);
// The BIOS teletype; the colour is used in graphics modes only.
void video_teletype_colour(uint8_t ch, uint8_t colour);

// The colours: a 6-bit EGA colour rgbRGB and the CGA's 16 colours to 0x00RRGGBB.
uint32_t video_ega_rgb(uint8_t colour);
uint32_t video_cga_rgb(uint8_t colour);
