/*
 * Presents the GameSetup state as five tabs and turns the user's actions into calls on the setup
 * functions. The constructor builds the widgets once: the first tab by hand, the other four from
 * PreferenceTable. Most handlers change the state and then call Redraw, which copies it back into
 * the widgets, so one choice can alter or disable other controls. That copying fires change
 * signals itself, so drawing_ is set meanwhile and the handlers that listen to such signals return
 * at once. Activate brings the state up to date before drawing; Ok, Cancel and the close box each
 * leave through a core function of their own.
 */
#include "mainwindow/windows/GAMESETUP.h"
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/GameState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/GameSetupState.h"
#include "engine/GameWeather.h"
#include "mainwindow/SetupPreferences.h"
#include "mainwindow/SetupWindowActions.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "display/MediaNames.h"
#include "platform/qt/StockPictures.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Width over height, 4 : 3. On a wide screen SizeFactor works out as the window's share of the
// screen's height; SizeCap limits its share of the width on a narrower one.
constexpr double DesignRatio = 12000.0 / 9000.0;
constexpr double SizeFactor = 0.92;
constexpr double SizeCap = 0.95;
// These captions are also keys: BuildPreferenceTab compares them with the Tab of each preference
// row, and tests some of them by literal text to add extra buttons. A caption changed here alone
// would leave its tab without its rows.
constexpr const char* TabCaptions[5] = {"Game Setup", "Game Display", "Field Display", "Sound", "Misc"};

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// Adding the first item to an empty combo box selects it and emits currentIndexChanged, so callers
// connect their handlers after this returns.
QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* combo = Named(new QComboBox(parent), name);
  for (const std::string& item : items) combo->addItem(Text(item));
  return combo;
}

// Entries are refilled only when their number differs from the number shown; otherwise just the
// selection moves. An index of -1 leaves nothing selected.
void SetCombo(QComboBox* combo, const std::vector<std::string>& items, int index) {
  if (combo->count() != static_cast<int>(items.size())) {
    combo->clear();
    for (const std::string& item : items) combo->addItem(Text(item));
  }
  combo->setCurrentIndex(index);
}

}  // namespace

QSize GAMESETUP::SizeForScreen(int screenPixelWidth, int screenPixelHeight) {
  // The lower bound of 1 avoids a division by zero for a screen without height.
  const double aspect = static_cast<double>(screenPixelWidth) / std::max(1, screenPixelHeight);
  // For 1920 x 1080 the aspect is 1.778, so the share is 1.333 / 1.778 * 0.92 = 0.69 and the
  // window is 1324 x 993. For 1280 x 1024 the share would be 0.98, so the cap of 0.95 applies and
  // gives 1216 x 912.
  double width = screenPixelWidth * std::min(SizeCap, DesignRatio / aspect * SizeFactor);
  double height = width / DesignRatio;
  if (height > screenPixelHeight * 0.95) {  // a tall narrow screen: keep it on the screen
    height = screenPixelHeight * 0.95;
    width = height * DesignRatio;
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

GAMESETUP::GAMESETUP(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GAMESETUP"));
  setWindowTitle(QStringLiteral("Game Setup"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  tabs_ = Named(new QTabWidget(this), "SSTab1");
  tabs_->addTab(BuildGameTab(), QString::fromLatin1(TabCaptions[0]));
  for (int t = 1; t < 5; ++t) tabs_->addTab(BuildPreferenceTab(TabCaptions[t]), QString::fromLatin1(TabCaptions[t]));
  layout->addWidget(tabs_, 1);
  // Connected only after the pages are in, because adding the first page already emits
  // currentChanged and would report a tab choice the user never made.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (drawing_) return;
    ChooseSetupTab(tab);
  });
  auto* bottom = new QHBoxLayout;
  folderLabel_ = Named(new QLabel(this), "GameFolderLabel");
  bottom->addWidget(folderLabel_, 1);
  auto* ok = NamedDefaultButton(this, "Command2", "Ok");
  auto* cancel = NamedButton(this, "Command1", "Cancel");
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });

  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen to ask, 1280 x 720 is assumed, which gives a window of 883 x 662.
  const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize(1280, 720);
  resize(SizeForScreen(available.width(), available.height()));
}

