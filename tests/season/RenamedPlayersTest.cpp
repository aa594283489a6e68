// A game's play is the players', not their names': the same weeks played unattended with the
// same dice, once with the league as written and once with every rostered player renamed
// through his team's save, play alike. With names of the same lengths every file the weeks
// leave is the same but for the renamed letters, so the season signature of the league named
// back is the first run's; with names of other lengths every play the films keep (its clock,
// score, down, distance and ball, its kind, formations and calls), every score line and every
// team file are the same, and so is each player's record but for his name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/FilmRecord.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/Schedule.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "stats/SeasonSignature.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"

namespace gv {
namespace {

constexpr int LeagueTeams = 4;
constexpr int Weeks = 2;
constexpr uint64_t Seed = 20250000;

// A letter turned 13 places on within its case; anything else as it is.
char Turned(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + 13) % 26);
  if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + 13) % 26);
  return c;
}
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Every letter of a name but the first of each word turned: the same length, the same
// initials (so a box's "J. Smith" names the same player), another spelling and another order
// among the names of one initial.
std::string SameLengthName(const std::string& name) {
  std::string out = name;
  for (std::size_t i = 1; i < out.size(); ++i)
    if (IsLetter(out[i - 1])) out[i] = Turned(out[i]);
  return out;
}

// The same spelling changed, then made one to three letters longer or one shorter by the
// player's place, within the field's 20 characters.
std::string OtherLengthName(const std::string& name, int place) {
  std::string out = SameLengthName(name);
  const std::size_t comma = out.find(',');
  std::string last = comma == std::string::npos ? out : out.substr(0, comma);
  std::string first = comma == std::string::npos ? std::string() : out.substr(comma + 1);
  if (place % 4 == 0 && last.size() > 2) {
    last.pop_back();
  } else {
    last += std::string("xqz").substr(0, static_cast<std::size_t>(place % 4));
  }
  if (place % 3 == 0 && first.size() > 2) first.pop_back();
  out = comma == std::string::npos ? last : last + "," + first;
  return Left(out, 20);
}

using Rename = std::function<void(PlayerIdentity&, int place)>;

// Every rostered player of every team renamed through his team's save.
void RenameEveryPlayer(const Rename& rename) {
  for (int t = 1; t <= LeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      rename(id, t * 100 + p);
    }
    test::SaveTeamFrom(t, 1);
  }
}

// The fixture league written afresh, renamed, opened as the program opens it and played
// through week `Weeks` with the same dice: the league folder's files afterwards, the day each
// box was written blanked.
std::map<std::string, std::string> PlayTheWeeks(const Rename* rename) {
  // The files an earlier run's games added (its boxes and films) go with the folder.
  std::filesystem::remove_all(*MapPath(test::FixtureLeagueFolder));
  test::RestoreFixtureLeague(LeagueTeams);
  if (rename != nullptr) RenameEveryPlayer(*rename);
  test::OpenLeagueAtTheScheduledGames();
  if (::testing::Test::HasFatalFailure()) return {};
  test::PlayThroughWeek(Weeks, Seed);
  int posted = 0;
  for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
    if (Schedule.ScheduleGames[k].Week <= Weeks && Schedule.ScheduleGames[k].Status == "P") ++posted;
  EXPECT_EQ(posted, test::GamesOfWeeks(Weeks));
  std::map<std::string, std::string> files = test::LeagueFolderFiles();
  for (auto& [name, bytes] : files) bytes = WithoutBoxDates(bytes);
  return files;
}

// The first byte where `renamed` differs from `named` by more than a renamed letter, or
// npos when none does.
std::size_t FirstDifferenceButRenamedLetters(const std::string& named, const std::string& renamed) {
  if (named.size() != renamed.size()) return std::min(named.size(), renamed.size());
  for (std::size_t i = 0; i < named.size(); ++i)
    if (named[i] != renamed[i] && !(IsLetter(named[i]) && renamed[i] == Turned(named[i]))) return i;
  return std::string::npos;
}

