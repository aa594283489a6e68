/*
 * Shows a modal window for picking a folder and the teams to import from it, with TeamBoard
 * holding the folder, the label and the team entries. Activate prepares that state and Redraw
 * copies it to the widgets; the folder click and the command handlers change the state first and
 * then redraw. drawing_ marks a redraw in progress, so that signals it raises are not taken for
 * the user's input.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "mainwindow/windows/DesignLayout.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamChanges.h"
#include "roster/windows/TeamChangeWindowParts.h"
#include "roster/windows/TeamChangeWindows.h"

namespace gv {

using namespace teamwindows;

namespace {

constexpr int DesignWidth = 9600;
constexpr int DesignHeight = 7200;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.8;
constexpr double SizeCap = 0.95;

// The names match those given through Named in the constructor; change both together. The columns
// leave a 240 margin: the team list ends at 4680 + 4680 = 9360 of 9600.
constexpr DesignRect Design[] = {
    {"ImportFolderCaption", 240, 120, 4200, 300},
    {"Dir1", 240, 480, 4200, 5700},
    {"SelectTeamsToImportLabel", 4680, 120, 4680, 600},
    {"ImportTeamList", 4680, 780, 4680, 5400},
    {"IMPORTCommand", 240, 6420, 1740, 480},
    {"SelectAllCommand", 2160, 6420, 1740, 480},
    {"ClearCommand", 4080, 6420, 1740, 480},
    {"CANCEL", 7620, 6420, 1740, 480},
};

}  // namespace

FbImportTeams2021::FbImportTeams2021(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbImportTeams2021"));
  setWindowTitle(QStringLiteral("Import Teams"));
  setModal(true);
  DressWindow(*this);

  Named(new QLabel(QStringLiteral("Import Folder"), this), "ImportFolderCaption");
  dir1_ = Named(new QListWidget(this), "Dir1");
  label_ = Named(new QLabel(this), "SelectTeamsToImportLabel");
  teamList_ = Named(new QListWidget(this), "ImportTeamList");
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* importButton = Named(new QPushButton(QStringLiteral("Import Teams"), this), "IMPORTCommand");
  auto* selectAll = Named(new QPushButton(QStringLiteral("Select All"), this), "SelectAllCommand");
  auto* clear = Named(new QPushButton(QStringLiteral("Clear"), this), "ClearCommand");
  auto* exitButton = Named(new QPushButton(QStringLiteral("Exit"), this), "CANCEL");
  for (QPushButton* b : {importButton, selectAll, clear, exitButton}) b->setAutoDefault(false);

  connect(dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ChangeImportFolder(Cp(item->data(Qt::UserRole).toString()));
    Redraw();
  });
  // Row n stands for ImportList[n], since Redraw adds the items in list order. The signal does not
  // tell which row changed, so the flags are copied again for the whole list. Without the drawing_
  // test, clearing the list in Redraw would deselect the entries before they are read.
  connect(teamList_, &QListWidget::itemSelectionChanged, this, [this] {
    if (drawing_) return;
    auto& list = TeamBoard.ImportList;
    for (int row = 0; row < teamList_->count() && row < static_cast<int>(list.size()); ++row)
      list[static_cast<std::size_t>(row)].Selected = teamList_->item(row)->isSelected();
  });
  connect(importButton, &QPushButton::clicked, this, [this] { Import(); });
  connect(selectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(clear, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(exitButton, &QPushButton::clicked, this, [this] { Exit(); });

  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void FbImportTeams2021::Activate() {
  ActivateImportTeams();
  Redraw();
}

void FbImportTeams2021::Redraw() {
  drawing_ = true;
  FillFolderList(*dir1_, TeamBoard.ImportFolder);
  label_->setText(Text(TeamBoard.ImportLabel));
  teamList_->clear();
  for (const auto& entry : TeamBoard.ImportList) {
    auto* item = new QListWidgetItem(Text(entry.Name), teamList_);
    item->setSelected(entry.Selected);
  }
  drawing_ = false;
}

// Sets the flags in the model and lets Redraw show them, so the selection handler is not involved.
void FbImportTeams2021::SelectAll(bool selected) {
  for (auto& entry : TeamBoard.ImportList) entry.Selected = selected;
  Redraw();
}

void FbImportTeams2021::Import() {
  ImportTeamsCommand();
  Redraw();
}

void FbImportTeams2021::Exit() {
  done(QDialog::Rejected);
  hide();
}

// Esc ends here too. Exit calls done, which does not call reject, so there is no recursion.
void FbImportTeams2021::reject() { Exit(); }

}  // namespace gv
