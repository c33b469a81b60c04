/*
 * Puts the form's current icon, with its tip shortened to fit, into the form's tray view, or takes
 * it out.
 */
#include "tray/tray_routines.h"

#include "tray/frm_task_tray.h"

namespace lunacron {
namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string TrayTip(const std::string& tip) {
  if (tip.size() <= kTrayTipBytes) return tip;
  // tip[end] is the first byte dropped: a three-byte character at 63..65 moves end from 64 to 63.
  std::size_t end = kTrayTipBytes;
  while (end > 0 && IsContinuationByte(tip[end])) --end;
  return tip.substr(0, end);
}

void TrayAdd(const std::string& tip, frmTaskTray& form) { form.View().Add(form.Icon(), TrayTip(tip)); }

void TrayModify(const std::string& tip, frmTaskTray& form) { form.View().Modify(form.Icon(), TrayTip(tip)); }

void TrayDelete(frmTaskTray& form) { form.View().Delete(); }

}  // namespace lunacron
