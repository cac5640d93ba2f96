#include "table/sprites.h"

#include "gfx/gfx.h"
#include "gfx/mem_alloc.h"
#include "table/layout.h"

Sprite sprite_pool[2][PIECES_PER_SIDE];
Sprite* free_sprites[2];
Sprite* piece_stacks[POINT_COUNT];
Sprite* hand_stacks[2];
Sprite* captured_stacks[2];
Sprite* dragged_sprite;

namespace {

// The sprites' buffers are allocated once for the whole run.
bool sprites_allocated = false;
int16_t images_board_width = -1; // none built yet

// Big enough for a sprite of the largest pieces the screen gives.
size_t sprite_block_bytes() {
    size_t across = static_cast<size_t>((screen_width * 7 / 10) / 7 * 4 / 5 + 1);
    size_t down = static_cast<size_t>(screen_height / 7 + 1);
    return across * down;
}

void sprites_allocate() {
    size_t block = sprite_block_bytes();
    for (auto& side : sprite_pool)
        for (Sprite& s : side)
            s.save_under = static_cast<uint8_t*>(mem_alloc(block));
    piece_images[SIDE_COMPUTER] = static_cast<uint8_t*>(mem_alloc(block));
    piece_images[SIDE_HUMAN] = static_cast<uint8_t*>(mem_alloc(block));
    piece_mask_image = static_cast<uint8_t*>(mem_alloc(block));
    sprite_scratch = static_cast<uint8_t*>(mem_alloc(SPRITE_SCRATCH_BYTES));
    sprites_allocated = true;
}

int16_t stack_count(const Sprite* s) {
    int16_t n = 0;
    for (; s; s = s->next)
        ++n;
    return n;
}

Sprite* stack_pop(Sprite** stack) {
    Sprite* s = *stack;
    *stack = s->next;
    s->next = nullptr;
    return s;
}

void stack_push(Sprite** stack, Sprite* s) {
    s->next = *stack;
    *stack = s;
}

// From the top down, so that overlapping pieces give back the background in reverse order.
void stack_erase(Sprite* s) {
    for (; s; s = s->next)
        sprite_erase(s);
}

} // namespace

void table_init_pieces() {
    piece_width = static_cast<int16_t>(2 * (col_unit * 3 / 5));
    piece_height = static_cast<int16_t>(2 * (row_unit * 3 / 5));
    sprite_width = static_cast<int16_t>(piece_width + 1);
    sprite_height = static_cast<int16_t>(piece_height + 1);
    sprite_plane_bytes = static_cast<int16_t>(row_bytes(sprite_width) * sprite_height);
    if (!sprites_allocated) sprites_allocate();
    for (Side side = 0; side < 2; ++side) {
        // The ninth sprite on top, the first at the bottom.
        Sprite* top = nullptr;
        for (Sprite& s : sprite_pool[side]) {
            s.shown = 0;
            s.next = top;
            top = &s;
        }
        free_sprites[side] = top;
        hand_stacks[side] = nullptr;
        captured_stacks[side] = nullptr;
    }
    dragged_sprite = nullptr;
    for (Sprite*& stack : piece_stacks)
        stack = nullptr;
    if (board_width != images_board_width) {
        sprite_build_images();
        images_board_width = board_width;
    }
}

Sprite** table_stack_of(Point location, Side side) {
    if (location < 0) return &captured_stacks[side];
    if (location >= POINT_IN_HAND) return &hand_stacks[side];
    return &piece_stacks[location];
}

void table_slot_position(Side side, Point location, int16_t* row, int16_t* col) {
    if (location >= 0 && location < POINT_IN_HAND) {
        *row = static_cast<int16_t>(point_centre_row[location] - piece_height / 2);
        *col = static_cast<int16_t>(point_centre_col[location] - piece_width / 2);
        return;
    }
    int16_t n = stack_count(*table_stack_of(location, side));
    int16_t half = static_cast<int16_t>((screen_width - board_width) / 2);
    int16_t start = location < 0 ? static_cast<int16_t>(board_width + half) : board_width;
    int16_t spacing = static_cast<int16_t>((half - sprite_width) / 3);
    *col = static_cast<int16_t>(start + spacing / 2 + (n % 3) * spacing);
    int16_t offset = static_cast<int16_t>((n / 3) * (piece_height / 2));
    // The computer's pieces in hand and the human's captured ones fill from the top.
    bool from_top = (location >= POINT_IN_HAND) == (side == SIDE_COMPUTER);
    *row = from_top ? offset : static_cast<int16_t>(board_height - 2 - piece_height - offset);
}

void table_add_piece(Side side, Point location) {
    int16_t row, col;
    table_slot_position(side, location, &row, &col);
    Sprite* s = stack_pop(&free_sprites[side]);
    stack_push(table_stack_of(location, side), s);
    sprite_draw(row, col, side, s);
}

void table_move_piece(Side side, Point from, Point to) {
    int16_t row, col;
    table_slot_position(side, to, &row, &col);
    Sprite* s = stack_pop(table_stack_of(from, side));
    stack_push(table_stack_of(to, side), s);
    sprite_slide(row, col, side, s);
}

void table_reset_pieces() {
    stack_erase(dragged_sprite);
    for (Side side = 0; side < 2; ++side) {
        stack_erase(free_sprites[side]);
        stack_erase(hand_stacks[side]);
        stack_erase(captured_stacks[side]);
    }
    for (Sprite* stack : piece_stacks)
        stack_erase(stack);
    table_init_pieces();
}

void table_pick_up_piece(Side side, Point location, int16_t* centre_row, int16_t* centre_col) {
    dragged_sprite = stack_pop(table_stack_of(location, side));
    *centre_row = static_cast<int16_t>(dragged_sprite->row + piece_height / 2);
    *centre_col = static_cast<int16_t>(dragged_sprite->col + piece_width / 2);
}

void table_drag_piece(Side side, int16_t centre_row, int16_t centre_col) {
    sprite_move(static_cast<int16_t>(centre_row - piece_height / 2),
                static_cast<int16_t>(centre_col - piece_width / 2), side, dragged_sprite);
}

// A piece that snaps back after a long drag reappears at once (erase and redraw).
void table_drop_piece(Side side, Point location) {
    int16_t row, col;
    table_slot_position(side, location, &row, &col);
    sprite_move(row, col, side, dragged_sprite);
    stack_push(table_stack_of(location, side), dragged_sprite);
    dragged_sprite = nullptr;
}
