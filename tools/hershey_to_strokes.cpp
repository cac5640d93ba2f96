// Converts a Hershey font in the .jhf format (one glyph per character code from 32 up) into the
// readable stroke font source: glyphs scaled so that capitals stand 31 units on the 40-unit
// grid, points rounded to whole units, and the gaps the rounding opens inside thick strokes
// filled.
//
//   hershey_to_strokes FONT.jhf OUTPUT.txt
//
// The output is a starting point to be edited by hand; the build reads the edited file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Point {
    int x, y;
};

struct Glyph {
    int left = 0, right = 0;
    std::vector<std::vector<Point>> strokes;
};

// Hershey units: capitals from y = -12 to the baseline at y = 9, y growing downwards.
const int HERSHEY_BASELINE = 9;
// Hershey's 21 units from capital top to baseline become 31 of the design grid, at most 40 wide.
const double SCALE = 31.0 / 21.0;
const int WIDEST = 40;

[[noreturn]] void fail(const char* path, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", path, line, what.c_str());
    std::exit(1);
}

std::vector<Glyph> read_jhf(const char* path) {
    std::ifstream in(path);
    if (!in) fail(path, 0, "cannot be opened");
    std::vector<Glyph> glyphs;
    std::string line, record;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        record += line;
        if (record.empty()) continue;
        if (record.size() < 8)
            fail(path, line_number, "a glyph record needs its number and vertex count");
        size_t pairs = std::strtoul(record.substr(5, 3).c_str(), nullptr, 10);
        if (record.size() < 8 + 2 * pairs) continue; // the record goes on in the next line
        if (record.size() > 8 + 2 * pairs || pairs == 0)
            fail(path, line_number, "the vertex count does not match the record");
        Glyph glyph;
        glyph.left = record[8] - 'R';
        glyph.right = record[9] - 'R';
        std::vector<Point> stroke;
        for (size_t i = 10; i < record.size(); i += 2) {
            if (record[i] == ' ' && record[i + 1] == 'R') {
                if (!stroke.empty()) glyph.strokes.push_back(stroke);
                stroke.clear();
                continue;
            }
            stroke.push_back({record[i] - 'R', record[i + 1] - 'R'});
        }
        if (!stroke.empty()) glyph.strokes.push_back(stroke);
        glyphs.push_back(glyph);
        record.clear();
    }
    return glyphs;
}

// A thick stem is several strokes one Hershey unit apart; scaled and rounded, some neighbours
// end up two units apart, and a large nib leaves a dark stripe between them. Each row (for the
// steep segments) or column (for the flat ones) is scanned for neighbouring strokes that run
// alike with such a gap, and the middles of the gaps become new strokes.
const double GAP_LOW = 1.5, GAP_HIGH = 2.5;
const double SAME_PLACE = 0.25; // crossings this close are one, as at a joint of a polyline
const double SAME_SLANT = 0.3;  // in across units per along unit
const double NEAR_MIDDLE = 0.5; // how far a filling stroke may stray from the middles it stands for
const double ONE_GAP = 1.0;     // how far a gap's middle moves from one line to the next

struct Crossing {
    double across;
    std::vector<double> slants;
};

struct Middle {
    int along;
    double across;
};

using Stroke = std::vector<Point>;

