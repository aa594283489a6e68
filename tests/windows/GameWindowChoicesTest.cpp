// The punt-strategy and play-diagram windows on screen: what they show, one click's choice,
// the refused close, paging, a missing diagram and the layout at small and large sizes.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "display/sideviews/FilmViewer.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/PlayDiagrams.h"
#include "gamewindow/PuntStrategy.h"
#include "gamewindow/windows/FbChangePuntStrategyForm.h"
#include "gamewindow/windows/FbPlayDiagrams.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Holds the state a punt choice needs and records what the engine is asked to show. The choice
// reaches the test through the SetPlaybox hook, which copies Game.PlayboxState into stateSeen when
// it is called, so later changes to the state don't alter the record.
class PuntStrategyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    League.Punter[1] = 12;
    League.PuntReturner1[2] = 25;
    League.PlayerLastNames[2][25] = "Smith";
    // With no returns on either side's record, the deep punt's entry is expected to end in "Smith
    // 3.0"; other counts here could change that figure.
    League.SlotPlayerStats[1][2][25].PuntReturns = 0;
    League.SlotPlayerStats[1][1][12].PuntReturnsAllowed = 0;
    Engine.SetPlaybox = [this] { stateSeen = Game.PlayboxState; };
    RegisterFbChangePuntStrategyForm();
  }
  void TearDown() override {
    // The hook captured this fixture's address, so it must go before the fixture is destroyed, or
    // a later call would write to a dead object.
    Engine = EngineHooks();
    ClearRegisteredWindows();
  }
  std::string stateSeen;
};

TEST_F(PuntStrategyWindow, OneClickOnTheThirdEntryCallsThePoochAndTheCloseIsRefused) {
  QStringList entries;
  bool stillOpen = false;
  // The first lambda acts on the window once it is up; the second opens it. An ASSERT inside the
  // first leaves only that lambda, so the results are checked again outside.
  const bool acted = test::ActWhenShown<FbChangePuntStrategyForm>(
      [&](FbChangePuntStrategyForm& window) {
        EXPECT_EQ(window.windowTitle(), "Change Punt Stategy?");
        auto* list = window.findChild<QListWidget*>("List");
        ASSERT_NE(list, nullptr);
        // The texts are copied out now because the window is gone by the time they are compared.
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        // The close is tried before any entry is chosen, since a choice ends the window and leaves
        // nothing to refuse.
        window.close();
        stillOpen = window.isVisible();
        // Item rectangles are in viewport coordinates, so the click goes to the viewport. Row 2
        // counts from zero: it is the third entry and gives SpecialTeamsChoice 3.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
      },
      [] { ShowPuntStrategy(); });
  ASSERT_TRUE(acted);
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log[0].text, "You Must Make A Selection!");
  ASSERT_EQ(entries.size(), 5);
  EXPECT_TRUE(entries[0].startsWith("Punt Deep      "));
  EXPECT_TRUE(entries[1].startsWith("Punt Sideline  "));
  EXPECT_TRUE(entries[2].startsWith("Punt Pooch     "));
  EXPECT_TRUE(entries[3].startsWith("Fake Run         Rush Ave "));
  EXPECT_TRUE(entries[4].startsWith("Fake Pass        Comp "));
  EXPECT_TRUE(entries[0].endsWith("  Smith  3.0"));
  EXPECT_EQ(Game.SpecialTeamsChoice, 3);
  EXPECT_EQ(Game.OffensePlayCall, "PUNTPOOCH");
  EXPECT_EQ(stateSeen, "PUNTRETURN");
  EXPECT_EQ(test::Shown<FbChangePuntStrategyForm>(), nullptr);
}

class PlayDiagramsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trailing backslash matters: file names are appended straight to this folder.
    MainScreen.PlayDiagramFolder = "C:\\tolvenmark-data\\football\\PlayDiagrams\\";
    MakeFolder("C:\\tolvenmark-data");
    MakeFolder("C:\\tolvenmark-data\\football");
    MakeFolder("C:\\tolvenmark-data\\football\\PlayDiagrams");
    RegisterFbPlayDiagrams();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // A missing label reads as an empty text, so a renamed control fails a comparison instead of
  // crashing the test.
  static QString Text(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QString();
  }
};

