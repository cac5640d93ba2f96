// Pictures compared pixel for pixel with the committed goldens in tests/golden/. A picture that
// differs is written beside the test output to be looked at; with VELDAR_UPDATE_GOLDEN set the
// golden is rewritten instead.
#pragma once

#include "pc/video.h"
#include "test_paths.h"
#include "tools/golden_png.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path golden_path(const std::string& name) {
    return source_path("tests/golden") / (name + ".png");
}

inline void golden_expect(const std::string& name, int width, int height, const uint32_t* pixels) {
    const std::filesystem::path golden = golden_path(name);
    if (std::getenv("VELDAR_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        EXPECT_TRUE(golden_png_write(golden.string(), width, height, pixels)) << golden;
        return;
    }
    GoldenPicture expected;
    long differing = -2;
    if (golden_png_read(golden.string(), expected))
        differing = golden_png_differences(expected, width, height, pixels);
    if (differing == 0) return;
    const std::filesystem::path out = test_output("golden") / (name + ".png");
    std::filesystem::create_directories(out.parent_path());
    golden_png_write(out.string(), width, height, pixels);
    if (differing == -2)
        ADD_FAILURE() << name << ": no golden " << golden << "; the picture is at " << out;
    else if (differing == -1)
        ADD_FAILURE() << name << ": the picture is " << width << " x " << height << ", its golden "
                      << expected.width << " x " << expected.height << "; the picture is at "
                      << out;
    else
        ADD_FAILURE() << name << ": " << differing << " pixels differ from " << golden
                      << "; the picture is at " << out;
}

inline void golden_expect(const std::string& name, const PcPicture& picture) {
    golden_expect(name, picture.width, picture.height, picture.pixels.data());
}
