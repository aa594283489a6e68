// The organize-teams window: nine one-column grids of locations over two tabs, 18 division
// boxes, the team panel and the team buttons.
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <string>

#include "league/LeagueState.h"
#include "mainwindow/windows/DesignLayout.h"
#include "platform/Grid.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/StockPictures.h"
#include "roster/OrganizeTeams.h"
#include "roster/TeamEditingState.h"
#include "roster/windows/TeamChangeWindowParts.h"
#include "roster/windows/TeamEditingWindows.h"

namespace gv {

using namespace teamwindows;

namespace {

// Measures of the whole window, in the same units as the rectangles below;
// SizeAndPlaceDesignControls fits them to the screen.
constexpr int DesignWidth = 12615;
constexpr int DesignHeight = 10665;
constexpr double DesignFontPoints = 8.0;

constexpr int GridWidth = 3960;
// Columns 0 to 2 start at 125, 4265 and 8405; with grids 3960 wide, 180 remain between neighbours.
constexpr int GridLeft(int column) { return 125 + column * 4140; }
// Rows start at 900, 3400 and 5900. The division box comes first and the grid 330 below it: in row
// 0 the grid runs from 1230 to 3330, just short of the next row.
constexpr int BoxTop(int row) { return 900 + row * 2500; }

// The design: grids and division boxes in three rows of three, the boxes of the second tab
// at the places of the first tab's, the panel and the buttons below.
std::vector<DesignRect> Design() {
  // The rectangles are given c_str pointers into these strings, so the strings must outlive the
  // returned vector; hence static.
  static std::vector<std::string> names;
  std::vector<DesignRect> design = {
      {"LEAGUELABEL", 120, 60, 6000, 360},
      {"DIRLABEL", 6240, 60, 6255, 360},
      {"SSTab1", 120, 480, 12375, 360},
  };
  // Filled once and completely before the first c_str is taken, because a growing vector moves its
  // strings and would leave earlier pointers dangling. Indexes 0 to 8 are the grids, 9 to 26 the
  // division boxes.
  if (names.empty()) {
    for (int g = 1; g <= 9; ++g) names.push_back("TeamList(" + std::to_string(g) + ")");
    for (int d = 1; d <= 18; ++d) names.push_back("DivLabel(" + std::to_string(d) + ")");
  }
  for (int g = 1; g <= 9; ++g) {
    // Grid 5 gives row 1 and column 1, so it stands at left 4265 and top 3730.
    const int row = (g - 1) / 3, column = (g - 1) % 3;
    design.push_back({names[static_cast<std::size_t>(g - 1)].c_str(), GridLeft(column), BoxTop(row) + 330, GridWidth, 2100});
    // Divisions g and g + 9 share one place, for example 5 and 14; Redraw shows or hides each by
    // DivisionBoxVisible. Division d has its name at index 8 + d.
    for (int d : {g, g + 9})
      design.push_back({names[static_cast<std::size_t>(8 + d)].c_str(), GridLeft(column), BoxTop(row), GridWidth - 5, 300});
  }
  const DesignRect rest[] = {
      {"TeamFrame", 120, 8400, 6000, 2100},
      {"CREATETEAM", 6360, 8400, 1500, 420},
      {"ERASETEAM", 7980, 8400, 1500, 420},
      {"RELOCATETEAM", 9600, 8400, 1500, 420},
      {"MODIFYTEAM", 6360, 8940, 1500, 420},
      {"IMPORTCommand", 7980, 8940, 1500, 420},
      {"TEAMROSTER", 9600, 8940, 1500, 420},
      {"FreeAgentCommand", 6360, 9480, 1500, 420},
      {"EXITTEAMMENU", 9600, 9480, 1500, 420},
  };
  for (const DesignRect& r : rest) design.push_back(r);
  return design;
}

QColor Stored(int32_t colour) { return GridStoredColor(colour); }

}  // namespace

TEAMMENU::TEAMMENU(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEAMMENU"));
  setWindowTitle(QStringLiteral("Organize Teams and Rosters"));
  setModal(true);
  DressWindow(*this);

  leagueLabel_ = Named(new QLineEdit(QStringLiteral("League Name"), this), "LEAGUELABEL");
  dirLabel_ = Named(new QLabel(this), "DIRLABEL");
  dirLabel_->setStyleSheet(QStringLiteral("color: white"));
  tabs_ = Named(new QTabBar(this), "SSTab1");
  tabs_->addTab(QStringLiteral("Divisions 1-9"));
  tabs_->addTab(QStringLiteral("Divisions 10-18"));
  for (int g = 1; g <= 9; ++g) {
    QTableWidget* grid = MakeGridTable(this);
    grid->setObjectName(QStringLiteral("TeamList(%1)").arg(g));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grids_.push_back(grid);
    // Qt reports the press before the click, so ClickOrganizeCell works on what the press
    // recorded. The redraw waits for the click.
    connect(grid, &QTableWidget::cellPressed, this, [g](int row, int) { PressOrganizeCell(g, row); });
    connect(grid, &QTableWidget::cellClicked, this, [this, g](int row, int) {
      ClickOrganizeCell(g, row);
      Redraw();
    });
    // The arrow keys choose a place as a press and a click on it do.
    OnGridKeys(*grid, [this, g](int row, int) {
      PressOrganizeCell(g, row);
      ClickOrganizeCell(g, row);
      Redraw();
    });
    // Calls Activate rather than Redraw, so that ActivateOrganizeTeams runs on the state before it
    // is drawn again.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, g](int row, int) {
      DoubleClickOrganizeCell(g, row);
      Activate();
    });
  }
  for (int d = 1; d <= 18; ++d) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("DivLabel(%1)").arg(d));
    box->setMaxLength(25);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    divBoxes_.push_back(box);
    // textEdited fires for the user's typing but not for setText, so the texts Redraw puts in are
    // not written back as changes. The league name relies on the same.
    connect(box, &QLineEdit::textEdited, this, [d](const QString& text) { ChangeOrganizeDivision(d, Cp(text)); });
  }
  connect(leagueLabel_, &QLineEdit::textEdited, this, [](const QString& text) { ChangeOrganizeLeagueName(Cp(text)); });
  // Connected after the tabs are added, since QTabBar already reports a change when it gets its
  // first tab.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // Redraw sets the tab itself, which raises this signal; without the check it would choose the
    // tab again and start a second Redraw inside the first.
    if (drawing_) return;
    ChooseOrganizeTab(tab);
    Redraw();
  });

  teamFrame_ = Named(new QFrame(this), "TeamFrame");
  teamFrame_->setFrameShape(QFrame::Box);
  teamFrame_->setAutoFillBackground(true);
  teamLabel_ = Named(new QLabel(teamFrame_), "TeamLabel");
  nicknameLabel_ = Named(new QLabel(teamFrame_), "NicknameLabel");
  coachLabel_ = Named(new QLabel(QStringLiteral("Coach"), teamFrame_), "CoachLabel");
  recordLabel_ = Named(new QLabel(QStringLiteral("Record"), teamFrame_), "RecordLabel");
  logoImage_ = Named(new QLabel(teamFrame_), "LogoImage");
  for (QLabel* l : {teamLabel_, nicknameLabel_}) {
    l->setAutoFillBackground(true);
    l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks on the two labels are caught in eventFilter.
    l->installEventFilter(this);
  }
  teamFrame_->hide();

  struct Button {
    const char* name;
    const char* caption;
    const char* tip;
    void (*action)();
  } buttons[] = {
      {"CREATETEAM", "Create New Team", "Create a new team.", OrganizeCreateTeam},
      {"ERASETEAM", "Erase Team", "Erase an existing team", OrganizeEraseTeam},
      {"RELOCATETEAM", "Move Team", "Move an existing team", OrganizeMoveTeam},
      {"MODIFYTEAM", "Modify Team", "Modify an existing team", OrganizeModifyTeam},
      {"IMPORTCommand", "Import Team", "Import a team from a different directory.", OrganizeImportTeam},
      {"TEAMROSTER", "View Roster", "Manage a team roster.", OrganizeViewRoster},
      {"FreeAgentCommand", "Free Agents", "View and Draft Free Agents.", OrganizeFreeAgents},
  };
  for (const Button& b : buttons) {
    QPushButton* button = NamedButton(this, b.name, b.caption);
    button->setToolTip(QString::fromLatin1(b.tip));
    // Copied out because buttons is a local array that is gone by the time a button is pressed.
    auto action = b.action;
    connect(button, &QPushButton::clicked, this, [this, action] { Act(action); });
  }
  QPushButton* exitButton = NamedButton(this, "EXITTEAMMENU", "Exit");
  exitButton->setToolTip(QStringLiteral("Exit team menu."));
  connect(exitButton, &QPushButton::clicked, this, [this] { Exit(); });

  const std::vector<DesignRect> design = Design();
  SizeAndPlaceDesignControls(*this, design, DesignWidth, DesignHeight, 0.9, 0.95, DesignFontPoints);
  // The panel's labels inside the frame.
  const int w = teamFrame_->width(), h = teamFrame_->height();
  // Placed only now, when the frame has its final size. Each label takes a fifth of the height:
  // with h = 140 they are 28 high and start at 6, 36, 66 and 96. The logo fills the right half up
  // to 6 pixels from the edge.
  teamLabel_->setGeometry(6, 6, w / 2, h / 5);
  nicknameLabel_->setGeometry(6, 8 + h / 5, w / 2, h / 5);
  coachLabel_->setGeometry(6, 10 + 2 * h / 5, w / 2, h / 5);
  recordLabel_->setGeometry(6, 12 + 3 * h / 5, w / 2, h / 5);
  logoImage_->setGeometry(w / 2 + 12, 6, w / 2 - 18, h - 12);
}

