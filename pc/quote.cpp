/*
 * Turns each byte into a piece of one to four characters and stops before a piece that would pass
 * the limit, so an escape is never cut in half.
 */
#include "pc/quote.h"

#include <cstdio>

std::string pc_quote(std::string_view text) {
    std::string out = "\"";
    size_t shown = 0;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char piece[5] = {static_cast<char>(c), '\0'};
        if (c == '"' || c == '\\')
            piece[0] = '\\', piece[1] = static_cast<char>(c), piece[2] = '\0';
        else if (c == '\t' || c == '\r' || c == '\n')
            piece[0] = '\\', piece[1] = c == '\t' ? 't' : c == '\r' ? 'r' : 'n', piece[2] = '\0';
        else if (c < 0x20 || c >= 0x7F)
            std::snprintf(piece, sizeof piece, "\\x%02X", c);
        std::string_view p(piece);
        if (shown + p.size() > PC_QUOTE_LENGTH) break;
        out += p;
        shown += p.size();
    }
    out += '"';
    // Only a break leaves i short of the end: 60 plain letters are shown whole, while 61 lose the
    // last one and gain the dots.
    if (i < text.size()) out += "...";
    return out;
}