std::string Around(const std::string& bytes, std::size_t at) {
  const std::size_t from = at < 40 ? 0 : at - 40;
  std::string out;
  for (char c : bytes.substr(from, 80)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '.';
  return out;
}

// A roster file's players, each one's records without what his name gives (his full and
// short names and the photo file named after him).
std::vector<std::string> RosterPlayers(const std::string& file) {
  std::vector<std::string> players;
  const auto at = [&](int p, PlayerRecordKind kind) {
    return reinterpret_cast<const uint8_t*>(file.data()) + (RosterRecordNumber(RosterFormat2004, p, kind) - 1) * PlayerRecordLength;
  };
  for (int p = 1; p <= RosterSize; ++p) {
    std::string player;
    for (int k = 1; k <= PlayerRecordKinds; ++k) {
      const auto kind = static_cast<PlayerRecordKind>(k);
      if (RosterRecordNumber(RosterFormat2004, p, kind) * PlayerRecordLength > static_cast<int64_t>(file.size())) continue;
      std::vector<uint8_t> bytes(at(p, kind), at(p, kind) + PlayerRecordLength);
      if (kind == PlayerRecordKind::Identity) {
        PlayerIdentity id;
        DecodeRecord(bytes.data(), id);
        id.FullName.clear();
        id.ShortName.clear();
        bytes = EncodeRecord(id);
      } else if (kind == PlayerRecordKind::Ratings) {
        PlayerRatings ratings;
        DecodeRecord(bytes.data(), ratings);
        ratings.PhotoFile.clear();
        bytes = EncodeRecord(ratings);
      }
      player.append(bytes.begin(), bytes.end());
    }
    players.push_back(player);
  }
  return players;
}

bool IsFilm(const std::string& name) { return name.size() > 4 && UCase(name.substr(name.size() - 4)) == ".FLM"; }

// Each play of a film without its play-by-play lines: the situation before it and what was
// called, one text a play. The defence's call text is left out (it names the receivers it
// doubles or the runner it keys on, cut to its width), and so is the count of the play's
// lines, which longer names wrap onto more.
std::vector<std::string> FilmPlays(const std::string& bytes) {
  std::vector<std::string> plays;
  for (std::size_t at = 0; at + FilmPlayRecord::RecordLength <= bytes.size(); at += FilmPlayRecord::RecordLength) {
    FilmPlayRecord r;
    DecodeRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at), r);
    plays.push_back("q" + std::to_string(r.Quarter) + " " + std::to_string(r.QuarterSecondsLeft) + "s " +
                    std::to_string(r.Scores[1]) + "-" + std::to_string(r.Scores[2]) + " down " +
                    std::to_string(r.Down) + "&" + std::to_string(r.YardsToGo) + " at " +
                    std::to_string(r.YardsToGoal) + " kind " + std::to_string(r.PlayKind) + " side " +
                    std::to_string(r.OffenseSide) + " formations " + std::to_string(r.OffenseFormation) + "/" +
                    std::to_string(r.DefenseFormation) + " " + r.OffensePersonnel + " " + r.OffenseCallText +
                    " | " + r.DefenseFormationCode);
  }
  return plays;
}

class RenamedPlayers : public ::testing::Test {};

TEST_F(RenamedPlayers, NamesOfTheSameLengthsLeaveEveryFileButTheirLettersAndTheSignature) {
  const std::map<std::string, std::string> named = PlayTheWeeks(nullptr);
  ASSERT_FALSE(HasFatalFailure());
  const uint64_t namedSignature = SeasonSignature(LeagueTeams);
  const Rename rename = [](PlayerIdentity& id, int) {
    id.FullName = SameLengthName(id.FullName);
    id.ShortName = SameLengthName(id.ShortName);
  };
  const std::map<std::string, std::string> renamed = PlayTheWeeks(&rename);
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> namedFiles, renamedFiles;
  for (const auto& [name, bytes] : named) namedFiles.push_back(name);
  for (const auto& [name, bytes] : renamed) renamedFiles.push_back(name);
  ASSERT_EQ(renamedFiles, namedFiles);
  for (const auto& [name, bytes] : named) {
    const std::string& other = renamed.at(name);
    const std::size_t at = FirstDifferenceButRenamedLetters(bytes, other);
    EXPECT_EQ(at, std::string::npos) << name << " (" << bytes.size() << " and " << other.size()
                                     << " bytes) differs at byte " << at << ":\n  named:   " << Around(bytes, at)
                                     << "\n  renamed: " << Around(other, at);
  }

  // The renamed letters turned back in every file: the league's signature is the first run's.
  for (const auto& [name, bytes] : renamed) {
    std::string back = bytes;
    const std::string& first = named.at(name);
    for (std::size_t i = 0; i < back.size() && i < first.size(); ++i)
      if (back[i] != first[i]) back[i] = Turned(back[i]);
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + name, back)) << name;
  }
  EXPECT_EQ(SignatureText(SeasonSignature(LeagueTeams)), SignatureText(namedSignature));
}

