#include "screens/packed_screen.h"

#include "gfx/mem_alloc.h"
#include "screens/exit_text.h"

int16_t text_monochrome;

void packed_screen_unpack(const uint8_t* packed, TextCell* cells) {
    for (int16_t i = 0; i < SCREEN_CELLS;) {
        int16_t n = *packed++;
        auto attribute = static_cast<TextCell>(*packed++ << 8);
        for (; n > 0 && i < SCREEN_CELLS; --n)
            cells[i++] = attribute;
    }
    for (int16_t i = 0; i < SCREEN_CELLS;) {
        uint8_t b = *packed++;
        int16_t n = 1;
        uint8_t c = b;
        switch (b) {
        case PACK_ROW_END:
            n = static_cast<int16_t>(80 - i % 80);
            c = ' ';
            break;
        case PACK_BLANKS:
            n = *packed++;
            c = ' ';
            break;
        case PACK_RUN:
            n = *packed++;
            c = *packed++;
            break;
        case PACK_LITERAL:
            c = *packed++;
            break;
        default:
            break;
        }
        for (; n > 0 && i < SCREEN_CELLS; --n, ++i)
            cells[i] = static_cast<TextCell>((cells[i] & 0xFF00) | c);
    }
}

void packed_screen_show() {
    static TextCell* cells;
    if (!cells) cells = static_cast<TextCell*>(mem_alloc(SCREEN_CELLS * sizeof(TextCell)));
    packed_screen_unpack(exit_screen_packed, cells);
    // A monochrome screen knows only reverse video and bright.
    if (text_monochrome)
        for (int16_t i = 0; i < SCREEN_CELLS; ++i) {
            int16_t attribute = (cells[i] >> 8) & 0x0F ? 0x0F : 0x70;
            cells[i] = static_cast<TextCell>(attribute << 8 | (cells[i] & 0xFF));
        }
    text_put_cells(0, 0, SCREEN_CELLS, cells);
}
