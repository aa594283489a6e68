/*
 * Builds the ten-page rules dialog from a table of control descriptions and keeps it a mirror of
 * RulesForm and RulesWindow. Build creates the widgets once and files them in controls_ under name
 * and index. A user's act goes from a widget's signal to a rules routine and then to Paint, which
 * copies the state back onto the widgets, so the widgets hold no state of their own that counts.
 * While Paint runs, painting_ is true and the signal handlers that test it return at once.
 * Commands may end the dialog with accept; every other dismissal goes through reject, which
 * cancels first.
 */
#include "leaguetools/windows/RULESMENU.h"
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

#include "leaguetools/RulesLayout.h"
#include "leaguetools/RulesPages.h"
#include "leaguetools/RulesWindowLife.h"
#include "leaguetools/RulesWindowState.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

// A check box's or option's caption broken into lines at its blanks so that each line fits
// beside the box; the layout gives a long caption the height of its lines.
QString CaptionInLines(const QString& caption, const QAbstractButton& button);

// The caption broken into lines as CaptionInLines breaks it, in the largest font (a quarter point
// at a time below the button's) whose lines are no taller than the button.
void SetCaptionInLines(QAbstractButton& button, const QString& caption) {
  // Uses the button's present width, height and font, so the button must be placed before this is
  // called.
  QString lines = CaptionInLines(caption, button);
  QFont font = button.font();
  const auto tall = [&] {
    const QFontMetrics metrics(font);
    // Counts line breaks, not lines: three lines have two breaks, so with a line spacing of 16 and
    // letters 11 high the text is 2 * 16 + 11 = 43 pixels tall.
    return static_cast<int>(lines.count(QLatin1Char('\n'))) * metrics.lineSpacing() + CaptionLettersHeight(font);
  };
  // One pixel of overshoot is allowed. Shrinking stops once the size is 5 points or less, so a
  // very long caption may still be too tall. A font sized in pixels reports -1 points and is left
  // alone.
  while (tall() > button.height() + 1 && font.pointSizeF() > 5) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    button.setFont(font);
    // A smaller font fits more words on a line, so the breaks are worked out again before the
    // height is measured again.
    lines = CaptionInLines(caption, button);
  }
  button.setText(lines);
}

QString CaptionInLines(const QString& caption, const QAbstractButton& button) {
  const QFontMetrics metrics(button.font());
  // The check box's measures serve for radio buttons too, with 4 pixels to spare.
  const int box = button.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                  button.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button) + 4;
  const int room = button.width() - box;
  // With no room beside the box, breaking would put every word on its own line, so the caption is
  // returned whole.
  if (room <= 0 || metrics.horizontalAdvance(caption) <= room) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // Fills each line as far as it goes. With room for 100 pixels, words of 40, 50 and 30 and a
    // blank of 4, the first two make 94 and stay together; the third would make 128 and starts a
    // new line. A single word wider than the room is kept whole on its own line.
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join(QLatin1Char('\n'));
}


// Text and Cp stand at the border between the rules' Windows-1252 strings and Qt's Unicode ones; a
// string that crosses without them would garble accented letters.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString ObjectName(const std::string& name, int index, bool array) {
  // ("MainFrame", 3, true) gives "MainFrame(3)"; with array false the index is dropped.
  return Text(array ? name + "(" + std::to_string(index) + ")" : name);
}

// Whether the name is used as an array of controls.
bool IsArray(const std::string& name) {
  // Affects only the Qt object name. The key in controls_ carries the index whether or not the
  // name is listed here.
  for (const char* array : {"TouchbackKickoff", "BallSpotEndZOneOption", "ProOvertimeOption", "ProPlayoffOvertimeOption",
                            "SeasonList", "GameList", "UsageExmptionList", "GameFatigueDescriptionLabel",
                            "PenaltyOptionList", "PenaltySpecialSituationCheck", "OplatCheck", "DplatCheck",
                            "ManualEntryRequireUserPlayerSelectionCHECK", "ManualPlayEntryTimeText", "RulesHeading",
                            "FatigueMeterText", "MainFrame", "ModeLabel", "Label39"}) {
    if (name == array) return true;
  }
  return false;
}

