// Draws the interlude's picture, a Merels board scratched on a flat stone under a night sky
// with two pieces of each side on it, and writes it as a plain PBM (1 is white).
//
//   picture_draw OUTPUT
//
// The picture is drawn once and kept in data/; run this again after changing the drawing.
#include "picture_code.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int WIDTH = 304, HEIGHT = 350;

// The picture being drawn, one byte a pixel, and the state of its grain's noise.
std::vector<uint8_t> canvas(WIDTH* HEIGHT, 0);
uint32_t noise_state = 12345;

// A fixed sequence, so that every run draws the same grain.
double noise() {
    noise_state = noise_state * 1103515245u + 12345u;
    return double((noise_state >> 8) & 0xFFFF) / 65536.0;
}

// The last column of character cells stays blank: beside the picture, the text begins there.
constexpr int DRAWN_WIDTH = WIDTH - 8;

void set(int row, int col, int value) {
    if (row >= 0 && row < HEIGHT && col >= 0 && col < DRAWN_WIDTH)
        canvas[size_t(row * WIDTH + col)] = uint8_t(value);
}
int get(int row, int col) {
    if (row < 0 || row >= HEIGHT || col < 0 || col >= WIDTH) return 0;
    return canvas[size_t(row * WIDTH + col)];
}

// The stone's top lies in board space, u across and v from the far edge (0) to the near (1).
// The eye sees far things smaller: z is 1.5 at the far edge and 1 at the near one.
constexpr double DEPTH = 0.5, SPREAD = 222, CENTRE_COL = 152, LIFT = 405, HORIZON = -120;

double depth_of(double v) {
    return 1 + DEPTH * (1 - v);
}
void to_screen(double u, double v, double& row, double& col) {
    double z = depth_of(v);
    row = HORIZON + LIFT / z;
    col = CENTRE_COL + (u - 0.5) * SPREAD / z;
}
void to_board(double row, double col, double& u, double& v) {
    double z = LIFT / (row - HORIZON);
    v = 1 - (z - 1) / DEPTH;
    u = 0.5 + (col - CENTRE_COL) * z / SPREAD;
}

// A rounded, slightly uneven slab around the board.
int on_stone(double u, double v) {
    double x = (u - 0.5) / 0.64, y = (v - 0.5) / 0.66;
    double angle = std::atan2(y, x);
    double reach = 1 + 0.04 * std::sin(3 * angle + 0.7) + 0.025 * std::sin(7 * angle + 2.1);
    return std::pow(std::fabs(x), 3.2) + std::pow(std::fabs(y), 3.2) < std::pow(reach, 3.2);
}

void disc(double row, double col, double radius, int value) {
    for (int r = int(row - radius) - 1; r <= int(row + radius) + 1; ++r)
        for (int c = int(col - radius) - 1; c <= int(col + radius) + 1; ++c)
            if ((r - row) * (r - row) + (c - col) * (c - col) <= radius * radius) set(r, c, value);
}

void ellipse(double row, double col, double rows, double cols, int value) {
    for (int r = int(row - rows) - 1; r <= int(row + rows) + 1; ++r)
        for (int c = int(col - cols) - 1; c <= int(col + cols) + 1; ++c) {
            double dr = (r - row) / rows, dc = (c - col) / cols;
            if (dr * dr + dc * dc <= 1) set(r, c, value);
        }
}

// A groove cut into the stone from one board point to another, wider where it is nearer.
void groove(double u0, double v0, double u1, double v1) {
    for (int i = 0; i <= 400; ++i) {
        double t = i / 400.0, u = u0 + (u1 - u0) * t, v = v0 + (v1 - v0) * t;
        double row, col;
        to_screen(u, v, row, col);
        disc(row, col, 2.8 / depth_of(v), 0);
    }
}

void sky() {
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < WIDTH; ++c)
            if (noise() < 0.006 * (1.2 - r / 120.0)) set(r, c, 1);
    const int bright[][2] = {{18, 40},  {44, 118}, {12, 176}, {70, 22},
                             {58, 214}, {30, 284}, {88, 150}};
    for (const auto& s : bright) {
        for (int d = -3; d <= 3; ++d) {
            set(s[0] + d, s[1], 1);
            set(s[0], s[1] + d, 1);
        }
    }
    // A crescent moon: a disc with a darker disc over most of it.
    disc(46, 252, 22, 1);
    disc(38, 262, 20, 0);
}

// Far hills along the horizon, and the ground in front of them growing grainier as it nears.
void land() {
    for (int c = 0; c < WIDTH; ++c) {
        double ridge = 118 - 14 * std::sin(c / 38.0 + 0.5) - 7 * std::sin(c / 13.0 + 2) -
                       5 * std::sin(c / 5.5);
        for (int r = int(ridge); r < HEIGHT; ++r) {
            double nearness = (r - ridge) / (HEIGHT - ridge);
            if (r <= int(ridge) + 1 || noise() < 0.03 + 0.22 * nearness * nearness) set(r, c, 1);
        }
    }
}

std::vector<uint8_t> stone_top(WIDTH*HEIGHT, 0), stone_side(WIDTH*HEIGHT, 0);

