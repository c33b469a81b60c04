/*
 * Renders with the Qt window view: it sets up a Program whose clock stands still and whose
 * messages go to standard error, then leaves the composing to RenderFace and supplies the saving.
 */
#include "app/render_command.h"

#include <QImage>

#include "app/qt_services.h"
#include "app/render_face.h"
#include "qt/clock_window_view.h"

namespace lunacron {

int RunRenderCommand(const CommandLine& line) {
  QtServices qt;
  FixedClock clock(line.at.value_or(qt.clock.Now()));
  ErrorOutput messages;
  Program program({clock, messages, *qt.shell, qt.userStore, qt.host}, QtServices::Factories());
  auto view = std::make_unique<QtClockWindowView>();
  // Taken before the view is moved away: the move empties the pointer, but the window stays where
  // it is for the callback.
  QtClockWindowView& window = *view;
  return RenderFace(line, program, std::move(view), [&] {
    window.Drawing().PaintPending();
    return window.Drawing().Screen().save(QString::fromStdString(line.renderFile),
                                          PictureFormatName(line.renderFormat));
  });
}

}  // namespace lunacron
