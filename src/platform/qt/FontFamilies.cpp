/*
 * Looks a family up in a static hash before asking Qt's font database.
 */
#include "platform/qt/FontFamilies.h"

#include <QFontDatabase>
#include <QHash>

namespace gv {

bool FontFamilyKnown(const QString& family) {
  static QHash<QString, bool> known;
  const auto it = known.constFind(family);
  // A remembered false returns here too.
  if (it != known.cend()) return *it;
  const bool has = QFontDatabase::hasFamily(family);
  known.insert(family, has);
  return has;
}

}  // namespace gv
