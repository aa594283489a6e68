/*
 * Tests the free functions that turn ratings, statistics and ball positions into the player card's
 * texts, photo choice, position and layout. They take plain values and hand back strings, numbers
 * or small structs, so no global game state has to be set up; the photo tests do need real files,
 * which a fixture puts in a temporary folder. Texts are compared whole, so blanks and line breaks
 * count as part of the result. The placement tests change one input struct step by step, which
 * makes the order of their steps matter.
 */
#include "players/PlayerCardContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gv {
namespace {

const std::string CR(1, CardLineBreak);

// The heading shows the mean of run and pass: 6 and 5 give 5.5, while 10 and 11 give 10.5, which
// reads "10+" because it is above 10. A mean below one drops its zero, so 1 and 0 read ".5". The
// badge repeats the mean without the star.
TEST(PlayerCardRatings, BlockerBlockAndBadge) {
  struct Case {
    int run, pass;
    std::string star, block, badge;
  } cases[] = {
      {6, 5, "", "Blocking:  5.5" + CR + CR + "Run  6  Pass  5", "5.5"},
      {6, 5, "*", "Blocking:  5.5" + CR + CR + "Run  6*  Pass  5*", "5.5"},
      {10, 11, "", "Blocking: 10+" + CR + CR + "Run  10  Pass 10+", "10+"},
      // "10+" parts carry no star on a blocker's card.
      {11, 11, "*", "Blocking: 10+" + CR + CR + "Run 10+  Pass 10+", "10+"},
      {1, 0, "", "Blocking:  .5" + CR + CR + "Run  1  Pass  0", ".5"},
      {10, 10, "", "Blocking:  10" + CR + CR + "Run  10  Pass  10", "10"},
  };
  for (const Case& c : cases) {
    const CardRatingsText t = CardBlockerRatings(c.run, c.pass, c.star);
    EXPECT_EQ(t.Block, c.block) << c.run << "/" << c.pass;
    EXPECT_EQ(t.Badge, c.badge) << c.run << "/" << c.pass;
  }
}

// The grade is passed in, not worked out from the parts. A part rated 0 is left out: with pass 0
// the line goes from Run straight to Rush, and with four zeros the two line breaks still follow
// the heading. The star marks the heading and the parts but not the badge.
TEST(PlayerCardRatings, DefenderBlockAndBadge) {
  struct Case {
    int grade, run, pass, rush;
    std::string star, block, badge;
  } cases[] = {
      {7, 6, 0, 8, "*", "Defense 7*" + CR + CR + "Run  6*  Rush  8*", "7"},
      {7, 6, 5, 0, "", "Defense 7" + CR + CR + "Run  6  Pass  5", "7"},
      // A defender's "10+" parts do carry the star.
      {11, 11, 11, 11, "*", "Defense 10+*" + CR + CR + "Run 10+*  Pass 10+*  Rush 10+*", "10+"},
      {0, 0, 0, 0, "", "Defense 0" + CR + CR, "0"},
  };
  for (const Case& c : cases) {
    const CardRatingsText t = CardDefenderRatings(c.grade, c.run, c.pass, c.rush, c.star);
    EXPECT_EQ(t.Block, c.block) << c.grade;
    EXPECT_EQ(t.Badge, c.badge) << c.grade;
  }
}

// Age 0 drops the age but keeps the blanks before "Dur:". The letter given with the durability
// becomes a sign, "c" a minus and "e" a plus, and an empty one adds nothing.
TEST(PlayerCardIdentity, AgeDurabilityAndHeightLines) {
  EXPECT_EQ(CardAgeDurabilityLine(0, 4, "c"), "  Dur: 4-");
  EXPECT_EQ(CardAgeDurabilityLine(27, 4, "e"), "Age: 27  Dur: 4+");
  EXPECT_EQ(CardAgeDurabilityLine(31, 2, ""), "Age: 31  Dur: 2");

  // Feet of 0 or 12 and inches of -1 or 12 blank the whole line, while a weight of 0 or 601 loses
  // just the weight: 6, 2, 601 gives "6-2".
  struct Case {
    int feet, inches, weight;
    std::string line;
  } cases[] = {
      {6, 2, 215, "6-2  215"}, {12, 0, 215, ""},  {0, 5, 215, ""},        {9, 11, 600, "9-11  600"},
      {6, 12, 215, ""},        {6, -1, 215, ""},  {6, 2, 601, "6-2"},     {6, 2, 0, "6-2"},
      {1, 0, 1, "1-0  1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CardHeightWeightLine(c.feet, c.inches, c.weight), c.line) << c.feet << "-" << c.inches << " " << c.weight;
}

// The first argument selects the defender's line, which needs no slot label. Totals of zero are
// left out there, so sacks alone give "5 Sk" without empty tackle or interception entries.
TEST(PlayerCardCareer, LineByRoleAndSlotLabel) {
  CardCareerTotals sacksOnly;
  sacksOnly.Sacks = 5;
  EXPECT_EQ(CardCareerLine(true, "", sacksOnly), "Career: 5 Sk");

  CardCareerTotals defender;
  defender.Tackles = 88;
  defender.Sacks = 12;
  defender.Interceptions = 4;
  EXPECT_EQ(CardCareerLine(true, "", defender), "Career:  88 Tk,  12 Sk,  4 Int");
  EXPECT_EQ(CardCareerLine(true, "", CardCareerTotals{}), "Career:");

  CardCareerTotals receiver;
  receiver.Receptions = 280 + 20;  // career record plus the replay line
  receiver.ReceivingYards = 4000;
  receiver.ReceivingTouchdowns = 30;
  EXPECT_EQ(CardCareerLine(false, "WR", receiver), "Career Rec: 300 / 4000 Yds, 30 Td");
  EXPECT_EQ(CardCareerLine(false, "TE", receiver), "Career Rec: 300 / 4000 Yds, 30 Td");

  CardCareerTotals runner;
  runner.RushYards = 5432;
  runner.RushTouchdowns = 41;
  runner.Games = 90;
  // One set of totals gives three different lines, because the slot label decides which figures
  // are named: rushing for "RB", games for "LT" and the bare heading for "QB".
  EXPECT_EQ(CardCareerLine(false, "RB", runner), "Career Rush: 5432 Yds, 41 Td");
  EXPECT_EQ(CardCareerLine(false, "LT", runner), "Career: 90 Games");
  EXPECT_EQ(CardCareerLine(false, "QB", runner), "Career:");
}

// The flag swaps completions and attempts in heading and row together, while the arguments keep
// their order. The rating rounds a half upwards: 95.25, which is exact in binary, gives 95.3,
// where rounding to even would give 95.2.
TEST(PlayerCardPasser, HeaderRowsAndBadge) {
  EXPECT_EQ(CardPasserHeader(false), "   Cmp Att  Yds Td In  Sk  Rate");
  EXPECT_EQ(CardPasserHeader(true), "   Att Cmp  Yds Td In  Sk  Rate");
  EXPECT_EQ(CardPasserRow(" R ", 20, 30, 250, 2, 1, 0, 100.7, false), " R  20  30  250  2  1   0 100.7");
  EXPECT_EQ(CardPasserRow(" R ", 20, 30, 250, 2, 1, 0, 100.7, true), " R  30  20  250  2  1   0 100.7");
  // At the column's width the padded blank goes; beyond it the value is kept whole.
  EXPECT_EQ(CardPasserRow(" C ", 300, 450, 4000, 30, 10, 25, 95.25, false), " C 300 450 4000 30 10  25  95.3");
  EXPECT_EQ(CardPasserRow(" C ", 3000, 4500, 40000, 300, 100, 250, 0, false),
            " C 3000 4500 40000 300 100 250   0.0");
  EXPECT_EQ(CardPasserBadge(100.7), "Pass 100.7");
  EXPECT_EQ(CardPasserBadge(0), "Pass 0.0");
}

// Short text is padded on the left up to the width. Text that is too long gives up its leading
// blank, as " 123" does for width 3, and then stays too long if it must, as "1234" does.
TEST(PlayerCardColumns, WideValuesStayWhole) {
  EXPECT_EQ(CardColumn(" 5", 3), "  5");
  EXPECT_EQ(CardColumn(" 123", 3), "123");
  EXPECT_EQ(CardColumn("12.3", 3), "12.3");  // 12.3 yards a carry never reads "2.3"
  EXPECT_EQ(CardColumn(" 1234", 3), "1234");
}

// A penalty level above 0 wins over the usage text. At level 0 the usage text appears while the
// trigger is below a limit that depends on the label: 10 for "RB", 5 for "TE" and 20 for "QB". A
// runner's trigger of 9 shows "12/20" and 10 shows nothing. The label "LT" gets no warning even at
// level 3.
TEST(PlayerCardUsage, WarningByLabelLevelAndTrigger) {
  EXPECT_EQ(CardUsageWarning("RB", 2, 0, "x"), "Rushing Pen Level 2!");
  EXPECT_EQ(CardUsageWarning("RB", 0, 9, "12/20"), "Rushing Usage: 12/20");
  EXPECT_EQ(CardUsageWarning("RB", 0, 10, "12/20"), "");
  EXPECT_EQ(CardUsageWarning("WR", 1, 0, ""), "Receiving Pen Level 1!");
  EXPECT_EQ(CardUsageWarning("TE", 0, 4, "3/6"), "Receiving Usage: 3/6");
  EXPECT_EQ(CardUsageWarning("TE", 0, 5, "3/6"), "");
  EXPECT_EQ(CardUsageWarning("QB", 3, 0, ""), "Passing Pen Level 3!");
  EXPECT_EQ(CardUsageWarning("QB", 0, 19, "20/30"), "Passing Usage: 20/30");
  EXPECT_EQ(CardUsageWarning("QB", 0, 20, "20/30"), "");
  EXPECT_EQ(CardUsageWarning("LT", 3, 0, "x"), "");
}

class PlayerCardPhoto : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("cardphoto_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The test's name keeps the folders of different tests apart; clearing the folder first stops
    // files left by a run that broke off from answering for this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    // The slash at the end matters, as the expected paths are folder and file name joined with
    // nothing between them.
    folder = dir.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, std::size_t bytes) {
    // The temporary stream closes at the end of the statement, so the full size is on disk before
    // the next call looks. Opening it empties an older file of that name, and binary mode keeps
    // the byte count exact.
    std::ofstream(dir / name, std::ios::binary) << std::string(bytes, 'x');
  }
  std::filesystem::path dir;
  std::string folder;
};

// A picture must be larger than 50 bytes to count. If it is not, the position's drawn figure steps
// in when the generic flag is set; otherwise both results stay empty. A loaded photo leaves Figure
// empty whatever the flag says.
TEST_F(PlayerCardPhoto, SizeThresholdAndGenericFigure) {
  struct Case {
    std::size_t bytes;
    bool generic;
    bool loads;
    std::string figure;
  } cases[] = {
      {40, true, false, "QbImage"}, {40, false, false, ""}, {50, true, false, "QbImage"},
      {50, false, false, ""},       {51, false, true, ""},  {51, true, true, ""},
  };
  for (const Case& c : cases) {
    Write("Smith.JPG", c.bytes);
    // The trailing blanks must be gone before the file is looked up and the path is returned.
    const CardPhotoChoice got = ChooseCardPhoto(folder, "Smith.JPG   ", c.generic, "QB");
    EXPECT_EQ(!got.File.empty(), c.loads) << c.bytes << " " << c.generic;
    if (c.loads) {
      EXPECT_EQ(got.File, folder + "Smith.JPG");
    }
    EXPECT_EQ(got.Figure, c.figure) << c.bytes << " " << c.generic;
  }
}

TEST_F(PlayerCardPhoto, OnlyBarePictureNamesInsideTheFolder) {
  Write("Smith.JPEG", 400);
  Write("smith.png", 400);
  Write("sub/x.jpg", 400);
  // This copy lies one level above the folder, so a name that climbs out would find a picture of
  // sufficient size; an empty result then shows that the name itself was refused.
  std::ofstream(dir.parent_path() / "x.jpg") << std::string(400, 'x');
  EXPECT_EQ(ChooseCardPhoto(folder, "Smith.JPEG", false, "QB").File, folder + "Smith.JPEG");
  EXPECT_TRUE(ChooseCardPhoto(folder, "smith.png", false, "QB").File.empty());
  EXPECT_EQ(ChooseCardPhoto(folder + "sub/", "..\\x.jpg", true, "LB").Figure, "LbImage");
  for (const std::string bad : {"..\\x.jpg", "../x.jpg", "sub/x.jpg", "sub\\x.jpg", "C:x.jpg", "..x.jpg"}) {
    EXPECT_FALSE(CardPhotoNameAccepted(bad)) << bad;
    EXPECT_TRUE(ChooseCardPhoto(folder, bad, false, "QB").File.empty()) << bad;
  }
  // The length 6 keeps the zero byte in the name; without it the string would end after "a".
  EXPECT_FALSE(CardPhotoNameAccepted(std::string("a\0.jpg", 6)));
  // A folder in place of the file, or no file at all, is no photo.
  std::filesystem::create_directories(dir / "Folder.jpg");
  EXPECT_TRUE(ChooseCardPhoto(folder, "Folder.jpg", false, "QB").File.empty());
  EXPECT_EQ(ChooseCardPhoto(folder, "Missing.gif", true, "K").Figure, "KickerImage");
  // An empty name counts as no photo, and a position without a figure of its own falls back to the
  // general one.
  EXPECT_EQ(ChooseCardPhoto(folder, "", true, "??").Figure, "GenericImage");
  // This file lies outside dir, so TearDown does not remove it.
  std::filesystem::remove(dir.parent_path() / "x.jpg");
}

TEST(PlayerCardGuards, BoxDrawnOnlyWhenEveryGuardPasses) {
  CardGuardInputs ok;
  ok.PlayerIndex = 5;
  ok.TeamSlot = 1;
  ok.PlayboxState = "OFFENSE";
  EXPECT_TRUE(CardBoxDrawn(ok));
  CardGuardInputs in = ok;
  in.PlayboxState = "DEFENSE";
  EXPECT_TRUE(CardBoxDrawn(in));
  in = ok, in.PlayerIndex = 100;
  EXPECT_TRUE(CardBoxDrawn(in));

  // Nine copies of an input that passes, each spoiled in one field, so a refusal has a single
  // cause and the printed index tells which. Together with the cases above they fix the player
  // range at 1 to 100.
  std::vector<CardGuardInputs> refused(9, ok);
  refused[0].FieldExpandedForVideo = 1;
  refused[1].HideRealStats = 1;
  refused[2].PlayerIndex = 0;
  refused[3].PlayerIndex = 101;
  refused[4].TeamSlot = 3;
  refused[5].PlayboxState = "KICKOFF";
  refused[6].BothCoachesComputer = true;
  refused[7].ZoomRunning = true;
  refused[8].TeamSlot = 0;
  for (std::size_t i = 0; i < refused.size(); ++i) EXPECT_FALSE(CardBoxDrawn(refused[i])) << i;
}

// The box stands six marker widths from the ball on the side's usual hand, and ten on the other
// hand when it does not fit there. Offence side 1 and defence side 2 go left, the other two right.
// The input is changed step by step, so each result depends on the lines above it.
TEST(PlayerCardPlacement, HorizontalViewSidesAndFallbacks) {
  CardHorizontalPlacement p;
  p.BallLeft = 1000;
  p.MarkerWidth = 300;
  p.FieldWidth = 14000;
  p.BoxWidth = 3685.05;
  // Visiting offence: left of the ball would fall below 1 % of the field width.
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 4000);
  p.BallLeft = 8000;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 8000 - 1800 - 3685.05);
  p.OffenseSide = 2;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 9800);
  p.BallLeft = 12000;  // the right edge would pass 99 % of the field
  // To the right the box would end at 12000 + 1800 + 3685.05 = 17485.05, past 0.99 * 14000 =
  // 13860, so it moves left by ten marker widths and its own width.
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 12000 - 3000 - 3685.05);
  p.Defensive = true;
  p.DefenseSide = 2;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 12000 - 1800 - 3685.05);
  p.BallLeft = 2000;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 5000);
  p.DefenseSide = 1;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 3800);
  p.BallLeft = 12000;
  EXPECT_DOUBLE_EQ(CardBoxLeftHorizontal(p), 12000 - 3000 - 3685.05);
}