// An action may change the teams, so the window is loaded anew afterwards, unless the action left
// it hidden.
void TEAMMENU::Act(void (*action)()) {
  action();
  if (isVisible()) Activate();
}

void TEAMMENU::Activate() {
  ActivateOrganizeTeams();
  Redraw();
}

void TEAMMENU::Redraw() {
  drawing_ = true;
  const auto& c = TeamEditing.Organize;
  leagueLabel_->setText(Text(c.LeagueName));
  dirLabel_->setText(Text(c.FolderCaption));
  tabs_->setCurrentIndex(c.CurrentTab);
  for (int g = 1; g <= 9; ++g) {
    const auto& names = c.Grids[g];
    GridData data(static_cast<int>(names.size()), 1);
    data.FixedRows = 0;
    data.FixedCols = 0;
    QTableWidget* grid = Grid(g);
    // GridData measures in twips, so the pixel width of the viewport is converted; the one column
    // then fills it.
    data.SetColWidth(0, static_cast<int>(grid->viewport()->width() * GridTwipsPerPixel));
    // Sized so that twelve and a half rows fill the grid, which has no scroll bars: 250 pixels of
    // height give rows of 20.
    const int rowTwips = static_cast<int>(grid->height() * GridTwipsPerPixel / 12.5);
    for (int r = 0; r < static_cast<int>(names.size()); ++r) {
      data.SetText(r, 0, names[static_cast<std::size_t>(r)]);
      data.SetRowHeight(r, rowTwips);
    }
    // Only the place the user chose is highlighted, in the one grid it was chosen in.
    data.Row = -1;
    // A current team number of 0 matches no row, so Row stays -1 and nothing is highlighted.
    if (g == c.PressedGrid && League.CurrentTeamNumber != 0)
      for (int r = 0; r < data.Rows(); ++r)
        if (OrganizeCellTeam(g, r) == League.CurrentTeamNumber) data.Row = r;
    ShowGridData(*grid, data);
    // Writes the names again through Text, which decodes them from Cp1252; item() gives null for a
    // cell without an item.
    for (int r = 0; r < grid->rowCount(); ++r)
      if (QTableWidgetItem* item = grid->item(r, 0)) item->setText(Text(names[static_cast<std::size_t>(r)]));
  }
  for (int d = 1; d <= 18; ++d) {
    DivisionBox(d)->setText(Text(c.DivisionBoxes[d]));
    DivisionBox(d)->setVisible(c.DivisionBoxVisible[d]);
  }
  RedrawPanel();
  drawing_ = false;
}

