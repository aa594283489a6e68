#pragma once
// What a window's widgets show, to compare one painting of a window with another.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <map>

namespace gv::test {

// Everything the user sees of each named widget inside `area`, by its name: its place, shown or
// hidden, enabled, font, colours, tip, texts, marks and chosen entries, and its stacking.
inline std::map<QString, QString> ShownWidgets(QWidget& area) {
  std::map<QString, QString> shown;
  for (QWidget* w : area.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    QString s;
    const QRect g = w->geometry();
    s += QStringLiteral("at %1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    s += w->isHidden() ? " hidden" : " shown";
    s += w->isEnabled() ? " enabled" : " disabled";
    s += " font " + w->font().toString();
    s += " colours " + w->palette().color(QPalette::WindowText).name() + w->palette().color(QPalette::Window).name() +
         w->palette().color(QPalette::Base).name() + w->palette().color(QPalette::ButtonText).name();
    s += w->autoFillBackground() ? " filled" : " clear";
    s += " tip " + w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w))
      s += " text " + label->text() + QStringLiteral(" picture %1").arg(label->pixmap().isNull() ? 0 : 1) +
           QStringLiteral(" frame %1 align %2").arg(label->frameShape()).arg(static_cast<int>(label->alignment()));
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      s += " text " + button->text() + (button->isChecked() ? " ticked" : " unticked");
    if (auto* edit = qobject_cast<QLineEdit*>(w)) s += " text " + edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
      s += QStringLiteral(" item %1 of %2 ").arg(combo->currentIndex()).arg(combo->count()) + combo->currentText();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      s += QStringLiteral(" row %1 of %2 marked").arg(list->currentRow()).arg(list->count());
      for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) s += QStringLiteral(" %1").arg(row);
    }
    const QObjectList& siblings = w->parentWidget()->children();
    s += QStringLiteral(" stacked %1").arg(siblings.indexOf(w));
    shown[w->objectName()] = s;
  }
  return shown;
}

}  // namespace gv::test
