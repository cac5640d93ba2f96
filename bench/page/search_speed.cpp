// The search's timings as a plain program, natively.
#include "bench/page/search_speed.h"

int main() {
    search_speed_report();
    return 0;
}
