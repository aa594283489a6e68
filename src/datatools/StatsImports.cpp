// The STATS season chain: the season conversion that builds the league's teams and players
// from one comma file, and the player-file imports that complete their plays, biographies,
// draft data and salaries.
#include <optional>

#include "datatools/DataTools.h"
#include "datatools/SeasonTools.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

// StatsFillPlayer compares these with the upper-cased short name of at most ten characters, so an
// entry matches only when it is upper case and no longer than that. Each surname should stand here
// once, as every match lengthens the short name by two characters.
std::vector<std::string> FrequentSurnames;

namespace {

inline constexpr const char* StatsConversionFileName = "TAMSELBREVICKFB.TXT";
inline constexpr int StatsConversionFields = 60;
// Stored in each converted team and turned into a byte offset from 1850 in the player lines: 2020
// gives 170.
inline constexpr int StatsSeasonYear = 2020;
// The first team number the conversion gives a file's team: team 1 is never written.
inline constexpr int StatsFirstTeam = 2;

// One player record of the conversion file, its numbers read.
struct StatsRow {
  std::vector<std::string> Text;  // Text[0] is field 1
  std::vector<double> Number;     // Number[f] is field f (0 for text fields)
};

// Number is counted from 1 and Text from 0, so field 31 is Number[31] but Text[30]. Fields 1 to 5,
// 58 and 59 stay 0 in Number and have to be read from Text.
double StatsField(const StatsRow& r, int f) { return r.Number[static_cast<std::size_t>(f)]; }
uint8_t StatsWholeByte(const StatsRow& r, int f) { return ToByte(Int(StatsField(r, f))); }
int16_t StatsWholeInt(const StatsRow& r, int f) { return ToInt16(Int(StatsField(r, f))); }

// The statistics of fields 6 and 8 to 57 and 60 into the real-season line.
void StatsFillLine(const StatsRow& r, PlayerSeasonStats& s) {
  // Games are rounded, a half going to the even number, while the fields below are cut to their
  // whole part by Int.
  s.Games = ToByte(RoundEven(StatsField(r, 6)));
  s.Fumbles = StatsWholeByte(r, 8);
  s.ForcedFumbles = StatsWholeByte(r, 9);
  s.FumblesRecovered = StatsWholeByte(r, 10);
  s.FumbleTouchdowns = StatsWholeByte(r, 11);
  s.RushAttempts = StatsWholeInt(r, 12);
  s.RushYards = StatsWholeInt(r, 13);
  s.RushTouchdowns = StatsWholeByte(r, 14);
  s.RushLong = StatsWholeInt(r, 15);
  s.Receptions = StatsWholeByte(r, 16);
  s.Drops = StatsWholeByte(r, 17);
  s.ReceivingYards = StatsWholeInt(r, 18);
  s.YardsAfterCatch = StatsWholeInt(r, 19);
  s.ReceivingLong = StatsWholeInt(r, 20);
  s.ReceivingTouchdowns = StatsWholeByte(r, 21);
  s.PassAttempts = StatsWholeInt(r, 22);
  s.PassCompletions = StatsWholeInt(r, 23);
  s.PassInterceptions = StatsWholeByte(r, 24);
  s.PassYards = StatsWholeInt(r, 25);
  s.PassLong = StatsWholeInt(r, 26);
  s.PassTouchdowns = StatsWholeByte(r, 27);
  s.TimesSacked = StatsWholeByte(r, 28);
  s.Tackles = StatsWholeByte(r, 29);
  s.Stuffs = StatsWholeByte(r, 30);
  s.Sacks = StatsWholeByte(r, 31);
  s.PassesDeflected = StatsWholeByte(r, 32);
  s.Interceptions = StatsWholeByte(r, 33);
  s.InterceptionYards = StatsWholeInt(r, 34);
  s.InterceptionLong = StatsWholeInt(r, 35);
  s.InterceptionTouchdowns = StatsWholeByte(r, 36);
  s.KickReturns = StatsWholeByte(r, 37);
  s.KickReturnYards = StatsWholeInt(r, 38);
  s.KickReturnLong = StatsWholeInt(r, 39);
  s.KickReturnTouchdowns = StatsWholeByte(r, 40);
  s.PuntReturns = StatsWholeInt(r, 41);
  s.PuntReturnYards = StatsWholeInt(r, 42);
  s.FairCatches = StatsWholeByte(r, 43);
  s.PuntReturnTouchdowns = StatsWholeByte(r, 44);
  s.ExtraPointsAttempted = StatsWholeByte(r, 45);
  s.ExtraPointsMade = StatsWholeByte(r, 46);
  s.FieldGoalsAttempted = StatsWholeByte(r, 47);
  s.FieldGoalsMade = StatsWholeByte(r, 48);
  s.Punts = StatsWholeByte(r, 49);
  s.PuntLong = StatsWholeInt(r, 50);
  s.PuntsBlocked = StatsWholeByte(r, 51);
  s.PuntTouchbacks = StatsWholeByte(r, 52);
  s.PuntsInside20 = StatsWholeByte(r, 53);
  s.PuntReturnsAllowed = StatsWholeByte(r, 54);
  s.PuntReturnYardsAllowed = StatsWholeInt(r, 55);
  s.PuntYards = StatsWholeInt(r, 56);
  s.PuntReturnLong = StatsWholeInt(r, 57);
  // Fields 58 and 59 are left out because they are text; StatsFillPlayer reads them as age and
  // uniform number. It also stores field 7, the games started.
  s.FieldGoalLong = StatsWholeByte(r, 60);
}

// The base value of a player from games g, starts s, sacks and tackles; with no games the
// starts-per-game terms count 0.
int StatsBaseValue(double g, double s, double sacks, double tackles) {
  // The steps below run from weak to strong: later lines overrule earlier ones, and the sack and
  // tackle lines can only raise the value. With no more starts than games the result lies between
  // 3 and 6.
  const double rate = g > 0 ? s / g : 0;
  // Adding 0.5 before Int rounds to the nearest whole number: 7 starts in 12 games give Int(0.5 +
  // 3.5) = 4.
  long long v = Int(0.5 + 6 * rate);
  // Seven starts in seven games would give Int(6.5) = 6; the cap makes it 5.
  if (s < 8 && v > 5) v = 5;
  if (s > 10) v = 6;
  // Nine starts in ten games give Int(5.9) = 5 above and are lifted to 6 here.
  if (g > 7 && rate >= 0.9) v = 6;
  // Sixteen games without a start give 4 here instead of the formula's 0; the same record over
  // only five games falls to the floor of 3.
  if (g > 7 && rate <= 0.1) v = 4;
  if (v < 3) v = 3;
  // With 16 games, no start and 8 sacks the value goes from 4 to 5.
  if (sacks > 4) v = std::max<long long>(v, 4);
  if (sacks > 7) v = std::max<long long>(v, 5);
  if (tackles > 49) v = std::max<long long>(v, 4);
  if (tackles > 74) v = std::max<long long>(v, 5);
  if (tackles > 99) v = std::max<long long>(v, 6);
  return static_cast<int>(v);
}

// Player k of slot 1 made from a record of the file, every record of the slot cleared first.
void StatsFillPlayer(int k, int team, const StatsRow& r) {
  PlayerIdentity& id = League.SlotPlayerIds[1][k];
  PlayerSeasonStats& line = League.SlotPlayerStats[1][1][k];
  PlayerRatings& ratings = League.SlotPlayerRatings[1][k];
  PlayerTraits& traits = League.SlotPlayerTraits[1][k];
  PlayerUsage& usage = League.SlotPlayerUsage[1][k];
  // The slot still holds the team loaded or converted before. The branches below set only the
  // fields that suit the player's position, so without this reset the rest would keep another
  // player's values.
  id = PlayerIdentity{};
  line = PlayerSeasonStats{};
  League.SlotPlayerStats[2][1][k] = PlayerSeasonStats{};
  League.SlotPlayerExtraStats[2][1][k] = PlayerExtraStats{};
  League.SlotPlayerStatArrays[2][1][k] = PlayerStatArrays{};
  ratings = PlayerRatings{};
  traits = PlayerTraits{};
  usage = PlayerUsage{};
  League.RosterSlotKeptRecords[1][k] = 0;

  const std::string last = r.Text[2], first = r.Text[3];
  id.GamesStarted = ToByte(RoundEven(StatsField(r, 7)));
  // Field 58 is text such as "27 yrs"; Val takes the number at its start.
  id.Age = ToByte(RoundEven(Val(r.Text[57])));
  const std::string code = Trim(r.Text[4]);
  // Just one of the three positions is filled from the code. FB, NT and LB are recoded to RB, DT
  // and OLB, and a code not listed in these branches, such as K, becomes the special-teams
  // position unchanged.
  if (code == "FB") {
    id.OffensePosition = "RB";
  } else if (IsOneOf(code, {"QB", "RB", "TE", "WR", "C", "G", "T"})) {
    id.OffensePosition = code;
  } else if (code == "NT") {
    id.DefensePosition = "DT";
  } else if (IsOneOf(code, {"DT", "DE", "CB", "DB", "S"})) {
    id.DefensePosition = code;
  } else if (code == "LB") {
    id.DefensePosition = "OLB";
  } else {
    id.SpecialTeamsPosition = code;
  }
  const double kickReturns = StatsField(r, 37), puntReturns = StatsField(r, 41);
  // The order decides: a kick return overrules a punt return, and both together give RET. A return
  // also replaces a code the last branch above stored, so the test for K has to come after these
  // lines.
  if (puntReturns > 0) id.SpecialTeamsPosition = "PR";
  if (kickReturns > 0) id.SpecialTeamsPosition = "KR";
  if (puntReturns > 0 && kickReturns > 0) id.SpecialTeamsPosition = "RET";
  if (Trim(id.SpecialTeamsPosition) == "K") id.KickoffAverage = 65;

  const double g = StatsField(r, 6), s = StatsField(r, 7);
  const int v = StatsBaseValue(g, s, StatsField(r, 31), StatsField(r, 29));
  const std::string offense = Trim(id.OffensePosition), defense = Trim(id.DefensePosition);
  if (IsOneOf(offense, {"C", "G", "T"})) {
    // The blocking base of linemen rests on the start rate alone, without the sack, tackle and
    // many-starts rules of StatsBaseValue. Sixteen starts in 16 games give Int(6.5) = 6, six in 12
    // give Int(3.5) = 3.
    long long w = Int(0.5 + 6 * (g > 0 ? s / g : 0));
    if (s < 8 && w > 5) w = 5;
    if (w < 3) w = 3;
    id.RunBlockingBase = id.PassBlockingBase = ToByte(w);
  }
  // Given to players of every position: a base value of 3, 4 or 5 yields 1, and 6 yields Int(1.71
  // + 0.5) = 2.
  ratings.PassRush = ToByte(Int(2.0 / 7 * v + 0.5));
  if (ratings.PassRush == 0 && StatsField(r, 31) != 0) ratings.PassRush = 1;
  if (IsOneOf(defense, {"DT", "DL", "DE"})) {
    // Base value 3 gives Int(2.64) = 2 and is raised to 3; 4 gives 3, and both 5 and 6 give 4.
    ratings.RunDefense = ToByte(std::max<long long>(Int(5.0 / 7 * v + 0.5), 3));
    if (ratings.PassRush == 0) ratings.PassRush = 1;
  } else if (IsOneOf(defense, {"LB", "OLB", "ILB"})) {
    // The lower floor lets a linebacker of base value 3 stay at 2, where a lineman gets 3.
    ratings.RunDefense = ToByte(std::max<long long>(Int(5.0 / 7 * v + 0.5), 2));
    ratings.PassDefense = ToByte(std::max<long long>(Int(2.0 / 7 * v + 0.5), 1));
  } else if (IsOneOf(defense, {"S", "CB", "DB"})) {
    // Defensive backs take the base value unscaled, so their pass defense can reach 6 while a
    // linebacker's ends at 2.
    ratings.PassDefense = ToByte(static_cast<long long>(std::max(v, 3)));
  }
  // Fullbacks come here as RB because of the recoding above. Quarterbacks and wide receivers match
  // no branch and keep the values of the cleared record.
  if (offense == "RB" || offense == "FB") {
    ratings.RunBlocking = ratings.PassBlocking = 1;
  } else if (offense == "TE" || offense == "HB") {
    ratings.RunBlocking = 4;
    ratings.PassBlocking = 2;
  } else if (IsOneOf(offense, {"C", "G", "T", "C-G", "C-T", "G-T", "OL"})) {
    ratings.RunBlocking = ratings.PassBlocking = 3;
  }

  usage.RunnerStyleMarker = 0;
  usage.DurabilityMarker = 0;
  usage.FirstGameAvailable = 1;
  usage.LastGameAvailable = 99;
  ratings.RatingsConvertedMarker = RatingsConvertedValue;
  id.Active = 0;
  // Usage levels: identity bytes 91 to 93, which the record names only as raw bytes.
  id.Raw[91] = id.Raw[92] = id.Raw[93] = 3;
  // These levels live in arrays of their own, which clearing the identity does not touch, so they
  // are set beside the raw bytes.
  League.RunnerUsageLevel[1][k] = League.ReceiverUsageLevel[1][k] = League.PasserUsageLevel[1][k] = 3;
  // Relies on the caller having put the new team's abbreviation into slot 1 before the first
  // player is filled.
  ratings.OriginalTeam = League.SlotTeam[1].Abbreviation;
  ratings.UsageRateMarker = 123;
  // Places in the formations also lie outside the player records; left alone, they would pass from
  // the slot's former player to this one.
  for (int f = 1; f <= OffenseFormationCount; ++f) League.DepthCharts[1][k][f] = 0;
  for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseDepthCharts[1][k][f] = 0;

  id.ShortName = Left(last, 10);
  // The later imports find a player by this text: "Last,First" cut to 20 characters.
  // StatsPlayerKey builds the same form, so the two have to change together.
  id.FullName = Left(last + "," + first, 20);
  const std::string shortName = UCase(RTrim(id.ShortName));
  // A frequent surname gets the comma and the first initial from the full name: "Smith" of
  // "Smith,John" is five characters, plus two gives "Smith,J".
  for (const std::string& surname : FrequentSurnames)
    if (shortName == surname) id.ShortName = Left(id.FullName, static_cast<long>(Trim(id.ShortName).size()) + 2);
  League.PlayerLastNames[1][k] = Trim(last);
  League.PlayerFirstNames[1][k] = Trim(first);

  // This number makes the roster place count as filled, since StatsTeamWalk visits only players
  // whose team number is the team's own.
  id.TeamNumber = ToByte(static_cast<long long>(team));
  id.UniformNumber = ToByte(RoundEven(Val(r.Text[58])));
  StatsFillLine(r, line);
  // Needs the season year already set in slot 1; 2020 is stored as 170.
  line.SeasonYearOffset = ToByte(static_cast<long long>(League.SlotTeam[1].SeasonYear - 1850));
}

// The default colours of team t and the game plan's de-duplicated copies of them.
void StatsDefaultColours(int t) {
  // Both records are indexed by team number, not by slot. BorderColor is not set here, so the
  // copies depend on what the record already holds.
  TeamMisc& m = League.TeamMiscRecords[t];
  m.HomeTextColor = 0;
  m.HomeBackColor = 0xFFFFFF;
  m.RoadTextColor = 0xFFFFFF;
  m.RoadBackColor = 0;
  TeamGamePlan& plan = League.GamePlans[t];
  plan.TeamColorsMarker = 123;
  plan.TeamColorsCopy[1] = m.HomeTextColor;
  plan.TeamColorsCopy[2] = m.BorderColor;
  if (plan.TeamColorsCopy[1] == m.RoadBackColor) plan.TeamColorsCopy[1] = 0;
  plan.TeamColorsCopy[3] = m.RoadBackColor;
  plan.AltTextColor = m.HomeBackColor;  // the back-colour copy
  plan.AltBackColor = m.BorderColor;    // the third-colour copy
  // The comparisons work on values changed by the lines before them, so their order counts. A
  // black border leaves copy 3 black here, and the last test then turns it white. A white border
  // makes the alternate back colour black and copy 3 white in the next test. With any other border
  // copy 3 stays black.
  if (plan.TeamColorsCopy[3] == plan.AltBackColor) plan.TeamColorsCopy[3] = m.HomeTextColor;
  if (plan.AltTextColor == plan.AltBackColor) {
    plan.AltBackColor = m.HomeTextColor;
    plan.TeamColorsCopy[3] = m.HomeBackColor;
  }
  if (plan.TeamColorsCopy[1] == plan.TeamColorsCopy[3] && m.RoadBackColor == plan.AltBackColor &&
      m.RoadTextColor == plan.AltTextColor)
    plan.TeamColorsCopy[3] = m.HomeBackColor;
}

// Reads and checks the conversion file; false (the user told what is wrong) when it cannot be used.
bool ReadStatsConversionFile(const std::string& path, std::vector<StatsRow>& rows) {
  // A folder of that name is treated as an unreadable file, so it ends in the same message.
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The STATS file " + path + " could not be read" + WhyNotRead(path) + ".");
    return false;
  }
  const ProviderFile file = ReadProviderText(*text, StatsConversionFields);
  if (file.EndsWithinRow) {
    TellDataTool("The STATS file " + path + " ends within a player record of 60 fields.");
    return false;
  }
  for (const ProviderRow& row : file.Rows) {
    // Rows are added as they pass, so after a bad number the caller's vector holds the rows before
    // it and must not be used.
    StatsRow r;
    r.Text = row.Fields;
    // One entry more than there are fields, so that field 60 has an index; entry 0 goes unused.
    r.Number.assign(StatsConversionFields + 1, 0);
    for (int f = 6; f <= StatsConversionFields; ++f) {
      if (f == 58 || f == 59) continue;  // text numbers ("27 yrs")
      double value = 0;
      if (!ProviderNumber(r.Text[static_cast<std::size_t>(f - 1)], false, value)) {
        TellDataTool("The STATS file " + path + ": line " + std::to_string(row.Line) + " holds " +
                     Trim(r.Text[static_cast<std::size_t>(f - 1)]) + " as field " + std::to_string(f) + ".");
        return false;
      }
      r.Number[static_cast<std::size_t>(f)] = value;
    }
    rows.push_back(std::move(r));
  }
  return true;
}

