// Printed player cards: the print window's list, marks and questions, and where the small
// and large layouts put each card, its photo, its ratings and statistics groups on the
// sheets the recording page printer keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "players/PlayerCardPrint.h"
#include "platform/Services.h"
#include "roster/RosterWindow.h"
#include "league/ProgramState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Item = RecordingPagePrinter::Item;
using Document = RecordingPagePrinter::Document;

constexpr int S = 1;

class CardPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    League.CurrentTeamSlot = S;
    League.SlotTeam[S].LocationName = "Elmwood        ";
    League.SlotTeam[S].SeasonYear = 2025;
    Folders.PlayerPhotoFolder = "C:\\photos\\";
    // The settings file the card-stock choice is saved to.
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    Folders.ProgramFolder = "C:\\.gridvane";
    // Thirty players; the roster grid lists them from slot 30 down to slot 1.
    for (int p = 1; p <= 30; ++p) {
      League.SlotPlayerIds[S][p].FullName = "Player" + std::to_string(p);
      League.PlayerFirstNames[S][p] = "F" + std::to_string(p);
      League.PlayerLastNames[S][p] = "L" + std::to_string(p);
    }
    SetGridRows(30);
  }

  // Row 0 is the heading, hence rows + 1 grid rows. Row r names roster slot rows + 1 - r, so of 30
  // rows the first is slot 30. RosterRowCount is separate from the grid and has to be kept in step
  // with it.
  static void SetGridRows(int rows) {
    RosterWindow.Grid = GridData(rows + 1, 3);
    for (int r = 1; r <= rows; ++r) RosterWindow.Grid.SetText(r, 0, std::to_string(rows + 1 - r));
    RosterWindow.RosterRowCount = rows;
  }
  static RecordingPagePrinter& Pages() { return HeadlessPrinter()->pages; }
  // Marks the first n entries (grid rows 1..n, roster slots 30, 29, ...).
  static void OpenAndMark(int n, int option) {
    // Activation reads the saved option and clears the marks, so the option goes in before it and
    // the marks after it. Marked counts from 0: entry 0 belongs to grid row 1.
    ProgramSettings.PlayerCardOption = static_cast<uint8_t>(option);
    PlayerCardPrintActivate();
    for (int i = 0; i < n; ++i) PlayerCardPrint.Marked[static_cast<std::size_t>(i)] = true;
  }
  // Prints the first n grid rows' players on the given stock and returns the sheets.
  static const std::vector<Document>& PrintCards(int n, int option) {
    // The result is the recorder's own list, not a copy. It grows with each print and empties when
    // a test clears it, so items and pointers taken from it do not outlast that.
    OpenAndMark(n, option);
    EXPECT_TRUE(option == 1 ? PlayerCardPrintLarge(Pages()) : PlayerCardPrintSmall(Pages()));
    return Pages().documents;
  }
  // The first text item holding `text` in a document (nullptr when none).
  static const Item* FindText(const Document& d, const std::string& text) {
    for (const Item& i : d.items)
      if (i.kind == Item::Kind::Text && i.text.find(text) != std::string::npos) return &i;
    return nullptr;
  }
  // The stock flag separates the built-in pictures, the football and the product picture, from the
  // players' photo files.
  static std::vector<const Item*> Pictures(const Document& d, bool stock) {
    std::vector<const Item*> found;
    for (const Item& i : d.items)
      if (i.kind == Item::Kind::Picture && i.stock == stock) found.push_back(&i);
    return found;
  }
  static PlayerIdentity& Id(int p) { return League.SlotPlayerIds[S][p]; }
  static PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[1][S][p]; }
  // The text of the line (the items on one y) that holds `text`.
  static std::string LineOf(const Document& d, const std::string& text) {
    // An exact text is looked for first, so a short label is not picked out of a longer text
    // printed earlier; after that, a text that contains it will do. If neither is found, the start
    // stays at the item count, the last loop does not run and the result is empty.
    std::size_t at = d.items.size();
    for (std::size_t k = 0; k < d.items.size() && at == d.items.size(); ++k)
      if (d.items[k].kind == Item::Kind::Text && d.items[k].text == text) at = k;
    for (std::size_t k = 0; k < d.items.size() && at == d.items.size(); ++k)
      if (d.items[k].kind == Item::Kind::Text && d.items[k].text.find(text) != std::string::npos) at = k;
    // The texts printed one after another on that line.
    std::string line;
    // Joining begins at the match and stops at the first item with another y, so texts printed
    // earlier on the same line are left out.
    for (std::size_t k = at; k < d.items.size() && d.items[k].y == d.items[at].y; ++k) line += d.items[k].text;
    return line;
  }
};

