// The program in a web page: the machine is set up from the environment that the page's script
// fills from the page's address, and runs the program with the canvas as its screen, or headless
// from a script, showing the picture all the same.
#include "front/front_run.h"
#include "pc/machine.h"
#include "pc/quote.h"
#include "program/entry.h"
#include "script/script_host.h"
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

// The page: its input and canvas, the settings named as its address names them, the script's
// text fetched by the page.
class PageFront : public FrontEnd {
  public:
    std::string settings_message(const std::string& text) override { return page_message(text); }
    bool records() const override { return false; }
    bool load_script(ScriptHost& script, const std::string& name, std::string& error) override {
        std::ifstream in(PAGE_SCRIPT_TEXT, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return script.load_text(text.str(), name, error);
    }
    int run_live(FrontProgram program, int argc, char** argv) override {
        return run_on_page(nullptr, program, argc, argv);
    }
    int run_scripted(ScriptHost& script, FrontProgram program, int argc, char** argv) override {
        return run_on_page(&script, program, argc, argv);
    }

  private:
    // The picture is shown as it stands at the end, whatever was shown before.
    static int run_on_page(ScriptHost* script, FrontProgram program, int argc, char** argv) {
        PageHost host(script);
        pc_set_host(&host);
        int status = pc_run_program(program, argc, argv);
        host.show_now();
        pc_set_host(nullptr);
        return status;
    }
};

} // namespace

int main(int argc, char** argv) {
    PageFront front;
    int status = front_run(front, game_main, argc, argv);
    std::fflush(stdout);
    page_ended(status);
    return status;
}
