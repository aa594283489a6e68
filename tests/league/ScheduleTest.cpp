#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/ScheduleChanges.h"
#include "platform/FileStamp.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

void PutI16(std::string& s, std::size_t off, int v) {
  s[off] = static_cast<char>(v & 0xFF);
  s[off + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void PutText(std::string& s, std::size_t off, const std::string& text) { s.replace(off, text.size(), text); }

ScheduleGame Game(uint8_t week, uint8_t visitor, uint8_t home, const std::string& status = "U") {
  ScheduleGame g;
  g.Status = status;
  g.Week = week;
  g.VisitorTeam = visitor;
  g.VisitorCoach = "C";
  g.HomeTeam = home;
  g.HomeCoach = "H";
  g.BoxFormatYear = ScheduleFormatWord;
  return g;
}

ScheduleGameDetail Detail(const std::string& star) {
  ScheduleGameDetail d;
  d.Marker = ScheduleGameDetail::InitialisedMarker;
  d.StarLine = star;
  return d;
}

// A league folder on drive C: whose every team number is in use, and the program folder,
// with another folder current.
class ScheduleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
    MakeFolder("C:\\.gridvane");
    MakeFolder("C:\\league");
    MakeFolder("C:\\elsewhere");
    Folders.ProgramFolder = "C:\\.gridvane";
    Folders.LeagueFolder = "C:\\league\\";
    League.TeamNamesLeagueFolder = Folders.LeagueFolder;
    ChDir("C:\\elsewhere");
  }

  static void WriteSked(const std::string& bytes) { test::WriteHostFile("league/SKED", bytes); }
  static std::string Sked() { return test::ReadHostFile("league/SKED"); }
  static std::string Sked2() { return test::ReadHostFile("league/SKED2"); }

  // Puts games (and their summaries) into the arrays as a caller would before saving.
  static void SetGames(const std::vector<ScheduleGame>& games) {
    for (std::size_t i = 0; i < games.size(); ++i) {
      Schedule.ScheduleGames[static_cast<long>(i) + 1] = games[i];
      Schedule.ScheduleGameDetails[static_cast<long>(i) + 1] = Detail("star of game " + std::to_string(i + 1));
    }
    Schedule.ScheduleGameCount = static_cast<int32_t>(games.size());
  }

  // Week, visitor and home team of every record of "SKED".
  static std::vector<std::vector<int>> FileGames() {
    const std::string s = Sked();
    std::vector<std::vector<int>> out;
    for (std::size_t at = 0; at + 350 <= s.size(); at += 350) {
      out.push_back({static_cast<uint8_t>(s[at + 1]), static_cast<uint8_t>(s[at + 2]), static_cast<uint8_t>(s[at + 4])});
    }
    return out;
  }
};

// ---- record layouts ----

TEST(ScheduleRecords, GameFieldsSitAtTheirOffsets) {
  std::string b(350, '\0');
  PutText(b, 0, "P");
  b[1] = 7;
  b[2] = 12;
  PutText(b, 3, "H");
  b[4] = static_cast<char>(190);
  PutText(b, 5, "C");
  PutText(b, 6, "21-17");
  PutI16(b, 11, 2005);
  PutText(b, 13, "Smith 22-31 288 yds");
  PutText(b, 53, "Line two");
  PutText(b, 93, "Line three");
  PutText(b, 133, "Line four");
  PutText(b, 173, "Line five");
  PutI16(b, 213, 417);
  b[215] = 99;
  b[216] = 3;
  b[217] = 99;
  b[218] = 5;
  b[219] = 6;
  b[220] = 1;
  b[221] = 2;
  b[222] = 0;
  b[223] = 1;
  PutText(b, 224, "Moved to Monday");
  b[342] = 'x';  // past the image: no field of its own

  ScheduleGame g;
  DecodeRecord(reinterpret_cast<const uint8_t*>(b.data()), g);
  EXPECT_EQ(g.Status, "P");
  EXPECT_EQ(g.Week, 7);
  EXPECT_EQ(g.VisitorTeam, 12);
  EXPECT_EQ(g.VisitorCoach, "H");
  EXPECT_EQ(g.HomeTeam, 190);
  EXPECT_EQ(g.HomeCoach, "C");
  EXPECT_EQ(g.FinalScore, "21-17");
  EXPECT_EQ(g.BoxFormatYear, 2005);
  EXPECT_EQ(g.SummaryText1, "Smith 22-31 288 yds");
  EXPECT_EQ(g.SummaryText2, "Line two");
  EXPECT_EQ(g.SummaryText3, "Line three");
  EXPECT_EQ(g.SummaryText4, "Line four");
  EXPECT_EQ(g.SummaryText5, "Line five");
  EXPECT_EQ(g.BoxNumber, 417);
  EXPECT_EQ(g.WeekdayMarker, 99);
  EXPECT_EQ(g.Weekday, 3);
  EXPECT_EQ(g.RecordsStoredMarker, 99);
  EXPECT_EQ(g.WinsBefore[1], 5);
  EXPECT_EQ(g.WinsBefore[2], 6);
  EXPECT_EQ(g.LossesBefore[1], 1);
  EXPECT_EQ(g.LossesBefore[2], 2);
  EXPECT_EQ(g.TiesBefore[1], 0);
  EXPECT_EQ(g.TiesBefore[2], 1);
  EXPECT_EQ(g.GameNote, "Moved to Monday");

  // Written back over the same bytes, the record is unchanged.
  std::string again = b;
  EncodeRecord(g, reinterpret_cast<uint8_t*>(again.data()));
  EXPECT_EQ(again, b);
}

TEST(ScheduleRecords, GameRoundTrip) {
  ScheduleGame g = Game(50, 192, 1, "N");
  g.FinalScore = "99-98";
  g.SummaryText1 = std::string(40, 'a');
  g.SummaryText5 = "five";
  g.BoxNumber = -2;
  g.Weekday = 7;
  g.WinsBefore[2] = 255;
  g.TiesBefore[1] = 3;
  g.GameNote = std::string(118, 'n');
  ScheduleGame back;
  DecodeRecord(EncodeRecord(g).data(), back);
  EXPECT_EQ(back, g);
}

TEST(ScheduleRecords, DetailFieldsSitAtTheirOffsets) {
  std::string b(10000, '\0');
  b[0] = 99;
  PutText(b, 1, "Player of the game: J. Doe");
  b[61] = 2;
  b[62] = 45;
  b[63] = 3;
  PutText(b, 64, "1st Q: first score");
  PutText(b, 64 + 100 * 49, "last scoring line");
  PutText(b, 5064, "visitor leader 1");
  PutText(b, 5064 + 100, "home leader 1");
  PutText(b, 5064 + 100 * 19, "home leader 10");
  b[7064] = 'z';  // the space after the image belongs to no field

  ScheduleGameDetail d;
  DecodeRecord(reinterpret_cast<const uint8_t*>(b.data()), d);
  EXPECT_EQ(d.Marker, 99);
  EXPECT_EQ(d.StarLine, "Player of the game: J. Doe");
  EXPECT_EQ(d.StarSide, 2);
  EXPECT_EQ(d.StarPlayer, 45);
  EXPECT_EQ(d.ScoringLineCount, 3);
  EXPECT_EQ(d.ScoringLines[1], "1st Q: first score");
  EXPECT_EQ(d.ScoringLines[50], "last scoring line");
  EXPECT_EQ(d.LeaderLines[0], "visitor leader 1");
  EXPECT_EQ(d.LeaderLines[1], "home leader 1");
  EXPECT_EQ(d.LeaderLines[19], "home leader 10");

  std::string again = b;
  EncodeRecord(d, reinterpret_cast<uint8_t*>(again.data()));
  EXPECT_EQ(again, b);
}

