// The EGA/VGA Graphics Controller and Sequencer by their datasheet names: the ports, the register
// numbers and the fields of the registers that carry more than one value. The adapter inside the
// machine decodes them with these names and the planar driver composes them with the same ones.
#pragma once

#include <cstdint>

// Index and data ports. A 16-bit OUT to an index port writes the index (low byte) and the data
// (high byte) together.
enum : uint16_t {
    EGA_SEQ_INDEX = 0x3C4,
    EGA_SEQ_DATA = 0x3C5,
    EGA_GC_INDEX = 0x3CE,
    EGA_GC_DATA = 0x3CF,
};

// Graphics Controller registers (EGA_GC_INDEX).
enum : uint8_t {
    GC_SET_RESET = 0,        // the colour, one bit per plane, for planes that take Set/Reset
    GC_ENABLE_SET_RESET = 1, // planes whose write mode 0 data comes from Set/Reset
    GC_COLOUR_COMPARE = 2,   // the colour that read mode 1 looks for
    GC_ROTATE_FUNCTION = 3,  // Data Rotate and Function Select, see GcRotateFunction
    GC_READ_MAP = 4,         // the plane that read mode 0 returns
    GC_MODE = 5,             // write mode and read mode, see GcMode
    GC_MISC = 6,
    GC_COLOUR_DONT_CARE = 7, // planes that read mode 1 compares
    GC_BIT_MASK = 8,         // the pixels of a byte that a write may change
    GC_COUNT = 9,
};

// Sequencer registers (EGA_SEQ_INDEX).
enum : uint8_t {
    SEQ_MAP_MASK = 2, // the planes that a write reaches
    SEQ_COUNT = 5,
};

// How written data meets the latches, the byte the last read loaded.
enum EgaFunction : uint8_t {
    FUNCTION_REPLACE = 0,
    FUNCTION_AND = 1,
    FUNCTION_OR = 2,
    FUNCTION_XOR = 3,
};

// Data Rotate / Function Select: bits 0-2 rotate the CPU's byte right, bits 3-4 the function.
// Bits 5-7 select nothing.
struct GcRotateFunction {
    uint8_t value;

    constexpr int rotate_count() const { return value & 7; }
    constexpr EgaFunction function() const { return EgaFunction((value >> 3) & 3); }
    // Rotate count 0 and the function that a drawing call's op names: the planar driver numbers
    // its ops as the functions are numbered, so the op's low two bits are the function; any
    // higher bits land in bits 5-7.
    static constexpr uint8_t for_op(int16_t op) { return uint8_t(op << 3); }
    static constexpr uint8_t make(int rotate_count, EgaFunction function) {
        return uint8_t(rotate_count | function << 3);
    }
};

enum EgaWriteMode : uint8_t {
    WRITE_MODE_0 = 0, // the CPU's byte rotated, or Set/Reset in the planes it is enabled for
    WRITE_MODE_1 = 1, // the latches copied
    WRITE_MODE_2 = 2, // bit k of the CPU's byte to every pixel of plane k
    WRITE_MODE_3 = 3, // Set/Reset through the Bit Mask ANDed with the rotated byte (VGA)
};
enum EgaReadMode : uint8_t {
    READ_MODE_0 = 0, // the byte of the plane that Read Map Select names
    READ_MODE_1 = 1, // 1 where every cared-for plane matches Colour Compare
};

// Graphics Mode: bits 0-1 the write mode, bit 3 the read mode.
struct GcMode {
    uint8_t value;

    constexpr EgaWriteMode write_mode() const { return EgaWriteMode(value & 3); }
    constexpr EgaReadMode read_mode() const { return EgaReadMode((value >> 3) & 1); }
    static constexpr uint8_t make(EgaWriteMode write, EgaReadMode read) {
        return uint8_t(write | read << 3);
    }
};
