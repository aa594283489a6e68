/*
 * Builds six modal dialogs in Qt code and carries values between their widgets and the shared
 * RosterTools state, while free functions such as DefaultRatingsExecute and PlayerSearchRun do the
 * work on that state. The constructors make and connect the widgets; an Activate with a body
 * brings the state onto the screen. Handlers first write what the user entered or chose into the
 * state or pass it on, then call the free function, and redraw or hide afterwards. Texts cross
 * between the program's Cp1252 strings and Qt's through Q and S.
 */
#include "roster/windows/RosterToolWindows.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "mainwindow/windows/ClearButtons.h"
#include "league/DataTree.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Grid.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/ListItems.h"
#include "players/PlayerWindowState.h"
#include "roster/RosterTools.h"

namespace gv {

namespace {

// The detour over UTF-8 is needed because fromStdString expects it: "é" is the single byte 0xE9 in
// Cp1252 but two bytes in UTF-8, so an unconverted string would show wrong letters.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string S(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// Returns the widget under its own type, so that making, naming and storing it fit in one
// expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
  // would then press one of them.
  b->setAutoDefault(false);
  return b;
}

// The window's size on this screen: the design size (twips) at `factor` of the screen's
// shape, never more than 95 % of its width.
void FitToScreen(QDialog& w, double designWidth, double designHeight, double factor) {
  const WindowSizing s = SizeWindowAtLoad(designWidth, designHeight, factor, 0.95);
  // SizeWindowAtLoad is given twips and resize takes pixels, hence the division; the cast drops
  // the fraction.
  w.resize(static_cast<int>(s.Width / GridTwipsPerPixel), static_cast<int>(s.Height / GridTwipsPerPixel));
}

}  // namespace

// ---- Calculate Default Ratings ----

FBRATINGSFORM::FBRATINGSFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBRATINGSFORM"));
  setWindowTitle(QStringLiteral("Calculate Default Ratings"));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  // Names and labels run in parallel, and their index is also the index into DefaultRatings.Boxes.
  // Moving an entry in one array alone would put a value under the wrong label. Both arrays and
  // boxes_ hold ten entries, so DefaultRatingsBoxCount may not exceed that.
  const char* boxNames[] = {"TEAMSACKText",   "TEAMRUSHINGText", "OPPRUSHTEXT",       "OPPCOMPTEXT",
                            "OPPPASSYDSTEXT", "OPPSACKTEXT",     "LEAGUERUSHText",    "LEAGUECOMPText",
                            "LEAGUEPASSYDSText", "LEAGUESACKText"};
  const char* boxLabels[] = {"Times Sacked/100 Att", "Team Rushing Ave", "Opponent Rushing", "Opp Completion%",
                             "Opp Yards/Comp",       "Sacks/100 Att",    "Rushing Ave",      "Completion%",
                             "Yards/Comp",           "Sacks/100 Att"};
  auto* left = new QVBoxLayout;
  auto* team = Named(new QGroupBox(QStringLiteral("Team Data"), this), "TeamFrame");
  auto* league = Named(new QGroupBox(QStringLiteral("League Data"), this), "LeagueFrame");
  auto* teamGrid = new QGridLayout(team);
  auto* leagueGrid = new QGridLayout(league);
  for (int i = 0; i < DefaultRatingsBoxCount; ++i) {
    // Boxes 0 to 5 go to the team group, the rest to the league group with rows counted from 0
    // again: box 8 lands in league row 2.
    QGridLayout* grid = i < 6 ? teamGrid : leagueGrid;
    const int row = i < 6 ? i : i - 6;
    grid->addWidget(new QLabel(QString::fromLatin1(boxLabels[i])), row, 0);
    // Made without a parent: the group box takes ownership once the box is added to its layout.
    boxes_[i] = Named(new QLineEdit, boxNames[i]);
    grid->addWidget(boxes_[i], row, 1);
  }
  left->addWidget(team);
  left->addWidget(league);
  layout->addLayout(left);
  auto* select = Named(new QGroupBox(QStringLiteral("Select Ratings To Create"), this), "SelectFrame");
  auto* right = new QVBoxLayout(select);
  // The same index rule holds here, with DefaultRatings.Checks and checks_.
  const char* checkNames[] = {"ReceiverRatingCheck", "DEFENSECheck", "LINEMENCheck", "SKILLCheck", "PRESSURECheck",
                              "AUDIBLECheck",        "BREAKCheck",   "SHORTCheck",   "STYLECheck", "DURABILITYCheck"};
  const char* checkCaptions[] = {"Receiver Rating", "Defensive Ratings *", "Linemen Blocking *", "Skill Blocking ",
                                 "QB Pressure",     "QB Audible",          "Rushing Breakaway",  "Rushing Short Yardage",
                                 "Rushing Style",   "Durability"};
  for (int i = 0; i < DefaultRatingsCheckCount; ++i) {
    checks_[i] = Named(new QCheckBox(QString::fromLatin1(checkCaptions[i])), checkNames[i]);
    right->addWidget(checks_[i]);
  }
  auto* note = Named(new QLabel(QStringLiteral("* Require starting lineups, team data, opponent data and league data. "
                                               "It is also recommended that all available statistical data be used.")),
                     "Label11");
  note->setWordWrap(true);
  right->addWidget(note);
  auto* execute = Button("&Calculate Ratings", "EXECUTECommand", this);
  auto* cancel = Button("&Cancel", "CANCELCommand", this);
  right->addWidget(execute);
  right->addWidget(cancel);
  layout->addWidget(select);
  connect(execute, &QPushButton::clicked, this, [this] { Execute(); });
  // Cancel leaves the typed values out of RosterTools.DefaultRatings, and the next Activate fills
  // the boxes from that state again.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