TEST(ScheduleRecords, DetailRoundTrip) {
  ScheduleGameDetail d = Detail(std::string(60, 's'));
  d.StarSide = 1;
  d.StarPlayer = 100;
  d.ScoringLineCount = 50;
  for (long i = 1; i <= 50; ++i) d.ScoringLines[i] = "score " + std::to_string(i);
  for (long i = 0; i <= 19; ++i) d.LeaderLines[i] = std::string(100, static_cast<char>('A' + i));
  ScheduleGameDetail back;
  DecodeRecord(EncodeRecord(d).data(), back);
  EXPECT_EQ(back, d);
}

TEST(ScheduleTables, BehaveAsBlankEntriesAndKeepStoredEntriesInPlace) {
  GrowingTable<ScheduleGame, MaxScheduleGames> games;
  const auto& view = games;
  EXPECT_EQ(view[MaxScheduleGames], ScheduleGame());
  EXPECT_EQ(games.Stored(), 0);

  ScheduleGame& first = games[1];
  first.Week = 9;
  games[4000].Week = 10;  // growing past the stored entries moves none of them
  EXPECT_EQ(first.Week, 9);
  EXPECT_EQ(&first, &games[1]);
  EXPECT_EQ(games[3999], ScheduleGame());
  EXPECT_EQ(games.Stored(), 4000);

  games.ClearFrom(2);
  EXPECT_EQ(games.Stored(), 1);
  EXPECT_EQ(games[4000], ScheduleGame());
  EXPECT_EQ(first.Week, 9);
}

TEST(ScheduleTables, CopyingTheFirstEntriesWritesThemAndLeavesTheRest) {
  struct Case {
    const char* what;
    long storedBefore;  // entries stored before the copy, each of week 40 + its number
    long count;         // entries asked for
    long copied;        // entries that are copies afterwards
    long stored;        // entries stored afterwards
  };
  const Case cases[] = {
      {"an empty table", 0, 3, 3, 3},
      {"fewer stored than copied", 2, 3, 3, 3},
      {"more stored than copied", 5, 3, 3, 5},
      {"more asked for than given", 0, 9, 4, 4},
      {"nothing asked for", 2, 0, 0, 2},
  };
  std::vector<ScheduleGame> from(4);
  for (std::size_t k = 0; k < from.size(); ++k) {
    from[k].Week = static_cast<uint8_t>(k + 1);
    from[k].GameNote = "game " + std::to_string(k + 1);
  }
  for (const Case& c : cases) {
    GrowingTable<ScheduleGame, MaxScheduleGames> games;
    for (long i = 1; i <= c.storedBefore; ++i) games[i].Week = static_cast<uint8_t>(40 + i);
    games.CopyFirst(from, c.count);
    EXPECT_EQ(games.Stored(), c.stored) << c.what;
    for (long i = 1; i <= c.stored; ++i) {
      if (i <= c.copied) {
        EXPECT_EQ(games[i], from[static_cast<std::size_t>(i - 1)]) << c.what << ", entry " << i;
      } else {
        EXPECT_EQ(games[i].Week, 40 + i) << c.what << ", entry " << i;
      }
    }
  }
}

// A table copied under version numbers holds, after every step, what a table copied plainly
// holds and what a plain list of the stored entries holds: an entry is left uncopied only
// while it is a copy of the item's same version, and an entry touched again is blank.
TEST(ScheduleTables, ACopyUnderVersionsHoldsWhatAPlainCopyHolds) {
  enum class Op { Copy, Write, Change, Clear, Remake, Touch };
  struct Step {
    Op op;
    long n;  // entries copied, entry written, changed or touched, first entry cleared
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"copied twice from the same items", {{Op::Copy, 4}, {Op::Copy, 4}}},
      {"an entry written between two copies", {{Op::Copy, 4}, {Op::Write, 2}, {Op::Copy, 4}}},
      {"the first and the last entry written", {{Op::Copy, 4}, {Op::Write, 1}, {Op::Write, 4}, {Op::Copy, 4}}},
      {"an item changed between two copies", {{Op::Copy, 4}, {Op::Change, 3}, {Op::Copy, 4}}},
      {"the table remade and copied again", {{Op::Copy, 4}, {Op::Remake, 0}, {Op::Copy, 4}}},
      {"an entry written before the table is remade", {{Op::Copy, 4}, {Op::Write, 2}, {Op::Remake, 0}, {Op::Copy, 4}}},
      {"an entry touched in a remade table", {{Op::Copy, 4}, {Op::Remake, 0}, {Op::Touch, 3}}},
      {"fewer copied into a remade table", {{Op::Copy, 4}, {Op::Remake, 0}, {Op::Copy, 2}}},
      {"an entry touched past a copy into a remade table", {{Op::Copy, 4}, {Op::Remake, 0}, {Op::Copy, 2}, {Op::Touch, 4}}},
      {"entries cleared and touched again", {{Op::Copy, 4}, {Op::Clear, 2}, {Op::Touch, 4}}},
      {"entries cleared and copied again", {{Op::Copy, 4}, {Op::Clear, 1}, {Op::Copy, 3}}},
      {"entries cleared, touched and copied again", {{Op::Copy, 4}, {Op::Clear, 1}, {Op::Touch, 2}, {Op::Copy, 4}}},
      {"more asked for than given", {{Op::Copy, 6}, {Op::Change, 1}, {Op::Copy, 6}}},
  };
  using Table = GrowingTable<ScheduleGameDetail, MaxScheduleGames>;
  for (const Case& c : cases) {
    std::vector<ScheduleGameDetail> items(4);
    std::vector<uint64_t> versions(4);
    uint64_t lastVersion = 1000;
    for (std::size_t k = 0; k < items.size(); ++k) {
      items[k] = Detail("star " + std::to_string(k + 1));
      items[k].LeaderLines[5] = std::string(90, static_cast<char>('a' + k));
      versions[k] = ++lastVersion;
    }
    std::optional<Table> versioned(std::in_place), plain(std::in_place);
    std::vector<ScheduleGameDetail> stored;  // the entries both tables store, as a plain list
    const auto touch = [&](long n) {
      if (static_cast<long>(stored.size()) < n) stored.resize(static_cast<std::size_t>(n));
      return &stored[static_cast<std::size_t>(n - 1)];
    };
    for (const Step& step : c.steps) {
      switch (step.op) {
        case Op::Copy: {
          versioned->CopyFirst(items, versions, step.n);
          plain->CopyFirst(items, step.n);
          const long copied = std::min(step.n, static_cast<long>(items.size()));
          for (long i = 1; i <= copied; ++i) *touch(i) = items[static_cast<std::size_t>(i - 1)];
          break;
        }
        case Op::Write:
          for (Table* t : {&*versioned, &*plain}) (*t)[step.n].ScoringLines[7] = "written";
          touch(step.n)->ScoringLines[7] = "written";
          break;
        case Op::Change:
          items[static_cast<std::size_t>(step.n - 1)].StarLine = "changed";
          versions[static_cast<std::size_t>(step.n - 1)] = ++lastVersion;
          break;
        case Op::Clear:
          versioned->ClearFrom(step.n);
          plain->ClearFrom(step.n);
          if (static_cast<long>(stored.size()) >= step.n) stored.resize(static_cast<std::size_t>(step.n - 1));
          break;
        case Op::Remake:
          // As a reset of the program state remakes it where it stands.
          versioned.reset();
          versioned.emplace();
          plain.reset();
          plain.emplace();
          stored.clear();
          break;
        case Op::Touch:
          EXPECT_EQ((*versioned)[step.n], *touch(step.n)) << c.what;
          EXPECT_EQ((*plain)[step.n], *touch(step.n)) << c.what;
          break;
      }
      ASSERT_EQ(versioned->Stored(), static_cast<long>(stored.size())) << c.what;
      ASSERT_EQ(plain->Stored(), static_cast<long>(stored.size())) << c.what;
      const Table& v = *versioned;
      const Table& p = *plain;
      for (long i = 1; i <= 6; ++i) {
        const ScheduleGameDetail expected =
            i <= static_cast<long>(stored.size()) ? stored[static_cast<std::size_t>(i - 1)] : ScheduleGameDetail{};
        EXPECT_EQ(v[i], expected) << c.what << ", entry " << i;
        EXPECT_EQ(p[i], expected) << c.what << ", entry " << i;
      }
    }
  }
}

