#include "pc/machine_state.h"

#include <string>

namespace {

// The bytes written since the last line's end.
std::string line;

// A line longer than this is handed on in pieces, so that a program that never ends its lines
// cannot fill the memory.
constexpr size_t LONGEST_LINE = 4096;

void debug_port_hand_on() {
    if (PcHost* host = pc_host()) host->said(line);
    line.clear();
}

} // namespace

void debug_port_power_on() {
    line.clear();
}

// A carriage return is dropped, so that a program may end its lines either way.
void debug_port_out(uint8_t value) {
    if (value == '\n') {
        debug_port_hand_on();
        return;
    }
    if (value == '\r') return;
    line += static_cast<char>(value);
    if (line.size() >= LONGEST_LINE) debug_port_hand_on();
}
