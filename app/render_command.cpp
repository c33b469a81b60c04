#include "app/render_command.h"

#include <QImage>
#include <cstdio>

#include "clock/watch_drawing.h"
#include "qt/face_canvas.h"
#include "qt/system_clock.h"

namespace lunacron {

int RunRenderCommand(const CommandLine& line) {
  const Instant at = line.at.value_or(SystemClock().Now());
  FaceCanvas canvas(line.sizePixels.value_or(120));
  canvas.SetPaintHandler([&] { DrawWatch(canvas, at); });
  if (line.marks) DrawDialMarks(canvas);
  canvas.Repaint();
  if (!canvas.Screen().save(QString::fromStdString(line.renderFile), "PNG")) {
    std::fprintf(stderr, "lunacron: cannot write %s\n", line.renderFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lunacron
