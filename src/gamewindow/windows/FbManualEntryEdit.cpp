/*
 * Presents the manual entry edit model as a modal dialog and hands the user's clicks back to the
 * functions that own the data. Activate loads the model if needed, lets it refresh its values,
 * then has Paint copy each control's place, font, text and visibility onto a widget. Make builds a
 * widget the first time Paint meets its name and index, and later paints reuse it. The dialog
 * keeps no entry values of its own.
 */
#include "gamewindow/windows/FbManualEntryEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "gamewindow/manualentry/ManualEntryEdit.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {


int Pixels(double twips) { return static_cast<int>(twips / TwipsPerPixel + 0.5); }

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

FbManualEntryEdit::FbManualEntryEdit(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbManualEntryEdit"));
  setWindowTitle(QStringLiteral("Manual Entry Edit"));
  setModal(true);
}

QWidget* FbManualEntryEdit::Control(const std::string& name, int index) const {
  const auto it = widgets_.find({name, index});
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FbManualEntryEdit::Make(const std::string& name, int index) {
  QWidget* w = nullptr;
  if (name == "Combo1") {
    auto* combo = new QComboBox(this);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, index](int row) {
      // A pick that arrives while Paint is refilling the lists must not be written back to the
      // model.
      if (painting_) return;
      PickManualEntryEditItem(index, row);
    });
    w = combo;
  } else if (name == "Label1") {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(index == 7);
    w = label;
  } else {
    auto* button = new QPushButton(this);
    // Qt makes push buttons in a dialog auto-default, so without this Return could press one while
    // the user is entering values.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, name, index] {
      if (name == "SaveCommand") {
        // A failed save leaves the dialog open with the entries still on it.
        if (SaveManualEntryEdit()) hide();
      } else if (name == "CancelCommand") {
        CancelManualEntryEdit();
        hide();
      } else if (name == "TeamCommand") {
        ManualEntryEditTeamCommand(index);
      }
    });
    w = button;
  }
  // Only a button with index 0 goes by its bare name: "SaveCommand", but "TeamCommand(2)" and
  // "Combo1(0)".
  w->setObjectName(QString::fromStdString(index == 0 && name != "Combo1" && name != "Label1"
                                              ? name
                                              : name + "(" + std::to_string(index) + ")"));
  widgets_[{name, index}] = w;
  return w;
}

void FbManualEntryEdit::Paint() {
  painting_ = true;
  setFixedSize(Pixels(ManualEntryEdit.Width), Pixels(ManualEntryEdit.Height));
  for (const auto& [key, c] : ManualEntryEditForm.Controls()) {
    QWidget* w = Control(key.first, key.second);
    if (w == nullptr) w = Make(key.first, key.second);
    w->setGeometry(Pixels(c.Left), Pixels(c.Top), std::max(1, Pixels(c.Width)), std::max(1, Pixels(c.Height)));
    QFont font = w->font();
    if (c.FontSize > 0) font.setPointSizeF(std::max(1.0, c.FontSize));
    w->setFont(font);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStringList items;
      for (const std::string& item : c.Items) items << Text(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      // Refilling only on a difference spares an unchanged list from being cleared at every paint.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      combo->setCurrentIndex(c.ListIndex);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      label->setText(Text(c.Caption));
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      button->setText(Text(c.Caption));
    }
    w->setVisible(c.Visible);
  }
  painting_ = false;
}

void FbManualEntryEdit::Activate() {
  if (!ManualEntryEdit.Loaded) LoadManualEntryEdit();
  ActivateManualEntryEdit();
  ManualEntryEdit.Visible = true;
  Paint();
}

void FbManualEntryEdit::reject() {
  // Escape arrives here, so the edit is cancelled in the model before the dialog hides.
  CancelManualEntryEdit();
  QDialog::reject();
}

void FbManualEntryEdit::closeEvent(QCloseEvent* event) {
  // The base handler is not called, so the close box does not pass through reject.
  if (!ManualEntryEditQueryUnload()) event->ignore();
}

void RegisterFbManualEntryEdit() { RegisterModalDialog<FbManualEntryEdit>("FbManualEntryEdit"); }

}  // namespace gv
