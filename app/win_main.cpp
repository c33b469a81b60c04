// The Windows program's entry: the command line's commands print to the console it was
// started from; without one, the clock runs until no form is loaded.

#include <windows.h>
// The headers that need windows.h come after it.
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/moon_info_command.h"
#include "app/render_command.h"
#include "app/win32_services.h"
#include "settings/file_system.h"
#include "settings/program_places.h"
#include "settings/utf16.h"
#include "version/program_version.h"
#include "win32/pictures.h"

using namespace lunacron;

namespace {

std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8FromUtf16(wide[i]));
  LocalFree(wide);
  return args;
}

// A windows program has no console of its own: output goes where its parent's goes, to the
// parent's console, or nowhere. Text is UTF-8.
void AttachOutput() {
  const bool inherited =
      GetStdHandle(STD_OUTPUT_HANDLE) != nullptr && GetStdHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
  if (!inherited && AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
  SetConsoleOutputCP(CP_UTF8);
}

// For the benchmarks: with LUNACRON_REPORT_MEMORY naming a file, the process's private bytes
// go there once, when the messages of the start (the first paint among them) are done.
constexpr wchar_t kMemoryReportVariable[] = L"LUNACRON_REPORT_MEMORY";

void CALLBACK ReportPrivateBytes(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetEnvironmentVariableW(kMemoryReportVariable, path.data(), MAX_PATH);
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (length == 0 || length >= MAX_PATH ||
      !GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters))
    return;
  path.resize(length);
  // The commit charge: Windows gives it as both; Wine fills only PagefileUsage.
  const SIZE_T privateBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
  char line[64];
  const int size =
      std::snprintf(line, sizeof line, "private_bytes %llu\n", static_cast<unsigned long long>(privateBytes));
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(size), &written, nullptr);
  CloseHandle(file);
}

int RunClock() {
  Win32Services win32;
  Program program(win32.Services(), Win32Services::Factories());
  win32.host.SetSessionEndHandler([&program] { program.Deliver([&program] { program.Quit(); }); });
  program.Deliver([&program] { program.ShowMain(); });
  // A quit while a box of the start-up was open has ended the program before its message loop.
  if (program.Ended()) return 0;
  // A timer's message comes once the queue holds no other.
  if (GetEnvironmentVariableW(kMemoryReportVariable, nullptr, 0) != 0)
    SetTimer(nullptr, 0, 0, ReportPrivateBytes);
  return win32.host.Run();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const GdiplusSession gdiplus;
  const auto parsed = ParseCommandLine(Arguments());
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    AttachOutput();
    std::fprintf(stderr, "lunacron: %s (try --help)\n", error->message.c_str());
    return 2;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  switch (line.command) {
    case Command::Help:
      AttachOutput();
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case Command::Version:
      AttachOutput();
      std::printf("Lunacron %s\n", ProgramVersion().c_str());
      return 0;
    case Command::Render:
      AttachOutput();
      return RunRenderCommand(line);
    case Command::MoonInfo: {
      AttachOutput();
      return RunMoonInfoCommand(line, PlacesOf(ExecutablePath()), Win32Clock());
    }
    case Command::Clock:
      return RunClock();
  }
  return 0;
}
