#pragma once
// The parts the exchange windows share (coach files, player import, league data export, new
// draft league): controls placed from design twips scaled to the screen, texts converted
// between the stored code page and the screen, and a folder list that says when it moves.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>
#include <type_traits>

#include "mainwindow/MainLayout.h"

namespace gv {

QString KitText(const std::string& cp1252);
std::string KitCp(const QString& text);

// The window's size for its design size (twips), fitted to the screen with width factor k.
WindowSizing KitFitDialog(QDialog& dialog, double designWidth, double designHeight, double k);
// Places a control (relative to its parent) from design twips scaled as the window was fitted.
void KitPlace(QWidget* w, const WindowSizing& s, double left, double top, double width, double height);

template <class W>
W* KitMake(QWidget* parent, const char* name, const std::string& caption = "") {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  if constexpr (std::is_same_v<W, QLabel> || std::is_same_v<W, QPushButton>) w->setText(KitText(caption));
  return w;
}

// A folder list: the folder's path above, its subfolders below with "[..]" to go up; a double
// click opens a folder, and every move calls Moved.
class ExchangeFolderList : public QWidget {
  Q_OBJECT

 public:
  explicit ExchangeFolderList(QWidget* parent = nullptr);
  // Shows the folder (program path; a final backslash is dropped). False, with the list where
  // it was, when the folder does not exist.
  bool SetPath(const std::string& folder);
  const std::string& Path() const { return path_; }
  // The highlighted subfolder, or the folder shown when none is highlighted.
  std::string ChosenPath() const;
  void Place(const WindowSizing& s, double left, double top, double width, double height);
  std::function<void()> Moved;
  QListWidget* List() const { return list_; }

 private:
  void Open(int row);
  // The path over the list, and the list under it.
  void LayOut();
  QLabel* label_ = nullptr;
  QListWidget* list_ = nullptr;
  int line_ = 20;
  std::string path_;
};

}  // namespace gv