// A labelled list or text: the label above, the control below.
template <class Inner>
QWidget* Labelled(QWidget* parent, Inner*& inner) {
  // The outer box is what the caller stores, places and hides; inner hands back the control inside
  // it, to which the signals are connected.
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* label = new QLabel(box);
  // Paint finds the caption by this object name, so the two must stay the same.
  label->setObjectName(QStringLiteral("label"));
  layout->addWidget(label);
  inner = new Inner(box);
  // The stretch of 1 gives the control all the height the label leaves.
  layout->addWidget(inner, 1);
  return box;
}

}  // namespace

void PlaceFromTwips(QWidget& widget, double left, double top, double width, double height, double fontPoints) {
  // Position and size are rounded separately, and a size that rounds to 0 becomes 1 pixel so that
  // the widget keeps a valid area.
  widget.setGeometry(static_cast<int>(std::lround(left / TwipsPerPixel)), static_cast<int>(std::lround(top / TwipsPerPixel)),
                     std::max(1, static_cast<int>(std::lround(width / TwipsPerPixel))),
                     std::max(1, static_cast<int>(std::lround(height / TwipsPerPixel))));
  // Zero points means keep the present font. Otherwise the size is set afresh at each call, which
  // undoes any shrinking by an earlier fit, and never goes below 4 points. The weight is kept,
  // since the font is a copy of the widget's own.
  if (fontPoints > 0) {
    QFont font = widget.font();
    font.setPointSizeF(std::max(4.0, fontPoints));
    widget.setFont(font);
  }
  // A caption or text wider than its place takes a smaller font (a button's wraps first).
  FitShownText(widget);
}

void DressLeagueToolWindow(QWidget& window) {
  window.setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(window, true);
}

RULESMENU::RULESMENU(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RULESMENU"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Rules Menu"));
  setModal(true);
  DressLeagueToolWindow(*this);
  // Comes before Build, which takes the window's size from RulesWindow and ends with a Paint from
  // RulesForm.
  LoadRulesWindow();
  Build();
}