// ---- The window ----

TEST_F(CardPrintTest, ListFollowsTheRosterGridsRowsAndOpensWithNoMarksAndRealStatistics) {
  // Set to the other choice beforehand, so that the 0 expected below must come from the
  // activation.
  PlayerCardPrint.StatChoice = 1;
  PlayerCardPrintActivate();
  ASSERT_EQ(PlayerCardPrint.Items.size(), 30u);
  EXPECT_EQ(PlayerCardPrint.Items[0], "Player30");
  EXPECT_EQ(PlayerCardPrint.Items[29], "Player1");
  // Grid rows count from 1 and Items from 0, so row 1 and Items[0] are the same player.
  EXPECT_EQ(RosterWindow.RosterRowPlayers[1], 30);
  EXPECT_EQ(PlayerCardPrint.StatChoice, 0);
  EXPECT_EQ(std::count(PlayerCardPrint.Marked.begin(), PlayerCardPrint.Marked.end(), true), 0);
  EXPECT_EQ(PlayerCardPrint.TeamLabel, "  Elmwood Player Cards  ");
  EXPECT_EQ(PlayerCardPrint.Caption, "Print player cards for Elmwood");

  // The cards come out in the grid's order, not in roster-slot order.
  PlayerCardPrint.Marked[2] = PlayerCardPrint.Marked[0] = true;
  ASSERT_TRUE(PlayerCardPrintSmall(Pages()));
  ASSERT_EQ(Pages().documents.size(), 1u);
  const Document& d = Pages().documents[0];
  // Cards are placed from left to right, so the smaller x shows that grid row 1 was printed before
  // row 3.
  EXPECT_LT(FindText(d, "F30 L30")->x, FindText(d, "F28 L28")->x);
}

TEST_F(CardPrintTest, SavedCardSizeComesBackAndAboveOneMeansLarge) {
  for (auto [saved, option] : {std::pair{0, 0}, {1, 1}, {2, 1}, {7, 1}}) {
    ProgramSettings.PlayerCardOption = static_cast<uint8_t>(saved);
    PlayerCardPrintActivate();
    EXPECT_EQ(PlayerCardPrint.CardOption, option) << saved;
    // A saved value above 1 is corrected in the settings too: 7 becomes 1 in both places.
    EXPECT_EQ(ProgramSettings.PlayerCardOption, option) << saved;
  }
  // A choice is saved at once: the settings file holds it for the next run.
  std::filesystem::create_directories(test::DriveC() / ".gridvane");
  InitializeProgramSettings();
  PlayerCardPrintChooseOption(1);
  // The value in memory is changed first, so the 1 found after loading again must have come from
  // the file.
  ProgramSettings.PlayerCardOption = 0;
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.PlayerCardOption, 1);
}

TEST_F(CardPrintTest, SelectAllUnselectAndInvert) {
  PlayerCardPrintActivate();
  // One mark among thirty gives a mixed pattern; with equal entries throughout, a wrong order of
  // entries would go unnoticed.
  PlayerCardPrint.Marked[3] = true;
  const std::vector<bool> before = PlayerCardPrint.Marked;
  PlayerCardPrintInvert();
  PlayerCardPrintInvert();
  EXPECT_EQ(PlayerCardPrint.Marked, before);
  PlayerCardPrintMarkAll(true);
  PlayerCardPrintInvert();
  EXPECT_EQ(std::count(PlayerCardPrint.Marked.begin(), PlayerCardPrint.Marked.end(), true), 0);
}

