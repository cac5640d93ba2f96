/*
 * Settles which video mode the program uses: what gfx_detect finds wins, and the player is asked
 * only when it finds no adapter. The answer is taken as given, without a second detection.
 */
#include "screens/adapter_prompt.h"

#include "input/keyboard.h"
#include "pc/pc.h"

namespace {

const char* const prompt_lines[] = {
    "This program needs a graphics adapter.\n", "I've had a browse through your system",
    "but I can't find anything that looks",     "like a graphics adapter.\n",
    "If I am wrong, now is your chance to",     "tell me.\n",
    "If you have CGA graphics press C",         "If you have EGA graphics press E",
    "If you have VGA graphics press V",         "If you have Hercules graphics press H",
    "If you have no graphics, press Q now",     "and go away and buy an upgrade!\n",
};

} // namespace

VideoMode adapter_choose() {
    VideoMode mode = gfx_detect();
    if (mode != NO_ADAPTER) return mode;
    for (const char* line : prompt_lines) {
        // Lines that already end in a newline get a second one below, which leaves a blank line
        // after them.
        dos_puts(line);
        dos_puts("\n");
    }
    for (;;) {
        // The low byte is the character; a key not listed is ignored and the next one read.
        switch (kbd_read() & 0xFF) {
        case 'c':
        case 'C':
            return MODE_CGA2;
        case 'e':
        case 'E':
            return MODE_EGA;
        case 'v':
        case 'V':
            return MODE_VGA;
        case 'h':
        case 'H':
            return MODE_HERCULES;
        case 'q':
        case 'Q':
            dos_exit(0);
        default:
            break;
        }
    }
}
