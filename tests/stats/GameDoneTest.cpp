// The game-over window and quick box: what they show, the box views, the mail of the box
// score and of the statistician's game file, and the end of the game session.
#include "stats/GameDone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "platform/ReportText.h"
#include "stats/FinishGame.h"
#include "PlayFixture.h"
#include "platform/WindowOpener.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Takes the place of the desktop service so that a test can read what would have been mailed. Mail
// stores each request and then returns answer, so a refused mail still adds an entry to sent.
class RecordingDesktop final : public DesktopService {
 public:
  struct Sent {
    std::vector<std::string> to;
    std::string file, subject, body;
  };
  bool Open(const std::string&) override { return false; }
  bool Mail(const std::vector<std::string>& to, const std::string& file, const std::string& subject,
            const std::string& body) override {
    sent.push_back({to, file, subject, body});
    return answer;
  }
  std::vector<Sent> sent;
  bool answer = true;
};

class RecordingZip final : public ZipService {
 public:
  // Notes the call and reports success without writing a zip, so tests must not look for the file
  // on disk. Each entry holds the zip path at 0, the first packed file at 1 and the base folder at
  // 2; further files are not kept.
  ZipResult Pack(const std::string& zip, const std::vector<std::string>& files, const std::string& base) override {
    packed.push_back({zip, files.empty() ? "" : files[0], base});
    ZipResult r;
    r.ok = true;
    return r;
  }
  ZipResult Unpack(const std::string&, const std::string&) override { return {}; }
  std::vector<std::string> List(const std::string&) override { return {}; }
  bool Available() const override { return true; }
  std::vector<std::vector<std::string>> packed;
};

// "Elm Ridge" (visitor) 21, "Brixton" (home) 14, a league game over, in C:\League\.
class GameDoneTest : public ::testing::Test {
 protected:
  // Several tests call this again midway to get back to the base game, so each step must bear
  // repeating. create_directories does, as an existing folder is no error to it.
  void SetUp() override {
    SetUpPlay();
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    Session.GameType = "L";
    // Index 1 is the visitor and index 2 the home team in these per-team arrays.
    Game.TeamScore[1] = 21;
    Game.TeamScore[2] = 14;
    Game.GameOver = "Y";
    Game.GameFileName = "BOX7.BOX";
    // The coach names are padded with blanks to 20 characters, so a message that prints one must
    // trim it first.
    League.SlotTeam[1].CoachName = "Ann Visitor         ";
    League.SlotTeam[2].CoachName = "Tom Ruddick         ";
  }
  // The returned reference is valid only as long as Services() holds this object: the local
  // pointer ends with the call, and installing another desktop may free it.
  RecordingDesktop& UseDesktop() {
    auto d = std::make_shared<RecordingDesktop>();
    Services().desktop = d;
    return *d;
  }
  RecordingZip& UseZip() {
    auto z = std::make_shared<RecordingZip>();
    Services().zip = z;
    return *z;
  }
  // Fills the member's entries in memory only. The tests call SaveAddressBook before they send
  // anything, after adding members as well as after changing the statistician's number.
  static void AddMember(int m, const std::string& name, const std::string& email, bool reports) {
    AddressBookRecord& b = AddressBooks.LeagueAddressBook;
    b.MemberInUse[m] = 1;
    b.MemberText[m] = name;
    b.EmailText[m] = email;
    b.SendGameReports[m] = reports ? 1 : 0;
  }
  // Gives an empty text when nothing was shown, so a comparison fails plainly instead of calling
  // back() on an empty log.
  static std::string LastMessage() {
    return test::Messages().log.empty() ? std::string() : test::Messages().log.back().text;
  }
};

