/*
 * Times drawing the watch at three face sizes and its dial marks alone at 240 pixels. Each canvas
 * is made before the timed loop and drawn over again in every pass.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "clock/watch_drawing.h"
#include "qt/face_canvas.h"

namespace lunacron {
namespace {

void BM_DrawWatch(benchmark::State& state) {
  FaceCanvas canvas(static_cast<int>(state.range(0)));
  const Instant at = MakeInstant({2024, 2, 29, 6, 0, 0});
  for (auto _ : state) {
    DrawWatch(canvas, at);
    benchmark::DoNotOptimize(canvas.Screen().constBits());
  }
}
BENCHMARK(BM_DrawWatch)->Arg(60)->Arg(120)->Arg(240);

void BM_DrawDialMarks(benchmark::State& state) {
  FaceCanvas canvas(240);
  for (auto _ : state) DrawDialMarks(canvas);
}
BENCHMARK(BM_DrawDialMarks);

}  // namespace
}  // namespace lunacron