TEST_F(CardPrintTest, PrintCommandTellsAsksAndReports) {
  // This refers to the live message list, which is cleared between steps so that the indexes start
  // at 0 again.
  auto& log = test::Messages().log;
  // Nothing marked (also an empty roster grid).
  SetGridRows(0);
  PlayerCardPrintActivate();
  PlayerCardPrintCommand();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "No players have been selected to print!");
  EXPECT_EQ(log[0].title, log[0].text);
  EXPECT_TRUE(Pages().documents.empty());

  // Three small cards: the question, one landscape sheet, then the completion.
  SetGridRows(30);
  OpenAndMark(3, 0);
  log.clear();
  // With no answer queued, the question counts as agreed and printing goes ahead. The marks
  // survive it, which is why the next question speaks of 3 cards again.
  PlayerCardPrintCommand();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "Print 3 small cards?");
  EXPECT_EQ(log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(log[1].text, "Printing Complete!");
  ASSERT_EQ(Pages().documents.size(), 1u);
  EXPECT_TRUE(Pages().documents[0].landscape);
  EXPECT_EQ(std::count(PlayerCardPrint.Marked.begin(), PlayerCardPrint.Marked.end(), true), 3);

  // No: nothing printed, nothing further said.
  PlayerCardPrintChooseOption(1);
  log.clear();
  // The answer has to be queued before the command asks. The one sheet still counted below is left
  // from the step before.
  test::Messages().answers.push_back(MsgAnswer::No);
  PlayerCardPrintCommand();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "Print 3 large cards?");
  EXPECT_EQ(Pages().documents.size(), 1u);
}

TEST_F(CardPrintTest, APrinterThatIsMissingOrFailsReportsPrintingFailed) {
  auto& log = test::Messages().log;
  // 0 stands for a missing printer and 1 for one that fails while painting. The question still
  // comes first in both cases, so the failure is the second message.
  for (int how : {0, 1}) {
    Pages().available = how != 0;
    Pages().failPainting = how != 0;
    OpenAndMark(2, 0);
    log.clear();
    PlayerCardPrintCommand();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].text, "Printing failed!") << how;
  }
}

TEST_F(CardPrintTest, StatisticsComeFromTheChosenSet) {
  Real(30).Receptions = 5;
  League.SlotPlayerStats[2][S][30].Receptions = 9;
  League.SlotPlayerStats[2][S][30].ReceivingYards = 90;
  OpenAndMark(1, 0);
  // This has to follow OpenAndMark, because activation puts the choice back to 0. The two sets
  // hold 5 and 9 catches, so the printed 9, with 90 / 9 = 10.0, tells which was read.
  PlayerCardPrint.StatChoice = 1;
  ASSERT_TRUE(PlayerCardPrintSmall(Pages()));
  EXPECT_EQ(League.CurrentStatSet, 2);
  EXPECT_EQ(LineOf(Pages().documents[0], " Rec "), " Rec   9   90 10.0  0");
}

// ---- Small cards ----

TEST_F(CardPrintTest, SmallCardsFillTenPlacesOfALandscapeSheet) {
  // Ten cards go on the first sheet and three on the second, in rows of five. Card 10 is the fifth
  // of the lower row: 721 + 4 * 2880 = 12241 across and 1031 + 5040 = 6071 down.
  const auto& docs = PrintCards(13, 0);
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].pageWidth, 15840);
  EXPECT_EQ(docs[0].pageHeight, 12240);
  // W 2880, H 5040, M 720, N 1030: card 1 at (721, 1031), card 10 (row 10, slot 21) at
  // (12241, 6071), card 13 (slot 18) the third of sheet 2's upper row.
  const Item* first = FindText(docs[0], "F30 L30");
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first->x, 721);
  EXPECT_DOUBLE_EQ(first->y, 1031);
  const Item* tenth = FindText(docs[0], "F21 L21");
  ASSERT_NE(tenth, nullptr);
  EXPECT_DOUBLE_EQ(tenth->x, 12241);
  EXPECT_DOUBLE_EQ(tenth->y, 6071);
  const Item* sixth = FindText(docs[0], "F25 L25");
  EXPECT_DOUBLE_EQ(sixth->x, 721);
  EXPECT_DOUBLE_EQ(sixth->y, 6071);
  const Item* thirteenth = FindText(docs[1], "F18 L18");
  ASSERT_NE(thirteenth, nullptr);
  EXPECT_DOUBLE_EQ(thirteenth->x, 6481);
  EXPECT_DOUBLE_EQ(thirteenth->y, 1031);
  EXPECT_EQ(FindText(docs[1], "F21 L21"), nullptr);
  EXPECT_TRUE(first->font.bold && first->font.italic);
  EXPECT_EQ(first->font.size, 12);
}

