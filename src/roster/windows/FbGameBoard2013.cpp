/*
 * Builds and runs a modal window that shows a test game situation, an offence and a defence.
 * Choices are handed to the PlayAnalysis functions, which work on the shared board state, Game and
 * League, and the window is then drawn again from those. Build creates the controls once under
 * names, with rectangles in design units that Place turns into pixels. Most choices go through
 * Act, which runs the action and then Redraw, while drawing_ drops the signals that Redraw itself
 * sets off. Activate prepares a showing, and Exit, Escape and the close box leave through
 * ExitClick.
 */
#include "roster/windows/FbGameBoard2013.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/TextFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

// The window's size in design units, the measure used for the rectangles given to Add. The width
// is the defence frame's right edge plus a margin: 11460 + 8085 + 120 = 19665. Moving a frame
// outward means raising these too, since Place divides by them to get the scale.
constexpr int DesignWidth = 19665;
constexpr int DesignHeight = 9660;
// The font height is in the same design units, so Place scales it with the window's height.
constexpr int DesignFontTwips = 180;

// Shorthand for the one shared board state. The window does not own it: the PlayAnalysis functions
// write to it and the redraw methods read it back.
PlayAnalysisBoardState& B() { return PlayAnalysisBoard; }

// Strings on the program's side are in code page 1252 while Qt holds Unicode. Text converts on the
// way to a control and Cp on the way back; skipping either would garble accented letters in names.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
// Builds the name of one control in a numbered group: "DefLabel" with 3 gives "DefLabel(3)". Build
// registers the controls with it and the redraw methods look them up with it, so both must use the
// same numbers.
std::string ArrayName(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

// Turns a packed colour with red in the lowest byte into the "#rrggbb" text Qt reads. For example
// 0xFF8000 has red 0x00, green 0x80 and blue 0xFF, and gives "#0080ff". The cast to unsigned keeps
// the shifts well defined when the stored number is negative.
QString Colour(int32_t colour) {
  const auto c = static_cast<uint32_t>(colour);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)).name();
}

// The look of an option label: off is grey with black text; on is the team's colours, bold. Its
// text reads on its back colour, and an option that cannot be chosen rests in a faint text.
QString OptionLook(bool on, int slot) {
  const int team = League.SlotTeamNumber[slot];
  QColor back(0xC0, 0xC0, 0xC0), text(Qt::black);
  // The range test keeps the index inside the team records. A slot without a valid team still gets
  // a visible "on" look, white on dark grey, from the branch below.
  if (on && team >= 1 && team <= MaxTeamNumber) {
    const TeamMisc& misc = League.TeamMiscRecords[team];
    back = QColor(Colour(misc.HomeTextColor));
    text = QColor(Colour(misc.HomeBackColor));
  } else if (on) {
    back = QColor(0x40, 0x40, 0x40);
    text = Qt::white;
  }
  return ControlColourRules(QStringLiteral("*"), text, back,
                            on ? QStringLiteral(" font-weight:bold; border:1px solid gray;")
                               : QStringLiteral(" font-weight:normal; border:1px solid gray;"));
}

// An option's look. An option that is on is drawn bold, wider than the plain caption the window
// fitted at its size: the caption is fitted again in the weight it now has.
void SetOptionLook(QWidget& option, bool on, int slot) {
  option.setStyleSheet(OptionLook(on, slot));
  // Fitting comes after the style sheet because the bold weight set there changes how wide the
  // text is. For the same reason a caller that changes the caption should do so before calling
  // this.
  FitShownText(option);
}

// Left of the W marks in the offence frame, just right of the player labels.
constexpr int MarkLeft = 4590;

// The index is the option number passed to PlayAnalysisOptionClick and used in B().OptionOn, so
// entries cannot be reordered or closed up. Places 0 and 10 are empty because no button is made
// for them.
const char* const OptionCaptions[] = {"",        "Shotgun", "Play Action", "Pistol",     "Run Counter",
                                      "Qb Must Pass", "Head OB", "Stay In", "Motion",   "Safe",
                                      "",        "Hard Count", "Strong-L", "Audible", "No Huddle",
                                      "QB Rollout", "Route +"};
// The index is the call number: PlayAnalysisDefLabelClick receives it and B().HighlightedCall is
// compared with it.
const char* const CallCaptions[] = {"Basic", "Run", "Pass", "Prevent", "Goal Line",
                                    "Run -", "Pass - ", "Pass - Short", "Pass - Long"};
// The row number is what PlayAnalysisCoverageClick receives. FirstLoad copies the rows with a
// written length of 7, as it does for BackfieldRows, so a new row needs that number changed as
// well.
const char* const CoverageRows[] = {"Man", "Tight Man", "Loose Man", "Custom Man", "Zone", "Short Zone", "Deep Zone"};
const char* const BackfieldRows[] = {"Split Backs", "I-Formation", "Trips Left", "Trips Right",
                                     "Unbalanced Line", "RB Snap", "WR Snap"};
const char* const UsageRows[] = {"None", "Level *", "Level **", "Level ***"};
// Eight rows, numbered 0 to 7 in the combo box, while the stored preference counts from 1.
// RedrawDefense subtracts one and limits the result to this range.
const char* const CoverPrefRows[] = {"vs Best CB", "vs CB", "vs Worst CB", "vs Best S",
                                     "vs S", "vs Worst S", "vs LB", "Don't Cover"};

// Both ends are included: Numbers(1, 99) gives 99 rows, and row 0 is "1". If from is greater than
// to, the result is empty.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> rows;
  for (int n = from; n <= to; ++n) rows.push_back(std::to_string(n));
  return rows;
}

void Fill(QComboBox* box, const std::vector<std::string>& rows) {
  box->clear();
  for (const std::string& r : rows) box->addItem(Text(r));
}

// Clearing a list deletes its items and can move its current row, which emits currentRowChanged.
// Callers therefore hold drawing_ on while filling, and no item pointer may be kept across a call.
void FillList(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& r : rows) list->addItem(Text(r));
}


}  // namespace

// Building here creates the controls and their wiring only. The lists of the game situation stay
// empty and the controls have no pixel positions until Activate runs.
FbGameBoard2013::FbGameBoard2013(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbGameBoard2013"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Play Analysis"));
  setModal(true);
  Build();
}

// Registers a control twice: by name for Control, and by pointer with its design rectangle for
// Place. The rectangle is relative to the parent, not to the window. A name must be unique, since
// a second use would replace the first entry in controls_ and leave the earlier control
// unreachable by name.
template <class W>
W* FbGameBoard2013::Add(W* widget, const std::string& name, QWidget* parent, int l, int t, int w, int h) {
  // Every control belongs to its frame or the window, so it goes with the window.
  if (widget->parentWidget() != parent) widget->setParent(parent);
  widget->setObjectName(QString::fromStdString(name));
  controls_[name] = widget;
  design_[widget] = {QRect(l, t, w, h), 0};
  return widget;
}

