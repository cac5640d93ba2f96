// Turns the readable stroke font into the command tables the stroke text draws from.
//
//   stroke_font_gen SOURCE OUTPUT
//
// Each polyline "stroke x,y x,y ..." becomes a move to its first point and one command per
// further point: vertical when the column stays, horizontal when the row stays, else a line.
// A value v from -24 to 39 is stored in six bits, the negative ones as v + 64.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* source_name;
int source_line;

[[noreturn]] void fail(const std::string& what) {
    if (source_line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", source_name, source_line, what.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", source_name, what.c_str());
    std::exit(1);
}

// Character codes may be written in hexadecimal; coordinates and advances are decimal.
int parse_number(const std::string& text, int low, int high, const std::string& what,
                 int base = 10) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, base);
    if (text.empty() || *end != '\0' || value < low || value > high)
        fail(what + " must be a number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", found \"" + text + "\"");
    return static_cast<int>(value);
}

const int VALUE_LOW = -24, VALUE_HIGH = 39;
const uint8_t MOVE = 0x00, VERTICAL = 0x40, HORIZONTAL = 0x80, LINE = 0xC0;

uint8_t value_bits(int v) {
    return static_cast<uint8_t>(v & 0x3F);
}

struct Glyph {
    int advance = -1;
    std::vector<uint8_t> commands;
};

void encode_stroke(std::istringstream& points, std::vector<uint8_t>& commands) {
    std::string point;
    int count = 0, pen_x = 0, pen_y = 0;
    while (points >> point) {
        size_t comma = point.find(',');
        if (comma == std::string::npos)
            fail("a point must be written x,y, found \"" + point + "\"");
        int x = parse_number(point.substr(0, comma), VALUE_LOW, VALUE_HIGH, "x");
        int y = parse_number(point.substr(comma + 1), VALUE_LOW, VALUE_HIGH, "y");
        if (count == 0) {
            commands.push_back(MOVE | value_bits(y));
            commands.push_back(value_bits(x));
        } else if (x == pen_x) {
            commands.push_back(VERTICAL | value_bits(y));
        } else if (y == pen_y) {
            commands.push_back(HORIZONTAL | value_bits(x));
        } else {
            commands.push_back(LINE | value_bits(y));
            commands.push_back(value_bits(x));
        }
        pen_x = x;
        pen_y = y;
        ++count;
    }
    if (count < 2) fail("a stroke needs at least two points (repeat a point for a dot)");
}

std::vector<Glyph> read_source(const char* path) {
    std::vector<Glyph> glyphs(128);
    std::vector<int> seen(128, 0);
    std::ifstream in(path);
    if (!in) fail("cannot be opened");
    std::string line;
    Glyph* glyph = nullptr;
    int code = -1;
    while (std::getline(in, line)) {
        ++source_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        if (word == "code") {
            std::string number;
            words >> number;
            code = parse_number(number, 0, 127, "the character code", 0);
            if (seen[code]) fail("code " + std::to_string(code) + " is given twice");
            seen[code] = source_line;
            glyph = &glyphs[code];
            continue;
        }
        if (glyph == nullptr) fail("\"" + word + "\" before the first \"code N\"");
        if (word == "advance") {
            std::string number;
            words >> number;
            if (glyph->advance >= 0) fail("code " + std::to_string(code) + " has two advances");
            glyph->advance = parse_number(number, 0, 255, "the advance");
        } else if (word == "stroke") {
            if (code == 127)
                fail("code 127 can have no strokes: its commands end where the table ends");
            encode_stroke(words, glyph->commands);
        } else {
            fail("expected \"code N\", \"advance N\" or \"stroke x,y x,y ...\", found \"" + line +
                 "\"");
        }
    }
    for (code = 0; code < 128; ++code) {
        source_line = seen[code];
        if (!seen[code]) fail("code " + std::to_string(code) + " is missing");
        if (glyphs[code].advance < 0) fail("code " + std::to_string(code) + " has no advance");
    }
    return glyphs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
        return 2;
    }
    source_name = argv[1];
    std::vector<Glyph> glyphs = read_source(argv[1]);
    source_line = 0;

    std::vector<uint16_t> offsets;
    std::vector<uint8_t> data;
    for (const Glyph& glyph : glyphs) {
        offsets.push_back(static_cast<uint16_t>(data.size()));
        data.insert(data.end(), glyph.commands.begin(), glyph.commands.end());
    }
    if (data.size() > 65535)
        fail("the commands come to " + std::to_string(data.size()) + " bytes, more than 65535");

    source_name = argv[2];
    FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) fail("cannot be written");
    std::string base = argv[1];
    base = base.substr(base.find_last_of('/') + 1);
    std::fprintf(out, "// Generated by stroke_font_gen from %s: edit that file, not this one.\n",
                 base.c_str());
    std::fprintf(out, "#include \"gfx/font.h\"\n\nconst uint16_t stroke_offsets[128] = {");
    for (int code = 0; code < 128; ++code)
        std::fprintf(out, "%s%u,", code % 12 == 0 ? "\n   " : " ", offsets[code]);
    std::fprintf(out, "\n};\n\nconst uint8_t stroke_advance[128] = {");
    for (int code = 0; code < 128; ++code)
        std::fprintf(out, "%s%d,", code % 16 == 0 ? "\n   " : " ", glyphs[code].advance);
    std::fprintf(out, "\n};\n\nconst uint8_t stroke_data[%zu] = {\n", data.size());
    for (int code = 0; code < 128; ++code) {
        const std::vector<uint8_t>& commands = glyphs[code].commands;
        if (commands.empty()) continue;
        std::fprintf(out, "    // %d", code);
        for (size_t i = 0; i < commands.size(); ++i)
            std::fprintf(out, "%s0x%02X,", i % 12 == 0 ? "\n   " : " ", commands[i]);
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n\nconst uint16_t stroke_data_size = %zu;\n", data.size());
    return std::fclose(out) == 0 ? 0 : 1;
}