// Gives null for an unknown pair. For lists and typed texts the result is the outer box, not the
// control inside it.
QWidget* RULESMENU::Control(const std::string& name, int index) const {
  const auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

void RULESMENU::Build() {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("RulesTab"));
  tabs_->setExpanding(false);
  for (const std::string& caption : RulesTabCaptions()) tabs_->addTab(Text(caption));
  // Connected after the tabs are added, because adding the first tab makes it current and emits
  // currentChanged.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int page) {
    if (painting_) return;
    RulesTabClicked(page);
    Paint();
  });
  pages_ = new QWidget(this);
  pages_->setObjectName(QStringLiteral("RulesPages"));
  // The frames must exist before the table is walked, since each control takes its page's frame as
  // parent.
  for (int k = 0; k <= 9; ++k) {
    frames_[k] = new QFrame(pages_);
    frames_[k]->setObjectName(ObjectName("MainFrame", k, true));
    frames_[k]->setFrameShape(QFrame::Box);
  }

  using K = RulesControlKind;
  for (const RulesControlInfo& info : RulesControls()) {
    QWidget* parent = frames_[info.Page];
    // The name and index are copied so that the handlers below can capture them by value; they run
    // long after this loop has ended.
    const std::string name = info.Name;
    const int index = info.Index;
    QWidget* w = nullptr;
    switch (info.Kind) {
      case K::Check: {
        auto* check = new QCheckBox(parent);
        // clicked comes only from the user, not from setChecked, and passes the state after the
        // click.
        connect(check, &QCheckBox::clicked, this, [this, name, index](bool on) {
          if (painting_) return;
          RulesCheckClicked(name, index, on);
          Paint();
        });
        w = check;
        break;
      }
      case K::Option: {
        auto* option = new QRadioButton(parent);
        // Qt would otherwise treat all options on one page frame as a single group and let only
        // one be on. Which options are on is decided by RulesForm; a click on an option already on
        // switches it off in Qt, and the Paint that follows sets it from RulesForm again.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, [this, name, index] {
          if (painting_) return;
          RulesOptionClicked(name, index);
          Paint();
        });
        w = option;
        break;
      }
      case K::List: {
        QComboBox* combo = nullptr;
        w = Labelled(parent, combo);
        // Paint looks for the combo box or list widget under this name.
        combo->setObjectName(QStringLiteral("list"));
        combo->setMaxVisibleItems(20);
        // activated comes only from the user's choice, even of the row already shown, so setting
        // the index in Paint does not call this.
        connect(combo, &QComboBox::activated, this, [this, name, index](int row) {
          if (painting_) return;
          RulesListChosen(name, index, row);
          Paint();
        });
        break;
      }
      case K::MultiList: {
        QListWidget* list = nullptr;
        w = Labelled(parent, list);
        list->setObjectName(QStringLiteral("list"));
        // File1 is the one list of this kind that takes a single row; the others let rows be
        // switched on and off independently.
        const bool teams = name != "File1";
        list->setSelectionMode(teams ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        connect(list, &QListWidget::itemClicked, this, [this, name, list, teams](QListWidgetItem* item) {
          if (painting_ || item == nullptr) return;
          const int row = list->row(item);
          if (teams) {
            // isSelected is the row's state after the click. The list is known by name alone, as
            // it is in RulesWindow.SelectedRows.
            TeamListRowClicked(name, row, item->isSelected());
          } else {
            RulesListChosen(name, 0, row);
          }
          Paint();
        });
        break;
      }
      case K::Text: {
        QLineEdit* edit = nullptr;
        w = Labelled(parent, edit);
        edit->setObjectName(QStringLiteral("text"));
        // textEdited is emitted for typing but not for setText, so the rules hear of each
        // keystroke and not of Paint's own changes.
        connect(edit, &QLineEdit::textEdited, this, [this, name, index](const QString& text) {
          if (painting_) return;
          RulesTextTyped(name, index, Cp(text));
          Paint();
        });
        break;
      }
      case K::Label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = label;
        break;
      }
      case K::Help:
      case K::Button: {
        auto* button = new QPushButton(parent);
        // In a QDialog a push button is auto-default unless told otherwise, and Enter in a text
        // field would then press one.
        button->setAutoDefault(false);
        if (info.Kind == K::Help) {
          // A flat button draws no face: its caption stands on the window's picture, so it takes
          // the window's text colour (chosen to read there) rather than a button face's.
          button->setFlat(true);
          QPalette look = button->palette();
          for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            look.setColor(group, QPalette::ButtonText, look.color(group, QPalette::WindowText));
          button->setPalette(look);
        }
        connect(button, &QPushButton::clicked, this, [this, name, help = info.Kind == K::Help] {
          if (help) {
            RulesHelpClicked(name);
            Paint();
          } else {
            Command(name);
          }
        });
        w = button;
        break;
      }
      case K::Image: {
        auto* image = new QLabel(parent);
        image->setFrameShape(QFrame::Box);
        // The picture is stretched to the label's size, whatever its own proportions.
        image->setScaledContents(true);
        w = image;
        break;
      }
    }
    // Every kind must have set w by now; a new kind without a case above would arrive here as
    // null.
    w->setObjectName(ObjectName(name, index, IsArray(name)));
    // Name and index must be unique in the table: a second entry would replace the first here, and
    // Paint would no longer reach the first widget.
    controls_[{name, index}] = w;
  }

  // The alternate-reality note, over the Structure page.
  alternatePanel_ = new QFrame(frames_[1]);
  alternatePanel_->setObjectName(QStringLiteral("AlternateRealityFrame"));
  alternatePanel_->setFrameShape(QFrame::Box);
  // The panel is made after the page's controls and so lies on top of them; without a filled
  // background they would show through.
  alternatePanel_->setAutoFillBackground(true);
  auto* note = new QLabel(alternatePanel_);
  note->setObjectName(QStringLiteral("ModeLabel(0)"));
  note->setWordWrap(true);
  // The note and its button are children of the panel, so their places in RulesForm count from the
  // panel's corner and they hide with it.
  controls_[{"ModeLabel", 0}] = note;
  auto* close = new QPushButton(alternatePanel_);
  close->setObjectName(QStringLiteral("Label39(0)"));
  close->setFlat(true);
  controls_[{"Label39", 0}] = close;
  connect(close, &QPushButton::clicked, this, [this] {
    // The button does not hide the panel itself: the rules routine is told, and Paint then takes
    // the panel's visibility from RulesForm.
    RulesHelpClicked("Label39");
    Paint();
  });
  controls_[{"AlternateRealityFrame", 0}] = alternatePanel_;

  auto* mode = new QLabel(this);
  mode->setObjectName(QStringLiteral("AlternateRealityModeLabel"));
  controls_[{"AlternateRealityModeLabel", 0}] = mode;
  // These buttons belong to the window and not to a page frame, so changing the tab does not hide
  // them.
  for (const char* name : {"Command2", "Command1"}) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // Captures a pointer to a string literal, which stays valid for the whole run.
    connect(button, &QPushButton::clicked, this, [this, name] { Command(name); });
    controls_[{name, 0}] = button;
  }

  // The window's fitted size; the tabs over the page frames.
  resize(static_cast<int>(RulesWindow.WidthTwips / TwipsPerPixel), static_cast<int>(RulesWindow.HeightTwips / TwipsPerPixel));
  Paint();
}

