// The program in a web page: the machine is set up from the environment that the page's script
// fills from the page's address, and runs the program with the canvas as its screen, or headless
// from a script, showing the picture all the same.
#include "app/script_host.h"
#include "game/entry.h"
#include "pc/machine.h"
#include "pc/quote.h"
#include "web/page_host.h"
#include "web/page_screen.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Where the page leaves the text of the script that its address names; VELDAR_SCRIPT holds the
// name as the address gives it.
constexpr const char* PAGE_SCRIPT_TEXT = "/script";

// The machine's settings come from the page's address, each named there without VELDAR_ and in
// either case: a message about one names it and its value as the address does.
std::string page_message(const std::string& message) {
    const std::string prefix = "VELDAR_";
    size_t equals = message.find('=');
    if (message.compare(0, prefix.size(), prefix) != 0 || equals == std::string::npos)
        return message;
    std::string variable = message.substr(0, equals);
    const char* value = std::getenv(variable.c_str());
    if (value == nullptr) return message;
    std::string raw = value, quoted = pc_quote(raw), shown;
    if (message.compare(equals + 1, quoted.size(), quoted) == 0)
        shown = quoted;
    else if (message.compare(equals + 1, raw.size(), raw) == 0)
        shown = raw;
    else
        return message;
    std::string name;
    for (char c : variable.substr(prefix.size()))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A plain value is shown as it was typed; one with bytes that need it keeps its quotes.
    std::string typed = quoted == "\"" + raw + "\"" ? raw : quoted;
    return name + "=" + typed + message.substr(equals + 1 + shown.size());
}

bool page_load_script(ScriptHost& script, const std::string& name, std::string& error) {
    std::ifstream in(PAGE_SCRIPT_TEXT, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return script.load_text(text.str(), name, error);
}

int page_run(int argc, char** argv) {
    PcSettings settings;
    std::string error;
    if (!pc_settings_from_env(settings, error)) {
        std::fprintf(stderr, "veldar: %s\n", page_message(error).c_str());
        return SCRIPT_REFUSED_STATUS;
    }
    std::string warning = pc_settings_warning(settings);
    if (!warning.empty()) std::fprintf(stderr, "veldar: %s\n", page_message(warning).c_str());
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
    if (!page_load_script(script, settings.script, error)) {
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
