// The C library's rand() as the native program has it, from glibc: the additive generator of
// degree 31 and separation 3 seeded by the multiplicative one, 16807 mod 2^31 - 1. The
// computer's search draws its noise from rand(), so with this the page plays the same games
// move for move as the native program, which a different C library's rand() would not.
//
// setstate() swaps the generator's state as glibc's does, in glibc's layout (a word "3 + 5 x
// read position" before the 31 words), so the search's noise can take the state over here too
// (ai/noise.h) instead of calling rand() for every number.
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int DEGREE = 31, SEPARATION = 3, DISCARDED = 310;
constexpr int32_t TYPES = 5, TYPE_ADDITIVE = 3;

int32_t own_state[1 + DEGREE] = {TYPE_ADDITIVE};
uint32_t* state = reinterpret_cast<uint32_t*>(own_state + 1); // the words in use
int front = SEPARATION, rear = 0; // where the next sum is read from and written to
bool seeded = false;

uint32_t draw() {
    state[front] += state[rear];
    uint32_t result = state[front] >> 1;
    front = (front + 1) % DEGREE;
    rear = (rear + 1) % DEGREE;
    return result;
}

void seed(unsigned value) {
    int32_t word = value == 0 ? 1 : static_cast<int32_t>(value);
    state[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < DEGREE; ++i) {
        // 16807 x word mod 2^31 - 1, without overflow (Schrage's method).
        int32_t high = word / 127773, low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) word += 2147483647;
        state[i] = static_cast<uint32_t>(word);
    }
    front = SEPARATION;
    rear = 0;
    for (int i = 0; i < DISCARDED; ++i)
        draw();
    seeded = true;
}

} // namespace

extern "C" void srand(unsigned value) {
    seed(value);
}

extern "C" int rand() {
    if (!seeded) seed(1);
    return static_cast<int>(draw());
}

extern "C" char* setstate(char* next) {
    if (!seeded) seed(1);
    int32_t* old = reinterpret_cast<int32_t*>(state) - 1;
    old[0] = TYPES * rear + TYPE_ADDITIVE;
    int32_t* words = reinterpret_cast<int32_t*>(next);
    state = reinterpret_cast<uint32_t*>(words + 1);
    rear = words[0] / TYPES;
    front = (rear + SEPARATION) % DEGREE;
    return reinterpret_cast<char*>(old);
}
