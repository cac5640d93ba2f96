// State shared by the parts of the machine itself; the program never sees it.
#pragma once

#include "pc/machine.h"
#include "pc/pc.h"

#include <cstdint>

// The program's own start-up needs this much conventional memory for its code, data and stack;
// what is left of the free memory is its heap.
constexpr uint32_t PROGRAM_BYTES = 64 * 1024;

// The timer's input clock, of which a BIOS tick is 65536 cycles.
constexpr uint64_t PC_TIMER_HZ = 1193180;

void cpu_power_on();
void keyboard_power_on();
void mouse_power_on();
void dos_power_on();
void debug_port_power_on();

void keyboard_bios(PcRegs& regs);
void mouse_driver(PcRegs& regs);
void dos_services(PcRegs& regs);
// A byte written to the debug port: each line the program ends there goes to the host.
void debug_port_out(uint8_t value);

// The processor's work since the clock was last read, in cycles of the timer's clock, taken.
uint64_t cpu_take_timer_units();
// At the end of each read of the clock.
void cpu_clock_read();

// Tells the host, once per power-on, that the program has begun to use the screen or the keyboard.
void machine_screen_needed();
// Counts polls that found nothing new; after enough of them in a row the host may rest.
void machine_poll_result(PcPoll what, bool something_new);
