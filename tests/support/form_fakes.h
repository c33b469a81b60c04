#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/size_class.h"
#include "settings/utf8_path.h"
#include "support/recording_canvas.h"
#include "support/unique_folder.h"
#include "ui/clock.h"
#include "ui/clock_window_view.h"
#include "ui/desktop_shell.h"
#include "ui/login_start.h"
#include "ui/menu_view.h"
#include "ui/message_box.h"
#include "ui/program_host.h"
#include "ui/user_store.h"
#include "window/frm_main.h"
#include "window/program.h"

namespace lunacron::fakes {

// The settings file that closing the window writes after a first start with no settings file.
inline constexpr const char* kFirstCloseSettings =
    "[frmMain]\r\nTop=1185\r\nLeft=3345\r\nAlwaysOnTop=True\r\nNT=False\r\n[TaskTray]\r\nSetting=0\r\n";

// A journal that every fake writes to, so tests can check the order across them.
using Journal = std::vector<std::string>;

class FakeClock final : public Clock {
 public:
  Instant now = MakeInstant({2000, 1, 10, 6, 0, 0});
  mutable int reads = 0;
  Instant Now() const override {
    ++reads;
    return now;
  }
};

class FakeTimer final : public Timer {
 public:
  bool running = false;
  int interval = 0;
  std::vector<int> starts;
  void Stop() override { running = false; }
  void Start(int ms) override {
    running = true;
    interval = ms;
    starts.push_back(ms);
  }
};

class FakeMessages final : public MessageBoxes {
 public:
  explicit FakeMessages(Journal& journal) : journal_(journal) {}
  std::vector<std::pair<std::string, std::string>> shown;  // text, title
  std::function<void()> whileOpen;                         // what the box's event loop runs while it is open
  void Show(const std::string& text, const std::string& title) override {
    shown.emplace_back(text, title);
    journal_.push_back("message " + text);
    if (whileOpen) whileOpen();
  }

 private:
  Journal& journal_;
};

class FakeShell final : public DesktopShell {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> help;
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void ShowHelp(const std::string& path) override { help.push_back(path); }
};

class FakeUserStore final : public UserStore {
 public:
  std::map<std::string, std::string> values;  // "application|section|key"
  std::vector<std::string> writes;
  std::string Read(const std::string& a, const std::string& s, const std::string& k,
                   const std::string& d) override {
    const auto it = values.find(a + "|" + s + "|" + k);
    return it == values.end() ? d : it->second;
  }
  void Write(const std::string& a, const std::string& s, const std::string& k,
             const std::string& v) override {
    values[a + "|" + s + "|" + k] = v;
    writes.push_back(a + "|" + s + "|" + k + "=" + v);
  }
};

// Deferred work runs when the test says so, as the event loop would after the present event.
class FakeHost final : public ProgramHost {
 public:
  std::string executable = "/tmp/lunacron-test/lunacron";
  int quits = 0;
  std::deque<std::function<void()>> deferred;
  std::function<void()> onProcessEvents;
  std::vector<int> processed;
  std::vector<std::string> errors;
  std::string ExecutablePath() const override { return executable; }
  void ReportError(const std::string& line) override { errors.push_back(line); }
  void Quit() override { ++quits; }
  void Defer(std::function<void()> work) override { deferred.push_back(std::move(work)); }
  void ProcessEvents(int minimumMs) override {
    processed.push_back(minimumMs);
    if (onProcessEvents) onProcessEvents();
  }
  void RunDeferred() {
    while (!deferred.empty()) {
      auto work = std::move(deferred.front());
      deferred.pop_front();
      work();
    }
  }
};

// The face of the fake window: a recording canvas over a face layer of words.
class FakeFaceSurface final : public Recording<FaceSurface> {
 public:
  explicit FakeFaceSurface(Journal& journal) : journal_(journal) {}
  PixelWords layer;
  // The picture set last, told apart by its place.
  std::function<std::string(const PixelSource&)> nameOf;

