// A text from outside shown in a message: quoted, cut to a readable length, its bytes that a
// terminal would not show plainly (NUL, control, non-ASCII) escaped.
#pragma once

#include <string>
#include <string_view>

// At most this many characters stand between the quotes; a longer text is cut and followed
// by "...".
constexpr size_t PC_QUOTE_LENGTH = 60;

// "text", with \" \\ \t \r \n and \xHH escapes.
std::string pc_quote(std::string_view text);
