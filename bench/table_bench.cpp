// The table's per-frame work: one step of a sliding piece, the arrow pointer's show and hide,
// and a message shown in the panel, in operations per second.
#include "gfx/gfx.h"
#include "input/pointer.h"
#include "pc/machine.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"
#include "table/sprites.h"

#include <benchmark/benchmark.h>

namespace {

void table_screen(const char* adapters, VideoMode mode) {
    PcSettings settings;
    pc_settings_adapters(adapters, settings);
    settings.virtual_clock = true;
    pc_power_on(settings);
    gfx_set_mode(mode);
    table_setup_colours();
    table_setup(0);
}

void per_second(benchmark::State& state) {
    state.counters["ops/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const struct {
    const char* adapters;
    VideoMode mode;
} bench_modes[] = {{"vga", 16}, {"cga", 6}, {"hercules", 0}};

// A piece going back and forth by a slide's typical step, over the board's lines.
void BM_SpriteMoveStep(benchmark::State& state) {
    table_screen(bench_modes[state.range(0)].adapters, bench_modes[state.range(0)].mode);
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, 10);
    Sprite* s = piece_stacks[10];
    int16_t row = s->row, col = s->col;
    int16_t step = 0;
    for (auto _ : state) {
        step = static_cast<int16_t>(step == 0 ? 21 : 0);
        sprite_move(static_cast<int16_t>(row + step / 3), static_cast<int16_t>(col + step),
                    SIDE_HUMAN, s);
    }
    per_second(state);
    state.SetLabel(bench_modes[state.range(0)].adapters);
}
BENCHMARK(BM_SpriteMoveStep)->DenseRange(0, 2)->ArgName("mode");

void BM_ArrowShowHide(benchmark::State& state) {
    table_screen("vga", 16);
    pointer_set_style(POINTER_ARROW);
    pointer_start(100, 100);
    for (auto _ : state) {
        pointer_hide();
        pointer_show();
    }
    pointer_stop();
    per_second(state);
}
BENCHMARK(BM_ArrowShowHide);

void BM_PanelShow(benchmark::State& state) {
    table_screen("vga", 16);
    for (auto _ : state)
        panel_show(
            "You have made a row and can remove one of my pieces.//Click on the piece to remove");
    per_second(state);
}
BENCHMARK(BM_PanelShow);

} // namespace
