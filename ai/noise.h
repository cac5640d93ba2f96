// The leaf noise of the search: the C library's rand(), drawn without its lock.
//
// rand() takes a lock on every call, which costs a third of the search's time. While a search
// runs, ai_noise_next works directly on the library's own generator state and hands the
// position in it back afterwards, so the numbers are exactly those rand() would have given and
// rand() carries on from where the search stopped; srand() affects both alike. This relies on
// how glibc keeps its additive generator (31 words, the read position stored in the word before
// them while the state is swapped out by setstate); a self-test on a copy of the state checks
// that once, and where it fails, or on another C library, every draw simply calls rand().
#pragma once

#include <cstdint>
#include <cstdlib>

extern int32_t* ai_noise_state; // the library's 31 words while attached, else null
extern int16_t ai_noise_front;  // the word that the next draw adds into
extern int16_t ai_noise_rear;   // the word added to it

constexpr int16_t AI_NOISE_DEGREE = 31;
constexpr int16_t AI_NOISE_SEPARATION = 3;

// Takes over the library's generator for the search; ai_noise_detach gives it back.
void ai_noise_attach();
void ai_noise_detach();

// The next number rand() would give.
inline int ai_noise_next() {
    if (ai_noise_state == nullptr) return rand();
    uint32_t value = static_cast<uint32_t>(ai_noise_state[ai_noise_front]) +
                     static_cast<uint32_t>(ai_noise_state[ai_noise_rear]);
    ai_noise_state[ai_noise_front] = static_cast<int32_t>(value);
    if (++ai_noise_front == AI_NOISE_DEGREE) ai_noise_front = 0;
    if (++ai_noise_rear == AI_NOISE_DEGREE) ai_noise_rear = 0;
    return static_cast<int>(value >> 1);
}