// The playoff game number picks the sentence: 15 congratulates the winning coach, 13 and 14 send
// the winner to the championship, and 5 sends it to the next round. The scores pick the winner, so
// at 10 to 17 it is the home coach, with his padding cut off.
TEST_F(GameDoneTest, PlayoffExitNamesTheWinner) {
  struct Case { int game; int visitor, home; std::string line; };
  const Case cases[] = {
      {15, 10, 17, "Congratulations to Tom Ruddick on your Gridvane! ZO Daredizo Championship!"},
      {13, 24, 3, "Elm Ridge advances to the Gridvane! ZO Daredizo Championship!"},
      {14, 3, 24, "Brixton advances to the Gridvane! ZO Daredizo Championship!"},
      {5, 7, 7, "Elm Ridge advances to the next round of the playoffs!"},  // a tie: the visitors
  };
  for (const Case& c : cases) {
    Session.PlayoffGame = "Y";
    Game.PlayoffGameNumber = c.game;
    Game.TeamScore[1] = c.visitor;
    Game.TeamScore[2] = c.home;
    EXPECT_EQ(PlayoffResultLine(), c.line) << c.game;
  }
  // The state is still that of the last case, a playoff game, so the exit has to show exactly one
  // message.
  test::Messages().log.clear();
  ExitGameDoneForm();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, test::Messages().log[0].text);

  // The loop left PlayoffGame at "Y", so the empty line expected below depends on SetUp putting it
  // back.
  SetUp();  // a regular game: no message
  test::Messages().log.clear();
  EXPECT_EQ(PlayoffResultLine(), "");
  ExitGameDoneForm();
  EXPECT_TRUE(test::Messages().log.empty());
}

// The fields set here first get a value other than the one expected later, so the checks on them
// can pass only if ExitGameDoneForm itself wrote them.
TEST_F(GameDoneTest, ExitEndsTheSessionAndReleasesTheTeams) {
  Session.GameSessionActive = "Y";
  Session.CoachType[1] = "C";
  Game.ScheduledGame = "Y";
  Game.InstantGame = "Y";
  Game.InternetHostTeamSide = 2;
  League.SlotPlayerIds[1][3].TeamNumber = 1;
  GameDone.WindowVisible = true;
  ExitGameDoneForm();
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.GameFinished, "Y");
  EXPECT_EQ(GameDone.LeagueWindowMarker, "Y");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  EXPECT_EQ(Game.ScheduledGame, "N");
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_EQ(Game.InternetHostTeamSide, 0);
  // One player entry and one team name serve as samples for the release of the slots: the number
  // goes back to 0 and the name to an empty text.
  EXPECT_EQ(League.SlotPlayerIds[1][3].TeamNumber, 0);
  EXPECT_EQ(League.SlotTeam[1].LocationName, "");
  EXPECT_FALSE(GameDone.WindowVisible);
}

// The frame depends on the kind of game and on whether this side is an internet client. Each sent
// counter then turns off its own button alone: with the box sent, the statistician button stays
// on, and the other way round.
TEST_F(GameDoneTest, MailButtonsFollowTheGameAndWhatWasSent) {
  struct Case { const char* what; std::string type, client; int boxSent, dataSent; bool frame, box, data; };
  const Case cases[] = {
      {"league game", "L", "N", 0, 0, true, true, true},
      {"exhibition", "E", "N", 0, 0, false, false, false},
      {"internet client", "L", "Y", 0, 0, false, false, false},
      {"box already sent", "L", "N", 1, 0, true, false, true},
      {"data already sent", "L", "N", 0, 1, true, true, false},
  };
  for (const Case& c : cases) {
    // Every case starts from the base game, so a counter or client flag of the case before cannot
    // decide the buttons.
    SetUp();
    Session.GameType = c.type;
    Game.InternetClientActive = c.client;
    Game.BoxSentToMembers = c.boxSent;
    Game.GameDataSentToStatistician = c.dataSent;
    ActivateGameDoneForm();
    EXPECT_EQ(GameDone.EmailFrameEnabled, c.frame) << c.what;
    EXPECT_EQ(GameDone.SendBoxEnabled, c.box) << c.what;
    EXPECT_EQ(GameDone.StatisticianEnabled, c.data) << c.what;
  }
  // These texts come from the last case. The scores are numbers in the game state and texts in the
  // window.
  EXPECT_EQ(GameDone.VisitorName, "Elm Ridge");
  EXPECT_EQ(GameDone.HomeName, "Brixton");
  EXPECT_EQ(GameDone.VisitorScore, "21");
  EXPECT_EQ(GameDone.HomeScore, "14");
}

