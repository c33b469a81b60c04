#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clock/instant.h"

namespace lunacron {

// The instants of successive new moons, in file order. The table always holds at
// least one entry; the single entry 0 means no data.
//
// The text is read as fields: a field ends at a comma or a line end (LF, CR LF,
// CR or CR CR LF); a UTF-8 byte order mark at the start is skipped. Blanks before
// a field are skipped, and so are blanks at the end of an unquoted field; a field
// that begins with a double quote runs to the next one, without the quotes.
// Characters 1 to 10 of a field are the date (2000/01/06 or 2000-01-06), the
// last two the hour (not range-checked). The entry is date + hour / 24.
// A field whose date or hour does not convert, an empty one included, is skipped.
std::vector<Instant> ParseNewMoonTable(std::string_view text);

// The same reading, fed the text a piece at a time: however the text is cut,
// Finish gives what ParseNewMoonTable gives for the whole.
class NewMoonTableReader {
 public:
  NewMoonTableReader();
  ~NewMoonTableReader();
  NewMoonTableReader(const NewMoonTableReader&) = delete;
  NewMoonTableReader& operator=(const NewMoonTableReader&) = delete;

  void Feed(std::string_view piece);
  // The table of everything fed; the reader is spent.
  std::vector<Instant> Finish();

 private:
  class Fields;
  std::unique_ptr<Fields> fields_;
};

// The table of the file at path; a missing or empty file, or one that is no
// regular file (a FIFO, a device, a folder), gives the single entry 0.
// The file is read in pieces, so memory follows the entries kept, not the file's size.
std::vector<Instant> LoadNewMoonTable(const std::string& path);

}  // namespace lunacron