  void SetFaceLayer(const PixelSource& picture) override {
    layer = picture.ReadPixels();
    FaceLayerChanged();
    journal_.push_back("face layer = " + (nameOf ? nameOf(picture) : std::string("a picture")));
  }
  ConstPixelRows Rows() const override { return RowsOf(layer); }
  PixelRows WriteRows() override {
    FaceLayerChanged();
    journal_.push_back("write pixels");
    return RowsOf(layer);
  }

 private:
  Journal& journal_;
};

// Pictures of plain words, one colour per size class; files decode to what pictureFiles says.
class FakeFacePictures final : public FacePictures {
 public:
  explicit FakeFacePictures(Journal& journal) : journal_(journal) {
    for (int k = 0; k < 3; ++k)
      pictures[k].words =
          Words(FacePixels(k + kSmallestSizeClass), 0x404040u + static_cast<std::uint32_t>(k));
  }

  struct Source final : PixelSource {
    PixelWords words;
    ConstPixelRows Rows() const override { return RowsOf(words); }
  };
  Source pictures[3];
  // What the window's picture files would decode to: path -> (width, height).
  std::map<std::string, std::pair<int, int>> pictureFiles;

  static PixelWords Words(int size, std::uint32_t word) {
    return {size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), word)};
  }

  const PixelSource& Picture(int k) const override { return pictures[k]; }
  bool LoadPicture(int k, const std::string& path, int size) override {
    journal_.push_back("load " + std::filesystem::path(path).filename().string());
    const auto it = pictureFiles.find(path);
    if (it == pictureFiles.end() || it->second != std::pair{size, size}) return false;
    pictures[k].words = Words(size, 0x00abcdefu);
    journal_.push_back("accept " + std::to_string(k));
    return true;
  }
  std::string NameOf(const PixelSource& picture) const {
    for (int k = 0; k < 3; ++k)
      if (&picture == &pictures[k]) return "picture " + std::to_string(k);
    return "another picture";
  }

 private:
  Journal& journal_;
};

// The clock window over the fake surface and pictures.
class FakeClockWindowView final : public ClockWindowView {
 public:
  explicit FakeClockWindowView(Journal& journal)
      : surface(journal), facePictures(journal), journal_(journal) {
    surface.layer = FakeFacePictures::Words(120, 0);
    surface.nameOf = [this](const PixelSource& picture) { return facePictures.NameOf(picture); };
    surface.paintHandler = [this] {
      if (events) events->Paint();
    };
  }

  ClockWindowEvents* events = nullptr;
  FakeFaceSurface surface;
  FakeFacePictures facePictures;
  PixelRect geometry{0, 0, 120, 120};
  std::vector<PixelRect> screens{{0, 0, 1024, 768}};
  double twipsPerPixelX = 15;
  double twipsPerPixelY = 15;
  bool minimized = false;
  bool visible = false;
  bool round = false;
  bool alwaysOnTop = false;
  FakeTimer minuteTimer;

  void SetEvents(ClockWindowEvents* e) override { events = e; }
  FaceSurface& Surface() override { return surface; }
  FacePictures& Pictures() override { return facePictures; }
  Timer& MinuteTimer() override { return minuteTimer; }
  double TwipsPerPixelX() const override { return twipsPerPixelX; }
  double TwipsPerPixelY() const override { return twipsPerPixelY; }
  PixelRect Geometry() const override { return geometry; }
  std::vector<PixelRect> ScreenAreas() const override { return screens; }
  int moves = 0;
  void Move(int left, int top) override {
    ++moves;
    geometry.left = left;
    geometry.top = top;
  }
  void Resize(int width, int height) override {
    geometry.width = width;
    geometry.height = height;
    surface.layer = FakeFacePictures::Words(width, 0);
    journal_.push_back("resize " + std::to_string(width));
    if (events) events->Resize();  // a size change raises the size-change event
  }
  void ApplyRoundShape() override {
    round = true;
    journal_.push_back("round");
  }
  void SetAlwaysOnTop(bool on) override {
    alwaysOnTop = on;
    journal_.push_back(on ? "topmost" : "not topmost");
  }
  bool IsMinimized() const override { return minimized; }
  void Show() override {
    visible = true;
    journal_.push_back("show");
    if (events) events->Resize();  // the first showing raises the size-change event
  }
  void Hide() override {
    visible = false;
    journal_.push_back("hide");
  }
  void Focus() override { journal_.push_back("focus"); }
  void StartSystemMove() override { journal_.push_back("system move"); }

