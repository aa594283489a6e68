#include "leaguetools/LeagueIntegrity.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "stats/FinishGame.h"
#include "stats/GameFilm.h"

namespace gv {

namespace {

// ---- Where the box file keeps what the check reads ----

constexpr int BoxHeaderLength = 100;
constexpr int BoxScoringLinesStored = 30;
constexpr int BoxFirstDriveRecord = 850;
constexpr int BoxMaxDrives = 50;
constexpr int FirstSlotsCount = 75;

std::size_t At(int recordLength, int record) {
  return static_cast<std::size_t>(record - 1) * static_cast<std::size_t>(recordLength);
}

int SlotRecord(int side, int p, int first, int later) {
  if (p <= FirstSlotsCount) return first + (side - 1) * FirstSlotsCount + p - 1;
  return later + (side - 1) * (RosterSize - FirstSlotsCount) + p - FirstSlotsCount - 1;
}

template <class R>
R Decode(const std::string& image, std::size_t at) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  for (std::size_t i = 0; i < bytes.size() && at + i < image.size(); ++i) bytes[i] = static_cast<uint8_t>(image[at + i]);
  R r;
  DecodeRecord(bytes.data(), r);
  return r;
}

std::string TextAt(const std::string& image, std::size_t at, std::size_t width) {
  std::string s;
  for (std::size_t i = 0; i < width; ++i) {
    const char c = at + i < image.size() ? image[at + i] : '\0';
    s.push_back(c == '\0' ? ' ' : c);
  }
  return RTrim(s);
}

// "m:ss" (with or without a leading blank) in seconds; nothing when the text is no clock.
std::optional<int> ClockSeconds(const std::string& text) {
  const std::string t = Trim(text);
  const auto colon = t.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 3 != t.size()) return std::nullopt;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i != colon && (t[i] < '0' || t[i] > '9')) return std::nullopt;
  return std::stoi(t.substr(0, colon)) * 60 + std::stoi(t.substr(colon + 1));
}

// The running score "v-h" a scoring line ends with.
std::optional<std::pair<int, int>> TrailingScore(const std::string& line) {
  const std::string t = Trim(line);
  const auto blank = t.find_last_of(' ');
  const std::string last = blank == std::string::npos ? t : t.substr(blank + 1);
  const auto dash = last.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= last.size()) return std::nullopt;
  for (std::size_t i = 0; i < last.size(); ++i)
    if (i != dash && (last[i] < '0' || last[i] > '9')) return std::nullopt;
  return std::make_pair(std::stoi(last.substr(0, dash)), std::stoi(last.substr(dash + 1)));
}

class Reporter {
 public:
  explicit Reporter(IntegrityReport& report) : report_(report) {}
  // `sum` names what the team's figure must equal: its players' lines unless said otherwise.
  void Compare(const std::string& where, const std::string& what, long long team, long long players,
               const std::string& sum = "players") {
    if (team != players)
      Add(where + " " + what + ": team " + std::to_string(team) + ", " + sum + " " + std::to_string(players));
  }
  void Add(const std::string& line) { report_.Differences.push_back(line); }

 private:
  IntegrityReport& report_;
};

// ---- One box score ----

struct PlayerSums {
  long long rushAttempts = 0, rushYards = 0, passAttempts = 0, completions = 0, passYards = 0, receptions = 0,
            receivingYards = 0, punts = 0, puntYards = 0, puntReturns = 0, puntReturnYards = 0, kickReturns = 0,
            kickReturnYards = 0, fieldGoalAttempts = 0, fieldGoalsMade = 0, extraPointAttempts = 0,
            extraPointsMade = 0, fumbles = 0, penalties = 0, interceptionsThrown = 0, timesSacked = 0, targets = 0,
            targetsByDepth = 0, interceptedByDepth = 0;
};

PlayerSums SumBoxPlayers(const std::string& image, int side) {
  PlayerSums s;
  for (int p = 1; p <= RosterSize; ++p) {
    const auto l = Decode<PlayerSeasonStats>(image, At(100, SlotRecord(side, p, 441, 2301)));
    const auto b = Decode<Stat2000Record>(image, At(250, SlotRecord(side, p, 401, 951)));
    s.rushAttempts += l.RushAttempts;
    s.rushYards += l.RushYards;
    s.passAttempts += l.PassAttempts;
    s.completions += l.PassCompletions;
    s.passYards += l.PassYards;
    s.receptions += l.Receptions;
    s.receivingYards += l.ReceivingYards;
    s.punts += l.Punts;
    s.puntYards += l.PuntYards;
    s.puntReturns += l.PuntReturns;
    s.puntReturnYards += l.PuntReturnYards;
    s.kickReturns += l.KickReturns;
    s.kickReturnYards += l.KickReturnYards;
    s.fieldGoalAttempts += l.FieldGoalsAttempted;
    s.fieldGoalsMade += l.FieldGoalsMade;
    s.extraPointAttempts += l.ExtraPointsAttempted;
    s.extraPointsMade += l.ExtraPointsMade;
    s.fumbles += l.Fumbles;
    s.interceptionsThrown += l.PassInterceptions;
    s.timesSacked += l.TimesSacked;
    s.targets += l.ReceivingTargets;
    // The pass rows by depth (screen to bomb, and the others): the receivers' targets of the
    // balls caught or dropped, the passers' interceptions.
    for (int row = 1; row <= 6; ++row) {
      s.targetsByDepth += b.StatArrayA[row];
      s.interceptedByDepth += b.ExtraArrayE[row];
    }
    // A player's game penalties are kept only for a player who played.
    if (l.Games != 0) s.penalties += b.Penalties;
  }
  return s;
}

