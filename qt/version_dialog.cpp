/*
 * Draws the version box and turns its mouse, key and close events into calls on events_. The
 * layout comes in twips and is converted to pixels through Px. Child labels and the OK button send
 * their events through eventFilter first, while the dialog's own handlers take what falls on its
 * background. The listener answers through the setters and Close, which only hides the window.
 * While events_ is null, keys and closing fall back to plain QDialog behaviour.
 */
#include "qt/version_dialog.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "qt/mouse_button_qt.h"
#include "qt/shown_in_front.h"
#include "qt/x11_window.h"
#include "version/frm_version.h"
#include "version/version_box_design.h"

namespace lunacron {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr char kCaption[] = "バージョン情報";

// Font families with the installed look-alikes after them.
const QStringList kMincho{"ＭＳ Ｐ明朝", "IPAPMincho"};
const QStringList kGothic{"ＭＳ Ｐゴシック", "IPAPGothic"};
const QStringList kCourier{"Courier New", "Liberation Mono"};

using C = VersionView::LineColour;
namespace design = version_box;

QColor ToColor(C colour) {
  const Rgb rgb = design::RgbOf(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont MakeFont(const QStringList& families, double points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Courier is returned after the switch, so a font value outside the enumeration gets it too.
QFont FontOf(const version_box::Label& design) {
  switch (design.font) {
    case version_box::Font::kMincho:
      return MakeFont(kMincho, design.points, design.bold);
    case version_box::Font::kGothic:
      return MakeFont(kGothic, design.points, design.bold);
    case version_box::Font::kCourier:
      break;
  }
  return MakeFont(kCourier, design.points, design.bold);
}

// Copies tightly packed rows into a QImage of its own. An empty size, or fewer words than width
// times rows, gives a null image, so the copy never reads past the vector.
QImage ToImage(const ArgbPicture& picture) {
  if (picture.width <= 0 || picture.rows <= 0 ||
      picture.words.size() < static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.rows))
    return {};
  QImage image(picture.width, picture.rows, QImage::Format_ARGB32);
  const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
  for (int y = 0; y < picture.rows; ++y)
    std::memcpy(image.scanLine(y), &picture.words[static_cast<std::size_t>(y * picture.width)], rowBytes);
  return image;
}

// links_ and doubleClicked_ are indexed by this number. The constructor puts the mail label at 0
// and the home page label at 1, as eventFilter expects, so the three must agree.
int Index(VersionView::Link link) { return static_cast<int>(design::IndexOf(link)); }

}  // namespace

// The picture frame: the picture stretched to the frame, or at its own size from the top left corner.
class VersionDialog::PictureBox final : public QWidget {
 public:
  explicit PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);  // the dialog gets the pointer
  }
  void SetImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  void SetStretched(bool stretched) {
    stretched_ = stretched;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // With no picture set, the dialog's background stays visible here.
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretched_) {
      // The picture fills the whole frame, so its proportions change when the frame's differ.
      painter.drawImage(rect(), image_);
    } else {
      painter.drawImage(0, 0, image_);
    }
  }

 private:
  QImage image_;
  bool stretched_ = true;
};

