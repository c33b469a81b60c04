#pragma once

#include <QColor>
#include <QPointF>

#include "tools/pictures/canvas.h"
#include "tools/pictures/dial_geometry.h"

namespace lunacron::pictures {

// Single ornaments. `rotation` is in degrees, clockwise; `up` is the direction, in degrees
// clockwise from the picture's top, in which grass and stems grow.
void DrawSnowflake(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour);
void DrawSparkle(Canvas& canvas, QPointF centre, double radius, const QColor& colour);
void DrawStar(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour);
void DrawPetal(Canvas& canvas, QPointF centre, double length, double rotation, const QColor& colour);
void DrawBlossom(Canvas& canvas, QPointF centre, double radius, double rotation);
void DrawGrassBlade(Canvas& canvas, QPointF base, double height, double up, double bend,
                    const QColor& colour);
void DrawFirework(Canvas& canvas, QPointF centre, double radius, const QColor& colour, int rays,
                  double rotation);
void DrawGrassEar(Canvas& canvas, QPointF base, double height, double up, double bend);
void DrawMapleLeaf(Canvas& canvas, QPointF centre, double radius, double rotation, const QColor& colour);

// The seasons round the ring, in the gaps between the numerals: snow and stars round 12 to 2,
// blossom petals 2 to 5, grass 5 and 6, fireworks 7 and 8, ears of grass 8 and 9, coloured
// leaves and stars 9 to 12; and a few faint stars over the whole ring.
void DrawSeasons(Canvas& canvas, const DialGeometry& dial);

}  // namespace lunacron::pictures
