/*
 * Stands between a view and its form, so that a view's event runs inside EventDelivery::Deliver.
 * Each override hands Run a pointer to the same member of the events interface, and Run calls it
 * on the form by virtual dispatch, which reaches the form's own override. The concrete classes
 * differ only in the interface they forward.
 */
#pragma once

#include "ui/clock_window_view.h"
#include "ui/event_delivery.h"
#include "ui/tray_view.h"
#include "ui/version_view.h"

namespace lunacron {

// What a form gives its view instead of itself: each event goes to the form through the delivery,
// so no view can reach a form by another path.
template <class Events>
class Delivered : public Events {
 public:
  // Keeps references, not copies, so the delivery and the form must outlive this object. Nothing
  // is called on the form here, so a form may pass *this from its own constructor.
  Delivered(EventDelivery& delivery, Events& form) : delivery_(delivery), form_(form) {}

 protected:
  template <class... Args>
  void Run(void (Events::*handler)(Args...), Args... args) {
    // The lambda refers to arguments in this call's frame, so Deliver has to run it before
    // returning and must not keep it for later.
    delivery_.Deliver([&] { (form_.*handler)(args...); });
  }

 private:
  EventDelivery& delivery_;
  Events& form_;
};

class DeliveredClockWindowEvents final : public Delivered<ClockWindowEvents> {
 public:
  using Delivered::Delivered;
  void Resize() override { Run(&ClockWindowEvents::Resize); }
  void Paint() override { Run(&ClockWindowEvents::Paint); }
  void MouseDown(MouseButton button) override { Run(&ClockWindowEvents::MouseDown, button); }
  void MinuteTimerTick() override { Run(&ClockWindowEvents::MinuteTimerTick); }
  void CloseRequested() override { Run(&ClockWindowEvents::CloseRequested); }
  void ScreensChanged() override { Run(&ClockWindowEvents::ScreensChanged); }
};

class DeliveredTrayEvents final : public Delivered<TrayEvents> {
 public:
  using Delivered::Delivered;
  void Activated(TrayActivation activation) override { Run(&TrayEvents::Activated, activation); }
  void MinuteTimerTick() override { Run(&TrayEvents::MinuteTimerTick); }
};

class DeliveredVersionEvents final : public Delivered<VersionEvents> {
 public:
  using Delivered::Delivered;
  void PointerOver(Element element) override { Run(&VersionEvents::PointerOver, element); }
  void PointerOverLink(VersionLink link) override { Run(&VersionEvents::PointerOverLink, link); }
  void LinkPressed(VersionLink link, MouseButton button) override {
    Run(&VersionEvents::LinkPressed, link, button);
  }
  void LinkReleased(VersionLink link, MouseButton button) override {
    Run(&VersionEvents::LinkReleased, link, button);
  }
  void LinkClicked(VersionLink link) override { Run(&VersionEvents::LinkClicked, link); }
  void OkButtonReleased(MouseButton button) override { Run(&VersionEvents::OkButtonReleased, button); }
  void CloseKeyPressed() override { Run(&VersionEvents::CloseKeyPressed); }
  void CloseRequested() override { Run(&VersionEvents::CloseRequested); }
};

}  // namespace lunacron
