#pragma once
// What the team-change windows share: texts between the code page and the screen, the dark
// green background under the program's picture, and a folder list to browse with.
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <string>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv::teamwindows {

inline QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
inline std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// The main window's icon, a dark green back colour and, when it is there, the program's
// background picture.
inline void DressWindow(QDialog& window) {
  window.setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(window, true);
}

// The folder one level up ("C:\a\b\" -> "C:\a\", "C:\a\" -> "C:\").
inline std::string ParentFolder(const std::string& folder) {
  std::string f = folder;
  while (!f.empty() && f.back() == '\\') f.pop_back();
  const auto cut = f.find_last_of('\\');
  if (cut == std::string::npos) return Left(folder, 2) + "\\";
  return f.substr(0, cut + 1);
}

// Fills the list with "[..]" (above a drive's root) and the folders of `folder`; each item
// holds the folder it opens.
inline void FillFolderList(QListWidget& list, const std::string& folder) {
  list.clear();
  const std::string base = EndsWith(folder, "\\") ? folder : folder + "\\";
  if (base.size() > 3) {
    auto* up = new QListWidgetItem(QStringLiteral("[..]"), &list);
    up->setData(Qt::UserRole, Text(ParentFolder(base)));
  }
  for (const std::string& name : ListFolders(base)) {
    auto* item = new QListWidgetItem(Text(name), &list);
    item->setData(Qt::UserRole, Text(base + name + "\\"));
  }
}

}  // namespace gv::teamwindows