// Gives a null pointer for an unknown name. The callers here cast and use the result without a
// test, so a name looked up elsewhere must match the one given to Add exactly, and the cast must
// match the class created there.
QWidget* FbGameBoard2013::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// The common path for a user's choice: run the action, then draw the whole window from the changed
// state. While Redraw or a list fill is under way the call is dropped. Without that test, setting
// a list's current row would come back here as a click, change the state and start another redraw.
// An action that returns early is still followed by Redraw, which puts the controls back to the
// stored state.
void FbGameBoard2013::Act(const std::function<void()>& action) {
  if (drawing_) return;
  action();
  Redraw();
}

void FbGameBoard2013::Build() {
  // ---- The game situation ----
  auto* situation = Add(new QFrame(this), "GameSituationPicture", this, 120, 120, 3060, 8760);
  situation->setFrameShape(QFrame::Box);
  struct Row {
    const char* label;
    const char* caption;
    const char* box;
  };
  // Label name, caption and combo box name for one line of the situation frame, from top to
  // bottom. The box names are looked up again in the wiring, in FirstLoad and in Redraw.
  const Row rows[] = {{"DownLabel", "Down", "DownList"},           {"ToGoLabel", "To Go", "ToGoList"},
                      {"ToGoalLabel", "To Goal", "YardsToGoalList"}, {"QuarterLabel", "Quarter", "QuarterList"},
                      {"TimeLabel", "Game Time", "ClockTicksList"}, {"HashLabel", "Hashmark", "HashmarkList"},
                      {"TempLabel", "Temp", "GameTempList"},         {"PrecipLabel", "Precip", "PrecipList"},
                      {"WindLabel", "Wind", "WindList"},             {"UsageLabel", "RB/WR Usage", "UsageList"},
                      {"QBUsageLabel", "QB Usage", "QBUsageList"}};
  int top = 120;
  for (const Row& r : rows) {
    auto* label = Add(new QLabel(QString::fromLatin1(r.caption)), r.label, situation, 60, top, 1320, 300);
    (void)label;
    Add(new QComboBox(), r.box, situation, 1440, top, 1500, 330);
    // Lines are 480 apart, so eleven of them starting at 120 leave top at 5400, where the controls
    // below begin. Adding a line pushes those down within the frame's height of 8760.
    top += 480;
  }
  auto* home = Add(new QCheckBox(QStringLiteral("Offense @ Home")), "HomeTeamCheck", situation, 60, top, 2880, 300);
  top += 420;
  auto* clock = Add(new QFrame(), "ClockRunningFrame", situation, 60, top, 2880, 1020);
  clock->setFrameShape(QFrame::Box);
  Add(new QLabel(QStringLiteral("Clock (20-25)")), "ClockRunningLabel", clock, 60, 30, 2700, 270);
  auto* slow = Add(new QCheckBox(QStringLiteral("Slow 30-35")), "SlowCheck", clock, 60, 330, 2700, 300);
  auto* hurry = Add(new QCheckBox(QStringLiteral("Hurry 10-15")), "HurryCheck", clock, 60, 660, 2700, 300);
  top += 1140;
  auto* tests = Add(new QComboBox(), "TestList", situation, 60, top, 2880, 330);
  // The user may type a test as well as pick one, so the text is what counts here, not the row. It
  // is kept in B().TestText.
  tests->setEditable(true);
  top += 420;
  Add(new QLabel(QStringLiteral("Double-click to test a play.")), "Label25", situation, 60, top, 2880, 300);
  auto* exit = Add(new QPushButton(QStringLiteral("Exit")), "ExitCommand", this, 120, 9000, 3060, 480);

  // ---- The offence ----
  auto* offense = Add(new QFrame(this), "OffenseFrame", this, 3300, 120, 8040, 9360);
  offense->setFrameShape(QFrame::Box);
  auto* offenseTeams = Add(new QComboBox(), "TeamListOffense", offense, 60, 60, 3840, 330);
  offenseTeams->setPlaceholderText(QStringLiteral("Select Team"));
  auto* platoon = Add(new QListWidget(), "OffensePlatoonList", offense, 60, 480, 2400, 2760);
  auto* backfield = Add(new QListWidget(), "SpecialFormationsList", offense, 60, 3300, 2400, 1980);
  for (int k = 1; k <= 6; ++k) {
    auto* label = Add(new QPushButton(), ArrayName("PlayerLabel", k), offense, 2580, 480 + (k - 1) * 400, 1980, 360);
    connect(label, &QPushButton::clicked, this, [this, k] {
      Act([this, k] {
        // The click function answers with the tab to bring forward, or a negative number to leave
        // the tab as it is. Changing the tab emits currentChanged, which reaches TabClick directly
        // and not through Act.
        const int tab = PlayAnalysisPlayerLabelClick(k);
        if (tab >= 0) static_cast<QTabBar*>(Control("SSTab1"))->setCurrentIndex(tab);
      });
    });
  }
  // The W and BK marks: each is moved beside its player's label when the board is drawn.
  for (int k = 1; k <= 2; ++k) {
    // The top of 480 is only a starting place. MoveBeside later rewrites it in the design
    // rectangle, so the mark also keeps its line when Place runs again.
    auto* w = Add(new QPushButton(QStringLiteral("W")), ArrayName("RbWideCheck", k), offense, MarkLeft, 480, 270, 360);
    w->setToolTip(QStringLiteral(" Click to move the running back outside or to the backfield."));
    connect(w, &QPushButton::clicked, this, [this, k] { Act([k] { PlayAnalysisRbWideClick(k); }); });
  }
  for (int k = 1; k <= 3; ++k) {
    auto* w = Add(new QPushButton(QStringLiteral("W")), ArrayName("TeWideCheck", k), offense, MarkLeft, 480, 270, 360);
    w->setToolTip(QStringLiteral(" Click to move the tight end outside or inside."));
    connect(w, &QPushButton::clicked, this, [this, k] { Act([k] { PlayAnalysisTeWideClick(k); }); });
  }
  // Numbers 1 and 2 belong to the two running back marks and 3 to 5 to the three tight end marks.
  // RedrawOffense relies on this when it places tight end k's BK mark with number k + 2. The left
  // edge clears the W mark, which is 270 wide, by 30 units.
  for (int k = 1; k <= 5; ++k) {
    auto* bk = Add(new QPushButton(QStringLiteral("BK")), ArrayName("ExtraPassBlockerLabel", k), offense,
                   MarkLeft + 300, 480, 360, 360);
    bk->setToolTip(QStringLiteral(" Hold this player in to provide extra pass blocking."));
    connect(bk, &QPushButton::clicked, this, [this, k] { Act([k] { PlayAnalysisBlockerClick(k); }); });
  }
  auto* options = Add(new QFrame(), "OffenseOptionsFrame", offense, 5280, 480, 2700, 2760);
  for (int k = 1; k <= 16; ++k) {
    if (k == 10) continue;
    // Closes the gap left by number 10 so that the buttons fill two columns of eight places.
    // Option 9 gives n = 8, the top of the second column; option 11 gives n = 9, one line below it
    // at 30 + 330 = 360.
    const int n = k < 10 ? k - 1 : k - 2;  // 0..14
    auto* label = Add(new QPushButton(QString::fromLatin1(OptionCaptions[k])), ArrayName("OffOption", k), options,
                      n < 8 ? 30 : 1380, 30 + (n % 8) * 330, 1290, 300);
    connect(label, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        // The click function says whether the play grid has to be worked out again. Redraw follows
        // through Act in either case, so the button's look is brought up to date even when the
        // grid is not.
        if (PlayAnalysisOptionClick(k)) PlayAnalysisDisplayGrid();
      });
    });
  }
  Add(new QLabel(QStringLiteral("Coverage Matchups")), "CoverListLabel", offense, 2580, 3300, 5400, 270);
  Add(new QListWidget(), "CoverList", offense, 2580, 3600, 5400, 1680);
  auto* tabs = Add(new QTabBar(), "SSTab1", offense, 60, 5400, 7920, 360);
  tabs->addTab(QStringLiteral("Run"));
  tabs->addTab(QStringLiteral("Pass"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  // The run and pass headings share one rectangle, and so do the two lists below them. TabClick
  // shows one pair and hides the other.
  auto* runHead = Add(new QLabel(QString::fromLatin1(PlayAnalysisRunHead)), "Label14", offense, 60, 5820, 7920, 300);
  auto* passHead = Add(new QLabel(QString::fromLatin1(PlayAnalysisPassHead)), "Label16", offense, 60, 5820, 7920, 300);
  auto* runList = Add(new QListWidget(), "RunList", offense, 60, 6180, 7920, 3120);
  auto* passList = Add(new QListWidget(), "PassList", offense, 60, 6180, 7920, 3120);
  // The headings and rows are text laid out in columns, which line up only in a fixed-width font.
  // Place changes the pixel size of a control's own font and keeps its family, so this choice
  // survives scaling.
  for (QWidget* w : {static_cast<QWidget*>(runHead), static_cast<QWidget*>(passHead), static_cast<QWidget*>(runList),
                     static_cast<QWidget*>(passList)})
    w->setFont(fixed);

  // ---- The defence ----
  auto* defense = Add(new QFrame(this), "DefenseFrame", this, 11460, 120, 8085, 9360);
  defense->setFrameShape(QFrame::Box);
  auto* defenseTeams = Add(new QComboBox(), "TeamListDefense", defense, 60, 60, 3840, 330);
  defenseTeams->setPlaceholderText(QStringLiteral("Select Team"));
  auto* defPlatoon = Add(new QListWidget(), "DefensePlatoonList", defense, 60, 480, 2400, 3300);
  for (int k = 0; k <= 8; ++k) {
    auto* label = Add(new QPushButton(QString::fromLatin1(CallCaptions[k])), ArrayName("DefLabel", k), defense, 2580,
                      480 + k * 360, 1620, 330);
    connect(label, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        // The game board's defence is set in both cases; the answer decides only whether the grid
        // is worked out afterwards. The order matters, as the grid should be worked out from the
        // defence just set.
        if (PlayAnalysisDefLabelClick(k)) {
          PlayAnalysisSetGameBoardDefense();
          PlayAnalysisDisplayGrid();
        } else {
          PlayAnalysisSetGameBoardDefense();
        }
      });
    });
  }
  Add(new QLabel(QStringLiteral("Coverage")), "CoverageLabel", defense, 4320, 480, 1800, 270);
  auto* coverage = Add(new QListWidget(), "CoverageList", defense, 4320, 780, 1800, 2100);
  Add(new QLabel(QStringLiteral("Blitzers")), "BlitzLabel", defense, 6240, 480, 1780, 270);
  auto* blitz = Add(new QListWidget(), "BlitzList", defense, 6240, 780, 1780, 2100);
  const char* const blitzOptions[] = {"", "Delay", "Show"};
  for (int k = 1; k <= 2; ++k) {
    auto* b = Add(new QPushButton(QString::fromLatin1(blitzOptions[k])), ArrayName("BlitzOptionLabel", k), defense,
                  6240 + (k - 1) * 900, 2940, 880, 300);
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        PlayAnalysisBlitzOptionClick(k);
        PlayAnalysisDisplayGrid();
      });
    });
  }
  const char* const deep[] = {"0", "1", "2", "3"};
  Add(new QLabel(QStringLiteral("Zone DB")), "CoverLabel", defense, 4320, 2940, 800, 300);
  for (int k = 0; k <= 3; ++k)
    Add(new QPushButton(QString::fromLatin1(deep[k])), ArrayName("CoverDeepLabel", k), defense, 5160 + k * 240, 2940, 220,
        300);
  const char* const shown[] = {"", "Tight", "Normal", "Loose"};
  Add(new QLabel(QStringLiteral("Show Coverage")), "ShowCoverageLabel", defense, 4320, 3300, 1500, 300);
  for (int k = 1; k <= 3; ++k) {
    auto* b = Add(new QPushButton(QString::fromLatin1(shown[k])), ArrayName("ShowCoverLabel", k), defense,
                  5880 + (k - 1) * 720, 3300, 700, 300);
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        if (PlayAnalysisShowCoverClick(k)) PlayAnalysisDisplayGrid();
      });
    });
  }
  Add(new QLabel(QStringLiteral("Keyed")), "KeyedRunnerLabel", defense, 60, 3900, 2580, 270);
  auto* key = Add(new QListWidget(), "KeyList", defense, 60, 4200, 2580, 1800);
  Add(new QLabel(QStringLiteral("Doubled")), "DoubledLabel", defense, 2760, 3900, 2580, 270);
  auto* doubled = Add(new QListWidget(), "DoubleList", defense, 2760, 4200, 2580, 1800);
  // With multiple selection a click switches one row on or off and leaves the others alone. That
  // is why the click handler passes on the row's new state as well as its number.
  doubled->setSelectionMode(QAbstractItemView::MultiSelection);
  Add(new QLabel(QStringLiteral("QB Spy")), "QbSpyLabel", defense, 5460, 3900, 2560, 270);
  auto* spy = Add(new QListWidget(), "QBspyList", defense, 5460, 4200, 2560, 1800);
  const char* const styles[] = {"Style", "Agg", "Con"};
  for (int k = 0; k <= 2; ++k) {
    auto* b = Add(new QPushButton(QString::fromLatin1(styles[k])), ArrayName("StyleLabel", k), defense, 60 + k * 900, 6120,
                  880, 300);
    if (k == 0) {
      // "Style" heads the two styles and changes nothing: drawn as its neighbours, not pressed.
      b->setAttribute(Qt::WA_TransparentForMouseEvents);
      b->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        PlayAnalysisStyleClick(k);
        PlayAnalysisDisplayGrid();
      });
    });
  }
  Add(new QLabel(QStringLiteral("Line")), "DefLineLabel", defense, 2760, 6120, 600, 300);
  const char* const line[] = {"", "In", "Out", "Left", "Right"};
  for (int k = 1; k <= 4; ++k) {
    auto* b = Add(new QPushButton(QString::fromLatin1(line[k])), ArrayName("DefLinePlayLabel", k), defense,
                  3420 + (k - 1) * 720, 6120, 700, 300);
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        PlayAnalysisLinePlayClick(k);
        PlayAnalysisDisplayGrid();
      });
    });
  }
  Add(new QLabel(QStringLiteral("Spread")), "SpreadLabel", defense, 60, 6540, 900, 300);
  const char* const spread[] = {"", "In", "Out"};
  for (int k = 1; k <= 2; ++k) {
    auto* b = Add(new QPushButton(QString::fromLatin1(spread[k])), ArrayName("CoverSpreadLabel", k), defense,
                  960 + (k - 1) * 720, 6540, 700, 300);
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] {
        PlayAnalysisSpreadClick(k);
        PlayAnalysisDisplayGrid();
      });
    });
  }
  Add(new QLabel(QStringLiteral("Run Support")), "RunSupportLabel", defense, 2760, 6540, 1300, 300);
  auto* support = Add(new QPushButton(QStringLiteral("N/A")), "RunSupportCheck", defense, 4080, 6540, 1800, 300);
  auto* swap = Add(new QPushButton(QStringLiteral("Swap")), "SwapCommand", defense, 6000, 6540, 900, 300);
  auto* match = Add(new QPushButton(QStringLiteral("Man Match")), "MatchCommandLabel", defense, 6960, 6540, 1060, 300);
  auto* rotate = Add(new QCheckBox(QStringLiteral("Rotate Coverage When Blitzing")), "RotateCoverageCheck", defense, 60,
                     6960, 4000, 300);
  auto* reset = Add(new QPushButton(QStringLiteral("Reset")), "ResetCoverCommand", defense, 4200, 6960, 900, 300);
  Add(new QLabel(QStringLiteral("Zone DB(s): NONE")), "ZoneDbLabel", defense, 60, 7380, 7960, 300);
  Add(new QLabel(QStringLiteral("Free Safety:")), "FreeSafetyLabel", defense, 60, 7800, 1300, 300);
  auto* freeSafety = Add(new QComboBox(), "FreeSafetySlotList", defense, 1420, 7800, 3600, 330);
  freeSafety->setPlaceholderText(QStringLiteral("None"));
  // The activated signal comes from a user's choice and not from setCurrentIndex, so Redraw can
  // set the combo boxes without setting off their handlers.
  connect(freeSafety, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { Act([row] { PlayAnalysisFreeSafetyClick(row); }); });

  // The match-up box: hidden until "Man Match".
  auto* box = Add(new QFrame(), "MatchupPicture", defense, 120, 50, 7845, 5400);
  box->setFrameShape(QFrame::Box);
  box->setAutoFillBackground(true);
  Add(new QLabel(QStringLiteral("Man Coverage Matchup Preferences")), "MatchupHeading", box, 60, 60, 7700, 300);
  auto* note = Add(new QLabel(QStringLiteral("Matchups apply when selecting any Man Coverage.\nCoverage depth applies "
                                             "when selcting Custom Man coverage.")),
                   "MatchupDescriptionLabel", box, 60, 420, 7700, 540);
  note->setWordWrap(true);
  for (int k = 1; k <= 5; ++k) {
    const int y = 1020 + (k - 1) * 780;
    Add(new QLabel(), ArrayName("MatchUpLabel", k), box, 60, y, 2500, 720);
    auto* pref = Add(new QComboBox(), ArrayName("CoverPrefList", k), box, 2620, y, 1500, 330);
    for (const char* r : CoverPrefRows) pref->addItem(QString::fromLatin1(r));
    auto* depth = Add(new QComboBox(), ArrayName("CustomDepthList", k), box, 2620, y + 360, 1500, 330);
    for (const char* r : {"Normal", "Tight", "Loose"}) depth->addItem(QString::fromLatin1(r));
    // The covering side's labels are numbered 11 to 15, ten above the receiver labels 1 to 5 on
    // the same line.
    Add(new QLabel(), ArrayName("MatchUpLabel", 10 + k), box, 4200, y, 3560, 720);
    connect(pref, qOverload<int>(&QComboBox::activated), this,
            [this, k](int row) { Act([k, row] { PlayAnalysisCoverPrefClick(k, row); }); });
    connect(depth, qOverload<int>(&QComboBox::activated), this,
            [this, k](int row) { Act([k, row] { PlayAnalysisCustomDepthClick(k, row); }); });
  }
  auto* hide = Add(new QPushButton(QStringLiteral("Hide")), "HideMatchupsCommand", box, 6600, 4980, 1160, 360);
  box->hide();

  // ---- Wiring ----
  const auto comboClick = [this](const char* name, void (*click)(int)) {
    auto* box = static_cast<QComboBox*>(Control(name));
    connect(box, qOverload<int>(&QComboBox::activated), this, [this, click](int row) {
      Act([click, row] {
        click(row);
        PlayAnalysisDisplayGrid();
      });
    });
  };
  comboClick("DownList", PlayAnalysisDownClick);
  comboClick("ToGoList", PlayAnalysisToGoClick);
  comboClick("YardsToGoalList", PlayAnalysisYardsToGoalClick);
  comboClick("QuarterList", PlayAnalysisQuarterClick);
  comboClick("ClockTicksList", PlayAnalysisClockClick);
  comboClick("GameTempList", PlayAnalysisTemperatureClick);
  comboClick("PrecipList", PlayAnalysisPrecipClick);
  comboClick("WindList", PlayAnalysisWindClick);
  // A letter assigned as a character: GCC 12 warns wrongly (-Wrestrict) on a one-letter literal copied in here.
  comboClick("HashmarkList", [](int row) { B().Hashmark.assign(1, row == 0 ? 'L' : row == 2 ? 'R' : 'M'); });
  comboClick("UsageList", [](int row) { B().UsageIndex = row; });
  comboClick("QBUsageList", [](int row) { B().QbUsageIndex = row; });
  connect(home, &QCheckBox::clicked, this, [this](bool on) {
    Act([on] {
      B().OffenseAtHomeChecked = on;
      PlayAnalysisDisplayGrid();
    });
  });
  connect(slow, &QCheckBox::clicked, this, [this](bool on) {
    Act([on] {
      B().SlowChecked = on;
      PlayAnalysisDisplayGrid();
    });
  });
  connect(hurry, &QCheckBox::clicked, this, [this](bool on) {
    Act([on] {
      B().HurryChecked = on;
      PlayAnalysisDisplayGrid();
    });
  });
  // Typing updates the stored text without Act, so no redraw runs for each key pressed. The
  // drawing_ test is written out here because Act is bypassed, and it also ignores the changes
  // made while FirstLoad fills the list.
  connect(tests, &QComboBox::editTextChanged, this, [this](const QString& text) {
    if (!drawing_) B().TestText = Cp(text);
  });
  connect(exit, &QPushButton::clicked, this, [this] { ExitClick(); });
  connect(tabs, &QTabBar::currentChanged, this, [this](int tab) { TabClick(tab); });
  connect(offenseTeams, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { Act([row] { PlayAnalysisOffenseTeamClick(row); }); });
  connect(defenseTeams, qOverload<int>(&QComboBox::activated), this,
          [this](int row) { Act([row] { PlayAnalysisDefenseTeamClick(row); }); });
  // This signal also fires when the program fills the list or sets its row, unlike a combo box's
  // activated. The drawing_ test in Act is what keeps RedrawOffense from choosing a formation by
  // itself.
  connect(platoon, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([row] { PlayAnalysisOffenseFormationClick(row); }); });
  connect(defPlatoon, &QListWidget::currentRowChanged, this,
          [this](int row) { Act([row] { PlayAnalysisDefenseFormationClick(row); }); });
  connect(backfield, &QListWidget::currentRowChanged, this, [this](int row) {
    Act([row] {
      // A row of -1 means the list has no current row and is passed over. The grid is worked out
      // only when the click function reports that it is needed.
      if (row >= 0 && PlayAnalysisBackfieldClick(row, PlayAnalysisCurrentBackfieldFacts())) PlayAnalysisDisplayGrid();
    });
  });
  connect(runList, &QListWidget::itemDoubleClicked, this, [this, runList](QListWidgetItem* item) {
    const int row = runList->row(item);
    Act([row] {
      // The row on screen picks both the play and its text, so RunRows and RunTexts must stay in
      // step, with entry n of one describing entry n of the other. The same holds for the pass
      // lists below.
      if (row >= 0 && row < static_cast<int>(B().RunRows.size()))
        PlayAnalysisRunTest(B().RunRows[static_cast<size_t>(row)], B().RunTexts[static_cast<size_t>(row)]);
    });
  });
  connect(passList, &QListWidget::itemDoubleClicked, this, [this, passList](QListWidgetItem* item) {
    const int row = passList->row(item);
    Act([row] {
      if (row >= 0 && row < static_cast<int>(B().PassRows.size()))
        PlayAnalysisPassTest(B().PassRows[static_cast<size_t>(row)], B().PassTexts[static_cast<size_t>(row)]);
    });
  });
  connect(coverage, &QListWidget::currentRowChanged, this, [this](int row) {
    Act([row] {
      // A coverage is taken only with a real row and at least six rows in the doubled list.
      // Otherwise the stored coverage is untouched, and the Redraw that follows in Act moves the
      // highlight back to B().CoverageRow.
      if (row < 0 || B().DoubledRows.size() < 6) return;
      PlayAnalysisCoverageClick(row);
      PlayAnalysisDisplayGrid();
    });
  });
  connect(blitz, &QListWidget::itemClicked, this, [this, blitz](QListWidgetItem* item) {
    const int row = blitz->row(item);
    Act([row] { PlayAnalysisBlitzListClick(row); });
  });
  connect(key, &QListWidget::itemClicked, this, [this, key](QListWidgetItem* item) {
    const int row = key->row(item);
    Act([row] {
      PlayAnalysisKeyListClick(row);
      PlayAnalysisDisplayGrid();
    });
  });
  connect(doubled, &QListWidget::itemClicked, this, [this, doubled](QListWidgetItem* item) {
    const int row = doubled->row(item);
    // Row and state are read from the item before Act runs, because Redraw clears the list and
    // deletes the item. The action is given plain values and not the pointer.
    const bool selected = item->isSelected();
    Act([row, selected] {
      PlayAnalysisDoubledListClick(row, selected);
      PlayAnalysisDisplayGrid();
    });
  });
  connect(spy, &QListWidget::itemClicked, this, [this, spy](QListWidgetItem* item) {
    const int row = spy->row(item);
    Act([row] { PlayAnalysisSpyListClick(row); });
  });
  connect(support, &QPushButton::clicked, this, [this] { Act([] { PlayAnalysisRunSupportClick(); }); });
  connect(swap, &QPushButton::clicked, this, [this] { Act([] { PlayAnalysisSwapClick(); }); });
  connect(rotate, &QCheckBox::clicked, this, [this](bool on) { Act([on] { PlayAnalysisRotateClick(on); }); });
  connect(reset, &QPushButton::clicked, this, [this] { Act([] { PlayAnalysisResetCoverCommand(); }); });
  connect(match, &QPushButton::clicked, this, [this, box] {
    // The redraw inside Act may run while the box is still hidden, and RedrawDefense fills the
    // match-up box only when it is visible. The second Redraw, after show, is the one that fills
    // it on first opening.
    Act([] { PlayAnalysisManMatchClick(); });
    box->show();
    box->raise();
    Redraw();
  });
  // Hiding changes no game state, so neither Act nor a redraw is needed.
  connect(hide, &QPushButton::clicked, this, [box] { box->hide(); });
  for (int k = 0; k <= 3; ++k) {
    auto* b = static_cast<QPushButton*>(Control(ArrayName("CoverDeepLabel", k)));
    connect(b, &QPushButton::clicked, this, [this, k] {
      Act([k] { PlayAnalysisCoverDeepClick(k); });
    });
  }
}

