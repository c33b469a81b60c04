#include "app/render_command.h"

#include <QImage>
#include <cstdio>

#include "app/qt_services.h"
#include "clock/watch_drawing.h"
#include "qt/clock_window_view.h"
#include "settings/size_class.h"
#include "window/frm_main.h"
#include "window/settings_keys.h"

namespace lunacron {
namespace {

class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant at) : at_(at) {}
  Instant Now() const override { return at_; }

 private:
  Instant at_;
};

// Without a window, messages go to standard error.
class ErrorOutput final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string&) override {
    std::fprintf(stderr, "lunacron: %s\n", text.c_str());
  }
};

}  // namespace

int RunRenderCommand(const CommandLine& line) {
  QtServices qt;
  FixedClock clock(line.at.value_or(qt.clock.Now()));
  ErrorOutput messages;
  Program program({clock, messages, *qt.shell, qt.userStore, qt.host}, QtServices::Factories());

  // The start-up's reads that decide the face, without its writes.
  program.SetIniPath();
  program.SetAppFolder();
  program.LoadNewMoonTable(MadeTable::kInMemoryOnly);
  // The per-point drawing path gives the same pixels, so NT is not read.
  program.NowSize =
      line.sizePixels ? SizeClassOfFace(*line.sizePixels).value_or(0) : program.Read(kNowSizeSetting);

  auto view = std::make_unique<QtClockWindowView>();
  QtClockWindowView& window = *view;
  frmMain form(program, std::move(view));
  const int size = FacePixels(program.NowSize);
  window.Resize(size, size);
  form.Resize();
  if (line.marks && program.ReadsFalse(kUseLineMojibanSetting)) {
    DrawDialMarks(window.Surface());
  }

  window.Drawing().PaintPending();
  if (!window.Drawing().Screen().save(QString::fromStdString(line.renderFile),
                                      PictureFormatName(line.renderFormat))) {
    std::fprintf(stderr, "lunacron: cannot write %s\n", line.renderFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lunacron