VersionDialog::VersionDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QString::fromUtf8(kCaption));
  setFont(MakeFont(kMincho, 9, false));
  setFixedSize(Px(frmVersion::kClientWidth), Px(frmVersion::kClientHeight));
  setMouseTracking(true);

  picture_ = new PictureBox(this);
  picture_->setObjectName("imgIcon");
  SetPictureGeometry(frmVersion::kIconFrame);

  lblBeta_ = AddLabel("lblBeta", "β", design::kBetaMark);
  lblBeta_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette grey = lblBeta_->palette();
  grey.setColor(QPalette::WindowText, ToColor(C::kInactiveTitleBar));
  lblBeta_->setPalette(grey);
  lblAppName_ = AddLabel("lblAppName", "テスト", design::kProgramName);
  lblVersion_ = AddLabel("lblVersion", "Label3", design::kVersionText);
  label3_ = AddLabel("Label3", "Telvo", design::kMakerName);
  links_[0] = AddLabel("Label2", "Send Mail ", design::kLinks[0]);
  links_[1] = AddLabel("Label1", "Visit Home Page", design::kLinks[1]);
  lblBeta_->raise();  // it takes the pointer while it is shown

  command1_ = new QPushButton("OK", this);
  command1_->setObjectName("Command1");
  command1_->setFont(FontOf(design::kOkButton));
  command1_->setGeometry(PixelRectOf(design::kOkButton.box));
  // The button is made the default explicitly, without the automatic handling QDialog gives to
  // push buttons.
  command1_->setAutoDefault(false);
  command1_->setDefault(true);
  command1_->setMouseTracking(true);
  command1_->installEventFilter(this);
  command1_->setFocus();
}

VersionDialog::~VersionDialog() = default;

// Rounds to the nearest pixel. At 96 dpi a pixel is 15 twips, so 100 twips, or 6.67 pixels, become
// 7.
int VersionDialog::Px(double twips) const {
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixel()));
}

// Position and size are rounded apart, so the far edge can be a pixel off its own rounded place:
// left 22 and width 22 at 15 twips per pixel give 1 + 1 = 2, though 44 twips alone round to 3.
QRect VersionDialog::PixelRectOf(const TwipsRect& box) const {
  return QRect(Px(box.left), Px(box.top), Px(box.width), Px(box.height));
}

QLabel* VersionDialog::AddLabel(const char* name, const char* text, const version_box::Label& design) {
  auto* label = new QLabel(QString::fromUtf8(text), this);
  label->setObjectName(name);
  label->setFont(FontOf(design));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(PixelRectOf(design.box));
  label->setMouseTracking(true);
  label->installEventFilter(this);
  return label;
}

// A label that sizes itself to its text, kept on its centre line.
void VersionDialog::FitToText(QLabel* label, double centreX, double top) {
  const QSize size = label->sizeHint();
  const double centre = centreX / TwipsPerPixel();
  // The centre is kept unrounded until the half width is taken off: centre 100 and width 41 give
  // 79.5, which rounds to the even 80 in the default rounding mode.
  label->setGeometry(static_cast<int>(std::nearbyint(centre - size.width() / 2.0)), Px(top), size.width(),
                     size.height());
}

void VersionDialog::SetTitleText(const std::string& text) {
  lblAppName_->setText(QString::fromStdString(text));
  FitToText(lblAppName_, design::kCentreLine, frmVersion::kAppNameTop);
}

void VersionDialog::SetVersionText(const std::string& text) {
  lblVersion_->setText(QString::fromStdString(text));
  FitToText(lblVersion_, design::kCentreLine, design::kVersionText.box.top);
}

void VersionDialog::ShowBetaMark(bool shown) { lblBeta_->setHidden(!shown); }

void VersionDialog::ShowLinkBox(Link link, bool shown) {
  // A repaint is requested only when the stored box state answers true. The box itself is drawn in
  // paintEvent.
  if (linkBoxes_.Show(link, shown)) update();
}

void VersionDialog::SetLinkBoxLineColour(Link link, int index, LineColour colour) {
  if (linkBoxes_.SetLineColour(link, index, colour)) update();
}

// Only the font changes; the label keeps the geometry of its design box, so bold text is not
// fitted anew.
void VersionDialog::SetLinkBold(Link link, bool bold) {
  QLabel* label = links_[static_cast<std::size_t>(Index(link))];
  QFont font = label->font();
  if (font.bold() == bold) return;
  font.setBold(bold);
  label->setFont(font);
}

void VersionDialog::SetWindowIcon(const ArgbPicture& icon) {
  setWindowIcon(QIcon(QPixmap::fromImage(ToImage(icon))));
}

