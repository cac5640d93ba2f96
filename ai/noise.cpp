// Attaching to and detaching from the C library's generator state.
#include "ai/noise.h"

#include <cstring>

int32_t* ai_noise_state;
int16_t ai_noise_front;
int16_t ai_noise_rear;

namespace {

#if defined(__GLIBC__)

// glibc keeps its state as a word "type + 5 x read position" followed by the generator's words;
// the default generator is type 3, of degree 31 and separation 3.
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

// On a copy of the real state: do our draws and the library's agree? The real state is not touched.
int16_t noise_check(const int32_t* saved) {
    int32_t ours[1 + AI_NOISE_DEGREE], theirs[1 + AI_NOISE_DEGREE];
    std::memcpy(ours, saved, sizeof ours);
    std::memcpy(theirs, saved, sizeof theirs);
    ai_noise_state = ours + 1;
    ai_noise_rear = static_cast<int16_t>(ours[0] / NOISE_TYPES);
    ai_noise_front = static_cast<int16_t>((ai_noise_rear + AI_NOISE_SEPARATION) % AI_NOISE_DEGREE);
    setstate(reinterpret_cast<char*>(theirs));
    int16_t same = 1;
    for (int16_t i = 0; i < 3 * AI_NOISE_DEGREE; i++)
        if (ai_noise_next() != rand()) same = 0;
    setstate(reinterpret_cast<char*>(noise_parking));
    ai_noise_state = nullptr;
    return same ? 1 : -1;
}

#endif

} // namespace

void ai_noise_attach() {
#if defined(__GLIBC__)
    if (noise_verdict < 0) return;
    int32_t* saved = noise_park();
    if (saved == nullptr) return;
    if (noise_verdict == 0) noise_verdict = noise_check(saved);
    if (noise_verdict < 0) {
        setstate(reinterpret_cast<char*>(saved));
        return;
    }
    noise_saved = saved;
    ai_noise_state = saved + 1;
    ai_noise_rear = static_cast<int16_t>(saved[0] / NOISE_TYPES);
    ai_noise_front = static_cast<int16_t>((ai_noise_rear + AI_NOISE_SEPARATION) % AI_NOISE_DEGREE);
#endif
}

void ai_noise_detach() {
#if defined(__GLIBC__)
    if (ai_noise_state == nullptr) return;
    noise_saved[0] = NOISE_TYPES * ai_noise_rear + NOISE_TYPE_ADDITIVE;
    setstate(reinterpret_cast<char*>(noise_saved));
    ai_noise_state = nullptr;
#endif
}