// Fills the fixed lists and sets the opening situation. It runs once for a window, guarded by
// loaded_, so later showings keep the situation chosen before. Activate calls PlayAnalysisOpen
// first, which must stay so because this writes to Game.
void FbGameBoard2013::FirstLoad() {
  // The situation lists and their defaults, set through their own clicks as a user's choice
  // would; this runs on the bench's game state, never the program's.
  drawing_ = true;
  Fill(static_cast<QComboBox*>(Control("DownList")), {"1st", "2nd", "3rd", "4th"});
  std::vector<std::string> toGo = Numbers(0, 20);
  // Row and yardage are equal from 0 to 20, and row 21 stands for everything longer.
  toGo.push_back("21+");
  Fill(static_cast<QComboBox*>(Control("ToGoList")), toGo);
  Fill(static_cast<QComboBox*>(Control("YardsToGoalList")), Numbers(1, 99));
  Fill(static_cast<QComboBox*>(Control("QuarterList")), {"1st", "2nd", "3rd", "4th", "5th"});
  Fill(static_cast<QComboBox*>(Control("ClockTicksList")), PlayAnalysisClockEntries());
  Fill(static_cast<QComboBox*>(Control("HashmarkList")), {"L", "M", "R"});
  Fill(static_cast<QComboBox*>(Control("GameTempList")), Numbers(-20, 110));
  Fill(static_cast<QComboBox*>(Control("PrecipList")), PlayAnalysisPrecipEntries());
  Fill(static_cast<QComboBox*>(Control("WindList")), PlayAnalysisWindEntries());
  Fill(static_cast<QComboBox*>(Control("UsageList")), {UsageRows, UsageRows + 4});
  Fill(static_cast<QComboBox*>(Control("QBUsageList")), {UsageRows, UsageRows + 4});
  Fill(static_cast<QComboBox*>(Control("TestList")), PlayAnalysisTestEntries());
  FillList(static_cast<QListWidget*>(Control("SpecialFormationsList")), {BackfieldRows, BackfieldRows + 7});
  FillList(static_cast<QListWidget*>(Control("CoverageList")), {CoverageRows, CoverageRows + 7});
  drawing_ = false;

  Game.StrongSide = "R";
  Game.HardCountOn = 0;
  Game.PlaySafe = 0;
  Game.StayIn = 0;
  Game.ShotgunFormation = Game.MotionCalled = Game.HeadOutOfBounds = Game.PlayAction = "N";
  Game.OffenseTempo = 0;
  PlayAnalysisQuarterClick(0);
  PlayAnalysisClockClick(0);
  PlayAnalysisDownClick(0);
  // These calls take row numbers, not values. Row 10 of the to-go list is "10", as that list
  // starts at 0. Row 69 of the yards-to-goal list is "70", as it starts at 1, and row 90 of the
  // temperature list is 70, as it starts at -20.
  PlayAnalysisToGoClick(10);
  PlayAnalysisYardsToGoalClick(69);
  PlayAnalysisTemperatureClick(90);
  PlayAnalysisPrecipClick(0);
  PlayAnalysisWindClick(0);
  B().Hashmark = "M";
  B().UsageIndex = B().QbUsageIndex = 0;
  B().TestText = "1000 Plays";
  loaded_ = true;
}