TEST(ScheduleTables, CopiesAndAssignmentsHoldTheStoredEntriesOnly) {
  GrowingTable<ScheduleGame, MaxScheduleGames> games;
  for (long i = 1; i <= 5; ++i) games[i].Week = static_cast<uint8_t>(i);
  games.ClearFrom(3);
  const GrowingTable<ScheduleGame, MaxScheduleGames> copy = games;
  EXPECT_EQ(copy.Stored(), 2);
  EXPECT_EQ(copy[3], ScheduleGame());

  GrowingTable<ScheduleGame, MaxScheduleGames> assigned;
  for (long i = 1; i <= 4; ++i) assigned[i].Week = 40;
  ScheduleGame& first = assigned[1];
  assigned = copy;  // written over in place
  EXPECT_EQ(&first, &assigned[1]);
  EXPECT_EQ(assigned.Stored(), 2);
  EXPECT_EQ(first.Week, 1);
  EXPECT_EQ(std::as_const(assigned)[4], ScheduleGame());

  GrowingTable<ScheduleGame, MaxScheduleGames> moved = std::move(assigned);
  EXPECT_EQ(moved.Stored(), 2);
  EXPECT_EQ(moved[2].Week, 2);
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Stored(), 2);
  EXPECT_EQ(assigned[1].Week, 1);
}

// ---- loading ----

TEST_F(ScheduleFiles, GameCountRoundsATrailingPartialRecordOfMoreThan87BytesUp) {
  struct Case {
    int bytes;
    int games;
  };
  for (const Case c : {Case{3588, 11}, Case{3587, 10}, Case{3500, 10}, Case{350, 1}, Case{88, 1}, Case{87, 0}}) {
    std::string file(static_cast<std::size_t>(c.bytes), '\0');
    PutI16(file, 11, 2005);
    WriteSked(file);
    LoadSchedule();
    EXPECT_EQ(Schedule.ScheduleGameCount, c.games) << c.bytes << " bytes";
    EXPECT_EQ(Schedule.ScheduleLoadedCount, c.games) << c.bytes << " bytes";
  }
}

TEST_F(ScheduleFiles, MissingFilesLoadNoGames) {
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
  EXPECT_EQ(Schedule.ScheduleLoadedCount, 0);
  EXPECT_TRUE(FileExists("C:\\league\\SKED"));
  EXPECT_EQ(FileLength("C:\\league\\SKED"), 0);
}

TEST_F(ScheduleFiles, GamesLoadWithTheirSummariesAndAnEmptySked2IsNoError) {
  std::string file;
  for (int week : {1, 1, 2}) {
    ScheduleGame g = Game(static_cast<uint8_t>(week), 3, 4, "P");
    g.FinalScore = "10-" + std::to_string(week);
    file += Bytes(EncodeRecord(g));
  }
  WriteSked(file);
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 3);
  EXPECT_EQ(Schedule.ScheduleGames[3].FinalScore, "10-2");
  // No summary was stored yet: each reads as initialised and blank.
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(Schedule.ScheduleGameDetails[i], Detail(""));
}

TEST_F(ScheduleFiles, ASummaryWithoutItsMarkerReadsBlank) {
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 3, 4))));
  ScheduleGameDetail old;  // written by an older edition: lines, but no marker
  old.StarLine = "old star";
  old.ScoringLineCount = 4;
  old.ScoringLines[1] = "old score";
  old.LeaderLines[3] = "old leader";
  ScheduleGameDetail current = Detail("current star");
  current.ScoringLines[2] = "kept";
  test::WriteHostFile("league/SKED2", Bytes(EncodeRecord(old)) + Bytes(EncodeRecord(current)));
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameDetails[1], Detail(""));
  EXPECT_EQ(Schedule.ScheduleGameDetails[2], current);
}

// A summary's texts hold no control character and no delete character before their first zero
// byte. One such byte in any place of a text (each of the first seventeen places of a line, its
// last place, the star line's last) makes the file's summaries read blank, its other games'
// too; a character from the blank up, one above the delete character, or a control character
// after a zero byte (which ends the text) leaves them as written.
TEST_F(ScheduleFiles, ASummaryWithAControlCharacterInAnyPlaceOfItsTextsReadsBlank) {
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 3, 4))));
  ScheduleGameDetail written = Detail(std::string(60, 'S'));
  written.ScoringLineCount = 1;
  written.ScoringLines[1] = std::string(100, 'x');
  written.LeaderLines[0] = std::string(100, 'y');
  const std::string clean = Bytes(EncodeRecord(written));
  constexpr std::size_t star = 1, scoring = 64, leader = 5064;
  struct Case {
    std::vector<std::pair<std::size_t, uint8_t>> bytes;  // (offset in record 1, byte)
    bool blank;
  };
  std::vector<Case> cases;
  for (std::size_t place = 0; place < 17; ++place)
    for (const uint8_t byte : {0x01, 0x1F, 0x7F}) cases.push_back({{{scoring + place, byte}}, true});
  cases.push_back({{{scoring + 99, 0x09}}, true});
  cases.push_back({{{leader + 99, 0x7F}}, true});
  cases.push_back({{{star + 59, 0x0A}}, true});
  for (const uint8_t byte : {0x20, 0x7E, 0x80, 0xFF}) cases.push_back({{{scoring + 5, byte}}, false});
  cases.push_back({{{scoring + 3, 0x00}, {scoring + 9, 0x01}}, false});
  cases.push_back({{{scoring + 12, 0x00}, {scoring + 13, 0x7F}}, false});
  for (const Case& c : cases) {
    std::string first = clean;
    for (const auto& [at, byte] : c.bytes) first[at] = static_cast<char>(byte);
    test::WriteHostFile("league/SKED2", first + clean);
    LoadSchedule();
    const std::string where = "byte " + std::to_string(static_cast<int>(c.bytes.back().second)) + " at " +
                              std::to_string(c.bytes.back().first);
    if (c.blank) {
      EXPECT_EQ(Schedule.ScheduleGameDetails[1], Detail("")) << where;
      EXPECT_EQ(Schedule.ScheduleGameDetails[2], Detail("")) << where;
    } else {
      EXPECT_EQ(Schedule.ScheduleGameDetails[2], written) << where;
      EXPECT_EQ(Schedule.ScheduleGameDetails[1].LeaderLines[0], written.LeaderLines[0]) << where;
    }
  }
}

