#include "window/round_shape.h"

#include <gtest/gtest.h>

namespace lunacron {
namespace {

TEST(RoundShape, InscribedDiscIsSymmetricAndTouchesTheEdges) {
  for (int size : {60, 120, 240}) {
    const std::vector<RowSpan> spans = InscribedDiscSpans(size);
    ASSERT_EQ(spans.size(), static_cast<std::size_t>(size)) << size;
    for (const RowSpan& span : spans) {
      EXPECT_EQ(span.left, size - span.right) << size << " row " << span.y;  // left to right
      const RowSpan& mirror = spans[static_cast<std::size_t>(size - 1 - span.y)];
      EXPECT_EQ(span.left, mirror.left) << size << " row " << span.y;  // top to bottom
    }
    EXPECT_EQ(spans[static_cast<std::size_t>(size / 2)].left, 0);
    EXPECT_EQ(spans[static_cast<std::size_t>(size / 2)].right, size);
  }
  // Row 0 of the 120-pixel window: half chord 7.73 at the row's centre.
  EXPECT_EQ(InscribedDiscSpans(120)[0], (RowSpan{0, 52, 68}));
}

}  // namespace
}  // namespace lunacron
