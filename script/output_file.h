// The files a run writes for its user (pictures, text screens, recordings). Each is written into
// a temporary file beside its name and renamed into place once whole: a failure leaves whatever
// stood there before, and removes only the temporary file.
#pragma once

#include <string>
#include <string_view>

enum OutputRule {
    // A regular file of that name is replaced, and a link is replaced itself, never written
    // through.
    OUTPUT_REPLACE,
    // The name must not be there in any form, not even as a link to nowhere.
    OUTPUT_NEW,
};

// False, with the reason, when the name cannot take a file under the rule: it names a directory,
// a FIFO, a device or a socket (or, for OUTPUT_NEW, anything at all). Nothing is opened, so
// nothing blocks.
bool output_check(const std::string& path, OutputRule rule, std::string& error);

// A temporary file beside `path`, open for writing: its descriptor, or -1 with the reason.
int output_begin(const std::string& path, std::string& temp, std::string& error);
// All of `data` into the descriptor; false with the reason.
bool output_write_all(int fd, std::string_view data, std::string& error);
// Closes the temporary file and puts it in place under the rule; on a failure it is removed and
// the reason given.
bool output_finish(int fd, const std::string& temp, const std::string& path, OutputRule rule,
                   std::string& error);

// The whole file at once, by the steps above.
bool output_write(const std::string& path, std::string_view data, OutputRule rule,
                  std::string& error);

// The first of veldar-0001.png, veldar-0002.png, ... that is not there yet, not even as a link
// to nowhere; empty if none is free.
std::string output_free_shot_name();
// The screenshots' names run to this number.
constexpr int OUTPUT_SHOT_NAMES = 9999;
