// The game plan editor's window: its controls are laid out once, painted from the editor's
// control model, and every user event goes to the editor's core operation of that control.
#include "roster/windows/RARuvur2007.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/ScreenFit.h"
#include "roster/GamePlanEditor.h"
#include "roster/GamePlanEditorLists.h"

namespace gv {

namespace {

// The window's design size in pixels; the layout routine scales it to the screen.
constexpr double DesignWidth = 1000;
constexpr double DesignHeight = 700;
// Point size at a vertical scale of 1. LayOut multiplies it by the editor's ScaleY, so a scale of
// 1.25 gives a 10 point font.
constexpr double DesignFontPoints = 8;

// The windows the editor opens over itself; they close before it does.
const char* const OwnWindows[] = {"FbCoachComputerOffenseSpreadsheet", "FbCustomQuickDefense", "PASSWORDCHECK"};

// The core's texts are Windows-1252 bytes, so they are turned into UTF-8 before Qt reads them.
// Text put on a widget without this step would show accented letters wrongly.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The lowest byte is red and the third is blue, the reverse of the usual RRGGBB order. For example
// 0x0000FF gives pure red, and 0xFF8000 gives red 0, green 128, blue 255. Bits above the third
// byte are dropped.
QColor ColorOf(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The same tight margins and spacing for the grid of each frame and page. The grid installs itself
// as the layout of its parent, so it may be called once per parent.
QGridLayout* Grid(QWidget* parent) {
  auto* g = new QGridLayout(parent);
  g->setContentsMargins(4, 4, 4, 4);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  return g;
}

}  // namespace

// Files a widget under its name and index, the same pair by which Repaint finds the control in the
// editor's model. Each pair must be unique: a second widget under it would replace the first in
// the map, and the first would no longer be painted. The map holds plain pointers; the widgets
// belong to their Qt parents.
template <class W>
W* RARuvur2007::Add(W* widget, const std::string& name, int index) {
  // Index 0 keeps the plain name and the others get a suffix, so the first run weight bar is
  // "OffRunPrefScroll" and the second "OffRunPrefScroll_1".
  widget->setObjectName(Q(index == 0 ? name : name + "_" + std::to_string(index)));
  widgets_[{name, index}] = widget;
  return widget;
}

// Gives null for a pair that was never added. Index 0 of "OffPlatoonList" is such a pair, because
// the formation lists are numbered 1 to 5.
QWidget* RARuvur2007::Control(const std::string& name, int index) const {
  const auto found = widgets_.find({name, index});
  return found == widgets_.end() ? nullptr : found->second;
}

// Only builds the controls. Sizes, fonts and contents wait for Activate, since they come from the
// editor's model.
RARuvur2007::RARuvur2007(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RARuvur2007"));
  setWindowTitle(QStringLiteral("Computer Game Plan"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  BuildControls();
}

// Runs once, from the constructor. The names given here tie the window to the model: the event
// handlers send them to the core and Repaint looks them up again, so a name changed here must
// change in the model too. A widget whose name the model lacks stays as it was built.
void RARuvur2007::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(3);
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MenuBar"));
  outer->setMenuBar(menuBar_);
  QMenu* coach = menuBar_->addMenu(QStringLiteral("Coach"));
  coach->setObjectName(QStringLiteral("Coach"));
  for (const char* item : {"Export", "Import"}) {
    // A menu action is not a widget and so cannot go into widgets_. Repaint finds it again by the
    // object name set here, "ExportMenu" or "ImportMenu".
    QAction* a = coach->addAction(QString::fromLatin1(item));
    a->setObjectName(QString::fromLatin1(item) + QStringLiteral("Menu"));
    // Captured by value in the handler, because the handler outlives this loop.
    const std::string name = std::string(item) + "Menu";
    connect(a, &QAction::triggered, this, [this, name] { Act([&] { GamePlanEditorButtonClick(name); }); });
  }

  // ---- Widget makers: each hands its events to the editor's core ----
  auto combo = [this](QWidget* parent, const std::string& name, int index = 0) {
    auto* box = Add(new QComboBox(parent), name, index);
    // The width follows the minimum length of 8 characters instead of the longest entry, so a list
    // with long texts does not widen its whole column.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    // The activated signal comes only from the user's choice, not when Repaint changes the current
    // row, and it comes even if the same row is chosen again.
    connect(box, &QComboBox::activated, this,
            [this, name, index](int row) { Act([&] { GamePlanEditorListClick(name, index, row); }); });
    return box;
  };
  auto list = [this](QWidget* parent, const std::string& name, int rows) {
    auto* l = Add(new QListWidget(parent), name);
    // About 15 pixels a row plus 6 for the border: 4 rows give 66 pixels and 7 rows give 111.
    // Longer lists scroll.
    l->setFixedHeight(rows * 15 + 6);
    // The row is looked up at the moment of the click, since Repaint may have refilled the list
    // after this handler was connected.
    connect(l, &QListWidget::itemClicked, this, [this, l, name](QListWidgetItem* item) {
      const int row = l->row(item);
      Act([&] { GamePlanEditorListClick(name, 0, row); });
    });
    return l;
  };
  auto scroll = [this](QWidget* parent, const std::string& name, int index) {
    auto* s = Add(new QScrollBar(Qt::Horizontal, parent), name, index);
    // The model's weights are painted into the same 0 to 100 range; Repaint clamps to it.
    s->setRange(0, 100);
    s->setMinimumWidth(90);
    // Unlike the signals used for the other controls, valueChanged also fires when Repaint calls
    // setValue. Without the painting_ test, showing a weight would look like the user dragging the
    // bar.
    connect(s, &QScrollBar::valueChanged, this, [this, name, index](int v) {
      if (painting_) return;
      Act([&] { GamePlanEditorScrollChange(name, index, v); });
    });
    return s;
  };
  auto check = [this](QWidget* parent, const std::string& name, const char* caption) {
    auto* c = Add(new QCheckBox(QString::fromLatin1(caption), parent), name);
    // The clicked signal is used and not toggled, because toggled would also fire when Repaint
    // sets the check mark.
    connect(c, &QCheckBox::clicked, this, [this, name](bool on) { Act([&] { GamePlanEditorCheckClick(name, on); }); });
    return c;
  };
  auto button = [this](QWidget* parent, const std::string& name, const char* caption, int index = 0) {
    auto* b = Add(new QPushButton(QString::fromLatin1(caption), parent), name, index);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the user works in another control.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, name, index] { Act([&] { GamePlanEditorButtonClick(name, index); }); });
    return b;
  };
  // A label without a name is fixed text. A named one is registered, and if the model has that
  // control its caption replaces this text at each Repaint, even when the caption is empty.
  auto label = [this](QWidget* parent, const char* caption, const std::string& name = "", int index = 0) {
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    if (!name.empty()) Add(l, name, index);
    return l;
  };
  auto frame = [this](QWidget* parent, const std::string& name, const char* title) {
    return Add(new QGroupBox(QString::fromLatin1(title), parent), name);
  };
  // A row of weight scroll bars with their share label and the "-" / "+" of all cells.
  auto weightRows = [&](QWidget* parent, QGridLayout* g, int firstRow, int count, const std::string& labelName,
                        const std::string& scrollName, const std::string& lower, const std::string& higher) {
    // The heading takes firstRow and spans the two button columns, so the weights start one row
    // below: with firstRow 0 and a count of 4 they fill rows 1 to 4.
    g->addWidget(new QLabel(QStringLiteral("Global +/-"), parent), firstRow, 2, 1, 2);
    for (int i = 0; i < count; ++i) {
      // The label, the scroll bar and both buttons of a row share the index i, which is how the
      // core knows which weight a "-" or "+" belongs to.
      g->addWidget(label(parent, "", labelName, i), firstRow + 1 + i, 0);
      g->addWidget(scroll(parent, scrollName, i), firstRow + 1 + i, 1);
      auto* down = button(parent, lower, "-", i);
      auto* up = button(parent, higher, "+", i);
      down->setFixedWidth(26);
      up->setFixedWidth(26);
      g->addWidget(down, firstRow + 1 + i, 2);
      g->addWidget(up, firstRow + 1 + i, 3);
    }
  };

