#include "window/window_probe.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

FILE* probe = nullptr;

// Microseconds since the epoch, to be set beside the time a program was started.
long long window_probe_wall_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

bool window_probe_open() {
    const char* name = std::getenv("VELDAR_WINDOW_PROBE");
    if (name == nullptr || *name == '\0') return true;
    probe = std::fopen(name, "w");
    if (probe != nullptr) return true;
    std::fprintf(stderr, "veldar: VELDAR_WINDOW_PROBE=\"%s\" cannot be written: %s\n", name,
                 std::strerror(errno));
    return false;
}

void window_probe_window_shown() {
    if (probe == nullptr) return;
    std::fprintf(probe, "window %lld\n", window_probe_wall_us());
    // The process may end at once, without closing its files.
    std::fflush(probe);
}

void window_probe_picture_shown(bool change_known, std::chrono::steady_clock::time_point changed,
                                bool waiting) {
    if (probe == nullptr) return;
    using namespace std::chrono;
    long long late = -1;
    if (change_known) late = duration_cast<microseconds>(steady_clock::now() - changed).count();
    std::fprintf(probe, "picture %lld %lld %s\n", window_probe_wall_us(), late,
                 waiting ? "waiting" : "busy");
    std::fflush(probe);
}
