// The display adapters inside the PC: video memory, the EGA/VGA Graphics Controller and
// Sequencer, the 6845 CRT controllers, the Hercules ports, the status ports and the video BIOS.
// Only the machine itself calls these; the program reaches them through pc.h.
#pragma once

#include "pc/pc.h"

#include <cstdint>
#include <string>
#include <vector>

// Resets every adapter fitted by pc_settings and sets the start-up text mode
// (7 on a monochrome-only machine, 3 otherwise).
void video_power_on();

// Video memory by physical address: A0000h-AFFFFh is the planar window (through the Graphics
// Controller), B0000h-BFFFFh the monochrome, Hercules and CGA memory. Other addresses read FFh.
uint8_t video_read(uint32_t address);
void video_write(uint32_t address, uint8_t value);

// The adapters' I/O ports. False when nothing answers at that port (reads then give FFh).
bool video_port_in(uint16_t port, uint8_t& value);
bool video_port_out(uint16_t port, uint8_t value);

// INT 10h, and the video bits of the INT 11h equipment word.
void video_bios(PcRegs& regs);
uint16_t video_equipment_bits();

// Console output onto the text screen, as the BIOS teletype writes it (CR, LF, BS, BEL,
// scrolling at the bottom).
void video_teletype(char c);

// Changes whenever anything that can alter the picture has changed.
uint32_t video_generation();

// The current picture as the monitor shows it, at the mode's own resolution.
struct PcPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, row by row
    uint32_t border = 0;          // overscan colour around the picture
    bool monochrome = false;      // a monochrome monitor (Hercules and mode 7 text)
};
// cursor_visible: whether a text cursor, where one is shown, is in the lit half of its blink.
void video_picture(PcPicture& picture, bool cursor_visible);

// The text screen as plain text (UTF-8, one line per row, trailing blanks kept), or an empty
// string when the adapter is in a graphics mode.
std::string video_text_screen();

// The BIOS video mode (INT 10h function 0Fh), and whether Hercules graphics are on the screen.
uint8_t video_bios_mode();
bool video_hercules_graphics_shown();
