#pragma once

#include <QImage>
#include <QPainterPath>

#include "tools/pictures/canvas.h"
#include "tools/pictures/moon_map.h"

namespace lunacron::pictures {

// The program icon of `size` pixels square (32 or 16): the full moon with two gold clock
// hands, transparent round the disc.
QImage DrawProgramIcon(const MoonMap& map, int size);

// The program icon's two gold hands at ten past ten round `centre`, reaching about half and four
// fifths of `radius`, `width` across at the hub, with a dark edge of `edge` and a hub of radius `hub`.
void DrawTenPastTen(Canvas& canvas, QPointF centre, double radius, double width, double edge, double hub);

// A tapered gold hand from `centre` to `length` at `degrees` clockwise from the top.
QPainterPath ClockHand(QPointF centre, double length, double width, double degrees);

}  // namespace lunacron::pictures
