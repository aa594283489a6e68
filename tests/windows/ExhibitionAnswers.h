// How a test answers the windows an exhibition game opens before its kickoff, as a user would:
// the first two teams of the team window's lists, then "Play"; both coaches the computer's at
// the "Instant" speed in the set-up window.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GAMESETUP.h"

namespace gv::test {

// Picks the first team of each side's list (the second for the home side) and presses "Play".
// "Play" opens the set-up window modally, so it is clicked from outside the caller's answer,
// which goes on answering the windows over it.
inline void ChooseTheFirstTwoTeamsAndPlay(FbGameTeams& teams) {
  for (int side = 1; side <= 2; ++side) {
    auto* list = teams.findChild<QListWidget*>(QString("TeamList(%1)").arg(side));
    if (list == nullptr || list->count() < 2) {
      ADD_FAILURE() << "no teams to choose on side " << side;
      QTest::keyClick(&teams, Qt::Key_Escape);
      return;
    }
    QListWidgetItem* item = list->item(side - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  QPointer<QPushButton> play = teams.findChild<QPushButton*>("PlayCommand");
  QTimer::singleShot(0, &teams, [play] {
    if (!play.isNull()) QTest::mouseClick(play, Qt::LeftButton);
  });
}

// Both coaches the computer's, the "Instant" speed, then the window's "Ok".
inline void LeaveBothSidesToTheComputerAtInstant(GAMESETUP& setup) {
  for (const char* name : {"VISITORCOMPUTER", "HOMECOMPUTER", "InstantOption"}) {
    auto* option = setup.findChild<QRadioButton*>(name);
    if (option == nullptr || !option->isEnabled()) {
      ADD_FAILURE() << name << " cannot be chosen";
      continue;
    }
    QTest::mouseClick(option, Qt::LeftButton);
  }
  QTest::mouseClick(setup.findChild<QPushButton*>("Command2"), Qt::LeftButton);
}

}  // namespace gv::test