// Sizes the window for the screen and places the controls. A screen size of zero or less falls
// back to 1024 by 768. The two scales are separate, so width and height may stretch differently.
// It can be run again at a later showing because it starts from the design rectangles and not from
// the current positions.
void FbGameBoard2013::Place() {
  const double w = WindowLook.ScreenPixelWidth > 0 ? WindowLook.ScreenPixelWidth : 1024;
  const double h = WindowLook.ScreenPixelHeight > 0 ? WindowLook.ScreenPixelHeight : 768;
  const PlayAnalysisWindowSize size = PlayAnalysisFitWindow(w, h);
  scaleX_ = size.Width / DesignWidth;
  scaleY_ = size.Height / DesignHeight;
  setFixedSize(static_cast<int>(std::lround(size.Width)), static_cast<int>(std::lround(size.Height)));
  QFont font = this->font();
  // At a vertical scale of 0.1 the font is 180 * 0.1 = 18 pixels high. Six pixels is the floor: a
  // window 300 high would give 5 and gets 6.
  font.setPixelSize(std::max(6, static_cast<int>(DesignFontTwips * scaleY_)));
  for (const auto& [widget, d] : design_) {
    PlaceControl(widget);
    QFont f = widget->font();
    f.setPixelSize(font.pixelSize());
    widget->setFont(f);
    // The text is fitted last because the fit depends on both the control's new size and its font.
    // Fitting before either was set would work from old measures.
    FitShownText(*widget);
  }
}

