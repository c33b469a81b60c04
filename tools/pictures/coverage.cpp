/*
 * Measures how much of each pixel a shape covers by counting sample points. A shape answers one
 * question, which stretches of a horizontal line lie inside it, and Cover asks it for several
 * lines in every pixel row. The stretches are united, turned into ranges of sample numbers and
 * added up per pixel. Filled outlines, round-ended strokes and rings differ only in how they find
 * their stretches.
 */
#include "tools/pictures/coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lunacron::pictures {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

QRectF BoundsOf(const std::vector<Polyline>& lines, double margin) {
  double left = kInfinity, top = kInfinity, right = -kInfinity, bottom = -kInfinity;
  for (const Polyline& line : lines) {
    for (const QPointF p : line.points) {
      left = std::min(left, p.x());
      right = std::max(right, p.x());
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
  }
  // Without a single point the limits are still infinite; a null rectangle tells Cover that there
  // is nothing to draw.
  if (left > right) return {};
  return QRectF(QPointF(left - margin, top - margin), QPointF(right + margin, bottom + margin));
}

// Narrows `u` to where lower <= slope * u + offset <= upper.
void Constrain(Interval& u, double slope, double offset, double lower, double upper) {
  // The value does not depend on u here, so the condition holds everywhere or nowhere; nowhere is
  // marked by an interval whose start lies after its end.
  if (slope == 0) {
    if (offset < lower || offset > upper) u = {kInfinity, -kInfinity};
    return;
  }
  double a = (lower - offset) / slope;
  double b = (upper - offset) / slope;
  // Dividing by a negative slope reverses the inequality, so the two limits change places.
  if (slope < 0) std::swap(a, b);
  u.from = std::max(u.from, a);
  u.to = std::min(u.to, b);
}

// The stretch of the line at y within `radius` of the segment ab; false when there is none.
bool CapsuleAt(QPointF a, QPointF b, double radius, double y, Interval& out) {
  double low = kInfinity;
  double high = -kInfinity;
  const auto disc = [&](QPointF c) {
    const double dy = y - c.y();
    const double h2 = radius * radius - dy * dy;
    if (h2 < 0) return;
    const double h = std::sqrt(h2);
    low = std::min(low, c.x() - h);
    high = std::max(high, c.x() + h);
  };
  // The capsule is the two end discs plus the band between them. It is convex, so a line meets it
  // in one stretch, and the lowest and highest ends found are enough. For a segment from (0, 0) to
  // (10, 0) with radius 1, at y = 0.5 the discs reach -0.866 and 10.866 and the band gives 0 to
  // 10.
  disc(a);
  disc(b);
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double length2 = dx * dx + dy * dy;
  // A segment of no length has no direction for a band; its disc alone makes a dot.
  if (length2 > 0) {
    // The band along the segment, for u = x - a.x: |u dy - (y - a.y) dx| <= radius * length
    // across it and 0 <= u dx + (y - a.y) dy <= length^2 along it.
    const double length = std::sqrt(length2);
    const double v = y - a.y();
    Interval band{-kInfinity, kInfinity};
    Constrain(band, dy, -v * dx, -radius * length, radius * length);
    Constrain(band, dx, v * dy, 0, length2);
    if (band.from <= band.to) {
      low = std::min(low, a.x() + band.from);
      high = std::max(high, a.x() + band.to);
    }
  }
  if (low > high) return false;
  out = {low, high};
  return true;
}

// Chord of a circle at y: false when the line misses it.
bool ChordAt(QPointF centre, double radius, double y, double& half) {
  const double dy = y - centre.y();
  const double h2 = radius * radius - dy * dy;
  // A line that only touches the circle counts as a miss, so a chord always has some length.
  if (h2 <= 0) return false;
  half = std::sqrt(h2);
  return true;
}

// Sorts the stretches and joins those that overlap.
void Unite(std::vector<Interval>& intervals) {
  // Ordered by start, each stretch can only overlap the last one kept, so a single pass suffices.
  std::sort(intervals.begin(), intervals.end(), [](const Interval& a, const Interval& b) {
    return a.from < b.from || (a.from == b.from && a.to < b.to);
  });
  std::size_t kept = 0;
  for (const Interval& next : intervals) {
    // Stretches that are empty or reversed are dropped.
    if (next.to <= next.from) continue;
    if (kept > 0 && next.from <= intervals[kept - 1].to) {
      intervals[kept - 1].to = std::max(intervals[kept - 1].to, next.to);
    } else {
      // Written in place: `kept` never passes the entry being read, so no unread stretch is lost.
      intervals[kept++] = next;
    }
  }
  intervals.resize(kept);
}

}  // namespace

FilledPolylines::FilledPolylines(const std::vector<Polyline>& lines) : bounds_(BoundsOf(lines, 0)) {
  for (const Polyline& line : lines) {
    const std::size_t n = line.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const QPointF a = line.points[i];
      // The index wraps round, so the outline is closed whether or not the polyline is marked as
      // closed.
      const QPointF b = line.points[(i + 1) % n];
      // Level edges are left out: the edges on either side supply the crossings, and the slope in
      // Intervals would divide by zero.
      if (a.y() != b.y()) edges_.push_back({a, b});
    }
  }
}

