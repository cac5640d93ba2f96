#include "app/run.h"

#include "app/exit_status.h"
#include "app/record.h"
#include "app/script_host.h"
#include "app/window.h"
#include "pc/machine.h"

#include <cstdio>
#include <string>

int veldar_run(int (*program)(int argc, char** argv), int argc, char** argv) {
    PcSettings settings;
    std::string error;
    if (!pc_settings_from_env(settings, error)) {
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    std::string warning = pc_settings_warning(settings);
    if (!warning.empty()) std::fprintf(stderr, "veldar: %s\n", warning.c_str());
    pc_power_on(settings);
    if (settings.script.empty()) {
        if (!settings.record.empty() && !record_open(settings.record, argc, argv, error)) {
            std::fprintf(stderr, "veldar: %s\n", error.c_str());
            return SCRIPT_REFUSED_STATUS;
        }
        int status = window_run(program, argc, argv);
        if (record_close(false, error)) return status;
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_OUTPUT_FAILED_STATUS;
    }
    ScriptHost host;
    if (!host.load_file(settings.script, error)) {
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    pc_set_host(&host);
    int status = host.finish(pc_run_program(program, argc, argv));
    pc_set_host(nullptr);
    return status;
}