TEST_F(CardPrintTest, SmallPhotoIsScaledIntoThePhotoAreaOverTheFootball) {
  struct Case {
    // Scaling keeps the proportions: 3000 by 2000 becomes 1489.5 by 993.0. A small picture is
    // enlarged, 1200 by 1500 to 1432 by 1790. The expected sizes are rounded, hence the tolerance
    // of 0.05.
    double w, h, outW, outH;
  } cases[] = {{1500, 2400, 1180.8, 1889.2}, {1200, 1500, 1432, 1790}, {3000, 2000, 1489.5, 993.0}};
  Pages().pictureSizes[PrintCardFootballPicture] = {1260, 1125};
  test::WriteHostFile("photos/p.jpg", std::string(200, 'x'));
  Id(30).UniformNumber = 0;
  League.SlotPlayerRatings[S][30].PhotoFile = "p.jpg";
  for (const Case& c : cases) {
    // Sheets collect in the recorder across prints, so they are cleared for the count of one to
    // hold in each round.
    Pages().documents.clear();
    Pages().pictureSizes["C:\\photos\\p.jpg"] = {c.w, c.h};
    const auto& docs = PrintCards(1, 0);
    ASSERT_EQ(docs.size(), 1u);
    const auto football = Pictures(docs[0], true);
    const auto photos = Pictures(docs[0], false);
    ASSERT_EQ(football.size(), 1u);
    EXPECT_DOUBLE_EQ(football[0]->width, 1260);
    EXPECT_DOUBLE_EQ(football[0]->y, 1031 + 325);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_NEAR(photos[0]->width, c.outW, 0.05) << c.w;
    EXPECT_NEAR(photos[0]->height, c.outH, 0.05) << c.h;
    EXPECT_DOUBLE_EQ(photos[0]->x, 721);
    EXPECT_DOUBLE_EQ(photos[0]->y, 1031 + 325);
  }
}

TEST_F(CardPrintTest, SmallPhotoNeedsMoreThanTenBytesAFittingEndingAndABareName) {
  struct Case {
    std::string name;
    int bytes;
    bool printed;
  } cases[] = {{"a.jpg", 10, false},      {"a.jpg", 11, true},  {"a.gif", 50, true},
               {"a.png", 5000, false},    {"x_.JPEG", 5000, false}, {"x_.jpeg", 5000, true},
               {"..\\a.jpg", 5000, false}, {"sub/a.jpg", 5000, false}, {"C:a.jpg", 5000, false},
               {"gone.jpg", -1, false}};
  for (const Case& c : cases) {
    ResetInPlace(HeadlessPrinter()->pages);
    // Takes what follows the last slash, backslash or colon, so "sub/a.jpg" gives "a.jpg". The
    // picture is written under that bare name and its size registered under both, so a name cut
    // down to its last part would print; an empty card shows that it was refused as it stands. A
    // byte count of -1 writes no file.
    const std::string bare = c.name.substr(c.name.find_last_of("\\/:") == std::string::npos ? 0 : c.name.find_last_of("\\/:") + 1);
    if (c.bytes >= 0) test::WriteHostFile("photos/" + bare, std::string(static_cast<std::size_t>(c.bytes), 'x'));
    League.SlotPlayerRatings[S][30].PhotoFile = c.name;
    Pages().pictureSizes["C:\\photos\\" + c.name] = {1500, 1800};
    Pages().pictureSizes["C:\\photos\\" + bare] = {1500, 1800};
    const auto& docs = PrintCards(1, 0);
    EXPECT_EQ(Pictures(docs[0], false).size(), c.printed ? 1u : 0u) << c.name << " " << c.bytes;
    // The folder goes after each case, so "a.jpg" from an earlier one cannot stand in for a file
    // that a later one lacks.
    std::filesystem::remove_all(test::DriveC() / "photos");
  }
  // A photo that cannot be read or painted leaves the card without it, and the card goes on.
  League.SlotPlayerRatings[S][30].PhotoFile = "a.jpg";
  test::WriteHostFile("photos/a.jpg", std::string(100, 'x'));
  for (int how : {0, 1}) {
    ResetInPlace(HeadlessPrinter()->pages);
    // Case 0 gives the picture no width; case 1 gives it a usable size but makes painting fail.
    // The team's place name must still be printed in both.
    if (how == 0) Pages().pictureSizes["C:\\photos\\a.jpg"] = {0, 1500};
    else Pages().unpaintable.insert("C:\\photos\\a.jpg"), Pages().pictureSizes["C:\\photos\\a.jpg"] = {100, 1500};
    const auto& docs = PrintCards(1, 0);
    EXPECT_TRUE(Pictures(docs[0], false).empty());
    EXPECT_NE(FindText(docs[0], "Elmwood"), nullptr);
  }
}

