#include "app/qt_services.h"

#include "qt/clock_window_view.h"
#include "qt/qt_popup_menu.h"

namespace lunacron {
namespace {

class NoDesktopShell final : public DesktopShell {
 public:
  void OpenUrl(const std::string&) override {}
  void ShowHelp(const std::string&) override {}
};

}  // namespace

QtServices::QtServices() : shell(std::make_unique<NoDesktopShell>()) {}
QtServices::~QtServices() = default;

ProgramServices QtServices::Services() { return {clock, messages, *shell, userStore, host}; }

FormFactories QtServices::Factories() {
  FormFactories factories;
  factories.clockWindowView = [] { return std::make_unique<QtClockWindowView>(); };
  factories.popupMenuView = [] { return std::make_unique<QtPopupMenu>(); };
  return factories;
}

}  // namespace lunacron