void VersionDialog::SetPicture(const ArgbPicture& picture) { picture_->SetImage(ToImage(picture)); }

void VersionDialog::SetPictureStretched(bool stretched) { picture_->SetStretched(stretched); }

void VersionDialog::SetPictureGeometry(const TwipsRect& frame) {
  picture_->setGeometry(Px(frame.left), Px(frame.top), Px(frame.width), Px(frame.height));
}

// Worked out at each call from the current vertical dpi: 1440 / 96 = 15. The same factor serves
// both axes.
double VersionDialog::TwipsPerPixel() const { return kTwipsPerInch / logicalDpiY(); }

TwipsSize VersionDialog::ScreenSize() const {
  const QSize size = screen()->geometry().size();
  return {size.width() * TwipsPerPixel(), size.height() * TwipsPerPixel()};
}

// Measures the window with its title bar and borders, unlike the client size fixed in the
// constructor.
TwipsSize VersionDialog::OuterSize() const {
  const QSize size = frameGeometry().size();
  return {size.width() * TwipsPerPixel(), size.height() * TwipsPerPixel()};
}

// The position counts from the corner of the dialog's current screen. With that screen starting at
// x = 1920, a left of 150 twips at 96 dpi lands at 1930.
void VersionDialog::MoveTo(double left, double top) {
  move(screen()->geometry().topLeft() + QPoint(Px(left), Px(top)));
}

void VersionDialog::Show() {
  if (!isVisible()) {
    // winId() forces the native window into being; before that windowHandle() may be null. It also
    // lets the taskbar hint be set before the window is shown.
    winId();
    SetSkipTaskbar(windowHandle());
  }
  ShowInFront(*this);
  // After the showing, which writes Qt's own frame hints: those allow a resize.
  SetFixedDialogFrame(windowHandle());
  activateWindow();
}

// hide() sends no close event, so a listener that calls this from CloseRequested does not get
// asked again.
void VersionDialog::Close() { hide(); }

// With a listener the dialog does not hide here by itself; the listener has to call Close.
void VersionDialog::reject() {
  if (events_) {
    events_->CloseRequested();
  } else {
    QDialog::reject();
  }
}

void VersionDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto draw = [&](const design::TwipsLine& line, const QColor& colour, int width) {
    // A pen of this width centred on the line, the same extent past each end.
    const int x1 = Px(std::min(line.x1, line.x2)), x2 = Px(std::max(line.x1, line.x2));
    const int y1 = Px(std::min(line.y1, line.y2)), y2 = Px(std::max(line.y1, line.y2));
    // For width 2, back is 1: a horizontal line from x 10 to 20 at y 5 fills x 9 to 20 and y 4 to
    // 5. The second corner is inclusive, hence the - 1.
    const int back = width / 2;
    painter.fillRect(
        QRect(QPoint(x1 - back, y1 - back), QPoint(x2 - back + width - 1, y2 - back + width - 1)), colour);
  };
  // The frame is drawn first, so link boxes lie over it where they meet. Child widgets are painted
  // above both.
  for (const design::FrameLine& line : design::kFrame) draw(line.at, ToColor(line.colour), line.width);
  for (std::size_t box = 0; box < 2; ++box) {
    if (!linkBoxes_.Shown(box)) continue;
    for (std::size_t i = 0; i < 4; ++i)
      draw(design::kLinkBoxLines[box][i], ToColor(linkBoxes_.LineColour(box, i)), 1);
  }
}

// Gets moves over the bare background and over the picture, which lets the pointer through. Moves
// over labels are stopped in eventFilter.
void VersionDialog::mouseMoveEvent(QMouseEvent*) {
  if (events_) events_->PointerOver(VersionEvents::Element::kBox);
}

void VersionDialog::keyPressEvent(QKeyEvent* event) {
  if (!CloseKey(event)) QDialog::keyPressEvent(event);
}

