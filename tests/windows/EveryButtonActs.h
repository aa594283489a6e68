#pragma once
// Pressing every button of a window and naming those that do nothing: a button the user can
// press either does what it says or is disabled. A press "does something" when afterwards a
// window was asked for or another window is shown, a message was shown, the window closed, the
// window's texts, places, choices, grids or lists changed, or a file of the drive changed.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "ShownWidgets.h"
#include "support/TestSupport.h"

namespace gv::test {

// Every file of the drive with its size and the time it was last written.
inline std::map<std::string, std::string> DriveFiles() {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(DriveC(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const auto size = it->file_size(ec);
    const auto written = it->last_write_time(ec).time_since_epoch().count();
    files[it->path().string()] = std::to_string(size) + "@" + std::to_string(written);
  }
  return files;
}

// The grids' cells, which ShownWidgets leaves out.
inline std::map<QString, QString> GridTexts(QWidget& window) {
  std::map<QString, QString> grids;
  for (auto* grid : window.findChildren<QTableWidget*>()) {
    QString s = QStringLiteral("%1x%2").arg(grid->rowCount()).arg(grid->columnCount());
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (auto* item = grid->item(r, c)) s += "|" + item->text();
    grids[grid->objectName() + QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(grid))] = s;
  }
  return grids;
}

// The message service in use and how many boxes it has shown (a command may put the services
// back to their defaults, so the service is looked up each time).
inline std::pair<const void*, std::size_t> MessagesShown() {
  const auto* headless = dynamic_cast<const HeadlessMessages*>(Services().messages.get());
  return {headless, headless != nullptr ? headless->log.size() : 0};
}

inline std::set<QWidget*> ShownTopLevels() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

// Presses each push button of `window` that is shown and enabled, in the order found, the
// names in `last` after all others (the buttons that leave the window), and returns the names
// of those whose press did nothing the user could see. Buttons named in `skip` are not pressed.
inline std::vector<std::string> ButtonsThatDoNothing(QWidget& window, const std::vector<std::string>& last,
                                                     const std::vector<std::string>& skip = {}) {
  std::vector<QPointer<QPushButton>> order, leaving;
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
    if (std::find(last.begin(), last.end(), name) != last.end()) leaving.push_back(b);
    else order.push_back(b);
  }
  order.insert(order.end(), leaving.begin(), leaving.end());
  std::vector<std::string> idle;
  for (const QPointer<QPushButton>& button : order) {
    if (button.isNull() || !window.isVisible() || !button->isVisible() || !button->isEnabled()) continue;
    // A caption drawn as a button that neither mouse nor keyboard can press is a label.
    if (button->testAttribute(Qt::WA_TransparentForMouseEvents) && button->focusPolicy() == Qt::NoFocus) continue;
    const std::string name = button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"";
    ClearOpenedWindowRequests();
    const auto messages = MessagesShown();
    const auto widgets = ShownWidgets(window);
    const auto grids = GridTexts(window);
    const auto files = DriveFiles();
    const auto tops = ShownTopLevels();
    const QString title = window.windowTitle();
    button->click();
    QTest::qWait(20);
    const bool acted = !OpenedWindowRequests().empty() || MessagesShown() != messages ||
                       !window.isVisible() || ShownTopLevels() != tops || window.windowTitle() != title ||
                       ShownWidgets(window) != widgets || GridTexts(window) != grids || DriveFiles() != files;
    if (!acted) idle.push_back(name);
  }
  return idle;
}

}  // namespace gv::test
