/*
 * Builds a dialog of sixteen seed lists, fifteen game blocks and a tools panel, and keeps almost
 * no data of its own. The constructor creates the controls under object names, then places them by
 * the rectangles from Design(), which use the same names. Most user actions go through Run, which
 * calls a playoff function and then either closes the window or calls Redraw. Redraw copies
 * Season.PlayoffWindow and the current bracket number into the controls, so a change has to reach
 * that state before it can show. Activate has to come before the first Redraw, since it loads and
 * prepares the state.
 */
#include "season/windows/FBPLAYOFFS.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/Playoffs.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "season/PlayoffBrackets.h"
#include "season/SeasonState.h"

namespace gv {

namespace {

// The rectangles in Design() are given in these units, so a control moved there has to stay within
// 14400 by 7800.
constexpr double DesignWidth = 14400;
constexpr double DesignHeight = 7800;
constexpr double DesignFontPoints = 8.0;
// The window's share of the screen: its design proportions at 0.98, at most 0.95 of the
// screen's width.
constexpr double SizeFactor = 0.98;
constexpr double SizeCap = 0.95;

// Column lefts of the game blocks: the first half's rounds from the left, the second
// half's from the right, the championship in the middle.
constexpr int GameWidth = 1300;
// Columns step by 1400, one GameWidth of 1300 plus a gap of 100: 2440, 3840, 5240, 6640 and so on.
constexpr int FirstRoundA = 2440, SecondRoundA = 3840, HalfFinalA = 5240, Final = 6640;
constexpr int HalfFinalB = 8040, SecondRoundB = 9440, FirstRoundB = 10840;

// Games count from 1, so entry 0 of the table below is filler. Games 1 to 8 are the first round, 9
// to 12 the second, 13 and 14 the half finals and 15 the final. A later game stands midway between
// the two that feed it: tops 200 and 1300 give 750, and 750 and 2950 give 1850.
struct GamePlace {
  int left, top;
};
// Where each game's block (visitor label, button, home label) starts.
constexpr GamePlace GamePlaces[16] = {
    {0, 0},
    {FirstRoundA, 200},  {FirstRoundA, 1300},  {FirstRoundA, 2400},  {FirstRoundA, 3500},
    {FirstRoundB, 200},  {FirstRoundB, 1300},  {FirstRoundB, 2400},  {FirstRoundB, 3500},
    {SecondRoundA, 750}, {SecondRoundA, 2950}, {SecondRoundB, 750},  {SecondRoundB, 2950},
    {HalfFinalA, 1850},  {HalfFinalB, 1850},   {Final, 1850},
};

QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// Gives "TeamList_3" for "TeamList" and 3. The constructor and Design() both build their names
// with it, which keeps controls and rectangles matched.
QString ArrayName(const char* name, int index) { return QString("%1_%2").arg(QString::fromLatin1(name)).arg(index); }

// A colour as the league files store it (red in the low byte).
QString CssColor(int32_t c) {
  // For example 0x0000FF gives "#ff0000" and 0xFF0000 gives "#0000ff"; the top byte is ignored.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
}

void Paint(QLabel* label, const std::string& text, int32_t back, int32_t fore) {
  label->setText(Q(text));
  label->setStyleSheet(QString("QLabel { background-color: %1; color: %2; }").arg(CssColor(back), CssColor(fore)));
}

// The returned rectangles point into the static name list, so a second call invalidates the
// pointers of an earlier result.
std::vector<DesignRect> Design() {
  static std::vector<std::string> names;  // the rectangles keep pointers into these
  std::vector<DesignRect> d;
  names.clear();
  // The list must never grow past this reserve: a reallocation would move the strings and leave
  // the pointers already handed out dangling. The calls below add 92 names.
  names.reserve(200);
  auto add = [&](const QString& name, int l, int t, int w, int h) {
    names.push_back(name.toStdString());
    d.push_back({names.back().c_str(), l, t, w, h});
  };
  add("SeedFrame_1", 120, 80, 2200, 4300);
  add("SeedFrame_2", 12080, 80, 2200, 4300);
  for (int i = 1; i <= 16; ++i) {
    const int left = i <= 8 ? 120 : 12080;
    // Each half has eight rows 480 apart. Seed 10 falls in the right frame at row (10 - 1) % 8 =
    // 1, so its top is 380 + 480 = 860.
    const int top = 380 + ((i - 1) % 8) * 480;
    add(ArrayName("SeedLabel", i), left + 60, top + 40, 300, 300);
    add(ArrayName("TeamList", i), left + 400, top, 1720, 360);
  }
  for (int g = 1; g <= 15; ++g) {
    const GamePlace& p = GamePlaces[g];
    add(ArrayName("VisitorLabel", g), p.left, p.top, GameWidth, 300);
    // The button is inset by 200 on both sides, 900 wide in a block of 1300. The whole block is
    // 1000 high, which fits the first round's spacing of 1100.
    add(ArrayName("GameCommand", g), p.left + 200, p.top + 320, GameWidth - 400, 360);
    add(ArrayName("HomeLabel", g), p.left, p.top + 700, GameWidth, 300);
  }
  add("ChampionshipLabel", Final, 1450, GameWidth, 300);
  add("Frame1", 2440, 4700, 9520, 2000);
  add("BracketLabel", 2560, 4980, 900, 300);
  add("BracketList", 3480, 4940, 900, 360);
  add("ClearSeedingsCommand", 4600, 4940, 1700, 420);
  add("PairingsCommand", 6400, 4940, 1700, 420);
  add("PrintBracketsCommand", 8200, 4940, 1700, 420);
  add("PlayoffPictureCommand", 10000, 4940, 1700, 420);
  add("Command2", 4600, 5500, 1700, 420);
  add("ReSeedCheck", 6400, 5520, 2700, 360);
  add("UpdateCheck", 9200, 5520, 2000, 360);
  add("GridvaneImage", 120, 4700, 2200, 2200);
  add("Command1", 12080, 6900, 2200, 500);
  return d;
}

}  // namespace

FBPLAYOFFS::FBPLAYOFFS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBPLAYOFFS"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Playoffs"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this);

  // The frames are made before the controls that lie over them: they are all siblings, and Qt
  // stacks a later sibling on top.
  for (int half = 1; half <= 2; ++half) {
    auto* frame = new QGroupBox(QStringLiteral("Seedings"), this);
    frame->setObjectName(ArrayName("SeedFrame", half));
  }
  for (int i = 1; i <= 16; ++i) {
    // Both halves number their seeds 1 to 8, so control 9 shows 1 again.
    auto* label = new QLabel(QString::number((i - 1) % 8 + 1), this);
    label->setObjectName(ArrayName("SeedLabel", i));
    auto* list = new QComboBox(this);
    list->setObjectName(ArrayName("TeamList", i));
    teamList_[static_cast<size_t>(i)] = list;
    connect(list, QOverload<int>::of(&QComboBox::activated), this,
            [this, i](int index) { Run([i, index] { PlayoffChooseSeed(i, index); }); });
  }
  for (int g = 1; g <= 15; ++g) {
    auto* visitor = new QLabel(this);
    visitor->setObjectName(ArrayName("VisitorLabel", g));
    auto* button = new QPushButton(QStringLiteral("Game"), this);
    button->setObjectName(ArrayName("GameCommand", g));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could click a game
    // button.
    button->setAutoDefault(false);
    auto* home = new QLabel(this);
    home->setObjectName(ArrayName("HomeLabel", g));
    visitorLabel_[static_cast<size_t>(g)] = visitor;
    homeLabel_[static_cast<size_t>(g)] = home;
    gameCommand_[static_cast<size_t>(g)] = button;
    connect(button, &QPushButton::clicked, this, [this, g] { Run([g] { PlayoffGameCommand(g); }); });
  }
  auto* championship = Named(new QLabel(QStringLiteral("Championship"), this), "ChampionshipLabel");
  championship->setAlignment(Qt::AlignCenter);

  Named(new QGroupBox(QStringLiteral("Tools"), this), "Frame1");
  Named(new QLabel(QStringLiteral("Bracket"), this), "BracketLabel");
  bracketList_ = Named(new QComboBox(this), "BracketList");
  // Row 0 is bracket 1. PlayoffChooseBracket receives the row, not the bracket number.
  for (int k = 1; k <= PlayoffBracketCount; ++k) bracketList_->addItem(QString::number(k));
  connect(bracketList_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { Run([index] { PlayoffChooseBracket(index); }); });
  connect(NamedButton(this, "ClearSeedingsCommand", "Clear Seedings"), &QPushButton::clicked, this,
          [this] { Run(PlayoffClearSeedings); });
  connect(NamedButton(this, "PairingsCommand", "Set Pairings"), &QPushButton::clicked, this,
          [this] { Run(PlayoffSetPairings); });
  connect(NamedButton(this, "PrintBracketsCommand", "Print Brackets"), &QPushButton::clicked, this,
          [this] { Run(PlayoffPrintBrackets); });
  connect(NamedButton(this, "PlayoffPictureCommand", "Playoff Picture"), &QPushButton::clicked, this,
          [this] { Run([] { OpenWindowByName("FbPlayoffPicture"); }); });
  connect(NamedButton(this, "Command2", "Clear Playoffs"), &QPushButton::clicked, this,
          [this] { Run(PlayoffClearResults); });
  reSeed_ = Named(new QCheckBox(QStringLiteral("Re-Seed Between Rounds"), this), "ReSeedCheck");
  connect(reSeed_, &QCheckBox::clicked, this, [this](bool on) { Run([on] { PlayoffReSeedClick(on); }); });
  update_ = Named(new QCheckBox(QStringLiteral("Update Stats"), this), "UpdateCheck");
  // Only a flag is stored and nothing else on the window depends on it here, so this skips Run and
  // its redraw.
  connect(update_, &QCheckBox::clicked, this, [](bool on) { Season.PlayoffWindow.UpdateChecked = on; });
  auto* picture = Named(new QLabel(this), "GridvaneImage");
  picture->setScaledContents(true);
  picture->hide();
  // done() does not pass through reject(), so this way out calls PlayoffExit, while Escape and the
  // title bar's close button lead to PlayoffUnload.
  connect(NamedButton(this, "Command1", "E&xit"), &QPushButton::clicked, this, [this] {
    PlayoffExit();
    hide();
    done(QDialog::Accepted);
  });

  // Placing comes last because the controls must already exist under the names that the rectangles
  // carry.
  const std::vector<DesignRect> design = Design();
  SizeAndPlaceDesignControls(*this, design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

// loaded_ is never reset, so the brackets load once in the life of this object, while the
// activation step and the redraw follow on each call.
void FBPLAYOFFS::Activate() {
  if (!loaded_) {
    loaded_ = true;
    PlayoffBracketsLoad();
  }
  PlayoffBracketsActivate();
  Redraw();
}

// The command runs to its end before the flag is looked at. WindowHidden lives in Season and
// outlasts this call, so it is cleared before closing; left set, it would close the window again
// after the next command.
template <class F>
void FBPLAYOFFS::Run(F f) {
  f();
  if (Season.PlayoffWindow.WindowHidden) {
    // A launched game goes on in the game window: the brackets window steps aside.
    Season.PlayoffWindow.WindowHidden = false;
    hide();
    done(QDialog::Accepted);
    return;
  }
  Redraw();
}

void FBPLAYOFFS::Redraw() {
  const PlayoffWindowState& v = Season.PlayoffWindow;
  {
    const QSignalBlocker quiet(bracketList_);
    // An index outside 1 to 5 shows as bracket 1, but the stored index is left as it is. Index 3
    // selects row 2.
    const int index = Playoffs.CurrentPlayoffIndex >= 1 && Playoffs.CurrentPlayoffIndex <= 5 ? Playoffs.CurrentPlayoffIndex : 1;
    bracketList_->setCurrentIndex(index - 1);
  }
  for (int i = 1; i <= 16; ++i) {
    QComboBox* list = teamList_[static_cast<size_t>(i)];
    // Clearing and refilling the list changes its current row several times; the blocker keeps
    // those changes from being signalled as if they were choices.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& name : v.SeedListNames) list->addItem(Q(name));
    // Set after the names are in, because filling an empty combo box selects its first row. A
    // choice of -1 leaves the list with nothing selected.
    list->setCurrentIndex(v.SeedChoice[i]);
  }
  for (int g = 1; g <= 15; ++g) {
    const PlayoffGameView& game = v.Games[g];
    Paint(visitorLabel_[static_cast<size_t>(g)], game.VisitorLabel, game.VisitorBack, game.VisitorFore);
    Paint(homeLabel_[static_cast<size_t>(g)], game.HomeLabel, game.HomeBack, game.HomeFore);
    gameCommand_[static_cast<size_t>(g)]->setText(Q(game.Caption));
    gameCommand_[static_cast<size_t>(g)]->setEnabled(game.Enabled);
  }
  // setChecked does not emit clicked, so drawing the boxes cannot run their commands and start
  // another redraw.
  reSeed_->setChecked(v.ReSeedChecked);
  update_->setChecked(v.UpdateChecked);
}

// The playoff state is unloaded while the dialog is still open, before the base class closes it.
void FBPLAYOFFS::reject() {
  PlayoffUnload();
  QDialog::reject();
}

void RegisterPlayoffBracketsWindow() { RegisterModalDialog<FBPLAYOFFS>("FBPLAYOFFS"); }

}  // namespace gv
