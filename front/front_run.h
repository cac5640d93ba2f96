// The run of the program that the window and the page share: the machine's settings read (a
// refusal said, and the run ended with its status), a warning said, the machine switched on,
// then the program run on the front end's own input and screen or, when VELDAR_SCRIPT names a
// script, under the script host.
#pragma once

#include "script/script_host.h"

#include <string>

using FrontProgram = int (*)(int argc, char** argv);

// What differs between the front ends.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // A message about the settings, with the settings named as this front end's user names them.
    virtual std::string settings_message(const std::string& text) { return text; }
    // Reads the script that the settings name.
    virtual bool load_script(ScriptHost& script, const std::string& name, std::string& error) {
        return script.load_file(name, error);
    }
    // Whether it records a session when VELDAR_RECORD names a file; one that cannot refuses it.
    virtual bool records() const { return true; }
    // The program on the front end's own input and screen; its exit status.
    virtual int run_live(FrontProgram program, int argc, char** argv) = 0;
    // The program under the script host, which the front end may wrap in its own; its exit
    // status, before the script has its say. The host is unset again when it returns.
    virtual int run_scripted(ScriptHost& script, FrontProgram program, int argc, char** argv);
};

int front_run(FrontEnd& front, FrontProgram program, int argc, char** argv);
