// The pieces: sizes and store slots in every mode, the slide's steps, a piece that never
// vanishes while it moves, and a table that erases back to the empty board.
#include "table_fixture.h"

#include "input/clock.h"
#include "machine_fixture.h"
#include "script/script_host.h"

#include "gfx/gfx.h"
#include "pc/video.h"
#include "table/layout.h"
#include "table/sprites.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class TableSpritesTest : public TableTest {
  protected:
    void table_in(const char* adapters, VideoMode mode) {
        start(adapters, mode);
        table_setup(0);
    }
};

struct SlotCase {
    const char* adapters;
    VideoMode mode;
    int16_t piece_w, piece_h, sprite_w, sprite_h;
    int16_t hand_cols[3], captured_cols[3], top_rows[3], bottom_rows[3];
};

const SlotCase slot_cases[] = {
    {"vga", 16, 38, 30, 39, 31, {457, 476, 495}, {553, 572, 591}, {0, 15, 30}, {318, 303, 288}},
    {"cga", 6, 38, 16, 39, 17, {457, 476, 495}, {553, 572, 591}, {0, 8, 16}, {178, 170, 162}},
    {"hercules", 0, 42, 28, 43, 29, {514, 535, 556}, {622, 643, 664}, {0, 14, 28}, {306, 292, 278}},
};

TEST_F(TableSpritesTest, StoresFillRowsOfThreeFromTheirEdge) {
    for (const SlotCase& c : slot_cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        table_in(c.adapters, c.mode);
        EXPECT_EQ(piece_width, c.piece_w);
        EXPECT_EQ(piece_height, c.piece_h);
        EXPECT_EQ(sprite_width, c.sprite_w);
        EXPECT_EQ(sprite_height, c.sprite_h);
        EXPECT_EQ(sprite_plane_bytes, row_bytes(c.sprite_w) * c.sprite_h);
        struct Store {
            Side side;
            Point location;
            const int16_t* cols;
            const int16_t* rows;
        } stores[] = {
            {SIDE_COMPUTER, POINT_IN_HAND, c.hand_cols, c.top_rows},
            {SIDE_HUMAN, POINT_IN_HAND, c.hand_cols, c.bottom_rows},
            {SIDE_COMPUTER, POINT_CAPTURED, c.captured_cols, c.bottom_rows},
            {SIDE_HUMAN, POINT_CAPTURED, c.captured_cols, c.top_rows},
        };
        for (const Store& s : stores)
            for (int16_t n = 0; n < 4; ++n) {
                table_add_piece(s.side, s.location);
                const Sprite* top = *table_stack_of(s.location, s.side);
                EXPECT_EQ(top->col, s.cols[n % 3]) << s.side << " " << s.location << " " << n;
                EXPECT_EQ(top->row, s.rows[n / 3]) << s.side << " " << s.location << " " << n;
            }
        // The fifth piece of a side cannot come from an empty pool, so the pools hold one each.
        EXPECT_NE(free_sprites[SIDE_COMPUTER], nullptr);
    }
}

TEST_F(TableSpritesTest, PieceOnAPointStandsCentredOnIt) {
    table_in("vga", 16);
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, 0);
    EXPECT_EQ(piece_stacks[0]->row, 25 - 15);
    EXPECT_EQ(piece_stacks[0]->col, 32 - 19);
    EXPECT_EQ(hand_stacks[SIDE_HUMAN], nullptr);
    EXPECT_EQ(piece_stacks[0]->next, nullptr);
}

TEST_F(TableSpritesTest, NextArrivalTakesTheSlotOfTheTopThatLeft) {
    table_in("vga", 16);
    for (int i = 0; i < 4; ++i)
        table_add_piece(SIDE_COMPUTER, POINT_IN_HAND);
    int16_t row = hand_stacks[SIDE_COMPUTER]->row, col = hand_stacks[SIDE_COMPUTER]->col;
    table_move_piece(SIDE_COMPUTER, POINT_IN_HAND, 7);
    table_move_piece(SIDE_COMPUTER, 7, POINT_IN_HAND);
    EXPECT_EQ(hand_stacks[SIDE_COMPUTER]->row, row);
    EXPECT_EQ(hand_stacks[SIDE_COMPUTER]->col, col);
}