// Every play each film keeps, every score line and team file, and every player's records but
// his names are the same in both runs.
void ExpectTheSamePlays(const std::map<std::string, std::string>& named,
                        const std::map<std::string, std::string>& renamed) {
  int films = 0, rosters = 0;
  for (const auto& [name, bytes] : named) {
    ASSERT_EQ(renamed.count(name), 1u) << name;
    const std::string& other = renamed.at(name);
    if (IsFilm(name)) {
      ++films;
      const std::vector<std::string> plays = FilmPlays(bytes), renamedPlays = FilmPlays(other);
      ASSERT_EQ(renamedPlays.size(), plays.size()) << name;
      for (std::size_t i = 0; i < plays.size(); ++i) ASSERT_EQ(renamedPlays[i], plays[i]) << name << ", play " << i + 1;
    } else if (name.rfind("FB3.", 0) == 0) {
      ++rosters;
      const std::vector<std::string> players = RosterPlayers(bytes), renamedPlayers = RosterPlayers(other);
      for (std::size_t p = 0; p < players.size() && p < renamedPlayers.size(); ++p)
        EXPECT_TRUE(renamedPlayers[p] == players[p]) << name << ", roster slot " << p + 1;
    }
  }
  EXPECT_EQ(films, test::GamesOfWeeks(Weeks));
  EXPECT_EQ(rosters, LeagueTeams);
  for (const char* file : {"SCORES", "TEAMS", "TEAMMISC"}) EXPECT_TRUE(named.at(file) == renamed.at(file)) << file;
}

// The league's names as written, team by team.
std::vector<std::pair<std::string, std::string>> LeagueNames() {
  std::vector<std::pair<std::string, std::string>> names;
  for (int t = 1; t <= LeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t)
        names.emplace_back(League.SlotPlayerIds[1][p].FullName, League.SlotPlayerIds[1][p].ShortName);
  }
  return names;
}

TEST_F(RenamedPlayers, OtherNamesLeaveEveryPlayScoreTeamFileAndPlayerRecord) {
  const std::map<std::string, std::string> named = PlayTheWeeks(nullptr);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::pair<std::string, std::string>> names = LeagueNames();
  ASSERT_GT(names.size(), 100u);
  struct Case {
    const char* what;
    Rename rename;
  };
  std::size_t next = 0;
  const Case cases[] = {
      {"names of other lengths",
       [](PlayerIdentity& id, int place) {
         id.FullName = OtherLengthName(id.FullName, place);
         id.ShortName = Left(OtherLengthName(id.ShortName, place + 1), 10);
       }},
      // Another order of the league's own names: every sort or tie by name goes otherwise.
      {"the next player's names",
       [&](PlayerIdentity& id, int) {
         const auto& [full, shortName] = names[++next % names.size()];
         id.FullName = full;
         id.ShortName = shortName;
       }},
      // Nicknames for every player, of every length the narration takes and of none it takes.
      {"nicknames of their own",
       [](PlayerIdentity&, int place) {
         const int p = place % 100;
         League.PlayerNicknames[1][p] = std::string("Thunderbolt Express").substr(0, static_cast<std::size_t>(p % 21));
       }},
      // Forty names shared by the whole league, several players of a team under each.
      {"names many players share",
       [&](PlayerIdentity& id, int) {
         const auto& [full, shortName] = names[next++ % 40];
         id.FullName = full;
         id.ShortName = shortName;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    next = 0;
    const std::map<std::string, std::string> renamed = PlayTheWeeks(&c.rename);
    ASSERT_FALSE(HasFatalFailure());
    ExpectTheSamePlays(named, renamed);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace gv