void stone() {
    const int THICKNESS = 18;
    for (int r = 0; r < HEIGHT; ++r)
        for (int c = 0; c < WIDTH; ++c) {
            double u, v;
            if (r <= HORIZON + LIFT / (1 + DEPTH) - 40) continue;
            to_board(r, c, u, v);
            stone_top[size_t(r * WIDTH + c)] = uint8_t(on_stone(u, v));
        }
    for (int r = 0; r < HEIGHT; ++r)
        for (int c = 0; c < WIDTH; ++c) {
            if (stone_top[size_t(r * WIDTH + c)]) continue;
            for (int t = 1; t <= THICKNESS && r - t >= 0; ++t)
                if (stone_top[size_t((r - t) * WIDTH + c)]) stone_side[size_t(r * WIDTH + c)] = 1;
        }
    // A dark gap around the slab lets its outline stand clear of the ground.
    for (int r = 0; r < HEIGHT; ++r)
        for (int c = 0; c < WIDTH; ++c) {
            int near = 0;
            for (int dr = -3; dr <= 3; ++dr)
                for (int dc = -4; dc <= 4; ++dc) {
                    int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && rr < HEIGHT && cc >= 0 && cc < WIDTH &&
                        (stone_top[size_t(rr * WIDTH + cc)] || stone_side[size_t(rr * WIDTH + cc)]))
                        near = 1;
                }
            if (near) set(r, c, 0);
        }
    for (int r = 0; r < HEIGHT; ++r)
        for (int c = 0; c < WIDTH; ++c) {
            size_t i = size_t(r * WIDTH + c);
            if (stone_top[i]) {
                set(r, c, noise() < 0.78);
            } else if (stone_side[i]) {
                // The side in shadow: sparse grain in slanting streaks.
                set(r, c, ((r + c / 3) % 5 == 0 && noise() < 0.7) || noise() < 0.08);
            }
        }
    // The slab's outline, and a dark seam between its top and its side.
    for (int r = 1; r < HEIGHT - 1; ++r)
        for (int c = 1; c < WIDTH - 1; ++c) {
            size_t i = size_t(r * WIDTH + c);
            int inside = stone_top[i] || stone_side[i];
            int edge = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    size_t j = size_t((r + dr) * WIDTH + c + dc);
                    if ((stone_top[j] || stone_side[j]) != inside) edge = 1;
                }
            if (edge && inside) set(r, c, 1);
            if (stone_top[i] && stone_side[size_t((r + 1) * WIDTH + c)]) {
                set(r, c, 0);
                set(r - 1, c, 1);
            }
        }
}

void board() {
    const double at[3] = {0, 1.0 / 6, 2.0 / 6};
    for (double a : at) {
        double b = 1 - a;
        groove(a, a, b, a);
        groove(b, a, b, b);
        groove(b, b, a, b);
        groove(a, b, a, a);
    }
    groove(0.5, 0, 0.5, 2.0 / 6);
    groove(0.5, 4.0 / 6, 0.5, 1);
    groove(0, 0.5, 2.0 / 6, 0.5);
    groove(4.0 / 6, 0.5, 1, 0.5);
    for (double a : at)
        for (double u : {a, 0.5, 1 - a})
            for (double v : {a, 0.5, 1 - a}) {
                if (u == 0.5 && v == 0.5) continue;
                if (u != a && u != 1 - a && v != a && v != 1 - a) continue;
                double row, col;
                to_screen(u, v, row, col);
                disc(row, col, 5.0 / depth_of(v), 0);
            }
}

// A piece standing on a point: its rim first, then its top, light or dark.
void piece(double u, double v, int light) {
    double row, col, z = depth_of(v);
    to_screen(u, v, row, col);
    double rows = 10 / z, cols = 15 / z, lift = 6 / z;
    ellipse(row, col, rows + 2.5, cols + 2, light ? 0 : 1);
    ellipse(row, col, rows, cols, light ? 1 : 0);
    ellipse(row - lift, col, rows + 2.5, cols + 2, light ? 0 : 1);
    ellipse(row - lift, col, rows, cols, light ? 1 : 0);
    if (light)
        ellipse(row - lift, col, rows * 0.55, cols * 0.55, 0),
            ellipse(row - lift, col, rows * 0.55 - 1.2, cols * 0.55 - 1.2, 1);
    else
        ellipse(row - lift - rows * 0.35, col - cols * 0.3, rows * 0.22, cols * 0.3, 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_draw OUTPUT\n");
        return 1;
    }
    sky();
    land();
    stone();
    board();
    piece(0, 0, 1);
    piece(0.5, 1.0 / 6, 1);
    piece(1, 0.5, 1);
    piece(1.0 / 6, 5.0 / 6, 0);
    piece(2.0 / 6, 0.5, 0);
    piece(5.0 / 6, 1.0 / 6, 0);
    PictureBits picture;
    picture.width = WIDTH;
    picture.height = HEIGHT;
    picture.bytes.assign(size_t(WIDTH / 8 * HEIGHT), 0);
    for (int r = 0; r < HEIGHT; ++r)
        for (int c = 0; c < WIDTH; ++c)
            if (get(r, c)) picture.bytes[size_t(r * WIDTH / 8 + c / 8)] |= uint8_t(0x80 >> (c % 8));
    std::ofstream out(argv[1]);
    picture_write_pbm(out, picture);
    return out ? 0 : 1;
}