void FBRATINGSFORM::Activate() {
  // Comes before the copying, so that whatever it changes in the state is what the boxes show.
  DefaultRatingsActivate();
  const DefaultRatingsState& d = RosterTools.DefaultRatings;
  for (int i = 0; i < DefaultRatingsBoxCount; ++i) boxes_[i]->setText(Q(d.Boxes[i]));
  for (int i = 0; i < DefaultRatingsCheckCount; ++i) checks_[i]->setChecked(d.Checks[i]);
}

// DefaultRatingsExecute takes no arguments, so all boxes and checks have to be in the state before
// it is called.
void FBRATINGSFORM::Execute() {
  DefaultRatingsState& d = RosterTools.DefaultRatings;
  for (int i = 0; i < DefaultRatingsBoxCount; ++i) d.Boxes[i] = S(boxes_[i]->text());
  for (int i = 0; i < DefaultRatingsCheckCount; ++i) d.Checks[i] = checks_[i]->isChecked();
  // With a result other than Done the window stays open and keeps the entries for another try; the
  // state keeps them too.
  if (DefaultRatingsExecute() == DefaultRatingsResult::Done) hide();
}

// ---- Football Ratings ----

FbRatingsHelpForm::FbRatingsHelpForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbRatingsHelpForm"));
  setWindowTitle(QStringLiteral("Football Ratings"));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  const std::vector<std::string>& captions = RatingsHelpCaptions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* label = new QLabel(Q(captions[i]), this);
    label->setObjectName(QStringLiteral("RatingLabel(%1)").arg(i));
    // Counted from 0, so the 25th caption stands out in bold and centred. The number depends on
    // the order of RatingsHelpCaptions: a caption inserted before it moves the emphasis to a
    // different line.
    if (i == 24) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      label->setAlignment(Qt::AlignCenter);
    }
    layout->addWidget(label);
  }
  auto* ok = Button("Ok", "Command1", this);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
}

// ---- Player Ratings ----

FbPlayerRatingsDescriptions::FbPlayerRatingsDescriptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPlayerRatingsDescriptions"));
  setWindowTitle(QStringLiteral("Player Ratings"));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* table = Named(MakeGridTable(this), "Grid");
  // Starts with the heading row alone; the descriptions are appended below it, the two cells of a
  // row joined by a tab.
  GridData g(1, 2);
  g.FixedRows = 1;
  g.FixedCols = 0;
  g.SetText(0, 0, "Rating");
  g.SetText(0, 1, "Description");
  // The rows stand in the listed order.
  for (const auto& [abbreviation, text] : PlayerRatingsDescriptions()) g.AddItem(abbreviation + "\t" + text);
  // Column widths are in twips: 900 pixels at 15 twips make 13500, of which the first column takes
  // a fifth, 2700, while the second gets the full 13500.
  const int width = 900 * 15;
  g.SetColWidth(0, static_cast<int>(width * 0.2));
  g.SetColWidth(1, width);
  ShowGridData(*table, g);
  layout->addWidget(table);
  auto* buttons = new QHBoxLayout;
  auto* ok = Button("Exit", "OkCommand", this);
  auto* print = Button("Print", "PrintCommand", this);
  buttons->addWidget(ok);
  buttons->addWidget(print);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
  resize(900, 420);
}

// ---- Delete Unused Images ----