void TEAMMENU::RedrawPanel() {
  const auto& c = TeamEditing.Organize;
  teamFrame_->setVisible(c.PanelVisible);
  // A hidden panel keeps its old captions; the call that shows it again replaces them before Qt
  // gets to paint.
  if (!c.PanelVisible) return;
  teamLabel_->setText(Text(c.TeamCaption));
  nicknameLabel_->setText(Text(c.NicknameCaption));
  // The back colour shows because the constructor turned on autoFillBackground for both labels.
  for (QLabel* l : {teamLabel_, nicknameLabel_}) {
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, Stored(c.PanelBackColor));
    palette.setColor(QPalette::WindowText, Stored(c.PanelTextColor));
    l->setPalette(palette);
  }
  coachLabel_->setText(Text(c.CoachCaption));
  recordLabel_->setText(Text(c.RecordCaption));
  QPixmap logo;
  // An empty path and a file that does not load both end in the stock picture. A logo that loads
  // keeps its shape: 300 by 100 in a label of 150 by 150 becomes 150 by 50.
  if (c.LogoPicture.empty() || !logo.load(QString::fromStdString(c.LogoPicture)))
    ShowStockPicture(logoImage_, "OldPlayerImage.jpg");
  else
    logoImage_->setPixmap(logo.scaled(logoImage_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TEAMMENU::Exit() {
  OrganizeExit();
  done(QDialog::Accepted);
  hide();
}

// Escape and the title bar's close button reach a QDialog here, so OrganizeExit runs for them as
// it does for the Exit button.
void TEAMMENU::reject() { Exit(); }

// A click on the team's name or nickname opens its roster, as "View Roster" does.
bool TEAMMENU::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == teamLabel_ || watched == nicknameLabel_) && event->type() == QEvent::MouseButtonRelease) {
    Act(OrganizeViewRoster);
    // Stops the event here, so the label does not handle the release as well.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace gv
