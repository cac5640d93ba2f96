// Turns a bitmap font drawn in '#' and '.' into the C++ tables of the character generator and
// of the game's own font.
//
//   bitmap_font_gen SOURCE ROWS OUTPUT ROM_TABLE GAME_TABLE GAME_COUNT [INK_CODES]
//
// ROM_TABLE receives all 256 codes. GAME_TABLE receives codes 0 to GAME_COUNT - 1, where a
// glyph headed "game N" replaces code N; with INK_CODES (for example 24-27,32-127) every
// other code of the game's table is left blank. A table named - is not written, so that the
// emulated PC and the game each compile only their own.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The file being read and its line, for the messages; line 0 outside the file.
static const char* source_name;
static int source_line;

[[noreturn]] static void fail(const std::string& what) {
    if (source_line > 0)
        std::fprintf(stderr, "%s:%d: %s\n", source_name, source_line, what.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", source_name, what.c_str());
    std::exit(1);
}

static int parse_number(const std::string& text, int low, int high, const std::string& what) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value < low || value > high)
        fail(what + " must be a number from " + std::to_string(low) + " to " +
             std::to_string(high) + ", found \"" + text + "\"");
    return static_cast<int>(value);
}

static int is_pixel_row(const std::string& line) {
    if (line.empty()) return 0;
    for (char c : line)
        if (c != '#' && c != '.') return 0;
    return 1;
}

struct Glyphs {
    std::vector<std::vector<uint8_t>> rom = std::vector<std::vector<uint8_t>>(256);
    std::vector<std::vector<uint8_t>> game = std::vector<std::vector<uint8_t>>(256);
};

static Glyphs read_source(const char* path, int rows) {
    Glyphs glyphs;
    std::ifstream in(path);
    if (!in) fail("cannot be opened");
    std::string line;
    std::vector<uint8_t>* glyph = nullptr;
    int header_line = 0;
    while (std::getline(in, line)) {
        ++source_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (glyph != nullptr && static_cast<int>(glyph->size()) < rows) {
            if (!is_pixel_row(line) || line.size() != 8)
                fail("row " + std::to_string(glyph->size()) + " of the glyph begun on line " +
                     std::to_string(header_line) + " must be 8 pixels of '#' or '.', found \"" +
                     line + "\"");
            uint8_t bits = 0;
            for (int x = 0; x < 8; ++x)
                if (line[x] == '#') bits |= static_cast<uint8_t>(0x80 >> x);
            glyph->push_back(bits);
            continue;
        }
        if (is_pixel_row(line))
            fail("a row of pixels outside a glyph: the glyph above has more than " +
                 std::to_string(rows) + " rows");
        if (line.empty() || line[0] == '#') continue;
        size_t space = line.find(' ');
        std::string word = line.substr(0, space);
        if (word != "code" && word != "game")
            fail("expected a glyph header \"code N\" or \"game N\", found \"" + line + "\"");
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        int code = parse_number(rest.substr(0, rest.find(' ')), 0, 255, "the character code");
        glyph = word == "code" ? &glyphs.rom[code] : &glyphs.game[code];
        if (!glyph->empty()) fail(word + " " + std::to_string(code) + " is given twice");
        header_line = source_line;
    }
    if (glyph != nullptr && static_cast<int>(glyph->size()) < rows)
        fail("the glyph begun on line " + std::to_string(header_line) + " has only " +
             std::to_string(glyph->size()) + " of its " + std::to_string(rows) + " rows");
    source_line = 0;
    for (int code = 0; code < 256; ++code)
        if (glyphs.rom[code].empty()) fail("code " + std::to_string(code) + " is missing");
    return glyphs;
}

// Parses a list like 24-27,32-127 into one flag per code.
static std::vector<int> parse_ink_codes(const std::string& list) {
    std::vector<int> inked(256, 0);
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string range = list.substr(start, comma - start);
        size_t dash = range.find('-');
        int low = parse_number(range.substr(0, dash), 0, 255, "an ink code");
        int high = dash == std::string::npos
                       ? low
                       : parse_number(range.substr(dash + 1), 0, 255, "an ink code");
        for (int code = low; code <= high; ++code)
            inked[code] = 1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return inked;
}

static void write_table(FILE* out, const char* name, int count, int rows,
                        const std::vector<std::vector<uint8_t>>& glyphs) {
    std::fprintf(out, "\nconst uint8_t %s[%d * %d] = {\n", name, count, rows);
    for (int code = 0; code < count; ++code) {
        std::fprintf(out, "   ");
        for (uint8_t bits : glyphs[code])
            std::fprintf(out, " 0x%02X,", bits);
        std::fprintf(out, " // %d\n", code);
    }
    std::fprintf(out, "};\n");
}

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr,
                     "usage: %s SOURCE ROWS OUTPUT ROM_TABLE GAME_TABLE GAME_COUNT "
                     "[INK_CODES]\n",
                     argv[0]);
        return 2;
    }
    source_name = "command line";
    int rows = parse_number(argv[2], 1, 32, "ROWS");
    int game_count = parse_number(argv[6], 1, 256, "GAME_COUNT");
    std::vector<int> inked = argc == 8 ? parse_ink_codes(argv[7]) : std::vector<int>(256, 1);

    source_name = argv[1];
    Glyphs glyphs = read_source(argv[1], rows);
    std::vector<std::vector<uint8_t>> game(game_count);
    for (int code = 0; code < game_count; ++code) {
        game[code] = glyphs.game[code].empty() ? glyphs.rom[code] : glyphs.game[code];
        if (!inked[code]) game[code].assign(rows, 0);
    }
    for (int code = game_count; code < 256; ++code)
        if (!glyphs.game[code].empty())
            fail("game " + std::to_string(code) + " lies outside the game's " +
                 std::to_string(game_count) + " codes");

    FILE* out = std::fopen(argv[3], "w");
    if (out == nullptr) {
        source_name = argv[3];
        fail("cannot be written");
    }
    std::string base = argv[1];
    base = base.substr(base.find_last_of('/') + 1);
    std::fprintf(out, "// Generated by bitmap_font_gen from %s: edit that file, not this one.\n",
                 base.c_str());
    const std::string rom_table = argv[4], game_table = argv[5];
    if (game_table != "-") std::fprintf(out, "#include \"gfx/font.h\"\n");
    if (rom_table != "-") std::fprintf(out, "#include \"pc/rom_font.h\"\n");
    if (rom_table != "-") write_table(out, argv[4], 256, rows, glyphs.rom);
    if (game_table != "-") write_table(out, argv[5], game_count, rows, game);
    if (std::fclose(out) != 0) {
        source_name = argv[3];
        fail("cannot be written");
    }
    return 0;
}
