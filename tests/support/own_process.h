// A run of the whole program in a process of its own, as each run is on the PC. The program keeps
// some state from its first set-up to its end (buffers sized for the screen of its one mode, the
// pieces' pictures built for one board width), so a run that follows other tests in the same
// process starts from what they left.
#pragma once

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

// True in a process that runs the current test alone, where its body is to run. Otherwise the
// test binary is started again to run only this test, and the test fails if it fails there; its
// failures are reported from there. In both it is the first and only test of its process, as
// ctest runs each.
inline bool in_own_process() {
    static const char marker[] = "VELDAR_TEST_ALONE=1";
    if (std::getenv("VELDAR_TEST_ALONE")) return true;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = "/proc/self/exe", brief = "--gtest_brief=1";
    std::vector<char*> argv{program.data(), filter.data(), brief.data(), nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(const_cast<char*>(marker));
    env.push_back(nullptr);
    std::fflush(nullptr);
    pid_t child = 0;
    int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), env.data());
    EXPECT_EQ(error, 0) << std::strerror(error);
    if (error != 0) return false;
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child) << std::strerror(errno);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << test->name() << " failed in a process of its own (its failures are above)";
    return false;
}