void FilledPolylines::Intervals(double y, std::vector<Interval>& out) const {
  // A scratch buffer kept between calls to spare allocations. This const method changes it, so one
  // object must not be used from two threads at once.
  crossings_.clear();
  for (const Edge& e : edges_) {
    // Each edge holds its upper end and not its lower one, so that a line through a corner
    // crosses the outline once or twice, never in between.
    const bool downwards = e.a.y() < e.b.y();
    const QPointF upper = downwards ? e.a : e.b;
    const QPointF lower = downwards ? e.b : e.a;
    if (y < upper.y() || y >= lower.y()) continue;
    crossings_.push_back(upper.x() + (y - upper.y()) * (lower.x() - upper.x()) / (lower.y() - upper.y()));
  }
  std::sort(crossings_.begin(), crossings_.end());
  // Even-odd filling: crossings at 1, 4, 6 and 9 give the stretches 1 to 4 and 6 to 9, so an
  // outline inside another cuts a hole.
  for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
    out.push_back({crossings_[i], crossings_[i + 1]});
}

StrokedPolylines::StrokedPolylines(const std::vector<Polyline>& lines, double width)
    : radius_(width / 2), bounds_(BoundsOf(lines, width / 2)) {
  const auto add = [this](QPointF a, QPointF b) {
    // The vertical reach is stored with the segment, so Intervals can pass over most segments
    // without a square root.
    segments_.push_back({a, b, std::min(a.y(), b.y()) - radius_, std::max(a.y(), b.y()) + radius_});
  };
  for (const Polyline& line : lines) {
    const std::vector<QPointF>& p = line.points;
    // A lone point still leaves a round dot.
    if (p.size() == 1) add(p[0], p[0]);
    for (std::size_t i = 1; i < p.size(); ++i) add(p[i - 1], p[i]);
    // With two points the closing segment would only repeat the first.
    if (line.closed && p.size() > 2) add(p.back(), p.front());
  }
}

void StrokedPolylines::Intervals(double y, std::vector<Interval>& out) const {
  Interval stretch;
  for (const Segment& s : segments_) {
    if (y < s.top || y > s.bottom) continue;
    // Neighbouring segments overlap at their joints; the stretches go out as they are, and Cover
    // unites them.
    if (CapsuleAt(s.a, s.b, radius_, y, stretch)) out.push_back(stretch);
  }
}

QRectF Ring::Bounds() const {
  return QRectF(centre_.x() - outer_, centre_.y() - outer_, 2 * outer_, 2 * outer_);
}

void Ring::Intervals(double y, std::vector<Interval>& out) const {
  double outer = 0;
  if (!ChordAt(centre_, outer_, y, outer)) return;
  double inner = 0;
  if (inner_ > 0 && ChordAt(centre_, inner_, y, inner)) {
    out.push_back({centre_.x() - outer, centre_.x() - inner});
    out.push_back({centre_.x() + inner, centre_.x() + outer});
  } else {
    out.push_back({centre_.x() - outer, centre_.x() + outer});
  }
}

Coverage Cover(const Shape& shape, QSize picture) {
  const QRectF bounds = shape.Bounds();
  Coverage coverage;
  if (bounds.isNull()) return coverage;
  // Rounding outwards takes in pixels that the shape only partly touches.
  const int left = static_cast<int>(std::floor(bounds.left()));
  const int top = static_cast<int>(std::floor(bounds.top()));
  const int right = static_cast<int>(std::ceil(bounds.right()));
  const int bottom = static_cast<int>(std::ceil(bounds.bottom()));
  // Cutting to the picture keeps the counts small and ensures that later pixel access stays inside
  // the canvas.
  coverage.area = QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(0, 0), picture));
  if (coverage.area.isEmpty()) return coverage;
  const QRect& area = coverage.area;
  coverage.counts.assign(static_cast<std::size_t>(area.width()) * area.height(), 0);
  const int firstSample = area.left() * kSamples;
  // QRect::right() is the last column itself, so one is added to get the end; the row loop
  // includes bottom() for the same reason.
  const int endSample = (area.right() + 1) * kSamples;
  std::vector<Interval> intervals;
  for (int row = area.top(); row <= area.bottom(); ++row) {
    int* counts = coverage.counts.data() + static_cast<std::size_t>(row - area.top()) * area.width();
    for (int sub = 0; sub < kSamples; ++sub) {
      intervals.clear();
      // Lines run through the middle of each sub-row; with kSamples at 4 they would lie 0.125,
      // 0.375, 0.625 and 0.875 below the top of the pixel.
      shape.Intervals(row + (sub + 0.5) / kSamples, intervals);
      // Without this, a sample under two overlapping stretches would be counted twice and the
      // pixel would come out too heavy.
      Unite(intervals);
      for (const Interval& stretch : intervals) {
        // Sample k sits at x = (k + 0.5) / kSamples: it lies in [from, to) when
        // from * kSamples - 0.5 <= k < to * kSamples - 0.5.
        const double first = std::ceil(stretch.from * kSamples - 0.5);
        const double end = std::ceil(stretch.to * kSamples - 0.5);
        // Clamped while still a double, because converting one beyond the range of int is
        // undefined.
        const int k0 = static_cast<int>(
            std::clamp(first, static_cast<double>(firstSample), static_cast<double>(endSample)));
        const int k1 = static_cast<int>(
            std::clamp(end, static_cast<double>(firstSample), static_cast<double>(endSample)));
        // k is never negative here, since the area lies inside the picture, so the division finds
        // the pixel column.
        for (int k = k0; k < k1; ++k) ++counts[k / kSamples - area.left()];
      }
    }
  }
  return coverage;
}

}  // namespace lunacron::pictures
