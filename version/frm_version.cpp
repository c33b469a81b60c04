/*
 * Drives the version box: fills and shows it, and turns pointer events into hover boxes, pressed
 * links and closing. SetIcon, SHOWVERSION and ShowFacePicture each load the box first when needed.
 * Loading puts texts, picture and link states back to their design state, while icon_ stays in the
 * form across loads. The view's events come in through events_ and the delivery, then fan out to
 * one handler per element. Unload ends a load and reports it through unloaded_.
 */
#include "version/frm_version.h"

#include <array>

#include "version/program_version.h"

namespace lunacron {

namespace {

using Colour = VersionView::LineColour;

// Shown from the load until SHOWVERSION sets the real title and version line.
constexpr char kDesignTitle[] = "テスト";
constexpr char kDesignVersion[] = "Label3";

constexpr char kMailNoticeTitle[] = "Farrow Software 受け付け";
constexpr char kMailNotice[] =
    "メールのサブジェクト(件名)にソフト名とバージョン番号を銘記してください。\r\n"
    "エラーの場合はなるべく詳しく症状を知らせてくださいね。";
constexpr char kMailtoScheme[] = "mailto:";

constexpr char kOtherButtonText[] = "Version 9 Strovex改";
constexpr char kOtherButtonTitle[] = "バージョン情報表示フォーム";

// Line indices of a link box: the top and left lines, then the bottom and right ones.
struct BoxEdges {
  std::array<int, 2> topLeft;
  std::array<int, 2> bottomRight;
};
// The view numbers the two links' lines differently: mail is top, left, bottom, right, but home
// page is left, bottom, top, right, so its top and left lines are 2 and 0.
constexpr BoxEdges kMailBox{{0, 1}, {2, 3}};      // Line1
constexpr BoxEdges kHomePageBox{{2, 0}, {1, 3}};  // Line2

const BoxEdges& EdgesOf(VersionView::Link link) {
  return link == VersionView::Link::kMail ? kMailBox : kHomePageBox;
}

}  // namespace

frmVersion::frmVersion(std::unique_ptr<VersionView> view, EventDelivery& delivery, MessageBoxes& messageBoxes,
                       DesktopShell& shell, MakerAddresses addresses, std::function<void()> unloaded)
    : view_(std::move(view)),
      events_(delivery, *this),
      messageBoxes_(messageBoxes),
      shell_(shell),
      addresses_(std::move(addresses)),
      unloaded_(std::move(unloaded)) {
  view_->SetEvents(&events_);
}

// The view holds a pointer to events_, which dies with this form, so the pointer is cleared first.
frmVersion::~frmVersion() { view_->SetEvents(nullptr); }

void frmVersion::EnsureLoaded() {
  if (!loaded_) Load();
}

void frmVersion::Load() {
  loaded_ = true;
  // A fresh box: the design state of every element.
  view_->SetTitleText(kDesignTitle);
  view_->SetVersionText(kDesignVersion);
  view_->ShowBetaMark(true);
  view_->SetPictureStretched(true);
  view_->SetPictureGeometry(kIconFrame);
  view_->SetPicture({});
  for (Link link : {Link::kMail, Link::kHomePage}) {
    view_->ShowLinkBox(link, false);
    DrawRaised(link);
    view_->SetLinkBold(link, false);
  }
  const TwipsSize screen = view_->ScreenSize();
  const TwipsSize box = view_->OuterSize();
  view_->MoveTo((screen.width - box.width) / 2, (screen.height - box.height) / 2);
}

void frmVersion::Unload() {
  if (!loaded_) return;
  // Cleared before Close, so an Unload reached from within Close returns at once and unloaded_
  // runs once per load.
  loaded_ = false;
  view_->Close();
  if (unloaded_) unloaded_();
}

void frmVersion::SetIcon(const ArgbPicture& icon) {
  EnsureLoaded();
  icon_ = icon;
  view_->SetWindowIcon(icon_);
}

// SetIcon has to come before this for its icon to appear in the frame, and ShowFacePicture after
// it, because this call puts icon_ back there.
void frmVersion::SHOWVERSION(const std::string& strTitle, std::int32_t tmpBeta) {
  EnsureLoaded();
  view_->SetPicture(icon_);
  view_->SetTitleText(strTitle);
  view_->SetVersionText(ProgramVersionLine());
  // Load has already shown the mark, so a nonzero value leaves it as it is.
  if (tmpBeta == 0) view_->ShowBetaMark(false);
  view_->Show();
}

void frmVersion::ShowFacePicture(const PixelSource& source) {
  EnsureLoaded();
  const PixelWords picture = source.ReadPixels();
  ArgbPicture opaque{picture.width, picture.rows, picture.words};
  // ReadPixels leaves the top byte 0, which would mean fully transparent here: 0x00C0A000 becomes
  // 0xFFC0A000.
  for (std::uint32_t& word : opaque.words) word |= 0xFF000000u;
  view_->SetPictureStretched(false);
  view_->SetPicture(opaque);
  // The frame takes the picture's width, is centred, and ends above the title
  // with the same margin below as above.
  const double width = picture.width * view_->TwipsPerPixel();
  // At 15 twips per pixel a 240-pixel picture is 3600 twips wide, and half of what remains of
  // kClientWidth lies on each side. With a top of 100 and the title at 1000, the height is 800 and
  // the frame ends at 900.
  view_->SetPictureGeometry(
      {(kClientWidth - width) / 2, kIconFrame.top, width, kAppNameTop - 2 * kIconFrame.top});
}

// Sets both links whatever their state was, so the pointer can go straight from one link to the
// other without a HoverOff between.
void frmVersion::HoverOn(Link link) {
  const Link other = link == Link::kMail ? Link::kHomePage : Link::kMail;
  view_->ShowLinkBox(link, true);
  view_->ShowLinkBox(other, false);
  view_->SetLinkBold(link, true);
  view_->SetLinkBold(other, false);
}

void frmVersion::HoverOff() {
  for (Link link : {Link::kMail, Link::kHomePage}) view_->ShowLinkBox(link, false);
  for (Link link : {Link::kMail, Link::kHomePage}) view_->SetLinkBold(link, false);
}

void frmVersion::DrawRaised(Link link) {
  const BoxEdges& edges = EdgesOf(link);
  for (int i : edges.topLeft) view_->SetLinkBoxLineColour(link, i, Colour::kWhite);
  for (int i : edges.bottomRight) view_->SetLinkBoxLineColour(link, i, Colour::kInactiveTitleBar);
}

void frmVersion::DrawSunken(Link link) {
  const BoxEdges& edges = EdgesOf(link);
  for (int i : edges.bottomRight) view_->SetLinkBoxLineColour(link, i, Colour::kWhite);
  for (int i : edges.topLeft) view_->SetLinkBoxLineColour(link, i, Colour::kInactiveTitleBar);
}

void frmVersion::FormMouseMove() { HoverOff(); }
void frmVersion::lblAppNameMouseMove() { HoverOff(); }
void frmVersion::lblVersionMouseMove() { HoverOff(); }
void frmVersion::Command1MouseMove() { HoverOff(); }
// The maker's name and the beta mark leave the hover state as it is.
void frmVersion::Label3MouseMove() {}
void frmVersion::lblBetaMouseMove() {}

void frmVersion::Label2MouseMove() { HoverOn(Link::kMail); }
void frmVersion::Label1MouseMove() { HoverOn(Link::kHomePage); }

// The button is ignored: a right press sinks the box just as a left one does.
void frmVersion::Label2MouseDown(MouseButton) { DrawSunken(Link::kMail); }
void frmVersion::Label2MouseUp(MouseButton) { DrawRaised(Link::kMail); }
void frmVersion::Label1MouseDown(MouseButton) { DrawSunken(Link::kHomePage); }
void frmVersion::Label1MouseUp(MouseButton) { DrawRaised(Link::kHomePage); }

void frmVersion::Label2Click() {
  messageBoxes_.Show(kMailNotice, kMailNoticeTitle);
  if (!loaded_) return;  // closed (a quit) while the notice was open
  shell_.OpenUrl(kMailtoScheme + addresses_.supportMail);
  DrawRaised(Link::kMail);
}

void frmVersion::Label1Click() { shell_.OpenUrl(addresses_.homePage); }

void frmVersion::Command1MouseUp(MouseButton button) {
  if (button == MouseButton::kLeft) {
    // unloaded_ runs inside this call and may give up the form, so nothing of the form is used
    // after it.
    Unload();
  } else {
    messageBoxes_.Show(kOtherButtonText, kOtherButtonTitle);
  }
}

void frmVersion::CloseKeyPressed() { Unload(); }

void frmVersion::PointerOver(Element element) {
  switch (element) {
    case Element::kBox:
      return FormMouseMove();
    case Element::kProgramName:
      return lblAppNameMouseMove();
    case Element::kVersionText:
      return lblVersionMouseMove();
    case Element::kMakerName:
      return Label3MouseMove();
    case Element::kBetaMark:
      return lblBetaMouseMove();
    case Element::kOkButton:
      return Command1MouseMove();
  }
}

void frmVersion::PointerOverLink(VersionLink link) {
  link == Link::kMail ? Label2MouseMove() : Label1MouseMove();
}

void frmVersion::LinkPressed(VersionLink link, MouseButton button) {
  link == Link::kMail ? Label2MouseDown(button) : Label1MouseDown(button);
}

void frmVersion::LinkReleased(VersionLink link, MouseButton button) {
  link == Link::kMail ? Label2MouseUp(button) : Label1MouseUp(button);
}

void frmVersion::LinkClicked(VersionLink link) { link == Link::kMail ? Label2Click() : Label1Click(); }

}  // namespace lunacron
