#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "settings/utf8_path.h"

namespace lunacron::fakes {

// A new, empty folder under the system's temporary folder, named from `stem`
// and a random suffix. The stem may hold Japanese and spaces, so every test
// that uses one also reads and writes through such a path.
inline std::filesystem::path MakeUniqueFolder(const std::string& stem) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path folder = base / PathFromUtf8(stem + std::to_string(random() % 1000000000));
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  throw std::runtime_error("no temporary folder");
}

}  // namespace lunacron::fakes