TEST_F(CardPrintTest, SmallCardRatingsGroupsAndFoot) {
  PlayerIdentity& id = Id(30);
  id.OffensePosition = "WR   ";
  id.DefensePosition = "CB   ";
  id.Age = 27;
  id.RunDefenseBase = 4;
  id.PassDefenseBase = 6;
  id.PassRushBase = 1;
  Real(30).Receptions = 5;
  Real(30).ReceivingYards = 62;
  Real(30).Tackles = 41;
  Real(30).FieldGoalsAttempted = 22;
  Real(30).FieldGoalsMade = 20;
  Real(30).ExtraPointsMade = 40;
  const auto& docs = PrintCards(1, 0);
  const Document& d = docs[0];
  // The ratings column: a wide receiver has no blocking heading.
  EXPECT_EQ(FindText(d, "Block"), nullptr);
  EXPECT_EQ(LineOf(d, "Age "), "Age 27");
  EXPECT_TRUE(FindText(d, "Defense")->font.underline);
  EXPECT_EQ(LineOf(d, "Rush "), "Rush 1");
  EXPECT_DOUBLE_EQ(FindText(d, "Age ")->x, 721 + 0.49 * 2880);
  // The statistics block from 0.43 H, at L - 5.
  const Item* header = FindText(d, "      No  Yds  Ave Td");
  ASSERT_NE(header, nullptr);
  EXPECT_DOUBLE_EQ(header->x, 716);
  EXPECT_DOUBLE_EQ(header->y, 1031 + 0.43 * 5040);
  EXPECT_TRUE(header->font.bold);
  // The average is 62 / 5 = 12.4 yards a catch.
  EXPECT_EQ(LineOf(d, " Rec "), " Rec   5   62 12.4  0");
  EXPECT_EQ(LineOf(d, " Def "), " Def  41  0  0  0  0");
  // The last figure is points: 3 * 20 field goals + 40 extra points = 100. The 22 tries do not
  // appear on the small card.
  EXPECT_EQ(LineOf(d, "Kick "), "Kick  20 40 100");
  // The player has no pass attempts, so the passing group is left out together with its heading.
  EXPECT_EQ(FindText(d, "Att Cmp"), nullptr);
  // The foot: the codes joined by a blank, centred on the card, then the team.
  const Item* foot = FindText(d, "WR CB");
  ASSERT_NE(foot, nullptr);
  EXPECT_EQ(foot->text, "WR CB");
  EXPECT_DOUBLE_EQ(foot->y, 1031 + 5040 - 800);
  // The centre is taken from the statistics block's left edge, 716, plus half the card's width of
  // 2880, not from the card's own edge at 721.
  EXPECT_DOUBLE_EQ(foot->x, 716 + 1440 - foot->width / 2 - 1);
  EXPECT_EQ(FindText(d, "2025 Elmwood")->y, 1031 + 5040 - 475);
}

TEST_F(CardPrintTest, SmallCardAverageRoundsToOneDecimal) {
  Real(30).Receptions = 3;
  Real(30).ReceivingYards = 7;
  const auto& docs = PrintCards(1, 0);
  // 7 / 3 = 2.33 is shown as 2.3.
  EXPECT_EQ(LineOf(docs[0], " Rec "), " Rec   3   7  2.3  0");
}

