// A fuzz target for scripts and recordings: the parser, and the runner feeding a small program
// that polls the keyboard, the mouse and the clock as the input tells it. The input's first line
// is that program's pattern, the rest is the script.
#include "pc/machine.h"
#include "pc/pc.h"
#include "script/exit_status.h"
#include "script/script_host.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Pictures and texts go into a folder of the fuzzer's own, under short names only, and only a
// few a run: a script may name any file, and the fuzzer must write nowhere else.
constexpr size_t NAME_LIMIT = 8;
constexpr int OUTPUTS_LIMIT = 4;
// Times the program goes through its pattern, of at most so many polls, before it ends by
// itself.
constexpr int PASSES = 16;
constexpr size_t PATTERN_LIMIT = 64;
// A script may rightly ask for a hundred million polls; a fuzzer's run must be short.
constexpr long WAIT_LIMIT = 1000;
constexpr long AT_LIMIT = 100000;

std::string_view pattern;
// The fuzzer's own folder, the current one while a script runs: the fuzzer's corpus and
// findings are named relative to the folder it was started in.
std::filesystem::path folder;

void call(uint8_t vector, uint16_t ax) {
    PcRegs regs;
    regs.ax = ax;
    pc_int(vector, regs);
}

// Each byte of the pattern is one kind of poll, made one to 32 times, or a piece of output.
int standin(int, char**) {
    call(0x33, 0x0000);
    for (int pass = 0; pass < PASSES; ++pass) {
        for (char byte : pattern) {
            auto b = static_cast<uint8_t>(byte);
            int times = b / 8 + 1;
            for (int i = 0; i < times; ++i) {
                switch (b % 8) {
                case 0:
                    call(0x16, 0x0100); // is a key waiting?
                    break;
                case 1:
                    call(0x16, 0x0000); // take a key, waiting for it
                    break;
                case 2:
                case 3:
                    call(0x33, 0x0003); // the mouse's place and buttons
                    break;
                case 4:
                case 5:
                    call(0x21, 0x2C00); // the time of day
                    break;
                // Output and mode changes, once a byte, and only in the first pass: a
                // scroll or a mode change in graphics is slow, and makes nothing new.
                case 6:
                    if (pass == 0) dos_puts("x");
                    i = times;
                    break;
                default:
                    if (pass == 0) call(0x10, b & 8 ? 0x0003 : 0x0010); // text or graphics
                    i = times;
                    break;
                }
            }
        }
    }
    return 0;
}

// False for a script that could write outside the fuzzer's folder, or too much, or that asks
// for more polls than a fuzzer's run can give.
bool safe(std::string_view script) {
    int outputs = 0;
    while (!script.empty()) {
        size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        ScriptCommand command;
        std::string why;
        if (script_parse_line(line, command, why) != SCRIPT_LINE_COMMAND) continue;
        if (command.at > AT_LIMIT ||
            (command.kind == ScriptCommand::WAIT && command.count > WAIT_LIMIT))
            return false;
        if (command.kind != ScriptCommand::SHOT && command.kind != ScriptCommand::TEXT) continue;
        if (++outputs > OUTPUTS_LIMIT || command.text.size() > NAME_LIMIT ||
            command.text.find('/') != std::string::npos)
            return false;
    }
    return true;
}

// The program's own status (the stand-in's 0) or one the runner gives for a script.
bool known_status(int status) {
    return status == 0 || status == SCRIPT_REFUSED_STATUS || status == SCRIPT_ENDED_STATUS ||
           status == SCRIPT_OUTPUT_FAILED_STATUS || status == SCRIPT_UNSAID_STATUS;
}

void clear_folder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec))
        std::filesystem::remove_all(entry.path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder =
        std::filesystem::temp_directory_path() / ("veldar-fuzz-script-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The run's own messages would drown the fuzzer's; the sanitizers write past these.
    stdout = std::fopen("/dev/null", "w");
    stderr = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t end = input.find('\n');
    if (end == std::string_view::npos) return -1;
    if (end > PATTERN_LIMIT) return -1;
    pattern = input.substr(0, end);
    std::string script(input.substr(end + 1));
    if (!safe(script)) return -1;
    std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    PcSettings settings;
    settings.virtual_clock = true;
    pc_power_on(settings);
    ScriptHost host;
    std::string error;
    if (host.load_text(script, "fuzz", error)) {
        pc_set_host(&host);
        char name[] = "standin";
        char* argv[] = {name, nullptr};
        int status = host.finish(pc_run_program(standin, 1, argv));
        pc_set_host(nullptr);
        if (!known_status(status)) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    clear_folder();
    std::filesystem::current_path(started);
    return 0;
}
