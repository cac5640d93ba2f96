// The DOS clock: a fast tick for animation and hundredths since midnight for the search budget.
#pragma once

#include <cstdint>

int16_t clock_tick();         // seconds x 100 + hundredths, 0 to 5999
int32_t clock_centiseconds(); // hundredths of a second since midnight
void clock_wait(int16_t hundredths);
