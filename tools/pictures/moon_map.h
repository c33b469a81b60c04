#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace lunacron::pictures {

// A lunar albedo map in simple cylindrical projection: longitude -180..180 degrees
// from left to right, latitude +90..-90 from top to bottom, brightness 0..255.
class MoonMap {
 public:
  MoonMap() = default;
  MoonMap(int width, int height, std::vector<float> grey);

  // Reads the map and fills its no-data patches. An empty map when the file cannot be read.
  static MoonMap Load(const QString& path);

  bool IsEmpty() const { return grey_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  float At(int column, int row) const { return grey_[static_cast<std::size_t>(row) * width_ + column]; }
  // All pixels, row by row from the top.
  const std::vector<float>& Grey() const { return grey_; }

  // The brightness at a latitude and longitude in degrees, interpolated between pixels.
  double Sample(double latitude, double longitude) const;

  // The map reduced by a whole factor, each pixel the mean of factor x factor pixels.
  MoonMap Reduced(int factor) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> grey_;
};

// The no-data pixels of a map: nearly black pixels away from the poles (where the
// shadows of the polar craters are real), with a small margin for the blur round them.
std::vector<std::uint8_t> NoDataPixels(const MoonMap& map);

// The map with the marked pixels filled in from their neighbours, growing in from the edges
// of each patch and then smoothed.
MoonMap FillPixels(const MoonMap& map, const std::vector<std::uint8_t>& fill);

}  // namespace lunacron::pictures