TEST_F(ScheduleFiles, GamesOfTeamsNotInUseAreMarkedInMemoryOnly) {
  League.TeamCityNames[9] = "";
  const std::string file = Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 9, 2))) +
                           Bytes(EncodeRecord(Game(1, 3, 9, "P"))) + Bytes(EncodeRecord(Game(1, 0, 2))) +
                           Bytes(EncodeRecord(Game(1, 193, 2)));
  WriteSked(file);
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  for (long i = 2; i <= 5; ++i) EXPECT_EQ(Schedule.ScheduleGames[i].Status, "E") << "game " << i;
  EXPECT_EQ(Sked(), file);
}

TEST_F(ScheduleFiles, TeamsInUseAreThoseTheLeagueHasCityNamesFor) {
  League.TeamCityNames[9].clear();
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 9, 2))));
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "E");
}

// A team is told in use or not once a load, and the answer holds for each of its games, as
// visitor and as home team, wherever they stand in the schedule.
TEST_F(ScheduleFiles, EachGameOfATeamNotInUseIsMarkedWhereverItPlays) {
  League.TeamCityNames[4] = "   ";
  League.TeamCityNames[9].clear();
  struct Case {
    int visitor, home;
    const char* status;
  };
  const Case cases[] = {{1, 2, "U"}, {4, 1, "E"}, {2, 1, "U"}, {1, 4, "E"}, {9, 4, "E"}, {3, 1, "U"}, {2, 9, "E"}, {4, 2, "E"}};
  std::string file;
  for (const Case& c : cases)
    file += Bytes(EncodeRecord(Game(1, static_cast<uint8_t>(c.visitor), static_cast<uint8_t>(c.home))));
  WriteSked(file);
  LoadSchedule();
  for (long i = 1; i <= static_cast<long>(std::size(cases)); ++i) {
    const Case& c = cases[i - 1];
    EXPECT_EQ(Schedule.ScheduleGames[i].Status, c.status) << c.visitor << " at " << c.home;
  }
}

TEST_F(ScheduleFiles, ALaterLoadLeavesNoGameOfAnEarlierScheduleBehind) {
  std::string big;
  for (int i = 0; i < 10; ++i) big += Bytes(EncodeRecord(Game(1, 5, 6, "P")));
  WriteSked(big);
  test::WriteHostFile("league/SKED2", Bytes(EncodeRecord(Detail("earlier"))));
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 10);

  WriteSked(Bytes(EncodeRecord(Game(2, 7, 8))));
  test::WriteHostFile("league/SKED2", "");
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 1);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorTeam, 7);
  EXPECT_EQ(Schedule.ScheduleGames[2], ScheduleGame());
  EXPECT_EQ(Schedule.ScheduleGameDetails[2], ScheduleGameDetail());
}

// ---- the league's own team names ---------------------------------------------------------

// With another league's names in memory, a load marks no game as one of a team not in use
// and a save writes nothing, so no game of the league is lost; a coach change waits for the
// league's names.
TEST_F(ScheduleFiles, AgainstAnotherLeaguesNamesNothingIsMarkedOrSavedAndCoachChangesWait) {
  for (int t = 3; t <= MaxTeamNumber; ++t) League.TeamCityNames[t].clear();  // the other league: teams 1, 2
  League.TeamNamesLeagueFolder = "C:\\other\\";
  const std::string sked = Bytes(EncodeRecord(Game(1, 5, 6))) + Bytes(EncodeRecord(Game(2, 1, 5)));
  WriteSked(sked);

  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleLoadedCount, 2);
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "U");
  EXPECT_FALSE(SaveSchedule());
  EXPECT_EQ(Sked(), sked);

  EXPECT_TRUE(MakeTeamHumanInSchedule(5));
  EXPECT_EQ(Sked(), sked);
  ASSERT_EQ(Schedule.PendingHumanTeams.size(), 1u);

  // The league's names are read: the change is made, once.
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
  League.TeamNamesLeagueFolder = "c:\\LEAGUE";
  ApplyPendingScheduleChanges();
  EXPECT_TRUE(Schedule.PendingHumanTeams.empty());
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorCoach, "H");  // team 5, the visitor
  EXPECT_EQ(Schedule.ScheduleGames[2].VisitorCoach, "C");  // team 1
  EXPECT_EQ(Schedule.ScheduleLoadedCount, 2);
}

TEST_F(ScheduleFiles, AWaitingCoachChangeOfAnotherLeagueIsDropped) {
  WriteSked(Bytes(EncodeRecord(Game(1, 5, 6))));
  League.TeamNamesLeagueFolder = "C:\\other\\";
  EXPECT_TRUE(MakeTeamHumanInSchedule(5));  // asked while C:\league\ was the league
  Folders.LeagueFolder = "C:\\other\\";
  MakeFolder("C:\\other");
  ApplyPendingScheduleChanges();
  EXPECT_TRUE(Schedule.PendingHumanTeams.empty());
  EXPECT_FALSE(FileExists("C:\\other\\SKED"));
  EXPECT_EQ(Sked()[3], 'C');  // team 5's coach letter in its own league, unchanged
}

TEST_F(ScheduleFiles, LoadAndSaveEndWithTheProgramFolderCurrent) {
  LoadSchedule();
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  ChDir("C:\\elsewhere");
  EXPECT_TRUE(SaveSchedule());
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
}

TEST_F(ScheduleFiles, AnUnusableLeagueFolderOpensNoLeagueAndReadsNoSchedule) {
  Folders.LeagueFolder = "C:";
  ChDir("C:\\league");
  WriteSked(Bytes(EncodeRecord(Game(4, 1, 2))));
  LoadSchedule();
  // The current folder is not taken for the league.
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
}

// ---- the older layout ----

TEST_F(ScheduleFiles, AnOldScheduleIsConvertedOnceIntoTheCurrentLayout) {
  std::string old;
  for (int i = 1; i <= 30; ++i) {
    std::string r(15, '\0');
    PutText(r, 0, i % 2 ? "P" : "U");
    r[1] = static_cast<char>((i + 1) / 2);
    r[2] = static_cast<char>(i);
    PutText(r, 3, "H");
    r[4] = static_cast<char>(100 + i);
    PutText(r, 5, "C");
    PutText(r, 6, i % 2 ? "24-10" : "     ");
    PutText(r, 11, "XXXX");  // dropped
    old += r;
  }
  ASSERT_EQ(old.size(), 450u);
  WriteSked(old);
  LoadSchedule();

  const std::string sked = Sked();
  ASSERT_EQ(sked.size(), 30u * 350u);
  for (int i = 1; i <= 30; ++i) {
    const std::string r = sked.substr(static_cast<std::size_t>(i - 1) * 350, 350);
    EXPECT_EQ(static_cast<uint8_t>(r[11]) | (static_cast<uint8_t>(r[12]) << 8), 2005) << "record " << i;
    EXPECT_EQ(r.substr(0, 11), old.substr(static_cast<std::size_t>(i - 1) * 15, 11)) << "record " << i;
    EXPECT_EQ(r.substr(13, 120), std::string(120, ' ')) << "record " << i;  // summary lines 1 to 3
    EXPECT_EQ(r.substr(133, 40), std::string(40, '\0')) << "record " << i;  // summary line 4
    EXPECT_EQ(r.substr(173, 40), std::string(40, ' ')) << "record " << i;   // summary line 5
    EXPECT_EQ(r.substr(213), std::string(137, '\0')) << "record " << i;
  }
  ASSERT_EQ(Schedule.ScheduleGameCount, 30);
  EXPECT_EQ(Schedule.ScheduleGames[30].HomeTeam, 130);
  EXPECT_EQ(Schedule.ScheduleGames[29].FinalScore, "24-10");
  EXPECT_EQ(Schedule.ScheduleGames[30].FinalScore, "");
  EXPECT_EQ(Schedule.ScheduleGames[30].Week, 15);

  // Once converted, a second load reads the file as it is.
  LoadSchedule();
  EXPECT_EQ(Sked(), sked);
  EXPECT_EQ(Schedule.ScheduleGameCount, 30);
}

