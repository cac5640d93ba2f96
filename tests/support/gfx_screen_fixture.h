// A machine switched on in the 640 x 350 16-colour mode, with the screen read and seeded
// straight from the emulated planes, so the drawing is checked on what the adapter holds.
#pragma once

#include "gfx/gfx.h"
#include "machine_fixture.h"
#include "pc/video.h"
#include "pc/video_state.h"
#include "script/png_write.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

// A copy of the four planes, to say what the screen should hold.
struct Planes {
    uint8_t bytes[4][0x10000];

    int get(int row, int col) const {
        int colour = 0;
        for (int p = 3; p >= 0; p--)
            colour = colour << 1 | ((bytes[p][row * 80 + col / 8] >> (7 - col % 8)) & 1);
        return colour;
    }
    void set(int row, int col, int colour) {
        for (int p = 0; p < 4; p++) {
            uint8_t& byte = bytes[p][row * 80 + col / 8];
            auto bit = uint8_t(0x80 >> (col % 8));
            byte = (colour >> p) & 1 ? byte | bit : byte & ~bit;
        }
    }
};

class ScreenTest : public MachineTest {
  protected:
    static constexpr int WIDTH = 640, HEIGHT = 350;

    void SetUp() override {
        MachineTest::SetUp();
        gfx_set_mode(16);
    }

    static Planes& screen() { return reinterpret_cast<Planes&>(video_state.planes); }
    static int pixel(int row, int col) { return screen().get(row, col); }
    static Planes snapshot() { return screen(); }

    static void fill_screen(int colour) {
        for (int p = 0; p < 4; p++)
            std::memset(video_state.planes[p], (colour >> p) & 1 ? 0xFF : 0x00, 0x10000);
    }
    static void fill_random(uint32_t seed) {
        std::mt19937 random(seed);
        for (auto& plane : video_state.planes)
            for (uint8_t& byte : plane)
                byte = uint8_t(random());
    }
    // The screen holds exactly the expected planes; the first differing pixel is named.
    static void expect_screen(const Planes& expected) {
        if (std::memcmp(&screen(), &expected, sizeof expected) == 0) return;
        for (int r = 0; r < HEIGHT; r++) {
            for (int c = 0; c < WIDTH; c++) {
                if (pixel(r, c) != expected.get(r, c)) {
                    ADD_FAILURE() << "pixel (" << r << ", " << c << ") is " << pixel(r, c)
                                  << ", expected " << expected.get(r, c);
                    return;
                }
            }
        }
        ADD_FAILURE() << "video memory beyond the screen changed";
    }
    static void expect_registers_at_rest() {
        for (int i = 0; i <= 5; i++)
            EXPECT_EQ(video_state.gc[i], 0) << "Graphics Controller register " << i;
        EXPECT_EQ(video_state.gc[7], 0x0F);
        EXPECT_EQ(video_state.gc[8], 0xFF);
        EXPECT_EQ(video_state.seq[2], 0x0F);
    }

    // Writes the monitor's picture, each pixel doubled each way, as a PNG in the test output
    // directory.
    static void save_picture(const std::string& name) {
        const std::filesystem::path path = test_output("gfx") / (name + ".png");
        PcPicture picture;
        video_picture(picture, false);
        int width = picture.width * 2, height = picture.height * 2;
        std::vector<uint32_t> doubled(size_t(width * height));
        for (int r = 0; r < height; r++)
            for (int c = 0; c < width; c++)
                doubled[size_t(r * width + c)] =
                    picture.pixels[size_t(r / 2 * picture.width + c / 2)];
        std::string error;
        EXPECT_TRUE(png_write(path.string(), width, height, doubled.data(), error))
            << path << ": " << error;
    }
};