TEST_F(PlayDiagramsWindow, TheHeadersPlayIsShownAndNextWrapsToTheFirst) {
  QPixmap picture(40, 30);
  picture.fill(Qt::white);
  const auto host = MapPath(MainScreen.PlayDiagramFolder + "Long Slant & Go.jpg");
  ASSERT_TRUE(host.has_value());
  ASSERT_TRUE(picture.save(QString::fromStdString(host->string()), "JPG"));
  // One play has three spellings here: "Long-Slant+Go" in the header, "Long Slant & Go" in the
  // file name and "Long Slant and Go" on the label.
  GameForm.At("PlayHEADER").Caption = "Long-Slant+Go";
  QString title, name, number, afterNext;
  // Each flag starts at the opposite of its expected value, so a step that never ran fails the
  // test.
  bool imageShown = false, imageShownWithoutPicture = true, textsKept = false;
  ASSERT_TRUE(test::OpenAndAct<FbPlayDiagrams>(PlayDiagramsWindowName, [&](FbPlayDiagrams& window) {
    title = window.windowTitle();
    name = Text(window, "PlayNameLabel");
    number = Text(window, "PlayNumberLabel");
    imageShown = window.findChild<QLabel*>("PlayImage")->isVisibleTo(&window);
    // Page 47 has no picture in the folder: only the picture goes.
    FilmViewer.FilmCurrentPlay = 46;
    // Steps from page 46 to 47, "Triple Option".
    window.Command1();
    imageShownWithoutPicture = window.findChild<QLabel*>("PlayImage")->isVisibleTo(&window);
    textsKept = Text(window, "PlayNameLabel") == "Triple Option" && !Text(window, "PlayDescription").isEmpty();
    // From page 47 of 47 the next page is the first, "Draw".
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    afterNext = Text(window, "PlayNameLabel");
    QTest::mouseClick(window.findChild<QPushButton*>("HiddenCancelCommand"), Qt::LeftButton);
  }));
  EXPECT_EQ(title, "Gridvane! ZO Daredizo Play Diagrams");
  EXPECT_EQ(name, "Long Slant and Go");
  EXPECT_EQ(number, "39 of 47");
  EXPECT_TRUE(imageShown);
  EXPECT_FALSE(imageShownWithoutPicture);
  EXPECT_TRUE(textsKept);
  EXPECT_EQ(afterNext, "Draw");
  // A header naming another play turns to its page: "RUN/PASS-LEFT" is page 45.
  GameForm.At("PlayHEADER").Caption = "RUN/PASS-LEFT";
  // number still holds "39 of 47" from the first opening, so a stale value can't pass.
  ASSERT_TRUE(test::OpenAndAct<FbPlayDiagrams>(PlayDiagramsWindowName, [&](FbPlayDiagrams& window) {
    number = Text(window, "PlayNumberLabel");
  }));
  EXPECT_EQ(number, "45 of 47");
}

TEST_F(PlayDiagramsWindow, NoTwoControlsOverlapFromTheSmallestSizeUp) {
  GameForm.At("PlayHEADER").Caption = "DIVE";
  for (const QSize size : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024)}) {
    ASSERT_TRUE(test::OpenAndAct<FbPlayDiagrams>(PlayDiagramsWindowName, [&](FbPlayDiagrams& window) {
      window.resize(size);
      // Lets the resize and its layout take effect before positions are read.
      QApplication::processEvents();
      std::vector<QWidget*> shown;
      for (const char* n : {"PlayNameLabel", "PlayDescription", "PlayImage", "PlayNumberLabel", "Command1",
                            "Command2", "HiddenCancelCommand"}) {
        auto* w = window.findChild<QWidget*>(n);
        ASSERT_NE(w, nullptr) << n;
        // A hidden control takes no room on screen, so its rectangle is left out; PlayImage is
        // hidden when its page has no picture.
        if (w->isVisibleTo(&window)) shown.push_back(w);
      }
      // Starting j after i compares each pair once and no control with itself. Rectangles that
      // only touch at an edge don't count as intersecting.
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
          EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
              << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString() << " at "
              << size.width();
      EXPECT_GE(window.width(), 560);
    }));
  }
}

}  // namespace
}  // namespace gv
