// The leaf noise of the search: the C library's rand(), drawn without its lock.
//
// rand() takes a lock on every call, which costs a third of the search's time. While a search
// runs, an AiNoiseGuard takes over the library's own generator state and hands it back when the
// search ends, so the numbers are exactly those rand() would have given and rand() carries on
// from where the search stopped; srand() affects both alike. This relies on how glibc keeps its
// additive generator (31 words in a ring, the read position stored in the word before them
// while the state is swapped out by setstate); a self-test on a copy of the state checks that
// once, and where it fails, or on another C library, every draw simply calls rand().
//
// The generator makes each word the sum of the words 31 and 3 places before it. The search
// lays the words out along a straight line instead of the library's ring, a block at a time,
// so a draw is one load and no wrapping of indices.
#pragma once

#include <cstdint>

constexpr int16_t AI_NOISE_DEGREE = 31;
constexpr int16_t AI_NOISE_SEPARATION = 3;
constexpr int16_t AI_NOISE_BLOCK = 510; // words made at a time

// The line of words: the generator's state, then the words made from it so far.
extern uint32_t ai_noise_words[AI_NOISE_DEGREE + AI_NOISE_BLOCK];
extern const uint32_t* ai_noise_at;  // the next word to hand out
extern const uint32_t* ai_noise_end; // where the words made so far end
extern int16_t ai_noise_direct;      // 1 while the library's state is taken over

// Makes the next block of words (or, drawing through rand(), the next single number).
void ai_noise_refill();

// For as long as it lives, the search draws its noise; only one lives at a time.
class AiNoiseGuard {
  public:
    AiNoiseGuard();
    ~AiNoiseGuard();
    AiNoiseGuard(const AiNoiseGuard&) = delete;
    AiNoiseGuard& operator=(const AiNoiseGuard&) = delete;
};

// The number that a word of the line stands for.
inline int ai_noise_value(uint32_t word) {
    return static_cast<int>(word >> 1);
}

// The next number rand() would give.
inline int ai_noise_next() {
    if (ai_noise_at == ai_noise_end) ai_noise_refill();
    return ai_noise_value(*ai_noise_at++);
}

// The words of the next n numbers, when they are all made already, to be read in a row and then
// passed over with ai_noise_skip; otherwise null. Drawing through rand(), always null.
inline const uint32_t* ai_noise_peek(int16_t n) {
    return ai_noise_end - ai_noise_at >= n ? ai_noise_at : nullptr;
}

inline void ai_noise_skip(int16_t count) {
    ai_noise_at += count;
}
