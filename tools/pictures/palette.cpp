/*
 * Turns a picture into an 8-bit one with a palette fitted to it. The fixed colours and the grey
 * ramp go first into the palette and stay unchanged; the colours they leave over are counted, cut
 * into boxes and averaged to fill the free entries. A few rounds then pull those free entries
 * towards the colours nearest to them. Only when the palette is final is each distinct colour
 * given its entry, and the pixels are filled in from that table.
 */
#include "tools/pictures/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace lunacron::pictures {

namespace {

constexpr int kRefinements = 4;

// One distinct colour and the number of pixels that have it.
struct Weighted {
  std::array<int, 3> rgb;
  int count;
};

// A palette entry's channels, kept apart for the nearest-entry search.
struct Entry {
  int r, g, b;
};

// A squared distance that weights green most and blue least. It is 0 only for identical channels,
// and at most 9 * 255 * 255 = 585225, so it fits an int.
int Distance(int r, int g, int b, const Entry& e) {
  const int dr = r - e.r;
  const int dg = g - e.g;
  const int db = b - e.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::vector<Entry> Entries(const QList<QRgb>& palette) {
  std::vector<Entry> entries;
  for (const QRgb c : palette) entries.push_back({qRed(c), qGreen(c), qBlue(c)});
  return entries;
}

struct Nearest {
  std::size_t index;
  int distance;
};

// The strict comparison keeps the first of equally near entries, so a reserved entry wins a tie
// with a free one. An empty list gives the largest int as distance, so without reserved entries
// every colour counts as unmatched.
Nearest NearestEntry(const std::array<int, 3>& rgb, const std::vector<Entry>& entries) {
  Nearest best{0, std::numeric_limits<int>::max()};
  const Entry* data = entries.data();
  const int r = rgb[0];
  const int g = rgb[1];
  const int b = rgb[2];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int d = Distance(r, g, b, data[i]);
    if (d < best.distance) best = {i, d};
  }
  return best;
}

// Weighted by pixels and rounded to the nearest integer: 10 three times and 20 once give 50 / 4 =
// 12.5, so 13. The list must not be empty, or the total divided by is 0.
QRgb Mean(const std::vector<Weighted>& colours) {
  double sum[3] = {0, 0, 0};
  double total = 0;
  for (const Weighted& c : colours) {
    for (int k = 0; k < 3; ++k) sum[k] += static_cast<double>(c.rgb[k]) * c.count;
    total += c.count;
  }
  const auto channel = [&](int k) { return static_cast<int>(sum[k] / total + 0.5); };
  return qRgb(channel(0), channel(1), channel(2));
}

// A box of median cut and how much it asks to be split: its widest channel's range times
// the square root of its pixels.
struct Box {
  std::vector<Weighted> colours;
  double score = 0;
  int channel = 0;
};

Box MakeBox(std::vector<Weighted> colours) {
  Box box{std::move(colours)};
  // A single colour keeps the score 0, which tells MedianCut that the box cannot be split.
  if (box.colours.size() < 2) return box;
  double count = 0;
  int low[3] = {255, 255, 255};
  int high[3] = {0, 0, 0};
  for (const Weighted& c : box.colours) {
    count += c.count;
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], c.rgb[k]);
      high[k] = std::max(high[k], c.rgb[k]);
    }
  }
  for (int k = 0; k < 3; ++k) {
    // A range of 40 over 100 pixels scores 400, the same as a range of 20 over 400 pixels.
    const double score = (high[k] - low[k]) * std::sqrt(count);
    if (score > box.score) {
      box.score = score;
      box.channel = k;
    }
  }
  return box;
}