// The option number and the style text go together: 1 is TRADITIONA, 2 is EXPANDED2 and 3 is
// SIDEBYSIDE. The window works out the option from the text on each activation.
TEST_F(GameDoneTest, BoxStyleStartsSideBySideAndCarriesToTheNextGame) {
  ActivateGameDoneForm();
  EXPECT_EQ(GameDone.SelectedStyleOption, 3);
  EXPECT_EQ(GameDone.GameDoneBoxStyle, "SIDEBYSIDE");
  ChooseBoxStyleOption(1);
  EXPECT_EQ(GameDone.GameDoneBoxStyle, "TRADITIONA");
  // Leaving the window resets the session but must not touch the style, or the next game would
  // open with option 3 again.
  ExitGameDoneForm();
  ActivateGameDoneForm();  // the next game
  EXPECT_EQ(GameDone.SelectedStyleOption, 1);
  ChooseBoxStyleOption(2);
  ActivateGameDoneForm();
  EXPECT_EQ(GameDone.SelectedStyleOption, 2);
  EXPECT_EQ(GameDone.GameDoneBoxStyle, "EXPANDED2");
  // A text that matches no style falls back to option 3, and the stored text is corrected along
  // with it.
  GameDone.GameDoneBoxStyle = "ODD";
  ActivateGameDoneForm();
  EXPECT_EQ(GameDone.SelectedStyleOption, 3);
  EXPECT_EQ(GameDone.GameDoneBoxStyle, "SIDEBYSIDE");
}

// A line ends the view when its first four characters are GAME in upper or lower case, so "game
// log" stops it. "GAMBIT" differs in the fourth letter and "  GAME" starts with blanks, so both
// are kept.
TEST(GameDoneText, TheBoxViewEndsBeforeTheFirstGameLine) {
  EXPECT_EQ(LinesBeforeGameLine({"Box", "GAMBIT", "  GAME", "game log", "after"}),
            (std::vector<std::string>{"Box", "GAMBIT", "  GAME"}));
  EXPECT_EQ(LinesBeforeGameLine({"GAME"}), std::vector<std::string>{});
  // At most 500 lines are given even if no game line comes: 600 are cut to 500, while 499 pass
  // whole.
  std::vector<std::string> many(600, "line");
  EXPECT_EQ(LinesBeforeGameLine(many).size(), 500u);
  many.resize(499);
  EXPECT_EQ(LinesBeforeGameLine(many).size(), 499u);
}

// The report window as a test sees it: the kind and the session flag while it is up.
struct WatchingReportWindow {
  std::vector<std::string> kinds, sessionWhileShown;
};

// The window's callback holds its own share of the watch, so the lists stay alive while the window
// is registered, even if the caller drops its pointer.
std::shared_ptr<WatchingReportWindow> WatchReportWindow() {
  auto watch = std::make_shared<WatchingReportWindow>();
  // The kind and the flag are copied at the moment the callback runs. Reading them after the view
  // returns would be too late for the session flag, which is put back by then.
  RegisterWindow("STATREPORT", RegisteredWindow{[watch] {
                                                  watch->kinds.push_back(Report.ReportKind);
                                                  watch->sessionWhileShown.push_back(Session.GameSessionActive);
                                                },
                                                {}});
  return watch;
}