// The game clock that ran: four quarters, and in overtime the minutes played of it.
int TimePlayed(const BoxExtraStateRecord& extra, const OneBased<BoxTeamStateRecord, 2>& team, int quarterMinutes,
               int overtimeMinutes) {
  const int quarter = quarterMinutes * 60;
  if (extra.GameQuarter <= 4) return extra.GameQuarter * quarter - std::max<int>(0, extra.QuarterSecondsLeft);
  // A game decided in regulation moves on to period 5 as it ends, its clock set to a quarter's
  // length: no overtime was played, whatever the overtime's length.
  long long regulation[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side)
    for (int q = 1; q <= 4; ++q) regulation[side] += team[side].QuarterScores[q];
  if (regulation[1] != regulation[2]) return 4 * quarter;
  const int overtime = overtimeMinutes * 60;
  return 4 * quarter + (extra.GameQuarter - 5) * overtime + std::max(0, overtime - extra.QuarterSecondsLeft);
}

// Whether a box file's header holds its texts as a game writes them (the score line, the
// situation, the calls and the weather): a box of random bytes, or another program's file, is
// named once as damaged rather than read figure by figure.
bool BoxHeaderAsWritten(const std::string& image) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
  const std::pair<std::size_t, std::size_t> texts[] = {{0, 20}, {20, 15}, {35, 1}, {40, 1}, {41, 8},
                                                        {49, 8}, {62, 9},  {72, 8}, {98, 1}};
  for (const auto& [at, width] : texts)
    if (at + width > image.size() || !StoredTextAsWritten(bytes + at, width)) return false;
  return true;
}

void CheckBox(const std::string& name, const std::string& image, int quarterMinutes, int overtimeMinutes,
              Reporter& out) {
  const auto extra = Decode<BoxExtraStateRecord>(image, At(BoxHeaderLength, 4));
  OneBased<BoxTeamStateRecord, 2> team;
  for (int side = 1; side <= 2; ++side) team[side] = Decode<BoxTeamStateRecord>(image, At(BoxHeaderLength, 1 + side));

  for (int side = 1; side <= 2; ++side) {
    const BoxTeamStateRecord& t = team[side];
    const PlayerSums p = SumBoxPlayers(image, side);
    const std::string where = name + " side " + std::to_string(side) + " (team " + std::to_string(t.TeamNumber) + ")";
    out.Compare(where, "rushing attempts", t.TeamRushingAttempts, p.rushAttempts);
    out.Compare(where, "rushing yards", t.TeamRushingYards, p.rushYards);
    out.Compare(where, "pass attempts", t.TeamPassAttempts, p.passAttempts);
    out.Compare(where, "pass completions", t.TeamPassCompletions, p.completions);
    out.Compare(where, "passing yards", t.TeamPassingYards, p.passYards);
    out.Compare(where, "interceptions thrown", t.TeamInterceptionsThrown, p.interceptionsThrown);
    out.Compare(where, "times sacked", t.TeamTimesSacked, p.timesSacked);
    out.Compare(where, "receptions", t.TeamPassCompletions, p.receptions);
    out.Compare(where, "receiving yards", t.TeamPassingYards, p.receivingYards);
    // Every ball thrown to a receiver is his target once: caught, missed or intercepted.
    if (p.targets != p.targetsByDepth + p.interceptedByDepth)
      out.Add(where + " receiving targets " + std::to_string(p.targets) + ", targets by depth " +
              std::to_string(p.targetsByDepth) + " and interceptions " + std::to_string(p.interceptedByDepth));
    out.Compare(where, "punts", t.TeamPunts, p.punts);
    out.Compare(where, "punt yards", t.TeamPuntYards, p.puntYards);
    out.Compare(where, "punt returns", t.TeamPuntReturns, p.puntReturns);
    out.Compare(where, "punt return yards", t.TeamPuntReturnYards, p.puntReturnYards);
    out.Compare(where, "kick returns", t.TeamKickReturns, p.kickReturns);
    out.Compare(where, "kick return yards", t.TeamKickReturnYards, p.kickReturnYards);
    out.Compare(where, "field goal attempts", t.TeamFieldGoalAttempts, p.fieldGoalAttempts);
    out.Compare(where, "field goals made", t.TeamFieldGoalsMade, p.fieldGoalsMade);
    out.Compare(where, "extra point attempts", t.TeamExtraPointAttempts, p.extraPointAttempts);
    out.Compare(where, "extra points made", t.TeamExtraPointsMade, p.extraPointsMade);
    out.Compare(where, "fumbles", t.TeamFumbles, p.fumbles);
    // The team's penalties are its players' and the fouls charged to the team alone.
    if (t.TeamPenalties < p.penalties)
      out.Add(where + " penalties: team " + std::to_string(t.TeamPenalties) + ", players " +
              std::to_string(p.penalties) + " (more than the team's)");
    out.Compare(where, "net offense", t.TeamNetOffense,
                static_cast<long long>(t.TeamRushingYards) + t.TeamPassingYards - t.TeamSackYardsLost,
                "rushing and passing less sacks");
    long long periods = 0;
    for (int q = 1; q <= 5; ++q) periods += t.QuarterScores[q];
    out.Compare(where, "score by periods", t.TeamScore, periods, "periods");
  }

  // The scoring lines: none past the count, and the last one carries the final score.
  const int count = std::clamp<int>(extra.ScoringLineCount, 0, BoxScoringLinesStored);
  std::optional<std::pair<int, int>> last;
  for (int n = 1; n <= BoxScoringLinesStored; ++n) {
    const std::string line = TextAt(image, At(100, 4 + n), 100);
    if (n > count && !line.empty()) out.Add(name + " scoring line " + std::to_string(n) + " past the count " +
                                            std::to_string(extra.ScoringLineCount) + ": " + Trim(line));
    if (n <= count && !line.empty())
      if (const auto score = TrailingScore(line)) last = score;
  }
  const int visitor = team[1].TeamScore, home = team[2].TeamScore;
  if (visitor + home > 0 && extra.ScoringLineCount <= BoxScoringLinesStored) {
    if (!last || last->first != visitor || last->second != home)
      out.Add(name + " final score " + std::to_string(visitor) + "-" + std::to_string(home) +
              ", scoring lines end at " +
              (last ? std::to_string(last->first) + "-" + std::to_string(last->second) : std::string("nothing")));
  }

  // The clock is checked only where the game's quarter length is known.
  if (quarterMinutes <= 0) return;
  // Possession adds up to the time played (each side's time is rounded to the second).
  const int played = TimePlayed(extra, team, quarterMinutes, overtimeMinutes);
  const long long possession = static_cast<long long>(team[1].PossessionSeconds) + team[2].PossessionSeconds;
  if (std::llabs(possession - played) > 1)
    out.Add(name + " possession " + std::to_string(possession) + " s, time played " + std::to_string(played) + " s");

  // No drive lasts longer than the clock that ran, and all of them together no longer either.
  const int drives = std::clamp<int>(extra.DriveLineCount, 0, BoxMaxDrives);
  long long total = 0;
  for (int n = 1; n <= drives; ++n) {
    const std::string line = TextAt(image, At(100, BoxFirstDriveRecord + n), 100);
    const auto seconds = ClockSeconds(line.size() > 45 ? line.substr(45, 7) : std::string());
    if (!seconds) continue;
    total += *seconds;
    if (*seconds > played)
      out.Add(name + " drive " + std::to_string(n) + " lasts " + std::to_string(*seconds) + " s of a " +
              std::to_string(played) + " s game: " + Trim(line));
  }
  if (total > played)
    out.Add(name + " drives last " + std::to_string(total) + " s together, time played " + std::to_string(played) + " s");
}

