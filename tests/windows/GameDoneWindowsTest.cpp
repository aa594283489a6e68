// The game-over window and quick box on the offscreen platform: what they show and what
// their buttons do.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/ReportText.h"
#include "stats/GameDone.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "stats/windows/GAMEDONEFORM.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Puts a finished game, 27 to 20, into the global state the windows read. It sets the game type to
// "L", so a test that needs another type must change it after this call.
void SetUpGame() {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  Session.GameType = "L";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  // The names are padded with blanks to 15 characters, while the labels are expected to show them
  // trimmed, as "Bay City".
  League.SlotTeam[1].LocationName = "Bay City       ";
  League.SlotTeam[2].LocationName = "Elm Ridge      ";
  League.SlotTeam[1].CoachName = "Tom Ruddick";
  Game.TeamScore[1] = 27;
  Game.TeamScore[2] = 20;
}

// Like a plain findChild, but a missing name is reported by that name. The failure is not fatal
// and null is returned, so callers that go straight on to a member rely on the widget being there.
template <class W>
W* Find(QWidget& window, const char* name) {
  W* w = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST(GameDoneForm, ShowsTheScoreAndTheChosenStyle) {
  SetUpGame();
  GAMEDONEFORM form;
  form.Activate();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowTitle(), "Game Over");
  EXPECT_EQ(Find<QLabel>(form, "Label1")->text(), "Bay City");
  EXPECT_EQ(Find<QLabel>(form, "Label2")->text(), "Elm Ridge");
  EXPECT_EQ(Find<QLabel>(form, "Label3")->text(), "27");
  EXPECT_EQ(Find<QLabel>(form, "Label4")->text(), "20");
  EXPECT_TRUE(Find<QLabel>(form, "Label1")->font().bold());
  QRadioButton* sideBySide = Find<QRadioButton>(form, "Option3");
  EXPECT_EQ(sideBySide->text(), "&Side-By-Side");
  EXPECT_TRUE(sideBySide->isChecked());

  // A click runs the button's clicked handler, which setChecked alone would not. The handler
  // stores the style in GameDone, and the second window below picks it up from there.
  Find<QRadioButton>(form, "Option1")->click();
  EXPECT_EQ(GameDone.GameDoneBoxStyle, "TRADITIONA");
  Find<QPushButton>(form, "Command1")->click();
  EXPECT_FALSE(form.isVisible());

  GAMEDONEFORM next;  // the style carries to the next game's window
  next.Activate();
  EXPECT_TRUE(Find<QRadioButton>(next, "Option1")->isChecked());
}

TEST(GameDoneForm, ExhibitionDisablesBothMailButtons) {
  SetUpGame();
  Session.GameType = "E";
  GAMEDONEFORM form;
  form.Activate();
  EXPECT_FALSE(Find<QGroupBox>(form, "EmailFrame")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(form, "SendBoxScoreCommand")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(form, "StatisticianCommand")->isEnabled());

  Session.GameType = "L";
  // Activate reads the game type anew each time, so the same window enables its buttons again once
  // the type is "L".
  form.Activate();
  EXPECT_TRUE(Find<QPushButton>(form, "SendBoxScoreCommand")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>(form, "StatisticianCommand")->isEnabled());
  // No statistician in the book: the warning, and the button serves once.
  Find<QPushButton>(form, "StatisticianCommand")->click();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "You must specify a statistician in your league address book!");
  form.Activate();
  // The button stays off even after another Activate, so its single use is remembered beyond the
  // click.
  EXPECT_FALSE(Find<QPushButton>(form, "StatisticianCommand")->isEnabled());
}

TEST(GameDoneForm, ViewsAndExitRunTheirHandlers) {
  SetUpGame();
  // The playoff flag and the game number together bring up the championship message expected at
  // the end.
  Session.PlayoffGame = "Y";
  Game.PlayoffGameNumber = 15;
  GAMEDONEFORM form;
  form.Activate();
  form.show();
  Find<QPushButton>(form, "Command3")->click();
  // The headless windows must be the installed ones, since they record the request for STATREPORT
  // instead of opening it.
  ASSERT_NE(HeadlessGameDone(), nullptr);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(Report.ReportKind, "FINEPRINT");
  // Emptied so that the single message counted below can only come from closing the window.
  test::Messages().log.clear();
  form.close();  // closing the window leaves it as Exit does
  ASSERT_EQ(test::Messages().log.size(), 1u);
  // Slot 1 won 27 to 20, so the message names its coach.
  EXPECT_EQ(test::Messages().log[0].text,
            "Congratulations to Tom Ruddick on your Gridvane! ZO Daredizo Championship!");
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_FALSE(GameDone.WindowVisible);
}

TEST(GameDoneQuickBox, ShowsTheTeamsInTheirColours) {
  SetUpGame();
  // The quick box takes its names from TeamCityNames, so the padded slot names of SetUpGame are
  // not enough here.
  League.TeamCityNames[1] = "Bay City";
  League.TeamCityNames[2] = "Elm Ridge";
  // Colours are stored with red in the lowest byte: 0x0000FF becomes #ff0000 in the style sheet
  // and 0xFF0000 becomes #0000ff.
  League.TeamMiscRecords[1].HomeTextColor = 0x0000FF;  // red text
  League.TeamMiscRecords[1].HomeBackColor = 0xFF0000;  // blue back
  Game.InstantGame = "Y";
  FBGameDoneQuickBox box;
  box.Activate();
  EXPECT_EQ(box.windowTitle(), "Game Over!");
  EXPECT_EQ(Find<QLabel>(box, "TeamLabel_1")->text(), " Bay City");
  EXPECT_EQ(Find<QLabel>(box, "ScoreLabel_2")->text(), "20");
  // This text would also be found inside "background-color: #ff0000", so the check tells text from
  // background only because the two colours differ.
  EXPECT_TRUE(Find<QLabel>(box, "TeamLabel_1")->styleSheet().contains("color: #ff0000"));
  EXPECT_TRUE(Find<QLabel>(box, "TeamLabel_1")->styleSheet().contains("background-color: #0000ff"));
  Find<QPushButton>(box, "Command1")->click();
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(GameDoneWindowsInstall, TheProgramsWindowsReplaceTheHeadlessOnes) {
  InstallGameDoneWindows();
  EXPECT_EQ(HeadlessGameDone(), nullptr);
  // Passing null brings the headless windows back, which also keeps the program's windows from
  // staying installed for tests that run later in the same process.
  SetGameDoneWindows(nullptr);
  EXPECT_NE(HeadlessGameDone(), nullptr);
}

}  // namespace
}  // namespace gv
