/*
 * Builds three modal dialogs that are thin views of state kept outside them in WeekReports,
 * QuickLeagueReport and Website. A constructor makes the named controls, connects them so that a
 * user's change goes straight into that state, and places them from a table of design rectangles
 * matched by name. Activate then copies the state back into the widgets, so a window object that
 * is shown again follows whatever changed in between. The reports and the website are made by core
 * calls started from the signal handlers. Strings cross between the two sides through Text and Cp,
 * because the core holds Windows-1252 bytes and Qt holds Unicode.
 */
#include "reports/windows/LeagueReportWindows.h"
#include "platform/qt/GridTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "reports/LeagueWebsite.h"
#include "reports/WeekReports.h"

namespace gv {

namespace {

// The three dialogs pass the same font size, factor and cap to SizeAndPlaceDesignControls, so a
// change here rescales them together.
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.7;
constexpr double SizeCap = 0.95;

// The core's byte E9 (é) becomes the UTF-8 pair C3 A9 on its way into a QString; Cp takes the same
// path backwards.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// The week reports' minimum boxes, in the core's order.
constexpr const char* MinimumBoxNames[WeekMinimumCount] = {
    "RUSHText", "RNATText", "RNTDText", "RECText", "CANOText", "CATDText", "PASSText", "PACMText",
    "PATDText", "TKText",   "INNOText", "SKText",  "FGText",   "KRText",   "PRText"};

// Index i here captions the box at index i of MinimumBoxNames, so both lists must keep the same
// order. The class holds fifteen box pointers, so WeekMinimumCount must not grow without boxes_
// and both lists growing too.
constexpr const char* MinimumLabelNames[WeekMinimumCount] = {
    "RUSHLabel", "RNATLabel", "RNTDLabel", "RECLabel", "CANOLabel", "CATDLabel", "PASSLabel", "PACMLabel",
    "PATDLabel", "TKLabel",   "INNOLabel", "SKLabel",  "FGLabel",   "KRLabel",   "PRLabel"};

constexpr int WeekDesignWidth = 7800, WeekDesignHeight = 6000;
// The minimum boxes stand in the frame in five rows of three, each box under its caption.
std::vector<DesignRect> WeekDesign() {
  // The names must equal the object names given in the constructor, since they are what ties a
  // rectangle to its control.
  std::vector<DesignRect> design = {
      {"Label1", 240, 120, 1800, 300},         {"List1", 240, 480, 1800, 4800},
      {"Frame1", 2280, 120, 5280, 4800},       {"Command2", 2400, 5100, 1800, 480},
      {"CLEARCOMMAND", 4320, 5100, 1500, 480}, {"Command1", 5940, 5100, 1500, 480},
  };
  for (int box = 0; box < WeekMinimumCount; ++box) {
    // The remainder picks the column and the quotient the row. Box 7 (PACMText) gets column 1, row
    // 2: left 2400 + 1700 = 4100, top 480 + 2 * 880 = 2240, with its edit box at 2240 + 330 =
    // 2570. The last row starts at 4000 and its edit boxes end at 4660, inside the frame's lower
    // edge at 4920.
    const int left = 2400 + (box % 3) * 1700, top = 480 + (box / 3) * 880;
    design.push_back({MinimumLabelNames[box], left, top, 1600, 300});
    design.push_back({MinimumBoxNames[box], left, top + 330, 900, 330});
  }
  return design;
}

}  // namespace

// ---- Week reports ----

FBWEEKREPORTS::FBWEEKREPORTS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBWEEKREPORTS"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Week Reports"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  // The minimums live outside the window, so they are loaded only when not yet marked as loaded;
  // loading again would replace values already in use. This has to come before ShowBoxes, which
  // reads them.
  if (!WeekReports.Loaded) LoadWeekReports();