// ---- Large cards ----

TEST_F(CardPrintTest, LargeCardsFillFourPlacesOfAPortraitSheet) {
  // A sheet holds two by two cards of 6120 by 7920, so the fifth card opens the second sheet at
  // its top left corner. The fourth on a sheet stands at 1 + 6120 across and 1 + 7920 down.
  const auto& five = PrintCards(5, 1);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_FALSE(five[0].landscape);
  ASSERT_NE(FindText(five[1], "F26 L26"), nullptr);
  EXPECT_DOUBLE_EQ(FindText(five[1], "F26 L26")->x, 1);
  EXPECT_DOUBLE_EQ(FindText(five[1], "F26 L26")->y, 1);
  // The name five refers to this same list, so it must not be read for the first print's sheets
  // after this line.
  Pages().documents.clear();
  const auto& six = PrintCards(6, 1);
  ASSERT_EQ(six.size(), 2u);
  const Item* sixth = FindText(six[1], "F25 L25");
  ASSERT_NE(sixth, nullptr);
  EXPECT_DOUBLE_EQ(sixth->x, 6121);
  EXPECT_DOUBLE_EQ(sixth->y, 1);
  const Item* fourth = FindText(six[0], "F27 L27");
  EXPECT_DOUBLE_EQ(fourth->x, 6121);
  EXPECT_DOUBLE_EQ(fourth->y, 7921);
}

TEST_F(CardPrintTest, LargeCardNamePositionsAndFoot) {
  Id(30).UniformNumber = 12;
  Id(30).OffensePosition = "WR";
  Id(30).DefensePosition = "CB";
  // A uniform number of 0 is left out, so the name stands alone, where 12 follows the name after
  // two blanks.
  Id(29).UniformNumber = 0;
  const auto& docs = PrintCards(2, 1);
  const Document& d = docs[0];
  EXPECT_NE(FindText(d, "F30 L30  12"), nullptr);
  EXPECT_EQ(FindText(d, "F29 L29")->text, "F29 L29");
  // Top right, 400 twips in from the card's right edge, and again in the foot.
  const Item* top = FindText(d, "WRCB");
  ASSERT_NE(top, nullptr);
  EXPECT_DOUBLE_EQ(top->y, 1);
  EXPECT_DOUBLE_EQ(top->x, 1 + 6120 - top->width - 400);
  int count = 0;
  for (const Item& i : d.items) count += i.text == "WRCB";
  EXPECT_EQ(count, 2);
  EXPECT_EQ(FindText(d, "2025 Elmwood")->font.size, 18);
  EXPECT_DOUBLE_EQ(FindText(d, "2025 Elmwood")->y, 1 + 7920 - 1725);
  // The ratings column of a wide receiver: no blocking lines, durability always.
  EXPECT_EQ(FindText(d, "Run Block"), nullptr);
  EXPECT_NE(FindText(d, "Run Defense  "), nullptr);
  EXPECT_NE(FindText(d, "Durability   "), nullptr);
}

TEST_F(CardPrintTest, LargeCardStatisticsGroups) {
  // A kicker with field goals and no extra-point tries.
  Real(30).FieldGoalsAttempted = 10;
  Real(30).FieldGoalsMade = 8;
  // A passer: 15 of 30.
  Real(29).PassAttempts = 30;
  Real(29).PassCompletions = 15;
  Real(29).PassYards = 200;
  // A defensive back whose groups reach the count of 10 before kicking.
  PlayerIdentity& db = Id(28);
  db.DefensePosition = "CB";
  PlayerSeasonStats& s = Real(28);
  s.Interceptions = 2;
  s.KickReturns = 3;
  s.PuntReturns = 4;
  s.Punts = 5;
  s.FieldGoalsAttempted = 1;
  // A running back gets blocking and short-yardage lines.
  Id(27).OffensePosition = "RB";
  const auto& docs = PrintCards(4, 1);
  const Document& d = docs[0];
  // 8 of 10 field goals give 80.0, and no extra-point tries must read 0.0 in spite of the zero
  // divisor. The points at the end are 3 * 8 = 24.
  EXPECT_EQ(LineOf(d, "Kicking "), "Kicking   10   8  80.0   0   0   0.0  24");
  const std::string pass = LineOf(d, "Pass ");
  EXPECT_EQ(pass.substr(0, 23), "Pass  30  15  50.0  200");
  EXPECT_NE(FindText(d, " Interceptions "), nullptr);
  EXPECT_NE(FindText(d, "Punting "), nullptr);
  // Only one kicking group on the sheet: the kicker's.
  int kicking = 0;
  for (const Item& i : d.items) kicking += i.text == "Kicking ";
  EXPECT_EQ(kicking, 1);
  EXPECT_NE(FindText(d, "Short Yardage "), nullptr);
  EXPECT_NE(FindText(d, "Run Block  "), nullptr);
}

