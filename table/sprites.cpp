#include "table/sprites.h"

#include "gfx/gfx.h"
#include "table/colours.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int16_t piece_width, piece_height;
int16_t sprite_width, sprite_height;
int16_t sprite_plane_bytes;

PlaneImage piece_mask_image;
PlaneImage piece_images[2];
PlaneImage sprite_scratch;

void sprite_build_images() {
    size_t bytes = static_cast<size_t>(plane_count) * sprite_plane_bytes;
    std::memset(piece_images[SIDE_COMPUTER], 0, bytes);
    std::memset(piece_images[SIDE_HUMAN], 0, bytes);
    std::memset(piece_mask_image, 0xFF, bytes);
    int16_t r = static_cast<int16_t>(piece_height / 2), c = static_cast<int16_t>(piece_width / 2);
    const ColourScheme& s = colour_scheme;
    const GfxEllipse disc = {r, c, piece_width, piece_height};
    auto image = [](PlaneImage planes) {
        return PlaneImageSize{planes, sprite_width, sprite_height, plane_count};
    };
    image_disc(disc, 0, 0, image(piece_mask_image));
    image_disc(disc, s.computer_piece_edge, s.computer_piece_fill,
               image(piece_images[SIDE_COMPUTER]));
    image_disc(disc, s.human_piece_edge, s.human_piece_fill, image(piece_images[SIDE_HUMAN]));
}

void sprite_draw(int16_t row, int16_t col, Side side, Sprite* sprite) {
    sprite->row = row;
    sprite->col = col;
    gfx_get_image(row, col, sprite_height, sprite_width, sprite_scratch);
    uint8_t* save = sprite->save_under;
    const uint8_t* mask = piece_mask_image;
    const uint8_t* piece = piece_images[side];
    uint8_t* scratch = sprite_scratch;
    for (int16_t p = 0; p < plane_count; ++p) {
        image_extract({0, 0, sprite_height, sprite_width}, save, scratch, sprite_width);
        image_overlay({0, 0, sprite_height, sprite_width}, mask, piece, scratch, sprite_width);
        save += sprite_plane_bytes;
        mask += sprite_plane_bytes;
        piece += sprite_plane_bytes;
        scratch += sprite_plane_bytes;
    }
    gfx_put_image(row, col, sprite_height, sprite_width, sprite_scratch);
    sprite->shown = 1;
}

void sprite_erase(Sprite* sprite) {
    if (!sprite->shown) return;
    gfx_put_image(sprite->row, sprite->col, static_cast<int16_t>(piece_height + 1),
                  static_cast<int16_t>(piece_width + 1), sprite->save_under);
    sprite->shown = 0;
}

// One read of the union of the old and new places, the background restored, saved again and
// the piece laid on in memory, and one write: the piece never leaves the screen.
void sprite_move(int16_t row, int16_t col, Side side, Sprite* sprite) {
    int16_t old_row = sprite->row, old_col = sprite->col;
    int16_t top = std::min(old_row, row), left = std::min(old_col, col);
    auto height = static_cast<int16_t>(std::max(old_row, row) - top + piece_height + 2);
    auto width = static_cast<int16_t>(std::max(old_col, col) - left + piece_width + 10);
    // Far apart, the union would be large and mostly unchanged.
    if (std::abs(row - old_row) > piece_height || std::abs(col - old_col) > piece_width) {
        sprite_erase(sprite);
        sprite_draw(row, col, side, sprite);
        return;
    }
    sprite->row = row;
    sprite->col = col;
    auto old_r = static_cast<int16_t>(old_row - top), old_c = static_cast<int16_t>(old_col - left);
    auto new_r = static_cast<int16_t>(row - top), new_c = static_cast<int16_t>(col - left);
    gfx_get_image(top, left, height, width, sprite_scratch);
    uint8_t* save = sprite->save_under;
    const uint8_t* mask = piece_mask_image;
    const uint8_t* piece = piece_images[side];
    uint8_t* scratch = sprite_scratch;
    int16_t scratch_plane = static_cast<int16_t>(row_bytes(width) * height);
    for (int16_t p = 0; p < plane_count; ++p) {
        image_insert({old_r, old_c, sprite_height, sprite_width}, save, scratch, width);
        image_extract({new_r, new_c, sprite_height, sprite_width}, save, scratch, width);
        image_overlay({new_r, new_c, sprite_height, sprite_width}, mask, piece, scratch, width);
        save += sprite_plane_bytes;
        mask += sprite_plane_bytes;
        piece += sprite_plane_bytes;
        scratch += scratch_plane;
    }
    gfx_put_image(top, left, height, width, sprite_scratch);
}
