/*
 * Draws the ornaments of the dial's ring in two layers. The single-ornament functions know nothing
 * of the dial: they draw round a given canvas point, mostly in a shifted and turned frame held by
 * Local, and simplify themselves when small. The season functions hold tables of Place entries in
 * 240-pixel units and pass them through Shown, At and SizeOf, which drop, move and scale them for
 * the picture at hand. DrawSeasons picks the common scale and runs the seasons in order; what is
 * drawn later lies over what came before.
 */
#include "tools/pictures/decorations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pictures/portable_math.h"
#include "tools/pictures/random.h"

namespace lunacron::pictures {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Below this radius an ornament is drawn as its simplest sign.
constexpr double kTinyRadius = 2.6;

// The canvas moved to `at` and turned by `rotation` degrees; restored when it goes.
class Local {
 public:
  // Moving comes before turning, so that the turn is about `at` and the ornament can be drawn
  // round the origin. Save comes first because the destructor's Restore has to bring back the
  // caller's frame.
  Local(Canvas& canvas, QPointF at, double rotation) : canvas_(canvas) {
    canvas_.Save();
    canvas_.Translate(at);
    canvas_.Rotate(rotation);
  }
  ~Local() { canvas_.Restore(); }
  // A copy would call Restore a second time for a single Save.
  Local(const Local&) = delete;
  Local& operator=(const Local&) = delete;

 private:
  Canvas& canvas_;
};

// Sine goes to x and negated cosine to y because y runs down: 0 degrees is up and angles grow
// clockwise, so Polar(r, 90) is (r, 0).
QPointF Polar(double radius, double degrees) {
  return {radius * portable::Sin(degrees * kDegree), -radius * portable::Cos(degrees * kDegree)};
}

// A soft round glow, strongest in the middle.
void DrawGlow(Canvas& canvas, QPointF centre, double radius, QColor colour) {
  Paint gradient = Paint::Radial(centre, radius);
  gradient.SetColorAt(0, colour);
  // Only the alpha drops to 0 at the rim; keeping the same red, green and blue lets the glow fade
  // without shifting its hue. `colour` is a by-value copy, so the caller's colour stays as it was.
  colour.setAlpha(0);
  gradient.SetColorAt(1, colour);
  canvas.FillCircle(centre, radius, gradient);
}

}  // namespace

void DrawSnowflake(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour) {
  const Local local(canvas, centre, rotation);
  // The floor of 0.7 holds for radii below 3.85; from there on the arms thicken with the flake.
  const double width = std::max(0.7, radius / 5.5);
  for (int arm = 0; arm < 6; ++arm) {
    const double a = arm * 60.0;
    canvas.StrokeLine(QPointF(0, 0), Polar(radius, a), width, colour);
    // Below a radius of 4.16 the side twigs are left out and just the six arms remain. A 9.0 flake
    // scaled by 0.56 has radius 5.04 and keeps its twigs.
    if (radius < kTinyRadius * 1.6) continue;
    for (const double side : {-1.0, 1.0}) {
      const QPointF root = Polar(radius * 0.55, a);
      canvas.StrokeLine(root, root + Polar(radius * 0.35, a + side * 45), width, colour);
    }
  }
}

void DrawSparkle(Canvas& canvas, QPointF centre, double radius, const QColor& colour) {
  QColor halo = colour;
  halo.setAlpha(110);
  // The halo takes `centre` in the caller's coordinates, so it has to be drawn before Local moves
  // the origin there.
  DrawGlow(canvas, centre, radius * 0.8, halo);
  const Local local(canvas, centre, 0);
  Path star;
  const double waist = radius * 0.16;
  // Each control point lies close to the middle and pulls the side inwards: halfway between two
  // tips the curve is 0.33 of the radius from each axis, where a straight side would be at 0.5.
  star.MoveTo({0, -radius});
  star.QuadTo({waist, -waist}, {radius, 0});
  star.QuadTo({waist, waist}, {0, radius});
  star.QuadTo({-waist, waist}, {-radius, 0});
  star.QuadTo({-waist, -waist}, {0, -radius});
  canvas.Fill(star, colour);
}