// ---- The player-file imports ----

std::string StatsPlayerKey(const std::string& last, const std::string& first) {
  // Padding to the full 20 characters lets the key be compared directly with the padded FullName.
  // Upper and lower case count, and two players whose names agree in the first 20 characters share
  // a key.
  return PadField(Left(last + "," + first, 20), 20);
}

// A STATS player file read into the import table; nullopt (the user told) when it cannot be
// read, or, when `wholeRows`, ends within a row.
std::optional<ProviderFile> ReadStatsPlayerFile(const std::string& name, int fields, bool wholeRows) {
  const std::string path = ProviderFolder(StatsFolderName) + name;
  const std::optional<std::string> text = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!text) {
    TellDataTool("The STATS file " + path + " could not be read" + WhyNotRead(path) + ".");
    return std::nullopt;
  }
  ProviderFile file = ReadProviderText(*text, fields);
  // Without wholeRows a file ending within a row is accepted.
  if (wholeRows && file.EndsWithinRow) {
    TellDataTool("The STATS file " + path + " ends within a row of " + std::to_string(fields) + " fields.");
    return std::nullopt;
  }
  // One row of the table is lost to the blank entry 0, hence the limit of one less.
  if (static_cast<int>(file.Rows.size()) > ImportTableRows - 1) {
    TellDataTool("The STATS file " + path + " holds more than " + std::to_string(ImportTableRows - 1) + " rows.");
    return std::nullopt;
  }
  // Replaced only after the checks have passed, so a refused file leaves the earlier import in
  // place. The blank first entry puts row 1 of the file at index 1.
  DataTools.ImportTable.clear();
  DataTools.ImportTable.emplace_back();
  for (const ProviderRow& row : file.Rows) DataTools.ImportTable.push_back(row.Fields);
  DataTools.ImportRowCount = static_cast<int>(file.Rows.size());
  // The table received copies, so a caller that changes the returned rows, as the play import does
  // with team codes, leaves the table as read.
  return file;
}

