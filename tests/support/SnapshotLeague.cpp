/*
 * Builds a small league in the global tables that the snapshot screens read, and looks up the
 * labels they produce. SetUpTeams comes first, since it clears the team records and sets the
 * geometry; then come team results and players, either one by one or through FillSample. Build
 * turns the collected players and records into the player lists and grids and resets the panel.
 * The finders then search the panel's labels, which count from 1, with 0 for not found.
 */
#include "support/SnapshotLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "platform/HostPaths.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "reports/LeagueReportWriters.h"

namespace gv::test {

namespace {

const char* const Cities[] = {"Alpha City", "Beta City", "Gamma City", "Delta City", "Epsilon City", "Zeta City"};

// Adds the player's list index as a small fraction, so that equal figures stay apart: 13 for
// player 7 becomes 13.00007. The whole part stays right only for indexes below 100000.
std::string Plus(double value, long index) { return Format(value + index / 100000.0, "######.#####"); }

}  // namespace

void SnapshotLeague::SetUpTeams(int n) {
  teams_ = n;
  for (int t = 1; t <= n; ++t) {
    // City names repeat after six teams: team 7 is "Alpha City" again, and only its abbreviation
    // AA7 and nickname Club7 differ from team 1's.
    League.TeamCityNames[t] = Cities[(t - 1) % 6];
    TeamRecord& r = MainScreenTables.TeamRecordCache[t];
    // Drops results left from an earlier set-up, so SetTeamGames has to come after this.
    r = TeamRecord{};
    r.Abbreviation = "AA" + std::to_string(t);
    r.LocationName = Cities[(t - 1) % 6];
    r.Nickname = "Club" + std::to_string(t);
    r.SeasonYear = 2000;
  }
  // The fixed panels come first, so team t stands at position SnapshotFixedPanels.size() + t - 1
  // of the list, counted from 0.
  MainScreen.LeaderPictureItems.assign(SnapshotFixedPanels.begin(), SnapshotFixedPanels.end());
  MainScreen.TeamsByCityName.clear();
  for (int t = 1; t <= n; ++t) {
    // Teams go in by number; nothing is sorted here.
    MainScreen.TeamsByCityName.push_back(t);
    MainScreen.LeaderPictureItems.push_back(Cities[(t - 1) % 6]);
  }
  Geometry = SnapshotGeometryFor(1280 * 15.0, 720 * 15.0);
  League.CurrentStatSet = 2;
  MainScreen.NewsStatSet = 2;
}

void SnapshotLeague::SetTeamGames(int team, int wins, int losses, int ties, int pointsFor, int pointsAgainst) {
  TeamRecord& r = MainScreenTables.TeamRecordCache[team];
  r.Wins = static_cast<uint8_t>(wins);
  r.Losses = static_cast<uint8_t>(losses);
  r.Ties = static_cast<uint8_t>(ties);
  r.PointsFor = static_cast<int16_t>(pointsFor);
  r.PointsAgainst = static_cast<int16_t>(pointsAgainst);
  // The yardage and passing totals are a fixed amount per game, so averages are easy to foresee.
  // The team number is added to the rushing yards to keep teams with equal games apart: team 3
  // after 12 games has 1203.
  r.RushYards = static_cast<int16_t>(100 * (wins + losses + ties) + team);
  r.RushAttempts = static_cast<int16_t>(25 * (wins + losses + ties));
  r.PassAttempts = static_cast<int16_t>(30 * (wins + losses + ties));
  r.PassCompletions = static_cast<int16_t>(18 * (wins + losses + ties));
  r.PassYards = static_cast<int16_t>(200 * (wins + losses + ties));
  r.RushYardsOpp = static_cast<int16_t>(90 * (wins + losses + ties) + team);
  // The largest of the factors: it fits 16 bits up to 156 games (32760).
  r.PassYardsOpp = static_cast<int16_t>(210 * (wins + losses + ties));
  // Follows the wins alone; ties and losses add nothing.
  r.PowerPoints = static_cast<int16_t>(10 * wins);
}

// Writes the records as they are in the cache now, so the results have to be set before it. The
// league folder stays changed for the code that runs afterwards.
void SnapshotLeague::WriteTeamsFile() {
  Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\Snapshot\\";
  // The program's path has to be turned into a host path first; when there is none, no folder is
  // made and the writes below decide the outcome.
  if (const auto folder = MapPath(Folders.LeagueFolder)) std::filesystem::create_directories(*folder);
  RecordFile file(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= teams_; ++t) {
    // A failed assertion leaves this function only; the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(file.WriteRecord(TeamFileRecordNumber(t), MainScreenTables.TeamRecordCache[t]));
    // Overwritten on each turn, so slot 1 ends up with the last team.
    League.SlotTeam[1] = MainScreenTables.TeamRecordCache[t];
  }
  ASSERT_TRUE(file.Flush());
}

long SnapshotLeague::Add(Player p) {
  // The new size is the player's number, from 1. Build keeps this order and puts a blank entry at
  // 0, so the returned number is also the index into the league's player lists.
  players_.push_back(std::move(p));
  return static_cast<long>(players_.size());
}

long SnapshotLeague::AddOffence(int team, const std::string& surname, const PlayerSeasonStats& s,
                                const std::string& position, const std::string& photo, int games) {
  Player p;
  p.Id.TeamNumber = static_cast<uint8_t>(team);
  // Build cuts the surname at the comma and gives each player the given name "Tom", so both parts
  // of this form matter.
  p.Id.FullName = surname + ",Tom";
  p.Id.OffensePosition = position;
  p.Stats = s;
  p.Photo = photo;
  // Kept apart from the games in the statistics: the grids built here show this number, while the
  // player lists carry s.Games.
  p.Games = games;
  p.Offence = true;
  return Add(p);
}

long SnapshotLeague::AddDefence(int team, const std::string& surname, const PlayerSeasonStats& s,
                                const std::string& position, const PlayerTraits& traits, int games) {
  Player p;
  p.Id.TeamNumber = static_cast<uint8_t>(team);
  p.Id.FullName = surname + ",Tom";
  p.Id.DefensePosition = position;
  p.Stats = s;
  p.Traits = traits;
  p.Games = games;
  // Decides which grid Build puts the player in; the three Add helpers set one such mark each.
  p.Defence = true;
  return Add(p);
}

long SnapshotLeague::AddSpecial(int team, const std::string& surname, const PlayerSeasonStats& s,
                                const std::string& offence, const std::string& defence, const std::string& kicking,
                                int games) {
  Player p;
  p.Id.TeamNumber = static_cast<uint8_t>(team);
  p.Id.FullName = surname + ",Tom";
  p.Id.OffensePosition = offence;
  p.Id.DefensePosition = defence;
  // A blank text leaves a position unset, as FillSample does for its pure returners.
  p.Id.SpecialTeamsPosition = kicking;
  p.Stats = s;
  p.Games = games;
  p.Special = true;
  return Add(p);
}

void SnapshotLeague::FillSample() {
  // Wins and losses add up to 12 games, and team 2 has a tie as its 13th. Team 1 is 5-7 with 170
  // points for and 190 against, and higher numbers do better. Losses would fall below zero from
  // team 9 on, so this suits at most eight teams.
  for (int t = 1; t <= teams_; ++t) SetTeamGames(t, 4 + t, 8 - t, t == 2 ? 1 : 0, 150 + 20 * t, 200 - 10 * t);
  for (int i = 0; i < 12; ++i) {
    // Deals the players out in turn: with two teams, even i goes to team 1 and odd i to team 2. At
    // least one team must be set up, or the remainder divides by zero. Each round adds an offence,
    // a defence and a special player, so in an empty league round i gets the numbers 3i + 1 to 3i
    // + 3.
    const int team = 1 + i % teams_;
    PlayerSeasonStats s;
    s.Games = 13;
    s.SeasonYearOffset = 150;
    // Only the first four pass. Round 1 has 310 attempts, 310 * 3 / 5 = 186 completions, 2170
    // yards, 19 touchdowns and 6 interceptions, so attempts rise while touchdowns fall.
    s.PassAttempts = static_cast<int16_t>(i < 4 ? 300 + 10 * i : 0);
    s.PassCompletions = static_cast<int16_t>(s.PassAttempts * 3 / 5);
    s.PassYards = static_cast<int16_t>(s.PassAttempts * 7);
    s.PassTouchdowns = static_cast<int16_t>(i < 4 ? 20 - i : 0);
    s.PassInterceptions = static_cast<int16_t>(i < 4 ? 5 + i : 0);
    s.RushAttempts = static_cast<int16_t>(100 + 5 * i);
    s.RushYards = static_cast<int16_t>(500 + 13 * i);
    s.RushTouchdowns = static_cast<int16_t>(1 + i);
    s.Receptions = static_cast<int16_t>(30 + 2 * i);
    s.ReceivingYards = static_cast<int16_t>(400 + 11 * i);
    // The remainder makes ties on purpose-sized figures: rounds 0, 5 and 10 all have none.
    s.ReceivingTouchdowns = static_cast<int16_t>(i % 5);
    AddOffence(team, "Offence" + std::to_string(i), s, i < 4 ? "QB" : "RB");
    PlayerSeasonStats d;
    d.Games = 13;
    d.Tackles = static_cast<decltype(d.Tackles)>(40 + i);
    // Comes round again after six: rounds 0 and 6 both have 1 sack, and in the grid only the
    // fraction from Plus separates them.
    d.Sacks = static_cast<decltype(d.Sacks)>(1 + i % 6);
    d.Interceptions = static_cast<decltype(d.Interceptions)>(1 + i % 4);
    d.Hurries = static_cast<decltype(d.Hurries)>(2 + i);
    d.PassesDeflected = static_cast<decltype(d.PassesDeflected)>(3 + i);
    d.Stuffs = static_cast<decltype(d.Stuffs)>(1 + i);
    d.FumblesRecovered = static_cast<decltype(d.FumblesRecovered)>(1 + i % 3);
    d.ForcedFumbles = static_cast<decltype(d.ForcedFumbles)>(1 + i % 2);
    PlayerTraits traits;
    // Build divides the second count by this one: 20 / 40 = .500 in round 0, rising to 31 / 51 =
    // .608 in round 11.
    traits.DefenseCountB[0] = static_cast<uint8_t>(40 + i);
    traits.DefenseCountC[0] = static_cast<uint8_t>(20 + i);
    AddDefence(team, "Defence" + std::to_string(i), d, i % 2 ? "CB" : "S", traits);
    PlayerSeasonStats k;
    k.Games = 13;
    k.KickReturns = static_cast<int16_t>(20 + i);
    // Totals rise but averages fall: 440 / 20 = 22 yards a return in round 0, 550 / 31 = 17.7 in
    // round 11.
    k.KickReturnYards = static_cast<int16_t>(440 + 10 * i);
    k.PuntReturns = static_cast<int16_t>(15 + i);
    k.PuntReturnYards = static_cast<int16_t>(120 + 5 * i);
    k.Punts = static_cast<int16_t>(i < 4 ? 60 + i : 0);
    // The four punters all average exactly 42 yards; the other players have no punts, which tests
    // the zero case of the ratio in Build.
    k.PuntYards = static_cast<int16_t>(k.Punts * 42);
    k.FieldGoalsAttempted = static_cast<int16_t>(i < 4 ? 25 + i : 0);
    k.FieldGoalsMade = static_cast<int16_t>(i < 4 ? 20 + i : 0);
    k.FieldGoalsMade50Plus = static_cast<int16_t>(i < 4 ? 1 + i : 0);
    k.ExtraPointsAttempted = static_cast<int16_t>(i < 4 ? 30 : 0);
    k.ExtraPointsMade = static_cast<int16_t>(i < 4 ? 29 : 0);
    AddSpecial(team, "Special" + std::to_string(i), k, "", "", i < 4 ? "K" : "");
  }
}

void SnapshotLeague::Build() {
  auto& ids = MainScreenTables.LeaguePlayerIds;
  auto& stats = MainScreenTables.LeaguePlayerStats;
  auto& names = MainScreenTables.LeaguePlayerListNames;
  MainScreenState& m = MainScreen;
  // Each of these lists starts again with one blank entry, so that index i means the same player
  // in all of them and 0 means none. They must grow together in the loop below.
  ids.assign(1, PlayerIdentity{});
  stats.assign(1, PlayerSeasonStats{});
  names.assign(1, std::string());
  m.LeaguePlayerRealStats.assign(1, PlayerSeasonStats{});
  m.LeaguePlayerPhotoFiles.assign(1, std::string());
  m.LeaguePlayerGivenNames.assign(1, std::string());
  m.NewsPlayerTraits.assign(1, PlayerTraits{});
  GridData& off = MainScreenTables.PlayerOffGrid;
  GridData& def = MainScreenTables.PlayerDefGrid;
  GridData& spe = m.PlayerSpeGrid;
  // The grids are made anew with a blank row 0, so calling Build again does not double the rows.
  off = GridData(1, 30);
  def = GridData(1, 20);
  spe = GridData(1, 20);
  for (GridData* g : {&off, &def, &spe}) g->FixedRows = g->FixedCols = 0;
  int offLast = 0;
  for (const Player& p : players_) {
    // Taken before the first push, so it is the place this player is about to get.
    const long i = static_cast<long>(ids.size());
    ids.push_back(p.Id);
    stats.push_back(p.Stats);
    // Without a comma, find gives npos and the whole name is taken.
    const std::string surname = p.Id.FullName.substr(0, p.Id.FullName.find(','));
    names.push_back(surname);
    m.LeaguePlayerRealStats.push_back(p.Stats);
    m.LeaguePlayerPhotoFiles.push_back(p.Photo);
    m.LeaguePlayerGivenNames.push_back("Tom");
    m.NewsPlayerTraits.push_back(p.Traits);
    const PlayerSeasonStats& s = p.Stats;
    // A team number outside the valid range is shown as team 1 in the offence grid; the identity
    // list keeps the real number.
    const int gridTeam = p.Id.TeamNumber >= 1 && p.Id.TeamNumber <= MaxTeamNumber ? p.Id.TeamNumber : 1;
    if (p.Offence) AddNewsOffenseRow(off, offLast, i, gridTeam, p.Games, surname, s, false);
    if (p.Defence) {
      // The first defender goes in row 1. Rows count defenders only, so the player's list index is
      // kept in column 0.
      const int r = def.Rows();
      def.SetRows(r + 1);
      def.SetText(r, 0, std::to_string(i));
      def.SetText(r, 3, std::to_string(p.Games));
      // The order is the column order: sacks land in column 7 and forced fumbles in column 14.
      const int figures[] = {s.Sacks, s.Interceptions, s.Tackles, s.Stuffs, s.PassesDeflected,
                             s.Hurries, s.FumblesRecovered, s.ForcedFumbles};
      for (int c = 7; c <= 14; ++c) def.SetText(r, c, Plus(figures[c - 7], i));
      const int targets = p.Traits.DefenseCountB[0];
      // A rate needs more than two targets a game: with 13 games, 27 or more. Otherwise 9999
      // stands there, above any real rate. The test also keeps a zero count out of the division.
      def.SetText(r, 15, targets > 2 * p.Games ? Format(static_cast<double>(p.Traits.DefenseCountC[0]) / targets, "###.000")
                                               : std::string("9999"));
    }
    if (p.Special) {
      const int r = spe.Rows();
      spe.SetRows(r + 1);
      spe.SetText(r, 0, std::to_string(i));
      spe.SetText(r, 3, std::to_string(p.Games));
      // A zero divisor gives 0. No index fraction is added, so equal averages remain equal in the
      // grid.
      const auto ratio = [](double a, double b) { return Format(b == 0 ? 0 : a / b, "##0.000"); };
      spe.SetText(r, 5, ratio(s.KickReturnYards, s.KickReturns));
      spe.SetText(r, 6, ratio(s.PuntReturnYards, s.PuntReturns));
      spe.SetText(r, 7, Plus(s.KickReturnYards + s.PuntReturnYards, i));
      spe.SetText(r, 9, ratio(s.PuntYards, s.Punts));
      // Net yards take off return yards and 20 for each touchback: 60 punts for 2520 yards with
      // 300 returned and 3 touchbacks give (2520 - 300 - 60) / 60 = 36.000.
      spe.SetText(r, 10, ratio(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts));
      spe.SetText(r, 11, Plus(s.FieldGoalsMade, i));
      spe.SetText(r, 12, Plus(s.FieldGoalsMade50Plus, i));
      spe.SetText(r, 13, ratio(s.FieldGoalsMade, s.FieldGoalsAttempted));
      // Kicking points: 20 field goals and 29 extra points make 89, to which the index fraction is
      // added.
      spe.SetText(r, 19, Plus(3.0 * s.FieldGoalsMade + s.ExtraPointsMade, i));
    }
  }
  // The team grid: per-game figures of every team with games.
  GridData& teams = SharedScreen.TeamGrid;
  // Row t is team t and row 0 stays blank.
  teams = GridData(teams_ + 1, TeamGridCols);
  for (int t = 1; t <= teams_; ++t) {
    const TeamRecord& r = MainScreenTables.TeamRecordCache[t];
    teams.SetText(t, 0, std::to_string(t));
    const double g = r.Wins + r.Losses + r.Ties;
    // A team without games keeps just its number; the averages below would divide by zero.
    if (g == 0) continue;
    const auto put = [&](int c, double v) { teams.SetText(t, c, Format(v, "####.####")); };
    // The sample's team 1 has 170 points in 12 games, so 14.1667.
    put(11, r.PointsFor / g);
    put(12, r.PointsAgainst / g);
    put(13, (r.RushYards + r.PassYards) / g);
    put(14, (r.RushYardsOpp + r.PassYardsOpp) / g);
    put(15, r.PowerPoints / g);
    // Made-up figures for the remaining columns, higher for a higher team number: column 16 of
    // team 2 holds 1.6 + 2 = 3.6.
    for (int c : {16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44}) put(c, 0.1 * c + t);
  }
  // Uses the geometry from SetUpTeams, one more reason to call that first.
  ResetSnapshotPanel(Geometry);
}

int SnapshotLeague::Find(const std::string& caption, int from) const {
  // Starts at label 1 even when from is lower. To find the next label with the same caption, pass
  // the last result plus 1.
  for (int i = std::max(1, from); i <= MainScreen.LeaderLabelCount; ++i)
    if (SnapshotPanel.Labels[static_cast<std::size_t>(i)].Caption == caption) return i;
  return 0;
}

int SnapshotLeague::FindIn(int section, const std::string& caption) const {
  for (int i = 1; i <= MainScreen.LeaderLabelCount; ++i) {
    const SnapshotLabel& l = SnapshotPanel.Labels[static_cast<std::size_t>(i)];
    if (l.Section == section && l.Caption == caption) return i;
  }
  return 0;
}

std::vector<std::string> SnapshotLeague::SectionCaptions(int section) const {
  std::vector<std::string> captions;
  for (int i = 1; i <= MainScreen.LeaderLabelCount; ++i) {
    const SnapshotLabel& l = SnapshotPanel.Labels[static_cast<std::size_t>(i)];
    if (l.Section == section) captions.push_back(l.Caption);
  }
  return captions;
}

std::string SnapshotLeague::CaptionAfter(int i, int n) const {
  // Takes a finder's result as it is: a miss (0) or a step past the last label gives a text that
  // shows up plainly in a failed comparison.
  if (i <= 0 || i + n > MainScreen.LeaderLabelCount) return "<none>";
  return SnapshotPanel.Labels[static_cast<std::size_t>(i + n)].Caption;
}

// Two passes over the labels: the first checks how far neighbours in a row overlap, the second
// that no two labels of a section cover each other by more than that.
void ExpectRowOverlaps(bool leagueSnapshot) {
  const int count = MainScreen.LeaderLabelCount;
  const auto& labels = SnapshotPanel.Labels;
  for (int i = 2; i <= count; ++i) {
    const SnapshotLabel& a = labels[static_cast<std::size_t>(i - 1)];
    const SnapshotLabel& b = labels[static_cast<std::size_t>(i)];
    // Only labels that follow each other in the same section at the same height are neighbours in
    // a row.
    if (a.Section != b.Section || a.Top != b.Top) continue;
    // A label at 100 that is 57 wide, followed by one at 150, overlaps by 7 as expected. In
    // section 3 of the league snapshot 14 passes too.
    const double overlap = a.Left + a.Width - b.Left;
    const bool receiving = leagueSnapshot && b.Section == 3;
    EXPECT_TRUE(std::abs(overlap - 7) < 1e-6 || (receiving && std::abs(overlap - 14) < 1e-6))
        << "label " << i << " \"" << b.Caption << "\" overlaps by " << overlap;
  }
  for (int i = 1; i <= count; ++i)
    for (int j = i + 1; j <= count; ++j) {
      const SnapshotLabel& a = labels[static_cast<std::size_t>(i)];
      const SnapshotLabel& b = labels[static_cast<std::size_t>(j)];
      if (a.Section != b.Section) continue;
      // A negative value is the gap between two labels that do not meet.
      const double across = std::min(a.Left + a.Width, b.Left + b.Width) - std::max(a.Left, b.Left);
      const double down = std::min(a.Top + a.Height, b.Top + b.Height) - std::max(a.Top, b.Top);
      const double limit = leagueSnapshot && a.Section == 3 ? 14 : 7;
      // Both directions must exceed the limit to fail, so row neighbours that share 7 across and
      // their full height pass. The small margin takes up rounding.
      EXPECT_FALSE(across > limit + 1e-6 && down > limit + 1e-6)
          << "labels " << i << " and " << j << " of section " << a.Section << " overlap " << across << " x " << down;
    }
}

}  // namespace gv::test
