// Turns the readable stroke font into the command tables the stroke text draws from.
//
//   stroke_font_gen SOURCE OUTPUT
//
// Each polyline "stroke x,y x,y ..." becomes a move to its first point and one command per
// further point: vertical when the column stays, horizontal when the row stays, else a line.
// A value v from -24 to 39 is stored in six bits, the negative ones as v + 64.
//
// A thick stroke of the face is drawn as a few thin strokes side by side. Where two of them run
// more than a unit apart, the nib of stretched text can leave a stripe of paper between them;
// the generator adds strokes between such neighbours, a unit apart at most, after the glyph's
// own, so that the thick strokes come out solid at every size.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The file being read and its line, for the messages; line 0 outside the file.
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

// The coordinates a command byte can hold, and the commands in its top two bits.
const int VALUE_LOW = -24, VALUE_HIGH = 39;
const uint8_t MOVE = 0x00, VERTICAL = 0x40, HORIZONTAL = 0x80, LINE = 0xC0;

uint8_t value_bits(int v) {
    return static_cast<uint8_t>(v & 0x3F);
}

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};
using Polyline = std::vector<Point>;

struct Glyph {
    int advance = -1;
    std::vector<Polyline> strokes;
    std::vector<uint8_t> commands;
};

Polyline read_stroke(std::istringstream& points) {
    Polyline stroke;
    std::string point;
    while (points >> point) {
        size_t comma = point.find(',');
        if (comma == std::string::npos)
            fail("a point must be written x,y, found \"" + point + "\"");
        int x = parse_number(point.substr(0, comma), VALUE_LOW, VALUE_HIGH, "x");
        int y = parse_number(point.substr(comma + 1), VALUE_LOW, VALUE_HIGH, "y");
        stroke.push_back({x, y});
    }
    if (stroke.size() < 2) fail("a stroke needs at least two points (repeat a point for a dot)");
    return stroke;
}

