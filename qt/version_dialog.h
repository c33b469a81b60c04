#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "ui/version_view.h"
#include "version/version_box_design.h"

class QLabel;
class QPushButton;

namespace lunacron {

// The version box on screen: a fixed, modeless dialog laid out in twips and
// converted with the screen's twips per pixel. Its elements carry their
// object names (imgIcon, lblBeta, lblAppName, lblVersion, Label3, Label2,
// Label1, Command1); pointer and key events go to the box's events.
class VersionDialog final : public QDialog, public VersionView {
 public:
  VersionDialog();
  ~VersionDialog() override;

  void SetEvents(VersionEvents* events) override { events_ = events; }

  void SetTitleText(const std::string& text) override;
  void SetVersionText(const std::string& text) override;
  void ShowBetaMark(bool shown) override;
  void ShowLinkBox(Link link, bool shown) override;
  void SetLinkBoxLineColour(Link link, int index, LineColour colour) override;
  void SetLinkBold(Link link, bool bold) override;
  void SetWindowIcon(const ArgbPicture& icon) override;
  void SetPicture(const ArgbPicture& picture) override;
  void SetPictureStretched(bool stretched) override;
  void SetPictureGeometry(const TwipsRect& frame) override;
  double TwipsPerPixel() const override;
  TwipsSize ScreenSize() const override;
  TwipsSize OuterSize() const override;
  void MoveTo(double left, double top) override;
  void Show() override;
  void Close() override;

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class PictureBox;

  int Px(double twips) const;
  QRect PixelRectOf(const TwipsRect& box) const;
  QLabel* AddLabel(const char* name, const char* text, const version_box::Label& design);
  void FitToText(QLabel* label, double centreX, double top);
  bool LinkEvent(Link link, QEvent* event);
  bool ButtonEvent(QEvent* event);
  bool CloseKey(QEvent* event);

  VersionEvents* events_ = nullptr;
  PictureBox* picture_ = nullptr;
  QLabel* lblBeta_ = nullptr;
  QLabel* lblAppName_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  QLabel* label3_ = nullptr;
  std::array<QLabel*, 2> links_{};  // Label2, Label1
  QPushButton* command1_ = nullptr;
  version_box::LinkBoxes linkBoxes_;
  std::array<bool, 2> doubleClicked_{};
};

}  // namespace lunacron
