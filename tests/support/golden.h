// Pictures compared pixel for pixel, and texts line for line, with the committed goldens in
// tests/golden/. A failure names the golden, the picture written beside the test output to be
// looked at, and where the first difference is; with VELDAR_UPDATE_GOLDEN set the golden is
// rewritten instead.
#pragma once

#include "pc/video.h"
#include "test_paths.h"
#include "tools/golden_png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::filesystem::path golden_path(const std::string& name) {
    return source_path("tests/golden") / (name + ".png");
}

// Where two pictures of one size first differ, row by row: "the first at row R, column C,
// 0xRRGGBB in the golden and 0xRRGGBB now".
inline std::string golden_first_difference(const GoldenPicture& golden, const uint32_t* pixels) {
    for (size_t i = 0; i < golden.pixels.size(); ++i) {
        uint32_t was = golden.pixels[i] & 0xFFFFFF, now = pixels[i] & 0xFFFFFF;
        if (was == now) continue;
        char said[160];
        std::snprintf(said, sizeof said,
                      "the first at row %zu, column %zu, %06X in the golden "
                      "and %06X now",
                      i / golden.width, i % golden.width, was, now);
        return said;
    }
    return "none";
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
        ADD_FAILURE() << name << ": " << differing << " pixels differ from " << golden << ", "
                      << golden_first_difference(expected, pixels) << "; the picture is at " << out;
}

inline void golden_expect(const std::string& name, const PcPicture& picture) {
    golden_expect(name, picture.width, picture.height, picture.pixels.data());
}

// A text against tests/golden/NAME.txt, with `picture` the picture written of the same moment:
// a failure names both and shows the first line that differs.
inline void golden_text_expect(const std::string& name, const std::string& found,
                               const std::filesystem::path& picture) {
    const std::filesystem::path golden = source_path("tests/golden") / (name + ".txt");
    if (std::getenv("VELDAR_UPDATE_GOLDEN")) {
        std::ofstream(golden) << found;
        return;
    }
    std::ifstream in(golden);
    if (!in) {
        ADD_FAILURE() << name << ": no golden " << golden << "; the picture is at " << picture;
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string expected = text.str();
    if (expected == found) return;
    std::istringstream was(expected), now(found);
    std::string was_line, now_line;
    int line = 0;
    for (;;) {
        ++line;
        bool more_was = static_cast<bool>(std::getline(was, was_line));
        bool more_now = static_cast<bool>(std::getline(now, now_line));
        if (!more_was) was_line = "(the end)";
        if (!more_now) now_line = "(the end)";
        if (was_line != now_line || (!more_was && !more_now)) break;
    }
    ADD_FAILURE() << name << ": the text differs from " << golden << " first at line " << line
                  << ":\n  golden: " << was_line << "\n  now:    " << now_line
                  << "\nthe picture is at " << picture;
}