void DrawStar(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour) {
  const Local local(canvas, centre, rotation);
  Path star;
  for (int point = 0; point < 10; ++point) {
    // Even points are tips and odd ones are notches at 0.45 of the radius; ten steps of 36 degrees
    // make a full turn with five tips.
    const QPointF p = Polar(point % 2 == 0 ? radius : radius * 0.45, point * 36.0);
    if (point == 0) {
      star.MoveTo(p);
    } else {
      star.LineTo(p);
    }
  }
  star.Close();
  canvas.Fill(star, colour);
}

void DrawPetal(Canvas& canvas, QPointF centre, double length, double rotation, const QColor& colour) {
  const Local local(canvas, centre, rotation);
  // A cherry petal: round sides, a small notch at the tip; its base at the origin.
  const double l = length;
  Path petal;
  // The outline runs from half the length below the origin to half above it, so `centre` is the
  // middle of the petal. DrawBlossom depends on this when it places its petals.
  petal.MoveTo({0, l * 0.5});
  petal.CubicTo({-l * 0.55, l * 0.2}, {-l * 0.5, -l * 0.42}, {-l * 0.14, -l * 0.5});
  petal.LineTo({0, -l * 0.36});
  petal.LineTo({l * 0.14, -l * 0.5});
  petal.CubicTo({l * 0.5, -l * 0.42}, {l * 0.55, l * 0.2}, {0, l * 0.5});
  Paint shade = Paint::Linear({0, l * 0.5}, {0, -l * 0.5});
  shade.SetColorAt(0, colour.lighter(118));
  shade.SetColorAt(1, colour);
  canvas.Fill(petal, shade);
}

void DrawBlossom(Canvas& canvas, QPointF centre, double radius, double rotation) {
  const QColor petal(255, 176, 200);
  for (int i = 0; i < 5; ++i) {
    const double a = rotation + i * 72.0;
    // Each petal is as long as the radius and is pushed out by half of that, so its base lands
    // exactly on the blossom's centre. The same angle `a` turns it to point outwards.
    DrawPetal(canvas, centre + Polar(radius * 0.5, a), radius, a, petal);
  }
  // Drawn after the petals, so that the glow and the dot cover the place where their bases meet.
  DrawGlow(canvas, centre, radius * 0.45, QColor(255, 236, 150, 255));
  canvas.FillCircle(centre, radius * 0.14, QColor(214, 60, 110));
}

void DrawGrassBlade(Canvas& canvas, QPointF base, double height, double up, double bend,
                    const QColor& colour) {
  const Local local(canvas, base, up);
  // Blades shorter than about 7 pixels would come out thinner than 0.9 and are held at that width.
  const double width = std::max(0.9, height * 0.13);
  Path blade;
  blade.MoveTo({-width / 2, 0});
  // The tip is shifted sideways by `bend` pixels in the turned frame, while the root stays centred
  // on the origin. A negative bend leans the blade to the other side.
  blade.QuadTo({-width * 0.3, -height * 0.6}, {bend, -height});
  blade.QuadTo({width * 0.5, -height * 0.55}, {width / 2, 0});
  blade.Close();
  Paint shade = Paint::Linear({0, 0}, {0, -height});
  shade.SetColorAt(0, colour.darker(160));
  shade.SetColorAt(1, colour.lighter(115));
  canvas.Fill(blade, shade);
}