TEST_F(CardPrintTest, LargePhotoThresholdAndScale) {
  Pages().pictureSizes[PrintCardFootballPicture] = {1260, 1125};
  Pages().pictureSizes["C:\\photos\\p.jpg"] = {1500, 2400};
  League.SlotPlayerRatings[S][30].PhotoFile = "p.jpg";
  // The large card's limit lies between these two sizes; the small card already takes a photo of
  // 11 bytes.
  for (int bytes : {50, 51}) {
    ResetInPlace(Pages().documents);
    test::WriteHostFile("photos/p.jpg", std::string(static_cast<std::size_t>(bytes), 'x'));
    const auto& docs = PrintCards(1, 1);
    EXPECT_EQ(Pictures(docs[0], false).size(), bytes == 51 ? 1u : 0u);
    const auto football = Pictures(docs[0], true);
    ASSERT_EQ(football.size(), 1u);
    // The large card prints the football half as large again: 1.5 * 1260 = 1890.
    EXPECT_DOUBLE_EQ(football[0]->width, 1890);
    if (bytes == 51) {
      const auto photo = Pictures(docs[0], false)[0];
      // The photo's height plus 1 is the divisor, which gives about 2833.8 for the height. The
      // same factor on the width, about 1771.1, keeps the proportions.
      EXPECT_NEAR(photo->height, 1.5 * 2400 * 1890 / 2401, 0.01);
      EXPECT_NEAR(photo->width, 1.5 * 1500 * 1890 / 2401, 0.01);
    }
  }
}

TEST_F(CardPrintTest, CardsPrintWithoutPicturesWhenThePrinterHasNone) {
  // This test has registered no picture sizes yet, and the card must still come out with its text.
  const auto& docs = PrintCards(1, 1);
  EXPECT_TRUE(Pictures(docs[0], true).empty());
  EXPECT_NE(FindText(docs[0], "2025 Elmwood"), nullptr);
  // With the product picture: half its size, centred, its lower edge 475 above the card's foot.
  Pages().documents.clear();
  Pages().pictureSizes[PrintCardProductPicture] = {3000, 800};
  const auto& again = PrintCards(1, 1);
  const auto pictures = Pictures(again[0], true);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_DOUBLE_EQ(pictures[0]->width, 1500);
  EXPECT_DOUBLE_EQ(pictures[0]->y + pictures[0]->height, 1 + 7920 - 475);
  // The centre is half the card's width of 6120, measured from the block's left edge at 1 - 5, so
  // it lies at 3056.
  EXPECT_DOUBLE_EQ(pictures[0]->x + pictures[0]->width / 2, 1 - 5 + 3060);
}

TEST(CardPrintFields, PaddedAndDecimalFields) {
  EXPECT_EQ(PrintCardPadded(7, 5, 3), "   7");
  EXPECT_EQ(PrintCardPadded(12345, 3, 5), "345");
  EXPECT_EQ(PrintCardPadded(62, 5, 3), "   62");
  EXPECT_EQ(PrintCardDecimal(12.4, 5, 4), " 12.4");
  EXPECT_EQ(PrintCardDecimal(0, 6, 4), "   0.0");
  EXPECT_EQ(PrintCardDecimal(4.56, 5, 5), "  4.6");
}

}  // namespace
}  // namespace gv
