/*
 * Runs three dialogs of the game launch as thin views over the core's shared GameSetup state, and
 * registers them with the window opener. Activate has the core fill that state and then copies it
 * into the labels, boxes and grids, so it has to run before a dialog is shown. Input travels back
 * the other way: SCENARIOFORM writes its boxes into GameSetup.Scenario before it asks the core to
 * accept or close, and FbUpcomingGamePreview sets a flag there for its play button. FbPreGame
 * additionally re-fits its lineup grids whenever their viewports are shown or resized.
 */
#include "mainwindow/windows/GameLaunchWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "engine/GameState.h"
#include "mainwindow/GamePreview.h"
#include "engine/GameSetupState.h"
#include "mainwindow/ScenarioSetup.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "display/MediaNames.h"
#include "platform/ReadableColours.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Core strings are Windows-1252 and Qt's are Unicode, so text is converted through UTF-8 here on
// its way to a control. Handing core bytes straight to fromStdString would garble accented
// letters.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// The reverse of Text, for what the user typed. It is needed before anything goes back into
// GameSetup, which holds Windows-1252.
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
// Red sits in the lowest byte and blue in the third: 0x0000FF gives pure red, 0xFF0000 pure blue.
// Bits above the third byte are dropped.
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Gives a label its team colours. The text colour goes through ReadableOn together with the
// background, so the colour drawn may differ from the one passed in.
void Paint(QLabel* label, int32_t text, int32_t back) {
  // A label does not fill its own background by default, so without this the Window colour set
  // below would not show.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Rgb(ReadableOn(text, back)));
  palette.setColor(QPalette::Window, Rgb(back));
  label->setPalette(palette);
}

}  // namespace

// ---- SCENARIOFORM ----