// In a league game each view sets GameSessionActive to "N" before the report comes up and back to
// "Y" afterwards. The box is written to TempBoxFile, yet GameFileName must read as before when the
// view returns.
TEST_F(GameDoneTest, ViewsWriteTheReportAndPauseTheSession) {
  auto windows = WatchReportWindow();
  Session.GameSessionActive = "Y";
  ActivateGameDoneForm();
  ViewGameDoneBoxScore();
  ViewGameDonePlayByPlay();
  ViewGameDoneBoth();
  EXPECT_EQ(windows->kinds, (std::vector<std::string>{"BOXSCORE", "FINEPRINT", "BOXSCORE-BOTH"}));
  EXPECT_EQ(windows->sessionWhileShown, (std::vector<std::string>{"N", "N", "N"}));
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_EQ(Game.GameFileName, "BOX7.BOX");  // the game's own box file name is kept
  EXPECT_TRUE(fs::exists(test::DriveC() / "League" / "TempBoxFile"));

  // The view before this one was the combined one, so the box is viewed again before its file and
  // its lines are read.
  ViewGameDoneBoxScore();
  const std::string shown = test::ReadHostFile("League/TEMPGRV.TXT");
  EXPECT_FALSE(shown.empty());
  // This search finds GAME only after a line break and only in capitals. The loop below also
  // covers the first line and lower case.
  EXPECT_EQ(shown.find("\r\nGAME"), std::string::npos);
  for (const std::string& line : Report.ReportLines) EXPECT_NE(UCase(Left(line, 4)), "GAME");

  windows->sessionWhileShown.clear();
  Session.GameType = "E";  // an exhibition keeps its session while the report is up
  ViewGameDonePlayByPlay();
  EXPECT_EQ(windows->sessionWhileShown, std::vector<std::string>{"Y"});
}

// An attempt without recipients still counts as sent, but the button goes off only at the next
// activation. A mail that goes out turns it off at once.
TEST_F(GameDoneTest, BoxMailNeedsAMemberAndServesOnce) {
  RecordingDesktop& desktop = UseDesktop();
  ActivateGameDoneForm();
  SendBoxToLeagueMembers();
  EXPECT_EQ(LastMessage(), "No members are specified to receive game boxes!");
  EXPECT_EQ(Game.BoxSentToMembers, 1);
  EXPECT_TRUE(GameDone.SendBoxEnabled);  // until the window is activated again
  EXPECT_TRUE(desktop.sent.empty());
  ActivateGameDoneForm();
  EXPECT_FALSE(GameDone.SendBoxEnabled);

  // Four members try the choice of recipients: the reports mark and the length of the address
  // decide, the length of the name does not.
  AddMember(2, "Bo Brixton", "bo@brx.example", true);
  AddMember(3, "Al", "al@elm.example", true);         // name too short, still a recipient
  AddMember(4, "Cy Quiet", "cy@elm.example", false);  // no automatic reports
  AddMember(5, "Di Short", "d@e.f", true);            // address too short
  ASSERT_TRUE(SaveAddressBook());
  // The attempt without members left this at 1, which would keep the button off after activation.
  Game.BoxSentToMembers = 0;
  ActivateGameDoneForm();
  SendBoxToLeagueMembers();
  ASSERT_EQ(desktop.sent.size(), 1u);
  EXPECT_EQ(desktop.sent[0].to, (std::vector<std::string>{"bo@brx.example", "al@elm.example"}));
  EXPECT_EQ(desktop.sent[0].subject, "Elm Ridge 21 Brixton 14");
  EXPECT_EQ(desktop.sent[0].file, "");
  // The box and the play log, each line after a line break, and 12 blanks.
  std::string body;
  // The expected body is built from the report lines that the send has just filled, so this must
  // come after it. The line count is checked too, since with an empty report a body of 12 blanks
  // would pass.
  for (const std::string& line : Report.ReportLines) body += "\r\n" + line;
  EXPECT_GT(Report.ReportLines.size(), 5u);
  EXPECT_EQ(desktop.sent[0].body, body + std::string(12, ' '));
  EXPECT_FALSE(GameDone.SendBoxEnabled);

  // The button is off by now, but the function does not look at it: the call runs through to the
  // mail and reports the refusal.
  desktop.answer = false;  // no mail client
  SendBoxToLeagueMembers();
  EXPECT_EQ(LastMessage(), "Unable to send boxscore!");
}