  // ---- Top row ----
  auto* top = new QHBoxLayout;
  // The team's name in its colours: a label drawn as a button, which nothing can press.
  auto* team = Add(new QPushButton(this), "TeamButton");
  team->setFlat(false);
  team->setAutoDefault(false);
  // Mouse clicks pass through the button, and the missing focus keeps the keyboard from pressing
  // it.
  team->setAttribute(Qt::WA_TransparentForMouseEvents);
  team->setFocusPolicy(Qt::NoFocus);
  team->setMinimumWidth(160);
  top->addWidget(team);
  top->addWidget(check(this, "GeneralManagerCheck", "Computer GM"));
  top->addStretch(1);
  // The copy lists: choosing a team copies its saved offence or defence.
  for (const auto& [list, caption] : {std::pair{"ImportOffenseList", "Import Offense"},
                                      std::pair{"ImportDefenseList", "Import Defense"}}) {
    // Inside this loop the name label means this widget and hides the label maker above.
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    top->addWidget(label);
    top->addWidget(combo(this, list));
  }
  top->addWidget(button(this, "Command4", "Default Offense"));
  top->addWidget(button(this, "Command5", "Default Defense"));
  top->addWidget(button(this, "Command6", "Offense Spreadsheet"));
  top->addWidget(button(this, "Command1", "Save"));
  outer->addLayout(top);
  auto* tabs = Add(new QTabBar(this), "CoachTab");
  for (const char* t : {"Offense", "Defense", "Misc"}) tabs->addTab(QString::fromLatin1(t));
  // A click that hits no tab reports -1 and is ignored. The handler does not switch the page
  // itself: the core updates its model, and the Repaint at the end of Act shows the matching
  // frame.
  connect(tabs, &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) Act([&] { GamePlanEditorTabClick(i); });
  });
  outer->addWidget(tabs);

  auto* body = new QHBoxLayout;
  body->setSpacing(4);
  outer->addLayout(body, 1);

  // ---- Left: the cell and the special situations ----
  auto* left = new QVBoxLayout;
  body->addLayout(left);
  auto* down = frame(this, "DownFrame", "Down And Distance");
  auto* dg = Grid(down);
  dg->addWidget(list(down, "DownList", 4), 0, 0);
  dg->addWidget(list(down, "ToGoList", 7), 1, 0);
  left->addWidget(down);
  auto* special = frame(this, "SpecialSituationFrame", "");
  auto* sg = Grid(special);
  sg->addWidget(new QLabel(QStringLiteral("Field Position Adjustments"), special), 0, 0);
  sg->addWidget(combo(special, "FieldPositionList"), 1, 0);
  sg->addWidget(combo(special, "FieldPositionAdjustmentList"), 2, 0);
  sg->addWidget(new QLabel(QStringLiteral("Special Situations "), special), 3, 0);
  sg->addWidget(combo(special, "TimeList"), 4, 0);
  sg->addWidget(combo(special, "ScoreList"), 5, 0);
  sg->addWidget(new QLabel(QStringLiteral("Special Adjustments (1st, 2nd down)"), special), 6, 0);
  sg->addWidget(combo(special, "SpecialAdjustmentList"), 7, 0);
  sg->addWidget(combo(special, "SpecialPlatoonList"), 8, 0);
  left->addWidget(special);
  left->addStretch(1);

  // ---- Right: the three tab frames in one place ----
  auto* pages = new QGridLayout;
  body->addLayout(pages, 1);

  // Offense.
  auto* offense = Add(new QWidget(this), "OffenseFrame");
  // The offense, defense and misc pages all sit in cell 0, 0. Which one shows depends on the
  // Visible flags that Repaint applies, so the model must mark just one of them visible or they
  // would be drawn over each other.
  pages->addWidget(offense, 0, 0);
  auto* og = Grid(offense);
  auto* standard = frame(offense, "StandardOffenseFrame", "Standard Game Situations");
  auto* stg = Grid(standard);
  stg->addWidget(label(standard, "", "OffRunLabel"), 0, 0);
  stg->addWidget(scroll(standard, "OffRunScroll", 0), 0, 1, 1, 2);
  stg->addWidget(new QLabel(QStringLiteral("Global Run% Change"), standard), 1, 0);
  stg->addWidget(button(standard, "Command3", "+"), 1, 1);
  stg->addWidget(button(standard, "Command2", "-"), 1, 2);
  stg->addWidget(new QLabel(QStringLiteral("Formations (20% each)"), standard), 2, 0, 1, 3);
  // Five lists of 20% each make up the whole share of formations. Their indexes run from 1 to 5
  // and place them in rows 3 to 7, just above the default choice in row 8.
  for (int n = 1; n <= 5; ++n) stg->addWidget(combo(standard, "OffPlatoonList", n), 2 + n, 0, 1, 3);
  stg->addWidget(new QLabel(QStringLiteral("Default All Formations"), standard), 8, 0);
  stg->addWidget(combo(standard, "DefaultAllOffenseOption"), 8, 1, 1, 2);
  stg->addWidget(new QLabel(QStringLiteral("Next Game Adjustment"), standard), 9, 0);
  stg->addWidget(combo(standard, "NextGameOffenseRunList"), 9, 1, 1, 2);
  stg->addWidget(new QLabel(QStringLiteral("Shotgun - Human Coach*"), standard), 10, 0);
  stg->addWidget(check(standard, "ShotGunHumanCoachCheck", ""), 10, 1, 1, 2);
  stg->addWidget(check(standard, "LockShotgunCheck", "Stay In Shotgun Next Play"), 11, 0, 1, 3);
  stg->addWidget(new QLabel(QStringLiteral("*Not applicable with lead in 4th qtr"), standard), 12, 0, 1, 3);
  og->addWidget(standard, 0, 0, 2, 1);
  auto* rushing = frame(offense, "RushingPreferencesFrame", "Rushing Preferences");
  auto* rg = Grid(rushing);
  weightRows(rushing, rg, 0, 4, "RunPreLabel", "OffRunPrefScroll", "LowerRunCommand", "HigherRunCommand");
  og->addWidget(rushing, 0, 1);
  auto* passing = frame(offense, "PassingPreferencesFrame", "Passing Preferences");
  auto* pg = Grid(passing);
  weightRows(passing, pg, 0, 6, "PassPreLabel", "OffPassPrefScroll", "LowerPassCommand", "HigherPassCommand");
  og->addWidget(passing, 1, 1);
  auto* options = frame(offense, "OffensiveOptionsFrame", "Offensive Options");
  auto* opg = Grid(options);
  int i = 0;
  for (const plan_editor::CellOption& o : plan_editor::OffenseOptions) {
    // Two options to a line, each a label and a list. The option at i = 5 lands in row 2, with its
    // label in column 2 and its list in column 3.
    opg->addWidget(new QLabel(QString::fromLatin1(o.Label), options), i / 2, (i % 2) * 2);
    opg->addWidget(combo(options, o.Control, o.Index), i / 2, (i % 2) * 2 + 1);
    ++i;
  }
  // Row 4 is fixed, so the option table has room for eight entries in rows 0 to 3; a ninth would
  // fall on this note.
  opg->addWidget(new QLabel(QStringLiteral("Note:Option settings are adjustments to"), options), 4, 0, 1, 4);
  opg->addWidget(check(options, "ApplyOffensiveChangesToAllSituationsCheck",
                       "Apply Option Changes To All Downs And Distances"),
                 5, 0, 1, 4);
  og->addWidget(options, 2, 0);
  auto* backs = frame(offense, "OffensiveOptions2Frame", "Offensive Options");
  auto* bg = Grid(backs);
  bg->addWidget(new QLabel(QStringLiteral("Full House Backfield Formation"), backs), 0, 0);
  bg->addWidget(combo(backs, "FullHouseBackfieldList"), 0, 1);
  bg->addWidget(new QLabel(QStringLiteral("Default 2-Rb Setup"), backs), 1, 0);
  bg->addWidget(combo(backs, "DefaultRbsetList"), 1, 1);
  bg->addWidget(new QLabel(QStringLiteral("Use Other 2-Rb Setup"), backs), 2, 0);
  bg->addWidget(combo(backs, "IformationList"), 2, 1);
  og->addWidget(backs, 2, 1);

  // Defense.
  auto* defense = Add(new QWidget(this), "DefenseFrame");
  pages->addWidget(defense, 0, 0);
  auto* dgr = Grid(defense);
  auto* mainCall = frame(defense, "MainCallFrame", "Main Play Call");
  auto* mg = Grid(mainCall);
  weightRows(mainCall, mg, 0, 5, "DefPreLabel", "DefPrefScroll", "LowerDefCommand", "HigherDefCommand");
  // The five weights above end in row 5. This heading takes row 6, the formation lists rows 7 to
  // 11 and the default choice row 12, so another weight would mean moving all of these down.
  mg->addWidget(new QLabel(QStringLiteral("Formations (20% each)"), mainCall), 6, 0, 1, 4);
  for (int n = 1; n <= 5; ++n) mg->addWidget(combo(mainCall, "DefPlatoonList", n), 6 + n, 0, 1, 4);
  mg->addWidget(new QLabel(QStringLiteral("Default All"), mainCall), 12, 0);
  mg->addWidget(combo(mainCall, "DefaultAllDefenseOption"), 12, 1, 1, 3);
  dgr->addWidget(mainCall, 0, 0);
  auto* side = new QVBoxLayout;
  auto* other = frame(defense, "DefenseSettingsFrame", "");
  auto* dsg = Grid(other);
  // The next free row of the settings grid, shared by reference with pair. Every line must advance
  // it exactly once, after its last widget is placed, or two lines would overlap.
  int r = 0;
  auto pair = [&](const char* caption, QWidget* w) {
    dsg->addWidget(new QLabel(QString::fromLatin1(caption), other), r, 0);
    dsg->addWidget(w, r++, 1);
  };
  pair("Next Game Adjustment", combo(other, "NextGameDefenseRunList"));
  pair("*Only Use Goal Line Inside:", combo(other, "GoallineList"));
  dsg->addWidget(new QLabel(QStringLiteral("Formation Overrides"), other), r++, 0, 1, 2);
  pair("When Offense Plays:", combo(other, "OffenseFormationOverrideList"));
  pair("Switch Defense To:", combo(other, "DefenseFormationOverrideList"));
  auto* te = new QHBoxLayout;
  te->addWidget(new QLabel(QStringLiteral("Rec:"), other));
  te->addWidget(combo(other, "CoverTightEndWithCbRatingMinimumList"));
  te->addWidget(new QLabel(QStringLiteral("Avg:"), other));
  te->addWidget(combo(other, "CoverTightEndWithCbAverageMinimumList"));
  dsg->addWidget(new QLabel(QStringLiteral("Cover TE With CB When:"), other), r, 0);
  dsg->addLayout(te, r++, 1);
  pair("Cover Opposing Receivers Based On:", combo(other, "RankCoverList"));
  dsg->addWidget(check(other, "ApplyOverrideToHumanCoachCheck", "Apply Override To Human Team"), r++, 0, 1, 2);
  auto* guard = new QHBoxLayout;
  guard->addWidget(check(other, "MiddleGuardCheck", "Middle Guard - Position #3 DL in 5 man line as MG."));
  auto* help = button(other, "MGlabel", "?");
  help->setFixedWidth(24);
  guard->addWidget(help);
  guard->addStretch(1);
  dsg->addLayout(guard, r++, 0, 1, 2);
  dsg->addWidget(button(other, "SetQuickDefenseCommand", "Set Quick Defenses"), r++, 1);
  side->addWidget(other);
  auto* safety = frame(defense, "FreeSafetyFrame", "Free Safety Slot");
  auto* fg = Grid(safety);
  fg->addWidget(new QLabel(QStringLiteral("Formation"), safety), 0, 0);
  fg->addWidget(combo(safety, "FreeSafetyPlatoon"), 1, 0);
  fg->addWidget(new QLabel(QStringLiteral("Free Safety Slot"), safety), 0, 1);
  fg->addWidget(list(safety, "FreeSafetySlot", 4), 1, 1, 2, 1);
  side->addWidget(safety);
  dgr->addLayout(side, 0, 1);
  auto* defOptions = frame(defense, "DefensiveOptionsFrame", "Defensive Options");
  auto* dog = Grid(defOptions);
  for (const plan_editor::CellOption& o : plan_editor::DefenseOptions) {
    const int k = o.Index;
    // The place comes from the option's own index, not from its order in the table. Four options
    // fit on a line: index 6 goes to row 1, label in column 4 and list in column 5. Rows 0 to 4
    // hold indexes 0 to 19, above the check box in row 5.
    dog->addWidget(label(defOptions, o.Label, "DefLabel", k), k / 4, (k % 4) * 2);
    dog->addWidget(combo(defOptions, o.Control, k), k / 4, (k % 4) * 2 + 1);
  }
  dog->addWidget(check(defOptions, "ApplyDefensiveChangesToAllSituationsCheck",
                       "Apply Changes To All Downs And Distances"),
                 5, 0, 1, 8);
  dgr->addWidget(defOptions, 1, 0, 1, 2);

  // Misc.
  auto* misc = Add(new QWidget(this), "SpecialFrame");
  pages->addWidget(misc, 0, 0);
  auto* mig = Grid(misc);
  auto* fourth = frame(misc, "FourthDownFrame", "4th Down Go For It Strategy");
  auto* fdg = Grid(fourth);
  fdg->addWidget(new QLabel(QStringLiteral("Field Position"), fourth), 0, 0);
  fdg->addWidget(new QLabel(QStringLiteral("To Go"), fourth), 0, 1);
  fdg->addWidget(list(fourth, "FourthDownFieldPositionList", 7), 1, 0);
  fdg->addWidget(list(fourth, "FourthDownToGoList", 7), 1, 1);
  fdg->addWidget(list(fourth, "FourthDownList", 5), 1, 2);
  fdg->addWidget(button(fourth, "DefaultFourthDownCommand", "Default"), 2, 2);
  mig->addWidget(fourth, 0, 0);
  auto* teams = frame(misc, "SpecialTeamsFrame", "Special Teams");
  auto* tg = Grid(teams);
  tg->addWidget(new QLabel(QStringLiteral("Punt On Early Downs"), teams), 0, 0);
  tg->addWidget(combo(teams, "PuntOnEarlyDownsList"), 0, 1);
  tg->addWidget(new QLabel(QStringLiteral("Deep Punt Returners"), teams), 1, 0);
  tg->addWidget(combo(teams, "DeepPuntReturnersList"), 1, 1);
  // Rows 0 and 1 are taken by the two punt settings. The kicking lists are registered without an
  // index, so each entry of the table needs its own control name.
  int row = 2;
  for (const plan_editor::KickingChoice& k : plan_editor::KickingChoices) {
    tg->addWidget(new QLabel(QString::fromLatin1(k.Label), teams), row, 0);
    tg->addWidget(combo(teams, k.Control), row++, 1);
  }
  mig->addWidget(teams, 0, 1);
  auto* note = label(misc, "", "ImportantNoteLabel");
  note->setWordWrap(true);
  mig->addWidget(note, 1, 0, 1, 2);
  // The empty row below takes the spare height, which keeps the frames and the note together at
  // the top.
  mig->setRowStretch(2, 1);
}