// ---- The league's team records ----

struct SeasonSums {
  long long rushAttempts = 0, rushYards = 0, passAttempts = 0, completions = 0, passYards = 0, interceptions = 0,
            sacked = 0, kickReturns = 0, kickReturnYards = 0, puntReturns = 0, puntReturnYards = 0, punts = 0,
            puntYards = 0, fieldGoalAttempts = 0, fieldGoalsMade = 0, extraPointAttempts = 0, extraPointsMade = 0,
            fumbles = 0;
};

// A team's season totals are the sums of its games' team lines: each posting adds its game's
// team line, whoever played it. So they stay true after a trade, a release, a signing or a
// retirement, where the players' own lines go with them.
void AddGameTeamLine(SeasonSums& s, const BoxTeamStateRecord& t) {
  s.rushAttempts += t.TeamRushingAttempts;
  s.rushYards += t.TeamRushingYards;
  s.passAttempts += t.TeamPassAttempts;
  s.completions += t.TeamPassCompletions;
  s.passYards += t.TeamPassingYards;
  s.interceptions += t.TeamInterceptionsThrown;
  s.sacked += t.TeamTimesSacked;
  s.kickReturns += t.TeamKickReturns;
  s.kickReturnYards += t.TeamKickReturnYards;
  s.puntReturns += t.TeamPuntReturns;
  s.puntReturnYards += t.TeamPuntReturnYards;
  s.punts += t.TeamPunts;
  s.puntYards += t.TeamPuntYards;
  s.fieldGoalAttempts += t.TeamFieldGoalAttempts;
  s.fieldGoalsMade += t.TeamFieldGoalsMade;
  s.extraPointAttempts += t.TeamExtraPointAttempts;
  s.extraPointsMade += t.TeamExtraPointsMade;
  s.fumbles += t.TeamFumbles;
}

// What a roster place's box lines hold over its team's games: the figures a season line adds
// as they are (the ones kept below a cap are left out), and the games it played.
struct PlaceSums {
  long long games = 0, rushAttempts = 0, rushYards = 0, passAttempts = 0, completions = 0, passYards = 0,
            interceptions = 0, sacked = 0, receivingYards = 0, kickReturnYards = 0, puntReturnYards = 0,
            puntYards = 0, fieldGoalAttempts = 0, fieldGoalsMade = 0, extraPointAttempts = 0, extraPointsMade = 0,
            fumbles = 0, fumblesRecovered = 0;
};
using TeamPlaces = std::vector<PlaceSums>;  // by roster place 1 to 100

void AddGameLine(PlaceSums& s, const PlayerSeasonStats& l) {
  if (l.Games != 0) ++s.games;
  s.rushAttempts += l.RushAttempts;
  s.rushYards += l.RushYards;
  s.passAttempts += l.PassAttempts;
  s.completions += l.PassCompletions;
  s.passYards += l.PassYards;
  s.interceptions += l.PassInterceptions;
  s.sacked += l.TimesSacked;
  s.receivingYards += l.ReceivingYards;
  s.kickReturnYards += l.KickReturnYards;
  s.puntReturnYards += l.PuntReturnYards;
  s.puntYards += l.PuntYards;
  s.fieldGoalAttempts += l.FieldGoalsAttempted;
  s.fieldGoalsMade += l.FieldGoalsMade;
  s.extraPointAttempts += l.ExtraPointsAttempted;
  s.extraPointsMade += l.ExtraPointsMade;
  s.fumbles += l.Fumbles;
  s.fumblesRecovered += l.FumblesRecovered;
}