  Named(new QLabel(QStringLiteral("Week:"), this), "Label1");
  weeks_ = Named(new QListWidget(this), "List1");
  Named(new QGroupBox(QStringLiteral("Report Minimums"), this), "Frame1");
  // The core counts the minimums from 1, the name tables and boxes_ from 0, hence the box - 1
  // throughout this class.
  for (int box = 1; box <= WeekMinimumCount; ++box) {
    Named(new QLabel(QString::fromLatin1(WeekMinimumCaption(box)), this), MinimumLabelNames[box - 1]);
    auto* edit = Named(new QLineEdit(this), MinimumBoxNames[box - 1]);
    boxes_[box - 1] = edit;
    // textEdited fires for the user's typing but not for setText, so ShowBoxes can refill the
    // boxes without writing back into the minimums. The index is captured by value because the
    // loop variable is gone when the signal comes.
    connect(edit, &QLineEdit::textEdited, this, [box](const QString& text) { WeekReports.Minimums[box] = Cp(text); });
  }
  auto* defaults = NamedButton(this, "Command2", "Set Default Filter");
  auto* clear = NamedButton(this, "CLEARCOMMAND", "&Clear Filter");
  auto* cancel = NamedButton(this, "Command1", "&Cancel");
  // The core changes the minimums first and ShowBoxes then copies them; without that second step
  // the boxes would go on showing the old numbers.
  connect(defaults, &QPushButton::clicked, this, [this] {
    SetDefaultWeekMinimums();
    ShowBoxes();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearWeekMinimums();
    ShowBoxes();
  });
  // Cancel only hides the window. Typed minimums were stored at the keystroke, so they stay in
  // force.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  // The row's own text, turned back into the core's encoding, tells ShowWeekReport which week is
  // meant, so the rows must show the core's items unaltered.
  connect(weeks_, &QListWidget::itemDoubleClicked, this,
          [](QListWidgetItem* item) { ShowWeekReport(Cp(item->text())); });

  const std::vector<DesignRect> design = WeekDesign();
  // Placement comes after the controls exist and carry their names.
  SizeAndPlaceDesignControls(*this, design, WeekDesignWidth, WeekDesignHeight, SizeFactor, SizeCap, DesignFontPoints);
  ShowBoxes();
}

void FBWEEKREPORTS::ShowBoxes() {
  for (int box = 1; box <= WeekMinimumCount; ++box) boxes_[box - 1]->setText(Text(WeekReports.Minimums[box]));
}

// FillWeekList renews WeekReports.WeekItems before the rows are copied from it. Clearing the list
// first keeps a second showing from doubling the weeks.
void FBWEEKREPORTS::Activate() {
  FillWeekList();
  weeks_->clear();
  for (const std::string& item : WeekReports.WeekItems) weeks_->addItem(Text(item));
  ShowBoxes();
}

// ---- Quick league report ----

