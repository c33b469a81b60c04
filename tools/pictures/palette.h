#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

namespace lunacron::pictures {

// The number of entries of a face picture's palette.
constexpr int kPaletteSize = 256;

// An 8-bit picture with a palette of exactly kPaletteSize colours that looks like `picture`.
// The `fixed` colours are kept exactly; `greys` entries are spread evenly over the greys from
// `greyLow` to `greyHigh` for the moon photograph; the rest are chosen to fit the other
// colours (median cut refined by a few rounds of k-means). Each pixel takes the nearest entry.
struct PaletteRequest {
  std::vector<QRgb> fixed;
  int greys = 0;
  int greyLow = 0;
  int greyHigh = 255;
};
QImage QuantizeToPalette(const QImage& picture, const PaletteRequest& request);

}  // namespace lunacron::pictures
