/*
 * Lets the user pick a drive, a folder and a team to import. The three lists are drawn from
 * TeamBoard: a click hands the choice to a function of the import form, and for a drive or folder
 * Redraw then refills the widgets from that state. The constructor leaves the lists empty, so
 * Activate has to run before the dialog is of use.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/windows/DesignLayout.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/windows/TeamChangeWindowParts.h"
#include "roster/windows/TeamChangeWindows.h"

namespace gv {

using namespace teamwindows;

namespace {

constexpr int DesignWidth = 8400;
constexpr int DesignHeight = 6000;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.7;
constexpr double SizeCap = 0.95;

// The frame is made first, so the controls drawn over it stay in front of it.
constexpr DesignRect Design[] = {
    {"Frame1", 120, 60, 8160, 5100},
    {"AvailableCaption", 360, 360, 3600, 300},
    {"TEAMLIST", 360, 720, 3600, 4200},
    {"Drive1", 4320, 360, 3720, 330},
    {"Dir1", 4320, 840, 3720, 4080},
    {"IMPORTCommand", 2400, 5340, 1680, 480},
    {"CANCEL", 4320, 5340, 1680, 480},
};

}  // namespace

IMPORTTEAMFORM::IMPORTTEAMFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("IMPORTTEAMFORM"));
  setWindowTitle(QStringLiteral("Import Team"));
  setModal(true);
  DressWindow(*this);

  Named(new QGroupBox(QStringLiteral("Import Team"), this), "Frame1");
  Named(new QLabel(QStringLiteral("Available Teams:"), this), "AvailableCaption");
  teamList_ = Named(new QListWidget(this), "TEAMLIST");
  drive1_ = Named(new QComboBox(this), "Drive1");
  dir1_ = Named(new QListWidget(this), "Dir1");
  auto* importButton = Named(new QPushButton(QStringLiteral("&Import Team"), this), "IMPORTCommand");
  auto* cancelButton = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CANCEL");
  importButton->setAutoDefault(false);
  cancelButton->setAutoDefault(false);

  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    if (drawing_ || index < 0) return;
    ChangeImportFormDrive(Cp(drive1_->itemText(index)));
    Redraw();
  });
  connect(dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ChangeImportFormFolder(Cp(item->data(Qt::UserRole).toString()));
    // Redraw clears dir1_, which deletes the clicked item, so item must not be used after this
    // call.
    Redraw();
  });
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ClickImportFormTeam(teamList_->row(item));
  });
  connect(importButton, &QPushButton::clicked, this, [this] { Import(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { Cancel(); });

  // Comes last because the layout finds controls by the names given above, which must match those
  // in Design.
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void IMPORTTEAMFORM::Activate() {
  ActivateImportTeamForm();
  Redraw();
}

void IMPORTTEAMFORM::Redraw() {
  drawing_ = true;
  drive1_->clear();
  for (const std::string& drive : ReadyDrives()) drive1_->addItem(Text(drive));
  // Matching ignores case, so "c:" finds "C:". A drive that is no longer ready gives -1, which
  // leaves the box without a selection.
  drive1_->setCurrentIndex(drive1_->findText(Text(TeamBoard.ImportFormDrive), Qt::MatchFixedString));
  FillFolderList(*dir1_, TeamBoard.ImportFormFolder);
  teamList_->clear();
  for (const auto& entry : TeamBoard.ImportFormList) teamList_->addItem(Text(entry.Name));
  drawing_ = false;
}

void IMPORTTEAMFORM::Import() {
  // On false the dialog stays open with its lists as they were.
  if (ImportTeamFormCommand()) {
    done(QDialog::Accepted);
    hide();
  }
}

void IMPORTTEAMFORM::Cancel() {
  CancelImportTeamForm();
  done(QDialog::Rejected);
  hide();
}

// Escape and the title bar's close button arrive here, so they too run CancelImportTeamForm.
// Cancel ends with done, not reject, which would call back into this method.
void IMPORTTEAMFORM::reject() { Cancel(); }

}  // namespace gv
