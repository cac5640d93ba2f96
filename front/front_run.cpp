#include "front/front_run.h"

#include "pc/machine.h"
#include "pc/quote.h"

#include <cstdio>

int FrontEnd::run_scripted(ScriptHost& script, FrontProgram program, int argc, char** argv) {
    pc_set_host(&script);
    int status = pc_run_program(program, argc, argv);
    pc_set_host(nullptr);
    return status;
}

int front_run(FrontEnd& front, FrontProgram program, int argc, char** argv) {
    PcSettings settings;
    std::string error;
    if (!pc_settings_from_env(settings, error)) {
        std::fprintf(stderr, "veldar: %s\n", front.settings_message(error).c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    if (!settings.record.empty() && !front.records()) {
        std::string refusal = "VELDAR_RECORD=" + pc_quote(settings.record) +
                              ": a session is recorded only in the window, not here";
        std::fprintf(stderr, "veldar: %s\n", front.settings_message(refusal).c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    std::string warning = pc_settings_warning(settings);
    if (!warning.empty())
        std::fprintf(stderr, "veldar: %s\n", front.settings_message(warning).c_str());
    pc_power_on(settings);
    if (settings.script.empty()) return front.run_live(program, argc, argv);
    ScriptHost script;
    if (!front.load_script(script, settings.script, error)) {
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    return script.finish(front.run_scripted(script, program, argc, argv));
}