// The team walk of the imports (teams 1 to 192), every team saved; false (the user told) when
// a write failed, the league then as it was.
bool StatsTeamWalk(const std::function<void(int, int)>& player) {
  // Opened before the walk so that the saves of all teams stand or fall together.
  SaveTransaction save(Folders.LeagueFolder);
  // The callback looks for the players of team t in slot 1. Roster places with another team
  // number, such as the 0 of an empty place, are skipped.
  bool ok = ForEachDataTeam(MaxTeamNumber, [&](int t) {
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) player(t, p);
  });
  if (!ok) save.Rollback();
  // After a rollback the test stops at !ok, so no commit is tried.
  if (!ok || !save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return false;
  }
  return true;
}

// Compares with the team now in slot 1, so it has meaning only while the walk is on that team.
// Case and outer blanks do not count.
bool StatsSameTeam(const std::string& code) {
  return UCase(Trim(code)) == UCase(Trim(League.SlotTeam[1].Abbreviation));
}

// Val takes what number it finds, so unlike the conversion file these imports do not refuse a row
// for a malformed number.
int16_t StatsTextInt(const std::string& s) { return ToInt16(RoundEven(Val(s))); }
uint8_t StatsTextByte(const std::string& s) { return ToByte(RoundEven(Val(s))); }

}  // namespace

