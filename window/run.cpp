#include "window/run.h"

#include "front/front_run.h"
#include "pc/machine.h"
#include "script/exit_status.h"
#include "script/record.h"
#include "window/window.h"

#include <cstdio>
#include <string>

namespace {

// The window, with the session recorded when VELDAR_RECORD names a file.
class WindowFront : public FrontEnd {
  public:
    int run_live(FrontProgram program, int argc, char** argv) override {
        std::string error;
        const std::string& record = pc_settings.record;
        int refused = 0;
        if (!record.empty() && !record_open(record, argc, argv, error, &refused)) {
            std::fprintf(stderr, "veldar: %s\n", error.c_str());
            return refused;
        }
        int status = window_run(program, argc, argv);
        if (record_close(false, error)) return status;
        std::fprintf(stderr, "veldar: %s\n", error.c_str());
        return SCRIPT_OUTPUT_FAILED_STATUS;
    }
};

} // namespace

int veldar_run(int (*program)(int argc, char** argv), int argc, char** argv) {
    WindowFront front;
    return front_run(front, program, argc, argv);
}