// Median cut: split the box that asks most at the weighted median of its widest channel,
// until there are `boxes` boxes.
std::vector<QRgb> MedianCut(std::vector<Weighted> colours, int boxes) {
  std::vector<Box> parts;
  if (!colours.empty()) parts.push_back(MakeBox(std::move(colours)));
  while (static_cast<int>(parts.size()) < boxes) {
    std::size_t widest = parts.size();
    double widestScore = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
      if (parts[p].score > widestScore) {
        widestScore = parts[p].score;
        widest = p;
      }
    }
    // No box scores above 0, so each holds one colour; fewer means than asked for come back.
    if (widest == parts.size()) break;
    std::vector<Weighted> part = std::move(parts[widest].colours);
    const int k = parts[widest].channel;
    // Stable, so that colours equal in this channel keep their earlier order and the cut does not
    // depend on the library's sort.
    std::stable_sort(part.begin(), part.end(),
                     [k](const Weighted& a, const Weighted& b) { return a.rgb[k] < b.rgb[k]; });
    double total = 0;
    for (const Weighted& c : part) total += c.count;
    double running = 0;
    std::size_t cut = 1;
    // Stops before the last colour, so that both halves get at least one. Counts 5, 1, 1 cut after
    // the first (5 >= 3.5); counts 1, 1, 8 never reach 5 and cut after the second.
    for (std::size_t i = 0; i + 1 < part.size(); ++i) {
      running += part[i].count;
      cut = i + 1;
      if (running >= total / 2) break;
    }
    std::vector<Weighted> upper(part.begin() + static_cast<std::ptrdiff_t>(cut), part.end());
    part.resize(cut);
    parts[widest] = MakeBox(std::move(part));
    parts.push_back(MakeBox(std::move(upper)));
  }
  std::vector<QRgb> means;
  for (const Box& part : parts) means.push_back(Mean(part.colours));
  return means;
}

}  // namespace

QImage QuantizeToPalette(const QImage& picture, const PaletteRequest& request) {
  // RGB32 gives four bytes a pixel, so that the rows can be read as QRgb below.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QList<QRgb> palette;
  for (const QRgb c : request.fixed) palette.push_back(qRgb(qRed(c), qGreen(c), qBlue(c)));
  for (int i = 0; i < request.greys; ++i) {
    // Four greys from 0 to 255 become 0, 85, 170 and 255. The max avoids a division by zero for a
    // single grey, which then lies at greyLow.
    const int g = request.greyLow + (request.greyHigh - request.greyLow) * i / std::max(1, request.greys - 1);
    palette.push_back(qRgb(g, g, g));
  }
  const auto reserved = static_cast<std::size_t>(palette.size());

  const std::vector<Entry> reservedEntries = Entries(palette);
  // The colours that the reserved entries do not already match exactly, with their counts.
  std::map<QRgb, int> counts;
  for (int row = 0; row < rgb.height(); ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
    for (int column = 0; column < rgb.width(); ++column) ++counts[line[column] | 0xff000000u];
  }
  std::vector<Weighted> others;
  for (const auto& [colour, count] : counts) {
    const std::array<int, 3> c = {qRed(colour), qGreen(colour), qBlue(colour)};
    // Greys within the ramp's range are left out even where they fall between two of its entries,
    // so that they take up no free entries; they get the nearest entry at the end.
    const bool rampGrey = c[0] == c[1] && c[1] == c[2] && c[0] >= request.greyLow && c[0] <= request.greyHigh;
    if (rampGrey && request.greys > 0) continue;
    if (NearestEntry(c, reservedEntries).distance > 0) others.push_back({c, count});
  }
  const int free = kPaletteSize - static_cast<int>(reserved);
  for (const QRgb c : MedianCut(others, free)) palette.push_back(c);

  // Refine the free entries: each becomes the mean of the colours nearest to it.
  for (int round = 0; round < kRefinements; ++round) {
    std::vector<std::vector<Weighted>> members(static_cast<std::size_t>(palette.size()));
    // Taken once a round, so that all colours are assigned against the same palette before an
    // entry moves.
    const std::vector<Entry> entries = Entries(palette);
    // Reserved entries compete here too, and colours nearest to them no longer pull on a free
    // entry.
    for (const Weighted& c : others) members[NearestEntry(c.rgb, entries).index].push_back(c);
    for (std::size_t i = reserved; i < members.size(); ++i) {
      // An entry that attracted no colour keeps its value, as Mean cannot take an empty list.
      if (!members[i].empty()) palette[static_cast<qsizetype>(i)] = Mean(members[i]);
    }
  }
  while (palette.size() < kPaletteSize) palette.push_back(qRgb(0, 0, 0));

  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  std::map<QRgb, uchar> chosen;
  const std::vector<Entry> entries = Entries(palette);
  // Runs over all counted colours, not just `others`, since ramp greys and exact matches need an
  // entry too.
  for (const auto& [colour, count] : counts) {
    chosen[colour] =
        static_cast<uchar>(NearestEntry({qRed(colour), qGreen(colour), qBlue(colour)}, entries).index);
  }
  for (int row = 0; row < rgb.height(); ++row) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
    uchar* out = indexed.scanLine(row);
    // The alpha byte is set as it was for counting; otherwise the key would be missing and the map
    // would insert entry 0.
    for (int column = 0; column < rgb.width(); ++column) out[column] = chosen[line[column] | 0xff000000u];
  }
  return indexed;
}

}  // namespace lunacron::pictures
