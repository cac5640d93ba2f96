// The program's side of the PC: interrupt calls with their registers, I/O ports, memory, and the
// few DOS services that the C library gave the program (console output, exit, the heap).
#pragma once

#include <cstddef>
#include <cstdint>

// The registers an INT call reads and writes, and the two flags its callers test.
struct PcRegs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    uint16_t si = 0, di = 0, es = 0;
    bool zf = false, cf = false;

    uint8_t al() const { return ax & 0xFF; }
    uint8_t ah() const { return ax >> 8; }
    uint8_t bl() const { return bx & 0xFF; }
    uint8_t bh() const { return bx >> 8; }
    uint8_t cl() const { return cx & 0xFF; }
    uint8_t ch() const { return cx >> 8; }
    uint8_t dl() const { return dx & 0xFF; }
    uint8_t dh() const { return dx >> 8; }
    void set_al(uint8_t v) { ax = (ax & 0xFF00) | v; }
    void set_ah(uint8_t v) { ax = (ax & 0x00FF) | (v << 8); }
    void set_bl(uint8_t v) { bx = (bx & 0xFF00) | v; }
    void set_bh(uint8_t v) { bx = (bx & 0x00FF) | (v << 8); }
    void set_cl(uint8_t v) { cx = (cx & 0xFF00) | v; }
    void set_ch(uint8_t v) { cx = (cx & 0x00FF) | (v << 8); }
    void set_dl(uint8_t v) { dx = (dx & 0xFF00) | v; }
    void set_dh(uint8_t v) { dx = (dx & 0x00FF) | (v << 8); }
};

// The DOS clock (INT 21h function 2Ch) counts the hundredths of a second since midnight.
constexpr uint32_t PC_HUNDREDTHS_PER_DAY = 24u * 60 * 60 * 100;

// INT 10h video BIOS, 11h equipment word, 16h keyboard BIOS, 21h DOS, 33h mouse driver.
void pc_int(uint8_t vector, PcRegs& regs);

// The debug port: a line of text written there byte by byte, ended by '\n', goes to the host as
// words for a listener (a screen reader, a test), never onto the screen. Reads give nothing.
constexpr uint16_t PC_DEBUG_PORT = 0xE9;

uint8_t pc_inb(uint16_t port);
void pc_outb(uint16_t port, uint8_t value);
// A 16-bit OUT: the low byte goes to the port, the high byte to the port after it.
void pc_outw(uint16_t port, uint16_t value);

// Memory at segment:offset. Reads of the EGA/VGA window at A000h load the latches.
uint8_t pc_peek(uint16_t segment, uint16_t offset);
void pc_poke(uint16_t segment, uint16_t offset, uint8_t value);
// Little-endian 16-bit accesses, made of two byte accesses.
uint16_t pc_peekw(uint16_t segment, uint16_t offset);
void pc_pokew(uint16_t segment, uint16_t offset, uint16_t value);

// Console output as DOS gives it: to standard output and onto the text screen.
void dos_puts(const char* text);
void dos_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Ends the program with the status; never returns.
[[noreturn]] void dos_exit(int status);
// A block of conventional memory, or nullptr when too little is free. Blocks are never freed.
void* dos_alloc(size_t bytes);

// The processor. The program's code runs natively, not on an emulated processor, so the PC
// cannot count the instructions it runs as an emulator counts them: code that stands for a long
// computation says how many instructions it would have taken on the PC, and the DOS clock moves
// by their time on the machine's processor. With the host's own processor (the default) the
// clock is the host's and there is nothing to count.
bool pc_cpu_counts();
void pc_cpu_ran(uint64_t instructions);