TEST(PlayerCardPlacement, BelowTheScoreboardAndBoxSize) {
  // The smallest top allowed is the scoreboard's top plus 1.1 times its height, 0 + 1.1 * 1000 =
  // 1100; a smaller one is raised to it and a larger one kept.
  EXPECT_DOUBLE_EQ(CardBoxTopBelowScoreboard(100, 0, 1000), 1100);
  EXPECT_DOUBLE_EQ(CardBoxTopBelowScoreboard(1100, 0, 1000), 1100);
  EXPECT_DOUBLE_EQ(CardBoxTopBelowScoreboard(1500, 0, 1000), 1500);
  const CardBoxSize s = CardBoxSizeFor(11400);
  EXPECT_NEAR(s.Height, 4913.4, 1e-9);
  EXPECT_NEAR(s.Width, 3685.05, 1e-9);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The comparisons are strict, so rectangles that just share an edge do not overlap.
bool Overlap(const CardRect& a, const CardRect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

TEST(PlayerCardLayout, BoxOfTheGameWindowKeepsItsLinesApart) {
  for (double windowHeight : {11400.0, 6000.0, 20000.0}) {
    const CardBoxSize box = CardBoxSizeFor(windowHeight);
    for (bool wide : {true, false}) {
      const CardLayout c = LayoutPlayerCard(box.Width, box.Height, wide);
      // The order matters: the two exceptions below measure how far part i reaches down into a
      // later part j, so the upper part has to come first. The badge is not listed, as it shares
      // the photo's lower edge.
      std::vector<std::pair<std::string, CardRect>> parts = {
          {"photo", c.Photo},          {"year", c.SeasonYear},       {"line1", c.IdentityLines[0]},
          {"line2", c.IdentityLines[1]}, {"line3", c.IdentityLines[2]}, {"panel", c.RatingsPanel},
          {"career", c.StatLines[4]},  {"stat0", c.StatLines[0]},    {"stat1", c.StatLines[1]},
          {"stat2", c.StatLines[2]},   {"stat3", c.StatLines[3]},    {"matchup", c.Matchup},
          {"nickname", c.Nickname}};
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const CardRect& r = parts[i].second;
        EXPECT_GE(r.Left, 0) << parts[i].first;
        EXPECT_GE(r.Top, 0) << parts[i].first;
        EXPECT_LE(r.Left + r.Width, box.Width + 1e-9) << parts[i].first;
        EXPECT_LE(r.Top + r.Height, box.Height + 1e-9) << parts[i].first;
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          // Statistics lines are stacked 10 twips into each other by design.
          const bool stackedStats = parts[i].first.rfind("stat", 0) == 0 && parts[j].first.rfind("stat", 0) == 0 &&
                                    parts[i].second.Top + parts[i].second.Height - parts[j].second.Top <= 10 + 1e-9;
          // An identity line may reach into the part above it by up to 3 % of that part's height.
          // The photo gets no such allowance and must stay clear.
          const bool stackedLines = parts[i].first != "photo" && parts[j].first.rfind("line", 0) == 0 &&
                                    parts[i].second.Top + parts[i].second.Height - parts[j].second.Top <=
                                        0.03 * parts[i].second.Height + 1e-9;
          if (stackedStats || stackedLines) continue;
          EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
              << parts[i].first << " / " << parts[j].first << " at " << windowHeight;
        }
      }
    }
  }
}

