#include "moon/new_moon_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "settings/ascii_text.h"
#include "settings/file_system.h"

namespace lunacron {
namespace {

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kHourLength = 2;
constexpr double kHoursPerDay = 24.0;
constexpr std::size_t kReadChunk = 1 << 16;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsFieldEnd(char c) { return c == ',' || c == '\n' || c == '\r'; }
int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// "yyyy/mm/dd" or "yyyy-mm-dd", a real calendar date.
std::optional<std::int32_t> ParseDate(std::string_view text) {
  if (text.size() != kDateLength) return std::nullopt;
  const char separator = text[4];
  if ((separator != '/' && separator != '-') || text[7] != separator) return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!IsDigit(text[i])) return std::nullopt;
  }
  const int year = DigitsValue(text.substr(0, 4));
  const int month = DigitsValue(text.substr(5, 2));
  const int day = DigitsValue(text.substr(8, 2));
  if (!IsValidDate(year, month, day)) return std::nullopt;
  return DayNumber({year, month, day});
}

// One or two digits, blanks around them allowed ("18", " 8").
std::optional<int> ParseHour(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  return DigitsValue(text);
}

// How many characters from the start of text go into the field (or, after a
// closing quote, are ignored) before the next one that ends it.
std::size_t RunLength(std::string_view text, bool quoted) {
  if (quoted) return std::min(text.find('"'), text.size());
  std::size_t i = 0;
  while (i < text.size() && !IsFieldEnd(text[i])) ++i;
  return i;
}

// The parts of one field that matter: its first ten and its last two characters.
// A field may be megabytes long; only these are kept.
class FieldText {
 public:
  // More characters of the field; blanks at the end of an unquoted (trimmable) field do not count.
  void Add(std::string_view run, bool trimmable) {
    if (run.empty()) return;
    for (std::size_t i = 0; i < run.size() && length_ + i < kDateLength; ++i) head_[length_ + i] = run[i];
    const std::size_t last = trimmable ? run.find_last_not_of(kBlanks) : run.size() - 1;
    if (last != std::string_view::npos) {
      tail_ = {last > 0 ? run[last - 1] : previous_, run[last]};
      kept_ = length_ + last + 1;
    }
    length_ += run.size();
    previous_ = run.back();
  }
  void Add(char c, bool trimmable) { Add(std::string_view(&c, 1), trimmable); }

  std::optional<Instant> ToInstant() const {
    if (kept_ < kDateLength) return std::nullopt;  // the date needs all ten characters
    const auto date = ParseDate(std::string_view(head_.data(), kDateLength));
    const auto hour = ParseHour(std::string_view(tail_.data(), kHourLength));
    if (!date || !hour) return std::nullopt;
    return *date + *hour / kHoursPerDay;
  }

 private:
  std::array<char, kDateLength> head_{};
  std::array<char, kHourLength> tail_{};
  char previous_ = 0;
  std::size_t length_ = 0;  // characters seen
  std::size_t kept_ = 0;    // characters up to the last one that is not a trailing blank
};

// The sequential field reader, fed a piece of the text at a time.
class TableReader {
 public:
  void Feed(std::string_view text) {
    if (markSeen_ < kByteOrderMark.size()) text = SkipByteOrderMark(text);
    while (!text.empty()) {
      // Inside a field, take everything up to the next character that matters at once.
      if (state_ != State::BeforeField) {
        const std::size_t run = RunLength(text, state_ == State::Quoted);
        if (run > 0) {
          if (state_ != State::AfterQuote) field_.Add(text.substr(0, run), state_ == State::Plain);
          text.remove_prefix(run);
          continue;
        }
      }
      Handle(text.front());
      text.remove_prefix(1);
    }
  }

  std::vector<Instant> Finish() {
    if (markSeen_ < kByteOrderMark.size()) ReplayMarkPrefix();
    if (state_ != State::BeforeField) EndField();
    if (table_.empty()) table_.push_back(0);
    return std::move(table_);
  }

 private:
  enum class State { BeforeField, Plain, Quoted, AfterQuote };

  // A UTF-8 byte order mark at the very start is no text; the pieces may split it.
  std::string_view SkipByteOrderMark(std::string_view text) {
    while (!text.empty() && markSeen_ < kByteOrderMark.size()) {
      if (text.front() != kByteOrderMark[markSeen_]) {
        ReplayMarkPrefix();
        break;
      }
      ++markSeen_;
      text.remove_prefix(1);
    }
    return text;
  }

  // The start of a mark that did not go on is text after all.
  void ReplayMarkPrefix() {
    const std::string_view taken = kByteOrderMark.substr(0, markSeen_);
    markSeen_ = kByteOrderMark.size();
    Feed(taken);
  }

  // Outside quotes LF and CR each end a line, so CR LF and CR CR LF end one and
  // leave only blank lines behind.
  void Handle(char c) {
    switch (state_) {
      case State::BeforeField:
        if (IsBlank(c)) return;
        if (IsFieldEnd(c)) return EndField();
        if (c == '"') {
          state_ = State::Quoted;
          return;
        }
        state_ = State::Plain;
        field_.Add(c, true);
        return;
      case State::Plain:
        if (IsFieldEnd(c)) return EndField();
        field_.Add(c, true);
        return;
      case State::Quoted:
        if (c == '"') {
          state_ = State::AfterQuote;
          return;
        }
        field_.Add(c, false);
        return;
      case State::AfterQuote:  // what follows the closing quote is ignored
        if (IsFieldEnd(c)) EndField();
        return;
    }
  }

  void EndField() {
    if (const auto instant = field_.ToInstant()) table_.push_back(*instant);
    field_ = FieldText{};
    state_ = State::BeforeField;
  }

  std::vector<Instant> table_;
  FieldText field_;
  State state_ = State::BeforeField;
  std::size_t markSeen_ = 0;  // bytes of the byte order mark matched so far
};

}  // namespace

class NewMoonTableReader::Fields : public TableReader {};

NewMoonTableReader::NewMoonTableReader() : fields_(std::make_unique<Fields>()) {}
NewMoonTableReader::~NewMoonTableReader() = default;
void NewMoonTableReader::Feed(std::string_view piece) { fields_->Feed(piece); }
std::vector<Instant> NewMoonTableReader::Finish() { return fields_->Finish(); }

std::vector<Instant> ParseNewMoonTable(std::string_view text) {
  NewMoonTableReader reader;
  reader.Feed(text);
  return reader.Finish();
}

std::vector<Instant> LoadNewMoonTable(const std::string& path) {
  NewMoonTableReader reader;
  RegularFileReader file(path);  // a FIFO or a device counts as no file
  std::string buffer(kReadChunk, '\0');
  while (const auto got = file.Read(buffer.data(), buffer.size())) {
    if (*got == 0) break;
    reader.Feed(std::string_view(buffer.data(), *got));
  }
  return reader.Finish();
}

}  // namespace lunacron
