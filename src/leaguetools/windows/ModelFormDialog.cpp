/*
 * Turns a ControlModel into live widgets and carries changes both ways. Build creates the widgets
 * once, filed by control name, and Paint copies the model's state to them. In the other direction,
 * a check box or list first stores its new value in Form() and then calls Clicked, where the
 * derived class reacts. The painting_ flag keeps the handlers quiet while Paint is changing the
 * widgets.
 */
#include "leaguetools/windows/ModelFormDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "leaguetools/windows/RULESMENU.h"
#include "platform/ControlModel.h"
#include "platform/Texts.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

ModelFormDialog::ModelFormDialog(QWidget* parent, bool wrapLabels) : QDialog(parent), wrapLabels_(wrapLabels) {}

QWidget* ModelFormDialog::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void ModelFormDialog::Build(const std::vector<ControlKind>& controls, double widthTwips, double heightTwips) {
  for (const ControlKind& info : controls) {
    QWidget* widget = nullptr;
    const std::string name = info.Name;
    if (info.Kind == "Frame") {
      widget = new QGroupBox(this);
    } else if (info.Kind == "Check") {
      auto* check = new QCheckBox(this);
      // `name` is captured by value because the loop's string is gone by the time of a click.
      connect(check, &QCheckBox::clicked, this, [this, name](bool on) {
        if (painting_) return;
        Form().At(name).Checked = on;
        Clicked(name);
      });
      widget = check;
    } else if (info.Kind == "Option") {
      auto* option = new QRadioButton(this);
      option->setAutoExclusive(false);  // the form decides which one is chosen
      // The new mark is not stored in the model as it is for a check box; the next Paint sets it
      // to whatever Clicked has decided.
      connect(option, &QRadioButton::clicked, this, [this, name](bool) {
        if (!painting_) Clicked(name);
      });
      widget = option;
    } else if (info.Kind == "List") {
      auto* combo = new QComboBox(this);
      connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name](int index) {
        if (painting_) return;
        Form().At(name).ListIndex = index;
        Clicked(name);
      });
      widget = combo;
    } else if (info.Kind == "Label") {
      auto* label = new QLabel(this);
      label->setWordWrap(wrapLabels_);
      widget = label;
    } else {
      // Every kind not named above becomes a push button.
      auto* button = new QPushButton(this);
      connect(button, &QPushButton::clicked, this, [this, name] {
        if (!painting_) Clicked(name);
      });
      widget = button;
    }
    widget->setObjectName(Text(name));
    controls_[name] = widget;
  }
  // Done once all widgets exist: frames and controls are siblings, and a frame left on top would
  // cover the controls inside it.
  for (const ControlKind& info : controls)
    if (info.Kind == "Frame") controls_[info.Name]->lower();
  setFixedSize(static_cast<int>(std::lround(widthTwips / TwipsPerPixel)),
               static_cast<int>(std::lround(heightTwips / TwipsPerPixel)));
}

void ModelFormDialog::Paint() {
  painting_ = true;
  for (const auto& [name, widget] : controls_) {
    const FormControl& c = Form().At(name);
    widget->setEnabled(c.Enabled);
    widget->setVisible(c.Visible);
    widget->setToolTip(Text(c.ToolTip));
    const QString caption = Text(c.Caption);
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      frame->setTitle(caption);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setText(caption);
      check->setChecked(c.Checked);
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      option->setText(caption);
      option->setChecked(c.Checked);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStringList items;
      for (const std::string& item : c.Items) items << Text(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      // The list is refilled only when its entries differ from the model's.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      // An index outside the list shows no choice: with three items, 3 becomes -1.
      combo->setCurrentIndex(c.ListIndex >= 0 && c.ListIndex < combo->count() ? c.ListIndex : -1);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(caption);
    }
    // Placed once its caption is set, so that the caption is fitted to its place.
    PlaceFromTwips(*widget, c.Left, c.Top, c.Width, c.Height, c.FontSize);
  }
  // An early return added above would have to clear this too, or the handlers would ignore later
  // input.
  painting_ = false;
}

}  // namespace gv