// A player's season line against what his place's box lines hold: each posting adds his game
// line to it, so it holds at least that. It may hold more (a line he brought from another team,
// where his new team's boxes do not count it); it is compared only while it counts as many games
// as the boxes do, so that a place taken by another player after an earlier one left is not
// measured against both.
void ComparePlaceWithGames(const std::string& where, const PlayerSeasonStats& l, const PlaceSums& box, Reporter& out) {
  if (l.Games < box.games) return;
  const auto atLeast = [&](const char* what, long long season, long long games) {
    if (season < games)
      out.Add(where + " " + what + ": season " + std::to_string(season) + ", box scores " + std::to_string(games));
  };
  atLeast("rushing attempts", l.RushAttempts, box.rushAttempts);
  atLeast("rushing yards", l.RushYards, box.rushYards);
  atLeast("pass attempts", l.PassAttempts, box.passAttempts);
  atLeast("pass completions", l.PassCompletions, box.completions);
  atLeast("passing yards", l.PassYards, box.passYards);
  atLeast("interceptions thrown", l.PassInterceptions, box.interceptions);
  atLeast("times sacked", l.TimesSacked, box.sacked);
  atLeast("receiving yards", l.ReceivingYards, box.receivingYards);
  atLeast("kick return yards", l.KickReturnYards, box.kickReturnYards);
  atLeast("punt return yards", l.PuntReturnYards, box.puntReturnYards);
  atLeast("punt yards", l.PuntYards, box.puntYards);
  atLeast("field goal attempts", l.FieldGoalsAttempted, box.fieldGoalAttempts);
  atLeast("field goals made", l.FieldGoalsMade, box.fieldGoalsMade);
  atLeast("extra point attempts", l.ExtraPointsAttempted, box.extraPointAttempts);
  atLeast("extra points made", l.ExtraPointsMade, box.extraPointsMade);
  atLeast("fumbles", l.Fumbles, box.fumbles);
  atLeast("fumbles recovered", l.FumblesRecovered, box.fumblesRecovered);
}

// A player of a roster (its team's number in his record): who he is, as no move changes it (a
// trade or a signing carries all of it along): his name, age, salary, market value, base
// ratings and real-season line; and where he is. The demo league's writer builds its teams'
// rosters from one template, so two teams may hold the same player at the same place: a
// player who moves takes another team's opening, and the copies found at the same place are
// the writer's, not a move's.
struct RosterPlace {
  int team = 0;
  int slot = 0;
};

std::string PlayerKey(const PlayerIdentity& id, const std::vector<uint8_t>& realLine) {
  std::string key = id.FullName + '\x1f';
  for (const long long v : {static_cast<long long>(id.Age), static_cast<long long>(id.Salary),
                            static_cast<long long>(id.MarketValue), static_cast<long long>(id.PassBlockingBase),
                            static_cast<long long>(id.RunBlockingBase), static_cast<long long>(id.RunDefenseBase),
                            static_cast<long long>(id.PassDefenseBase), static_cast<long long>(id.PassRushBase)})
    key += std::to_string(v) + '\x1f';
  return key + std::string(realLine.begin(), realLine.end());
}

struct Standing {
  int wins = 0, losses = 0, ties = 0;
  long long pointsFor = 0, pointsAgainst = 0;
};

std::set<int> TeamsInUse();

void CheckTeams(const std::map<int, Standing>& standings, const std::map<int, SeasonSums>& games,
                const std::map<int, TeamPlaces>& places, IntegrityReport& report, Reporter& out) {
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  const std::set<int> inUse = TeamsInUse();
  // Every player on a roster, by who he is: one player is on one roster only (a trade or a
  // release leaves his old place with 255, kept for his statistics).
  std::map<std::string, RosterPlace> onRoster;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    TeamRecord r;
    teams.ReadRecord(t, r);
    if (inUse.count(t) == 0) continue;
    ++report.TeamsChecked;
    const std::string where = std::string(TeamsFileName) + " team " + std::to_string(t) + " (" + Trim(r.LocationName) + ")";
    const auto played = games.find(t);
    const SeasonSums s = played == games.end() ? SeasonSums{} : played->second;
    const std::string sum = "box scores";
    out.Compare(where, "rushing attempts", r.RushAttempts, s.rushAttempts, sum);
    out.Compare(where, "rushing yards", r.RushYards, s.rushYards, sum);
    out.Compare(where, "pass attempts", r.PassAttempts, s.passAttempts, sum);
    out.Compare(where, "pass completions", r.PassCompletions, s.completions, sum);
    out.Compare(where, "passing yards", r.PassYards, s.passYards, sum);
    out.Compare(where, "interceptions thrown", r.InterceptionsThrown, s.interceptions, sum);
    out.Compare(where, "times sacked", r.TimesSacked, s.sacked, sum);
    out.Compare(where, "kick returns", r.KickReturns, s.kickReturns, sum);
    out.Compare(where, "kick return yards", r.KickReturnYards, s.kickReturnYards, sum);
    out.Compare(where, "punt returns", r.PuntReturns, s.puntReturns, sum);
    out.Compare(where, "punt return yards", r.PuntReturnYards, s.puntReturnYards, sum);
    out.Compare(where, "punts", r.Punts, s.punts, sum);
    out.Compare(where, "punt yards", r.PuntYards, s.puntYards, sum);
    out.Compare(where, "field goal attempts", r.FieldGoalsAttempted, s.fieldGoalAttempts, sum);
    out.Compare(where, "field goals made", r.FieldGoalsMade, s.fieldGoalsMade, sum);
    out.Compare(where, "extra point attempts", r.ExtraPointsAttempted, s.extraPointAttempts, sum);
    out.Compare(where, "extra points made", r.ExtraPointsMade, s.extraPointsMade, sum);
    out.Compare(where, "fumbles", r.Fumbles, s.fumbles, sum);

    RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
    const auto boxed = places.find(t);
    for (int p = 1; p <= RosterSize; ++p) {
      const int64_t idAt = RosterRecordNumber(r.FormatWord, p, PlayerRecordKind::Identity);
      const int64_t realAt = RosterRecordNumber(r.FormatWord, p, PlayerRecordKind::RealStats);
      const int64_t lineAt = RosterRecordNumber(r.FormatWord, p, PlayerRecordKind::ReplayStats);
      if (idAt == 0 || realAt == 0 || lineAt == 0) continue;
      PlayerIdentity id;
      roster.ReadRecord(idAt, id);
      // A player of the team, or one kept at his place for the statistics he made for it.
      if ((id.TeamNumber == t || id.TeamNumber == 255) && boxed != places.end()) {
        PlayerSeasonStats line;
        roster.ReadRecord(lineAt, line);
        ComparePlaceWithGames(RosterFileName(t) + " place " + std::to_string(p) + " (" + Trim(id.FullName) + ")",
                              line, boxed->second[static_cast<std::size_t>(p)], out);
      }
      if (id.TeamNumber != t) continue;
      const auto [first, added] = onRoster.emplace(PlayerKey(id, roster.Read(realAt)), RosterPlace{t, p});
      if (!added && first->second.slot != p)
        out.Add("player " + Trim(id.FullName) + " (age " + std::to_string(id.Age) + ") is on two rosters: " +
                RosterFileName(first->second.team) + " place " + std::to_string(first->second.slot) + " and " +
                RosterFileName(t) + " place " + std::to_string(p));
    }

    const auto found = standings.find(t);
    const Standing st = found == standings.end() ? Standing{} : found->second;
    auto standing = [&](const std::string& what, long long kept, long long counted) {
      if (kept != counted)
        out.Add(where + " " + what + ": TEAMS " + std::to_string(kept) + ", SCORES " + std::to_string(counted));
    };
    standing("wins", r.Wins, st.wins);
    standing("losses", r.Losses, st.losses);
    standing("ties", r.Ties, st.ties);
    standing("points for", r.PointsFor, st.pointsFor);
    standing("points against", r.PointsAgainst, st.pointsAgainst);
  }
}

