/*
 * Lays out the form for a new draft league and, on "Create League", copies its controls into the
 * shared NewDraftLeague state before calling CreateNewDraftLeague. List positions are carried over
 * instead of captions, so the order in which the lists are filled matters to whoever reads that
 * state. Activate has to run before each showing, as it fills both folder lists. The year, the
 * division counts and the radio choices are preset only in the constructor and keep the user's
 * last choice while the dialog object lives.
 */
#include "draft/windows/NewDraftLeagueWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "archive/windows/CoachWindowKit.h"
#include "draft/NewDraftLeague.h"
#include "league/Edition.h"
#include "mainwindow/windows/ModalDialogRegistration.h"

namespace gv {

namespace {
// The year list starts here, and both the preselection and the stored year count from it: index 5
// is 1925.
constexpr int FirstYear = 1920;
constexpr int LastYear = 2050;
}  // namespace

FbCreateNewDraftLeague::FbCreateNewDraftLeague(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCreateNewDraftLeague"));
  setWindowTitle(QStringLiteral("Create New Draft League"));
  setModal(true);
  // The coordinates below are in units of this 8400 by 7500 design, relative to each control's
  // parent; s carries the scaling to KitPlace.
  const WindowSizing s = KitFitDialog(*this, 8400, 7500, 0.7);

  auto* frame1 = KitMake<QGroupBox>(this, "Frame1");
  frame1->setTitle(QStringLiteral("League Folder"));
  KitPlace(frame1, s, 240, 120, 7920, 1080);
  KitPlace(KitMake<QLabel>(frame1, "Label1", "New Folder Name"), s, 120, 300, 2400, 300);
  folder_ = KitMake<QLineEdit>(frame1, "LeagueFolderLabel");
  KitPlace(folder_, s, 120, 640, 4800, 330);
  KitPlace(KitMake<QLabel>(frame1, "Label2", "Year"), s, 5160, 300, 2400, 300);
  year_ = KitMake<QComboBox>(frame1, "YearList");
  for (int y = FirstYear; y <= LastYear; ++y) year_->addItem(QString::number(y));
  // EditionYear has to lie between FirstYear and LastYear, since Qt selects nothing for an index
  // outside the list.
  year_->setCurrentIndex(EditionYear - FirstYear);
  KitPlace(year_, s, 5160, 640, 2640, 330);

  auto* frame3 = KitMake<QGroupBox>(this, "Frame3");
  frame3->setTitle(QStringLiteral("Teams Names"));
  KitPlace(frame3, s, 240, 1320, 7920, 2880);
  const char* teamCaptions[] = {"None", "Import Teams From Existing League", "Create New Teams"};
  // Radio buttons with the same parent exclude each other, so these three and the two in frame2
  // form separate groups.
  for (int i = 0; i < 3; ++i) {
    teamOption_[i] = new QRadioButton(KitText(teamCaptions[i]), frame3);
    teamOption_[i]->setObjectName(QStringLiteral("TeamOption%1").arg(i));
    KitPlace(teamOption_[i], s, 120, 300 + i * 380, 3600, 330);
  }
  teamOption_[0]->setChecked(true);
  teamFolders_ = KitMake<QComboBox>(frame3, "TeamFolderList");
  KitPlace(teamFolders_, s, 3960, 680, 3840, 330);
  auto* frame4 = KitMake<QGroupBox>(frame3, "Frame4");
  KitPlace(frame4, s, 120, 1500, 7680, 1260);
  KitPlace(KitMake<QLabel>(frame4, "Label3", "Divisions"), s, 120, 240, 3480, 300);
  divisions_ = KitMake<QComboBox>(frame4, "DivisionsList");
  divisions_->addItem(QStringLiteral("1 Division"));
  for (int n = 2; n <= 8; ++n) divisions_->addItem(QString::number(n) + QStringLiteral(" Divisions"));
  // Index 1 is "2 Divisions" and index 7 below is "8 Teams/Division", so an untouched form asks
  // for 16 teams.
  divisions_->setCurrentIndex(1);
  KitPlace(divisions_, s, 120, 600, 3480, 330);
  KitPlace(KitMake<QLabel>(frame4, "Label4", "Teams/Division"), s, 3960, 240, 3480, 300);
  teamsPerDivision_ = KitMake<QComboBox>(frame4, "TeamsList");
  teamsPerDivision_->addItem(QStringLiteral("1 Team/Division"));
  for (int n = 2; n <= 8; ++n) teamsPerDivision_->addItem(QString::number(n) + QStringLiteral(" Teams/Division"));
  teamsPerDivision_->setCurrentIndex(7);
  KitPlace(teamsPerDivision_, s, 3960, 600, 3480, 330);

  auto* frame2 = KitMake<QGroupBox>(this, "Frame2");
  frame2->setTitle(QStringLiteral("Players"));
  KitPlace(frame2, s, 240, 4320, 7920, 1260);
  const char* playerCaptions[] = {"None", "Import Players From Existing League"};
  for (int i = 0; i < 2; ++i) {
    playerOption_[i] = new QRadioButton(KitText(playerCaptions[i]), frame2);
    playerOption_[i]->setObjectName(QStringLiteral("PlayerOptions%1").arg(i));
    KitPlace(playerOption_[i], s, 120, 300 + i * 420, 3600, 330);
  }
  playerOption_[0]->setChecked(true);
  playerFolders_ = KitMake<QComboBox>(frame2, "PlayerFolderList");
  KitPlace(playerFolders_, s, 3960, 720, 3840, 330);

  auto* create = KitMake<QPushButton>(this, "CreateCommand", "Create League");
  KitPlace(create, s, 240, 6120, 3720, 600);
  auto* cancel = KitMake<QPushButton>(this, "CancelCommand", "Cancel");
  KitPlace(cancel, s, 4440, 6120, 3720, 600);
  connect(create, &QPushButton::clicked, this, [this] {
    NewDraftLeagueState& d = NewDraftLeague;
    d.FolderName = KitCp(folder_->text());
    d.Year = FirstYear + year_->currentIndex();
    d.TeamOption = teamOption_[1]->isChecked() ? 1 : teamOption_[2]->isChecked() ? 2 : 0;
    // Qt reports -1 for an empty list, so both folder indexes are -1 when no source folder was
    // offered.
    d.TeamFolderIndex = teamFolders_->currentIndex();
    d.Divisions = divisions_->currentIndex() + 1;
    d.TeamsPerDivision = teamsPerDivision_->currentIndex() + 1;
    d.PlayerOption = playerOption_[1]->isChecked() ? 1 : 0;
    d.PlayerFolderIndex = playerFolders_->currentIndex();
    // On false the window stays open with its entries intact, so the user can change them and try
    // again.
    if (CreateNewDraftLeague()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FbCreateNewDraftLeague::Activate() {
  BeginNewDraftLeague();
  folder_->clear();
  for (QComboBox* list : {teamFolders_, playerFolders_}) {
    // Without the clear, each opening would append the folders again. Both lists follow the order
    // of SourceFolders, so a list index is also an index into it.
    list->clear();
    for (const std::string& name : NewDraftLeague.SourceFolders) list->addItem(KitText(name));
    list->setCurrentIndex(0);
  }
}

void RegisterNewDraftLeagueWindow() { RegisterModalDialog<FbCreateNewDraftLeague>("FbCreateNewDraftLeague"); }

}  // namespace gv
