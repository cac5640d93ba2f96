// Taking over the C library's generator state and handing it back.
#include "ai/noise.h"

#include <cstdlib>
#include <cstring>

uint32_t ai_noise_words[AI_NOISE_DEGREE + AI_NOISE_BLOCK];
const uint32_t* ai_noise_at = ai_noise_words + AI_NOISE_DEGREE;
const uint32_t* ai_noise_end = ai_noise_words + AI_NOISE_DEGREE;
int16_t ai_noise_direct;

namespace {

uint32_t* const noise_line = ai_noise_words + AI_NOISE_DEGREE; // where the made words begin

// The word of the line at index 0 lives in this word of the library's ring, the next one in
// the word after it, and so on round the ring.
int16_t noise_first_slot;

void noise_start_line() {
    ai_noise_at = ai_noise_end = noise_line;
}

// The web page brings its own rand() and setstate() in glibc's layout (web/page_rand.cpp).
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)

// glibc keeps its state as a word "type + 5 x read position" followed by the generator's words;
// the default generator is type 3, of degree 31 and separation 3. The word written next is the
// one 31 draws old, at the read position plus the separation.
constexpr int32_t NOISE_TYPES = 5;
constexpr int32_t NOISE_TYPE_ADDITIVE = 3;

// Where the library's generator waits while the search draws from the real state.
int32_t noise_parking[1 + AI_NOISE_DEGREE] = {NOISE_TYPE_ADDITIVE};
int32_t* noise_saved;  // the library's own state, with its type word first
int16_t noise_verdict; // 0 not yet checked, 1 the layout is as expected, -1 it is not

// Parks the library's generator and returns its own state, whose first word now tells where
// it stood; null if it is not the additive generator.
int32_t* noise_park() {
    int32_t* saved = reinterpret_cast<int32_t*>(setstate(reinterpret_cast<char*>(noise_parking)));
    if (saved == nullptr) return nullptr;
    if (saved[0] % NOISE_TYPES != NOISE_TYPE_ADDITIVE) {
        setstate(reinterpret_cast<char*>(saved));
        return nullptr;
    }
    return saved;
}

// The ring, oldest word first, becomes the start of the line.
void noise_load(const int32_t* state) {
    int16_t rear = static_cast<int16_t>(state[0] / NOISE_TYPES);
    noise_first_slot = static_cast<int16_t>((rear + AI_NOISE_SEPARATION) % AI_NOISE_DEGREE);
    for (int16_t i = 0; i < AI_NOISE_DEGREE; i++)
        ai_noise_words[i] =
            static_cast<uint32_t>(state[1 + (noise_first_slot + i) % AI_NOISE_DEGREE]);
    noise_start_line();
    ai_noise_direct = 1;
}

// The last 31 words handed out, or before them the state's own, go back into the ring.
void noise_store(int32_t* state) {
    int16_t oldest = static_cast<int16_t>(ai_noise_at - ai_noise_words - AI_NOISE_DEGREE);
    for (int16_t i = 0; i < AI_NOISE_DEGREE; i++)
        state[1 + (noise_first_slot + oldest + i) % AI_NOISE_DEGREE] =
            static_cast<int32_t>(ai_noise_words[oldest + i]);
    int16_t next = static_cast<int16_t>((noise_first_slot + oldest) % AI_NOISE_DEGREE);
    int16_t rear =
        static_cast<int16_t>((next + AI_NOISE_DEGREE - AI_NOISE_SEPARATION) % AI_NOISE_DEGREE);
    state[0] = NOISE_TYPES * rear + NOISE_TYPE_ADDITIVE;
    noise_start_line();
    ai_noise_direct = 0;
}

// On a copy of the real state, across more than one block: do our draws and the library's
// agree, and do both leave the same state behind? The real state is not touched.
int16_t noise_check(const int32_t* saved) {
    int32_t ours[1 + AI_NOISE_DEGREE], theirs[1 + AI_NOISE_DEGREE];
    std::memcpy(ours, saved, sizeof ours);
    std::memcpy(theirs, saved, sizeof theirs);
    noise_load(ours);
    setstate(reinterpret_cast<char*>(theirs));
    int16_t same = 1;
    for (int16_t i = 0; i < AI_NOISE_BLOCK + 3 * AI_NOISE_DEGREE; i++)
        if (ai_noise_next() != rand()) same = 0;
    setstate(reinterpret_cast<char*>(noise_parking));
    noise_store(ours);
    if (std::memcmp(ours, theirs, sizeof ours) != 0) same = 0;
    return same ? 1 : -1;
}

#endif

} // namespace

void ai_noise_refill() {
    if (!ai_noise_direct) {
        noise_line[0] = static_cast<uint32_t>(rand()) << 1;
        ai_noise_at = noise_line;
        ai_noise_end = noise_line + 1;
        return;
    }
    if (ai_noise_end != noise_line) {
        std::memmove(ai_noise_words, ai_noise_end - AI_NOISE_DEGREE,
                     AI_NOISE_DEGREE * sizeof ai_noise_words[0]);
        noise_first_slot =
            static_cast<int16_t>((noise_first_slot + AI_NOISE_BLOCK) % AI_NOISE_DEGREE);
    }
    // Three words at a time, the last three kept in registers: each word adds the one three
    // places before it, just made.
    static_assert(AI_NOISE_SEPARATION == 3 && AI_NOISE_BLOCK % 3 == 0);
    uint32_t a = noise_line[-3], b = noise_line[-2], c = noise_line[-1];
    for (uint32_t* w = noise_line; w != noise_line + AI_NOISE_BLOCK; w += 3) {
        w[0] = a += w[-AI_NOISE_DEGREE];
        w[1] = b += w[1 - AI_NOISE_DEGREE];
        w[2] = c += w[2 - AI_NOISE_DEGREE];
    }
    ai_noise_at = noise_line;
    ai_noise_end = noise_line + AI_NOISE_BLOCK;
}

AiNoiseGuard::AiNoiseGuard() {
    noise_start_line();
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
    if (noise_verdict < 0) return;
    int32_t* saved = noise_park();
    if (saved == nullptr) return;
    if (noise_verdict == 0) noise_verdict = noise_check(saved);
    if (noise_verdict < 0) {
        setstate(reinterpret_cast<char*>(saved));
        return;
    }
    noise_saved = saved;
    noise_load(saved);
#endif
}

AiNoiseGuard::~AiNoiseGuard() {
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
    if (!ai_noise_direct) return;
    noise_store(noise_saved);
    setstate(reinterpret_cast<char*>(noise_saved));
#endif
}