void DrawFirework(Canvas& canvas, QPointF centre, double radius, const QColor& colour, int rays,
                  double rotation) {
  QColor halo = colour;
  halo.setAlpha(90);
  // Like the sparkle's halo, this needs the caller's coordinates and so comes before the move to
  // the centre.
  DrawGlow(canvas, centre, radius * 1.1, halo);
  const Local local(canvas, centre, rotation);
  const double width = std::max(0.6, radius / 11);
  for (int ray = 0; ray < rays; ++ray) {
    // The division is reached only inside the loop, so with 0 rays just the halo and the middle
    // dot are drawn.
    const double a = ray * 360.0 / rays;
    canvas.StrokeLine(Polar(radius * 0.3, a), Polar(radius * 0.82, a), width, colour);
    canvas.FillCircle(Polar(radius, a), width * 1.1, colour.lighter(130));
    // The limit is on the scaled radius: the largest burst, 14.0, becomes 7.84 at scale 0.56 and
    // loses its inner sparks, which sit half a step between the rays.
    if (radius < 8) continue;
    // A second, inner ring of sparks between the rays.
    canvas.FillCircle(Polar(radius * 0.55, a + 180.0 / rays), width * 0.8, QColor(255, 246, 214));
  }
  canvas.FillCircle(QPointF(0, 0), width * 1.2, QColor(255, 250, 225));
}

void DrawGrassEar(Canvas& canvas, QPointF base, double height, double up, double bend) {
  const Local local(canvas, base, up);
  const QColor stem(170, 146, 90);
  const QColor plume(240, 228, 192, 220);
  // Short ears get a thicker minimum stem because they have fewer strands to carry the shape. The
  // 14-pixel limit applies after scaling: an ear of 24 is 13.44 high at scale 0.56 and takes the
  // plain form, one of 30 is 16.8 and does not.
  const double width = std::max(height < 14 ? 0.9 : 0.6, height * 0.03);
  Path path;
  path.MoveTo({0, 0});
  path.QuadTo({0, -height * 0.7}, {bend, -height});
  canvas.Stroke(path, width, stem);
  // The plume: fine strands hanging from the upper part of the stem towards its bow.
  const int strands = height < 14 ? 5 : 14;
  const double droop = bend >= 0 ? 1.0 : -1.0;
  for (int i = 0; i < strands; ++i) {
    // Runs from 0.55 of the stem to its very tip, both ends included; the divisor needs at least
    // two strands, and the counts here are 5 and 14.
    const double t = 0.55 + 0.45 * i / (strands - 1);
    const QPointF at = path.PointAtFraction(t);
    const QPointF along = path.DirectionAtFraction(t);  // the stem's direction, y down
    const double spread = (i % 2 == 0 ? 0.35 : 0.75) * droop;
    // Hanging back down the stem, turned by `spread` radians.
    const double c = portable::Cos(spread);
    const double sn = portable::Sin(spread);
    // Turns the stem's direction by `spread` and then negates it, so that the strand points back
    // towards the root. For a stem going straight up, (0, -1), this gives (-sn, c), which is
    // downwards as y grows down.
    const QPointF out(-(along.x() * c - along.y() * sn), -(along.x() * sn + along.y() * c));
    // Strands shorten from 0.26 of the height at t = 0.55 to 0.10 at the tip, so the plume tapers.
    const double length = height * (0.26 - 0.16 * (t - 0.55) / 0.45);
    const QPointF end = at + out * length;
    Path strand;
    strand.MoveTo(at);
    strand.QuadTo(at + (end - at) * 0.5 + QPointF(droop * length * 0.15, 0), end);
    canvas.Stroke(strand, width * 1.3, plume);
  }
}

