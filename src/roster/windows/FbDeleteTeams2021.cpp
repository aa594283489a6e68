/*
 * Lets the user mark teams in a list and delete the marked ones. The marks live in the shared
 * TeamBoard.DeleteList: Redraw builds the rows from it, and a change of selection is written back
 * to it by row number. DeleteTeamsCommand is given no arguments, so those marks have to be up to
 * date before it runs. The dialog ends as accepted only when that command returns true, and as
 * rejected on every other way out.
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

constexpr int DesignWidth = 6600;
constexpr int DesignHeight = 7200;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.8;
constexpr double SizeCap = 0.95;

// Left, top, width and height in units of the 6600 by 7200 design area. The names are those given
// to the widgets in the constructor, so the two must change together. The list and the Exit button
// share a bottom edge: 480 + 5700 and 5700 + 480 are both 6180.
constexpr DesignRect Design[] = {
    {"SelectCaption", 240, 120, 6120, 300},
    {"TeamList", 240, 480, 4200, 5700},
    {"DeleteTeamsCommand", 4620, 480, 1740, 480},
    {"SelectAllCommand", 4620, 1080, 1740, 480},
    {"ClearCommand", 4620, 1680, 1740, 480},
    {"Command4", 4620, 5700, 1740, 480},
    {"PlayedCaption", 240, 6360, 6120, 300},
};

}  // namespace

FbDeleteTeams2021::FbDeleteTeams2021(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbDeleteTeams2021"));
  setWindowTitle(QStringLiteral("Delete Teams"));
  setModal(true);
  DressWindow(*this);

  Named(new QLabel(QStringLiteral("Select Teams To Delete And Press Delete"), this), "SelectCaption");
  Named(new QLabel(QStringLiteral("Teams that have already played games may not be deleted."), this), "PlayedCaption");
  teamList_ = Named(new QListWidget(this), "TeamList");
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* deleteButton = Named(new QPushButton(QStringLiteral("Delete Selected Teams "), this), "DeleteTeamsCommand");
  auto* selectAll = Named(new QPushButton(QStringLiteral("Select All"), this), "SelectAllCommand");
  auto* clear = Named(new QPushButton(QStringLiteral("Clear"), this), "ClearCommand");
  auto* exitButton = Named(new QPushButton(QStringLiteral("Exit"), this), "Command4");
  // Keeps Enter from pressing a button, above all the delete button, by default.
  for (QPushButton* b : {deleteButton, selectAll, clear, exitButton}) b->setAutoDefault(false);

  connect(teamList_, &QListWidget::itemSelectionChanged, this, [this] {
    // Rebuilding the rows can raise this signal too, and a half-filled list must not be written
    // back over the marks.
    if (drawing_) return;
    auto& list = TeamBoard.DeleteList;
    for (int row = 0; row < teamList_->count() && row < static_cast<int>(list.size()); ++row)
      list[static_cast<std::size_t>(row)].Selected = teamList_->item(row)->isSelected();
  });
  connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(selectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(clear, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(exitButton, &QPushButton::clicked, this, [this] { Exit(); });

  // Comes last because the widgets have to exist before they can be placed.
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void FbDeleteTeams2021::Activate() {
  ActivateDeleteTeams();
  Redraw();
}

// Rows follow the order of DeleteList, which the selection handler relies on when it matches them
// by number.
void FbDeleteTeams2021::Redraw() {
  drawing_ = true;
  teamList_->clear();
  for (const auto& entry : TeamBoard.DeleteList) {
    auto* item = new QListWidgetItem(Text(entry.Name), teamList_);
    // The item already belongs to the list here, and selecting it has no effect before that.
    item->setSelected(entry.Selected);
  }
  drawing_ = false;
}

void FbDeleteTeams2021::SelectAll(bool selected) {
  for (auto& entry : TeamBoard.DeleteList) entry.Selected = selected;
  Redraw();
}

void FbDeleteTeams2021::DeleteSelected() {
  // When the command returns false, the window stays open with its marks unchanged by this method.
  if (DeleteTeamsCommand()) {
    done(QDialog::Accepted);
    hide();
  }
}

void FbDeleteTeams2021::Exit() {
  done(QDialog::Rejected);
  hide();
}

// Qt calls this for Escape and for the window's close button, so both leave the same way as the
// Exit button. Exit calls done, not reject, so the two do not call each other endlessly.
void FbDeleteTeams2021::reject() { Exit(); }

}  // namespace gv