std::vector<Stroke> gap_fills(const std::vector<Stroke>& strokes, bool steep) {
    auto along = [steep](Point p) { return steep ? p.y : p.x; };
    auto across = [steep](Point p) { return steep ? p.x : p.y; };
    std::vector<std::pair<Point, Point>> segments;
    for (const Stroke& stroke : strokes)
        for (size_t i = 1; i < stroke.size(); ++i) {
            Point a = stroke[i - 1], b = stroke[i];
            int run = std::abs(along(b) - along(a)), rise = std::abs(across(b) - across(a));
            if (steep ? run >= rise && run > 0 : run > rise) segments.push_back({a, b});
        }
    if (segments.empty()) return {};
    int first = along(segments[0].first), last = first;
    for (const auto& [a, b] : segments) {
        first = std::min({first, along(a), along(b)});
        last = std::max({last, along(a), along(b)});
    }

    std::vector<std::vector<Middle>> chains;
    std::vector<size_t> open; // chains that reached the previous line, in the order they did
    for (int t = first; t <= last; ++t) {
        std::vector<std::pair<double, double>> hits;
        for (const auto& [a, b] : segments)
            if (std::min(along(a), along(b)) <= t && t <= std::max(along(a), along(b))) {
                double slant = static_cast<double>(across(b) - across(a)) / (along(b) - along(a));
                hits.push_back({across(a) + slant * (t - along(a)), slant});
            }
        std::sort(hits.begin(), hits.end());
        std::vector<Crossing> crossings;
        for (const auto& [at, slant] : hits)
            if (!crossings.empty() && at - crossings.back().across < SAME_PLACE)
                crossings.back().slants.push_back(slant);
            else
                crossings.push_back({at, {slant}});

        std::vector<size_t> reached;
        for (size_t i = 1; i < crossings.size(); ++i) {
            const Crossing &low = crossings[i - 1], &high = crossings[i];
            double gap = high.across - low.across;
            double slant_difference = 1e9;
            for (double s : low.slants)
                for (double r : high.slants)
                    slant_difference = std::min(slant_difference, std::abs(s - r));
            if (gap < GAP_LOW || gap > GAP_HIGH || slant_difference > SAME_SLANT) continue;
            double middle = (low.across + high.across) / 2;
            size_t chain = chains.size();
            for (size_t c : open)
                if (std::abs(chains[c].back().across - middle) <= ONE_GAP &&
                    std::find(reached.begin(), reached.end(), c) == reached.end()) {
                    chain = c;
                    break;
                }
            if (chain == chains.size()) chains.emplace_back();
            chains[chain].push_back({t, middle});
            reached.push_back(chain);
        }
        open = reached;
    }

    auto whole = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    auto point = [steep](int t, int c) { return steep ? Point{c, t} : Point{t, c}; };
    std::vector<Stroke> fills;
    for (const std::vector<Middle>& chain : chains) {
        if (chain.size() < 2) continue;
        // As few straight pieces as keep close to every middle.
        Stroke fill{point(chain[0].along, whole(chain[0].across))};
        for (size_t i = 0; i + 1 < chain.size();) {
            size_t j = chain.size() - 1;
            for (; j > i + 1; --j) {
                int t0 = chain[i].along, c0 = whole(chain[i].across);
                int t1 = chain[j].along, c1 = whole(chain[j].across);
                bool close = true;
                for (size_t k = i + 1; k < j && close; ++k)
                    close = std::abs(c0 +
                                     static_cast<double>((c1 - c0) * (chain[k].along - t0)) /
                                         (t1 - t0) -
                                     chain[k].across) <= NEAR_MIDDLE;
                if (close) break;
            }
            fill.push_back(point(chain[j].along, whole(chain[j].across)));
            i = j;
        }
        fills.push_back(fill);
    }
    return fills;
}

const char* names[128] = {"",
                          "smiling face",
                          "inverse smiling face",
                          "heart",
                          "diamond",
                          "club",
                          "spade",
                          "bullet",
                          "inverse bullet",
                          "circle",
                          "inverse circle",
                          "male sign",
                          "female sign",
                          "note",
                          "two notes",
                          "sun",
                          "right triangle",
                          "left triangle",
                          "up and down arrow",
                          "double exclamation mark",
                          "pilcrow",
                          "section sign",
                          "bar",
                          "up and down arrow on a bar",
                          "up arrow",
                          "down arrow",
                          "right arrow",
                          "left arrow",
                          "right angle",
                          "left and right arrow",
                          "up triangle",
                          "down triangle"};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.jhf OUTPUT.txt\n", argv[0]);
        return 2;
    }
    std::vector<Glyph> glyphs = read_jhf(argv[1]);
    FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) fail(argv[2], 0, "cannot be written");
    for (int code = 0; code < 128; ++code) {
        int index = code - 32;
        std::string name = code < 32     ? names[code]
                           : code == 32  ? "blank"
                           : code == 127 ? "delete"
                                         : std::string(1, char(code));
        std::fprintf(out, "\ncode 0x%02X %s\n", code, name.c_str());
        if (index < 0 || index >= static_cast<int>(glyphs.size())) {
            std::fprintf(out, "advance 0\n");
            continue;
        }
        const Glyph& glyph = glyphs[index];
        int advance = static_cast<int>(std::lround((glyph.right - glyph.left) * SCALE));
        double scale_x = SCALE;
        if (advance > WIDEST) {
            scale_x = static_cast<double>(WIDEST) / (glyph.right - glyph.left);
            advance = WIDEST;
        }
        std::fprintf(out, "advance %d\n", advance);
        if (code == 127) continue;
        std::vector<Stroke> strokes;
        for (const std::vector<Point>& stroke : glyph.strokes) {
            Stroke points;
            for (Point p : stroke) {
                Point q{static_cast<int>(std::lround((p.x - glyph.left) * scale_x)),
                        static_cast<int>(std::lround((HERSHEY_BASELINE - p.y) * SCALE))};
                if (points.empty() || q.x != points.back().x || q.y != points.back().y)
                    points.push_back(q);
            }
            if (points.size() == 1) points.push_back(points[0]);
            strokes.push_back(points);
        }
        std::vector<Stroke> fills = gap_fills(strokes, true),
                            flat_fills = gap_fills(strokes, false);
        fills.insert(fills.end(), flat_fills.begin(), flat_fills.end());
        strokes.insert(strokes.end(), fills.begin(), fills.end());
        for (const Stroke& stroke : strokes) {
            std::fprintf(out, "stroke");
            for (Point p : stroke)
                std::fprintf(out, " %d,%d", p.x, p.y);
            std::fprintf(out, "\n");
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
