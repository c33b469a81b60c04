#pragma once

#include <string>
#include <string_view>

// Paths as UTF-8 text, taken apart and put together without asking the file system. '/' is a
// separator everywhere, and so is the system's own ('\\' on Windows).

namespace lunacron {

// The folder that holds the last name: "a/b/c" and "a/b/" give "a/b", "c" gives "". A root
// keeps its separator: "/c" gives "/", "C:\\c" gives "C:\\".
std::string ParentFolder(std::string_view path);

// The last name: "a/b/c" gives "c", "a/b/" gives "".
std::string FileName(std::string_view path);

// "." and "name/.." taken out, runs of separators made one '/': "/usr/bin/../share/x/" gives
// "/usr/share/x/". A ".." at the start of a relative path stays; one above a root goes.
std::string LexicallyNormal(std::string_view path);

}  // namespace lunacron