TEST_F(ScheduleFiles, AnOldScheduleOf2000GamesIsStillConverted) {
  std::string old;
  for (int i = 1; i <= 2000; ++i) old += std::string("U\x01\x01H\x02H     ....", 15);
  WriteSked(old);
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 2000);
  EXPECT_EQ(Sked().size(), 2000u * 350u);
}

TEST_F(ScheduleFiles, AnOldScheduleOfMoreThan2000GamesIsNeitherLoadedNorSavedOver) {
  // A schedule of another league is in memory first.
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2, "P"))));
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 1);

  std::string old;
  for (int i = 1; i <= 2001; ++i) old += std::string("P\x01\x01H\x02H 7-3 ....", 15);
  WriteSked(old);
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 2000);
  EXPECT_EQ(Schedule.ScheduleLoadedCount, 0);
  EXPECT_EQ(Schedule.ScheduleGames[1], ScheduleGame());
  EXPECT_EQ(Sked(), old);
  EXPECT_EQ(CurDir(), "C:\\.gridvane");

  EXPECT_FALSE(SaveSchedule());
  EXPECT_EQ(Sked(), old);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "Schedule");

  // A caller that rebuilds the whole schedule empties the file first; that save goes ahead.
  WriteSked("");
  SetGames({Game(1, 1, 2)});
  EXPECT_TRUE(SaveSchedule());
  EXPECT_EQ(FileGames(), (std::vector<std::vector<int>>{{1, 1, 2}}));
}

TEST_F(ScheduleFiles, ACurrentScheduleLargerThanTheArraysLoadsWhatFitsAndIsNotSavedOver) {
  std::string file;
  const std::string game = Bytes(EncodeRecord(Game(1, 1, 2)));
  for (long i = 0; i <= MaxScheduleGames; ++i) file += game;
  WriteSked(file);
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, MaxScheduleGames);
  EXPECT_FALSE(SaveSchedule());
  EXPECT_EQ(Sked().size(), file.size());
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

// ---- saving ----

TEST_F(ScheduleFiles, GamesAreSavedInWeekOrderKeepingTheirOrderWithinAWeek) {
  SetGames({Game(3, 1, 2), Game(1, 3, 4), Game(2, 5, 6), Game(1, 7, 8, "P"), Game(3, 9, 10, "N")});
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(FileGames(), (std::vector<std::vector<int>>{{1, 3, 4}, {1, 7, 8}, {2, 5, 6}, {3, 1, 2}, {3, 9, 10}}));
  // The arrays keep their order.
  EXPECT_EQ(Schedule.ScheduleGames[1].Week, 3);

  // Each summary is saved with its game and loads beside it.
  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 5);
  const std::vector<std::string> stars = {"star of game 2", "star of game 4", "star of game 3", "star of game 1",
                                          "star of game 5"};
  for (long i = 1; i <= 5; ++i) EXPECT_EQ(Schedule.ScheduleGameDetails[i].StarLine, stars[i - 1]) << "record " << i;
  EXPECT_EQ(Sked2().size(), 5u * 10000u);
}

TEST_F(ScheduleFiles, RemovedGamesAreGoneAfterTheSave) {
  // Deleting team 5 marked its games "D".
  SetGames({Game(1, 1, 5, "D"), Game(1, 2, 3), Game(2, 5, 2, "D"), Game(2, 3, 1, "P")});
  Schedule.ScheduleGames[4].FinalScore = "14-7";
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(FileGames(), (std::vector<std::vector<int>>{{1, 2, 3}, {2, 3, 1}}));

  LoadSchedule();
  ASSERT_EQ(Schedule.ScheduleGameCount, 2);
  EXPECT_EQ(Schedule.ScheduleGames[1].VisitorTeam, 2);
  EXPECT_EQ(Schedule.ScheduleGames[2].FinalScore, "14-7");
  EXPECT_EQ(Schedule.ScheduleGameDetails[1].StarLine, "star of game 2");
  EXPECT_EQ(Schedule.ScheduleGameDetails[2].StarLine, "star of game 4");
}

TEST_F(ScheduleFiles, GamesOfTeamsNotInUseAndOutsideTheSeasonAreNotSaved) {
  League.TeamCityNames[40] = "   ";
  SetGames({Game(1, 1, 40), Game(0, 1, 2), Game(51, 1, 2), Game(50, 1, 2), Game(1, 1, 2, "E"), Game(1, 0, 2),
            Game(2, 3, 4, ""), Game(1, 3, 4)});
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(FileGames(), (std::vector<std::vector<int>>{{1, 3, 4}, {50, 1, 2}}));
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "E");
}

TEST_F(ScheduleFiles, EverySavedGameCarriesTheFormatWord) {
  SetGames({Game(2, 1, 2), Game(1, 3, 4)});
  Schedule.ScheduleGames[1].BoxFormatYear = 0;
  Schedule.ScheduleGames[2].BoxFormatYear = 1999;
  ASSERT_TRUE(SaveSchedule());
  const std::string s = Sked();
  ASSERT_EQ(s.size(), 700u);
  for (std::size_t at : {11u, 361u}) EXPECT_EQ(static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8), 2005);
}

TEST_F(ScheduleFiles, AnUnchangedScheduleIsSavedByteForByte) {
  std::string sked, sked2;
  for (int i = 1; i <= 4; ++i) {
    std::string r = Bytes(EncodeRecord(Game(static_cast<uint8_t>(i), 1, 2, "P")));
    r.replace(342, 8, "tailtail");  // bytes no field names stay as they are
    sked += r;
    std::string d = Bytes(EncodeRecord(Detail("star " + std::to_string(i))));
    d[9000] = 'k';
    sked2 += d;
  }
  WriteSked(sked);
  test::WriteHostFile("league/SKED2", sked2);
  LoadSchedule();
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(Sked(), sked);
  EXPECT_EQ(Sked2(), sked2);
}

TEST_F(ScheduleFiles, ASaveWithNoGameCountTakesItFromTheFile) {
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 3, 4))));
  LoadSchedule();
  Schedule.ScheduleGameCount = 0;
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(Schedule.ScheduleGameCount, 2);
  EXPECT_EQ(FileGames(), (std::vector<std::vector<int>>{{1, 1, 2}, {1, 3, 4}}));
}

