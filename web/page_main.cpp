// The program in a web page: the machine is set up from the environment that the page's script
// fills from the page's address, and runs the program with the canvas as its screen, or headless
// from a script, showing the picture all the same.
#include "app/script_host.h"
#include "game/entry.h"
#include "pc/machine.h"
#include "web/page_host.h"
#include "web/page_screen.h"

#include <cstdio>
#include <string>

namespace {

int page_run(int argc, char** argv) {
    PcSettings settings;
    std::string error;
    if (!pc_settings_from_env(settings, error)) {
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return 2;
    }
    std::string warning = pc_settings_warning(settings);
    if (!warning.empty()) std::fprintf(stderr, "veldar: %s\n", warning.c_str());
    pc_power_on(settings);
    if (settings.script.empty()) {
        PageHost host(nullptr);
        pc_set_host(&host);
        int status = pc_run_program(game_main, argc, argv);
        host.show_now();
        pc_set_host(nullptr);
        return status;
    }
    ScriptHost script;
    if (!script.load_file(settings.script, error)) {
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    PageHost host(&script);
    pc_set_host(&host);
    int status = pc_run_program(game_main, argc, argv);
    host.show_now();
    status = script.finish(status);
    pc_set_host(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    int status = page_run(argc, argv);
    std::fflush(stdout);
    page_ended(status);
    return status;
}
