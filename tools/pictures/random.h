#pragma once

#include <cstdint>

namespace lunacron::pictures {

// A small fixed pseudo-random sequence (SplitMix64), the same on every platform,
// so that the scattered decorations never move between runs.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number in [low, high).
  double Uniform(double low, double high) {
    const double unit = static_cast<double>(Next() >> 11) / 9007199254740992.0;
    return low + (high - low) * unit;
  }

 private:
  std::uint64_t state_;
};

}  // namespace lunacron::pictures
