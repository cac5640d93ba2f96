// The pieces on the table: each is a sprite with a saved copy of the background under it, on
// one stack per location (a board point, a side's store in hand, a side's store of captured
// pieces). Every move is composited in memory and reaches the screen in one image put.
#pragma once

#include "board/board.h"
#include "gfx/image.h"

#include <cstdint>

struct Sprite {
    uint8_t shown;    // on the screen, with a valid save-under
    int16_t row, col; // top-left pixel
    Sprite* next;     // the sprite below in the same stack
    PlaneImage save_under;
};

constexpr int16_t SPRITE_SCRATCH_BYTES = 8192;

// A piece's disc in pixels, six tenths of a grid unit each way from its centre.
extern int16_t piece_width, piece_height;

// A sprite's image: the disc and one pixel more each way.
extern int16_t sprite_width, sprite_height;

// The bytes of one plane of a sprite's image.
extern int16_t sprite_plane_bytes;

// Each side's nine sprites; each one is on exactly one stack or free list, or is the dragged
// one.
extern Sprite sprite_pool[2][PIECES_PER_SIDE];

// By side: the sprites not on the table, taken by table_add_piece.
extern Sprite* free_sprites[2];

// The top sprite of each point's stack, or null.
extern Sprite* piece_stacks[POINT_COUNT];

// By side: the top sprites of the store in hand and of the store of captured pieces.
extern Sprite* hand_stacks[2];
extern Sprite* captured_stacks[2];

// The sprite lifted by table_pick_up_piece and not yet dropped, on no stack; null when none is.
extern Sprite* dragged_sprite;

extern PlaneImage piece_mask_image; // 0 inside the disc, 1 outside, in every plane
extern PlaneImage piece_images[2];  // each side's disc, 0 outside

// Where a move is composited before its one image put.
extern PlaneImage sprite_scratch;

void table_init_pieces();
void table_add_piece(Side side, Point location);
void table_move_piece(Side side, Point from, Point to);
void table_reset_pieces();
void table_pick_up_piece(Side side, Point location, int16_t* centre_row, int16_t* centre_col);
void table_drag_piece(Side side, int16_t centre_row, int16_t centre_col);
void table_drop_piece(Side side, Point location);

// The stack of a location and side, and where the next piece of it stands (top-left pixel);
// outside this file only the tests ask.
Sprite** table_stack_of(Point location, Side side);
void table_slot_position(Side side, Point location, int16_t* row, int16_t* col);

void sprite_build_images();
void sprite_draw(int16_t row, int16_t col, Side side, Sprite* sprite);
void sprite_erase(Sprite* sprite);
void sprite_move(int16_t row, int16_t col, Side side, Sprite* sprite);
void sprite_slide(int16_t row, int16_t col, Side side, Sprite* sprite);
// The slide's arithmetic, which the tests and the table demonstration check step by step.
int32_t sprite_isqrt(int32_t a);
int16_t sprite_mul_div(int16_t a, int16_t b, int16_t c);
