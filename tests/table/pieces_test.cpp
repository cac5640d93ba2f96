// A piece's images and the piece on the screen: its fill inside, its edge on the rim, and a mask
// that keeps the background around the disc, in each mode's colours.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "gfx/image.h"
#include "table/layout.h"
#include "table/sprites.h"

namespace {

class TablePiecesTest : public TableTest {};

// The colour of one pixel of a sprite-sized image, the most significant bit's plane first.
int image_colour(PlaneImage image, int row, int col) {
    int colour = 0;
    for (int p = 0; p < plane_count; ++p) {
        const uint8_t byte =
            image[p * sprite_plane_bytes + row * row_bytes(sprite_width) + col / 8];
        colour = colour << 1 | ((byte >> (7 - col % 8)) & 1);
    }
    return colour;
}

struct PieceCase {
    const char* adapters;
    VideoMode mode;
    int height, width; // of the piece; the sprite is one pixel more each way
    int computer_fill, computer_edge, human_fill, human_edge;
};

const PieceCase pieces[] = {
    {"vga", 16, 30, 38, 1, 15, 4, 15},
    {"cga", 6, 16, 38, 0, 1, 1, 0},
    {"hercules", 0, 28, 42, 0, 1, 1, 0},
};

TEST_F(TablePiecesTest, ImagesHoldFillEdgeAndMask) {
    for (const PieceCase& c : pieces) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        start(c.adapters, c.mode);
        table_setup(0);
        // Built afresh: the images follow the board's width, which modes 16 and 6 share, and a
        // program runs in one mode only.
        sprite_build_images();
        ASSERT_EQ(sprite_height, c.height + 1);
        ASSERT_EQ(sprite_width, c.width + 1);
        const int h = c.height, w = c.width, mask_outside = plane_count == 4 ? 15 : 1;
        // (row, col) in the sprite, and whether it is the disc's inside, its rim or outside.
        enum Where { FILL, EDGE, OUTSIDE };
        const struct {
            int row, col;
            Where where;
        } spots[] = {
            {h / 2, w / 2, FILL}, {h / 2, 1, FILL}, {h / 2, w - 1, FILL}, {h / 2, 0, EDGE},
            {h / 2, w, EDGE},     {0, w / 2, EDGE}, {h, w / 2, EDGE},     {0, 0, OUTSIDE},
            {0, w, OUTSIDE},      {h, 0, OUTSIDE},  {h, w, OUTSIDE},      {1, 1, OUTSIDE},
        };
        for (const auto& s : spots) {
            SCOPED_TRACE(::testing::Message() << "(" << s.row << ", " << s.col << ")");
            const int mask = s.where == OUTSIDE ? mask_outside : 0;
            const int computer = s.where == FILL   ? c.computer_fill
                                 : s.where == EDGE ? c.computer_edge
                                                   : 0;
            const int human = s.where == FILL ? c.human_fill : s.where == EDGE ? c.human_edge : 0;
            EXPECT_EQ(image_colour(piece_mask_image, s.row, s.col), mask);
            EXPECT_EQ(image_colour(piece_images[SIDE_COMPUTER], s.row, s.col), computer);
            EXPECT_EQ(image_colour(piece_images[SIDE_HUMAN], s.row, s.col), human);
        }
    }
}

// The human's piece on point 0 of the 640 x 350 board, its sprite from (10, 13) to (40, 51):
// red inside a white rim, the green board kept around it.
TEST_F(TablePiecesTest, PieceOnTheBoardShowsItsColoursOverTheBoard) {
    start("vga", 16);
    table_setup(0);
    sprite_build_images();
    table_add_piece(SIDE_HUMAN, 0);
    table_add_piece(SIDE_COMPUTER, 2);
    const struct {
        int row, col, colour;
    } pixels[] = {
        {25, 32, 4},  {25, 14, 4},   {25, 50, 4},   {25, 13, 15}, {25, 51, 15}, {10, 28, 15},
        {10, 36, 15}, {40, 32, 15},  {15, 18, 15},  {15, 19, 4},  {10, 27, 2},  {10, 13, 2},
        {15, 17, 2},  {40, 51, 2},   {9, 32, 2},    {41, 32, 15}, // the line below the piece
        {25, 416, 1}, {25, 397, 15}, {10, 412, 15}, {10, 411, 2}, // the computer's on point 2
    };
    for (const auto& p : pixels)
        EXPECT_EQ(gfx_get_pixel(int16_t(p.row), int16_t(p.col)), p.colour)
            << "(" << p.row << ", " << p.col << ")";
}

} // namespace