FbQuickLeagueReport::FbQuickLeagueReport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbQuickLeagueReport"));
  setWindowTitle(QStringLiteral("Quick League Report"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  if (!QuickLeagueReport.Loaded) LoadQuickLeagueReport();

  Named(new QGroupBox(QStringLiteral("Quick League Report Options"), this), "Frame1");
  Named(new QGroupBox(QStringLiteral("Reports"), this), "Frame4");
  static const char* const CheckNames[] = {"StandingsCheck",    "PreviousDayScoresCheck", "BoxScoreCheck",
                                           "UpcomngGamesCheck", "LeadersCheck",           "TeamRankingsCheck"};
  // Section s belongs to CheckNames[s - 1] and sections_[s - 1]. Both hold six entries, so
  // QuickSectionCount must not exceed six.
  for (int s = 1; s <= QuickSectionCount; ++s) {
    auto* check = Named(new QCheckBox(QString::fromLatin1(QuickSectionCaption(s)), this), CheckNames[s - 1]);
    // The stored tick is set before the connection is made, so building the window writes nothing
    // into QuickLeagueReport.
    check->setChecked(QuickLeagueReport.Ticked[s]);
    connect(check, &QCheckBox::toggled, this, [s](bool on) { QuickLeagueReport.Ticked[s] = on; });
    sections_[s - 1] = check;
  }
  auto* build = NamedButton(this, "ViewReportCommand", "Build Report");
  games_ = Named(new QListWidget(this), "BoxList");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  // The dialog stays open after a build, unlike the website dialog, which hides itself.
  connect(build, &QPushButton::clicked, this, [] { ShowQuickLeagueReport(); });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  static const DesignRect Design[] = {
      {"Frame1", 240, 240, 3480, 3840},
      {"Frame4", 360, 540, 3240, 2760},
      {"StandingsCheck", 480, 840, 3000, 300},
      {"PreviousDayScoresCheck", 480, 1240, 3000, 300},
      {"BoxScoreCheck", 480, 1640, 3000, 300},
      {"UpcomngGamesCheck", 480, 2040, 3000, 300},
      {"LeadersCheck", 480, 2440, 3000, 300},
      {"TeamRankingsCheck", 480, 2840, 3000, 300},
      {"ViewReportCommand", 360, 3420, 3240, 480},
      {"BoxList", 3960, 240, 4320, 4440},
      {"CancelCommand", 240, 4200, 3480, 480},
  };
  SizeAndPlaceDesignControls(*this, Design, 8520, 4920, SizeFactor, SizeCap, DesignFontPoints);
}

// Setting a tick that differs from the box fires toggled, which stores the same value again, so
// this refresh leaves Ticked as it was.
void FbQuickLeagueReport::Activate() {
  FillQuickReportGames();
  games_->clear();
  for (const QuickReportEntry& e : QuickLeagueReport.BoxList) games_->addItem(Text(e.Text));
  for (int s = 1; s <= QuickSectionCount; ++s) sections_[s - 1]->setChecked(QuickLeagueReport.Ticked[s]);
}

// ---- League website ----

FBCREATEWEBSITE::FBCREATEWEBSITE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBCREATEWEBSITE"));
  setWindowTitle(QStringLiteral("Create League Website"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  // The green window colour is painted by the dialog itself, with white as the text colour to go
  // on it.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 100, 0));
  SetTextColour(palette, QPalette::WindowText, Qt::white);
  setPalette(palette);

  Named(new QGroupBox(QStringLiteral("Reports To Include"), this), "Frame1");
  compare_ = Named(new QCheckBox(QStringLiteral("Team Compare Charts"), this), "TeamCompareCheck");
  leaders_ = Named(new QCheckBox(QStringLiteral("League Leaders"), this), "LeadersCheck");
  teamPages_ = Named(new QCheckBox(QStringLiteral("Team Pages"), this), "TeamPagesCheck");
  Named(new QLabel(QStringLiteral("Boxscores"), this), "GameListLabel");
  games_ = Named(new QComboBox(this), "GameList");
  Named(new QLabel(QStringLiteral("Schedule"), this), "SkedListLabel");
  sked_ = Named(new QComboBox(this), "SkedList");
  // The lists are filled before the index signals are connected. The first item added to an empty
  // combo box makes index 0 current and emits currentIndexChanged; connected earlier, that would
  // overwrite the stored choice with 0.
  for (const std::string& item : WebsiteGameListItems()) games_->addItem(Text(item));
  for (const std::string& item : WebsiteSkedListItems()) sked_->addItem(Text(item));
  // The note breaks onto a second line where the window is too narrow for it.
  Named(new QLabel(QStringLiteral("Note: Standings are included on the league home page."), this), "NoteLabel")
      ->setWordWrap(true);
  auto* build = NamedButton(this, "Command1", "&Build Website");
  auto* cancel = NamedButton(this, "Command2", "&Cancel");

  connect(compare_, &QCheckBox::toggled, this, [](bool on) { Website.TeamCompareOn = on; });
  connect(leaders_, &QCheckBox::toggled, this, [](bool on) { Website.LeadersOn = on; });
  connect(teamPages_, &QCheckBox::toggled, this, [](bool on) { Website.TeamPagesOn = on; });
  connect(games_, &QComboBox::currentIndexChanged, this, [](int i) { Website.GameListIndex = i; });
  connect(sked_, &QComboBox::currentIndexChanged, this, [](int i) { Website.SkedListIndex = i; });
  // The build runs to its end inside the click, and only then does the window hide. It reads the
  // choices from Website, which the handlers above have kept up to date.
  connect(build, &QPushButton::clicked, this, [this] {
    BuildLeagueWebsite();
    hide();
  });
  // Ticks and list choices made before Cancel remain in Website and come back at the next showing.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  static const DesignRect Design[] = {
      {"Frame1", 240, 240, 4200, 2520},
      {"TeamCompareCheck", 360, 540, 3840, 300},
      {"LeadersCheck", 360, 900, 3840, 300},
      {"TeamPagesCheck", 360, 1260, 3840, 300},
      {"GameListLabel", 360, 1680, 1200, 300},
      {"GameList", 1680, 1640, 2520, 330},
      {"SkedListLabel", 360, 2120, 1200, 300},
      {"SkedList", 1680, 2080, 2520, 330},
      {"NoteLabel", 240, 2840, 4200, 500},
      {"Command1", 240, 3360, 2000, 480},
      {"Command2", 2440, 3360, 2000, 480},
  };
  SizeAndPlaceDesignControls(*this, Design, 4680, 4080, SizeFactor, SizeCap, DesignFontPoints);
}

// Needed at a first showing too: the constructor leaves the boxes unticked and the lists at their
// first item, whatever Website holds.
void FBCREATEWEBSITE::Activate() {
  compare_->setChecked(Website.TeamCompareOn);
  leaders_->setChecked(Website.LeadersOn);
  teamPages_->setChecked(Website.TeamPagesOn);
  games_->setCurrentIndex(Website.GameListIndex);
  sked_->setCurrentIndex(Website.SkedListIndex);
}

// The strings are the keys by which the window opener finds these dialogs, so they must match the
// names used by callers.
void RegisterLeagueReportWindows() {
  RegisterModalDialog<FBWEEKREPORTS>("FBWEEKREPORTS");
  RegisterModalDialog<FbQuickLeagueReport>("FbQuickLeagueReport");
  RegisterModalDialog<FBCREATEWEBSITE>("FBCREATEWEBSITE");
}

}  // namespace gv