SCENARIOFORM::SCENARIOFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SCENARIOFORM"));
  setWindowTitle(QStringLiteral("Scenario Setup"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* grid = new QGridLayout(this);
  // Adds one caption and edit pair on a grid row and returns the edit, so the caller can keep it
  // for Redraw and Take. The edit carries the given control name.
  auto box = [this, grid](const char* caption, const char* name, int row) {
    grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    auto* edit = Named(new QLineEdit(this), name);
    grid->addWidget(edit, row, 1);
    return edit;
  };
  quarter_ = box("Quarter", "QUARTERText", 0);
  minutes_ = box("Minutes", "MINUTESText", 1);
  seconds_ = box("Seconds", "SECONDSText", 2);
  down_ = box("Down", "DOWNText", 3);
  toGo_ = box("To Go", "TOGOText", 4);
  toGoal_ = box("Yards To Goal", "YARDSTOGOALText", 5);
  grid->addWidget(new QLabel(QStringLiteral("Score"), this), 6, 0);
  visitorLabel_ = Named(new QLabel(this), "VISITORLabel");
  homeLabel_ = Named(new QLabel(this), "HOMELabel");
  visitorScore_ = Named(new QLineEdit(this), "VISITORSCORE");
  homeScore_ = Named(new QLineEdit(this), "HOMESCORE");
  grid->addWidget(visitorLabel_, 7, 0);
  grid->addWidget(visitorScore_, 7, 1);
  grid->addWidget(homeLabel_, 8, 0);
  grid->addWidget(homeScore_, 8, 1);
  grid->addWidget(new QLabel(QStringLiteral("Possesion"), this), 9, 0);
  possession_ = Named(new QComboBox(this), "POSSLIST");
  grid->addWidget(possession_, 9, 1);
  auto* random = NamedButton(this, "RANDOMCommand", "&Random");
  auto* ok = NamedButton(this, "Command1", "&Ok");
  grid->addWidget(random, 10, 0);
  grid->addWidget(ok, 10, 1);
  connect(random, &QPushButton::clicked, this, [this] { Random(); });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
}

// The core prepares the scenario boxes first; drawing before that would show the values left from
// the previous use.
void SCENARIOFORM::Activate() {
  ActivateScenario();
  Redraw();
}

// Copies the core's boxes into the controls and overwrites whatever stands in them, so typed text
// survives only if Take ran before.
void SCENARIOFORM::Redraw() {
  const GameSetupState::ScenarioBoxes& b = GameSetup.Scenario;
  quarter_->setText(Text(b.Quarter));
  minutes_->setText(Text(b.Minutes));
  seconds_->setText(Text(b.Seconds));
  down_->setText(Text(b.Down));
  toGo_->setText(Text(b.ToGo));
  toGoal_->setText(Text(b.YardsToGoal));
  visitorScore_->setText(Text(b.VisitorScore));
  homeScore_->setText(Text(b.HomeScore));
  visitorLabel_->setText(Text(b.VisitorLabel));
  homeLabel_->setText(Text(b.HomeLabel));
  // The window is reused, so the old entries go first or each showing would append another set.
  // The index is set last because clearing and refilling the list changes the selection.
  possession_->clear();
  for (const std::string& item : b.PossessionItems) possession_->addItem(Text(item));
  possession_->setCurrentIndex(b.PossessionIndex);
}

// Counterpart of Redraw for the fields the user can change; the two team labels and the list's
// entries flow only from the core to the window. The index is -1 when nothing is selected. The
// texts are passed on unchecked, as typed.
void SCENARIOFORM::Take() {
  GameSetupState::ScenarioBoxes& b = GameSetup.Scenario;
  b.Quarter = Cp(quarter_->text());
  b.Minutes = Cp(minutes_->text());
  b.Seconds = Cp(seconds_->text());
  b.Down = Cp(down_->text());
  b.ToGo = Cp(toGo_->text());
  b.YardsToGoal = Cp(toGoal_->text());
  b.VisitorScore = Cp(visitorScore_->text());
  b.HomeScore = Cp(homeScore_->text());
  b.PossessionIndex = possession_->currentIndex();
}

// The boxes are stored first because ScenarioOk takes no arguments and so works on the core's
// state. When it returns false the window stays open with the text as typed.
void SCENARIOFORM::Ok() {
  Take();
  if (!ScenarioOk()) return;
  done(QDialog::Accepted);
  hide();
}

// Take is not called here, so typed text does not reach the core and Redraw replaces it. The
// redraw comes before the test, so a result that is not accepted is still shown in the open
// window.
void SCENARIOFORM::Random() {
  const bool accepted = ScenarioRandom();
  Redraw();
  if (accepted) {
    done(QDialog::Accepted);
    hide();
  }
}

// Closing without Ok still stores the typed values, and does so before CloseScenario runs, so the
// core closes with the boxes as the user left them.
void SCENARIOFORM::reject() {
  Take();
  CloseScenario();
  done(QDialog::Rejected);
  hide();
}

// ---- FbPreGame ----

QSize FbPreGame::SizeForScreen(int screenPixelWidth, int screenPixelHeight) {
  // On a 1280 by 720 screen the aspect is 1.78, the width factor 0.75 * 0.85 = 0.6375, and the
  // window about 816 by 612. On a square screen the factor would be 1.13, so the 0.95 cap applies
  // instead. The max with 1 keeps a zero height from dividing by zero.
  constexpr double Ratio = 4.0 / 3.0;
  const double aspect = static_cast<double>(screenPixelWidth) / std::max(1, screenPixelHeight);
  double width = screenPixelWidth * std::min(0.95, Ratio / aspect * 0.85);
  double height = width / Ratio;
  if (height > screenPixelHeight * 0.95) {
    height = screenPixelHeight * 0.95;
    width = height * Ratio;
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

FbPreGame::FbPreGame(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPreGame"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  stadium_ = Named(new QLabel(this), "StadiumLabel");
  weatherImage_ = Named(new QLabel(this), "WeatherImage");
  weather_ = Named(new QLabel(this), "WeatherLabel");
  spread_ = Named(new QLabel(this), "PointspreadLabel");
  top->addWidget(stadium_, 1);
  top->addWidget(weatherImage_);
  top->addWidget(weather_, 1);
  top->addWidget(spread_, 1);
  layout->addLayout(top);
  auto* sides = new QHBoxLayout;
  // Arrays count the sides from 0, while the control names and the click handler count them from
  // 1.
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    auto* column = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    logos_[i] = Named(new QLabel(this), ("OpenTeamImage(" + n + ")").c_str());
    logos_[i]->setFixedSize(40, 40);
    teams_[i] = Named(new QLabel(this), ("TeamLabel(" + n + ")").c_str());
    head->addWidget(logos_[i]);
    head->addWidget(teams_[i], 1);
    column->addLayout(head);
    coaches_[i] = Named(new QLabel(this), ("CoachLabel(" + n + ")").c_str());
    quarterbacks_[i] = Named(new QLabel(this), ("QBLabel(" + n + ")").c_str());
    column->addWidget(coaches_[i]);
    column->addWidget(quarterbacks_[i]);
    // Looping over the addresses of the members lets the new grid be stored directly in offense_
    // or defense_, and the address also tells which of the two is being built.
    for (QTableWidget** grid : {&offense_[i], &defense_[i]}) {
      *grid = new QTableWidget(12, 4, this);
      (*grid)->setObjectName(QString::fromStdString((grid == &offense_[i] ? "OffenseGrid(" : "DefenseGrid(") + n + ")"));
      (*grid)->horizontalHeader()->hide();
      (*grid)->verticalHeader()->hide();
      (*grid)->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // The columns take the design's shares of the grid, widened for their texts (below).
      (*grid)->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      (*grid)->horizontalHeader()->setMinimumSectionSize(0);
      (*grid)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      (*grid)->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
      column->addWidget(*grid, 1);
      (*grid)->viewport()->installEventFilter(this);
      // Plain values are captured because the loop variables are gone by the time a cell is
      // clicked. The row passed on counts from 0, the side from 1, and the column is ignored.
      const bool offense = grid == &offense_[i];
      const int side = i + 1;
      connect(*grid, &QTableWidget::cellClicked, this,
              [side, offense](int row, int) { ClickPreGameGrid(side, offense, row); });
    }
    sides->addLayout(column);
  }
  layout->addLayout(sides, 1);
  auto* play = NamedDefaultButton(this, "HideOpeningScreen", "Play");
  layout->addWidget(play, 0, Qt::AlignRight);
  connect(play, &QPushButton::clicked, this, [this] {
    done(QDialog::Accepted);
    hide();
  });
  // Without a primary screen a 1280 by 720 area stands in, so the window still gets a usable size.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize(1280, 720);
  resize(SizeForScreen(available.width(), available.height()));
}

void FbPreGame::Activate() {
  // Fills the captions, colours and lineups read below, so it has to come first.
  OpeningTextSetup();
  const GameSetupState& s = GameSetup;
  setWindowTitle(Text(s.PreGameCaption));
  stadium_->setText(Text(s.PreGameStadiumCaption));
  weather_->setText(Text(s.PreGameWeatherCaption));
  ShowStockPicture(weatherImage_, WeatherPictureName(Game.WeatherImageIndex));
  // Set after the picture is loaded, so the core's flag has the last word on whether it shows.
  weatherImage_->setVisible(s.PreGameWeatherImageVisible);
  spread_->setText(Text(s.PreGameSpreadCaption));
  for (int i = 0; i < 2; ++i) {
    const GameSetupState::PreGameSide& side = s.PreGameSides[i];
    teams_[i]->setText(Text(side.TeamCaption));
    // An empty family name leaves the label's current font in place.
    if (!side.TeamFont.empty()) {
      QFont font = teams_[i]->font();
      font.setFamily(Text(side.TeamFont));
      teams_[i]->setFont(font);
    }
    Paint(teams_[i], side.TextColor, side.BackColor);
    coaches_[i]->setText(Text(side.CoachCaption));
    quarterbacks_[i]->setText(Text(side.QbCaption));
    // The logo shows only if its file could be displayed; otherwise the label is hidden.
    logos_[i]->setVisible(ShowPictureFile(logos_[i], side.LogoFile));
    for (QTableWidget* grid : {offense_[i], defense_[i]}) {
      const auto& cells = grid == offense_[i] ? side.OffenseGrid : side.DefenseGrid;
      // Items of an earlier game are removed first, since a shorter lineup would leave its old
      // rows standing below the new ones. Rows past the grid's twelve are not shown.
      grid->clearContents();
      for (int r = 0; r < static_cast<int>(cells.size()) && r < 12; ++r)
        for (int c = 0; c < 4; ++c)
          grid->setItem(r, c, new QTableWidgetItem(Text(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    }
  }
  // Brings the grids' geometry up to date with the new texts, because FitLineupGrids measures the
  // viewports right afterwards.
  if (this->layout() != nullptr) this->layout()->activate();
  FitLineupGrids();
}

// Receives the events of the grid viewports on which the constructor installed it. It only reacts
// and passes the event on, so the grids still handle it themselves.
bool FbPreGame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show) FitLineupGrids();
  return QDialog::eventFilter(watched, event);
}

void FbPreGame::FitLineupGrids() {
  // Sizing the rows and columns may resize a viewport again: that is not a new room.
  if (fitting_) return;
  // Has to be cleared again at the end: a return added in between would leave it set and turn
  // every later fit into a no-op.
  fitting_ = true;
  // The design's shares of a grid's width: position, name, figure and (defence) the
  // interceptions and sacks.
  static constexpr double OffenseShares[4] = {0.11, 0.36, 0.51, 0.01};
  static constexpr double DefenseShares[4] = {0.15, 0.33, 0.12, 0.4};
  for (int i = 0; i < 2; ++i) {
    for (QTableWidget* grid : {offense_[i], defense_[i]}) {
      // Viewport events can arrive while the constructor is still making the grids, when later
      // ones are null.
      if (grid == nullptr) continue;
      // The font the grid is drawn in, a style's included.
      grid->ensurePolished();
      const double* shares = grid == offense_[i] ? OffenseShares : DefenseShares;
      // Every row in sight: as tall as the font's lines with a little room.
      const int row = QFontMetrics(grid->font()).height() + 4;
      grid->verticalHeader()->setMinimumSectionSize(row);
      grid->verticalHeader()->setDefaultSectionSize(row);
      for (int r = 0; r < grid->rowCount(); ++r) grid->setRowHeight(r, row);
      // Room for all rows plus the frame above and below: with a font height of 16 a row is 20, so
      // twelve rows need 240 and the frame.
      grid->setMinimumHeight(row * grid->rowCount() + 2 * grid->frameWidth());
      const int room = grid->viewport()->width();
      // Fractions are cut off: a room of 400 plans 44, 144, 204 and 4 for the offence, 396 in all.
      std::vector<int> planned;
      for (int c = 0; c < grid->columnCount() && c < 4; ++c)
        planned.push_back(static_cast<int>(shares[c] * room));
      // A grid too narrow for its texts asks the window for the width they need.
      const std::vector<int> needs = GridColumnNeeds(*grid);
      bool fits = false;
      const std::vector<int> widths = FitColumnWidths(planned, needs, room, &fits);
      // Sums the widths really set, which may differ from the planned ones, for the minimum width
      // below.
      int total = 0;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(static_cast<int>(c), widths[c]);
        total += widths[c];
      }
      // Only ever wider: the window's layout settles on the width the texts need.
      if (!fits) grid->setMinimumWidth(std::max(grid->minimumWidth(), total + 2 * grid->frameWidth()));
    }
  }
  fitting_ = false;
}

// ---- FbUpcomingGamePreview ----

FbUpcomingGamePreview::FbUpcomingGamePreview(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbUpcomingGamePreview"));
  setWindowTitle(QStringLiteral("Game Preview"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 2; ++i) {
    teams_[i] = Named(new QLabel(this), i == 0 ? "TeamLabel(1)" : "TeamLabel(2)");
    teams_[i]->setAlignment(Qt::AlignCenter);
    layout->addWidget(teams_[i]);
  }
  arena_ = Named(new QLabel(this), "ArenaLabel");
  date_ = Named(new QLabel(this), "GameDateLabel");
  // Kept in no member because its text is fixed; Activate does not touch it.
  auto* spread = Named(new QLabel(QStringLiteral("Line"), this), "PointspreadLabel");
  for (QLabel* label : {arena_, date_, spread}) {
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  auto* buttons = new QHBoxLayout;
  auto* play = NamedDefaultButton(this, "PlayNowCommand", "Play Now!");
  auto* cancel = NamedButton(this, "OkCommand", "Cancel");
  buttons->addWidget(play);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(play, &QPushButton::clicked, this, [this] {
    // Stored before done, so the choice is already in place when the dialog reports its result.
    // Cancel leaves the flag as it was.
    GameSetup.PlayNowChosen = 1;
    done(QDialog::Accepted);
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    done(QDialog::Rejected);
    hide();
  });
  resize(420, 260);
}

void FbUpcomingGamePreview::Activate() {
  // Evaluated anew on each activation, so an earlier refusal does not stick. When the core returns
  // false the labels are left alone, and showEvent closes the window.
  hideAtOnce_ = !ActivateUpcomingGamePreview();
  if (hideAtOnce_) return;
  const GameSetupState& s = GameSetup;
  for (int i = 0; i < 2; ++i) {
    teams_[i]->setText(Text(s.PreviewTeamLabels[i]));
    Paint(teams_[i], s.PreviewTeamForeColors[i], s.PreviewTeamBackColors[i]);
  }
  arena_->setText(Text(s.PreviewArenaCaption));
  date_->setText(Text(s.PreviewDateCaption));
}

void FbUpcomingGamePreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // No scheduled game chosen: the window hides itself at once.
  if (hideAtOnce_) QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

// The names given to the three dialogs here equal the object names set in their constructors; keep
// both in step when renaming.
void RegisterGameLaunchWindows() {
  RegisterGameSetupWindow();
  RegisterGameTeamsWindow();
  RegisterModalDialog<SCENARIOFORM>("SCENARIOFORM");
  RegisterModalDialog<FbPreGame>("FbPreGame");
  RegisterModalDialog<FbUpcomingGamePreview>("FbUpcomingGamePreview");
}

}  // namespace gv
