#pragma once

#include "clock/hand_angles.h"
#include "ui/canvas.h"

namespace lunacron {

// Face coordinates: 12000 units across, origin at the centre, y down.
inline constexpr double kFaceUnits = 12000;
void SetFaceScale(Canvas& canvas);

// Clears to the face layer and draws the three hands and the centre cap.
void DrawWatch(Canvas& canvas, Instant now);
void DrawHands(Canvas& canvas, const HandAngles& angles);

// The 60 dots and 12 ticks, drawn into the face layer.
void DrawDialMarks(Canvas& canvas);

}  // namespace lunacron