void CheckRecordBook(Reporter& out) {
  const std::string path = LeagueFilePath(RecordBookFileName);
  if (!FileExists(path)) return;
  RecordFile book(path, RecordBookEntry::RecordLength);
  // The team categories every game is offered to, the team's own and its opponents'.
  const auto keptForGames = [](int category) {
    const int c = category >= 250 ? category - 47 : category;
    return c >= 203 && c <= 238 && c != 211 && c != 218 && (c < 221 || c > 223) && c != 232 && c != 235;
  };
  for (int c = 203; c <= 285; ++c) {
    if (!keptForGames(c)) continue;
    const int limit = SingleGameRecordLimit(c) == 0 ? INT16_MAX : SingleGameRecordLimit(c);
    for (int rank = 1; rank <= RecordRanks; ++rank) {
      RecordBookEntry e;
      book.ReadRecord(RecordBookRecordNumber(c, rank), e);
      // Only a figure above zero enters the book.
      if (e.Value < 0)
        out.Add(std::string(RecordBookFileName) + " category " + std::to_string(c) + " entry " + std::to_string(rank) +
                " holds " + std::to_string(e.Value) + " (" + Trim(e.Holder) + " " + Trim(e.Date) +
                "), below what any game enters");
      if (e.Value > limit)
        out.Add(std::string(RecordBookFileName) + " category " + std::to_string(c) + " entry " + std::to_string(rank) +
                " holds " + std::to_string(e.Value) + " (" + Trim(e.Holder) + " " + Trim(e.Date) +
                "), more than one game can hold (" + std::to_string(limit) + ")");
    }
  }
}

}  // namespace

std::vector<std::string> CheckBoxScoreImage(const std::string& name, const std::string& image, int quarterMinutes,
                                            int overtimeMinutes) {
  IntegrityReport report;
  Reporter out(report);
  CheckBox(name, image, quarterMinutes, overtimeMinutes, out);
  return std::move(report.Differences);
}

int SingleGameRecordLimit(int category) {
  // Own figures 203 to 238; the opponents' twins lie 47 higher.
  const int c = category >= 250 && category <= 285 ? category - 47 : category;
  // What one posted game can hold: a count the game's box keeps in a byte of its team line
  // (and the score, which "SCORES" keeps in a byte too) reaches at most 255; every touchdown
  // is six of those points, every field goal three, and every try follows a touchdown. A
  // figure kept in 16 bits (the yards) has no bound a game sets below what the book holds.
  constexpr int ByteField = 255;
  constexpr int Touchdowns = ByteField / 6;
  constexpr int FieldGoals = ByteField / 3;
  switch (c) {
    case 203:  // points
    case 204: case 205: case 206: case 208: case 210:  // passes, completions, interceptions, sacks, runs
    case 214: case 215:  // turnovers, first downs
    case 216: case 219: case 224:  // punt returns, kick returns, punts
    case 226: case 229: case 230:  // interceptions made, fumbles, field goal attempts
    case 237: case 238:  // penalties and their yards
      return ByteField;
    case 207: case 213: case 228: case 236:  // touchdowns
    case 233: case 234:  // tries
      return Touchdowns;
    case 231: return FieldGoals;
    default: return 0;  // yards, and the categories not kept for games
  }
}