// Scales the two edges and takes the size from their difference, so rounding errors do not add up
// across neighbours. At a scale of 0.1 a control at 120 with width 3060 runs from pixel 12 to 318
// and becomes 305 wide, one pixel being left as a gap. The size is kept at 1 or more, however
// small the scale.
void FbGameBoard2013::PlaceControl(QWidget* widget) {
  const QRect& r = design_[widget].first;
  const int left = static_cast<int>(std::floor(r.left() * scaleX_));
  const int top = static_cast<int>(std::floor(r.top() * scaleY_));
  // Left plus width is used because QRect::right() gives one less than that.
  const int right = static_cast<int>(std::floor((r.left() + r.width()) * scaleX_));
  const int bottom = static_cast<int>(std::floor((r.top() + r.height()) * scaleY_));
  widget->setGeometry(left, top, std::max(1, right - left - 1), std::max(1, bottom - top - 1));
}

// Moves a mark to the line of player label 1 to 6, changing only its top. A number outside that
// range leaves the mark where it was. The change is made in the design rectangle, through a
// reference, so a later Place keeps it. Mark and label must share a parent for the tops to agree,
// and here both sit in the offence frame.
void FbGameBoard2013::MoveBeside(QWidget* mark, int label) {
  if (label < 1 || label > 6) return;
  QRect& r = design_[mark].first;
  r.moveTop(design_[Control(ArrayName("PlayerLabel", label))].first.top());
  PlaceControl(mark);
}

