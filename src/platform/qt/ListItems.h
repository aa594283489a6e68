#pragma once
// Fills a list or combo box from the core's items (texts in the league files' code page) and
// chooses a row, without raising the box's signals; the items are only replaced when they
// differ, so the user's scroll position survives a repaint.
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace gv {

void SetListItems(QListWidget& list, const std::vector<std::string>& items, int row);
void SetListItems(QComboBox& box, const std::vector<std::string>& items, int row);

}  // namespace gv
