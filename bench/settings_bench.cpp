/*
 * Times the settings code at two levels: reads and writes of a small file on disk, and searches
 * and edits in texts held in memory. The file benchmarks work on a BenchFile, which lasts for the
 * whole loop; the text benchmarks use LongText to put the key last, behind a filler of comment
 * lines that sets the size.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/ini_file.h"
#include "settings/ini_text.h"

namespace lunacron {
namespace {

constexpr const char* kTypicalFile =
    "[frmMain]\r\nTop=2400\r\nLeft=3600\r\nAlwaysOnTop=True\r\nNT=False\r\nNowSize=0\r\nMitikake=True\r\n"
    "UseLineMojiban=False\r\n[TaskTray]\r\nSetting=0\r\n";

// A settings file in a fresh folder, removed at the end.
class BenchFile {
 public:
  explicit BenchFile(const std::string& bytes) {
    // mkdtemp replaces the six X in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "settings_bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    path_ = (folder_ / "lunacron.ini").string();
    // The stream is a temporary: it is closed at the end of this statement, before a benchmark
    // uses the file.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~BenchFile() {
    // With an error code, a failed removal is reported there instead of being thrown out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

// The eight reads of a start-up from a typical file.
void BM_StartUpReads(benchmark::State& state) {
  const BenchFile file(kTypicalFile);
  for (auto _ : state) {
    for (const char* key : {"UseLineMojiban", "Mitikake", "Top", "Left", "NowSize", "AlwaysOnTop", "NT"}) {
      benchmark::DoNotOptimize(ReadIni(file.path(), "frmMain", key, ""));
    }
    benchmark::DoNotOptimize(ReadIni(file.path(), "TaskTray", "Setting", "0"));
  }
}
BENCHMARK(BM_StartUpReads);

// One replacing write: read, edit, temporary file, sync, rename.
void BM_WriteIni(benchmark::State& state) {
  const BenchFile file(kTypicalFile);
  // Alternates the value between 0 and 1, so each write changes the file.
  int i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteIni(file.path(), "frmMain", "Top", std::to_string(i++ % 2)));
}
BENCHMARK(BM_WriteIni)->Unit(benchmark::kMicrosecond);

// Finding and editing in a text of the given size whose key is at the end.
std::string LongText(std::size_t bytes) {
  std::string text = "[frmMain]\r\n";
  while (text.size() < bytes) text += "; a comment line of the usual length\r\n";
  // The text ends up at most 44 bytes over the size asked for: 1024 gives 1044.
  return text + "Top=1\r\n";
}

void BM_FindIniValue(benchmark::State& state) {
  const std::string text = LongText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FindIniValue(text, "frmMain", "Top"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FindIniValue)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20);

void BM_SetIniValue(benchmark::State& state) {
  const std::string text = LongText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SetIniValue(text, "frmMain", "Top", "2"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SetIniValue)->Arg(1 << 10)->Arg(1 << 20)->Arg(16 << 20);

}  // namespace
}  // namespace lunacron
