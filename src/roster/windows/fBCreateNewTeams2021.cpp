/*
 * Offers a choice, for each division, of how many teams to create, beside the teams the division
 * has now. The window is a view of TeamBoard: Activate has the state prepared, Redraw copies it
 * into the widgets, and each combo box writes its choice straight back. CreateTeams then runs the
 * command and closes as accepted, while Exit closes as rejected. Placement is separate from
 * creation: Design holds one rectangle per control, tied to it by object name, so the names in the
 * constructor and in Design must agree.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

#include "league/LeagueLoad.h"
#include "mainwindow/windows/DesignLayout.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/windows/TeamChangeWindowParts.h"
#include "roster/windows/TeamChangeWindows.h"

namespace gv {

using namespace teamwindows;

namespace {

// The window's design, in twips: nine division rows a column, the second column from half
// the width, each row 3.5 label heights below the one above it.
constexpr int DesignWidth = 12000;
constexpr int DesignHeight = 10800;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.85;
constexpr double SizeCap = 0.95;
constexpr int LabelHeight = 285;
// The product is taken before the integer division: 285 * 7 / 2 gives 997, while 285 * (7 / 2)
// would give only 855.
constexpr int RowStep = LabelHeight * 7 / 2;
// With nine rows the last one starts at 720 + 8 * 997 = 8696 and its team label ends at 9633,
// clear of the buttons at 10020.
constexpr int FirstRowTop = 720;
constexpr int DivLabelWidth = 1900;
constexpr int ComboWidth = 1300;
constexpr int TeamsLabelWidth = 2500;
constexpr int Gap = 20;

// Gives names such as "DivLabel(3)". Design and the constructor both build them here, which keeps
// the two in step.
std::string ControlName(const char* kind, int d) { return std::string(kind) + "(" + std::to_string(d) + ")"; }

// The rectangles of every control; the names live as long as the program.
const std::vector<DesignRect>& Design() {
  static std::vector<std::string> names;
  static std::vector<DesignRect> design;
  // The table is built on the first call and returned unchanged afterwards, so the name pointers
  // inside it stay good.
  if (!design.empty()) return design;
  names.reserve(3 * DivisionCount + 6);
  auto add = [&](const std::string& name, int left, int top, int width, int height) {
    names.push_back(name);
    design.push_back({nullptr, left, top, width, height});
  };
  for (int column = 0; column < 2; ++column) {
    const int left = 240 + column * DesignWidth / 2;
    add("CreateHeading" + std::to_string(column + 1), left + DivLabelWidth + Gap, 240, ComboWidth, LabelHeight);
    add("CurrentHeading" + std::to_string(column + 1), left + DivLabelWidth + ComboWidth + 2 * Gap, 240,
        TeamsLabelWidth, LabelHeight);
  }
  for (int d = 1; d <= DivisionCount; ++d) {
    // Divisions 1 to 9 fill the left column and later ones the right. Division 10 gets column 1
    // and row (10 - 1) % 9 = 0, so it starts at left 6240, top 720.
    const int column = d <= 9 ? 0 : 1;
    const int left = 240 + column * DesignWidth / 2;
    const int top = FirstRowTop + ((d - 1) % 9) * RowStep;
    add(ControlName("DivLabel", d), left, top, DivLabelWidth, LabelHeight);
    add(ControlName("CreateTeamList", d), left + DivLabelWidth + Gap, top, ComboWidth, 315);
    add(ControlName("CurrentTeamsListLabel", d), left + DivLabelWidth + ComboWidth + 2 * Gap, top, TeamsLabelWidth,
        RowStep - 60);
  }
  add("CreateCommand", DesignWidth / 2 - 2200, DesignHeight - 780, 2000, 480);
  add("ExitCommand", DesignWidth / 2 + 200, DesignHeight - 780, 2000, 480);
  // The pointers are filled in only now that names has stopped growing; a vector that reallocates
  // moves its strings and would leave earlier pointers dangling.
  for (std::size_t i = 0; i < design.size(); ++i) design[i].name = names[i].c_str();
  return design;
}

}  // namespace

fBCreateNewTeams2021::fBCreateNewTeams2021(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fBCreateNewTeams2021"));
  setWindowTitle(QStringLiteral("Create New Teams"));
  setModal(true);
  DressWindow(*this);

  for (int column = 1; column <= 2; ++column) {
    auto* create = new QLabel(QStringLiteral("Create Teams"), this);
    create->setObjectName(QStringLiteral("CreateHeading%1").arg(column));
    auto* current = new QLabel(QStringLiteral("Curent Teams"), this);
    current->setObjectName(QStringLiteral("CurrentHeading%1").arg(column));
  }
  for (int d = 1; d <= DivisionCount; ++d) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromStdString(ControlName("DivLabel", d)));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromStdString(ControlName("CreateTeamList", d)));
    auto* teams = new QLabel(this);
    teams->setObjectName(QString::fromStdString(ControlName("CurrentTeamsListLabel", d)));
    teams->setWordWrap(true);
    teams->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, d](int index) {
      // An index below 0 means the box has no current item. Otherwise the index is itself the
      // number of teams, because Redraw adds the choices from 0 upwards.
      if (drawing_ || index < 0) return;
      TeamBoard.CreateChosenCount[d] = index;
    });
    divLabels_.push_back(label);
    createLists_.push_back(combo);
    currentTeams_.push_back(teams);
  }
  auto* createButton = Named(new QPushButton(QStringLiteral("Create Teams"), this), "CreateCommand");
  auto* exitButton = Named(new QPushButton(QStringLiteral("Exit"), this), "ExitCommand");
  // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press one.
  // Turning it off on both keeps a stray Enter from creating teams.
  createButton->setAutoDefault(false);
  exitButton->setAutoDefault(false);
  connect(createButton, &QPushButton::clicked, this, [this] { CreateTeams(); });
  connect(exitButton, &QPushButton::clicked, this, [this] { Exit(); });

  const auto& design = Design();
  // Has to come last, when every control exists and carries the name its rectangle refers to.
  SizeAndPlaceDesignControls(*this, design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void fBCreateNewTeams2021::Activate() {
  ActivateCreateTeams();
  Redraw();
}

void fBCreateNewTeams2021::Redraw() {
  // Adding the first item to an empty combo box makes it current and raises currentIndexChanged
  // with 0. Without this guard a stored choice of 2 would be overwritten by 0 before it is read
  // back below.
  drawing_ = true;
  for (int d = 1; d <= DivisionCount; ++d) {
    const std::size_t i = static_cast<std::size_t>(d - 1);
    divLabels_[i]->setText(Text(TeamBoard.CreateDivisionCaptions[d]));
    currentTeams_[i]->setText(Text(TeamBoard.CreateCurrentTeams[d]));
    QComboBox* combo = createLists_[i];
    combo->clear();
    // The upper bound is included: three free places give the four choices 0 to 3. With none free
    // only the 0 entry remains, and the box is disabled.
    for (int k = 0; k <= TeamBoard.CreateFreePlaces[d]; ++k) combo->addItem(Text(CreateChoiceText(k)));
    combo->setCurrentIndex(TeamBoard.CreateChosenCount[d]);
    combo->setEnabled(TeamBoard.CreateFreePlaces[d] > 0);
  }
  drawing_ = false;
}

void fBCreateNewTeams2021::CreateTeams() {
  CreateTeamsCommand();
  done(QDialog::Accepted);
  hide();
}

void fBCreateNewTeams2021::Exit() {
  done(QDialog::Rejected);
  hide();
}

// Escape and closing the window arrive here and end just as the Exit button does.
void fBCreateNewTeams2021::reject() { Exit(); }

}  // namespace gv
