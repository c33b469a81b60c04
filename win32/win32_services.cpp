/*
 * Puts the program's service interfaces on plain Win32 calls: clock, message box, per-user
 * settings, opening of addresses and pages, and the popup menu. Strings are UTF-8 on the program's
 * side and UTF-16 towards Windows, so they are converted at this edge. The popup takes the longest
 * path: entries become a native menu, an unseen owner window comes to the front, and the chosen
 * command number is turned back into an entry id.
 */
#include "win32/win32_services.h"

#include <windows.h>
// The headers that need windows.h come after it.
#include <shellapi.h>

#include "clock/instant.h"
#include "settings/utf16.h"

namespace lunacron {
namespace {

constexpr wchar_t kProgramTitle[] = L"Lunacron";
constexpr wchar_t kStoreRoot[] = L"Software\\VB and VBA Program Settings\\";
constexpr wchar_t kMenuOwnerClass[] = L"LunacronMenuOwner";

// A file path in the system's own separators.
std::wstring NativePath(const std::string& path) {
  std::wstring wide = Utf16FromUtf8(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

void Open(const std::wstring& target) {
  // A failure to open is not reported, like on the other platform.
  ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// TrackPopupMenu gives 0 for "no choice": each command's number is its id plus one.
constexpr int kCommandOffset = 1;

// Calls itself for a submenu's children, so menus can nest to any depth.
void AddEntries(HMENU menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    const std::wstring caption = Utf16FromUtf8(entry.caption);
    switch (entry.kind) {
      case MenuEntry::Kind::Separator:
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntry::Kind::Submenu: {
        HMENU submenu = CreatePopupMenu();
        AddEntries(submenu, entry.children);
        // With MF_POPUP the id parameter carries the submenu's handle. From here the submenu
        // belongs to its parent, so the one DestroyMenu in PopUp frees the whole tree.
        AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
        break;
      }
      case MenuEntry::Kind::Command:
        AppendMenuW(menu, MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED),
                    static_cast<UINT_PTR>(entry.id + kCommandOffset), caption.c_str());
        // FALSE means the item is named by its command number, not its position.
        if (entry.isDefault) SetMenuDefaultItem(menu, static_cast<UINT>(entry.id + kCommandOffset), FALSE);
        break;
    }
  }
}

// TrackPopupMenu needs a window of the program in front, or the menu does not close on a click outside.
HWND MenuOwner() {
  // The lambda runs on the first call alone: the class is registered and the window made once,
  // then reused by later menus.
  static HWND owner = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kMenuOwnerClass;
    RegisterClassExW(&windowClass);
    // Stays unseen: it has no WS_VISIBLE style and no size, and the tool window style keeps it off
    // the taskbar.
    return CreateWindowExW(WS_EX_TOOLWINDOW, kMenuOwnerClass, kProgramTitle, WS_POPUP, 0, 0, 0, 0, nullptr,
                           nullptr, windowClass.hInstance, nullptr);
  }();
  return owner;
}

}  // namespace

Instant Win32Clock::Now() const {
  SYSTEMTIME local{};
  // Date and time come from one reading, so a midnight between two calls cannot pair the old date
  // with the new time.
  GetLocalTime(&local);
  const Instant midnight = DayNumber({local.wYear, local.wMonth, local.wDay});
  const double seconds =
      local.wHour * 3600.0 + local.wMinute * 60.0 + local.wSecond + local.wMilliseconds / 1000.0;
  // An Instant counts days, with the time of day as the fraction: 18:00 is 64800 seconds, and
  // 64800 / 86400 adds 0.75.
  return midnight + seconds / 86400.0;
}

void Win32MessageBoxes::Show(const std::string& text, const std::string& title) {
  const std::wstring caption = title.empty() ? std::wstring(kProgramTitle) : Utf16FromUtf8(title);
  // Without an owner window, MB_TASKMODAL is what disables the thread's other top-level windows.
  // The call returns once the box is closed, but messages are dispatched meanwhile, so timers and
  // other handlers can run before the caller goes on.
  MessageBoxW(nullptr, Utf16FromUtf8(text).c_str(), caption.c_str(), MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

// A backslash inside the section simply adds another key level.
std::wstring RegistryStore::KeyPath(const std::string& application, const std::string& section) {
  return kStoreRoot + Utf16FromUtf8(application) + L"\\" + Utf16FromUtf8(section);
}

std::string RegistryStore::Read(const std::string& application, const std::string& section,
                                const std::string& key, const std::string& defaultValue) {
  const std::wstring path = KeyPath(application, section);
  const std::wstring name = Utf16FromUtf8(key);
  DWORD bytes = 0;
  // The first call only asks for the size. A missing value or one that is not a string gives the
  // default, while a stored empty string still has its terminator and is returned as empty.
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
          ERROR_SUCCESS ||
      bytes < sizeof(wchar_t))
    return defaultValue;
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                   &bytes) != ERROR_SUCCESS)
    return defaultValue;
  // The count written back is in bytes and includes the terminator: a stored "12" gives 6 bytes,
  // so 3 characters, and the loop below trims them to 2.
  value.resize(bytes / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return Utf8FromUtf16(value);
}

void RegistryStore::Write(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  const std::wstring path = KeyPath(application, section);
  const std::wstring name = Utf16FromUtf8(key);
  const std::wstring text = Utf16FromUtf8(value);
  // Creates the key if it is missing. The size is in bytes and must count the terminator: "12"
  // takes (2 + 1) * 2 = 6.
  RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), REG_SZ, text.c_str(),
                  static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void Win32DesktopShell::OpenUrl(const std::string& url) { Open(Utf16FromUtf8(url)); }

void Win32DesktopShell::ShowHelp(const std::string& pagePath) { Open(NativePath(pagePath)); }

std::optional<int> Win32PopupMenu::PopUp(const std::vector<MenuEntry>& entries) {
  HMENU menu = CreatePopupMenu();
  AddEntries(menu, entries);
  POINT at{};
  GetCursorPos(&at);
  HWND owner = MenuOwner();
  SetForegroundWindow(owner);
  // TPM_RETURNCMD makes the call wait until the menu closes and return the command number, instead
  // of posting it to the owner.
  const int chosen = static_cast<int>(
      TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, owner, nullptr));
  // An empty message after the menu forces a task switch to the owner; without it the next menu
  // can vanish as soon as it opens.
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen == 0) return std::nullopt;
  // An entry with id 4 was added as command 5, so 5 comes back here and 4 is returned.
  return chosen - kCommandOffset;
}

}  // namespace lunacron
