/*
 * Puts the machine into text mode for the exit screen and writes cells to it, straight into text
 * memory or through the BIOS. exit_text_setup must run first: it saves the old mode for
 * exit_text_restore and sets the column count and method that text_put_cell uses.
 */
#include "screens/exit_text.h"

#include "gfx/gfx.h"
#include "pc/pc.h"

int16_t text_columns;
int16_t text_method;

namespace {

int16_t exit_saved_mode; // the BIOS mode when the exit screen began
uint16_t text_segment;   // the text memory written directly

void bios_cursor(int16_t row, int16_t col) {
    PcRegs r;
    r.ax = 0x0200;
    r.set_dh(static_cast<uint8_t>(row));
    r.set_dl(static_cast<uint8_t>(col));
    pc_int(0x10, r);
}

void bios_cursor_shape(uint16_t lines) {
    PcRegs r;
    r.ax = 0x0100;
    r.cx = lines;
    pc_int(0x10, r);
}

void bios_set_mode(int16_t mode) {
    PcRegs r;
    r.ax = static_cast<uint16_t>(mode & 0xFF);
    pc_int(0x10, r);
}

} // namespace

void exit_text_setup() {
    PcRegs r;
    r.ax = 0x0F00;
    pc_int(0x10, r);
    exit_saved_mode = r.al();
    VideoMode found = gfx_detect();
    text_monochrome = found == MODE_HERCULES || found == NO_ADAPTER;
    bios_set_mode(text_monochrome ? 7 : 3);

    // The mode is asked for again so that the method follows the mode now in force, not the one
    // requested.
    r = PcRegs{};
    r.ax = 0x0F00;
    pc_int(0x10, r);
    text_columns = r.ah();
    int16_t mode = r.al();
    PcRegs equipment;
    pc_int(0x11, equipment);
    int16_t mono_adapter = (equipment.ax & 0x30) == 0x30;
    if (mode == 7 && mono_adapter) {
        text_method = TEXT_DIRECT;
        text_segment = 0xB000;
    } else if (mode <= 3) {
        // The colour card shows snow when its memory is written outside a retrace.
        text_method = TEXT_DIRECT_WAIT_RETRACE;
        text_segment = 0xB800;
    } else {
        text_method = TEXT_BY_BIOS;
    }
    // Bit 5 of the start line, held in the high byte, hides the cursor.
    bios_cursor_shape(0x2000);
    bios_cursor(25, 0);
}

void exit_text_restore() {
    bios_set_mode(exit_saved_mode);
    bios_cursor(0, 0);
}

void text_put_cell(int16_t row, int16_t col, uint8_t character, uint8_t attribute) {
    if (text_method == TEXT_BY_BIOS) {
        // The BIOS writes at the cursor, so it has to be moved there first.
        bios_cursor(row, col);
        PcRegs r;
        r.ax = static_cast<uint16_t>(0x0900 | character);
        r.bx = attribute;
        r.cx = 1;
        pc_int(0x10, r);
        return;
    }
    if (text_method == TEXT_DIRECT_WAIT_RETRACE) {
        // The first loop lets a retrace already under way end and the second waits for the next,
        // so the write comes at the beginning of one.
        while (pc_inb(0x3DA) & 1) {
        }
        while (!(pc_inb(0x3DA) & 1)) {
        }
    }
    // With 80 columns, row 4, column 9 is at byte (4 * 80 + 9) * 2 = 658.
    auto offset = static_cast<uint16_t>((row * text_columns + col) * 2);
    pc_pokew(text_segment, offset, static_cast<uint16_t>(attribute << 8 | character));
}

void text_put_cells(int16_t row, int16_t col, int16_t count, const TextCell* cells) {
    for (int16_t i = 0; i < count; ++i) {
        text_put_cell(row, col, static_cast<uint8_t>(cells[i] & 0xFF),
                      static_cast<uint8_t>(cells[i] >> 8));
        if (++col == text_columns) {
            col = 0;
            ++row;
        }
    }
}

void text_block_cursor(int16_t row, int16_t col) {
    bios_cursor_shape(0x000F);
    bios_cursor(row, col);
}