FbCleanFolders::FbCleanFolders(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCleanFolders"));
  setWindowTitle(QStringLiteral("Delete Unused Images"));
  // As wide as its title: a narrower box shows the title bar's caption cut in its middle.
  setMinimumWidth(WindowTitleNeeds(windowTitle()));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(QStringLiteral("Select 'clean' to delete photos, logos and stadium images that are "
                                            "invalid picture files or of size zero bytes."),
                             this);
  caption->setWordWrap(true);
  layout->addWidget(caption);
  auto* buttons = new QHBoxLayout;
  auto* clean = Button("Clean", "CleanCommand", this);
  auto* cancel = Button("Cancel", "CancelCommand", this);
  buttons->addWidget(clean);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  // The window stays open after the cleaning, until the user closes it.
  connect(clean, &QPushButton::clicked, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CleanUnusedImageFiles();
    // Qt stacks override cursors, so each set needs its restore. It comes before the message,
    // which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    ShowMessage("Folders have been cleaned!", "Folders have been cleaned!", MsgButtons::Ok, MsgIcon::None);
  });
}

// ---- Player Search ----

searchform::searchform(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("searchform"));
  setWindowTitle(QStringLiteral("Player Search"));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  DressWithProgramTexture(*this, true);
  auto* layout = new QVBoxLayout(this);
  auto* frame = Named(new QGroupBox(QStringLiteral("Search Filter"), this), "SearchFilterFrame");
  auto* grid = new QGridLayout(frame);
  // Search reads filters_ by position, so this order is fixed: 0 name, 1 offense, 2 defense, 3
  // special, 4 college.
  const char* names[] = {"NAMEText", "OFFText", "DEFText", "SPECIALText", "CollegeText"};
  const char* labels[] = {"Name", "Offense", "Defense", "Special", "College"};
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(labels[i])), 0, i);
    filters_[i] = Named(new QLineEdit, names[i]);
    grid->addWidget(filters_[i], 1, i);
  }
  auto* clear = Button("Clear Filter", "Command2", frame);
  // Has to follow the loop: the vector is built from filters_, whose pointers are null until the
  // boxes are made.
  EnableWhileAnyHoldsText(clear, std::vector<QLineEdit*>(std::begin(filters_), std::end(filters_)));
  grid->addWidget(clear, 1, 5);
  layout->addWidget(frame);
  auto* search = Button("Search", "SEARCHCommand", this);
  layout->addWidget(search);
  layout->addWidget(new QLabel(QStringLiteral("Double Click To View Player.")));
  list_ = Named(new QListWidget(this), "List1");
  // Gives every character the same width, so that positions in one result line match those in the
  // next. The style hint lets Qt pick another monospaced font where Courier New is not installed.
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  list_->setFont(fixed);
  layout->addWidget(list_);
  auto* bottom = new QHBoxLayout;
  found_ = Named(new QLabel(QStringLiteral("Players Found"), this), "FOUNDLabel");
  auto* exit = Button("Exit", "Command1", this);
  bottom->addWidget(found_);
  bottom->addWidget(exit);
  layout->addLayout(bottom);
  // Empties the boxes alone; the list and the filters in the state stay as they are until the next
  // Search.
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QLineEdit* f : filters_) f->clear();
  });
  connect(search, &QPushButton::clicked, this, [this] { Search(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row number is all that identifies the player, so the list must keep the order of
    // Search.Lines and may not be sorted on screen. When the choice is refused, no player window
    // opens.
    if (PlayerSearchChoose(list_->row(item))) OpenWindowByName("PLAYERFORM");
  });
  FitToScreen(*this, 11000, 7000, 0.7);
}

// Shows what the state holds from an earlier search without running a new one, and leaves the
// filter boxes alone.
void searchform::Activate() { Show(); }

// Writes all five filters, empty ones included, so that a box cleared since the last search also
// clears its filter in the state.
void searchform::Search() {
  PlayerSearchState& w = RosterTools.Search;
  w.NameFilter = S(filters_[0]->text());
  w.OffenseFilter = S(filters_[1]->text());
  w.DefenseFilter = S(filters_[2]->text());
  w.SpecialFilter = S(filters_[3]->text());
  w.CollegeFilter = S(filters_[4]->text());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PlayerSearchRun();
  QApplication::restoreOverrideCursor();
  Show();
}

// Shared by Activate and Search; it reads the state and does not change it.
void searchform::Show() {
  const PlayerSearchState& w = RosterTools.Search;
  SetListItems(*list_, w.Lines, -1);
  found_->setText(Q(w.FoundCaption));
}

