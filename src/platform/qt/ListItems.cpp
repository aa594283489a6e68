/*
 * Compares the widget's present texts with the wanted ones, converted to Unicode, and refills it
 * only when the count or some text differs. Both overloads work alike and keep the widget's own
 * signals blocked until they return.
 */
#include "platform/qt/ListItems.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/Texts.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
}  // namespace

void SetListItems(QListWidget& list, const std::vector<std::string>& items, int row) {
  const QSignalBlocker quiet(&list);
  bool same = list.count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list.count(); ++i) same = list.item(i)->text() == Q(items[static_cast<std::size_t>(i)]);
  if (!same) {
    list.clear();
    for (const std::string& item : items) list.addItem(Q(item));
  }
  // Set even when the items were kept, since the row may have changed alone; -1 leaves no row
  // current.
  list.setCurrentRow(row);
}

void SetListItems(QComboBox& box, const std::vector<std::string>& items, int row) {
  const QSignalBlocker quiet(&box);
  bool same = box.count() == static_cast<int>(items.size());
  for (int i = 0; same && i < box.count(); ++i) same = box.itemText(i) == Q(items[static_cast<std::size_t>(i)]);
  if (!same) {
    box.clear();
    for (const std::string& item : items) box.addItem(Q(item));
  }
  box.setCurrentIndex(row);
  FitComboItems(box);
}

}  // namespace gv
