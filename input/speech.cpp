#include "input/speech.h"

#include "pc/pc.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

void speech_say(const char* format, ...) {
    char text[SPEECH_LINE_BYTES];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    bool blank = false, any = false;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ' || *c == '/' || (*c > 0 && *c < ' ')) {
            blank = any;
            continue;
        }
        if (blank && std::strchr(".,:;!?", *c) == nullptr) pc_outb(PC_DEBUG_PORT, ' ');
        pc_outb(PC_DEBUG_PORT, static_cast<uint8_t>(*c));
        blank = false;
        any = true;
    }
    if (any) pc_outb(PC_DEBUG_PORT, '\n');
}
