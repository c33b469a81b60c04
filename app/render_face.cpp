/*
 * Composes the face in a window view through the same form the clock uses, then has the caller's
 * function save it. The size class must be set before the pixels are worked out and the view
 * resized, and the form's Resize comes after the view's.
 */
#include "app/render_face.h"

#include <cstdio>

#include "clock/watch_drawing.h"
#include "settings/size_class.h"
#include "window/frm_main.h"
#include "window/settings_keys.h"

namespace lunacron {

void ErrorOutput::Show(const std::string& text, const std::string&) {
  std::fprintf(stderr, "lunacron: %s\n", text.c_str());
}

int RenderFace(const CommandLine& line, Program& program, std::unique_ptr<ClockWindowView> window,
               const std::function<bool()>& write) {
  program.SetIniPath();
  program.SetAppFolder();
  program.LoadNewMoonTable(MadeTable::kInMemoryOnly);
  // The per-point drawing path gives the same pixels, so NT is not read.
  program.NowSize =
      line.sizePixels ? SizeClassOfFace(*line.sizePixels).value_or(0) : program.Read(kNowSizeSetting);

  // Kept because the form takes over the pointer in the next line.
  ClockWindowView& view = *window;
  frmMain form(program, std::move(window));
  const int size = FacePixels(program.NowSize);
  view.Resize(size, size);
  form.Resize();
  // Drawn after the form's Resize, so that composing the face does not cover the marks.
  if (line.marks && program.ReadsFalse(kUseLineMojibanSetting)) DrawDialMarks(view.Surface());

  if (!write()) {
    std::fprintf(stderr, "lunacron: cannot write %s\n", line.renderFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace lunacron