void RULESMENU::Activate() {
  ActivateRulesWindow();
  Paint();
}

void RULESMENU::Command(const std::string& name) {
  // True means the command ends the dialog. accept is used then, so CancelRulesWindow does not run
  // and the changes are not undone; on false the window stays open and is only drawn again.
  if (RulesCommandClicked(name)) {
    Paint();
    accept();
    return;
  }
  Paint();
}

// Escape and the title bar's close button arrive here too, through QDialog.
void RULESMENU::reject() {
  // Closing the window is Cancel: the rules go back to the file's.
  CancelRulesWindow();
  QDialog::reject();
}

void RULESMENU::Paint() {
  // Held until the last widget is set, so that signals caused by the drawing are not taken for the
  // user's acts.
  painting_ = true;
  const FormControl& frame0 = RulesForm.At("MainFrame", 0);
  // Follows the window's height against the design: at four fifths of it the tab strip is 420 *
  // 0.8 = 336 twips high. A height of zero counts as full scale.
  const double scaleY = RulesWindow.HeightTwips > 0 ? RulesWindow.HeightTwips / RulesDesignHeight : 1;
  // The strip's top is its own height above the first frame, so its lower edge meets the frame's
  // top.
  PlaceFromTwips(*tabs_, frame0.Left, frame0.Top - 420 * scaleY, frame0.Width, 420 * scaleY, frame0.FontSize);
  PlaceFromTwips(*pages_, 0, 0, RulesWindow.WidthTwips, RulesWindow.HeightTwips, 0);
  // pages_ covers the whole window and was made after the tabs, so it must go beneath them or they
  // would be hidden.
  pages_->lower();
  // Emits currentChanged when the index differs. Without painting_ the handler would report a tab
  // click and call Paint from within Paint.
  tabs_->setCurrentIndex(RulesWindow.CurrentTab);
  const bool tabsEnabled = RulesForm.At("RulesTab").Enabled;
  tabs_->setEnabled(tabsEnabled);
  for (int k = 0; k <= 9; ++k) {
    const FormControl& f = RulesForm.At("MainFrame", k);
    PlaceFromTwips(*frames_[k], f.Left, f.Top, f.Width, f.Height, 0);
    frames_[k]->setVisible(f.Visible);
    // Disabling a frame disables all its children in Qt, whatever their own setting below.
    frames_[k]->setEnabled(tabsEnabled);
  }

  for (const auto& [key, widget] : controls_) {
    const FormControl& c = RulesForm.At(key.first, key.second);
    // Sets the size and design font first, because the caption breaking and the final fit both
    // measure against them.
    PlaceFromTwips(*widget, c.Left, c.Top, c.Width, c.Height, c.FontSize);
    widget->setVisible(c.Visible);
    bool enabled = c.Enabled;
    // The group frame named in the table is not the widget's Qt parent, so its state has to be
    // combined here: a control that is enabled in a disabled group ends up disabled. A control
    // without a table entry or a group keeps its own state.
    for (const RulesControlInfo& info : RulesControls()) {
      if (info.Name == key.first && info.Index == key.second && !info.Frame.empty()) {
        enabled = enabled && RulesForm.At(info.Frame).Enabled;
      }
    }
    widget->setEnabled(enabled);
    const QString caption = Text(c.Caption);
    // Plain buttons are told apart by their class, the labelled boxes by the named child inside
    // them, and what remains is a label or picture.
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      SetCaptionInLines(*check, caption);
      check->setChecked(c.Checked);
      check->setToolTip(Text(c.ToolTip));
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      SetCaptionInLines(*option, caption);
      option->setChecked(c.Checked);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(caption);
    } else if (auto* combo = widget->findChild<QComboBox*>(QStringLiteral("list"))) {
      widget->findChild<QLabel*>(QStringLiteral("label"))->setText(caption);
      QStringList items;
      for (const std::string& item : c.Items) items << Text(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      // Refilled only when the items differ, since clear would also throw away the current row and
      // build the list anew at every click.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      // An index outside the items shows no choice: with three items, 3 becomes -1.
      combo->setCurrentIndex(c.ListIndex >= 0 && c.ListIndex < combo->count() ? c.ListIndex : -1);
    } else if (auto* list = widget->findChild<QListWidget*>(QStringLiteral("list"))) {
      widget->findChild<QLabel*>(QStringLiteral("label"))->setText(caption);
      QStringList items;
      for (const std::string& item : c.Items) items << Text(item);
      QStringList shown;
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
      // Leaving equal items in place also keeps the list's scroll position while the user clicks
      // through it.
      if (shown != items) {
        list->clear();
        list->addItems(items);
      }
      const auto rows = RulesWindow.SelectedRows.find(key.first);
      for (int i = 0; i < list->count(); ++i) {
        // Lists with an entry in SelectedRows take one flag per row, and rows past the end of the
        // flags count as unselected: with 30 flags and 32 items, the last two are off. Lists
        // without an entry select just the row at ListIndex.
        const bool selected = rows != RulesWindow.SelectedRows.end()
                                  ? i < static_cast<int>(rows->second.size()) && rows->second[i]
                                  : i == c.ListIndex;
        list->item(i)->setSelected(selected);
      }
    } else if (auto* edit = widget->findChild<QLineEdit*>(QStringLiteral("text"))) {
      // setText moves the cursor to the end, so it is skipped when the text already matches;
      // otherwise typing in the middle of a text would jump at each keystroke.
      if (edit->text() != caption) edit->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      // For this control Caption holds the path of a picture file, not a text to show. An empty
      // path clears the preview.
      if (key.first == "Image1") {
        QPixmap picture;
        if (c.Caption.empty()) {
          label->clear();
        } else if (const auto host = MapPath(c.Caption); host && picture.load(QString::fromStdString(host->string()))) {
          label->setPixmap(picture);
        } else {
          LogoPreviewFailed();  // the preview stays as it was
        }
      } else {
        label->setText(caption);
        if (c.FontBold) {
          QFont font = label->font();
          font.setBold(true);
          label->setFont(font);
        }
      }
    }
    // Fitted once its caption and weight are set (its place set the design font above).
    FitShownText(*widget);
  }
  // The labels of the typed texts come from the table.
  for (const RulesControlInfo& info : RulesControls()) {
    // For a typed text, Caption in RulesForm is the content of the field, so the loop above has
    // not set its label.
    if (info.Kind != RulesControlKind::Text) continue;
    if (QWidget* w = Control(info.Name, info.Index)) w->findChild<QLabel*>(QStringLiteral("label"))->setText(Text(info.Caption));
  }
  // Frame visibility is read once more after the control loop, so the frames end as RulesForm has
  // them now, even if a routine called during the loop changed it.
  for (int k = 0; k <= 9; ++k) {
    if (QWidget* frame = frames_[k]) frame->setVisible(RulesForm.At("MainFrame", k).Visible);
  }
  painting_ = false;
}

void RegisterRulesWindow() { RegisterModalDialog<RULESMENU>("RULESMENU"); }

}  // namespace gv