TEST_F(ScheduleFiles, ASaveThatDropsEveryGameLeavesEmptyFiles) {
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))));
  test::WriteHostFile("league/SKED2", Bytes(EncodeRecord(Detail("x"))));
  LoadSchedule();
  Schedule.ScheduleGames[1].Status = "D";
  ASSERT_TRUE(SaveSchedule());
  EXPECT_EQ(Sked(), "");
  EXPECT_EQ(Sked2(), "");
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 0);
}

// A whole save leaves the bytes writing the files whole would, but writes over them only the
// records that differ, and the journal takes the old bytes of those alone: a run's first save
// of a long schedule changes a few marks, not megabytes.
TEST_F(ScheduleFiles, AWholeSaveWritesAndJournalsOnlyTheRecordsThatDiffer) {
  SetGames({Game(1, 1, 2), Game(1, 3, 4), Game(2, 1, 3), Game(2, 2, 4)});
  ASSERT_TRUE(SaveSchedule());
  std::string sked = Sked();
  const std::string sked2 = Sked2();
  PutText(sked, 3 * 350 + 6, "9-9");  // game 4's score behind the program's back
  WriteSked(sked);
  LoadSchedule();
  Schedule.ScheduleGames[2].Status = "N";

  const JournalTally before = JournalTallySoFar();
  ASSERT_TRUE(SaveSchedule());
  const JournalTally after = JournalTallySoFar();
  auto journaled = [&](const std::string& file) { return test::JournaledBetween(before, after, file); };
  EXPECT_EQ(journaled("SKED"), 350) << "only game 2's record changed";
  EXPECT_EQ(journaled("SKED2"), 0) << "no summary changed";

  std::string expected = sked;
  expected[350] = 'N';
  EXPECT_EQ(Sked(), expected) << "game 4, loaded with its score, keeps it";
  EXPECT_EQ(Sked2(), sked2);
  EXPECT_FALSE(FileExists("C:\\league\\gridvane-save.journal"));
}

// A schedule file the save may not write in place (a link in its place) is written whole
// through a new file, as before, and the save still succeeds with the same bytes.
TEST_F(ScheduleFiles, AScheduleFileThatCannotBeWrittenInPlaceIsWrittenWhole) {
  SetGames({Game(1, 1, 2), Game(2, 3, 4)});
  ASSERT_TRUE(SaveSchedule());
  const std::string sked = Sked();
  namespace fs = std::filesystem;
  const fs::path folder = test::DriveC() / "league";
  fs::rename(folder / "SKED", folder / "SKED.target");
  fs::create_symlink(folder / "SKED.target", folder / "SKED");
  Schedule.ScheduleGames[1].Status = "N";
  ASSERT_TRUE(SaveSchedule());
  EXPECT_FALSE(fs::is_symlink(folder / "SKED")) << "the link was written through";
  EXPECT_EQ(Sked().substr(0, 1), "N");
  EXPECT_EQ(Sked().substr(1), sked.substr(1));
  EXPECT_EQ(test::ReadHostFile("league/SKED.target"), sked) << "the link's target changed";
}

// ---- Saving game by game ----

// After a whole save, changes reach the file one game at a time: a named byte of a record
// changed behind the program's back shows which records the save wrote again.
TEST_F(ScheduleFiles, AfterAWholeSaveOnlyTheGamesThatChangedAreWritten) {
  SetGames({Game(1, 1, 2), Game(1, 3, 4), Game(2, 1, 3), Game(2, 2, 4)});
  ASSERT_TRUE(SaveSchedule());
  std::string sked = Sked();
  std::string sked2 = Sked2();
  ASSERT_EQ(sked.size(), 4u * 350);
  ASSERT_EQ(sked2.size(), 4u * 10000);
  PutText(sked, 3 * 350 + 6, "9-9");     // game 4's score, not changed in memory
  PutText(sked2, 3 * 10000 + 1, "Who");  // game 4's star line
  WriteSked(sked);
  test::WriteHostFile("league/SKED2", sked2);

  Schedule.ScheduleGames[2].Status = "P";
  Schedule.ScheduleGames[2].FinalScore = "10-3";
  Schedule.ScheduleGameDetails[3].StarLine = "a new star";
  ASSERT_TRUE(SaveScheduleChanges());

  const std::string after = Sked();
  const std::string after2 = Sked2();
  ASSERT_EQ(after.size(), 4u * 350);
  ASSERT_EQ(after2.size(), 4u * 10000);
  EXPECT_EQ(after.substr(350, 1), "P");
  EXPECT_EQ(after.substr(356, 5), "10-3 ");
  EXPECT_EQ(after2.substr(2 * 10000 + 1, 10), "a new star");
  EXPECT_EQ(after.substr(3 * 350, 350), sked.substr(3 * 350, 350)) << "an unchanged game was written";
  EXPECT_EQ(after2.substr(3 * 10000, 10000), sked2.substr(3 * 10000, 10000)) << "an unchanged summary was written";
  EXPECT_EQ(after.substr(0, 350), sked.substr(0, 350));
  EXPECT_FALSE(FileExists("C:\\league\\gridvane-save.journal"));

  // Saved again with nothing changed, nothing is written.
  ASSERT_TRUE(SaveScheduleChanges());
  EXPECT_EQ(Sked(), after);
  EXPECT_EQ(Sked2(), after2);
  // What it wrote is what a load reads.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[2].FinalScore, "10-3");
  EXPECT_EQ(Schedule.ScheduleGameDetails[3].StarLine, "a new star");
}

// Whenever the arrays or the files are not those of the last whole save, the save is whole:
// the score changed behind the program's back in record 4 is written over again.
// Summaries loaded from the files and saved whole are not compared again while nothing asks
// for them: one changed after that, and one changed through a reference taken before the whole
// save, are each written by the next save by changes, and the others are left as they are.
TEST_F(ScheduleFiles, SummariesChangedAfterALoadAndAWholeSaveAreWrittenByTheSaveByChanges) {
  SetGames({Game(1, 1, 2), Game(1, 3, 4), Game(2, 1, 3), Game(2, 2, 4)});
  ASSERT_TRUE(SaveSchedule());
  LoadSchedule();
  ScheduleGameDetail& early = Schedule.ScheduleGameDetails[4];
  ASSERT_TRUE(SaveSchedule());
  const std::string before2 = Sked2();
  Schedule.ScheduleGameDetails[2].StarLine = "changed after the save";
  early.StarLine = "changed through an early reference";
  ASSERT_TRUE(SaveScheduleChanges());
  const std::string after2 = Sked2();
  ASSERT_EQ(after2.size(), 4u * 10000);
  EXPECT_EQ(after2.substr(1 * 10000 + 1, 22), "changed after the save");
  EXPECT_EQ(after2.substr(3 * 10000 + 1, 34), "changed through an early reference");
  for (const std::size_t record : {0u, 2u})
    EXPECT_EQ(after2.substr(record * 10000, 10000), before2.substr(record * 10000, 10000)) << "record " << record + 1;
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameDetails[2].StarLine, "changed after the save");
  EXPECT_EQ(Schedule.ScheduleGameDetails[4].StarLine, "changed through an early reference");
}