// Walks through the ways to fail in the order the code meets them: no statistician, a number
// outside the book, a zip that cannot be packed. The last attempt succeeds. The counter rises to 1
// even on the first failure.
TEST_F(GameDoneTest, StatisticianGetsTheZippedGameFile) {
  RecordingDesktop& desktop = UseDesktop();
  // A slash and a colon cannot stand in a Windows file name. The file name drops them, giving
  // "ElmRidge 21 Brixton 14", while the subject and the body keep the name as it is.
  League.SlotTeam[1].LocationName = "Elm/Ridge:";
  // The outer blanks are there to be trimmed: the body shows the name with a single blank on
  // either side.
  LeagueRules.LeagueName = "  Harbor League ";
  ASSERT_TRUE(WriteBoxScoreFile());  // BOX7.BOX
  ActivateGameDoneForm();

  SendGameDataToStatistician();
  EXPECT_EQ(LastMessage(), "You must specify a statistician in your league address book!");
  EXPECT_EQ(Game.GameDataSentToStatistician, 1);

  // This member gets no automatic reports and still receives the game file, because the
  // statistician is found by number and not by that mark.
  AddMember(9, "Stat Keeper", "stats@league.example", false);
  AddressBooks.LeagueAddressBook.StatisticianMember = 51;  // outside the book: none
  ASSERT_TRUE(SaveAddressBook());
  SendGameDataToStatistician();
  EXPECT_EQ(LastMessage(), "You must specify a statistician in your league address book!");

  AddressBooks.LeagueAddressBook.StatisticianMember = 9;
  ASSERT_TRUE(SaveAddressBook());
  SendGameDataToStatistician();  // the headless zip cannot pack
  EXPECT_EQ(LastMessage(), "Unable to send boxscore!");
  EXPECT_FALSE(GameDone.StatisticianEnabled);

  // Installed only now, because the attempt above needed the zip service that cannot pack.
  RecordingZip& zip = UseZip();
  test::Messages().log.clear();
  SendGameDataToStatistician();
  EXPECT_TRUE(test::Messages().log.empty());
  const fs::path league = test::DriveC() / "League";
  EXPECT_EQ(StatisticianGameFileName(), "ElmRidge 21 Brixton 14.xbx");
  EXPECT_TRUE(fs::exists(league / "ElmRidge 21 Brixton 14.xbx"));
  ASSERT_EQ(zip.packed.size(), 1u);
  EXPECT_EQ(fs::path(zip.packed[0][0]).filename(), "ElmRidge 21 Brixton 14.zip");
  // The zip lies directly in the folder given as the base. Comparing path parts keeps the test
  // free of the host folder where drive C is kept.
  EXPECT_EQ(fs::path(zip.packed[0][0]).parent_path(), fs::path(zip.packed[0][2]));
  EXPECT_EQ(fs::path(zip.packed[0][1]).filename(), "ElmRidge 21 Brixton 14.xbx");
  ASSERT_EQ(desktop.sent.size(), 1u);
  EXPECT_EQ(desktop.sent[0].to, std::vector<std::string>{"stats@league.example"});
  // The attachment is the zip, not the .xbx file that was packed into it.
  EXPECT_EQ(desktop.sent[0].file, zip.packed[0][0]);
  EXPECT_EQ(desktop.sent[0].subject, "Elm/Ridge: 21 Brixton 14 .xbx game file");
  EXPECT_EQ(desktop.sent[0].body,
            "Attached please find the following .xbx file in zipped format:\r\n Harbor League Elm/Ridge: 21 Brixton 14    ");
  EXPECT_EQ(Game.GameFileName, "BOX7.BOX");
}

