/*
 * Loads pictures from the program's resources or from mapped data files and shows them scaled in
 * labels.
 */
#include "platform/qt/StockPictures.h"

#include "platform/HostPaths.h"
#include "platform/Paths.h"

namespace gv {

QPixmap StockPicture(const std::string& name) {
  QPixmap picture;
  // A slash would reach outside the flat media folder, so such a name gives a null picture.
  if (name.empty() || name.find('/') != std::string::npos) return picture;
  picture.load(QStringLiteral(":/media/") + QString::fromStdString(name));
  return picture;
}

QPixmap StockPicture(const std::string& name, const QSize& size) {
  const QPixmap picture = StockPicture(name);
  // An empty size returns the picture unscaled.
  if (picture.isNull() || size.isEmpty()) return picture;
  // A 200x100 picture asked for at 50x50 comes out 50x25.
  return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ShowStockPicture(QLabel* label, const std::string& name) {
  label->setPixmap(StockPicture(name, label->size()));
}

bool ShowPictureFile(QLabel* label, const std::string& file) {
  QPixmap picture;
  const auto host = file.empty() ? std::nullopt : MapPath(file);
  if (!host || !picture.load(QString::fromStdString(host->string()))) {
    // Clears the label, so a failed load does not leave the previous picture showing.
    label->setPixmap(QPixmap());
    return false;
  }
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return true;
}

}  // namespace gv
