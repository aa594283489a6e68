/*
 * Checks the choices behind the team-choice window without opening one: the sorted team list, the
 * caption, a team's title, the check of the two chosen teams and the test for whether a game
 * window is wanted. Each function is called directly with plain values, and team names come from a
 * small lookup that stands for the league. Nothing is shared between the tests, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameSetupState.h"
#include "mainwindow/GameTeams.h"

namespace gv {
namespace {

// The map is captured by value, so the returned function stays valid after the caller's braces are
// gone. A number that is not in the map gives an empty name, which is how a test marks a team
// number as unused.
std::function<std::string(int)> Names(std::map<int, std::string> names) {
  return [names](int n) {
    const auto it = names.find(n);
    return it == names.end() ? std::string() : it->second;
  };
}

// The order is by character code, so capitals come before small letters: 'B' (66), 'Z' (90), 'a'
// (97) gives 12, 3, 7. Number 20 holds only blanks and counts as unused.
TEST(GameTeamsList, SortedByCharacterCodeSkippingUnusedNumbers) {
  EXPECT_EQ(TeamNumbersByName(Names({{3, "Zeta"}, {7, "alpha"}, {12, "Beta  "}, {20, "   "}})),
            (std::vector<int>{12, 3, 7}));
  // Equal names both appear.
  EXPECT_EQ(TeamNumbersByName(Names({{192, "Same"}, {1, "Same"}, {5, "Other"}})).size(), 3u);
  EXPECT_TRUE(TeamNumbersByName(Names({})).empty());
}

TEST(GameTeamsList, Captions) {
  EXPECT_EQ(GameTeamsCaption("E"), "Choose teams for an exhibition game.");
  EXPECT_EQ(GameTeamsCaption("L"), "Choose teams for an unscheduled league game.");
  EXPECT_EQ(GameTeamsCaption("E", true), "Choose teams for a scenario game.");
}

// The record appears only for a league title with at least one game, and the ties only when there
// are some. "1985 Chicago" keeps the year in its name, while the leading 0 of "0 Hour" is no year,
// so 2024 goes in front.
TEST(GameTeamsTitle, SeasonYearAndRecord) {
  struct Case {
    const char* name;
    int wins, losses, ties;
    bool league;
    const char* title;
  };
  const Case cases[] = {{"Brixton        ", 9, 7, 1, true, "2024 Brixton  (9-7-1)  "},
                        {"Brixton", 9, 7, 0, true, "2024 Brixton  (9-7)  "},
                        {"Brixton", 0, 0, 0, true, "2024 Brixton  "},
                        {"Brixton", 9, 7, 1, false, "2024 Brixton  "},
                        {"1985 Chicago", 15, 1, 0, true, "1985 Chicago  (15-1)  "},
                        {"0 Hour", 0, 0, 0, false, "2024 0 Hour  "}};
  for (const Case& c : cases) {
    TeamRecord t;
    t.LocationName = c.name;
    t.SeasonYear = 2024;
    t.Wins = static_cast<uint8_t>(c.wins);
    t.Losses = static_cast<uint8_t>(c.losses);
    t.Ties = static_cast<uint8_t>(c.ties);
    EXPECT_EQ(GameTeamTitle(t, c.league), c.title) << c.name;
  }
}

// A number without a name, such as 3, is refused except in an exhibition. Number 0 is refused even
// there, and the same team twice passes only there.
TEST(GameTeamsPlay, ChoiceChecks) {
  const auto names = Names({{1, "Brixton"}, {2, "Calder"}});
  struct Case {
    int visiting, home;
    bool exhibition;
    std::string message;
  };
  const Case cases[] = {{1, 2, false, ""},
                        {1, 1, false, SameTeamsMessage},
                        {1, 1, true, ""},
                        {0, 2, false, SelectTwoTeamsMessage},
                        {1, 0, true, SelectTwoTeamsMessage},
                        {1, 3, false, SelectTwoTeamsMessage},
                        {1, 3, true, ""},
                        {1, 193, false, SelectTwoTeamsMessage}};
  for (const Case& c : cases)
    EXPECT_EQ(CheckGameTeamsChoice(c.visiting, c.home, c.exhibition, names), c.message)
        << c.visiting << " " << c.home << " " << c.exhibition;
}

// The mark needs both the flag and two different folders. One "H" coach is enough for a game
// window; with two "C" coaches the speed decides, and its trailing blanks do not matter.
TEST(GameTeamsPlay, CrossFolderMarkAndGameWindow) {
  EXPECT_EQ(CrossFolderExhibitionMark(true, "C:\\A", "C:\\B"), "Y");
  EXPECT_EQ(CrossFolderExhibitionMark(true, "C:\\A", "C:\\A"), "N");
  EXPECT_EQ(CrossFolderExhibitionMark(false, "C:\\A", "C:\\B"), "N");
  EXPECT_TRUE(GameWindowWanted("H", "C", "INSTANT"));
  EXPECT_TRUE(GameWindowWanted("C", "H", "INSTANT"));
  EXPECT_TRUE(GameWindowWanted("C", "C", "REGULAR   "));
  EXPECT_FALSE(GameWindowWanted("C", "C", "INSTANT"));
  EXPECT_FALSE(GameWindowWanted("C", "C", "FAST"));
}

}  // namespace
}  // namespace gv
