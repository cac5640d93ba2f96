#include "pc/pc.h"

#include "pc/machine_state.h"
#include "pc/video.h"

namespace {

uint32_t physical(uint16_t segment, uint16_t offset) {
    return (static_cast<uint32_t>(segment) << 4) + offset;
}

bool is_video(uint32_t address) {
    return address >= 0xA0000 && address < 0xC0000;
}

// The rest of the first megabyte that the program may touch: nothing of it is ours to model,
// so it reads as an empty bus.
constexpr uint8_t EMPTY_BUS = 0xFF;

} // namespace

void pc_int(uint8_t vector, PcRegs& regs) {
    switch (vector) {
    case 0x10:
        switch (regs.ah()) {
        case 0x00:
        case 0x09:
        case 0x0A:
        case 0x0E:
            machine_screen_needed();
            break;
        default:
            break;
        }
        video_bios(regs);
        break;
    case 0x11:
        // One floppy drive, and the display the switches describe.
        regs.ax = static_cast<uint16_t>(0x0001 | video_equipment_bits());
        break;
    case 0x16:
        keyboard_bios(regs);
        break;
    case 0x21:
        dos_services(regs);
        break;
    case 0x33:
        mouse_driver(regs);
        break;
    default:
        break;
    }
}

uint8_t pc_inb(uint16_t port) {
    uint8_t value = EMPTY_BUS;
    video_port_in(port, value);
    return value;
}

void pc_outb(uint16_t port, uint8_t value) {
    if (port == PC_DEBUG_PORT) {
        debug_port_out(value);
        return;
    }
    video_port_out(port, value);
}

void pc_outw(uint16_t port, uint16_t value) {
    pc_outb(port, value & 0xFF);
    pc_outb(static_cast<uint16_t>(port + 1), value >> 8);
}

uint8_t pc_peek(uint16_t segment, uint16_t offset) {
    uint32_t address = physical(segment, offset);
    return is_video(address) ? video_read(address) : EMPTY_BUS;
}

void pc_poke(uint16_t segment, uint16_t offset, uint8_t value) {
    uint32_t address = physical(segment, offset);
    if (!is_video(address)) return;
    machine_screen_needed();
    video_write(address, value);
}

uint16_t pc_peekw(uint16_t segment, uint16_t offset) {
    uint8_t low = pc_peek(segment, offset);
    return static_cast<uint16_t>(low | pc_peek(segment, static_cast<uint16_t>(offset + 1)) << 8);
}

void pc_pokew(uint16_t segment, uint16_t offset, uint16_t value) {
    pc_poke(segment, offset, value & 0xFF);
    pc_poke(segment, static_cast<uint16_t>(offset + 1), value >> 8);
}
