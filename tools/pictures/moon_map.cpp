/*
 * Loads a lunar map as grey values, replaces its dark patches with values grown from their
 * surroundings, and answers brightness queries by latitude and longitude. Load runs the whole
 * chain: it decodes the image, marks pixels with NoDataPixels and passes that mask to FillPixels,
 * which builds a new map. A mask uses the same row * width + column index as the map, so the two
 * must have equal dimensions. Sampling joins the left and right edges of the map, while marking
 * and filling stop at them.
 */
#include "tools/pictures/moon_map.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace lunacron::pictures {

namespace {

// Brightness below which a pixel of the mid latitudes holds no data.
constexpr float kNoDataBrightness = 26.0f;
// Latitudes beyond this keep their dark pixels: they are crater shadows.
constexpr double kNoDataLatitudeLimit = 70.0;
// Pixels round a patch that its blurred edge spoils.
constexpr int kNoDataMargin = 2;
// Smoothing passes over the filled pixels.
constexpr int kSmoothingPasses = 40;

}  // namespace

// `grey` must hold width * height values, since At indexes it without a check.
MoonMap::MoonMap(int width, int height, std::vector<float> grey)
    : width_(width), height_(height), grey_(std::move(grey)) {}

MoonMap MoonMap::Load(const QString& path) {
  QImage image(path);
  if (image.isNull()) return {};
  // The grey in integer steps here rather than through Qt's colour conversion; the map is grey,
  // so this is each pixel's one value.
  image = image.convertToFormat(QImage::Format_RGB32);
  std::vector<float> grey(static_cast<std::size_t>(image.width()) * image.height());
  for (int row = 0; row < image.height(); ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int column = 0; column < image.width(); ++column) {
      grey[static_cast<std::size_t>(row) * image.width() + column] = static_cast<float>(qGray(line[column]));
    }
  }
  const MoonMap raw(image.width(), image.height(), std::move(grey));
  return FillPixels(raw, NoDataPixels(raw));
}

// Blends the four nearest pixels by distance. On a map 360 pixels wide, longitude 0 gives x =
// 179.5, so columns 179 and 180 weigh half each. The map must not be empty, as the wrap takes a
// remainder by its width.
double MoonMap::Sample(double latitude, double longitude) const {
  // Pixel centres lie at half-pixel positions; longitude wraps, latitude is clamped.
  const double x = (longitude + 180.0) / 360.0 * width_ - 0.5;
  // Latitude 90 works out as -0.5 and is held at row 0; r1 is capped at the last row in the same
  // way.
  const double y = std::clamp((90.0 - latitude) / 180.0 * height_ - 0.5, 0.0, height_ - 1.0);
  const double x0 = std::floor(x);
  const double y0 = std::floor(y);
  const double fx = x - x0;
  const double fy = y - y0;
  // The remainder of a negative number is negative in C++. Longitude -180 gives x0 = -1, which has
  // to become the last column.
  const auto wrap = [this](double column) {
    const int c = static_cast<int>(column) % width_;
    return c < 0 ? c + width_ : c;
  };
  const int c0 = wrap(x0);
  const int c1 = wrap(x0 + 1);
  const int r0 = static_cast<int>(y0);
  const int r1 = std::min(r0 + 1, height_ - 1);
  const double top = At(c0, r0) * (1 - fx) + At(c1, r0) * fx;
  const double bottom = At(c0, r1) * (1 - fx) + At(c1, r1) * fx;
  return top * (1 - fy) + bottom * fy;
}

// `factor` must be at least 1 and should divide both sides. Otherwise the leftover columns and
// rows are dropped, and Sample, which spreads the full 360 by 180 degrees over any size, would
// read shifted places.
MoonMap MoonMap::Reduced(int factor) const {
  const int width = width_ / factor;
  const int height = height_ / factor;
  std::vector<float> grey(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      double sum = 0;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) sum += At(column * factor + dx, row * factor + dy);
      }
      grey[static_cast<std::size_t>(row) * width + column] = static_cast<float>(sum / (factor * factor));
    }
  }
  return MoonMap(width, height, std::move(grey));
}