TEST_F(TableSpritesTest, SquareRootAndScaling) {
    const int32_t roots[][2] = {{0, 1}, {4, 2}, {9, 4}, {100, 11}, {225, 16}, {232, 16}};
    for (const auto& r : roots)
        EXPECT_EQ(sprite_isqrt(r[0]), r[1]) << r[0];
    EXPECT_EQ(sprite_mul_div(-448, 7, 21), -149);
    EXPECT_EQ(sprite_mul_div(300, 300, 400), 225); // the product needs 32 bits
}

// Counts the steps of a slide as the stretches between clock reads in which the screen was
// drawn, and checks at every read that exactly one piece's worth of its colour is on the screen.
struct SlideWatch {
    int moves = 0;
    uint32_t last_generation = 0;
    uint32_t piece_colour = 0;
    long piece_pixels = 0;
    bool vanished = false;

    long count() const {
        PcPicture p;
        video_picture(p, false);
        long n = 0;
        for (uint32_t px : p.pixels)
            n += px == piece_colour;
        return n;
    }
    void arm(TableHost& host, const Sprite* s) {
        PcPicture p;
        video_picture(p, false);
        piece_colour = p.pixels[static_cast<size_t>(s->row + piece_height / 2) * p.width + s->col +
                                piece_width / 2];
        piece_pixels = count();
        last_generation = video_generation();
        host.on_clock = [this] { look(); };
    }
    void look() {
        if (video_generation() != last_generation) ++moves;
        last_generation = video_generation();
        if (count() != piece_pixels) vanished = true;
    }
};

TEST_F(TableSpritesTest, SlideStepsGrowWithTheDistance) {
    table_in("vga", 16);
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    Sprite* s = hand_stacks[SIDE_HUMAN];
    struct Case {
        int16_t dr, dc;
        int moves;
    } cases[] = {
        {0, 0, 6},                                   // own place: 5 steps and the last
        {0, static_cast<int16_t>(-board_width), 21}, // a = 0, b = -15
        {-150, 30, 12},                              // a = -6, b = 1
    };
    for (const Case& c : cases) {
        auto row = static_cast<int16_t>(s->row + c.dr), col = static_cast<int16_t>(s->col + c.dc);
        SlideWatch watch;
        watch.arm(host, s);
        sprite_slide(row, col, SIDE_HUMAN, s);
        watch.look();
        host.on_clock = nullptr;
        EXPECT_EQ(watch.moves, c.moves) << c.dr << " " << c.dc;
        EXPECT_FALSE(watch.vanished) << c.dr << " " << c.dc;
        EXPECT_EQ(s->row, row);
        EXPECT_EQ(s->col, col);
    }
}

// Every clock step that the settings allow paces a slide and the waits to their end, within the
// scripted run's bound on reads of the clock; 0 and 6000, which leave the seconds and hundredths
// that the slide and the waits watch standing still, are refused.
TEST_F(TableSpritesTest, EveryAllowedClockStepEndsASlideAndAWait) {
    const struct {
        const char* step;
        bool allowed;
    } cases[] = {{"0", false},   {"1", true},    {"2", true},    {"25", true},
                 {"3000", true}, {"5999", true}, {"6000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("VELDAR_CLOCK_STEP=") + c.step);
        ::setenv("VELDAR_CLOCK_STEP", c.step, 1);
        PcSettings settings;
        std::string error;
        bool allowed = pc_settings_from_env(settings, error);
        ::unsetenv("VELDAR_CLOCK_STEP");
        EXPECT_EQ(allowed, c.allowed) << error;
        if (!allowed) continue;
        table_in("vga", 16);
        pc_settings.clock_step = settings.clock_step;
        ScriptHost script;
        ASSERT_TRUE(script.load_text("", "no input", error)) << error;
        pc_set_host(&script);
        table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
        Sprite* s = hand_stacks[SIDE_HUMAN];
        auto row = static_cast<int16_t>(s->row - 150), col = static_cast<int16_t>(s->col - 200);
        int status = exit_status_of([&] {
            sprite_slide(row, col, SIDE_HUMAN, s);
            clock_wait(50);
            clock_wait(100);
        });
        EXPECT_EQ(status, -1) << "the run ended with status " << status;
        EXPECT_EQ(s->row, row);
        EXPECT_EQ(s->col, col);
        pc_set_host(nullptr);
    }
}

TEST_F(TableSpritesTest, PieceNeverVanishesOverOthers) {
    table_in("vga", 16);
    for (Point p : {9, 10, 11}) {
        table_add_piece(SIDE_COMPUTER, POINT_IN_HAND);
        table_move_piece(SIDE_COMPUTER, POINT_IN_HAND, p);
    }
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    SlideWatch watch;
    watch.arm(host, hand_stacks[SIDE_HUMAN]);
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, 9); // passes over the three others
    host.on_clock = nullptr;
    EXPECT_FALSE(watch.vanished);
}