// Translates four codes and returns others in upper case: "nyj" gives "NYA" and "dal" gives "DAL".
// Blanks are not trimmed, so a padded code would pass untranslated.
std::string StatsTeamCode(const std::string& fileCode) {
  const std::string code = UCase(fileCode);
  if (code == "NYJ") return "NYA";
  if (code == "NYG") return "NYN";
  if (code == "LAC") return "LAA";
  if (code == "LAR") return "LAN";
  return code;
}

void StatsConversionCommand() {
  const std::string path = Folders.LeagueFolder + StatsConversionFileName;
  std::vector<StatsRow> rows;
  // The whole file is read and checked before the league is touched, so a bad record on the last
  // line still changes nothing.
  if (!ReadStatsConversionFile(path, rows)) return;
  // The file's teams in order: each a run of records of one team code.
  std::vector<std::pair<std::string, std::vector<const StatsRow*>>> teams;
  // Only neighbouring records are joined: the codes A, A, B, A make three teams, numbered 2, 3 and
  // 4. The teams hold pointers into rows, which therefore must not grow or move from here on.
  for (const StatsRow& r : rows) {
    const std::string code = Trim(r.Text[1]);
    if (teams.empty() || teams.back().first != code) teams.push_back({code, {}});
    teams.back().second.push_back(&r);
  }
  if (StatsFirstTeam + static_cast<int>(teams.size()) - 1 > MaxTeamNumber) {
    TellDataTool("The STATS file " + path + " holds more teams than the league can number.");
    return;
  }
  BusyPointerScope busy;
  SaveTransaction save(Folders.LeagueFolder);
  bool ok = true;
  // The first failed save ends the loop; the rollback below then takes back the teams already
  // written.
  for (std::size_t i = 0; ok && i < teams.size(); ++i) {
    const int n = StatsFirstTeam + static_cast<int>(i);
    const std::string& code = teams[i].first;
    // A team already in use keeps its game plan, coach and miscellany; a new number takes the
    // slot as the last team left it.
    if (DataTeamInUse(n)) LoadTeamIntoSlotOne(n);
    // Set for loaded and new numbers alike, since a new number is not loaded and the slot would
    // still name the last team.
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = n;
    League.SlotTeamNumber[1] = static_cast<int16_t>(n);
    // Empties every roster place first. A team with fewer records than places would otherwise keep
    // old players in the places left over.
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].TeamNumber = 0;
    League.TeamCityNames[n] = code;
    // The abbreviation and season year have to be in place before the players, because
    // StatsFillPlayer copies both.
    TeamRecord& team = League.SlotTeam[1];
    team.LocationName = Left(code, 15);
    team.Abbreviation = Left(code, 3);
    team.SeasonYear = StatsSeasonYear;
    int k = 0;
    for (const StatsRow* r : teams[i].second) {
      // Players beyond the roster size are named to the user one by one and dropped; the
      // conversion itself goes on.
      if (++k > RosterSize) {
        TellDataTool("Missing:" + Trim(League.TeamCityNames[n]) + " - " + r->Text[3] + " " + r->Text[2]);
        continue;
      }
      StatsFillPlayer(k, n, *r);
    }
    StatsDefaultColours(n);
    ClearLineups();
    ok = SaveSlotOneTeam();
  }
  Session.GameSessionActive = "N";
  // The city names changed in the loop are written within the same transaction, and only if every
  // team was saved.
  ok = ok && SaveCityFile();
  if (!ok) save.Rollback();
  if (!ok || !save.Commit()) {
    TellDataTool("The league's team files could not be written; the league is as it was.");
    return;
  }
  ShowMessage("Complete! Be sure to check receiver ratings,Short, breakaway, pressure, audible after Halvek's work!");
}

