/*
 * Runs one table of paths through the three text functions for parent folder, last name and normal
 * form, comparing plain strings and touching no disk.
 */
#include "settings/path_text.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

struct PathCase {
  // A path that ends in a slash has an empty name: "a/b/" splits into "a/b" and "". A parent that
  // is the root keeps its slash, as "/" and "C:/" do.
  const char* path;
  const char* parent;
  const char* name;
  const char* normal;
};

TEST(PathText, TakesPathsApartAndNormalises) {
  const PathCase cases[] = {
      {"/usr/bin/lunacron", "/usr/bin", "lunacron", "/usr/bin/lunacron"},
      {"/usr/bin/../share/lunacron/", "/usr/bin/../share/lunacron", "", "/usr/share/lunacron/"},
      {"a/b/", "a/b", "", "a/b/"},
      {"a//b/./c", "a//b/.", "c", "a/b/c"},
      {"lunacron", "", "lunacron", "lunacron"},
      {"/lunacron", "/", "lunacron", "/lunacron"},
      {"/../x", "/..", "x", "/x"},
      {"../x/..", "../x", "..", ".."},
      {"a/..", "a", "..", "."},
      {"C:/月 の 時計/lunacron.exe", "C:/月 の 時計", "lunacron.exe", "C:/月 の 時計/lunacron.exe"},
      {"C:/lunacron.exe", "C:/", "lunacron.exe", "C:/lunacron.exe"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
    EXPECT_EQ(FileName(c.path), c.name) << c.path;
    EXPECT_EQ(LexicallyNormal(c.path), c.normal) << c.path;
  }
}

}  // namespace
}  // namespace lunacron