void RARuvur2007::LayOut() {
  // ResizeRaRuvur2007: the size from the screen's shape, the fonts by the height's scale.
  const double screenWidth = WindowLook.ScreenPixelWidth > 0 ? WindowLook.ScreenPixelWidth : 1280;
  // Must run first: the scales, width and height read below are taken from the editor after this
  // call. A screen width that is not known, zero or less, counts as 1280.
  ResizeRaRuvur2007(DesignWidth, DesignHeight, screenWidth, WindowLook.ScreenAspectRatio);
  WindowLook.LayoutScaleX = GamePlanEditor.ScaleX;
  WindowLook.LayoutScaleY = GamePlanEditor.ScaleY;
  // The font is set before the size is worked out, because minimumSizeHint depends on it.
  QFont f = font();
  f.setPointSizeF(DesignFontPoints * GamePlanEditor.ScaleY);
  setFont(f);
  // Never narrower than the controls in the new font need, and no taller than the free part of
  // the screen leaves inside the desktop's frame: a window too tall for the screen is scaled down
  // in its proportions as it shows, its width with it, and the top row's buttons lose their ends.
  QSize size(static_cast<int>(GamePlanEditor.Width), static_cast<int>(GamePlanEditor.Height));
  size = size.expandedTo(minimumSizeHint());
  const QRect area = ScreenArea();
  if (!area.isEmpty()) {
    // The screen limit is applied last and so wins over the minimum size. With a free area of 1366
    // by 728 and a frame of 8 pixels left, right and below and 31 above, the limit is 1350 by 689,
    // and a window of 1000 by 700 becomes 1000 by 689.
    const QMargins frame = WindowFrameMargins(*this);
    size = size.boundedTo(
        QSize(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()));
  }
  resize(size);
  laidOut_ = true;
}

