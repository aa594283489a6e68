/*
 * Offers the teams, a file name and one of two statistics sets, and hands them to the league data
 * export. The team does not travel as an argument: a click on a row writes
 * League.CurrentTeamNumber, while the file name and the set are read from the controls when Export
 * is clicked.
 */
#include "archive/windows/LeagueDataExportWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "archive/LeagueDataExport.h"
#include "archive/windows/CoachWindowKit.h"
#include "league/LeagueState.h"
#include "mainwindow/windows/ModalDialogRegistration.h"

namespace gv {

FbExportLeagueData::FbExportLeagueData(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbExportLeagueData"));
  setWindowTitle(QStringLiteral("Export League Data"));
  setModal(true);
  const WindowSizing s = KitFitDialog(*this, 7200, 6000, 0.6);
  KitPlace(KitMake<QLabel>(this, "Label1", "Select Team To Export"), s, 240, 120, 3360, 300);
  teams_ = KitMake<QListWidget>(this, "TeamList");
  KitPlace(teams_, s, 240, 480, 3360, 5040);
  KitPlace(KitMake<QLabel>(this, "Label2", "Export Text File Name"), s, 3840, 120, 3120, 300);
  name_ = KitMake<QLineEdit>(this, "Text1");
  KitPlace(name_, s, 3840, 480, 3120, 360);
  set_ = KitMake<QComboBox>(this, "Zlist");
  // The order matters, because the export handler turns the position into a set number.
  set_->addItems({QStringLiteral("Real Statistics"), QStringLiteral("Replay Statistics")});
  set_->setCurrentIndex(0);
  KitPlace(set_, s, 3840, 1080, 3120, 360);
  auto* exportButton = KitMake<QPushButton>(this, "Command2", "Export");
  KitPlace(exportButton, s, 3840, 4320, 3120, 480);
  auto* cancel = KitMake<QPushButton>(this, "Command1", "Cancel");
  KitPlace(cancel, s, 3840, 5040, 3120, 480);
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = teams_->row(item);
    League.CurrentTeamNumber =
        row == 0 ? WholeLeagueChoice : LeagueDataExport.ExportTeamNumbers.at(static_cast<std::size_t>(row - 1));
    // The row's text becomes the proposed file name, which the user can still edit.
    name_->setText(item->text());
  });
  connect(exportButton, &QPushButton::clicked, this, [this] {
    // Position 1 is sent as set 2 and anything else as set 1. The window closes only if the export
    // returns true.
    if (ExportLeagueData(KitCp(name_->text()), set_->currentIndex() == 1 ? 2 : 1)) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FbExportLeagueData::Activate() {
  teams_->clear();
  for (const std::string& row : LeagueDataTeamRows()) teams_->addItem(KitText(row));
}

void RegisterLeagueDataExportWindow() { RegisterModalDialog<FbExportLeagueData>("FbExportLeagueData"); }

}  // namespace gv
