/*
 * Times the moon code: shading a synthetic picture in both modes of ShadeMoon against a bare
 * per-pixel floor, finding the phase in a long table, and loading that table from a file.
 * Pictures, tables and files are made before the timed loops, so only the work itself counts. The
 * phase and loading benchmarks both take their entries from Lunations.
 */
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "moon/moon_phase.h"
#include "moon/moon_shading.h"
#include "moon/new_moon_table.h"
#include "qt/face_canvas.h"
#include "qt/image_pixels.h"
#include "settings/size_class.h"

namespace lunacron {
namespace {

constexpr int kTableEntries = 2500;
constexpr double kSynodicMonth = 29.530588853;

// Sizes without a class of their own count as class 1.
int SizeClass(int size) { return SizeClassOfFace(size).value_or(1); }

QImage Picture(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(y % 256, x % 256, (x * y) % 256));
  }
  return image;
}

void ShadeMoonBench(benchmark::State& state, bool perPoint) {
  const int size = static_cast<int>(state.range(0));
  const ImagePixels source(Picture(size));
  FaceCanvas canvas(size);
  canvas.SetFaceLayer(source.Image());
  double f = 0;
  for (auto _ : state) {
    ShadeMoon(source, canvas, canvas, f, perPoint, SizeClass(size));
    // The fraction climbs by a thirtieth per pass and starts over at 0 once it has reached 1, so
    // the figure covers the whole range rather than one moon.
    f = f >= 1 ? 0 : f + 1.0 / 30;
    benchmark::DoNotOptimize(canvas.Rows().first);
    benchmark::ClobberMemory();
  }
}
void BM_ShadeMoonBitmap(benchmark::State& state) { ShadeMoonBench(state, false); }
void BM_ShadeMoonPerPoint(benchmark::State& state) { ShadeMoonBench(state, true); }
BENCHMARK(BM_ShadeMoonBitmap)->Arg(60)->Arg(120)->Arg(240);
BENCHMARK(BM_ShadeMoonPerPoint)->Arg(60)->Arg(120)->Arg(240);

std::uint32_t Scaled(std::uint32_t word, int shift, double factor) {
  const int scaled = static_cast<int>((word >> shift & 0xff) * factor + 0.5);
  return static_cast<std::uint32_t>(scaled > 255 ? 255 : scaled) << shift;
}

// The floor the shading is measured against: per disc pixel, three channels of a
// multiply-add and a clamp, with the light factors worked out beforehand.
void BM_ShadeFloor(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const QImage picture = Picture(size);
  QImage layer = picture;
  const std::vector<DiscRow> disc = DiscRows(size);
  std::vector<double> factors;
  for (const DiscRow& row : disc) {
    for (int j = row.firstColumn; j <= row.lastColumn; ++j)
      factors.push_back(LightFactor(0.3, DiscPosition(row, j, size)));
  }
  const ConstPixelRows src = RowsOf(picture);
  const PixelRows dst = RowsOf(layer);
  for (auto _ : state) {
    // The factors were stored in the same row and column order, so one pointer walks them in step
    // with the pixels.
    const double* u = factors.data();
    for (const DiscRow& row : disc) {
      const std::uint32_t* from = src.Row(row.row);
      std::uint32_t* to = dst.Row(row.row);
      for (int j = row.firstColumn; j <= row.lastColumn; ++j, ++u) {
        to[j] = 0xff000000u | Scaled(from[j], 16, *u) | Scaled(from[j], 8, *u) | Scaled(from[j], 0, *u);
      }
    }
    benchmark::DoNotOptimize(layer.constBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShadeFloor)->Arg(60)->Arg(120)->Arg(240);

std::vector<Instant> Lunations() {
  std::vector<Instant> table;
  const Instant first = MakeInstant({1900, 1, 1, 0, 0, 0});
  // Whole hours, the finest step the file written below can hold.
  for (int i = 0; i < kTableEntries; ++i) table.push_back(std::round((first + i * kSynodicMonth) * 24) / 24);
  return table;
}

// Now near the table's end: the scan runs through nearly all of it.
void BM_MoonPhase(benchmark::State& state) {
  MoonState moon(Lunations());
  // Ten days after the last entry but one, so a later new moon is still ahead.
  const Instant now = moon.NewMoonTable()[kTableEntries - 2] + 10;
  for (auto _ : state) benchmark::DoNotOptimize(moon.MoonPhase(now));
}
BENCHMARK(BM_MoonPhase);

void BM_LoadNewMoonTable(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "lunacron_bench_moondata.dat";
  {
    // The block closes the stream, so the file is complete before it is read.
    std::ofstream file(path, std::ios::binary);
    for (Instant entry : Lunations()) {
      const LocalDateTime t = SplitInstant(entry);
      char line[32];
      std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d\r\n", t.year, t.month, t.day, t.hour);
      file << line;
    }
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadNewMoonTable(path.string()));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadNewMoonTable);

}  // namespace
}  // namespace lunacron