GAMESETUP::~GAMESETUP() = default;

// Builds and wires the first tab but sets no values from the state; those arrive with the first
// Redraw. Grid column 0 holds the game type, coaching, zoom and speed, and column 1 the pictures,
// park and weather.
QWidget* GAMESETUP::BuildGameTab() {
  auto* page = Named(new QWidget, "MainFrame0");
  auto* grid = new QGridLayout(page);

  gameTypeFrame_ = new QGroupBox(QStringLiteral("Game Type"), page);
  auto* typeBox = new QHBoxLayout(gameTypeFrame_);
  exhibition_ = Named(new QRadioButton(QStringLiteral("Exhibition"), gameTypeFrame_), "EXHIBITIONOPTION");
  league_ = Named(new QRadioButton(QStringLiteral("League"), gameTypeFrame_), "LEAGUEOPTION");
  typeBox->addWidget(exhibition_);
  typeBox->addWidget(league_);
  grid->addWidget(gameTypeFrame_, 0, 0);

  // The two button parameters are references to member pointers, so each call fills in the members
  // that Redraw uses later. The side is 1 for the visitor and 2 for the home team, the numbering
  // ChooseCoachOption is given.
  auto coachFrame = [&](const char* title, QRadioButton*& human, QRadioButton*& computer, const char* humanName,
                        const char* computerName, int side) {
    auto* frame = new QGroupBox(QString::fromLatin1(title), page);
    auto* box = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    human = Named(new QRadioButton(QStringLiteral("Human"), frame), humanName);
    computer = Named(new QRadioButton(QStringLiteral("Computer"), frame), computerName);
    group->addButton(human);
    group->addButton(computer);
    box->addWidget(human);
    box->addWidget(computer);
    // Listening to one button is enough: the pair is exclusive, so Computer toggles whichever of
    // the two is picked, and off means Human. Connecting both would run the choice twice.
    connect(computer, &QRadioButton::toggled, this, [this, side](bool on) {
      if (drawing_) return;
      ChooseCoachOption(side, on);
      Redraw();
    });
    return frame;
  };
  visitorFrame_ = coachFrame("Visitor", visitorHuman_, visitorComputer_, "VISITORHUMAN", "VISITORCOMPUTER", 1);
  homeFrame_ = coachFrame("Home", homeHuman_, homeComputer_, "HOMEHUMAN", "HOMECOMPUTER", 2);
  grid->addWidget(visitorFrame_, 1, 0);
  grid->addWidget(homeFrame_, 2, 0);

  coachFrame_ = new QGroupBox(QStringLiteral("Coach"), page);
  auto* coachBox = new QVBoxLayout(coachFrame_);
  bothOffense_ = Named(new QCheckBox(QStringLiteral("Computer Coach Both Offenses"), coachFrame_), "BothOffenseCheck");
  bothDefense_ = Named(new QCheckBox(QStringLiteral("Computer Coach Both Defenses"), coachFrame_), "BothDefenseCheck");
  coachBox->addWidget(bothOffense_);
  coachBox->addWidget(bothDefense_);
  grid->addWidget(coachFrame_, 3, 0);
  // The clicked signal isn't emitted by setChecked, so Redraw can't trigger this handler and no
  // drawing_ test is needed. The same holds for the other check boxes wired to clicked.
  connect(bothOffense_, &QCheckBox::clicked, this, [this](bool on) {
    TickBothCheck(true, on);
    Redraw();
  });
  connect(bothDefense_, &QCheckBox::clicked, this, [this](bool on) {
    TickBothCheck(false, on);
    Redraw();
  });

  auto* zoomFrame = new QGroupBox(QStringLiteral("Zoom"), page);
  auto* zoomBox = new QVBoxLayout(zoomFrame);
  zoom_ = Named(new QComboBox(zoomFrame), "ZOOMCombo");
  for (const char* entry : ZoomEntries) zoom_->addItem(QString::fromLatin1(entry));
  zoomBox->addWidget(zoom_);
  grid->addWidget(zoomFrame, 4, 0);
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index goes straight into the state, and no redraw follows because no other control is
    // drawn from it.
    if (!drawing_) GameSetup.ZoomListIndex = index;
  });

  auto* speedFrame = new QGroupBox(QStringLiteral("Comp vs Comp Speed"), page);
  auto* speedBox = new QHBoxLayout(speedFrame);
  regular_ = Named(new QRadioButton(QStringLiteral("Regular"), speedFrame), "RegularOption");
  instant_ = Named(new QRadioButton(QStringLiteral("Instant"), speedFrame), "InstantOption");
  speedBox->addWidget(regular_);
  speedBox->addWidget(instant_);
  grid->addWidget(speedFrame, 5, 0);
  // The speed is a setting written at once.
  connect(regular_, &QRadioButton::toggled, this, [this](bool on) {
    // Picking Instant switches Regular off, so this one signal covers both choices. Without the
    // guard, Redraw's own setChecked would write the program setting whenever it changed the
    // button.
    if (drawing_) return;
    ProgramSettings.ComputerGameSpeed = on ? "REGULAR" : "INSTANT";
    GameSetup.RegularSpeedChosen = on;
  });

  auto* pictures = new QHBoxLayout;
  for (int side = 0; side < 2; ++side) {
    // The array counts from 0 while the object names count from 1.
    teamImage_[side] = Named(new QLabel(page), side == 0 ? "TeamImage(1)" : "TeamImage(2)");
    teamImage_[side]->setFixedSize(96, 72);
    teamImage_[side]->setAlignment(Qt::AlignCenter);
    pictures->addWidget(teamImage_[side]);
  }
  grid->addLayout(pictures, 0, 1);
  spread_ = Named(new QLabel(page), "SPREADLABEL");
  grid->addWidget(spread_, 1, 1);

  auto* parkRow = new QHBoxLayout;
  auto* at = Named(new QLabel(QStringLiteral("At:"), page), "Label1Caption");
  parkLabel_ = Named(new QLabel(page), "Label1");
  parks_ = Named(new QComboBox(page), "ParkList");
  parkRow->addWidget(at);
  parkRow->addWidget(parkLabel_);
  parkRow->addWidget(parks_, 1);
  grid->addLayout(parkRow, 2, 1);
  connect(parks_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (drawing_) return;
    // The index is a position in the list, which Redraw fills in the sequence of ParkOrder; it
    // isn't an index into Stadiums.Parks.
    ChooseParkEntry(index);
    Redraw();
  });

  homeField_ = Named(new QCheckBox(page), "HomeFieldLabel");
  grid->addWidget(homeField_, 3, 1);
  connect(homeField_, &QCheckBox::clicked, this, [this](bool on) {
    ClickHomeFieldCheck(on ? 1 : 0);
    Redraw();
  });

  weatherFrame_ = new QGroupBox(QStringLiteral("Weather Conditions"), page);
  auto* weather = new QGridLayout(weatherFrame_);
  std::vector<std::string> months(std::begin(MonthNames), std::end(MonthNames));
  std::vector<std::string> winds(std::begin(WindEntries), std::end(WindEntries));
  std::vector<std::string> precips(std::begin(PrecipEntries), std::end(PrecipEntries));
  month_ = Combo(weatherFrame_, "MonthList", months);
  temp_ = Named(new QLineEdit(weatherFrame_), "TempText");
  wind_ = Combo(weatherFrame_, "WindList", winds);
  precip_ = Combo(weatherFrame_, "PrecipList", precips);
  weather->addWidget(new QLabel(QStringLiteral("Month"), weatherFrame_), 0, 0);
  weather->addWidget(month_, 0, 1);
  weather->addWidget(new QLabel(QStringLiteral("Temperature"), weatherFrame_), 1, 0);
  weather->addWidget(temp_, 1, 1);
  weather->addWidget(new QLabel(QStringLiteral("Wind"), weatherFrame_), 2, 0);
  weather->addWidget(wind_, 2, 1);
  weather->addWidget(new QLabel(QStringLiteral("Precipitation"), weatherFrame_), 3, 0);
  weather->addWidget(precip_, 3, 1);
  // The frame spans two rows, beside both the zoom and the speed frames.
  grid->addWidget(weatherFrame_, 4, 1, 2, 1);
  connect(month_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ChooseMonth(i);
    Redraw();
  });
  connect(wind_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ChooseWindEntry(i);
    Redraw();
  });
  connect(precip_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (drawing_) return;
    ChoosePrecipEntry(i);
    Redraw();
  });
  // The temperature is taken when Enter is pressed or the focus leaves. Handling each key would
  // let Redraw set the text again in the middle of typing and throw the cursor to the end.
  connect(temp_, &QLineEdit::editingFinished, this, [this] {
    if (drawing_) return;
    SetTemperatureText(Utf8ToCp1252(temp_->text().toStdString()));
    Redraw();
  });

  auto* weatherPicture = new QVBoxLayout;
  weatherImage_ = Named(new QLabel(page), "WeatherImage");
  weatherImage_->setFixedSize(64, 48);
  windLabel_ = Named(new QLabel(page), "WindLabel");
  weatherPicture->addWidget(weatherImage_);
  weatherPicture->addWidget(windLabel_);
  grid->addLayout(weatherPicture, 6, 1);
  // The empty row 7 takes the spare height, so the rows above keep together at the top.
  grid->setRowStretch(7, 1);
  return page;
}