// Prepares a showing. The order counts: the bench is opened before game state is written, the
// fixed lists are filled before Redraw sets rows in them, and the team lists are filled before a
// team is preselected.
void FbGameBoard2013::Activate() {
  PlayAnalysisOpen();
  if (!loaded_) FirstLoad();
  Place();
  // The team lists, rebuilt at every showing; the preselection reloads slots 3 and 4.
  const std::vector<std::string> teams = PlayAnalysisTeamRows();
  drawing_ = true;
  for (const char* name : {"TeamListOffense", "TeamListDefense"}) {
    auto* list = static_cast<QComboBox*>(Control(name));
    Fill(list, teams);
    // No row is current until a team is chosen, which lets the "Select Team" placeholder show.
    list->setCurrentIndex(-1);
  }
  drawing_ = false;
  // Both rows are cleared before the preselection, so a choice from an earlier showing does not
  // remain when no row is found. A negative preselect row means there is nothing to choose for
  // that slot. Slot 3 is the offence and slot 4 the defence.
  B().OffenseTeamRow = B().DefenseTeamRow = -1;
  const int offenseRow = PlayAnalysisPreselectRow(3);
  const int defenseRow = PlayAnalysisPreselectRow(4);
  if (offenseRow >= 0) PlayAnalysisOffenseTeamClick(offenseRow);
  if (defenseRow >= 0) PlayAnalysisDefenseTeamClick(defenseRow);
  Redraw();
}

// The one way out. PlayAnalysisExit runs before the dialog closes, as the counterpart of
// PlayAnalysisOpen in Activate. The dialog's result is "accepted" whichever way the user leaves.
void FbGameBoard2013::ExitClick() {
  PlayAnalysisExit();
  QDialog::accept();
}

// Escape leaves as the close box and "Exit" do.
void FbGameBoard2013::reject() {
  // The visibility test stops the exit steps from running a second time once the window is hidden.
  // The same test guards closeEvent.
  if (isVisible()) ExitClick();
}

void FbGameBoard2013::closeEvent(QCloseEvent* event) {
  // The close box leaves as "Exit" does.
  if (isVisible()) ExitClick();
  event->accept();
}

// Shows the heading and list of one tab and hides those of the other. Tab 0 is Run and tab 1 is
// Pass; another number, such as the -1 of an empty tab bar, changes nothing.
void FbGameBoard2013::TabClick(int tab) {
  if (tab != 0 && tab != 1) return;
  Control("RunList")->setVisible(tab == 0);
  Control("Label14")->setVisible(tab == 0);
  Control("PassList")->setVisible(tab == 1);
  Control("Label16")->setVisible(tab == 1);
}