void encode_stroke(const Polyline& stroke, std::vector<uint8_t>& commands) {
    int count = 0, pen_x = 0, pen_y = 0;
    for (auto [x, y] : stroke) {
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
}

// A fraction of whole numbers, its denominator positive. The generator works in these alone, so
// the tables, and the pixels drawn from them, are the same whatever machine builds them.
struct Fraction {
    int64_t num, den;
};

Fraction fraction(int64_t num, int64_t den) {
    return den < 0 ? Fraction{-num, -den} : Fraction{num, den};
}
Fraction operator+(Fraction f, Fraction g) {
    return {f.num * g.den + g.num * f.den, f.den * g.den};
}
Fraction operator-(Fraction f, Fraction g) {
    return {f.num * g.den - g.num * f.den, f.den * g.den};
}
Fraction operator*(Fraction f, Fraction g) {
    return {f.num * g.num, f.den * g.den};
}
Fraction operator/(Fraction f, Fraction g) {
    return fraction(f.num * g.den, f.den * g.num);
}
bool operator<(Fraction f, Fraction g) {
    return f.num * g.den < g.num * f.den;
}
Fraction magnitude(Fraction f) {
    return {f.num < 0 ? -f.num : f.num, f.den};
}
Fraction whole(int64_t n) {
    return {n, 1};
}
// Towards zero, as a cast; upwards; and to the nearest, halves away from zero.
int64_t truncated(Fraction f) {
    return f.num / f.den;
}
int64_t ceiling(Fraction f) {
    return f.num > 0 ? (f.num + f.den - 1) / f.den : f.num / f.den;
}
int64_t rounded(Fraction f) {
    return f.num < 0 ? -((-2 * f.num + f.den) / (2 * f.den)) : (2 * f.num + f.den) / (2 * f.den);
}

// One straight piece of a stroke, its ends ordered along its main axis: rows for a steep piece,
// columns for a flat one. "along" and "across" name the two axes of that piece.
struct Piece {
    bool steep;
    Point a, b;

    int along(Point p) const { return steep ? p.y : p.x; }
    int across(Point p) const { return steep ? p.x : p.y; }
    Fraction across_at(int t) const {
        return whole(across(a)) +
               fraction((across(b) - across(a)) * (t - along(a)), along(b) - along(a));
    }
    Fraction slope() const { return fraction(across(b) - across(a), along(b) - along(a)); }
};

Piece make_piece(Point p, Point q) {
    bool steep = std::abs(q.y - p.y) >= std::abs(q.x - p.x);
    Piece piece{steep, p, q};
    if (piece.along(q) < piece.along(p)) std::swap(piece.a, piece.b);
    return piece;
}

// Two pieces of one thick stroke: the same axis, not too different a slope, and at most
// THICK_GAP apart at one end of their common stretch. Where they run apart, the paper between
// them starts as a sliver that a small nib shows as a stripe: it is inked until they are
// SLIVER_GAP apart, where the counter proper begins.
const Fraction MAX_SPREAD{1, 1}, THICK_GAP{5, 2}, SLIVER_GAP{7, 2};

void add_piece(std::vector<Piece>& pieces, std::vector<Polyline>& fills, Point s, Point e) {
    Piece fill = make_piece(s, e);
    for (const Piece& o : pieces)
        if (o.a == fill.a && o.b == fill.b) return;
    pieces.push_back(fill);
    fills.push_back({fill.a, fill.b});
}

Point at(const Piece& p, int along, Fraction across) {
    int a = static_cast<int>(rounded(across));
    return p.steep ? Point{a, along} : Point{along, a};
}

// Evenly spaced strokes between the two pieces, a unit apart at most, over the stretch where
// they are close.
void fill_pair(const Piece& p, const Piece& q, std::vector<Piece>& pieces,
               std::vector<Polyline>& fills) {
    if (MAX_SPREAD < magnitude(p.slope() - q.slope())) return;
    int low = std::max(p.along(p.a), q.along(q.a));
    int high = std::min(p.along(p.b), q.along(q.b));
    if (high - low < 1) return;
    Fraction gap_low = q.across_at(low) - p.across_at(low);
    Fraction gap_high = q.across_at(high) - p.across_at(high);
    if ((gap_low.num < 0 && gap_high.num > 0) || (gap_low.num > 0 && gap_high.num < 0))
        return; // they cross
    if (magnitude(gap_high) < magnitude(gap_low)) {
        std::swap(low, high);
        std::swap(gap_low, gap_high);
    }
    if (THICK_GAP < magnitude(gap_low)) return;
    if (SLIVER_GAP < magnitude(gap_high)) {
        // Only as far as the sliver reaches.
        Fraction reach =
            (SLIVER_GAP - magnitude(gap_low)) / (magnitude(gap_high) - magnitude(gap_low));
        int end = low + static_cast<int>(truncated(whole(high - low) * reach));
        if (end == low) return;
        high = end;
        gap_high = q.across_at(high) - p.across_at(high);
    }
    Fraction widest = std::max(magnitude(gap_low), magnitude(gap_high));
    int n = static_cast<int>(ceiling(widest));
    for (int k = 1; k < n; ++k)
        add_piece(pieces, fills, at(p, low, p.across_at(low) + gap_low * fraction(k, n)),
                  at(p, high, p.across_at(high) + gap_high * fraction(k, n)));
}

// The strokes that close the gaps inside the glyph's thick strokes and at its sharp joins: one
// pass over each pair of the glyph's own pieces. The strokes added are a unit apart at most, so
// they need no filling of their own.
std::vector<Polyline> fill_strokes(const std::vector<Polyline>& strokes) {
    std::vector<Piece> pieces;
    for (const Polyline& stroke : strokes)
        for (size_t i = 1; i < stroke.size(); ++i)
            if (!(stroke[i] == stroke[i - 1]))
                pieces.push_back(make_piece(stroke[i - 1], stroke[i]));
    const size_t own = pieces.size();
    std::vector<Polyline> fills;
    for (size_t j = 1; j < own; ++j) {
        for (size_t i = 0; i < j; ++i) {
            const Piece p = pieces[i], q = pieces[j];
            if (p.steep != q.steep) continue;
            if (p.along(p.a) == p.along(p.b) || q.along(q.a) == q.along(q.b)) continue;
            fill_pair(p, q, pieces, fills);
        }
    }
    return fills;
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
            glyph->strokes.push_back(read_stroke(words));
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
    for (Glyph& glyph : glyphs) {
        for (const Polyline& stroke : glyph.strokes)
            encode_stroke(stroke, glyph.commands);
        for (const Polyline& stroke : fill_strokes(glyph.strokes))
            encode_stroke(stroke, glyph.commands);
    }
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
