/*
 * Draws the moon's disc with its outline and lays the two clock hands over it. Later shapes cover
 * earlier ones, so the long hand crosses over the short one and the hub goes on last, over both.
 * Below 24 pixels the lines, hands and hub are made thinner to suit the coarser grid.
 */
#include "tools/pictures/program_icon.h"

#include "tools/pictures/canvas.h"
#include "tools/pictures/moon_photo.h"

namespace lunacron::pictures {

namespace {

const QColor kGold(236, 190, 40);
const QColor kGoldEdge(70, 44, 0);
const QColor kOutline(24, 24, 34);

// The hands show ten past ten: the short one towards 10, the long one towards 2.
constexpr double kShortHandDegrees = 305.0;
// Ten minutes are 10 * 6 = 60 degrees; by then the short hand has moved 10 * 0.5 = 5 degrees past
// the 300 of ten o'clock.
constexpr double kLongHandDegrees = 60.0;

// A tapered hand from the centre to `length` at `degrees` clockwise from the top.
Path Hand(QPointF centre, double length, double width, double degrees) {
  // Built upright round the origin, pointing to negative y, so that the rotation turns it about
  // the clock's centre. It narrows from `width` to 0.64 of it at the tip.
  Path hand;
  hand.MoveTo({-width / 2, width * 0.8});
  hand.LineTo({-width * 0.32, -length});
  hand.LineTo({width * 0.32, -length});
  hand.LineTo({width / 2, width * 0.8});
  hand.Close();
  return hand.Mapped(Affine::Compose(Affine::Rotation(degrees), Affine::Translation(centre)));
}

// Gold with a dark edge.
void DrawGold(Canvas& canvas, const Path& shape, double edge) {
  canvas.Fill(shape, kGold);
  canvas.Stroke(shape, edge, kGoldEdge);
}

}  // namespace

QImage DrawProgramIcon(const MoonMap& map, int size) {
  const double centre = size / 2.0;
  const double radius = centre - 0.5;
  const bool small = size < 24;
  Canvas canvas(size, size, Qt::transparent);

  // Rendered at the canvas's size because the paint reads it by picture pixel. The paint holds a
  // pointer to a photograph, so this one must outlive it.
  const GreyPicture photo = RenderMoonPhoto(map, size, {centre, centre}, radius);
  const QPointF middle(centre, centre);
  canvas.FillCircle(middle, radius - 0.5, Paint::Photograph(photo));
  canvas.StrokeCircle(middle, radius - 0.5, small ? 0.9 : 1.0, kOutline);

  const double width = small ? 2.1 : 3.6;
  DrawTenPastTen(canvas, middle, radius, width, small ? 0.6 : 1.0, width * (small ? 0.45 : 0.55));
  return canvas.ToImage(QImage::Format_ARGB32);
}

void DrawTenPastTen(Canvas& canvas, QPointF centre, double radius, double width, double edge, double hub) {
  DrawGold(canvas, Hand(centre, radius * 0.52, width, kShortHandDegrees), edge);
  DrawGold(canvas, Hand(centre, radius * 0.8, width * 0.85, kLongHandDegrees), edge);
  canvas.FillCircle(centre, hub, kGold);
  canvas.StrokeCircle(centre, hub, edge, kGoldEdge);
}

}  // namespace lunacron::pictures