void RARuvur2007::Activate() {
  // Read before the activation, so it tells whether a plan was loaded until now. If none was, the
  // window is laid out again even if it has been laid out before.
  const bool first = !GamePlanEditor.Loaded;
  GamePlanEditorActivate();
  if (first || !laidOut_) LayOut();
  Repaint();
}

// The one way from a user event to the core: run the operation, then hide, reload or repaint as
// the model asks. The action runs before this returns, so the handlers may pass lambdas that
// capture by reference. Events raised while painting are dropped.
void RARuvur2007::Act(const std::function<void()>& action) {
  if (painting_) return;
  // Counted before the action so that a window opened during it shows as a changed count
  // afterwards.
  const size_t opened = OpenedWindowRequests().size();
  action();
  if (GamePlanEditorHideRequested) {
    // Cleared before closing; a flag left set would close the window at the first click after it
    // is opened again. The return skips the repaint of a window that is going away.
    GamePlanEditorHideRequested = false;
    accept();
    return;
  }
  // One of the editor's own windows closed: the activation shows the plan again.
  if (OpenedWindowRequests().size() != opened && isVisible()) GamePlanEditorActivate();
  Repaint();
}

// Copies the whole model into the widgets, whatever the last event changed. It decides by widget
// type, and controls the model does not know are left alone. Visible is applied only to group
// boxes and the three page frames, while Enabled applies to every control found.
void RARuvur2007::Repaint() {
  painting_ = true;
  for (const auto& [key, widget] : widgets_) {
    const FormControl* c = GamePlanEditor.Controls.Find(key.first, key.second);
    if (c == nullptr) continue;
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
      SetListItems(*box, c->Items, c->ListIndex);
    } else if (auto* l = qobject_cast<QListWidget*>(widget)) {
      SetListItems(*l, c->Items, c->ListIndex);
    } else if (auto* s = qobject_cast<QScrollBar*>(widget)) {
      // A model value outside the bar's range is drawn at its end: -1 shows as 0 and 130 as 100.
      s->setValue(std::clamp(c->ListIndex, 0, 100));
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      // An empty caption keeps the text given when the check box was built; the group boxes follow
      // the same rule.
      if (!c->Caption.empty()) check->setText(Q(c->Caption));
      check->setChecked(c->Checked);
    } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
      if (!c->Caption.empty()) g->setTitle(Q(c->Caption));
      g->setVisible(c->Visible);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(Q(c->Caption));
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      // With no tab chosen in the model, an index of -1, the first tab is shown as current.
      tabs->setCurrentIndex(std::max(0, c->ListIndex));
    } else if (key.first == "TeamButton") {
      auto* b = static_cast<QPushButton*>(widget);
      b->setText(Q(c->Caption));
      // Colours and font that cannot be applied are skipped.
      b->setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; font-weight: bold; }")
                           .arg(ColorOf(c->ForeColor).name(), ColorOf(c->BackColor).name()));
      if (!c->FontName.empty()) {
        QFont f = b->font();
        f.setFamily(Q(c->FontName));
        b->setFont(f);
      }
    } else if (key.first == "OffenseFrame" || key.first == "DefenseFrame" || key.first == "SpecialFrame") {
      // The three pages are plain widgets with no type of their own to test for, so they are
      // recognised by name.
      widget->setVisible(c->Visible);
    }
    widget->setEnabled(c->Enabled);
  }
  if (menuBar_ != nullptr) {
    for (const char* item : {"Export", "Import"}) {
      // The search goes through the children of the menu bar at any depth, which reaches the
      // actions inside the Coach menu.
      auto* a = menuBar_->findChild<QAction*>(QString::fromLatin1(item) + QStringLiteral("Menu"));
      const FormControl* c = GamePlanEditor.Controls.Find(std::string(item) + "Menu");
      if (a != nullptr && c != nullptr) a->setEnabled(c->Enabled);
    }
  }
  // Cleared only after the last widget is set; until then Act ignores everything the painting sets
  // off.
  painting_ = false;
}

// Hides the editor's own windows that are still showing, then lets the dialog close. They are
// top-level windows and are matched by object name, so an entry in OwnWindows must equal the name
// that window gives itself.
void RARuvur2007::closeEvent(QCloseEvent* event) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    const std::string name = w->objectName().toStdString();
    for (const char* own : OwnWindows)
      if (name == own) w->hide();  // the spreadsheet stores nothing when it hides this way
  }
  QDialog::closeEvent(event);
}

}  // namespace gv