// Copies the stored state into the controls, in one direction only. drawing_ stays on until the
// end because setting rows in the lists emits signals that would otherwise reach Act. Code added
// here must not return early, or drawing_ would stay on and later clicks would be ignored.
void FbGameBoard2013::Redraw() {
  drawing_ = true;
  auto combo = [this](const char* name) { return static_cast<QComboBox*>(Control(name)); };
  combo("DownList")->setCurrentIndex(B().DownIndex);
  combo("ToGoList")->setCurrentIndex(B().ToGoIndex);
  combo("YardsToGoalList")->setCurrentIndex(B().YardsToGoalIndex);
  combo("QuarterList")->setCurrentIndex(B().QuarterIndex);
  combo("ClockTicksList")->setCurrentIndex(B().ClockIndex);
  // The reverse of the hashmark handler: L is row 0, R is row 2, and any other value shows as M in
  // row 1.
  combo("HashmarkList")->setCurrentIndex(B().Hashmark == "L" ? 0 : B().Hashmark == "R" ? 2 : 1);
  combo("GameTempList")->setCurrentIndex(B().TemperatureIndex);
  combo("PrecipList")->setCurrentIndex(B().PrecipIndex);
  combo("WindList")->setCurrentIndex(B().WindIndex);
  combo("UsageList")->setCurrentIndex(B().UsageIndex);
  combo("QBUsageList")->setCurrentIndex(B().QbUsageIndex);
  // The text is replaced only when it differs, so a redraw does not disturb the cursor or
  // selection in a field the user is editing.
  if (Cp(combo("TestList")->currentText()) != B().TestText) combo("TestList")->setEditText(Text(B().TestText));
  static_cast<QCheckBox*>(Control("HomeTeamCheck"))->setChecked(B().OffenseAtHomeChecked);
  static_cast<QCheckBox*>(Control("SlowCheck"))->setChecked(B().SlowChecked);
  static_cast<QCheckBox*>(Control("HurryCheck"))->setChecked(B().HurryChecked);
  combo("TeamListOffense")->setCurrentIndex(B().OffenseTeamRow);
  combo("TeamListDefense")->setCurrentIndex(B().DefenseTeamRow);
  // The current tab is kept by the tab bar and not in the board state. Applying it here also hides
  // the pass list on the first drawing, since the first tab was added before its signal was
  // connected and TabClick had not yet run.
  TabClick(static_cast<QTabBar*>(Control("SSTab1"))->currentIndex());
  RedrawOffense();
  RedrawDefense();
  RedrawLists();
  drawing_ = false;
}

void FbGameBoard2013::RedrawLists() {
  FillList(static_cast<QListWidget*>(Control("RunList")), B().RunTexts);
  FillList(static_cast<QListWidget*>(Control("PassList")), B().PassTexts);
}

// Draws the offence from slot 3. Without a chosen team, or when slot 3 is not the side on offence,
// the formation and coverage lists are empty, the player captions blank and the marks hidden.
void FbGameBoard2013::RedrawOffense() {
  const bool chosen = League.SlotTeamNumber[3] >= 1 && Game.OffenseSide == 3;
  auto* platoon = static_cast<QListWidget*>(Control("OffensePlatoonList"));
  if (chosen) {
    FillList(platoon, PlayAnalysisOffenseFormationRows());
    // Formations count from 1 and rows from 0. Formation 0 gives row -1, which selects nothing.
    platoon->setCurrentRow(Game.OffenseFormation - 1);
  } else {
    platoon->clear();
  }
  static_cast<QListWidget*>(Control("SpecialFormationsList"))->setCurrentRow(B().BackfieldRow);
  // Six entries in both cases, so the loop can read captions 1 to 6 without testing the length.
  const std::vector<std::string> captions = chosen ? PlayAnalysisPlayerCaptions() : std::vector<std::string>(6);
  for (int k = 1; k <= 6; ++k) {
    auto* label = static_cast<QPushButton*>(Control(ArrayName("PlayerLabel", k)));
    label->setText(Text(captions[static_cast<size_t>(k - 1)]));
    SetOptionLook(*label, k == Game.BallCarrierSlot && chosen, 3);
    // A slot without a player has no ball carrier to choose.
    label->setEnabled(!Trim(captions[static_cast<size_t>(k - 1)]).empty());
  }
  // The W marks beside their players, each BK mark beside the W mark of the same player.
  const PlayAnalysisBoardState& b = B();
  for (int k = 1; k <= 2; ++k) {
    QWidget* w = Control(ArrayName("RbWideCheck", k));
    w->setVisible(chosen && b.RbWideShown[k]);
    SetOptionLook(*w, Game.RbWideFlags[k] == 1, 3);
    MoveBeside(w, b.RbWideBeside[k]);
    // The BK mark is moved even when it will be hidden. Whether it shows is decided in the
    // separate loop below, by BlockerShown.
    MoveBeside(Control(ArrayName("ExtraPassBlockerLabel", k)), b.RbWideBeside[k]);
  }
  for (int k = 1; k <= 3; ++k) {
    QWidget* w = Control(ArrayName("TeWideCheck", k));
    w->setVisible(chosen && b.TeWideShown[k]);
    SetOptionLook(*w, Game.TeWideFlags[k] == 1, 3);
    MoveBeside(w, b.TeWideBeside[k]);
    MoveBeside(Control(ArrayName("ExtraPassBlockerLabel", k + 2)), b.TeWideBeside[k]);
  }
  for (int k = 1; k <= 5; ++k) {
    QWidget* bk = Control(ArrayName("ExtraPassBlockerLabel", k));
    bk->setVisible(chosen && b.BlockerShown[k]);
    SetOptionLook(*bk, Game.ExtraPassBlockerOn[3][k] == 1, 3);
    // A player may have a tip of his own; without one the general text from Build is put back, so
    // that a tip from an earlier formation does not linger.
    bk->setToolTip(b.BlockerTips[k].empty() ? QStringLiteral(" Hold this player in to provide extra pass blocking.")
                                            : Text(b.BlockerTips[k]));
  }
  for (int k = 1; k <= 16; ++k) {
    if (k == 10) continue;
    auto* option = static_cast<QPushButton*>(Control(ArrayName("OffOption", k)));
    SetOptionLook(*option, B().OptionOn[k], 3);
  }
  auto* strong = static_cast<QPushButton*>(Control(ArrayName("OffOption", 12)));
  // Option 12 has a caption that follows the state, and it replaces the fixed one given in Build.
  strong->setText(Text(PlayAnalysisStrongCaption()));
  strong->setToolTip(Text(PlayAnalysisStrongTip()));
  FillList(static_cast<QListWidget*>(Control("CoverList")), chosen ? PlayAnalysisCoverRows() : std::vector<std::string>{});
}