// Makes one control for each preference row whose Tab equals the given caption, and records it in
// controls_ under the preference's name, where Redraw finds it. The page sits in a scroll area, so
// a long table still fits a low window.
QWidget* GAMESETUP::BuildPreferenceTab(const char* tab) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget;
  for (int t = 1; t < 5; ++t)
    if (std::string(TabCaptions[t]) == tab) page->setObjectName(QString::fromLatin1("MainFrame%1").arg(t));
  auto* grid = new QGridLayout(page);
  int row = 0, column = 0;
  auto place = [&](QWidget* label, QWidget* control) {
    // Two label and control pairs share a grid row: the first uses columns 0 and 1, the second
    // columns 2 and 3, and the third starts the next row. A control without a label leaves its
    // label cell empty.
    if (label != nullptr) grid->addWidget(label, row, column * 2);
    grid->addWidget(control, row, column * 2 + 1);
    if (++column == 2) {
      column = 0;
      ++row;
    }
  };
  for (const PreferenceRow& pref : PreferenceTable()) {
    if (std::string(pref.Tab) != tab) continue;
    // A copy, because the handlers below capture it by value and run long after this loop has
    // ended.
    const std::string name = pref.Control;
    QWidget* control = nullptr;
    QLabel* label = nullptr;
    switch (pref.Kind) {
      case PreferenceKind::Check: {
        auto* check = new QCheckBox(Text(pref.Caption), page);
        connect(check, &QCheckBox::clicked, this, [this, name](bool on) {
          if (drawing_) return;
          ChangePreference(name, on ? 1 : 0);
          Redraw();
        });
        control = check;
        break;
      }
      case PreferenceKind::List: {
        // This one preference is drawn as three radio buttons and not as a combo box. Redraw
        // treats it apart too, using its value from 0 to 2 as the index into layoutOptions_.
        if (name == "BoxScoreLayoutOption") {
          auto* frame = new QGroupBox(QStringLiteral("Box Score"), page);
          auto* box = new QHBoxLayout(frame);
          const char* names[3] = {"SideBySideOption", "ExpandedOption", "TraditionOption"};
          const char* captions[3] = {"Side-By-Side", "Expanded", "Traditional"};
          for (int k = 0; k < 3; ++k) {
            layoutOptions_[k] = Named(new QRadioButton(QString::fromLatin1(captions[k]), frame), names[k]);
            box->addWidget(layoutOptions_[k]);
            // The visible caption is also the value passed to ChooseBoxScoreLayout, so rewording a
            // button changes what the core receives.
            const std::string option = captions[k];
            connect(layoutOptions_[k], &QRadioButton::clicked, this, [this, option] {
              if (drawing_) return;
              ChooseBoxScoreLayout(option);
              Redraw();
            });
          }
          control = frame;
          break;
        }
        label = new QLabel(Text(pref.Caption), page);
        auto* combo = Combo(page, name.c_str(), pref.Entries);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, name](int index) {
          if (drawing_) return;
          ChangePreference(name, index);
          Redraw();
        });
        control = combo;
        break;
      }
      case PreferenceKind::Scroll: {
        label = new QLabel(Text(pref.Caption), page);
        auto* bar = new QScrollBar(Qt::Horizontal, page);
        bar->setRange(0, pref.Maximum);
        bar->setMinimumWidth(120);
        connect(bar, &QScrollBar::valueChanged, this, [this, name](int value) {
          if (drawing_) return;
          ChangePreference(name, value);
          Redraw();
        });
        control = bar;
        break;
      }
      case PreferenceKind::Text: {
        label = new QLabel(QStringLiteral("Screen Name"), page);
        auto* edit = new QLineEdit(page);
        edit->setMaxLength(25);
        // The textEdited signal reports the user's typing only, not setText, so Redraw doesn't
        // come back through here and no guard is needed.
        connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
          ChangePreferenceText(name, Utf8ToCp1252(text.toStdString()));
          Redraw();
        });
        control = edit;
        break;
      }
      case PreferenceKind::MultiList: {
        label = new QLabel(Text(pref.Caption), page);
        auto* list = new QListWidget(page);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const std::string& item : pref.Entries) list->addItem(Text(item));
        list->setMaximumHeight(110);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
          // The guard matters here: Redraw selects the entries one at a time, and each change
          // fires this signal. Without it, a half-copied selection would be written back over the
          // state still being read.
          if (drawing_) return;
          // The signal doesn't say which entry changed, so the state of each one is passed on.
          for (int k = 0; k < list->count(); ++k) ChoosePopUpEntry(k, list->item(k)->isSelected());
        });
        control = list;
        break;
      }
    }
    // The box-score frame is left unnamed, since its three buttons have names of their own.
    if (name != "BoxScoreLayoutOption") control->setObjectName(QString::fromStdString(name));
    if (label != nullptr) label->setObjectName(QString::fromStdString(name + "Caption"));
    // Redraw casts the stored widget by the row's Kind without checking its type, so the widget
    // made for a kind here and the cast there must be changed together.
    controls_[name] = control;
    place(label, control);
  }
  if (std::string(tab) == "Game Display") {
    auto* back = NamedButton(page, "Command4", "Background Color");
    auto* fore = NamedButton(page, "Command3", "Foreground Color");
    // The flag tells the two colours apart: false for the background, true for the foreground.
    connect(back, &QPushButton::clicked, this, [] { ChoosePbpColor(false); });
    connect(fore, &QPushButton::clicked, this, [] { ChoosePbpColor(true); });
    place(nullptr, back);
    place(nullptr, fore);
  }
  if (std::string(tab) == "Sound") {
    auto* sounds = NamedButton(page, "CustomSoundsCommand", "Custom Sounds");
    connect(sounds, &QPushButton::clicked, this, [this] {
      OpenCustomSounds();
      Redraw();
    });
    place(nullptr, sounds);
  }
  if (std::string(tab) == "Misc") {
    driveFrame_ = new QGroupBox(QStringLiteral("Tolvenmark-Data drive"), page);
    auto* driveRow = new QHBoxLayout(driveFrame_);
    driveRow->addWidget(new QLabel(QStringLiteral("Tolvenmark-Data drive: "), driveFrame_));
    drive1_ = Named(new QComboBox(driveFrame_), "Drive1");
    driveRow->addWidget(drive1_, 1);
    connect(drive1_, &QComboBox::activated, this, [this](int index) {
      if (drawing_) return;
      ChooseSetupDataDrive(Utf8ToCp1252(drive1_->itemText(index).toStdString()));
      Redraw();
    });
    place(nullptr, driveFrame_);
    auto* highlights = NamedButton(page, "HighlightSettingsCommand", "Highlight Settings");
    connect(highlights, &QPushButton::clicked, this, [this] {
      OpenHighlightSettings();
      // Runs the full activation again and not just Redraw, so the setup state is renewed after
      // the highlight window. The sounds button above only redraws.
      Activate();
    });
    place(nullptr, highlights);
  }
  // One past the current row is empty whether or not the last row was filled: four or five
  // controls both leave row at 2, so row 3 takes the spare height.
  grid->setRowStretch(row + 1, 1);
  scroll->setWidget(page);
  return scroll;
}