// ---- Player Research ----

FbPlayerResearch::FbPlayerResearch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPlayerResearch"));
  setWindowTitle(QStringLiteral("Player Research "));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  // The lists work from left to right: a folder sets the teams, a team sets the players, and a
  // double-click on a player opens the player window.
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Season Folder")), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Team")), 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Double-click to view player")), 0, 2);
  path_ = Named(new QLabel(this), "Dir1Path");
  layout->addWidget(path_, 1, 0, 1, 3);
  dirs_ = Named(new QListWidget(this), "Dir1");
  teams_ = Named(new QListWidget(this), "TeamList");
  players_ = Named(new QListWidget(this), "PlayerList");
  layout->addWidget(dirs_, 2, 0);
  layout->addWidget(teams_, 2, 1);
  layout->addWidget(players_, 2, 2);
  auto* cancel = Button("Cancel", "Command1", this);
  layout->addWidget(cancel, 3, 2, Qt::AlignRight);
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  // A click on a folder opens it ("..": the folder above).
  connect(dirs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A copy, because it is edited below while the state keeps its folder until Browse sets the
    // new one.
    std::string folder = RosterTools.Research.Folder;
    // Drops a trailing backslash so that the joining below puts exactly one before the name: "C:\"
    // and "Data" give "C:\Data".
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    if (item->text() == QLatin1String("..")) {
      const std::size_t cut = folder.find_last_of('\\');
      // Cuts off the last part of the path: in "C:\League\2020" the last backslash is at index 9,
      // which leaves "C:\League".
      if (cut != std::string::npos && cut > 2) folder.resize(cut);
    } else {
      folder += "\\" + S(item->text());
    }
    // Refills dirs_, the list that sent this click, so the item may be gone afterwards; its text
    // is read before.
    Browse(folder);
  });
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Qt reports row -1 when a list is left without a current item, and no team belongs to that.
    if (row < 0) return;
    PlayerResearchTeamClick(row);
    SetListItems(*players_, RosterTools.Research.PlayerLines, -1);
  });
  connect(players_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (!PlayerResearchChoose(players_->row(item))) return;
    // The flag is 1 just while OpenWindowByName runs. Left set, it would still hold when
    // PLAYERFORM is opened from elsewhere, such as the player search.
    PlayerWindow.PlayerFormSinglePlayer = 1;
    OpenWindowByName("PLAYERFORM");
    PlayerWindow.PlayerFormSinglePlayer = 0;
  });
  resize(900, 500);
}

// Goes to the league folder at the first opening only; later openings find the folder and lists as
// the user left them.
void FbPlayerResearch::Activate() {
  if (loaded_) return;
  loaded_ = true;
  Browse(Folders.LeagueFolder);
}

// The folder must be set first, since Show draws from the state and gets no folder of its own.
void FbPlayerResearch::Browse(const std::string& folder) {
  PlayerResearchSetFolder(folder);
  Show();
}

void FbPlayerResearch::Show() {
  const PlayerResearchState& w = RosterTools.Research;
  // The row across the window gives the folder's path the room it needs (fitted to the label's
  // size before the window was laid out, it took a font too small to read).
  if (path_->text() != Q(w.Folder)) path_->setText(Q(w.Folder));
  // The entry stands first whatever the folder is, and the click handler recognises it by this
  // exact text.
  std::vector<std::string> folders = {".."};
  for (const std::string& f : ListFolders(w.Folder)) folders.push_back(f);
  SetListItems(*dirs_, folders, -1);
  // Refilling the list can change its current row, which would run the team handler for a team
  // nobody clicked. The blocker lasts to the end of the method; dirs_ needs none because its
  // handler listens to clicks.
  const QSignalBlocker quiet(teams_);
  SetListItems(*teams_, w.TeamLines, -1);
  SetListItems(*players_, w.PlayerLines, -1);
}

// The strings are the names the windows are opened by, so a class can be renamed without touching
// them, but changing a string means changing its callers.
void RegisterRosterToolWindows() {
  RegisterModalDialog<FBRATINGSFORM>("FBRATINGSFORM");
  RegisterModalDialog<FbRatingsHelpForm>("FbRatingsHelpForm");
  RegisterModalDialog<FbPlayerRatingsDescriptions>("FbPlayerRatingsDescriptions");
  RegisterModalDialog<FbCleanFolders>("FbCleanFolders");
  RegisterModalDialog<searchform>("searchform");
  RegisterModalDialog<FbPlayerResearch>("FbPlayerResearch");
}

}  // namespace gv
