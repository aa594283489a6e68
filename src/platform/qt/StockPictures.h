#pragma once
// The stock pictures compiled into the program (weather, helmets, role figures ...), by the
// file name the media maker gave them.
#include <QLabel>
#include <QPixmap>

#include <string>

namespace gv {

// The picture, or a null picture when the program has none of that name.
QPixmap StockPicture(const std::string& name);
// The picture scaled into `size`, keeping its shape.
QPixmap StockPicture(const std::string& name, const QSize& size);
// Shows the stock picture in `label`, scaled to the label.
void ShowStockPicture(QLabel* label, const std::string& name);
// Shows the picture file `file` (a data-tree path) in `label`, scaled to the label. False, with
// the label's picture cleared, when the name is empty or the file cannot be read.
bool ShowPictureFile(QLabel* label, const std::string& file);

}  // namespace gv