void GAMESETUP::Activate() {
  // The colour buttons open the desktop's colour dialog (RGB with red in the low byte).
  GameSetup.ChooseColor = [this](int32_t start) -> std::optional<int32_t> {
    const QColor chosen = QColorDialog::getColor(QColor(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF), this);
    // Leaving the colour dialog without a choice gives an invalid colour, passed on as no value so
    // that it can't be taken for black.
    if (!chosen.isValid()) return std::nullopt;
    // Red 255, green 128 and blue 0 pack to 255 + 128 * 256 = 33023. The start colour is unpacked
    // above by the same layout.
    return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
  };
  ActivateGameSetup();
  Redraw();
}

// Copies the state into the widgets, never the other way. The flag set first must be cleared at
// the end, so an early return added in between would leave the guarded handlers deaf to the user.
void GAMESETUP::Redraw() {
  drawing_ = true;
  const GameSetupState& s = GameSetup;
  tabs_->setCurrentIndex(s.CurrentTab);
  exhibition_->setChecked(!s.GameTypeLeague);
  league_->setChecked(s.GameTypeLeague);
  gameTypeFrame_->setEnabled(s.GameTypeFrameEnabled);
  visitorFrame_->setTitle(Text(s.VisitorCoachCaption));
  homeFrame_->setTitle(Text(s.HomeCoachCaption));
  visitorFrame_->setEnabled(s.CoachFramesEnabled);
  homeFrame_->setEnabled(s.CoachFramesEnabled);
  (s.VisitorComputer ? visitorComputer_ : visitorHuman_)->setChecked(true);
  (s.HomeComputer ? homeComputer_ : homeHuman_)->setChecked(true);
  coachFrame_->setEnabled(s.GameFrameEnabled);
  bothOffense_->setChecked(s.BothOffenseChecked);
  bothDefense_->setChecked(s.BothDefenseChecked);
  bothOffense_->setEnabled(s.BothChecksEnabled);
  bothDefense_->setEnabled(s.BothChecksEnabled);
  for (QCheckBox* check : {bothOffense_, bothDefense_}) check->setToolTip(Text(s.BothChecksReason));
  coachFrame_->setToolTip(Text(s.BothChecksReason));
  // Two separate flags must both allow the zoom list; either one alone disables it.
  zoom_->setEnabled(s.ZoomFrameEnabled && s.ZoomListEnabled);
  zoom_->setCurrentIndex(s.ZoomListIndex);
  (s.RegularSpeedChosen ? regular_ : instant_)->setChecked(true);
  spread_->setText(Text(s.SpreadCaption));
  // Refilled each time, since the parks and their sequence come from the state. Clearing drops the
  // selection, so the index can be set only after the entries are back.
  parks_->clear();
  for (int park : s.ParkOrder) parks_->addItem(Text(Trim(Stadiums.Parks[park].ParkName)));
  parks_->setCurrentIndex(s.ParkListIndex);
  parks_->setEnabled(s.ParkListEnabled);
  parkLabel_->setText(Text(s.ParkLabelCaption));
  homeField_->setText(Text(s.HomeFieldCaption));
  homeField_->setChecked(s.HomeFieldChecked == 1);
  homeField_->setEnabled(s.HomeFieldEnabled && s.GameFrameEnabled);
  // The month is read from Game and not from the setup state, as is the weather picture's index
  // further down.
  month_->setCurrentIndex(Game.SetupMonthIndex);
  month_->setEnabled(s.MonthListEnabled && s.WeatherControlsEnabled);
  temp_->setText(Text(s.TempText));
  wind_->setCurrentIndex(s.WindListIndex);
  precip_->setCurrentIndex(s.PrecipListIndex);
  // A disabled group box disables everything inside it, so the month list's own flags count only
  // while this frame is enabled.
  weatherFrame_->setEnabled(s.WeatherFrameEnabled && s.WeatherControlsEnabled && s.GameFrameEnabled);
  weatherImage_->setVisible(s.WeatherImageVisible);
  ShowStockPicture(weatherImage_, WeatherPictureName(Game.WeatherImageIndex));
  windLabel_->setText(Text(s.WindLabelCaption));
  windLabel_->setToolTip(Text(s.WindLabelToolTip));
  windLabel_->setVisible(s.WindLabelVisible);
  for (int side = 0; side < 2; ++side) {
    teamImage_[side]->setVisible(s.TeamPictureVisible[side]);
    // When the team's picture file can't be shown, the stock helmet takes its place. Its name is
    // asked for by side 1 or 2, hence the added 1.
    if (!ShowPictureFile(teamImage_[side], s.TeamPictureFile[side]))
      ShowStockPicture(teamImage_[side], HelmetPictureName(side + 1));
  }
  // The row gives the folder's caption the room it needs beside the buttons.
  if (folderLabel_->text() != Text(s.GameFolderCaption)) folderLabel_->setText(Text(s.GameFolderCaption));
  if (drive1_ != nullptr) {
    drive1_->clear();
    for (const std::string& drive : s.DriveItems) drive1_->addItem(Text(drive));
    drive1_->setCurrentIndex(s.DriveListIndex);
    driveFrame_->setEnabled(s.DriveFrameEnabled);
  }

  for (const PreferenceRow& pref : PreferenceTable()) {
    const auto found = s.Preferences.find(pref.Control);
    // A preference without an entry in the state keeps whatever its control shows.
    if (found == s.Preferences.end()) continue;
    const GameSetupState::PreferenceControl& c = found->second;
    // Looking up a name that isn't in the map adds a null pointer for it, which the next line
    // skips.
    QWidget* widget = controls_[pref.Control];
    if (widget == nullptr) continue;
    widget->setEnabled(c.Enabled);
    switch (pref.Kind) {
      case PreferenceKind::Check:
        // Only 1 counts as ticked; any other value clears the box.
        static_cast<QCheckBox*>(widget)->setChecked(c.Value == 1);
        break;
      case PreferenceKind::Scroll:
        // A negative value leaves the bar where it stands.
        if (c.Value >= 0) static_cast<QScrollBar*>(widget)->setValue(c.Value);
        break;
      case PreferenceKind::Text: {
        auto* edit = static_cast<QLineEdit*>(widget);
        // Rewriting the same text would move the cursor to the end at each key, because typing
        // here leads straight to a redraw.
        if (edit->text() != Text(c.Text)) edit->setText(Text(c.Text));
        edit->setStyleSheet(s.ScreenNameBackColor == "red" ? QStringLiteral("background: red")
                                                           : QStringLiteral("background: white"));
        break;
      }
      case PreferenceKind::MultiList: {
        auto* list = static_cast<QListWidget*>(widget);
        // Stops at the shorter of the two, so neither the list nor the stored choices are read
        // past their end.
        for (int k = 0; k < list->count() && k < static_cast<int>(c.Chosen.size()); ++k)
          list->item(k)->setSelected(c.Chosen[static_cast<std::size_t>(k)]);
        break;
      }
      case PreferenceKind::List:
        if (pref.Control == "BoxScoreLayoutOption") {
          // A value outside 0 to 2 leaves the three buttons as they are.
          if (c.Value >= 0 && c.Value < 3) layoutOptions_[c.Value]->setChecked(true);
          break;
        }
        if (auto* combo = static_cast<QComboBox*>(widget); combo != nullptr) {
          SetCombo(combo, c.Items, c.Value);
          // A negative index here means the text isn't one of the entries. A plain combo box can
          // show only its entries, so it is made editable to display the stored text.
          if (pref.Control == "PreGameList" && c.Value < 0) {
            combo->setEditable(true);
            combo->setEditText(Text(c.Text));
          }
        }
        break;
    }
  }
  drawing_ = false;
}

void GAMESETUP::Ok() {
  // The core's handling runs before the window closes with the accepted result.
  GameSetupOk();
  done(QDialog::Accepted);
  hide();
}

void GAMESETUP::Cancel() {
  GameSetupCancel();
  // Closes through done, since reject is overridden to call this method and would loop.
  done(QDialog::Rejected);
  hide();
}

// Esc arrives here and so leaves exactly as the Cancel button does.
void GAMESETUP::reject() { Cancel(); }

// Replaces the dialog's own close handling, which would call reject. The close box therefore runs
// GameSetupClose and ends as accepted, unlike Esc, which cancels.
void GAMESETUP::closeEvent(QCloseEvent* event) {
  GameSetupClose();
  event->accept();
  done(QDialog::Accepted);
}

void RegisterGameSetupWindow() { RegisterModalDialog<GAMESETUP>("GAMESETUP"); }

}  // namespace gv