namespace {

// ---- Whether there is a league to check ----

// The teams in use: a location name in their record of "TEAMS" and in "CITY". A number whose
// city name is blank is free, as the program takes it, whatever its old team record still
// holds (an erased team keeps its record until a new team takes the number).
std::set<int> TeamsInUse() {
  std::set<int> teams;
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  RecordFile city(LeagueFilePath(CityFileName), CityRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    TeamRecord r;
    file.ReadRecord(t, r);
    const std::vector<uint8_t> name = city.Read(t);
    const bool named = std::any_of(name.begin(), name.end(), [](uint8_t c) { return c != ' ' && c != 0; });
    if (named && !Trim(r.LocationName).empty()) teams.insert(t);
  }
  return teams;
}

// Why the league folder cannot be checked, or nothing: a folder without the city and team
// files, or whose team file names no team, holds no league; a league file the program would
// refuse to open, or a roster of a team in use that is missing or too short for its players'
// records, cannot be read as the league.
std::string WhyUnreadableLeague() {
  if (!FileExists(LeagueFilePath(CityFileName)) || !FileExists(LeagueFilePath(TeamsFileName)))
    return "holds no league (no " + std::string(CityFileName) + " and " + TeamsFileName + " files)";
  // A damaged city or team file is named first; a whole team file that names no team holds no
  // league, whatever its teams' other files hold.
  const auto damaged = DamagedLeagueFile();
  const auto why = [&] { return "the league file " + *damaged + " is missing or damaged"; };
  if (damaged && (*damaged == CityFileName || *damaged == TeamsFileName)) return why();
  const std::set<int> teams = TeamsInUse();
  if (teams.empty()) return "holds no league (" + std::string(TeamsFileName) + " names no team)";
  // Results no posting writes are what this check reports line by line; the opening names them
  // only after every other file was found whole.
  if (damaged && *damaged != "SCORES") return why();
  // Every posting writes whole lines: a file that ends inside one was cut, and what its last
  // line held is not there to check.
  if (const int64_t bytes = FileLength(LeagueFilePath("SCORES")); bytes > 0 && bytes % ScoreRecord::RecordLength != 0)
    return "the league file SCORES is cut (" + std::to_string(bytes) + " bytes, not whole lines of " +
           std::to_string(ScoreRecord::RecordLength) + " bytes)";
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  for (int t : teams) {
    TeamRecord team;
    file.ReadRecord(t, team);
    const std::string name = RosterFileName(t);
    const std::string path = LeagueFilePath(name);
    if (!FileExists(path)) return "the roster " + name + " of team " + std::to_string(t) + " is missing";
    int64_t needed = 0;
    for (int p = 1; p <= RosterSize; ++p)
      for (PlayerRecordKind kind : {PlayerRecordKind::Identity, PlayerRecordKind::ReplayStats})
        needed = std::max(needed, RosterRecordNumber(team.FormatWord, p, kind));
    // Written a whole record at a time, a roster of part of a record was cut or added to.
    const int64_t bytes = FileLength(path);
    if (bytes < needed * PlayerRecordLength || bytes % PlayerRecordLength != 0)
      return "the roster " + name + " of team " + std::to_string(t) + " is cut or damaged (" + std::to_string(bytes) +
             " bytes, records of " + std::to_string(PlayerRecordLength) + " and at least " +
             std::to_string(needed * PlayerRecordLength) + " bytes)";
  }
  return {};
}

// ---- The results of "SCORES" ----

// One line of "SCORES": its fields, and its bytes as they are on the disk (the marks a decoded
// text does not tell apart: a zero byte from a blank).
struct ResultLine {
  ScoreRecord r;
  std::vector<uint8_t> bytes;
};

// A text field of a line as the box keeps it: trimmed, cut to the box's width.
std::string KeptText(const std::string& text, std::size_t width) { return Trim(text.substr(0, std::min(width, text.size()))); }

// The two lines of each game: the teams, the home team and the points of one line mirror the
// other's, every team is one of the league's; each line names its own game's box (game g is
// lines 2g - 1 and 2g, its box "BOX" g), and that box holds the same teams (visitors on side 1),
// points, week, weather and internet mark; each line's record after the game is its team's
// running record over the lines before it; the marks are the ones a posting or an import
// writes. A scheduled game's result is held once, and its row of "SKED" names the same box,
// week and score.
void CheckResults(const std::vector<ResultLine>& lines, const std::set<int>& teams, Reporter& out) {
  const auto line = [](int game, int side) { return "SCORES game " + std::to_string(game) + " line " + std::to_string(side); };
  std::map<int, int> scheduled;  // schedule row -> the first game of SCORES posted for it
  std::map<int, Standing> running;  // each team's record over the lines read so far
  std::map<int, std::optional<std::string>> boxes;  // box number -> its bytes, when usable
  const auto box = [&](int number) -> const std::optional<std::string>& {
    auto found = boxes.find(number);
    if (found != boxes.end()) return found->second;
    std::optional<std::string> bytes;
    if (number > 0) bytes = ReadFileBytes(LeagueFilePath(BoxFileName(number, "L")));
    if (bytes && (bytes->size() < static_cast<std::size_t>(BoxFileMinimumBytes) || !BoxHeaderAsWritten(*bytes)))
      bytes.reset();  // told by the box check
    return boxes.emplace(number, std::move(bytes)).first->second;
  };
  RecordFile sked(LeagueFilePath("SKED"), ScheduleGame::RecordLength);
  const int64_t skedRows = sked.LengthBytes() / ScheduleGame::RecordLength;
  for (std::size_t g = 0; g + 1 < lines.size(); g += 2) {
    const int game = static_cast<int>(g / 2) + 1;
    const ResultLine* side[3] = {nullptr, &lines[g], &lines[g + 1]};
    const bool imported = side[1]->bytes[32] == 'Y';
    for (int s = 1; s <= 2; ++s) {
      const ScoreRecord& r = side[s]->r;
      const ScoreRecord& o = side[3 - s]->r;
      const std::vector<uint8_t>& raw = side[s]->bytes;
      const std::string where = line(game, s);
      const std::pair<const char*, int> numbers[] = {
          {"team", r.TeamNumber}, {"opponent", r.OpponentNumber}, {"home team", r.HomeTeamNumber}};
      for (const auto& [what, number] : numbers)
        if (teams.count(number) == 0)
          out.Add(where + " " + what + " " + std::to_string(number) + " is no team of " + TeamsFileName);
      if (r.OpponentNumber != o.TeamNumber)
        out.Add(where + " opponent " + std::to_string(r.OpponentNumber) + ", the other line's team " +
                std::to_string(o.TeamNumber));
      if (r.OpponentPoints != o.Points)
        out.Add(where + " opponent points " + std::to_string(r.OpponentPoints) + ", the other line's points " +
                std::to_string(o.Points));
      const int home = s == 2 ? r.TeamNumber : r.OpponentNumber;
      if (r.HomeTeamNumber != home)
        out.Add(where + " home team " + std::to_string(r.HomeTeamNumber) + ", the game's home team " +
                std::to_string(home));
      if (r.Side != s) out.Add(where + " side " + std::to_string(r.Side) + ", written as side " + std::to_string(s));

      // The record after the game: the team's results over its lines up to this one.
      Standing& st = running[r.TeamNumber];
      if (r.Points > r.OpponentPoints) ++st.wins;
      else if (r.Points < r.OpponentPoints) ++st.losses;
      else ++st.ties;
      const std::pair<const char*, std::pair<int, int>> record[] = {{"wins after", {r.WinsAfter, st.wins}},
                                                                    {"losses after", {r.LossesAfter, st.losses}},
                                                                    {"ties after", {r.TiesAfter, st.ties}}};
      for (const auto& [what, figures] : record)
        if (figures.first != figures.second)
          out.Add(where + " " + what + " " + std::to_string(figures.first) + ", the team's results up to this game " +
                  std::to_string(figures.second));

      // The marks: the format of the box, import and internet marks, and the padding.
      if (r.FormatMarker != ScoreRecord::CurrentFormat)
        out.Add(where + " format mark " + std::to_string(r.FormatMarker) + ", its box score is of format " +
                std::to_string(ScoreRecord::CurrentFormat));
      if (raw[32] != 0 && raw[32] != 'Y')
        out.Add(where + " import mark " + std::to_string(raw[32]) + ", neither a played game's nor an import's");
      else if (raw[32] != side[1]->bytes[32])
        out.Add(where + " import mark " + std::to_string(raw[32]) + ", the other line's " + std::to_string(side[1]->bytes[32]));
      if (raw[37] != 'Y' && raw[37] != 'N')
        out.Add(where + " internet mark " + std::to_string(raw[37]) + ", neither Y nor N");
      if (raw[38] != 0 || raw[39] != 0) out.Add(where + " padding " + std::to_string(raw[38]) + " " + std::to_string(raw[39]) + ", not zero");

      // Every reader opens the game's box by the line's box number.
      if (r.BoxNumber != game)
        out.Add(where + " box number " + std::to_string(r.BoxNumber) + ", the game's box " + std::to_string(game));
      const std::optional<std::string>& bytes = box(r.BoxNumber);
      if (!bytes) continue;
      const std::string name = BoxFileName(r.BoxNumber, "L");
      const auto team = Decode<BoxTeamStateRecord>(*bytes, At(BoxHeaderLength, 1 + s));
      if (team.TeamNumber != r.TeamNumber)
        out.Add(where + " team " + std::to_string(r.TeamNumber) + ", " + name + " side " + std::to_string(s) + " team " +
                std::to_string(team.TeamNumber));
      if (team.TeamScore != r.Points)
        out.Add(where + " points " + std::to_string(r.Points) + ", " + name + " side " + std::to_string(s) + " score " +
                std::to_string(team.TeamScore));
      const auto extra = Decode<BoxExtraStateRecord>(*bytes, At(BoxHeaderLength, 4));
      // An imported game's week is the week of the league it was played in, which the box the
      // import writes does not keep: its two lines hold the same week.
      if (imported && r.Week != o.Week)
        out.Add(where + " week " + std::to_string(r.Week) + ", the other line's week " + std::to_string(o.Week));
      if (!imported && extra.Week != r.Week)
        out.Add(where + " week " + std::to_string(r.Week) + ", " + name + " week " + std::to_string(extra.Week));
      if (extra.GameTemperature != r.Temperature)
        out.Add(where + " temperature " + std::to_string(r.Temperature) + ", " + name + " temperature " +
                std::to_string(extra.GameTemperature));
      if (KeptText(r.WindText, 6) != KeptText(extra.WindText, 6))
        out.Add(where + " wind \"" + Trim(r.WindText) + "\", " + name + " wind \"" + Trim(extra.WindText) + "\"");
      if (KeptText(r.PrecipitationText, 12) != KeptText(extra.PrecipitationText, 12))
        out.Add(where + " precipitation \"" + Trim(r.PrecipitationText) + "\", " + name + " precipitation \"" +
                Trim(extra.PrecipitationText) + "\"");
      if (raw[37] == 'Y' && Trim(extra.InternetMark) != "Y")
        out.Add(where + " internet mark Y, " + name + " internet mark \"" + Trim(extra.InternetMark) + "\"");
    }

    // A game of the league's own: its week is its schedule row's, or without one the home
    // team's games after it.
    const std::optional<std::string>& bytes = box(game);
    if (!bytes || imported) continue;
    const auto header = Decode<BoxHeaderRecord>(*bytes, At(BoxHeaderLength, 1));
    const int k = header.SelectedScheduleGame;
    const ScoreRecord& homeLine = side[2]->r;
    if (header.ScheduledGame != "Y" || k <= 0) {
      const int homeGames = homeLine.WinsAfter + homeLine.LossesAfter + homeLine.TiesAfter;
      for (int s = 1; s <= 2; ++s)
        if (side[s]->r.Week != homeGames)
          out.Add(line(game, s) + " week " + std::to_string(side[s]->r.Week) + ", the home team's games after it " +
                  std::to_string(homeGames));
      continue;
    }
    const auto [first, added] = scheduled.emplace(k, game);
    if (!added)
      out.Add("SCORES games " + std::to_string(first->second) + " and " + std::to_string(game) +
              " are both results of scheduled game " + std::to_string(k) + " (team " +
              std::to_string(side[1]->r.TeamNumber) + " at team " + std::to_string(side[2]->r.TeamNumber) + ")");
    if (k > skedRows) continue;
    ScheduleGame row;
    sked.ReadRecord(k, row);
    if (Trim(row.Status) != "P" || !added) continue;
    const std::string where = "SKED game " + std::to_string(k);
    if (row.BoxNumber != game)
      out.Add(where + " box number " + std::to_string(row.BoxNumber) + ", its result is SCORES game " + std::to_string(game));
    for (int s = 1; s <= 2; ++s)
      if (row.Week != side[s]->r.Week)
        out.Add(line(game, s) + " week " + std::to_string(side[s]->r.Week) + ", " + where + " week " +
                std::to_string(row.Week));
    const std::string score = std::to_string(side[1]->r.Points) + "-" + std::to_string(side[2]->r.Points);
    if (Trim(row.FinalScore) != score)
      out.Add(where + " final score " + Trim(row.FinalScore) + ", SCORES game " + std::to_string(game) + " " + score);
    // Its teams, and each team's record after the game as the posting stored it.
    const int rowTeams[3] = {0, row.VisitorTeam, row.HomeTeam};
    for (int s = 1; s <= 2; ++s) {
      const ScoreRecord& r = side[s]->r;
      const std::string team = s == 1 ? "visitor" : "home team";
      if (rowTeams[s] != r.TeamNumber)
        out.Add(where + " " + team + " " + std::to_string(rowTeams[s]) + ", " + line(game, s) + " team " +
                std::to_string(r.TeamNumber));
      if (row.RecordsStoredMarker != 99) continue;
      const std::pair<const char*, std::pair<int, int>> record[] = {{"wins", {row.WinsBefore[s], r.WinsAfter}},
                                                                    {"losses", {row.LossesBefore[s], r.LossesAfter}},
                                                                    {"ties", {row.TiesBefore[s], r.TiesAfter}}};
      for (const auto& [what, figures] : record)
        if (figures.first != figures.second)
          out.Add(where + " " + team + " " + what + " " + std::to_string(figures.first) + ", " + line(game, s) + " " +
                  what + " after " + std::to_string(figures.second));
    }
  }
}

}  // namespace

