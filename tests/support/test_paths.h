// Where the tests find the committed files they read and where they leave what they write. Both
// are fixed when the tests are built, so a test run from any folder writes nothing into it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A committed file of the source tree, named from its top: "data/picture.pbm".
inline std::filesystem::path source_path(const std::string& name) {
    return std::filesystem::path(VELDAR_SOURCE_DIR) / name;
}

// The folder NAME of the test output, made if it is not there yet. The output lives in the
// build folder's test-output/ unless VELDAR_TEST_OUTPUT names another place.
inline std::filesystem::path test_output(const std::string& name) {
    const char* chosen = std::getenv("VELDAR_TEST_OUTPUT");
    std::filesystem::path dir = chosen && *chosen ? chosen : VELDAR_TEST_OUTPUT_DIR;
    dir /= name;
    std::filesystem::create_directories(dir);
    return dir;
}
