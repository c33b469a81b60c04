/*
 * Base fixture that gives a test its own new folder on the real disk, with helpers to write and
 * read whole files in it as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lunacron {

// A fresh folder per test, removed afterwards.
class TempFolder : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the pattern is a modifiable string and
    // holds the folder's path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "settings_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    ini_ = PathOf("lunacron.ini");
  }
  void TearDown() override {
    std::error_code ignored;
    // Owner rights come back first, since entries cannot be removed from a folder its owner may
    // not write to.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path folder_;
  std::string ini_;  // the settings file's path in the folder
};

}  // namespace lunacron
