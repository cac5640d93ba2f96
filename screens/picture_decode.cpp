#include "screens/picture.h"

const char picture_caption[] = "Merels";

const uint8_t* picture_source;
int16_t picture_run_left;
uint8_t picture_run_byte;

void picture_decoder_reset(const uint8_t* coded) {
    picture_source = coded;
    picture_run_left = 0;
}

uint8_t picture_next_byte() {
    if (picture_run_left > 0) {
        --picture_run_left;
        return picture_run_byte;
    }
    uint8_t b = *picture_source++;
    if ((b & 0xC0) != 0xC0) return b;
    picture_run_left = static_cast<int16_t>((b & 0x3F) - 1);
    picture_run_byte = *picture_source++;
    return picture_run_byte;
}
