#pragma once
// A button that empties text boxes ("Clear Filter") has work only while one of them holds
// text: it is enabled only then, following the boxes as they change.
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace gv {

inline void EnableWhileAnyHoldsText(QPushButton* button, const std::vector<QLineEdit*>& boxes) {
  const auto update = [button, boxes] {
    bool any = false;
    for (const QLineEdit* box : boxes) any = any || (box != nullptr && !box->text().isEmpty());
    button->setEnabled(any);
  };
  for (QLineEdit* box : boxes)
    if (box != nullptr) QObject::connect(box, &QLineEdit::textChanged, button, update);
  update();
}

}  // namespace gv
