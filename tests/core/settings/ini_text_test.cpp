/*
 * Fixes the rules for looking up and changing one value in the text of an INI file, without
 * touching a disk. FindIniValue returns the value, or an empty string both for an absent key and
 * for an empty one; SetIniValue returns the whole new text, or nullopt when it refuses. Tables of
 * small texts cover the rules one at a time, and a random test then sends names and values through
 * both functions and compares them with a map. The two have to agree on what a section, a key and
 * a comment are, or a written value would not be found again.
 */
#include "settings/ini_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace lunacron {
namespace {

using namespace std::string_literals;

// The text and the expected value are std::string because they can hold a NUL or be built at run
// time.
struct ReadCase {
  std::string text;
  const char* section;
  const char* key;
  std::string expected;  // empty: the caller's default
};

// What GetPrivateProfileStringA returns for each small file.
TEST(FindIniValue, SmallFiles) {
  // The order of steps for a value shows in the rows: blanks are trimmed, then one matching pair
  // of quotes is removed, then the rest is cut to 254 bytes. Cutting the 300 quoted x's first
  // would lose the closing quote and leave the opening one in the result. Trimming comes before
  // the quotes, so a quoted blank survives.
  const ReadCase cases[] = {
      {"[frmMain]\r\nTop=1185\r\n", "frmMain", "Top", "1185"},
      {"[frmMain]\nTop=1185\n", "frmMain", "Top", "1185"},
      {"[frmMain]\rTop=1185\r", "frmMain", "Top", "1185"},
      {"[frmMain]\r\nTop=1185", "frmMain", "Top", "1185"},  // no final line end
      {"[FRMMAIN]\r\ntop=1\r\n", "frmMain", "Top", "1"},    // names in any case
      {"[frmMain]\r\nTop=1\r\n", "FrmMain", "TOP", "1"},
      {"[ frmMain ]\r\n  Top  =  1 2  \r\n", "frmMain", "Top", "1 2"},  // blanks around dropped, inside kept
      {"\t[frmMain]\t\r\n\tTop\t=\t1\t\r\n", "frmMain", "Top", "1"},
      {"[frmMain] trailing text\r\nTop=1\r\n", "frmMain", "Top", "1"},
      {"[frmMain]\r\nTop=\"1185\"\r\n", "frmMain", "Top", "1185"},  // one pair of quotes removed
      {"[frmMain]\r\nTop='1185'\r\n", "frmMain", "Top", "1185"},
      {"[frmMain]\r\nTop=\"\"1185\"\"\r\n", "frmMain", "Top", "\"1185\""},
      {"[frmMain]\r\nTop=\"1185'\r\n", "frmMain", "Top", "\"1185'"},
      {"[frmMain]\r\nTop=\"\r\n", "frmMain", "Top", "\""},
      {"[frmMain]\r\nTop=\"\"\r\n", "frmMain", "Top", ""},
      {"[frmMain]\r\nTop=\" \"\r\n", "frmMain", "Top", " "},
      {"[frmMain]\r\nTop=1 ; note\r\n", "frmMain", "Top", "1 ; note"},  // ';' is a comment only at line start
      {"[frmMain]\r\n;Top=1\r\n", "frmMain", "Top", ""},
      {"[frmMain]\r\n  ; Top=1\r\nTop=2\r\n", "frmMain", "Top", "2"},
      {"[frmMain]\r\nTop\r\nTop=2\r\n", "frmMain", "Top", "2"},    // a line without '=' is no key
      {"[frmMain]\r\nTop=1\r\nTop=2\r\n", "frmMain", "Top", "1"},  // the first key wins
      {"[frmMain]\r\nLeft=1\r\n[frmMain]\r\nTop=2\r\n", "frmMain", "Top",
       ""},  // only the first section counts
      {"[TaskTray]\r\nTop=1\r\n[frmMain]\r\nTop=2\r\n", "frmMain", "Top", "2"},
      {"Top=1\r\n[frmMain]\r\n", "frmMain", "Top", ""},  // keys before any section belong to none
      {"[frmMain]\r\nTop=\r\n", "frmMain", "Top", ""},
      {"[frmMain]\r\nTop=   \r\n", "frmMain", "Top", ""},
      {"[frmMain]\r\nTop==1\r\n", "frmMain", "Top", "=1"},
      {"[frmMain]\r\nTop=a=b\r\n", "frmMain", "Top", "a=b"},
      {"[frmMain]\r\nT op=1\r\n", "frmMain", "Top", ""},
      {"[frmMain\r\nTop=1\r\n", "frmMain", "Top", ""},           // no closing bracket: no section
      {"[frmMain]\r\nTop=ab\0cd\r\n"s, "frmMain", "Top", "ab"},  // a NUL ends the value
      {"[frmMain]\r\nTop=\0abc\r\n"s, "frmMain", "Top", ""},
      {"[frmMain]\r\nTop=" + std::string(300, 'x') + "\r\n", "frmMain", "Top", std::string(254, 'x')},
      {"[frmMain]\r\nTop=\"" + std::string(300, 'x') + "\"\r\n", "frmMain", "Top", std::string(254, 'x')},
      {"\xEF\xBB\xBF[frmMain]\r\nTop=1\r\n", "frmMain", "Top", "1"},  // a UTF-8 byte order mark
      {"[frmMain]\r\n\r\n\r\n; c\r\nNT=False\r\n", "frmMain", "NT", "False"},
      {"[frmMain]\r\r\nNT=False\n\rMitikake=True", "frmMain", "Mitikake", "True"},  // mixed line ends
      {"[frmMain]\r\nTop=1\r\n", "TaskTray", "Top", ""},
      {"[frmMain]\r\nTop=1\r\n", "frmMain", "Left", ""},
      {"[frmMain]\r\nTop=1\r\n", " frmMain ", " Top ", "1"},  // the caller's names are trimmed too
      {"[frmMain]\r\n=1\r\n", "frmMain", "", ""},
      {"", "frmMain", "Top", ""},
      {"[]\r\nTop=1\r\n", "", "Top", "1"},
      {"[frmMain]\r\nK\xE9y=\xE9t\xE9\r\n", "frmMain", "K\xE9y", "\xE9t\xE9"},  // ANSI bytes pass through
  };
  for (const ReadCase& c : cases) {
    // PrintToString escapes line ends and NULs, which keeps a failing text legible.
    EXPECT_EQ(FindIniValue(c.text, c.section, c.key), c.expected) << testing::PrintToString(c.text);
  }
}

TEST(FindIniValue, JunkGivesNothingAndTakesLinearTime) {
  std::mt19937 random(4);
  std::string junk(4 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(random());
  EXPECT_EQ(FindIniValue(junk, "frmMain", "Top"), "");

  // One line of megabytes in front of the value, with brackets, NULs and no '='.
  std::string longLine((8 << 20) + 1, '[');
  // Built from a count and a character, because appending the literal "\0" would add nothing. The
  // line opens with a bracket but has no closing one, so it must not count as a section.
  longLine += std::string(1, '\0') + "\r\n";
  EXPECT_EQ(FindIniValue(longLine + "[frmMain]\r\nTop=5\r\n", "frmMain", "Top"), "5");
  // This key begins with the same letter as Top and is 8 MiB long; it must be passed over without
  // a match.
  const std::string longKey = std::string(8 << 20, 'T') + "=1\r\n";
  EXPECT_EQ(FindIniValue("[frmMain]\r\n" + longKey + "Top=6", "frmMain", "Top"), "6");
  // Millions of short lines.
  std::string manyLines;
  // Each round adds three lines, an empty one, a comment and a section, each with a different line
  // end. No time is measured: a search slower than linear would show in how long the test runs.
  for (int i = 0; i < 1'000'000; ++i) manyLines += "\n;\r[x]\r\n";
  EXPECT_EQ(FindIniValue("[frmMain]\n" + manyLines, "frmMain", "Top"), "");
}

TEST(SetIniValue, NewFileHasWindowsLineEnds) {
  // An empty text has no line end to copy, so CRLF is used.
  EXPECT_EQ(SetIniValue("", "frmMain", "Top", "1185"), "[frmMain]\r\nTop=1185\r\n");
  // The names are trimmed before they are stored, as they are for a lookup.
  EXPECT_EQ(SetIniValue("", " frmMain ", " Top ", "1185"), "[frmMain]\r\nTop=1185\r\n");
}

// Holds the whole text before and after one edit, so a change to any other byte fails the
// comparison; the reason is printed with the failure.
struct EditCase {
  const char* why;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST(SetIniValue, ChangesOnlyWhatItMust) {
  // Added lines take the line end the file already uses. The blanks after '=' stay unless the new
  // value brings its own: "k=  old" set to "new" keeps both blanks, while "k = \t1" set to " 2"
  // becomes "k = 2". Without that exception, storing the same value again and again would add
  // blanks each time.
  const EditCase cases[] = {
      {"replace keeps the key's case and the line end", "[FrmMain]\ntop=1\nLeft=2\n", "frmMain", "Top", "3",
       "[FrmMain]\ntop=3\nLeft=2\n"},
      {"replace keeps the blanks before the value, drops the old value's tail",
       "[s]\r\n  k \t=  old ; x \r\n", "s", "k", "new", "[s]\r\n  k \t=  new\r\n"},
      {"replace an empty value", "[s]\rk=\r", "s", "k", "v", "[s]\rk=v\r"},
      {"replace the last line without line end", "[s]\nk=1", "s", "k", "22", "[s]\nk=22"},
      {"replace the first of two keys", "[s]\nk=1\nk=2\n", "s", "k", "3", "[s]\nk=3\nk=2\n"},
      {"replace in the first of two sections", "[s]\nk=1\n[s]\nk=2\n", "s", "k", "3", "[s]\nk=3\n[s]\nk=2\n"},
      {"new key after the section's last line, before its blank lines", "[a]\nx=1\n; about b\n\n\n[b]\ny=2\n",
       "a", "k", "v", "[a]\nx=1\n; about b\nk=v\n\n\n[b]\ny=2\n"},
      {"new key into an empty section", "[a]\r\n[b]\r\n", "a", "k", "v", "[a]\r\nk=v\r\n[b]\r\n"},
      {"new key after a last line without line end", "[a]\r\nx=1", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
      {"new key after a header without line end", "[a]", "a", "k", "v", "[a]\r\nk=v\r\n"},
      {"new key into the first section of two", "[a]\nx=1\n[a]\ny=2\n", "a", "k", "v",
       "[a]\nx=1\nk=v\n[a]\ny=2\n"},
      {"a commented key is no key", "[a]\n;k=1\n", "a", "k", "2", "[a]\n;k=1\nk=2\n"},
      {"new section at the end, no blank line", "[a]\nx=1\n", "b", "k", "v", "[a]\nx=1\n[b]\nk=v\n"},
      {"new section after a last line without line end", "[a]\rx=1", "b", "k", "v", "[a]\rx=1\r[b]\rk=v\r"},
      {"new section after trailing blank lines", "[a]\r\n\r\n", "b", "k", "v", "[a]\r\n\r\n[b]\r\nk=v\r\n"},
      {"new section in a file of one line without line end", "; only a comment", "b", "k", "v",
       "; only a comment\r\n[b]\r\nk=v\r\n"},
      {"byte order mark kept", "\xEF\xBB\xBF", "b", "k", "v", "\xEF\xBB\xBF[b]\r\nk=v\r\n"},
      {"same value: same text", "[a]\nk=v\n", "A", "K", "v", "[a]\nk=v\n"},
      {"a value is stored as given", "[a]\n", "a", "k", " \"v\" ", "[a]\nk= \"v\" \n"},
      {"a value with leading blanks replaces the old blanks too", "[a]\nk=  v\n", "a", "k", "  v",
       "[a]\nk=  v\n"},
      {"a value with leading blanks over a spaced one", "[a]\nk = \t1\n", "a", "k", " 2", "[a]\nk = 2\n"},
  };
  for (const EditCase& c : cases)
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.why;
}

TEST(SetIniValue, EditsAFileFullOfCommentsByteForByte) {
  // Sets several traps: a section and two keys that are commented out, a Top in another section, a
  // header with inner blanks and other case, a line without '=', mixed line ends and no line end
  // at the bottom.
  const std::string before =
      "; Lunacron settings\n"
      ";[frmMain]\n"
      "; Top=0\n"
      "\n"
      "[Other]\n"
      "Top=999\n"
      "  [ frmmain ]  ; the clock window\n"
      "TOP = 1185 \n"
      "left=300\n"
      "; NowSize=1\n"
      "junk line without equals\n"
      "\n"
      "[TaskTray]\r\n"
      "Setting=0";
  std::string text = before;
  // Each edit works on the result of the one before. Left is already 300 and must change nothing;
  // Version does not exist yet and is added at the end.
  for (const auto& [section, key, value] : {std::tuple{"frmMain", "Top", "-45"},
                                            {"frmMain", "NowSize", "-1"},
                                            {"TaskTray", "Setting", "1"},
                                            {"frmMain", "Left", "300"},
                                            {"Version", "Seen", "1.0"}}) {
    // For a refused edit value() throws, which fails the test at once.
    text = SetIniValue(text, section, key, value).value();
  }
  // NowSize comes after the junk line but before the blank one, so the gap between the sections
  // stays. The lines added at the end have LF, like the top of the file, although the nearest line
  // end above them is CRLF.
  const std::string after =
      "; Lunacron settings\n"
      ";[frmMain]\n"
      "; Top=0\n"
      "\n"
      "[Other]\n"
      "Top=999\n"
      "  [ frmmain ]  ; the clock window\n"
      "TOP = -45\n"
      "left=300\n"
      "; NowSize=1\n"
      "junk line without equals\n"
      "NowSize=-1\n"
      "\n"
      "[TaskTray]\r\n"
      "Setting=1\n"
      "[Version]\n"
      "Seen=1.0\n";
  EXPECT_EQ(text, after);
  EXPECT_EQ(FindIniValue(text, "frmMain", "Top"), "-45");
  EXPECT_EQ(FindIniValue(text, "Other", "Top"), "999");
}

TEST(SetIniValue, RefusesWhatWouldNotReadBackAsThatOneKey) {
  // Each of these would be read back as something else. The key "k=x" with the value "v" gives the
  // line "k=x=v", which is key k with value "x=v". A leading ';' makes a comment, a leading '[' a
  // header, a ']' ends the section's name early, a line end starts a new line and a NUL cuts the
  // value off.
  const struct {
    std::string section, key, value;
  } cases[] = {
      {"s", "", "v"},         {"s", "  ", "v"},     {"s", "k=x", "v"},      {"s", ";k", "v"},
      {"s", "[k]", "v"},      {"s]x", "k", "v"},    {"s\r\n[t]", "k", "v"}, {"s", "k\nx", "v"},
      {"s", "k", "v\r\nx=1"}, {"s", "k", "v\rx=1"}, {"s", "k", "v\nx=1"},   {"s", "k", "v\0x"s},
      {"s\0"s, "k", "v"},     {"s", "k\0"s, "v"},
  };
  for (const auto& c : cases) {
    // The text already holds s and k, so a refusal can only be due to the names or the value. It
    // gives nullopt, not the unchanged text, so that a caller can tell it from an edit that
    // changed nothing.
    EXPECT_EQ(SetIniValue("[s]\r\nk=1\r\n", c.section, c.key, c.value), std::nullopt)
        << testing::PrintToString(c.section + "|" + c.key + "|" + c.value);
  }
}

std::string RandomName(std::mt19937& random) {
  // Printable ASCII without the characters a name may not hold or start with.
  static constexpr std::string_view kChars =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.'\"!#$%&()*+,/:<>?@\\^`{|}~";
  std::string name(1 + random() % 12, ' ');
  for (char& c : name) c = kChars[random() % kChars.size()];
  // Blanks at the ends would be trimmed, and the name read back would differ from the one
  // generated.
  if (name.front() == ' ') name.front() = 'n';
  if (name.back() == ' ') name.back() = 'n';
  return name;
}

// Swaps the case of each letter with a chance of one half, to show that names match in any case.
// Characters that are not letters stay the same.
std::string InRandomCase(std::string name, std::mt19937& random) {
  for (char& c : name) {
    if (random() % 2)
      c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
  }
  return name;
}

// Any printable ASCII that reads back unchanged: no blanks at its ends and no
// pair of quotes round it.
std::string RandomValue(std::mt19937& random) {
  // Gives 0 to 299 characters, so some values are longer than a read returns.
  std::string value(random() % 300, ' ');
  // The range is the blank to '~', codes 32 to 126.
  for (char& c : value) c = static_cast<char>(' ' + random() % 95);
  if (!value.empty() && value.front() == ' ') value.front() = 'v';
  if (!value.empty() && value.back() == ' ') value.back() = 'v';
  // A single quote character is its own first and last character but no pair, hence the check of
  // the size. Breaking the pair at its end is enough: "ab" in quotes keeps its opening quote and
  // ends in 'v'.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value.back() = 'v';
  }
  return value;
}

std::string Lower(std::string s) {
  // The cast is needed because tolower is undefined for a negative char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(SetIniValue, RandomWritesReadBack) {
  std::mt19937 random(20240229);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> sections, keys;
    for (int i = 0; i < 6; ++i) sections.push_back(RandomName(random));
    for (int i = 0; i < 12; ++i) keys.push_back(RandomName(random));
    // Keyed by lower-case names, because names that differ only in case mean the same entry in the
    // file.
    std::map<std::pair<std::string, std::string>, std::string> expected;
    std::string text;
    for (int write = 0; write < 200; ++write) {
      // Six sections times twelve keys make 72 pairs at most, so at least 128 of the 200 writes
      // replace an earlier value.
      const std::string& section = sections[random() % sections.size()];
      const std::string& key = keys[random() % keys.size()];
      const std::string value = RandomValue(random);
      text = SetIniValue(text, InRandomCase(section, random), InRandomCase(key, random), value).value();
      // The text holds the full value, but a read returns only its first kMaxIniValueLength bytes.
      // A blank that comes to stand at the cut is expected to stay, since trimming happens before
      // it.
      expected[{Lower(section), Lower(key)}] = value.substr(0, kMaxIniValueLength);
    }
    for (const std::string& section : sections) {
      // Goes through all pairs, written or not, so a value that landed under another name would
      // show up too.
      for (const std::string& key : keys) {
        const auto found = expected.find({Lower(section), Lower(key)});
        EXPECT_EQ(FindIniValue(text, InRandomCase(section, random), key),
                  found == expected.end() ? "" : found->second)
            << section << " / " << key;
      }
    }
  }
}

}  // namespace
}  // namespace lunacron
