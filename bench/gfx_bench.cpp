// The planar driver's operations that animation and text lean on, in operations per second.
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/planar/planar.h"
#include "gfx/shapes.h"
#include "pc/machine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void planar_screen() {
    PcSettings settings;
    settings.virtual_clock = true;
    pc_power_on(settings);
    gfx_set_mode(16);
}

void per_second(benchmark::State& state) {
    state.counters["ops/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Blocks the size of a piece (39 x 31) and of the union of two piece positions (88 x 72).
void block_args(benchmark::internal::Benchmark* b) {
    for (int width : {39, 88})
        for (int offset = 0; offset < 8; offset++)
            b->Args({width, offset});
}

void BM_GetImage(benchmark::State& state) {
    planar_screen();
    auto width = int16_t(state.range(0));
    int16_t height = width == 39 ? 31 : 72;
    std::vector<uint8_t> image(size_t(4 * height * ((width - 1) / 8 + 1)));
    for (auto _ : state) {
        gfx_get_image(100, int16_t(160 + state.range(1)), height, width, image.data());
        benchmark::DoNotOptimize(image.data());
    }
    per_second(state);
}
BENCHMARK(BM_GetImage)->Apply(block_args)->ArgNames({"width", "offset"});

void BM_PutImage(benchmark::State& state) {
    planar_screen();
    auto width = int16_t(state.range(0));
    int16_t height = width == 39 ? 31 : 72;
    std::vector<uint8_t> image(size_t(4 * height * ((width - 1) / 8 + 1)), 0x5A);
    for (auto _ : state)
        gfx_put_image(100, int16_t(160 + state.range(1)), height, width, image.data());
    per_second(state);
}
BENCHMARK(BM_PutImage)->Apply(block_args)->ArgNames({"width", "offset"});

void BM_PaintGlyph(benchmark::State& state) {
    planar_screen();
    auto col = int16_t(80 + state.range(0));
    for (auto _ : state)
        ega_paint_bitmap(100, col, 14, 8, 14, OP_REPLACE, font_8x14 + 'A' * 14);
    per_second(state);
}
BENCHMARK(BM_PaintGlyph)->Arg(0)->Arg(3)->ArgName("offset");

void BM_FullScreenFill(benchmark::State& state) {
    planar_screen();
    for (auto _ : state)
        gfx_clear(9);
    per_second(state);
}
BENCHMARK(BM_FullScreenFill);

void BM_LongLine(benchmark::State& state) {
    planar_screen();
    auto row1 = int16_t(state.range(0));
    for (auto _ : state)
        gfx_line(0, 0, row1, 639, 12, OP_XOR);
    per_second(state);
}
BENCHMARK(BM_LongLine)->Arg(0)->Arg(100)->Arg(349)->ArgName("end_row");

} // namespace