TEST_F(ScheduleFiles, AGameByGameSaveIsWholeWhenItCannotTellWhatChanged) {
  const struct {
    const char* what;
    std::function<void()> change;  // after the whole save and the change behind its back
    std::vector<std::vector<int>> games;
  } cases[] = {
      {"a load since the whole save", [] { LoadSchedule(); Schedule.ScheduleGames[4].FinalScore = ""; },
       {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}}},
      {"a game moved out of week order", [] { Schedule.ScheduleGames[1].Week = 3; },
       {{1, 3, 4}, {2, 1, 3}, {2, 2, 4}, {3, 1, 2}}},
      {"a game removed", [] { Schedule.ScheduleGames[2].Status = "D"; }, {{1, 1, 2}, {2, 1, 3}, {2, 2, 4}}},
      {"a game added", [] { Schedule.ScheduleGames[5] = Game(3, 3, 1); Schedule.ScheduleGameCount = 5; },
       {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}, {3, 3, 1}}},
      {"a file of another length", [] { test::WriteHostFile("league/SKED2", std::string(10, 'x')); },
       {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}}},
      {"another league folder", [] {
         MakeFolder("C:\\other");
         test::WriteHostFile("other/SKED", test::ReadHostFile("league/SKED"));
         test::WriteHostFile("other/SKED2", test::ReadHostFile("league/SKED2"));
         Folders.LeagueFolder = "C:\\other\\";
         League.TeamNamesLeagueFolder = Folders.LeagueFolder;
       },
       {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}}},
  };
  for (const auto& c : cases) {
    Folders.LeagueFolder = "C:\\league\\";
    League.TeamNamesLeagueFolder = Folders.LeagueFolder;
    Schedule.ScheduleGames.ClearFrom(1);
    Schedule.ScheduleGameDetails.ClearFrom(1);
    SetGames({Game(1, 1, 2), Game(1, 3, 4), Game(2, 1, 3), Game(2, 2, 4)});
    ASSERT_TRUE(SaveSchedule());
    std::string sked = Sked();
    PutText(sked, 3 * 350 + 6, "9-9");
    WriteSked(sked);
    c.change();
    const std::string folder = Folders.LeagueFolder == "C:\\other\\" ? "other" : "league";
    ASSERT_TRUE(SaveScheduleChanges()) << c.what;
    const std::string saved = test::ReadHostFile(folder + "/SKED");
    std::vector<std::vector<int>> games;
    for (std::size_t at = 0; at + 350 <= saved.size(); at += 350)
      games.push_back({static_cast<uint8_t>(saved[at + 1]), static_cast<uint8_t>(saved[at + 2]),
                       static_cast<uint8_t>(saved[at + 4])});
    EXPECT_EQ(games, c.games) << c.what;
    EXPECT_EQ(saved.find("9-9"), std::string::npos) << c.what << ": the file was not written whole";
    EXPECT_EQ(test::ReadHostFile(folder + "/SKED2").size(), c.games.size() * 10000) << c.what;
  }
}

// ---- what a load keeps of the files ----------------------------------------------------------

int64_t KeptLoadClockNow = 0;
int64_t KeptLoadClock() { return KeptLoadClockNow; }

// Two loads with a change to the files between them: the second load holds what a load that
// kept nothing makes of the changed files, whatever the change and however it was made. With
// `settled`, the first load read files whose stamps had long settled (their times set far
// back, the stamp clock well ahead), so it may trust an unchanged stamp without reading.
TEST_F(ScheduleFiles, ALoadAfterAChangeToEitherFileHoldsWhatTheChangedFilesSay) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool seen = true;  // the change shows in what a load makes of the files
  };
  const auto rewriteRecord = [](const char* name, int length, long n, const std::vector<uint8_t>& bytes) {
    RecordFile f(std::string("C:\\league\\") + name, length);
    ASSERT_TRUE(f.Write(n, bytes));
    ASSERT_TRUE(f.Flush());
  };
  ScheduleGame moved = Game(2, 5, 6, "P");
  moved.FinalScore = "21-7";
  ScheduleGameDetail posted = Detail("posted star");
  posted.ScoringLineCount = 1;
  posted.ScoringLines[1] = "a scoring line";
  const std::vector<Case> cases = {
      {"a game rewritten in place", [&] { rewriteRecord("SKED", 350, 2, EncodeRecord(moved)); }},
      {"a summary rewritten in place", [&] { rewriteRecord("SKED2", 10000, 3, EncodeRecord(posted)); }},
      {"a byte no field names rewritten in place",
       [&] {
         std::vector<uint8_t> r = EncodeRecord(Game(1, 3, 4));
         r[345] = 'x';
         rewriteRecord("SKED", 350, 2, r);
       },
       false},
      {"the last byte a game's fields read rewritten in place",
       [&] {
         std::vector<uint8_t> r = EncodeRecord(Game(1, 3, 4));
         r[341] = 'x';
         rewriteRecord("SKED", 350, 2, r);
       }},
      {"the last byte a summary's fields read rewritten in place",
       [&] {
         std::vector<uint8_t> r = EncodeRecord(Detail("third"));
         r[7063] = 'x';
         rewriteRecord("SKED2", 10000, 3, r);
       }},
      {"a summary byte past its fields rewritten in place",
       [&] {
         std::vector<uint8_t> r = EncodeRecord(Detail("third"));
         r[7064] = 'x';
         r[9999] = 'y';
         rewriteRecord("SKED2", 10000, 3, r);
       },
       false},
      {"the game file replaced by a copy of the same length",
       [&] {
         std::string sked = Sked();
         sked.replace(350, 350, Bytes(EncodeRecord(moved)));
         ASSERT_TRUE(WriteFileBytes("C:\\league\\SKED", sked));
       }},
      {"a game added", [&] { rewriteRecord("SKED", 350, 4, EncodeRecord(moved)); }},
      {"the last game cut off", [&] { WriteSked(Sked().substr(0, 700)); }},
      {"the summaries cut short", [&] { test::WriteHostFile("league/SKED2", Sked2().substr(0, 10000)); }},
      {"the summaries removed", [&] { ASSERT_TRUE(DeleteFile("C:\\league\\SKED2")); }},
      {"a game played and saved by the program",
       [&] {
         Schedule.ScheduleGames[3] = moved;
         Schedule.ScheduleGameDetails[3] = posted;
         ASSERT_TRUE(SaveSchedule());
       }},
  };
  for (const bool settled : {false, true}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (settled ? " (settled stamps)" : "");
      ForgetLoadedScheduleFiles();
      WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 3, 4))) +
                Bytes(EncodeRecord(Game(2, 1, 3))));
      test::WriteHostFile("league/SKED2", Bytes(EncodeRecord(Detail("first"))) + Bytes(EncodeRecord(Detail("second"))) +
                                              Bytes(EncodeRecord(Detail("third"))));
      if (settled) {
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        for (const char* name : {"league/SKED", "league/SKED2"}) fs::last_write_time(test::DriveC() / name, longAgo);
        KeptLoadClockNow = StampFile("C:\\league\\SKED").ChangedNs + 60'000'000'000;
        SetFileStampClockForTests(KeptLoadClock);
        ASSERT_TRUE(StampFile("C:\\league\\SKED").Settled) << what;
      }
      LoadSchedule();
      ASSERT_EQ(Schedule.ScheduleGameCount, 3) << what;
      // A second load of the unchanged files holds the same games.
      LoadSchedule();
      ASSERT_EQ(Schedule.ScheduleGameCount, 3) << what;
      ASSERT_EQ(Schedule.ScheduleGameDetails[2], Detail("second")) << what;
      const ScheduleGame before = Schedule.ScheduleGames[2];

      c.change();
      LoadSchedule();
      std::vector<ScheduleGame> games;
      std::vector<ScheduleGameDetail> details;
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
        games.push_back(Schedule.ScheduleGames[i]);
        details.push_back(Schedule.ScheduleGameDetails[i]);
      }
      SetFileStampClockForTests(nullptr);

      ForgetLoadedScheduleFiles();
      ResetInPlace(Schedule);
      LoadSchedule();
      ASSERT_EQ(static_cast<long>(games.size()), Schedule.ScheduleGameCount) << what;
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
        EXPECT_EQ(games[static_cast<std::size_t>(i - 1)], Schedule.ScheduleGames[i]) << what << ", game " << i;
        EXPECT_EQ(details[static_cast<std::size_t>(i - 1)], Schedule.ScheduleGameDetails[i]) << what << ", game " << i;
      }
      // The change is one a load that kept the old games would have missed.
      const bool changed = !(Schedule.ScheduleGames[2] == before) ||
                           !(Schedule.ScheduleGameDetails[3] == Detail("third")) || Schedule.ScheduleGameCount != 3;
      EXPECT_EQ(changed, c.seen) << what;
    }
  }
}

