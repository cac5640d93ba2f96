// A machine switched on for one test, with its input and clock from a script.
#pragma once

#include "gfx/gfx.h"
#include "pc/machine.h"
#include "script/script_host.h"

#include <gtest/gtest.h>

#include <string>

class MachineTest : public ::testing::Test {
  protected:
    void SetUp() override { power_on(PcSettings{}); }
    void TearDown() override { pc_set_host(nullptr); }

    // Switches the machine on afresh; the script (empty by default) feeds it input.
    void power_on(const PcSettings& settings, const std::string& script = "") {
        PcSettings s = settings;
        s.virtual_clock = true;
        pc_power_on(s);
        // The mouse driver's ranges follow the screen, as after a graphics mode set.
        screen_width = 640;
        screen_height = 350;
        std::string error;
        ASSERT_TRUE(host.load_text(script, "test script", error)) << error;
        pc_set_host(&host);
    }

    void use_script(const std::string& script) {
        std::string error;
        ASSERT_TRUE(host.load_text(script, "test script", error)) << error;
    }

    static PcSettings adapters(const char* names) {
        PcSettings s;
        EXPECT_TRUE(pc_settings_adapters(names, s)) << names;
        return s;
    }

    ScriptHost host;
};

// Runs code that ends the program and gives back its exit status, or -1 if it returned.
template <typename F> int exit_status_of(F&& f) {
    try {
        f();
    } catch (const PcExit& e) {
        return e.status;
    }
    return -1;
}
