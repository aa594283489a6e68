/*
 * Leads from a folder to its teams, from a team to its players, and from selected players to the
 * import. Each step calls the core first, which works on the shared PlayerImport state, and then
 * redraws the next list from it. Rows are passed to the core by number, so the lists must keep the
 * order of TeamRows and PlayerRows.
 */
#include "archive/windows/PlayerImportWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "archive/PlayerImport.h"
#include "archive/windows/CoachWindowKit.h"
#include "leaguetools/LeagueFolders.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Services.h"

namespace gv {

FbImportPlayer::FbImportPlayer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbImportPlayer"));
  setWindowTitle(QStringLiteral("Import A Player"));
  setModal(true);
  const WindowSizing s = KitFitDialog(*this, 12000, 7200, 0.8);
  KitPlace(KitMake<QLabel>(this, "Label1", "Import Folder"), s, 240, 120, 3600, 300);
  folders_ = new ExchangeFolderList(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->Place(s, 240, 480, 3600, 5400);
  KitPlace(KitMake<QLabel>(this, "Label2", "Available Teams"), s, 4080, 120, 3360, 300);
  teams_ = KitMake<QListWidget>(this, "TEAMLIST");
  KitPlace(teams_, s, 4080, 480, 3360, 5400);
  KitPlace(KitMake<QLabel>(this, "Label3", "Available Players"), s, 7680, 120, 4080, 300);
  players_ = KitMake<QListWidget>(this, "PlayerList");
  // In this mode a plain click switches a row on or off, so several players can be picked without
  // holding a key.
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  KitPlace(players_, s, 7680, 480, 4080, 5400);
  slots_ = KitMake<QLabel>(this, "Label5");
  KitPlace(slots_, s, 240, 6060, 5400, 300);
  auto* import = KitMake<QPushButton>(this, "ImportPlayersCommand", "Import Players");
  KitPlace(import, s, 6000, 6000, 2760, 480);
  auto* exit = KitMake<QPushButton>(this, "ExitCommand", "Exit");
  KitPlace(exit, s, 9000, 6000, 2760, 480);

  // Assigned before the SetPath at the end of the constructor, so that first move already fills
  // the team list. The busy object lives until the fill is over.
  folders_->Moved = [this] {
    BusyPointerScope busy;
    FillTeamList();
  };
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ChooseImportTeamRow(teams_->row(item));
    ShowPlayers();
  });
  connect(import, &QPushButton::clicked, this, [this] {
    // Holds row numbers counted from 0 in ascending order: the first and fourth players give 0 and
    // 3. With nothing selected an empty list is still sent.
    std::vector<int> rows;
    for (int r = 0; r < players_->count(); ++r)
      if (players_->item(r)->isSelected()) rows.push_back(r);
    ImportChosenPlayers(rows);
    // Asked for again after the import, since the label's text can have changed with it.
    slots_->setText(KitText(PlayerImportSlotsLabel()));
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  folders_->SetPath(SeasonsFolder());
}

void FbImportPlayer::Activate() {
  // Starts the import state before the caption and slots texts are asked for. The folder is not
  // reset, so the teams come from the one last shown.
  BeginPlayerImport();
  setWindowTitle(KitText(PlayerImportCaption()));
  slots_->setText(KitText(PlayerImportSlotsLabel()));
  FillTeamList();
}

void FbImportPlayer::closeEvent(QCloseEvent* event) {
  // The close box leaves as "Exit" does.
  hide();
  // Accepting the event here bypasses the base class, which would otherwise call reject().
  event->accept();
}

void FbImportPlayer::FillTeamList() {
  FillImportTeamList(folders_->Path());
  teams_->clear();
  for (const std::string& row : PlayerImport.TeamRows) teams_->addItem(KitText(row));
  // The players shown belonged to a team of the earlier list, so they go until a team is clicked
  // again.
  players_->clear();
}

void FbImportPlayer::ShowPlayers() {
  players_->clear();
  for (const std::string& row : PlayerImport.PlayerRows) players_->addItem(KitText(row));
}

void RegisterPlayerImportWindow() { RegisterModalDialog<FbImportPlayer>("FbImportPlayer"); }

}  // namespace gv