std::string WhyLeagueUnreadable() { return WhyUnreadableLeague(); }

IntegrityReport CheckLeagueIntegrity() {
  IntegrityReport report;
  report.Unreadable = WhyLeagueUnreadable();
  if (!report.Unreadable.empty()) {
    // Nothing checked is no "nothing differs": a caller that reads only the differences hears it too.
    report.Differences.push_back("The league cannot be checked: " + report.Unreadable);
    return report;
  }
  Reporter out(report);

  // The rules' quarter and overtime lengths tell the time a game runs.
  int quarterMinutes = 15, overtimeMinutes = 15;
  {
    RecordFile rules(LeagueFilePath("FbRules"), LeagueRulesRecord::RecordLength);
    LeagueRulesRecord r;
    rules.ReadRecord(1, r);
    if (r.QuarterMinutes != 0) quarterMinutes = r.QuarterMinutes;
    overtimeMinutes = r.OvertimeLength;
  }

  // SCORES: two lines a game; the standings they give, and each game's box score.
  std::map<int, Standing> standings;
  RecordFile scores(LeagueFilePath("SCORES"), ScoreRecord::RecordLength);
  const int64_t lines = scores.LengthBytes() / ScoreRecord::RecordLength;
  report.GamesInScores = static_cast<int>(lines / 2);
  if (lines % 2 != 0)
    out.Add("SCORES holds " + std::to_string(lines) + " lines, not two for each game: its last line has no other");
  std::vector<ResultLine> results;
  for (int64_t n = 1; n <= lines; ++n) {
    ResultLine line;
    line.bytes = scores.Read(n);
    line.bytes.resize(ScoreRecord::RecordLength, 0);
    DecodeRecord(line.bytes.data(), line.r);
    results.push_back(line);
    const ScoreRecord& r = line.r;
    Standing& st = standings[r.TeamNumber];
    if (r.Points > r.OpponentPoints) ++st.wins;
    else if (r.Points < r.OpponentPoints) ++st.losses;
    else ++st.ties;
    st.pointsFor += r.Points;
    st.pointsAgainst += r.OpponentPoints;
  }
  // What the games' team lines add up to for each team.
  std::map<int, SeasonSums> gameTotals;
  std::map<int, TeamPlaces> placeTotals;  // and what each roster place's box lines hold
  for (int game = 1; game <= report.GamesInScores; ++game) {
    const std::string name = BoxFileName(game, "L");
    const auto bytes = ReadFileBytes(LeagueFilePath(name));
    if (!bytes) {
      out.Add(name + " is missing");
      continue;
    }
    if (bytes->size() < static_cast<std::size_t>(BoxFileMinimumBytes)) {
      out.Add(name + " is cut short: " + std::to_string(bytes->size()) + " bytes of at least " +
              std::to_string(BoxFileMinimumBytes));
      continue;
    }
    if (!BoxHeaderAsWritten(*bytes)) {
      out.Add(name + " is damaged: it holds what no game's box score holds");
      continue;
    }
    ++report.BoxesChecked;
    CheckBox(name, *bytes, quarterMinutes, overtimeMinutes, out);
    for (int side = 1; side <= 2; ++side) {
      const auto line = Decode<BoxTeamStateRecord>(*bytes, At(BoxHeaderLength, 1 + side));
      AddGameTeamLine(gameTotals[line.TeamNumber], line);
      TeamPlaces& team = placeTotals[line.TeamNumber];
      team.resize(RosterSize + 1);
      for (int p = 1; p <= RosterSize; ++p)
        AddGameLine(team[static_cast<std::size_t>(p)],
                    Decode<PlayerSeasonStats>(*bytes, At(100, SlotRecord(side, p, 441, 2301))));
    }
  }

  CheckResults(results, TeamsInUse(), out);
  CheckTeams(standings, gameTotals, placeTotals, report, out);
  CheckRecordBook(out);
  return report;
}

}  // namespace gv