void ImportStatsPlayDataCommand() {
  std::optional<ProviderFile> file = ReadStatsPlayerFile("NFL-PLAYER-STATS-2020.csv", 244, false);
  if (!file) return;
  // Translated once before the walk, because StatsSameTeam compares the codes as they stand.
  for (ProviderRow& row : file->Rows) row.Fields[44] = StatsTeamCode(row.Fields[44]);
  BusyPointerScope busy;
  if (!StatsTeamWalk([&](int, int p) {
        PlayerUsage& u = League.SlotPlayerUsage[1][p];
        // Cleared before the search, so a player without a row ends with no plays or penalties
        // instead of keeping old figures.
        u.OffensivePlays = u.DefensivePlays = 0;
        u.Penalties = 0;
        u.FirstGameAvailable = 1;
        u.LastGameAvailable = 99;
        const std::string name = PadField(League.SlotPlayerIds[1][p].FullName, 20);
        for (const ProviderRow& row : file->Rows) {
          const std::vector<std::string>& f = row.Fields;
          // Name and team both have to agree, which keeps apart players of the same name and the
          // rows of one player for several teams. The first matching row wins.
          if (StatsPlayerKey(f[17], f[16]) != name || !StatsSameTeam(f[44])) continue;
          u.PlaysMarker = 99;
          u.OffensivePlays = StatsTextInt(f[62]);
          u.DefensivePlays = StatsTextInt(f[63]);
          u.Penalties = StatsTextByte(f[130]);
          break;
        }
      }))
    return;
  ShowMessage("Done!");
}

