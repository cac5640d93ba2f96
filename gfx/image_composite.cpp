// Whole images of one size combined byte by byte: the mask clears, the data sets all planes.
#include "gfx/image.h"

#include <cstring>

void image_composite(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                     const uint8_t* data, int16_t plane_bytes, int16_t planes) {
    std::memcpy(destination, source, static_cast<size_t>(plane_bytes) * planes);
    for (int16_t p = 0; p < planes; p++)
        for (int16_t i = 0; i < plane_bytes; i++)
            destination[p * plane_bytes + i] &= static_cast<uint8_t>(~mask[i]);
    for (int16_t p = 0; p < planes; p++)
        for (int16_t i = 0; i < plane_bytes; i++)
            destination[p * plane_bytes + i] |= data[i];
}