 private:
  Journal& journal_;
};

// Chooses the scripted commands in turn; records what each pop-up offered.
class FakePopupMenu final : public PopupMenuView {
 public:
  std::deque<std::optional<int>> choices;
  std::vector<std::vector<MenuEntry>> shown;
  std::function<void()> whileOpen;  // what the event loop runs while the menu is open
  std::optional<int> PopUp(const std::vector<MenuEntry>& entries) override {
    shown.push_back(entries);
    if (whileOpen) whileOpen();
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }
};

// The log-in entry as a flag; writing or removing it fails while `fails` is set.
class FakeLoginStart final : public LoginStart {
 public:
  struct State {
    bool on = false;
    bool fails = false;
  };
  explicit FakeLoginStart(State& state) : state_(state) {}
  bool IsOn() const override { return state_.on; }
  bool TurnOn() override { return Set(true); }
  bool TurnOff() override { return Set(false); }
  std::string Where() const override { return "autostart/lunacron.desktop"; }

 private:
  bool Set(bool on) {
    if (state_.fails) return false;
    state_.on = on;
    return true;
  }
  State& state_;
};

// A program over fakes, in a program folder of the test's own.
class ProgramFixture {
 public:
  Journal journal;
  FakeClock clock;
  FakeMessages messages{journal};
  FakeShell shell;
  FakeUserStore userStore;
  FakeHost host;
  std::filesystem::path folder;
  std::vector<FakeClockWindowView*> windows;  // every clock window made, newest last
  std::vector<FakePopupMenu*> menus;
  FakeLoginStart::State loginStart;
  std::function<void(FakeClockWindowView&)> prepareWindow;
  // Picture files of the program folder and the size they decode to, for every window made.
  std::map<std::string, std::pair<int, int>> pictureFiles;
  FormFactories factories;
  std::unique_ptr<Program> program;

  ProgramFixture() {
    folder = MakeUniqueFolder("lunacron フォーム ");
    host.executable = Utf8FromPath(folder / "lunacron");
    factories.clockWindowView = [this] {
      auto view = std::make_unique<FakeClockWindowView>(journal);
      windows.push_back(view.get());
      for (const auto& [name, size] : pictureFiles)
        view->facePictures.pictureFiles[FolderText() + name] = size;
      if (prepareWindow) prepareWindow(*view);
      return view;
    };
    factories.popupMenuView = [this] {
      auto view = std::make_unique<FakePopupMenu>();
      menus.push_back(view.get());
      return view;
    };
    factories.loginStart = [this] { return std::make_unique<FakeLoginStart>(loginStart); };
  }
  ~ProgramFixture() {
    program.reset();
    std::filesystem::remove_all(folder);
  }

  Program& Make() {
    program = std::make_unique<Program>(ProgramServices{clock, messages, shell, userStore, host}, factories);
    return *program;
  }
  FakeClockWindowView& Window() { return *windows.back(); }
  // The open clock window paints, as the event loop lets it once the present event is done.
  void Paint() {
    if (frmMain* main = program ? program->LoadedMain() : nullptr)
      static_cast<FakeClockWindowView&>(main->View()).surface.PaintPending();
  }
  void AddPicture(const std::string& name, int width, int height) {
    WriteFile(name, "picture");
    pictureFiles[name] = {width, height};
  }
  // A quit request handled by the event loop that runs while a box is open.
  void QuitWhileABoxIsOpen() {
    messages.whileOpen = [this] {
      program->Deliver([this] { program->Quit(); });
      host.RunDeferred();
    };
  }
  // The program folder as the program names it: UTF-8, a '/' before the file name.
  std::string FolderText() const { return Utf8FromPath(folder) + "/"; }
  std::string Ini() const { return Utf8FromPath(folder / "lunacron.ini"); }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder / PathFromUtf8(name), std::ios::binary) << text;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(folder / PathFromUtf8(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

}  // namespace lunacron::fakes
