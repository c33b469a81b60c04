// lunacron-pictures: draws the built-in pictures from the lunar map.
//   lunacron-pictures --input MAP.jpg --out ASSETS_FOLDER [--icons DESKTOP_ICONS_FOLDER]
//                     [--sheet CONTACT_SHEET.png]

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "tools/pictures/desktop_icons.h"
#include "tools/pictures/generate.h"

using namespace lunacron::pictures;

namespace {

// The 2 lets a script tell a wrong command line from the 1 that main returns when reading or
// writing fails.
int Usage() {
  std::fprintf(stderr,
               "usage: lunacron-pictures --input MAP.jpg --out FOLDER [--icons FOLDER] [--sheet FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QString input;
  QString out;
  QString sheet;
  QString icons;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    // Options come in pairs of name and value, so a name in last place has no value. The check
    // also keeps the ++i below inside the list.
    if (i + 1 >= arguments.size()) return Usage();
    const QString value = arguments[++i];
    if (name == "--input") {
      input = value;
    } else if (name == "--out") {
      out = value;
    } else if (name == "--sheet") {
      sheet = value;
    } else if (name == "--icons") {
      icons = value;
    } else {
      return Usage();
    }
  }
  // An option given with an empty value counts as missing here. When an option is repeated, its
  // last value holds.
  if (input.isEmpty() || out.isEmpty()) return Usage();

  const MoonMap map = MoonMap::Load(input);
  if (map.IsEmpty()) {
    std::fprintf(stderr, "lunacron-pictures: cannot read %s\n", qPrintable(input));
    return 1;
  }
  const BuiltInPictures pictures = DrawBuiltInPictures(map);
  QString failed;
  // The chain stops at the first failure, so later outputs are not tried. An empty path for the
  // icons or the sheet skips that output.
  if (!WriteBuiltInPictures(pictures, out, failed) ||
      (!icons.isEmpty() && !WriteDesktopIcons(map, icons, failed)) ||
      (!sheet.isEmpty() && !SavePicture(DrawContactSheet(pictures), sheet, "PNG"))) {
    // SavePicture has no way to report a path, so the sheet's own path is filled in here.
    if (failed.isEmpty()) failed = sheet;
    std::fprintf(stderr, "lunacron-pictures: cannot write %s\n", qPrintable(failed));
    return 1;
  }
  return 0;
}
