// Cost of drawing a whole picture as the window does when it changes: the
// layout from the tables into a list of shapes and texts, then the shapes
// into pixels, at 100 % (504 x 201 pixels, the window's first size) and at
// 200 % (1008 x 402). The texts are set by the system afterwards and are
// not part of this (the Windows program's redraw is measured under Wine).
#include <benchmark/benchmark.h>

#include <vector>

#include "output/chart.h"
#include "tables/tables.h"

namespace {

ChartList list;

void DrawPicture(benchmark::State& state) {
  SetChordTable();
  SetKeyTables();
  const int32_t picture = static_cast<int32_t>(state.range(0));
  const int32_t scale = static_cast<int32_t>(state.range(1));  // percent
  const int32_t w = 504 * scale / 100, h = 201 * scale / 100;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (auto _ : state) {
    ChartLayout(picture, w, h, nullptr, &list);
    ChartRaster(list, pixels.data());
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["shapes"] = list.shapeCount;
}

void LayoutOnly(benchmark::State& state) {
  SetChordTable();
  SetKeyTables();
  for (auto _ : state) {
    ChartLayout(kPictureLetters, 504, 201, nullptr, &list);
    benchmark::DoNotOptimize(list.shapeCount);
  }
}

}  // namespace

// letters, numbers, symbols, functions, mouse, device, information panel
BENCHMARK(DrawPicture)
    ->ArgsProduct({{kPictureLetters, kPictureNumbers, kPictureSymbols, kPictureFunctions,
                    kPictureMouse, kPictureDevice, kPictureInfo},
                   {100, 200}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LayoutOnly)->Unit(benchmark::kMicrosecond);