TEST_F(TableSpritesTest, ResetGivesBackTheEmptyTable) {
    for (const ModeCase& m : table_modes) {
        SCOPED_TRACE(::testing::Message() << "mode " << m.mode);
        table_in(m.adapters, m.mode);
        std::vector<uint32_t> empty = picture();
        for (Side side = 0; side < 2; ++side)
            for (int i = 0; i < 9; ++i)
                table_add_piece(side, POINT_IN_HAND);
        for (Point p : {0, 1, 4, 13, 22})
            table_move_piece(SIDE_HUMAN, POINT_IN_HAND, p);
        for (Point p : {2, 3, 12})
            table_move_piece(SIDE_COMPUTER, POINT_IN_HAND, p);
        table_move_piece(SIDE_HUMAN, 13, POINT_CAPTURED);
        table_move_piece(SIDE_COMPUTER, 12, POINT_CAPTURED);
        table_move_piece(SIDE_HUMAN, 4, 7);
        int16_t r, c;
        table_pick_up_piece(SIDE_HUMAN, 22, &r, &c);
        table_drag_piece(SIDE_HUMAN, static_cast<int16_t>(r - 20), static_cast<int16_t>(c + 20));
        EXPECT_NE(picture(), empty);
        table_reset_pieces();
        EXPECT_EQ(picture(), empty);
        EXPECT_EQ(dragged_sprite, nullptr);
        EXPECT_EQ(hand_stacks[SIDE_HUMAN], nullptr);
        EXPECT_EQ(free_sprites[SIDE_HUMAN], &sprite_pool[SIDE_HUMAN][8]);
    }
}

TEST_F(TableSpritesTest, DragFollowsAndDropLandsOnTheStack) {
    table_in("vga", 16);
    std::vector<uint32_t> empty = picture();
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, 9);
    int16_t r, c;
    table_pick_up_piece(SIDE_HUMAN, 9, &r, &c);
    EXPECT_EQ(r, point_centre_row[9]);
    EXPECT_EQ(c, point_centre_col[9]);
    EXPECT_EQ(piece_stacks[9], nullptr);
    for (int16_t i = 1; i <= 64; ++i)
        table_drag_piece(SIDE_HUMAN, static_cast<int16_t>(r - i), c);
    EXPECT_EQ(dragged_sprite->row, point_centre_row[9] - 64 - 15);
    table_drop_piece(SIDE_HUMAN, 0);
    EXPECT_EQ(piece_stacks[0]->row, point_centre_row[0] - 15);
    EXPECT_EQ(dragged_sprite, nullptr);
    // A long way back snaps at once and leaves nothing behind.
    table_pick_up_piece(SIDE_HUMAN, 0, &r, &c);
    table_drop_piece(SIDE_HUMAN, POINT_IN_HAND);
    table_reset_pieces();
    EXPECT_EQ(picture(), empty);
}

TEST_F(TableSpritesTest, ImagesBuiltOncePerBoardWidth) {
    table_in("vga", 16);
    uint8_t* images[] = {piece_images[0], piece_images[1], piece_mask_image, sprite_scratch,
                         sprite_pool[1][8].save_under};
    size_t bytes = static_cast<size_t>(plane_count) * sprite_plane_bytes;
    std::vector<uint8_t> full(piece_images[SIDE_HUMAN], piece_images[SIDE_HUMAN] + bytes);
    piece_images[SIDE_HUMAN][0] ^= 0x5A; // a build would wipe this
    table_init_pieces();
    table_setup(0);
    EXPECT_EQ(piece_images[SIDE_HUMAN][0], full[0] ^ 0x5A);
    table_setup(1);
    EXPECT_EQ(piece_width, 2 * (16 * 3 / 5));
    table_setup(0);
    EXPECT_EQ(piece_width, 38);
    EXPECT_EQ(std::vector<uint8_t>(piece_images[SIDE_HUMAN], piece_images[SIDE_HUMAN] + bytes),
              full);
    // The buffers stay where the first set-up put them.
    const uint8_t* now[] = {piece_images[0], piece_images[1], piece_mask_image, sprite_scratch,
                            sprite_pool[1][8].save_under};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(now[i], images[i]) << i;
}

} // namespace