void DrawMapleLeaf(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour) {
  const Local local(canvas, centre, rotation);
  // The test uses the size after SizeOf: in the simplified picture a leaf of 8.0 becomes 2.56 and
  // is a plain disc, while one of 8.5 becomes 2.72 and keeps its outline.
  if (radius < kTinyRadius) {
    canvas.FillCircle(QPointF(0, 0), radius * 0.75, colour);
    return;
  }
  // Five pointed lobes round the stem's end, the middle one the longest.
  const double lobes[5][2] = {{-115, 0.62}, {-55, 0.92}, {0, 1.0}, {55, 0.92}, {115, 0.62}};
  Path leaf;
  leaf.MoveTo(Polar(radius * 0.3, 180));
  for (int i = 0; i < 5; ++i) {
    const double a = lobes[i][0];
    const double r = lobes[i][1] * radius;
    // Each lobe is a shoulder, the tip, a second shoulder and then a notch, about halfway to the
    // next lobe. The angles must keep rising from lobe to lobe, or the outline would cross itself.
    leaf.LineTo(Polar(r * 0.55, a - 16));
    leaf.LineTo(Polar(r, a));
    leaf.LineTo(Polar(r * 0.55, a + 16));
    leaf.LineTo(Polar(radius * 0.3, a + 28));
  }
  leaf.Close();
  Paint shade = Paint::Radial(QPointF(0, 0), radius);
  shade.SetColorAt(0, colour.lighter(125));
  shade.SetColorAt(1, colour.darker(115));
  canvas.Fill(leaf, shade);
  canvas.StrokeLine(QPointF(0, radius * 0.2), QPointF(0, radius * 0.75), std::max(0.5, radius / 10),
                    colour.darker(150));
}

