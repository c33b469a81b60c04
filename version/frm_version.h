#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/delivered_events.h"
#include "ui/desktop_shell.h"
#include "ui/message_box.h"
#include "ui/pixel_image.h"
#include "ui/version_view.h"
#include "version/maker_addresses.h"
#include "window/form_slots.h"

namespace lunacron {

// The version box: the program's title and version, the maker's name and two links.
// A close unloads it and tells its owner, who makes a new one for the next use.
class frmVersion final : public VersionForm, public VersionEvents {
 public:
  // Client area and design places, in twips.
  static constexpr double kClientWidth = 2535;
  static constexpr double kClientHeight = 3360;
  static constexpr TwipsRect kIconFrame{540, 60, 1440, 1440};
  static constexpr double kAppNameTop = 1560;

  // The view's events come through the delivery until the form goes. unloaded: told after
  // the box has closed, so that its owner can release the form.
  frmVersion(std::unique_ptr<VersionView> view, EventDelivery& delivery, MessageBoxes& messageBoxes,
             DesktopShell& shell, MakerAddresses addresses, std::function<void()> unloaded = {});

  ~frmVersion() override;
  frmVersion(const frmVersion&) = delete;
  frmVersion& operator=(const frmVersion&) = delete;

  bool IsLoaded() const { return loaded_; }

  // The box's icon; loads the box when it is not loaded.
  void SetIcon(const ArgbPicture& icon);
  // Fills the box and shows it modeless; loads it first when it is not loaded.
  void SHOWVERSION(const std::string& strTitle, std::int32_t tmpBeta) override;
  // The picture frame shows this picture at its own size, centred, ending above the title.
  void ShowFacePicture(const PixelSource& picture) override;

  // Handlers.
  void Load() override;
  void Unload() override;  // also the window's own close command
  void FormMouseMove();
  void lblAppNameMouseMove();
  void lblVersionMouseMove();
  void Command1MouseMove();
  void Label3MouseMove();
  void lblBetaMouseMove();
  void Label2MouseMove();
  void Label1MouseMove();
  void Label2MouseDown(MouseButton button);
  void Label2MouseUp(MouseButton button);
  void Label2Click();
  void Label1MouseDown(MouseButton button);
  void Label1MouseUp(MouseButton button);
  void Label1Click();
  void Command1MouseUp(MouseButton button);
  // Esc or Enter.
  void CloseKeyPressed() override;

  // What the box tells, passed to the handlers above.
  void PointerOver(Element element) override;
  void PointerOverLink(VersionLink link) override;
  void LinkPressed(VersionLink link, MouseButton button) override;
  void LinkReleased(VersionLink link, MouseButton button) override;
  void LinkClicked(VersionLink link) override;
  void OkButtonReleased(MouseButton button) override { Command1MouseUp(button); }
  void CloseRequested() override { Unload(); }

 private:
  using Link = VersionView::Link;

  void EnsureLoaded();
  void HoverOn(Link link);
  void HoverOff();
  void DrawRaised(Link link);
  void DrawSunken(Link link);

  std::unique_ptr<VersionView> view_;
  DeliveredVersionEvents events_;
  MessageBoxes& messageBoxes_;
  DesktopShell& shell_;
  MakerAddresses addresses_;
  ArgbPicture icon_;
  bool loaded_ = false;
  std::function<void()> unloaded_;
};

}  // namespace lunacron
