#pragma once
// What is wrong with a window's lists as the user meets them: a drop-down list with entries
// that shows none of them (its current choice left blank), and a list, drop-down list or
// column of check boxes offering an entry without a name or the same entry twice.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QListWidget>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace gv::test {

// A caption that names nothing: empty, or only a label's lead such as "Division:" (a drive
// such as "C:" names one); in a column of check boxes also a bare number (" 7 " of a division
// without a name).
inline bool NamesNothing(QString text, bool numberNamesNothing = false) {
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':')) && text.size() > 2) return true;
  bool number = false;
  text.toInt(&number);
  return text.isEmpty() || (numberNamesNothing && number);
}

inline std::vector<std::string> ListFaults(QWidget& window) {
  std::vector<std::string> faults;
  const auto where = [](QWidget* w) { return w->objectName().toStdString(); };
  const auto offered = [&](const std::string& list, const std::vector<QString>& rows, bool numbers = false) {
    std::map<QString, int> seen;
    for (const QString& row : rows) {
      if (NamesNothing(row, numbers)) faults.push_back(list + ": an entry without a name \"" + row.toStdString() + "\"");
      else if (++seen[row.trimmed()] == 2) faults.push_back(list + ": \"" + row.toStdString() + "\" twice");
    }
  };
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (combo->isHidden() || combo->count() == 0) continue;
    if (combo->currentText().trimmed().isEmpty())
      faults.push_back(where(combo) + ": shows no choice of its " + std::to_string(combo->count()) + " entries");
    std::vector<QString> rows;
    auto* view = qobject_cast<QListView*>(combo->view());
    for (int i = 0; i < combo->count(); ++i)
      if (view == nullptr || !view->isRowHidden(i)) rows.push_back(combo->itemText(i));
    offered(where(combo), rows);
  }
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    if (list->isHidden()) continue;
    std::vector<QString> rows;
    for (int i = 0; i < list->count(); ++i)
      if (!list->item(i)->isHidden()) rows.push_back(list->item(i)->text());
    offered(where(list), rows);
  }
  // Check boxes standing in a column of one frame are a list too.
  for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
    std::vector<QString> rows;
    for (QCheckBox* box : frame->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
      if (!box->isHidden()) rows.push_back(box->text());
    if (rows.size() >= 3) offered(where(frame), rows, true);
  }
  return faults;
}

}  // namespace gv::test