namespace {

// A place in the gap after month m's numeral: `across` runs from -1 (just after m) to 1
// (just before m + 1), `out` from 0 (the ring's inner edge) to 1 (the bezel).
struct Spot {
  QPointF at;
  double angle;  // degrees clockwise from the top
};

Spot GapSpot(const DialGeometry& dial, int month, double across, double out) {
  // An `across` of -1 to 1 covers 5 to 25 degrees past the month's numeral. Values slightly
  // outside are used too: 1.1 gives 26 degrees, 4 short of the next numeral.
  const double angle = DialGeometry::MonthAngle(month) + 15.0 + across * 10.0;
  const double inner = dial.RingInner() + dial.size / 120.0;
  // At `out` = 1 the spot is still size / 22 short of the bezel, which leaves room for the
  // ornament's own extent. With size 240 the radius runs from 74 to about 105.6.
  const double radius = inner + out * (dial.bezelInner - dial.size / 22.0 - inner);
  return {dial.At(radius, angle), angle};
}

// Where grass grows: on the bezel's inner edge.
Spot FootSpot(const DialGeometry& dial, int month, double across) {
  const double angle = DialGeometry::MonthAngle(month) + 15.0 + across * 10.0;
  // The root lies slightly beyond the sky's edge, 1 pixel at size 240, so no gap shows between
  // grass and bezel.
  return {dial.At(dial.bezelInner + dial.size / 240.0, angle), angle};
}

// An ornament in a gap: after month `month`, at `across` and `out` (as GapSpot), of `size`
// pixels in the 240-pixel picture, turned by `turn` degrees.
struct Place {
  int month;
  double across;
  double out;
  double size;
  double turn;
  bool inSmallest;  // kept in the simplified 60-pixel picture
};

// The 120-pixel picture leaves out the smallest ornaments; the 60-pixel one keeps only a few.
constexpr double kSmallestAt120 = 4.6;

bool Shown(const DialGeometry& dial, const Place& place) {
  // The simplified picture goes by the flag alone, whatever the size. Otherwise the unscaled table
  // size is compared, so 4.6 itself still appears at 120 pixels and 4.5 does not.
  if (dial.simplified) return place.inSmallest;
  return dial.size >= 240 || place.size >= kSmallestAt120;
}

// The 60-pixel picture draws its few ornaments small and in the middle of their gaps.
constexpr double kLargestAt60 = 2.8;
constexpr double kAcrossAt60 = 0.25;

QPointF At(const DialGeometry& dial, const Place& place) {
  // The angle alone is drawn in towards the middle of the gap; `out` stays as given.
  const double across = dial.simplified ? place.across * kAcrossAt60 : place.across;
  return GapSpot(dial, place.month, across, place.out).at;
}

double SizeOf(const DialGeometry& dial, const Place& place, double s) {
  // The cap comes after scaling: 9.5 * 0.32 = 3.04 is cut to 2.8, while 8.5 gives 2.72 and passes
  // unchanged.
  return dial.simplified ? std::min(place.size * s, kLargestAt60) : place.size * s;
}

const QColor kSnow(236, 246, 255);
const QColor kIce(190, 220, 255);
const QColor kStarlight(255, 244, 196);
const QColor kPetal(255, 178, 204);
const QColor kPalePetal(255, 220, 232);

void DrawWinter(Canvas& canvas, const DialGeometry& dial, double s) {
  const Place flakes[] = {
      {12, 0.15, 0.6, 9.0, 10, true}, {1, -0.1, 0.3, 7.5, 25, false},  {12, -0.7, 0.08, 4.2, 0, false},
      {1, 0.45, 0.95, 4.8, 5, false}, {1, 0.95, 0.25, 3.6, 15, false}, {12, 0.95, 1.02, 3.4, 20, false},
  };
  const Place sparkles[] = {
      {12, -0.35, 1.0, 6.0, 0, false}, {1, 0.55, 0.6, 6.5, 0, true},   {12, 0.7, 0.05, 4.0, 0, false},
      {1, -0.55, 0.95, 3.6, 0, false}, {12, -1.1, 0.5, 3.0, 0, false}, {1, 1.1, 0.9, 3.2, 0, false},
  };
  for (const Place& p : flakes) {
    if (Shown(dial, p)) {
      // The tint is chosen by the table size, so a flake keeps its colour in every picture it
      // appears in.
      DrawSnowflake(canvas, At(dial, p), SizeOf(dial, p, s), p.turn, p.size > 5 ? kSnow : kIce);
    }
  }
  for (const Place& p : sparkles) {
    if (Shown(dial, p)) DrawSparkle(canvas, At(dial, p), SizeOf(dial, p, s), kStarlight);
  }
}

void DrawSpring(Canvas& canvas, const DialGeometry& dial, double s) {
  const Place blossom{3, 0.0, 0.5, 10.0, 8, true};
  // The factor is applied outside SizeOf and so lifts the blossom above the cap: 10.0 * 0.32 is
  // cut to 2.8, then becomes 3.36.
  DrawBlossom(canvas, At(dial, blossom), SizeOf(dial, blossom, s) * (dial.simplified ? 1.2 : 1.0),
              blossom.turn);
  if (!dial.simplified) {
    // These two bypass Place and Shown, which is why they need the check for the simplified
    // picture themselves.
    DrawBlossom(canvas, GapSpot(dial, 2, 0.35, 0.95).at, 6.5 * s, 30);
    DrawBlossom(canvas, GapSpot(dial, 4, -0.25, 0.1).at, 5.5 * s, 50);
  }
  const Place petals[] = {
      {2, -0.2, 0.3, 6.5, 40, true},    {2, 0.6, 0.45, 5.5, 75, false},    {2, -0.7, 0.75, 4.6, -20, false},
      {3, 0.75, 0.95, 5.0, 120, false}, {3, -0.8, 0.08, 4.6, 200, false},  {3, 0.85, 0.15, 4.2, 150, false},
      {4, 0.35, 0.55, 6.5, 160, true},  {4, -0.55, 0.85, 5.0, 230, false}, {4, 0.9, 0.95, 4.4, 100, false},
      {4, 0.6, 0.05, 4.0, 20, false},   {2, 1.05, 0.0, 3.8, 300, false},
  };
  for (const Place& p : petals) {
    if (Shown(dial, p)) {
      // The turn doubles as the colour choice: 75 and 120 divide by 3 and are pale, 40 is not.
      // Changing a petal's turn can therefore change its colour.
      DrawPetal(canvas, At(dial, p), SizeOf(dial, p, s), p.turn,
                static_cast<int>(p.turn) % 3 == 0 ? kPalePetal : kPetal);
    }
  }
}

void DrawEarlySummer(Canvas& canvas, const DialGeometry& dial, double s) {
  // A meadow along the bezel from past 5 to past 6, tallest between them.
  const QColor greens[] = {QColor(72, 178, 72), QColor(112, 206, 84), QColor(46, 146, 70),
                           QColor(140, 216, 96)};
  Random random(5);
  const int blades = dial.simplified ? 6 : 30;
  for (int i = 0; i < blades; ++i) {
    // Spreads the blades evenly from 124 to 156 degrees, with a little jitter so that the spacing
    // doesn't look regular; the numeral 6 is at 150, where `across` is 1.5.
    const double across = -1.1 + 3.2 * i / (blades - 1) + random.Uniform(-0.04, 0.04);
    const Spot foot = FootSpot(dial, 5, across);
    // Tall in the gap, short under the numeral 6 and beyond it.
    const double tall = across < 0.9 ? 1.0 - 0.25 * std::abs(across) : across < 1.5 ? 0.42 : 0.55;
    const double height = (dial.simplified ? 16.0 * tall : random.Uniform(18.0, 28.0) * tall) * s;
    // A foot's angle points from the centre outwards, so adding 180 makes the blade grow inwards;
    // the random part leans it by up to 16 degrees.
    DrawGrassBlade(canvas, foot.at, height, foot.angle + 180 + random.Uniform(-16, 16),
                   random.Uniform(-0.35, 0.35) * height, greens[i % 4]);
  }
}

void DrawSummer(Canvas& canvas, const DialGeometry& dial, double s) {
  struct Burst {
    Place place;
    QColor colour;
    int rays;
  };
  const Burst bursts[] = {
      {{7, 0.05, 0.5, 14.0, 0, true}, QColor(255, 116, 96), 14},
      {{6, 0.1, 0.3, 9.0, 8, false}, QColor(255, 212, 96), 12},
      {{7, -0.75, 0.05, 6.0, 12, false}, QColor(126, 236, 160), 10},
      {{7, 0.85, 0.1, 6.5, 20, false}, QColor(168, 176, 255), 10},
      {{6, 0.75, 0.85, 4.5, 0, false}, QColor(255, 150, 214), 8},
      {{7, 0.9, 0.95, 4.0, 6, false}, QColor(255, 236, 150), 8},
  };
  for (const Burst& b : bursts) {
    if (!Shown(dial, b.place)) continue;
    // Eight rays replace the table's 14, since the burst has a radius of only 2.8 pixels there.
    const int rays = dial.simplified ? 8 : b.rays;
    DrawFirework(canvas, At(dial, b.place), SizeOf(dial, b.place, s), b.colour, rays, b.place.turn);
  }
}

void DrawMoonViewing(Canvas& canvas, const DialGeometry& dial, double s) {
  // Ears of grass between 8 and 9, bowing towards the 9.
  const QColor leaf(120, 150, 70);
  const double ears[][3] = {{-0.6, 30, 7}, {-0.1, 37, 9}, {0.4, 33, 8}, {0.85, 24, 6}};
  const int count = dial.simplified ? 1 : 4;
  for (int i = 0; i < count; ++i) {
    // Each row holds `across`, the height and the bend, the last two in 240-pixel units. The
    // simplified picture takes row 1, the tallest.
    const double* ear = ears[dial.simplified ? 1 : i];
    const Spot foot = FootSpot(dial, 8, ear[0]);
    if (!dial.simplified) {
      // The leaf blade goes down first, so the ear lies over it. It leans 30 degrees anticlockwise
      // and bends opposite to the ear, so that the two spread apart.
      DrawGrassBlade(canvas, foot.at, ear[1] * 0.45 * s, foot.angle + 180 - 30, -ear[2] * 0.5 * s, leaf);
    }
    DrawGrassEar(canvas, foot.at, ear[1] * s, foot.angle + 180 + ear[0] * 6, ear[2] * s);
  }
}

void DrawAutumn(Canvas& canvas, const DialGeometry& dial, double s) {
  const QColor red(218, 50, 38);
  const QColor orange(242, 130, 36);
  const QColor yellow(248, 200, 54);
  const QColor crimson(196, 30, 70);
  struct Leaf {
    Place place;
    QColor colour;
  };
  const Leaf leaves[] = {
      {{9, 0.0, 0.55, 9.5, -20, true}, red},        {{10, 0.2, 0.3, 8.5, 35, true}, orange},
      {{11, -0.1, 0.65, 8.0, 160, true}, yellow},   {{9, -0.75, 0.08, 5.5, 60, false}, yellow},
      {{9, 0.7, 1.0, 5.0, 140, false}, orange},     {{10, -0.65, 0.95, 6.0, -70, false}, crimson},
      {{11, 0.7, 0.95, 5.0, 100, false}, red},      {{10, 0.85, 0.9, 4.5, 200, false}, yellow},
      {{11, -0.85, 0.05, 4.5, 20, false}, crimson},
  };
  for (const Leaf& l : leaves) {
    if (Shown(dial, l.place)) {
      DrawMapleLeaf(canvas, At(dial, l.place), SizeOf(dial, l.place, s), l.place.turn, l.colour);
    }
  }
  const Place stars[] = {
      {11, 0.6, 0.2, 4.5, 10, true},    {10, 0.95, 0.45, 3.4, 0, false},  {9, 0.65, 0.3, 3.0, 20, false},
      {11, 0.05, 1.02, 3.2, 30, false}, {10, -0.15, 0.02, 2.8, 5, false},
  };
  for (const Place& p : stars) {
    if (Shown(dial, p)) {
      DrawStar(canvas, At(dial, p), SizeOf(dial, p, s), p.turn, kStarlight);
    }
  }
}

// Faint stars sprinkled over the sky of the ring, away from the numerals.
void DrawStarField(Canvas& canvas, const DialGeometry& dial, double s) {
  if (dial.simplified) return;
  Random random(1);
  // An upper limit: stars that would fall on a numeral are skipped below and not replaced.
  const int stars = dial.size >= 240 ? 70 : 30;
  for (int i = 0; i < stars; ++i) {
    const double angle = random.Uniform(0, 360);
    const double radius = random.Uniform(dial.RingInner() + 2 * s, dial.bezelInner - 2 * s);
    const double brightness = random.Uniform(0.25, 0.75);
    // The signed distance to the nearest numeral, from -15 to 15: 355 degrees gives -5, where a
    // plain modulo would give 25 and miss the numeral at the top.
    const double nearest = std::remainder(angle, 30.0);
    // Both conditions must hold, so stars may still lie above or below a numeral. At size 240 the
    // kept-free band runs from radius 80.55 to 109.95. Skipping happens before the draw for `dot`,
    // so changing this test also shifts the stars that follow.
    if (std::abs(nearest) < 8 && std::abs(radius - dial.numeralRadius) < dial.numeralHeight * 0.7) continue;
    const QColor colour(230, 236, 255, static_cast<int>(255 * brightness));
    const double dot = std::max(0.45, random.Uniform(0.4, 0.8) * s);
    canvas.FillCircle(dial.At(radius, angle), dot, colour);
  }
}

}  // namespace

void DrawSeasons(Canvas& canvas, const DialGeometry& dial) {
  // Ornament sizes are given for the 240-pixel picture; the smaller pictures enlarge them a little
  // so that they stay recognisable.
  const double s = dial.size >= 240 ? 1.0 : dial.size >= 120 ? 0.56 : 0.32;
  // The star field goes first, so that the ornaments cover its dots instead of being speckled by
  // them.
  DrawStarField(canvas, dial, s);
  DrawWinter(canvas, dial, s);
  DrawSpring(canvas, dial, s);
  DrawEarlySummer(canvas, dial, s);
  DrawSummer(canvas, dial, s);
  DrawMoonViewing(canvas, dial, s);
  DrawAutumn(canvas, dial, s);
}

}  // namespace lunacron::pictures
