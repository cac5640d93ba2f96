// Words for a listener (a screen reader, a test): lines written to the PC's debug port, which the
// host reads and nothing puts on the screen. The panel's messages, the moves, the keyboard
// marker's point and whose turn it is are said as they happen.
#pragma once

// One line, formatted as printf does, of up to SPEECH_LINE_BYTES - 1 bytes. Line breaks ('/' or a
// control character) and runs of blanks become one blank, none before a stop or a comma, and the
// ends are trimmed; a line left empty is not said.
constexpr int SPEECH_LINE_BYTES = 2048;
void speech_say(const char* format, ...) __attribute__((format(printf, 1, 2)));
