#include "settings/ini_text.h"

#include <algorithm>

#include "settings/ascii_text.h"

namespace lunacron {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNewFileLineEnd = "\r\n";
constexpr std::string_view kLineBreaksAndNul{"\r\n\0", 3};

// Section and key names match whatever their letter case.
bool SameName(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

// Offsets into the text: [begin, contentEnd) is the line, [contentEnd, end) its line end.
struct Line {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;
  bool HasLineEnd() const { return end > contentEnd; }
};

class LineScanner {
 public:
  explicit LineScanner(std::string_view text)
      : text_(text), position_(text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0) {}

  std::optional<Line> Next() {
    if (position_ >= text_.size()) return std::nullopt;
    Line line;
    line.begin = position_;
    const std::size_t stop = std::min(NextOf('\r', nextCarriageReturn_), NextOf('\n', nextLineFeed_));
    if (stop == text_.size()) {
      line.contentEnd = line.end = text_.size();
    } else {
      line.contentEnd = stop;
      line.end = stop + 1;
      if (text_[stop] == '\r' && line.end < text_.size() && text_[line.end] == '\n') ++line.end;
    }
    position_ = line.end;
    return line;
  }

 private:
  // The first `c` at or after the position, remembered in `cached` so that
  // every byte is searched once however the two kinds of line end alternate.
  std::size_t NextOf(char c, std::size_t& cached) const {
    if (cached < position_ || cached == kNotSearched) {
      cached = std::min(text_.find(c, position_), text_.size());
    }
    return cached;
  }

  static constexpr std::size_t kNotSearched = std::string_view::npos;
  std::string_view text_;
  std::size_t position_;
  std::size_t nextCarriageReturn_ = kNotSearched;
  std::size_t nextLineFeed_ = kNotSearched;
};

enum class LineKind { kBlank, kComment, kSection, kKey, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;        // the section or key name, trimmed
  std::size_t afterEquals = 0;  // a key's line, just after its '='
  std::size_t valueBegin = 0;   // a key's value, after '=' and the blanks behind it
};

ParsedLine ParseLine(std::string_view text, const Line& line) {
  const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
  std::size_t lead = 0;
  while (lead < content.size() && IsBlank(content[lead])) ++lead;
  const std::string_view rest = content.substr(lead);
  if (rest.empty()) return {LineKind::kBlank, {}, 0, 0};
  if (rest.front() == ';') return {LineKind::kComment, {}, 0, 0};
  if (rest.front() == '[') {
    const std::size_t close = rest.find(']');
    if (close != std::string_view::npos)
      return {LineKind::kSection, TrimBlanks(rest.substr(1, close - 1)), 0, 0};
  }
  const std::size_t equals = rest.find('=');
  if (equals == std::string_view::npos) return {LineKind::kOther, {}, 0, 0};
  const std::size_t afterEquals = line.begin + lead + equals + 1;
  std::size_t valueBegin = afterEquals;
  while (valueBegin < line.contentEnd && IsBlank(text[valueBegin])) ++valueBegin;
  return {LineKind::kKey, TrimBlanks(rest.substr(0, equals)), afterEquals, valueBegin};
}

std::string ValueAsRead(std::string_view raw) {
  raw = raw.substr(0, raw.find('\0'));
  raw = TrimBlanks(raw);
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
    raw = raw.substr(1, raw.size() - 2);
  }
  return std::string(raw.substr(0, kMaxIniValueLength));
}

bool IsOneLine(std::string_view s) { return s.find_first_of(kLineBreaksAndNul) == std::string_view::npos; }

bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
  return IsOneLine(section) && section.find(']') == std::string_view::npos && !key.empty() &&
         IsOneLine(key) && key.find('=') == std::string_view::npos && key.front() != ';' &&
         key.front() != '[' && IsOneLine(value);
}

std::string_view LineEndOf(std::string_view text, const Line& line) {
  return text.substr(line.contentEnd, line.end - line.contentEnd);
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string result;
  result.reserve(size);
  for (std::string_view part : parts) result.append(part);
  return result;
}

}  // namespace

std::string FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (key.empty()) return {};
  LineScanner lines(text);
  bool inSection = false;
  while (const std::optional<Line> line = lines.Next()) {
    const ParsedLine parsed = ParseLine(text, *line);
    if (parsed.kind == LineKind::kSection) {
      if (inSection) return {};  // only the first section of the name counts
      inSection = SameName(parsed.name, section);
    } else if (inSection && parsed.kind == LineKind::kKey && SameName(parsed.name, key)) {
      return ValueAsRead(text.substr(parsed.valueBegin, line->contentEnd - parsed.valueBegin));
    }
  }
  return {};
}

std::optional<std::string> SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                                       std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!CanStore(section, key, value)) return std::nullopt;

  LineScanner lines(text);
  std::string_view firstLineEnd;
  std::optional<Line> lastLine;
  std::optional<Line> sectionTail;  // the last non-blank line of the section so far
  bool inSection = false;
  while (const std::optional<Line> line = lines.Next()) {
    if (firstLineEnd.empty()) firstLineEnd = LineEndOf(text, *line);
    lastLine = line;
    const ParsedLine parsed = ParseLine(text, *line);
    if (parsed.kind == LineKind::kSection) {
      if (inSection) break;
      inSection = SameName(parsed.name, section);
      if (inSection) sectionTail = line;
      continue;
    }
    if (!inSection) continue;
    if (parsed.kind == LineKind::kKey && SameName(parsed.name, key)) {
      // The blanks before the old value stay, unless the new one brings blanks of its own,
      // so that writing the same value again changes nothing.
      const std::size_t keep =
          !value.empty() && IsBlank(value.front()) ? parsed.afterEquals : parsed.valueBegin;
      return Joined({text.substr(0, keep), value, text.substr(line->contentEnd)});
    }
    if (parsed.kind != LineKind::kBlank) sectionTail = line;
  }

  // A new line goes after `anchor`, which gets a line end first if it has none.
  const std::optional<Line> anchor = sectionTail ? sectionTail : lastLine;
  std::string_view lineEnd = anchor ? LineEndOf(text, *anchor) : std::string_view();
  if (lineEnd.empty()) lineEnd = firstLineEnd.empty() ? kNewFileLineEnd : firstLineEnd;
  const std::size_t insertAt = anchor ? anchor->end : text.size();
  const std::string_view anchorEnd = anchor && !anchor->HasLineEnd() ? lineEnd : std::string_view();
  const std::string header = sectionTail ? std::string() : Joined({"[", section, "]", lineEnd});
  return Joined(
      {text.substr(0, insertAt), anchorEnd, header, key, "=", value, lineEnd, text.substr(insertAt)});
}

}  // namespace lunacron