// With the setting at 0 the game-over window opens; with 1 the quick box comes first and the box
// report after it. A quick automatic game shows neither.
TEST_F(GameDoneTest, TheDisplayFollowsTheAutomaticBoxSetting) {
  ProgramSettings.AutoDisplayBoxAfterGame = 0;
  ShowGameOverDisplay();
  ASSERT_NE(HeadlessGameDone(), nullptr);
  EXPECT_EQ(HeadlessGameDone()->shown, std::vector<std::string>{"GAMEDONEFORM"});

  // The lists expected below hold only the windows of their own part, so SetUp must leave an empty
  // list behind.
  SetUp();
  ProgramSettings.AutoDisplayBoxAfterGame = 1;
  Session.GameSessionActive = "Y";
  // The report writes into the same list as the other windows, so one comparison also proves the
  // order.
  RegisterWindow("STATREPORT", RegisteredWindow{[] { HeadlessGameDone()->shown.push_back("REPORT " + Report.ReportKind); }, {}});
  ShowGameOverDisplay();
  EXPECT_EQ(HeadlessGameDone()->shown, (std::vector<std::string>{"FBGameDoneQuickBox", "REPORT BOXSCORE"}));
  // Unlike the views of the game-over window, this path leaves GameFileName at the temporary name.
  EXPECT_EQ(Game.GameFileName, "TempBoxFile");
  EXPECT_EQ(GameDone.LeagueWindowMarker, "Y");
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT").find("\r\nGAME"), std::string::npos);

  SetUp();
  Game.QuickAutoGame = "Y";
  ShowGameOverDisplay();
  EXPECT_TRUE(HeadlessGameDone()->shown.empty());
}

// Calls only FinishGame, so it shows that ending a game opens the window without a further call.
TEST_F(GameDoneTest, FinishingAGameShowsTheGameOverWindow) {
  Session.GameType = "E";
  FinishGame();
  ASSERT_NE(HeadlessGameDone(), nullptr);
  EXPECT_EQ(HeadlessGameDone()->shown, std::vector<std::string>{"GAMEDONEFORM"});
}

// Each text starts with a blank before the name. The colours are the home colours of both teams,
// the visitor's included, taken from the record with the same index.
TEST_F(GameDoneTest, QuickBoxShowsCitiesScoresAndHomeColours) {
  League.TeamCityNames[1] = "Elm Ridge";
  League.TeamCityNames[2] = "Brixton";
  League.SlotTeam[2].Nickname = "Bears          ";
  League.TeamMiscRecords[1].HomeTextColor = 0xFFFFFF;
  League.TeamMiscRecords[2].HomeBackColor = 0x0000FF;
  Game.InstantGame = "Y";
  ActivateQuickBox();
  EXPECT_EQ(GameDone.QuickTeamText[1], " Elm Ridge");
  EXPECT_EQ(GameDone.QuickTeamText[2], " Brixton");
  EXPECT_EQ(GameDone.QuickScoreText[1], "21");
  EXPECT_EQ(GameDone.QuickTextColor[1], 0xFFFFFF);
  EXPECT_EQ(GameDone.QuickBackColor[2], 0x0000FF);
  // Closing ends an instant game only when it is not a scheduled one, as the second half shows.
  CloseQuickBox();
  EXPECT_EQ(Game.InstantGame, "N");

  // A scheduled game names both teams the same way as any other game.
  Game.ScheduledGame = "Y";
  // The first close set this to "N", so it is set again; otherwise the last check could not tell
  // whether the close had left it alone.
  Game.InstantGame = "Y";
  ActivateQuickBox();
  EXPECT_EQ(GameDone.QuickTeamText[1], " Elm Ridge");
  EXPECT_EQ(GameDone.QuickTeamText[2], " Brixton");
  CloseQuickBox();
  EXPECT_EQ(Game.InstantGame, "Y");  // the schedule's run goes on
}

// Two teams of one city would read alike by their cities: both are named by their nicknames,
// in a scheduled game as in any other.
TEST_F(GameDoneTest, QuickBoxNamesTwoTeamsOfOneCityByTheirNicknames) {
  // The two cities differ in a capital and a trailing blank, so the comparison must ignore both to
  // see them as one city.
  League.TeamCityNames[1] = "Brixton";
  League.TeamCityNames[2] = "brixton ";
  League.SlotTeam[1].Nickname = "Owls           ";
  League.SlotTeam[2].Nickname = "Bears          ";
  for (const char* scheduled : {"N", "Y"}) {
    Game.ScheduledGame = scheduled;
    ActivateQuickBox();
    EXPECT_EQ(GameDone.QuickTeamText[1], " Owls") << scheduled;
    EXPECT_EQ(GameDone.QuickTeamText[2], " Bears") << scheduled;
  }
}

}  // namespace
}  // namespace gv
