#include "leaguetools/windows/FBLEAGUETOOLS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "leaguetools/LeagueToolsWindow.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double TwipsPerPixel = 15;

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

FBLEAGUETOOLS::FBLEAGUETOOLS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBLEAGUETOOLS"));
  setWindowTitle(Text(LeagueToolsCaption));
  setModal(true);
  DressLeagueToolWindow(*this);
  LoadLeagueToolsWindow();
  Build();
}

QWidget* FBLEAGUETOOLS::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void FBLEAGUETOOLS::Build() {
  for (const LeagueToolsControlInfo& info : LeagueToolsControls()) {
    QWidget* widget = nullptr;
    const std::string name = info.Name;
    if (info.Kind == "Frame") {
      widget = new QGroupBox(this);
    } else if (info.Kind == "Check") {
      auto* check = new QCheckBox(this);
      connect(check, &QCheckBox::clicked, this, [this, check, name](bool on) {
        if (painting_) return;
        LeagueToolsWindow.Form.At(name).Checked = on;
        check->setChecked(on);
        Clicked(name);
      });
      widget = check;
    } else if (info.Kind == "List") {
      auto* combo = new QComboBox(this);
      connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name](int index) {
        if (painting_) return;
        LeagueToolsWindow.Form.At(name).ListIndex = index;
        Clicked(name);
      });
      widget = combo;
    } else if (info.Kind == "Label") {
      widget = new QLabel(this);
    } else {
      auto* button = new QPushButton(this);
      connect(button, &QPushButton::clicked, this, [this, name] {
        if (!painting_) Clicked(name);
      });
      widget = button;
    }
    widget->setObjectName(Text(name));
    controls_[name] = widget;
  }
  for (const LeagueToolsControlInfo& info : LeagueToolsControls())
    if (info.Kind == "Frame") controls_[info.Name]->lower();
  const WindowSizing& size = LeagueToolsWindow.Size;
  setFixedSize(static_cast<int>(std::lround(size.Width / TwipsPerPixel)),
               static_cast<int>(std::lround(size.Height / TwipsPerPixel)));
}

void FBLEAGUETOOLS::Activate() {
  ActivateLeagueToolsWindow();
  Paint();
}

void FBLEAGUETOOLS::Clicked(const std::string& name) {
  LeagueToolsClicked(name);
  Paint();
  if (LeagueToolsWindow.Hidden) hide();
}

void FBLEAGUETOOLS::Paint() {
  painting_ = true;
  for (const auto& [name, widget] : controls_) {
    const FormControl& c = LeagueToolsWindow.Form.At(name);
    PlaceFromTwips(*widget, c.Left, c.Top, c.Width, c.Height, c.FontSize);
    widget->setEnabled(c.Enabled);
    widget->setVisible(c.Visible);
    const QString caption = Text(c.Caption);
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      frame->setTitle(caption);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      check->setText(caption);
      check->setChecked(c.Checked);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStringList items;
      for (const std::string& item : c.Items) items << Text(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      combo->setCurrentIndex(c.ListIndex >= 0 && c.ListIndex < combo->count() ? c.ListIndex : -1);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(caption);
    }
  }
  painting_ = false;
}

void RegisterLeagueToolsWindow() { RegisterModalDialog<FBLEAGUETOOLS>("FBLEAGUETOOLS"); }

}  // namespace gv