TEST(PlayerCardLayout, KnownPositions) {
  const CardLayout c = LayoutPlayerCard(1000, 2000, true);
  EXPECT_DOUBLE_EQ(c.Name.Width, 960);
  EXPECT_DOUBLE_EQ(c.Name.Left, 20);
  EXPECT_DOUBLE_EQ(c.Name.Top, 20);
  EXPECT_DOUBLE_EQ(c.Photo.Top, 1.5 * 20 + 140);
  EXPECT_DOUBLE_EQ(c.Photo.Height, 560);
  // The lines are 80 high but step by 70, so the third starts two steps down: 1340 + 160 - 20 =
  // 1480.
  EXPECT_DOUBLE_EQ(c.StatLines[2].Top, 0.67 * 2000 + 2 * 80 - 20);
  EXPECT_DOUBLE_EQ(c.StatLines[4].Top, 0.67 * 2000 - 88);
  EXPECT_DOUBLE_EQ(c.Badge.Width, 360);
  EXPECT_DOUBLE_EQ(LayoutPlayerCard(1000, 2000, false).Badge.Width, 160);
  EXPECT_DOUBLE_EQ(c.Badge.Top + c.Badge.Height, c.Photo.Top + c.Photo.Height);
  EXPECT_DOUBLE_EQ(c.Nickname.Top, 2000 - 120 - 20);
  EXPECT_DOUBLE_EQ(c.Logo.Width, 168);
  // The logo ends 10 short of the name line's right edge: 980 - 10 - 168 = 802.
  EXPECT_DOUBLE_EQ(c.Logo.Left, 20 + 960 - 10 - 168);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST(PlayerCardBlocks, PasserBlockRatiosAndZeroDivisors) {
  CardStatLine r;
  r.Completions = 20;
  r.Attempts = 30;
  r.PassYards = 250;
  r.PassTouchdowns = 2;
  r.Interceptions = 1;
  r.RushAttempts = 4;
  r.RushYards = 10;
  r.Fumbles = 1;
  r.TimesSacked = 2;
  r.Receptions = 0;
  // Completions, touchdowns and interceptions are shares of the 30 attempts. The average is per
  // completion, 250 / 20 = 12.5. Sacks are measured against attempts plus sacks, 2 / 32 = 6.25 %,
  // shown as 6.3, and fumbles against rushes plus sacks, 1 / 6 = 16.7 %.
  EXPECT_EQ(CardPasserRatingsBlock(r), "Comp 66.7    TD 6.7    Avg 12.5" + CR + "Int 3.3  Sack 6.3" + CR +
                                           "Rush 4 Avg 2.5" + CR + "Fumble 16.7");
  CardStatLine sackedOnly;
  sackedOnly.TimesSacked = 2;
  // A ratio whose divisor is 0 must read 0.0, while 2 sacks out of 0 + 2 give 100.0.
  EXPECT_EQ(CardPasserRatingsBlock(sackedOnly),
            "Comp 0.0    TD 0.0    Avg 0.0" + CR + "Int 0.0  Sack 100.0" + CR + "Rush 0 Avg 0.0" + CR + "Fumble 0.0");
}

TEST(PlayerCardBlocks, ReceiverBlockAndBadge) {
  CardStatLine r;
  r.Receptions = 50;
  r.ReceivingYards = 600;
  CardReceiverInputs in;
  in.ReceivingRating = 7;
  in.OwnCode = "WR";
  in.SlotLabel = "WR";
  in.Run = 3;
  in.Pass = 11;
  in.Star = "*";
  CardRatingsText t = CardReceiverRatings(in, r);
  // No rushing style is set, so the rushing line stays empty but keeps its line break. Unlike on a
  // blocker's card, "10+" carries the star here.
  EXPECT_EQ(t.Block, "Receiving:  7  Avg 12.0" + CR + CR + "Fumble 0.0" + CR + "Block: Run  3*  Pass 10+*");
  EXPECT_EQ(t.Badge, "Rec 7");

  r.RushAttempts = 100;
  r.RushYards = 450;
  r.Fumbles = 3;
  in.ReceivingRating = 11;
  in.OwnCode = "RB";
  in.SlotLabel = "RB";
  in.RushingStyle = "B";
  in.ShortYardage = 4;
  in.Breakaway = 2;
  in.Run = 11;
  in.Star = "";
  t = CardReceiverRatings(in, r);
  // Fumbles are counted against rushes plus receptions: 3 / (100 + 50) = 2.0 %. The badge turns to
  // yards a carry, 450 / 100 = 4.5.
  EXPECT_EQ(t.Block, "Receiving: 10+  Avg 12.0" + CR + "Rush:Both  Short 4  Break 2" + CR + "Fumble 2.0" + CR +
                         "Block: Run 10+  Pass 10+");
  EXPECT_EQ(t.Badge, "Rush 4.5");
  in.SlotLabel = "WR";  // the rushing badge is for an "RB" slot only
  EXPECT_EQ(CardReceiverRatings(in, r).Badge, "Rec 10+");
}

// With the defensive flag the code is ignored. "QB-RB" gives the passer's table, and "RB-TE" the
// rusher's even with 10 catches to 3 rushes. For a plain "RB" the figures decide: those 10 catches
// give the receiver's table, but 11 rushes to 10 catches give the rusher's.
TEST(PlayerCardTables, TableChoiceHeadersAndRows) {
  CardStatLine catches;
  catches.Receptions = 10;
  catches.RushAttempts = 3;
  CardStatLine carries;
  carries.RushAttempts = 11;
  carries.Receptions = 10;
  struct Case {
    bool defensive;
    std::string code;
    CardStatLine real;
    CardTable table;
  } cases[] = {
      {false, "WR", catches, CardTable::Receiver}, {false, "RB", catches, CardTable::Receiver},
      {false, "RB", carries, CardTable::Rusher},   {false, "TE-WR", carries, CardTable::Rusher},
      {false, "RB-TE", catches, CardTable::Rusher}, {false, "G-T", catches, CardTable::Lineman},
      {false, "QB-RB", catches, CardTable::Passer}, {false, "K", catches, CardTable::None},
      {true, "QB", catches, CardTable::Defense},
  };
  for (const Case& c : cases) EXPECT_EQ(CardTableFor(c.defensive, c.code, c.real), c.table) << c.code;

  CardStatLine runner;
  runner.RushAttempts = 20;
  runner.RushYards = 246;  // 12.3 a carry, wider than its column: shown whole
  runner.RushLong = 45;
  runner.RushTouchdowns = 3;
  runner.Receptions = 4;
  runner.ReceivingYards = 30;
  EXPECT_EQ(CardTableHeader(CardTable::Rusher, false), "  Rush  Yds Avg Lg Td  Rec  Avg");
  // The second argument picks the row's letter: 1 gives R, 2 gives C and 3 gives G. The receiver's
  // table shows the same figures with the catches first and the rushes last.
  EXPECT_EQ(CardTableRow(CardTable::Rusher, 1, runner, 0, false, false), " R  20  246 12.3 45  3    4  7.5");
  EXPECT_EQ(CardTableRow(CardTable::Receiver, 2, runner, 0, false, false), " C   4   30  7.5  0  0  20 12.3");

  CardStatLine lineman;
  lineman.Games = 12;
  lineman.BigHoles = 30;
  lineman.SacksAllowed = 2;
  lineman.BadRuns = 5;
  lineman.Penalties = 1;
  // The fifth argument moves the blocking figures between rows. While it is false they stand in
  // row C and row G is bare; when it is true they stand in row G, and row R shows just the games.
  EXPECT_EQ(CardTableRow(CardTable::Lineman, 1, lineman, 0, true, false), " R  12");
  EXPECT_EQ(CardTableRow(CardTable::Lineman, 2, lineman, 0, false, false), " C  12    30   2     5   1");
  EXPECT_EQ(CardTableRow(CardTable::Lineman, 3, lineman, 0, false, false), " G ");
  EXPECT_EQ(CardTableRow(CardTable::Lineman, 3, lineman, 0, true, false), " G  12    30   2     5   1");

  CardStatLine defender;
  defender.Tackles = 80;
  defender.Sacks = 5;
  defender.DefInterceptions = 2;
  EXPECT_EQ(CardTableHeader(CardTable::Defense, false), "    Tk  Sk Hur Stf Def  FF Int ");
  EXPECT_EQ(CardTableRow(CardTable::Defense, 1, defender, 0, false, false), " R  80   5   0   0   0   0   2");
  EXPECT_EQ(CardTableRow(CardTable::None, 1, defender, 0, false, false), "");
  EXPECT_EQ(CardTableHeader(CardTable::None, false), "");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The input keeps its values from step to step, so moving or removing a step changes later
// results; that is why CoverHeight is put back to 6000 after the short panel.
TEST(PlayerCardPlacement, VerticalViewFollowsTheBall) {
  CardVerticalPlacement p;
  p.WindowHeight = 11400;
  p.BoxHeight = 4913.4;
  p.MarkerHeight = 300;
  p.CoverHeight = 6000;
  p.BallHeight = 120;
  p.YardsToGoal = 40;
  // Offence, ball low on the field: the box stands above the ball.
  p.BallTop = 8000;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 8000 - 4913.4);
  // Ball near the top: below the ball by eight marker heights.
  p.BallTop = 1500;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 1500 + 2400);
  // A short cover panel leaves no room below: above the ball, raised to 0.09 of the window.
  p.CoverHeight = 3000;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 0.09 * 11400);
  p.CoverHeight = 6000;
  // Inside the ten: below the ball by 7.5 marker heights.
  p.YardsToGoal = 10;
  p.BallTop = 2000;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 2000 + 2250);
  // Defence: next to the ball while twice the cover panel reaches below the box.
  p.Defensive = true;
  p.YardsToGoal = 20;
  p.BallTop = 1200;
  p.CoverHeight = 5000;
  // Twice the cover panel is 10000, well below the box's lower edge at 1200 + 4913.4 = 6113.4.
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 1200);
  // Never above 0.09 of the window; the spotlight takes the fixed first placement.
  p.BallTop = 100;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 0.09 * 11400);
  p.Spotlight = true;
  p.BallTop = 8000;
  EXPECT_DOUBLE_EQ(CardBoxTopVertical(p), 0.1 * 11400);
}

}  // namespace
}  // namespace gv