void VersionDialog::closeEvent(QCloseEvent* event) {
  // The base handler would call reject(), which with a listener would send CloseRequested a second
  // time.
  if (!events_) {
    QDialog::closeEvent(event);
    return;
  }
  events_->CloseRequested();
  // Accepting lets Qt hide the window even if the listener did not call Close.
  event->accept();
}

// Returns true when the key was used up. Escape and both Enter keys count alike; without a
// listener nothing is used up and Qt's own handling follows. The dialog and the OK button both
// come here, so the keys work whichever has the focus.
bool VersionDialog::CloseKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress || !events_) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  events_->CloseKeyPressed();
  return true;
}

// Returning true keeps an event from the watched widget. The button and the two links have
// handlers of their own; for other labels, mouse events are used up and the rest, such as
// painting, goes through.
bool VersionDialog::eventFilter(QObject* watched, QEvent* event) {
  if (!events_) return QDialog::eventFilter(watched, event);
  if (watched == command1_) return CloseKey(event) || ButtonEvent(event);
  if (watched == links_[0]) return LinkEvent(Link::kMail, event);
  if (watched == links_[1]) return LinkEvent(Link::kHomePage, event);
  const bool mouse = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                     event->type() == QEvent::MouseButtonRelease ||
                     event->type() == QEvent::MouseButtonDblClick;
  if (!mouse) return false;
  if (event->type() == QEvent::MouseMove) {
    using Element = VersionEvents::Element;
    if (watched == lblAppName_) events_->PointerOver(Element::kProgramName);
    if (watched == lblVersion_) events_->PointerOver(Element::kVersionText);
    if (watched == label3_) events_->PointerOver(Element::kMakerName);
    if (watched == lblBeta_) events_->PointerOver(Element::kBetaMark);
  }
  return true;  // the labels' mouse events stop here, not at the dialog
}

bool VersionDialog::LinkEvent(Link link, QEvent* event) {
  const std::size_t i = static_cast<std::size_t>(Index(link));
  switch (event->type()) {
    case QEvent::MouseMove:
      events_->PointerOverLink(link);
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto button = MouseButtonOf(static_cast<QMouseEvent*>(event)->button());
      // A button other than left, right and middle is used up without telling the listener.
      if (!button) return true;
      // The second press of a double click sinks and raises the box but opens nothing.
      doubleClicked_[i] = event->type() == QEvent::MouseButtonDblClick;
      events_->LinkPressed(link, *button);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const auto button = MouseButtonOf(mouse->button());
      if (!button) return true;
      // The release is reported wherever the pointer is, so that a pressed link can always be
      // raised again. The click is judged separately below.
      events_->LinkReleased(link, *button);
      // The label holds the mouse from press to release, so the release can arrive with a position
      // outside it.
      const bool over = links_[i]->rect().contains(mouse->position().toPoint());
      // A double click comes as press, release, double-click press, release. The first release
      // opens the link; the second finds the flag set and only clears it.
      if (*button == MouseButton::kLeft && over && !doubleClicked_[i]) {
        events_->LinkClicked(link);
      }
      doubleClicked_[i] = false;
      return true;
    }
    default:
      return false;
  }
}

// Left-button events return false so that QPushButton still sinks and rises; other buttons are
// kept from it. Unlike the links, presses are not reported, only releases.
bool VersionDialog::ButtonEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      events_->PointerOver(VersionEvents::Element::kOkButton);
      return !command1_->isDown();  // a held button follows the pointer itself
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const auto button = MouseButtonOf(mouse->button());
      // The filter runs before the button sees the event, so the listener is told while the button
      // is still down. A release outside the button is not reported.
      if (button && command1_->rect().contains(mouse->position().toPoint()))
        events_->OkButtonReleased(*button);
      return mouse->button() != Qt::LeftButton;
    }
    default:
      return false;
  }
}

}  // namespace lunacron