std::vector<std::uint8_t> NoDataPixels(const MoonMap& map) {
  const int width = map.Width();
  const int height = map.Height();
  std::vector<std::uint8_t> dark(static_cast<std::size_t>(width) * height, 0);
  for (int row = 0; row < height; ++row) {
    // The latitude of the row's centre: with 180 rows, row 19 lies at 70.5 and is skipped, and row
    // 20 at 69.5 is the first one tested.
    const double latitude = 90.0 - (row + 0.5) * 180.0 / height;
    if (std::abs(latitude) > kNoDataLatitudeLimit) continue;
    for (int column = 0; column < width; ++column) {
      dark[static_cast<std::size_t>(row) * width + column] = map.At(column, row) < kNoDataBrightness ? 1 : 0;
    }
  }
  // The margin goes into a second mask. Spread within `dark` itself, newly marked pixels would
  // spread again later in the same scan.
  std::vector<std::uint8_t> marked(dark.size(), 0);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (!dark[static_cast<std::size_t>(row) * width + column]) continue;
      for (int dy = -kNoDataMargin; dy <= kNoDataMargin; ++dy) {
        for (int dx = -kNoDataMargin; dx <= kNoDataMargin; ++dx) {
          const int r = row + dy;
          const int c = column + dx;
          if (r >= 0 && r < height && c >= 0 && c < width)
            marked[static_cast<std::size_t>(r) * width + c] = 1;
        }
      }
    }
  }
  return marked;
}

// `fill` needs one entry per map pixel, nonzero for a pixel to replace. Unmarked pixels come out
// unchanged.
MoonMap FillPixels(const MoonMap& map, const std::vector<std::uint8_t>& fill) {
  const int width = map.Width();
  const int height = map.Height();
  std::vector<float> grey = map.Grey();
  std::vector<std::uint8_t> known(fill.size(), 1);
  std::vector<std::size_t> holes;
  for (std::size_t i = 0; i < fill.size(); ++i) {
    if (fill[i] == 0) continue;
    known[i] = 0;
    holes.push_back(i);
  }
  // The mean of up to eight neighbours, fewer at the map's borders. When none counts, `mean` is
  // left untouched and the result is false.
  const auto neighbourMean = [&](std::size_t i, bool knownOnly, float& mean) {
    const int column = static_cast<int>(i % width);
    const int row = static_cast<int>(i / width);
    double sum = 0;
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int r = row + dy;
        const int c = column + dx;
        if ((dx == 0 && dy == 0) || r < 0 || r >= height || c < 0 || c >= width) continue;
        const std::size_t j = static_cast<std::size_t>(r) * width + c;
        if (knownOnly && !known[j]) continue;
        sum += grey[j];
        ++count;
      }
    }
    if (count > 0) mean = static_cast<float>(sum / count);
    return count > 0;
  };
  // Grow in from the patch edges: each ring takes the mean of the pixels known before it.
  std::vector<std::size_t> open = holes;
  // A ring is written only after its whole pass, so the order of the scan does not affect the
  // values. A hole of 5 x 5 pixels takes three passes: 16 pixels, then 8, then the middle one.
  while (!open.empty()) {
    std::vector<std::pair<std::size_t, float>> ring;
    std::vector<std::size_t> rest;
    for (const std::size_t i : open) {
      float mean = 0;
      if (neighbourMean(i, true, mean)) {
        ring.emplace_back(i, mean);
      } else {
        rest.push_back(i);
      }
    }
    // No remaining pixel touches a known one, as when the whole map is marked; without this exit
    // the loop would never end.
    if (ring.empty()) break;
    for (const auto& [i, mean] : ring) {
      grey[i] = mean;
      known[i] = 1;
    }
    open = std::move(rest);
  }
  // Smooth the filled pixels so that no ring structure shows.
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    // Each pass reads only the values of the pass before. The pixels round a patch stay fixed, so
    // the filling settles towards them.
    std::vector<float> next(holes.size());
    for (std::size_t k = 0; k < holes.size(); ++k) {
      next[k] = grey[holes[k]];
      neighbourMean(holes[k], false, next[k]);
    }
    for (std::size_t k = 0; k < holes.size(); ++k) grey[holes[k]] = next[k];
  }
  return MoonMap(width, height, std::move(grey));
}

}  // namespace lunacron::pictures
