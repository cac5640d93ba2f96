// The display adapters alone, fitted as a test asks, and the BIOS called with its registers.
#pragma once

#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <gtest/gtest.h>

#include <string>

class VideoTest : public ::testing::Test {
  protected:
    void SetUp() override { power_on("vga"); }
    void TearDown() override { pc_settings = PcSettings{}; }
    // Fitted as VELDAR_ADAPTER names it ("cga+hercules"; "none" is a plain MDA).
    static void power_on(const std::string& names) {
        pc_settings = PcSettings{};
        ASSERT_TRUE(pc_settings_adapters(names, pc_settings)) << names;
        video_power_on();
    }
};

inline PcRegs bios(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    PcRegs regs;
    regs.ax = ax;
    regs.bx = bx;
    regs.cx = cx;
    regs.dx = dx;
    video_bios(regs);
    return regs;
}

// Character and attribute cells straight into text memory.
inline void put_text(uint32_t address, const char* text, uint8_t attribute) {
    for (; *text; ++text, address += 2) {
        video_write(address, static_cast<uint8_t>(*text));
        video_write(address + 1, attribute);
    }
}
