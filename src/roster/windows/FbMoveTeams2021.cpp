/*
 * Lets the user renumber a team by dragging its line to another line of one list. The list is a
 * plain view of TeamBoard: Activate has the model build the lines and Redraw copies them. An event
 * filter on the list's surface turns a mouse press and release into rows, which Press and Release
 * hand to the model counted from 1. The model's answer to a release decides whether the window
 * closes; leaving by any other way goes through Exit.
 */
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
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
constexpr int DesignHeight = 7800;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.8;
constexpr double SizeCap = 0.95;

// In design units, scaled together with the window. Exit is centred: 2430 + 1740 / 2 = 3300, half
// of DesignWidth.
constexpr DesignRect Design[] = {
    {"DragCaption", 240, 120, 6120, 300},
    {"TeamList", 240, 480, 6120, 6360},
    {"ExitCommand", 2430, 7020, 1740, 480},
};

}  // namespace

FbMoveTeams2021::FbMoveTeams2021(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbMoveTeams2021"));
  setWindowTitle(QStringLiteral("Move Teams"));
  setModal(true);
  DressWindow(*this);

  Named(new QLabel(QStringLiteral("Drag Team To Available Location"), this), "DragCaption");
  teamList_ = Named(new QListWidget(this), "TeamList");
  teamList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The lines keep their columns.
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  teamList_->setFont(fixed);
  // The press and the release are taken from the list's surface: the line under the pointer
  // at the press is the team, the line under it at the release the new number.
  teamList_->viewport()->installEventFilter(this);
  auto* exitButton = Named(new QPushButton(QStringLiteral("Exit"), this), "ExitCommand");
  // Keeps Enter from pressing Exit.
  exitButton->setAutoDefault(false);
  connect(exitButton, &QPushButton::clicked, this, [this] { Exit(); });

  // Comes last, since the controls named in the table have to exist by now.
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void FbMoveTeams2021::Activate() {
  BuildMoveTeamList();
  Redraw();
}

void FbMoveTeams2021::Redraw() {
  teamList_->clear();
  for (const std::string& line : TeamBoard.MoveListLines) teamList_->addItem(Text(line));
  // Counted from 1; 0 or a number past the end leaves no line selected. Clearing lost the scroll
  // position, so the selected line is scrolled back into view.
  const int selected = TeamBoard.MoveListSelected;
  if (selected >= 1 && selected <= teamList_->count()) {
    teamList_->setCurrentRow(selected - 1);
    teamList_->scrollToItem(teamList_->item(selected - 1));
  }
}

// Both events are swallowed, so the list does no selecting or dragging of its own; the selection
// comes from Redraw.
bool FbMoveTeams2021::eventFilter(QObject* watched, QEvent* event) {
  if (watched == teamList_->viewport() && event->type() == QEvent::MouseButtonPress) {
    Press(teamList_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
    return true;
  }
  if (watched == teamList_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    Release(teamList_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FbMoveTeams2021::Press(int row) {
  // indexAt gives row -1 where there is no line, and the model is not told of such a press.
  if (row < 0) return;
  PressMoveTeam(row + 1);
  Redraw();
}

void FbMoveTeams2021::Release(int row) {
  if (row < 0) return;
  // True means the window is done; the list is painted before it closes.
  const bool finished = ReleaseMoveTeam(row + 1);
  Redraw();
  if (finished) {
    done(QDialog::Accepted);
    hide();
  }
}

void FbMoveTeams2021::Exit() {
  ExitMoveTeams();
  done(QDialog::Rejected);
  hide();
}

// Escape and the close button count as Exit.
void FbMoveTeams2021::reject() { Exit(); }

}  // namespace gv