// Draws the defence from slot 4, with the same test for a chosen team as the offence has for slot
// 3. Parts that need a defending team are emptied or disabled without one.
void FbGameBoard2013::RedrawDefense() {
  const bool chosen = League.SlotTeamNumber[4] >= 1 && Game.DefenseSide == 4;
  auto* platoon = static_cast<QListWidget*>(Control("DefensePlatoonList"));
  if (chosen) {
    FillList(platoon, PlayAnalysisDefenseFormationRows());
    platoon->setCurrentRow(Game.DefenseFormation - 1);
  } else {
    platoon->clear();
  }
  for (int k = 0; k <= 8; ++k)
    SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("DefLabel", k))), k == B().HighlightedCall, 4);
  if (chosen) {
    const std::vector<std::string> tips = PlayAnalysisCallTips(PlayAnalysisDefenseBacks());
    // Tips exist for calls 1 to 4 and are held from index 0, so call 1 reads tips[0].
    for (int k = 1; k <= 4; ++k) Control(ArrayName("DefLabel", k))->setToolTip(Text(tips[static_cast<size_t>(k - 1)]));
  }
  static_cast<QListWidget*>(Control("CoverageList"))->setCurrentRow(B().CoverageRow);
  auto* blitz = static_cast<QListWidget*>(Control("BlitzList"));
  FillList(blitz, chosen ? B().BlitzRows : std::vector<std::string>{});
  // The coverage reset works on the defending team's plan: without one there is nothing to reset.
  Control("ResetCoverCommand")->setEnabled(chosen);
  // The rows shown are a selection of a longer list. BlitzRowEntries gives the entry behind a row,
  // and that entry, not the row, is the index into BlitzListSelected. The loop stops at the
  // shorter of the two lengths.
  for (int r = 0; r < blitz->count() && r < static_cast<int>(B().BlitzRowEntries.size()); ++r)
    blitz->item(r)->setSelected(Game.BlitzListSelected[B().BlitzRowEntries[static_cast<size_t>(r)]] == 1);
  auto* key = static_cast<QListWidget*>(Control("KeyList"));
  FillList(key, B().KeyRows);
  if (key->count() > 0) key->setCurrentRow(B().KeyRow);
  key->setEnabled(B().KeyEnabled);
  auto* doubled = static_cast<QListWidget*>(Control("DoubleList"));
  FillList(doubled, B().DoubledRows);
  // DoubledSelected is read for rows 0 to 5 at most, even if the list should hold more.
  for (int r = 0; r < doubled->count() && r <= 5; ++r) doubled->item(r)->setSelected(B().DoubledSelected[r]);
  doubled->setEnabled(B().DoubledEnabled);
  auto* spy = static_cast<QListWidget*>(Control("QBspyList"));
  FillList(spy, chosen ? B().SpyRows : std::vector<std::string>{});
  if (spy->count() > 0) spy->setCurrentRow(B().SpyRow);
  SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("StyleLabel", 1))), Game.DefensiveStyle == "AGGRESSIVE", 4);
  SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("StyleLabel", 2))), Game.DefensiveStyle == "CONSERVATIVE", 4);
  const char* const focus[] = {"", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  for (int k = 1; k <= 4; ++k)
    SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("DefLinePlayLabel", k))), Game.DefensiveRunFocus == focus[k], 4);
  SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("CoverSpreadLabel", 1))), Game.RunSupport == "IN", 4);
  SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("CoverSpreadLabel", 2))), Game.RunSupport == "OUT", 4);
  for (int k = 1; k <= 3; ++k) {
    auto* shown = static_cast<QPushButton*>(Control(ArrayName("ShowCoverLabel", k)));
    SetOptionLook(*shown, Game.ShownCoverageDepth == k, 4);
    // A fake depth can only differ from the real one; a depth that cannot be shown still
    // answers while one is shown (it switches the shown one off).
    const bool showable = Game.CoverageDepth == "NORMAL" ? k != 2 : k == 2;
    shown->setEnabled(showable || Game.ShownCoverageDepth != 0);
  }
  for (int k = 1; k <= 2; ++k)
    SetOptionLook(*static_cast<QPushButton*>(Control(ArrayName("BlitzOptionLabel", k))), Game.BlitzDisguiseOption == k, 4);
  SetOptionLook(*static_cast<QPushButton*>(Control("SwapCommand")), Game.CoverageSwap[4] == 1, 4);
  static_cast<QCheckBox*>(Control("RotateCoverageCheck"))->setChecked(Game.RotateCoverageOnBlitz[4] == 1);
  // The free safety's name on the run-support label, or "N/A".
  auto* support = static_cast<QPushButton*>(Control("RunSupportCheck"));
  const int fsSlot = Game.FreeSafetyFormationSlot;
  // Looks up the player in the free safety's place of the current formation. The slot must lie
  // within the lineup, and a formation below 1 is read as 1. The result is 0 when there is no team
  // or no valid slot, which the next line turns into "N/A"; a free safety who is blitzing is also
  // shown as "N/A".
  const int fs = chosen && fsSlot >= 1 && fsSlot <= LineupSlotCount ? League.DefenseLineups[4][std::max(1, Game.DefenseFormation)][fsSlot] : 0;
  support->setText(fs >= 1 && Game.BlitzFlags[fs] != 1 ? Text(" " + Trim(League.PlayerLastNames[4][fs]) + " ")
                                                        : QStringLiteral("N/A"));
  SetOptionLook(*support, Game.RunSupportOn == 1, 4);
  // The deep-back labels under man coverage.
  const bool zone = Game.CoverageType == "ZONE";
  const std::vector<bool> deep = PlayAnalysisDeepLabelsShown(Game.CoverDeepDbLimit);
  Control("CoverLabel")->setVisible(!zone);
  for (int k = 0; k <= 3; ++k) {
    QWidget* label = Control(ArrayName("CoverDeepLabel", k));
    label->setVisible(!zone && deep[static_cast<size_t>(k)]);
    SetOptionLook(*label, Game.CoverDeepChoice == k, 4);
  }
  static_cast<QLabel*>(Control("ZoneDbLabel"))->setText(Text(chosen ? PlayAnalysisZoneBacksLine() : "Zone DB(s): NONE"));
  Control("ZoneDbLabel")->setVisible(!zone);
  Control("FreeSafetyLabel")->setVisible(!zone);
  auto* freeSafety = static_cast<QComboBox*>(Control("FreeSafetySlotList"));
  Fill(freeSafety, chosen ? B().FreeSafetyRows : std::vector<std::string>{});
  freeSafety->setCurrentIndex(chosen ? B().FreeSafetyRow : -1);
  freeSafety->setEnabled(chosen && B().FreeSafetyEnabled);
  freeSafety->setVisible(!zone);
  // The match-up box, when shown.
  if (Control("MatchupPicture")->isVisible() && chosen && League.SlotTeamNumber[3] >= 1) {
    const std::vector<std::string> covers = PlayAnalysisMatchupTexts();
    const std::vector<std::string> receivers = PlayAnalysisReceiverTexts();
    for (int k = 1; k <= 5; ++k) {
      const int p = PlayAnalysisOffensePlayer(k);
      std::string receiver;
      if (p >= 1) {
        receiver = receivers[static_cast<size_t>(k - 1)];
        static_cast<QComboBox*>(Control(ArrayName("CoverPrefList", k)))
            ->setCurrentIndex(std::clamp(Game.ReceiverCoverPreference[3][p] - 1, -1, 7));
        static_cast<QComboBox*>(Control(ArrayName("CustomDepthList", k)))
            ->setCurrentIndex(std::clamp(Game.PlayerCoverageSetting[3][p], 0, 2));
      }
      // With no player in this place the receiver text is empty, so a name from an earlier
      // formation is wiped. The two combo boxes on the line are left as they were.
      static_cast<QLabel*>(Control(ArrayName("MatchUpLabel", k)))->setText(Text(receiver));
      static_cast<QLabel*>(Control(ArrayName("MatchUpLabel", 10 + k)))->setText(Text(covers[static_cast<size_t>(k - 1)]));
    }
  }
}

// Ties the dialog class to its name, which is the same as the object name set in the constructor.
void RegisterFbGameBoard2013() { RegisterModalDialog<FbGameBoard2013>("FbGameBoard2013"); }

}  // namespace gv
