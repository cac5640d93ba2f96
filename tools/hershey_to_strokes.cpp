// Converts a Hershey font in the .jhf format (one glyph per character code from 32 up) into the
// readable stroke font source: glyphs scaled so that capitals stand 31 units on the 40-unit
// grid, points rounded to whole units.
//
//   hershey_to_strokes FONT.jhf OUTPUT.txt
//
// The output is a starting point to be edited by hand; the build reads the edited file.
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
const double SCALE = 31.0 / 21.0;
const int WIDEST = 40;

[[noreturn]] void fail(const char *path, int line, const std::string &what)
{
  std::fprintf(stderr, "%s:%d: %s\n", path, line, what.c_str());
  std::exit(1);
}

std::vector<Glyph> read_jhf(const char *path)
{
  std::ifstream in(path);
  if (!in)
    fail(path, 0, "cannot be opened");
  std::vector<Glyph> glyphs;
  std::string line, record;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    record += line;
    if (record.empty())
      continue;
    if (record.size() < 8)
      fail(path, line_number, "a glyph record needs its number and vertex count");
    size_t pairs = std::strtoul(record.substr(5, 3).c_str(), nullptr, 10);
    if (record.size() < 8 + 2 * pairs)
      continue; // the record goes on in the next line
    if (record.size() > 8 + 2 * pairs || pairs == 0)
      fail(path, line_number, "the vertex count does not match the record");
    Glyph glyph;
    glyph.left = record[8] - 'R';
    glyph.right = record[9] - 'R';
    std::vector<Point> stroke;
    for (size_t i = 10; i < record.size(); i += 2) {
      if (record[i] == ' ' && record[i + 1] == 'R') {
        if (!stroke.empty())
          glyph.strokes.push_back(stroke);
        stroke.clear();
        continue;
      }
      stroke.push_back({record[i] - 'R', record[i + 1] - 'R'});
    }
    if (!stroke.empty())
      glyph.strokes.push_back(stroke);
    glyphs.push_back(glyph);
    record.clear();
  }
  return glyphs;
}

const char *names[128] = {
    "", "smiling face", "inverse smiling face", "heart", "diamond", "club", "spade", "bullet",
    "inverse bullet", "circle", "inverse circle", "male sign", "female sign", "note",
    "two notes", "sun", "right triangle", "left triangle", "up and down arrow",
    "double exclamation mark", "pilcrow", "section sign", "bar", "up and down arrow on a bar",
    "up arrow", "down arrow", "right arrow", "left arrow", "right angle", "left and right arrow",
    "up triangle", "down triangle"};

} // namespace

int main(int argc, char **argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT.jhf OUTPUT.txt\n", argv[0]);
    return 2;
  }
  std::vector<Glyph> glyphs = read_jhf(argv[1]);
  FILE *out = std::fopen(argv[2], "w");
  if (out == nullptr)
    fail(argv[2], 0, "cannot be written");
  for (int code = 0; code < 128; ++code) {
    int index = code - 32;
    std::string name = code < 32 ? names[code] : code == 32 ? "blank" : code == 127 ? "delete"
                                                                     : std::string(1, char(code));
    std::fprintf(out, "\ncode 0x%02X %s\n", code, name.c_str());
    if (index < 0 || index >= static_cast<int>(glyphs.size())) {
      std::fprintf(out, "advance 0\n");
      continue;
    }
    const Glyph &glyph = glyphs[index];
    int advance = static_cast<int>(std::lround((glyph.right - glyph.left) * SCALE));
    double scale_x = SCALE;
    if (advance > WIDEST) {
      scale_x = static_cast<double>(WIDEST) / (glyph.right - glyph.left);
      advance = WIDEST;
    }
    std::fprintf(out, "advance %d\n", advance);
    if (code == 127)
      continue;
    for (const std::vector<Point> &stroke : glyph.strokes) {
      std::vector<Point> points;
      for (Point p : stroke) {
        Point q{static_cast<int>(std::lround((p.x - glyph.left) * scale_x)),
                static_cast<int>(std::lround((HERSHEY_BASELINE - p.y) * SCALE))};
        if (points.empty() || q.x != points.back().x || q.y != points.back().y)
          points.push_back(q);
      }
      if (points.size() == 1)
        points.push_back(points[0]);
      std::fprintf(out, "stroke");
      for (Point p : points)
        std::fprintf(out, " %d,%d", p.x, p.y);
      std::fprintf(out, "\n");
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
