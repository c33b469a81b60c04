/*
 * Runs the clock window from start-up to shutdown. Load moves the settings into the program and
 * menu objects, sizes and places the window and shows it; from then on events drive the drawing.
 * DrawMojiban composes the face from picture, moon shading and dial marks, while DrawWatch draws
 * the watch for a given time on the same surface. The flags sizing_ and unloaded_ hold composition
 * back while the window is being sized and after its shutdown. Unload saves the state and only
 * hides the window, because one of its handlers may still be running.
 */
#include "window/frm_main.h"

#include <cmath>

#include "clock/minute_timer.h"
#include "clock/watch_drawing.h"
#include "moon/moon_shading.h"
#include "settings/file_system.h"
#include "settings/size_class.h"
#include "window/frm_menu.h"
#include "window/program.h"
#include "window/screen_placement.h"
#include "window/settings_keys.h"
#include "window/twips.h"

namespace lunacron {
namespace {

constexpr const char* kLauncherApplication = "Telvo";
constexpr const char* kLauncherSection = "Utility\\TORVASH";

}  // namespace

frmMain::frmMain(Program& program, std::unique_ptr<ClockWindowView> view)
    : program_(program), view_(std::move(view)), events_(program, *this) {
  view_->SetEvents(&events_);
  // The timer runs from construction on, with a full minute before the first tick; later intervals
  // are set by the tick itself.
  view_->MinuteTimer().Start(kFirstTimerInterval);
}

// Members are destroyed in reverse order, so events_ goes before view_. Detaching first keeps the
// view from holding a pointer to a listener that is gone.
frmMain::~frmMain() { view_->SetEvents(nullptr); }

int frmMain::PictureIndex() const { return PictureIndexOf(program_.NowSize); }
int frmMain::FacePixels() const { return lunacron::FacePixels(program_.NowSize); }

// Each axis uses its own scale. At 15 twips per pixel a window at pixel 223 gives 3345 twips.
double frmMain::LeftTwips() const { return PixelsToTwips(view_->Geometry().left, view_->TwipsPerPixelX()); }
double frmMain::TopTwips() const { return PixelsToTwips(view_->Geometry().top, view_->TwipsPerPixelY()); }

void frmMain::MoveTwips(double left, double top) {
  view_->Move(TwipsToPixels(left, view_->TwipsPerPixelX()), TwipsToPixels(top, view_->TwipsPerPixelY()));
}

// The order matters: the ini path is set before the first setting is read, NowSize is read before
// the window is sized, and the window has its final size before it is placed and given its round
// shape. It is shown last, so none of this is seen happening.
void frmMain::Load() {
  RegisterWithLauncher();
  program_.SetIniPath();
  program_.SetAppFolder();
  program_.LoadNewMoonTable();
  ApplyTraySetting();
  ApplyFaceCheckMarks();
  const TwipsPlace place = ReadSavedPlace();
  program_.NowSize = program_.Read(kNowSizeSetting);
  ApplyStacking();
  program_.Menu().mnuNT = program_.Read(kNTSetting);
  SizeComposingNothing();
  MoveOnScreen(place);
  view_->ApplyRoundShape();
  program_.MainLoaded = 1;
  view_->Show();
  // The tray icon after the window, which need not wait for the tray host.
  if (program_.TraySetting == 1) program_.LoadTaskTray();
}

void frmMain::RegisterWithLauncher() {
  UserStore& store = program_.Services().userStore;
  // The empty default makes a missing entry and an empty one look alike; either way nothing is
  // written.
  if (store.Read(kLauncherApplication, kLauncherSection, "Version", "").empty()) return;
  store.Write(kLauncherApplication, kLauncherSection, "Tuika 1", "ルナクロン");
  store.Write(kLauncherApplication, kLauncherSection, "TuikaName 1", "Lunacron");
}

void frmMain::ApplyTraySetting() {
  program_.TraySetting = program_.Read(kTraySetting);
  // Only the value 1 counts as on: a 2 would leave the mark off, and Load would add no icon.
  program_.Menu().mnuTaskTray = program_.TraySetting == 1;
}

// Marks are only switched on here; otherwise they keep the value the menu form began with.
void frmMain::ApplyFaceCheckMarks() {
  if (program_.ReadsTrue(kUseLineMojibanSetting)) program_.Menu().mnuUseLineMojiban = true;
  if (program_.ReadsTrue(kMitikakeSetting)) program_.Menu().mnuSetMitikake = true;
}

frmMain::TwipsPlace frmMain::ReadSavedPlace() {
  // The defaults are the window's present place, the design place of a window not yet moved.
  // The place is kept in twips until the window, sized, moves there once.
  TwipsPlace place;
  place.top = program_.Read(kTopSetting, kDesignTop);
  place.left = program_.Read(kLeftSetting, kDesignLeft);
  return place;
}

void frmMain::ApplyStacking() {
  const bool onTop = program_.Read(kAlwaysOnTopSetting);
  if (onTop) view_->SetAlwaysOnTop(true);
  program_.Menu().AlwaysOnTop = onTop;
}

void frmMain::SizeComposingNothing() {
  // If the view reports the new size during the call, Resize and DrawMojiban return at once.
  // Without the flag the face would be composed before the window has its place and shape.
  sizing_ = true;
  view_->Resize(FacePixels(), FacePixels());
  sizing_ = false;
}

void frmMain::MoveOnScreen(TwipsPlace place) {
  // Takes width and height from the window itself, so the sizing must have been done before; only
  // left and top come from the saved place.
  PixelRect window = view_->Geometry();
  window.left = TwipsToPixels(place.left, view_->TwipsPerPixelX());
  window.top = TwipsToPixels(place.top, view_->TwipsPerPixelY());
  const PixelRect placed = PlaceOnScreens(window, view_->ScreenAreas());
  view_->Move(placed.left, placed.top);
}

void frmMain::KeepOnScreens() {
  const PixelRect now = view_->Geometry();
  const PixelRect placed = PlaceOnScreens(now, view_->ScreenAreas());
  // A window that is already well placed gets no move at all.
  if (placed != now) view_->Move(placed.left, placed.top);
}

void frmMain::Unload() {
  // Set first, so that a handler running during or after the steps below composes nothing more.
  unloaded_ = true;
  program_.Write(kTopSetting, TopTwips());
  program_.Write(kLeftSetting, LeftTwips());
  program_.Write(kAlwaysOnTopSetting, program_.Menu().AlwaysOnTop);
  program_.Write(kNTSetting, program_.Menu().mnuNT);
  program_.MainLoaded = 0;
  // Comes after the writes, which still read AlwaysOnTop and mnuNT from the menu form.
  program_.UnloadMenu();
  // The window goes off the screen now; its object goes once the present event is done.
  view_->MinuteTimer().Stop();
  view_->Hide();
}

void frmMain::DrawWatch() { lunacron::DrawWatch(view_->Surface(), program_.Services().clock.Now()); }

void frmMain::DrawMojiban() { DrawMojiban(program_.Services().clock.Now()); }

// True only if a user picture was loaded for the present size. False covers no folder, no file and
// a refused file. In the last case a message box has been open, so the form may be unloaded by the
// time this returns.
bool frmMain::LoadUserPicture() {
  const int k = PictureIndex();
  const int n = FacePixels();
  const std::string& folder = program_.Places().userData;
  if (folder.empty()) return false;
  for (const char* extension : {".bmp", ".jpg", ".gif"}) {
    // With NowSize 0 the index is 1: useimage1.bmp is looked for first, then .jpg, then .gif.
    const std::string path = folder + "useimage" + std::to_string(k) + extension;
    // Whatever exists by that name counts; the view refuses what is no regular picture file.
    if (KindOfPath(path) == PathKind::kNone) continue;
    if (view_->Pictures().LoadPicture(k, path, n)) return true;
    program_.Services().messages.Show("useimage" + std::to_string(k) + " の大きさは " + std::to_string(n) +
                                      " ドット（ピクセル）四方にしてください。");
    return false;  // only the first existing name is tried
  }
  return false;
}

void frmMain::ShowFacePicture() { view_->Surface().SetFaceLayer(view_->Pictures().Picture(PictureIndex())); }

void frmMain::RelightMoon(double fraction) {
  // The menu's check mark chooses the drawing path; without a menu form it is off.
  const frmMenu* menu = program_.LoadedMenu();
  FaceSurface& surface = view_->Surface();
  ShadeMoon(view_->Pictures().Picture(PictureIndex()), surface, surface, fraction, menu && menu->mnuNT,
            program_.NowSize);
}

void frmMain::DrawMojiban(Instant now) {
  if (sizing_ || unloaded_) return;
  const bool userPicture = LoadUserPicture();
  if (unloaded_) return;  // closed, or the program quit, while the picture's box was open
  const double fraction = program_.MoonPhase(now);
  // A negative fraction takes the unlit branch, even with the setting on.
  if (program_.ReadsTrue(kMitikakeSetting) && fraction >= 0) {
    // Without a user picture the face layer is not reset before the shading, so a caller that
    // needs a fresh one, such as Resize, calls ShowFacePicture first.
    if (userPicture) ShowFacePicture();
    RelightMoon(fraction);
  } else {
    ShowFacePicture();
    view_->Surface().Repaint();
  }
  // Tests for false, not for the absence of true: a value that reads as neither still gets its
  // dial marks.
  if (program_.ReadsFalse(kUseLineMojibanSetting)) return;
  DrawDialMarks(view_->Surface());
}

void frmMain::Resize() {
  if (sizing_ || view_->IsMinimized()) return;
  ShowFacePicture();
  DrawMojiban();
}

void frmMain::Paint() { DrawWatch(); }

void frmMain::MouseDown(MouseButton button) {
  if (button == MouseButton::kRight) {
    // The chosen command can unload this form while the call runs, so nothing here touches the
    // form afterwards.
    program_.Menu().PopUpMenu();
  } else {
    view_->StartSystemMove();
  }
}

void frmMain::Timer1Tick() {
  const Instant now = program_.Services().clock.Now();
  // One clock reading serves the re-arming, the drawing and the hour check, so they cannot
  // disagree when a minute turns between them.
  RearmMinuteTimer(view_->MinuteTimer(), now);
  lunacron::DrawWatch(view_->Surface(), now);
  const int hour = HourOf(now);
  // Composes the face anew once a day, so the moon follows the date. The 23:59 tick leaves 23 in
  // lastHour_, the 00:00 tick sees 0 and composes, and the 00:01 tick compares 0 with 0 and does
  // not.
  if (lastHour_ == 23 && hour == 0) DrawMojiban(now);
  lastHour_ = hour;
}

void frmMain::CloseRequested() { program_.UnloadMain(); }

void frmMain::ScreensChanged() {
  if (!unloaded_ && !sizing_) KeepOnScreens();
}

}  // namespace lunacron