// A long schedule's games are compared a block at a time where both files hold the block
// whole. Whatever game changed (the first or last of a block, the last one), a change after a
// game's fields only, a file cut inside a block or inside a game, or grown by a game: the load
// holds what a load of the file into a new state holds.
TEST_F(ScheduleFiles, ALongScheduleChangedAnywhereLoadsAsAFreshLoadOfItDoes) {
  constexpr long Games = 40;
  const auto game = [](long i) {
    return Game(static_cast<uint8_t>(i % 17 + 1), static_cast<uint8_t>(i % 30 + 1), static_cast<uint8_t>((i + 7) % 30 + 1));
  };
  std::string sked;
  for (long i = 1; i <= Games; ++i) sked += Bytes(EncodeRecord(game(i)));
  ScheduleGame played = Game(3, 5, 6, "P");
  played.FinalScore = "21-7";
  const auto with = [&](long n, const std::vector<uint8_t>& record) {
    std::string file = sked;
    file.replace(static_cast<std::size_t>(n - 1) * 350, 350, Bytes(record));
    return file;
  };
  std::vector<uint8_t> afterFields = EncodeRecord(game(20));
  afterFields[345] = 'x';
  struct Case {
    const char* what;
    std::string file;
    long games;
    std::string before = {};  // the file the first load reads, when not the whole schedule
  };
  const Case cases[] = {
      {"unchanged", sked, Games},
      {"grown from a file cut inside a block", with(30, EncodeRecord(played)), Games, sked.substr(0, 350 * 21 + 100)},
      {"the first game", with(1, EncodeRecord(played)), Games},
      {"the last game of a block", with(16, EncodeRecord(played)), Games},
      {"the first game of a block", with(17, EncodeRecord(played)), Games},
      {"the last game", with(Games, EncodeRecord(played)), Games},
      {"a byte after a game's fields", with(20, afterFields), Games},
      {"cut inside a block", sked.substr(0, 350 * 21), 21},
      {"cut inside a game", sked.substr(0, 350 * 21 + 100), 22},
      {"a game added", sked + Bytes(EncodeRecord(played)), Games + 1},
  };
  for (const Case& c : cases) {
    ForgetLoadedScheduleFiles();
    WriteSked(c.before.empty() ? sked : c.before);
    LoadSchedule();
    ASSERT_EQ(Schedule.ScheduleGameCount, c.before.empty() ? Games : 22) << c.what;
    WriteSked(c.file);
    LoadSchedule();
    ASSERT_EQ(Schedule.ScheduleGameCount, c.games) << c.what;
    std::vector<ScheduleGame> games;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) games.push_back(Schedule.ScheduleGames[i]);

    ForgetLoadedScheduleFiles();
    ResetInPlace(Schedule);
    LoadSchedule();
    ASSERT_EQ(static_cast<long>(games.size()), Schedule.ScheduleGameCount) << c.what;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
      EXPECT_EQ(games[static_cast<std::size_t>(i - 1)], Schedule.ScheduleGames[i]) << c.what << ", game " << i;
  }
  // The loads above see the games as the file has them.
  WriteSked(with(17, EncodeRecord(played)));
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[17].FinalScore, "21-7");
  EXPECT_EQ(Schedule.ScheduleGames[16], game(16));
}

// Entries written in memory, a reset of the program state and a shorter schedule between loads
// of unchanged files: each load holds what a load of the files into a new state holds.
TEST_F(ScheduleFiles, ALoadAfterWritesOrAResetHoldsWhatTheFilesSay) {
  struct Case {
    const char* what;
    std::function<void()> between;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}},
      {"a game and a summary written",
       [] {
         Schedule.ScheduleGames[1].FinalScore = "99-0";
         Schedule.ScheduleGameDetails[3].ScoringLines[2] = "written";
       }},
      {"every entry written", [] {
         for (long i = 1; i <= 3; ++i) {
           Schedule.ScheduleGames[i].Week = 33;
           Schedule.ScheduleGameDetails[i].StarLine.clear();
         }
       }},
      {"a reset", [] { ResetInPlace(Schedule); }},
      {"a summary written, then a reset",
       [] {
         Schedule.ScheduleGameDetails[2].StarLine = "written";
         ResetInPlace(Schedule);
       }},
      {"the schedule cleared and others made", [] {
         Schedule.ScheduleGames.ClearFrom(1);
         Schedule.ScheduleGameDetails.ClearFrom(2);
         Schedule.ScheduleGames[5].Week = 7;
         Schedule.ScheduleGameDetails[5].StarLine = "made";
       }},
  };
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 3, 4, "P"))) +
            Bytes(EncodeRecord(Game(2, 1, 3))));
  test::WriteHostFile("league/SKED2", Bytes(EncodeRecord(Detail("first"))) + Bytes(EncodeRecord(Detail("second"))) +
                                          Bytes(EncodeRecord(Detail("third"))));
  ForgetLoadedScheduleFiles();
  ResetInPlace(Schedule);
  LoadSchedule();
  const ScheduleState fresh = Schedule;
  for (const Case& c : cases) {
    for (int round = 1; round <= 2; ++round) {
      c.between();
      LoadSchedule();
      ASSERT_EQ(Schedule.ScheduleGameCount, 3) << c.what;
      for (long i = 1; i <= 5; ++i) {
        EXPECT_EQ(std::as_const(Schedule).ScheduleGames[i], fresh.ScheduleGames[i]) << c.what << ", game " << i;
        EXPECT_EQ(std::as_const(Schedule).ScheduleGameDetails[i], fresh.ScheduleGameDetails[i])
            << c.what << ", game " << i;
      }
    }
  }
}

// The games a load marks as ones of teams not in use are marked in memory only: a later load
// of the same files, with the team in use again, has them as the file has them.
TEST_F(ScheduleFiles, ALoadAfterATeamIsInUseAgainHasItsGamesAsTheFileHasThem) {
  WriteSked(Bytes(EncodeRecord(Game(1, 1, 2))) + Bytes(EncodeRecord(Game(1, 9, 2, "P"))));
  const std::string city = League.TeamCityNames[9];
  League.TeamCityNames[9].clear();
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "E");
  League.TeamCityNames[9] = city;
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[2].Status, "P");
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "U");
}

}  // namespace
}  // namespace gv
