#pragma once
// Small pieces the program's dialogs build their controls with: every control carries its
// design name, so tests and the code find it by that name.
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace gv {

// Gives `w` its design name and returns it.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A named push button that never presses itself on Enter (the dialogs choose their defaults).
inline QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// The dialog's one obvious action: Return presses it wherever the focus is in the dialog (and
// Escape, as in every dialog, cancels).
inline QPushButton* NamedDefaultButton(QWidget* parent, const char* name, const char* caption) {
  QPushButton* button = NamedButton(parent, name, caption);
  button->setDefault(true);
  return button;
}

}  // namespace gv