void ImportStatsCollegeHeightWeightCommand() {
  std::optional<ProviderFile> file = ReadStatsPlayerFile("NFL-ALL-ROSTER-2020.csv", 85, false);
  if (!file) return;
  BusyPointerScope busy;
  if (!StatsTeamWalk([&](int, int p) {
        PlayerUsage& u = League.SlotPlayerUsage[1][p];
        const std::string name = PadField(League.SlotPlayerIds[1][p].FullName, 20);
        const ProviderRow* found = nullptr;
        bool sameTeam = false;
        for (const ProviderRow& row : file->Rows)
          if (StatsPlayerKey(row.Fields[29], row.Fields[28]) == name && StatsSameTeam(row.Fields[17])) {
            found = &row;
            sameTeam = true;
            break;
          }
        // If no row has both name and team, the first row with the name alone will do, as for a
        // player listed under another team.
        if (found == nullptr)
          for (const ProviderRow& row : file->Rows)
            if (StatsPlayerKey(row.Fields[29], row.Fields[28]) == name) {
              found = &row;
              break;
            }
        // A player missing from the file keeps the data he had.
        if (found == nullptr) return;
        const std::vector<std::string>& f = found->Fields;
        u.College = Left(f[61], 30);
        const long long height = RoundEven(Val(f[41]));
        // A height of 74 inches gives Int(6.17) = 6 feet, and the next line, which needs the feet
        // already stored, leaves 74 - 72 = 2 inches.
        u.HeightFeet = ToByte(Int(height / 12.0));
        u.HeightInches = ToByte(height - 12 * static_cast<long long>(u.HeightFeet));
        u.Weight = StatsTextInt(f[42]);
        u.DraftRound = StatsTextByte(f[75]);
        u.DraftSlot = StatsTextByte(f[76]);
        u.DraftYear = StatsTextInt(f[78]);
        // The games available are reset only for a match on the player's own team, not for one by
        // name alone.
        if (sameTeam) {
          u.FirstGameAvailable = 1;
          u.LastGameAvailable = 99;
        }
      }))
    return;
  ShowMessage("Done!");
}

void StatsSalaryCommand() {
  // The salary is the last of the 31 fields, so a row cut short would lack it; this import
  // therefore insists on whole rows.
  std::optional<ProviderFile> file = ReadStatsPlayerFile("NFL-SALARY-2020.csv", 31, true);
  if (!file) return;
  BusyPointerScope busy;
  if (!StatsTeamWalk([&](int, int p) {
        const std::string name = PadField(League.SlotPlayerIds[1][p].FullName, 20);
        // Matched by name alone: players sharing a key all get the salary of the first such row,
        // and a player without a row keeps his old one.
        for (const ProviderRow& row : file->Rows)
          if (StatsPlayerKey(row.Fields[19], row.Fields[18]) == name) {
            League.SlotPlayerUsage[1][p].SalaryCopy = ToInt32(static_cast<double>(RoundEven(Val(row.Fields[30]))));
            break;
          }
      }))
    return;
  ShowMessage("Done!");
}

}  // namespace gv
