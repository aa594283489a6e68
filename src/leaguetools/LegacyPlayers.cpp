// The per-player steps of the roll to the next season: aging, the variety pass, retirements,
// rookies and the rookie list.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/PlayerSalary.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamLoadRules.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/LegacyRoll.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "platform/Journal.h"

namespace gv {

namespace {

// This is the number of rookies drawn, not the number that reaches the pool: 32 teams give 640
// draws, and some costly rookies are then dropped without being replaced.
constexpr int RookiesPerTeam = 20;
constexpr int MaxDefensePasses = 20;
// DefensiveRatings draws a line again while its overall rating is above this, and caps the line
// after MaxDefensePasses tries.
constexpr int HighestOverallDefense = 11;
// Bounds the search for a usable rookie entry in the window. After this many misses the first
// qualifying entry of the whole catalog is used.
constexpr int MaxFictionDraws = 1000;

// The colleges of the program's own rookies: its catalog's players are the demo league's, from
// a handful of schools, and a league's rookies come from about as many as a real league's.
const char* const RookieColleges[] = {
    "Abernathy State", "Abernathy College", "Abernathy Christian", "Alder Creek", "Alder Creek A&M",
    "Amberly Tech", "Amberly Christian", "Ashford College", "Western Ashford", "Ashford State", "Bellmont A&M",
    "Bellmont Baptist", "Birch Hollow Christian", "Birch Hollow State", "Western Blackwater", "Blackwater",
    "Blackwater College", "Bluffton Baptist", "Bluffton Tech", "Bramwell State", "Bramwell College",
    "Brookhaven", "Brookhaven A&M", "Western Brookhaven", "Calder Tech", "Calder Christian",
    "Cedar Falls College", "Western Cedar Falls", "Chesterfield A&M", "Chesterfield Baptist", "Chesterfield",
    "Clearwater Christian", "Clearwater State", "Western Coldspring", "Coldspring", "Copper Hills Baptist",
    "Copper Hills Tech", "Copper Hills A&M", "Crestview State", "Crestview College", "Cumberland Gap",
    "Cumberland Gap A&M", "Dalton Tech", "Dalton Christian", "Dalton Baptist", "Deer Park College",
    "Western Deer Park", "Dunmore A&M", "Dunmore Baptist", "Eastbrook Christian", "Eastbrook State",
    "Eastbrook Tech", "Western Elk River", "Elk River", "Elmhurst Baptist", "Elmhurst Tech", "Fairhaven State",
    "Fairhaven College", "Fairhaven Christian", "Falcon Ridge", "Falcon Ridge A&M", "Fenwick Tech",
    "Fenwick Christian", "Fox Valley College", "Western Fox Valley", "Fox Valley State", "Glenmoor A&M",
    "Glenmoor Baptist", "Granite Peak Christian", "Granite Peak State", "Western Greenfield", "Greenfield",
    "Greenfield College", "Halstead Baptist", "Halstead Tech", "Harbor Point State", "Harbor Point College",
    "Hawthorne", "Hawthorne A&M", "Western Hawthorne", "Highland Plains Tech", "Highland Plains Christian",
    "Hollister College", "Western Hollister", "Ironwood A&M", "Ironwood Baptist", "Ironwood",
    "Juniper Christian", "Juniper State", "Western Kestrel Bay", "Kestrel Bay", "Kingsport Baptist",
    "Kingsport Tech", "Kingsport A&M", "Lakewood State", "Lakewood College", "Lancaster Hill",
    "Lancaster Hill A&M", "Laurel Tech", "Laurel Christian", "Laurel Baptist", "Lindenwood College",
    "Western Lindenwood", "Marlow A&M", "Marlow Baptist", "Meadowbrook Christian", "Meadowbrook State",
    "Meadowbrook Tech", "Western Midland", "Midland", "Millbrook Baptist", "Millbrook Tech", "Montclair State",
    "Montclair College", "Montclair Christian", "Northbridge", "Northbridge A&M", "Oak Harbor Tech",
    "Oak Harbor Christian", "Oakridge College", "Western Oakridge", "Oakridge State", "Orchard Hill A&M",
    "Orchard Hill Baptist", "Palisade Christian", "Palisade State", "Western Pinecrest", "Pinecrest",
    "Pinecrest College", "Prairie View Baptist", "Prairie View Tech", "Quarry Hill State",
    "Quarry Hill College", "Redwood", "Redwood A&M", "Western Redwood", "Ridgeway Tech", "Ridgeway Christian",
    "Riverside College", "Western Riverside", "Rockport A&M", "Rockport Baptist", "Rockport",
    "Rosewood Christian", "Rosewood State", "Western Saddleback", "Saddleback", "Salt Flats Baptist",
    "Salt Flats Tech", "Salt Flats A&M", "Sandpoint State", "Sandpoint College", "Shady Grove",
    "Shady Grove A&M", "Silver Lake Tech", "Silver Lake Christian", "Silver Lake Baptist", "Southgate College",
    "Western Southgate", "Springdale A&M", "Springdale Baptist", "Stonebridge Christian", "Stonebridge State",
    "Stonebridge Tech", "Western Summit", "Summit", "Sycamore Baptist", "Sycamore Tech", "Tall Pines State",
    "Tall Pines College", "Tall Pines Christian", "Thornbury", "Thornbury A&M", "Timberline Tech",
    "Timberline Christian", "Twin Forks College", "Western Twin Forks", "Twin Forks State", "Upland A&M",
    "Upland Baptist", "Valley Forge Christian", "Valley Forge State", "Western Westbrook", "Westbrook",
    "Westbrook College", "Whispering Oaks Baptist", "Whispering Oaks Tech", "Wildwood State",
    "Wildwood College", "Willow Bend", "Willow Bend A&M", "Western Willow Bend", "Windham Tech",
    "Windham Christian", "Winter Park College", "Western Winter Park", "Woodbury A&M", "Woodbury Baptist",
    "Woodbury", "Yellow Rock Christian", "Yellow Rock State",
};

double r() { return Rnd(); }
// A die from 1 to n. The index uses below rely on that range by subtracting 1 from it.
int R(int n) { return RandomRoll(n); }
// x + R(n) - R(n), both dice drawn.
long long J(long long x, int n) {
  // The two dice stand in statements of their own because C++ leaves the order of calls inside one
  // expression open. The result moves x by at most n - 1 either way and by 0 on average: J(5, 2)
  // gives 4, 5 or 6.
  const int up = R(n);
  const int down = R(n);
  return x + up - down;
}
// Rounds down and holds the result in a byte's range, so 7.9 gives 7 and -3 gives 0. Without the
// clamp a negative or large value would not fit the field.
uint8_t B(double x) { return static_cast<uint8_t>(std::clamp(std::floor(x), 0.0, 255.0)); }
int16_t W(double x) { return static_cast<int16_t>(std::clamp(std::floor(x), -32768.0, 32767.0)); }
long long Whole(double x) { return static_cast<long long>(std::floor(x)); }
// A spread factor 1 + a r - a r (two draws).
double Spread(double a) {
  // Spread(0.2) lies between 0.8 and 1.2 with a mean of 1, and values near 1 come most often
  // because two draws are set against each other.
  const double up = r();
  const double down = r();
  return 1 + a * up - a * down;
}

bool TeamInUse(int t) { return !Trim(League.TeamCityNames[t]).empty(); }

// Replaces whatever team stood in slot 1, so changes to that team must be saved before the next
// call. The aging, retirement and rookie-name loops all work through this slot.
void LoadIntoSlotOne(int t) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = 1;
  League.SlotTeamNumber[1] = static_cast<int16_t>(t);
  LoadTeam();
}

int EraGames(int year) {
  const int games = EraValueNearest(Era.EraGamesPerSeason, 1, std::clamp(year, 0, static_cast<int>(EraLastYear)));
  // The fallback keeps the result above 0, which the callers need because they divide by it.
  return games > 0 ? games : 16;
}

// A longest play: the new value L when it is at most the season's yards, else the old one.
template <class T>
void KeepLong(T& longest, long long l, long long seasonYards) {
  if (l <= seasonYards) longest = static_cast<T>(std::max<long long>(l, 0));
}

long long LongPlayLimit(long long l, double perPlay) {
  // A long of 80 becomes 66 to 80, and one time in fifteen 1 to 20 more, cut at 99. The floor of
  // one and a half average plays comes last: at 12 yards a catch the long is at least 18.
  if (l > 70) {
    l = R(15) + 65;
    if (R(15) == 1) l += R(20);
  }
  if (l > 99) l = 99;
  if (l < 1.5 * perPlay) l = std::llround(1.5 * perPlay);
  return l;
}

// The longest return of a returner: a long above 90 goes with a return touchdown, and only a
// returner with a touchdown has his long raised to 91-105.
template <class T, class U>
void ReturnLong(T& longest, U& touchdowns, long long yards) {
  long long l = J(longest, 20);
  if (l > 40) l = R(55) + 50;
  if (l > 90) l = R(5) + 99;
  // The cut to the season's yards stands before the touchdown test, so a returner with 60 yards in
  // all cannot gain a touchdown from a long drawn above 90.
  l = std::min(l, yards);
  if (l > 90 && touchdowns == 0) touchdowns = 1;
  if (touchdowns > 0 && l < 90) l = R(15) + 90;
  longest = static_cast<T>(std::max<long long>(l, 0));
}

// Linemen average up to 10 yards a return and linebackers up to 15. Any other text, a blank
// position included, falls through to the back's 25.
double ReturnAverageFor(const std::string& defense) {
  const std::string d = Trim(defense);
  if (IsOneOf(d, {"DE", "DL", "DT"})) return 10 * r();
  if (IsOneOf(d, {"OLB", "LB", "ILB"})) return 15 * r();
  return 25 * r();
}

void DefensiveRatings(const PlayerIdentity& id, PlayerRatings& ratings) {
  const std::string d = Trim(id.DefensePosition);
  // Each pass starts from the ratings the pass before has stored, so the line drifts until its
  // overall rating is 11 or less. PassRush is only read here.
  for (int pass = 1;; ++pass) {
    int run = ratings.RunDefense, cover = ratings.PassDefense;
    if (run > 100) run = 1;
    if (IsOneOf(d, {"DE", "DL", "DT"})) {
      run = std::max(run, 2);
      if (R(2) == 1) run = static_cast<int>(J(run, 2));
      run = std::max(run, 2);
      // A lineman without any pass rush keeps a run rating of at least 3.
      if (ratings.PassRush == 0) run = std::max(run, 3);
    } else if (d == "DE-LB") {
    } else if (IsOneOf(d, {"CB", "DB", "S"})) {
      if (R(2) == 1) run = std::max(0, static_cast<int>(J(run, 2)));
      cover = std::max(cover, 3);
      if (R(2) == 1) cover = static_cast<int>(J(cover, 2));
      // Nine times in ten a back's run rating is held to 1, otherwise to 2. His cover is kept at 3
      // or more, again after the draw that may have lowered it.
      if (R(10) != 10) run = std::min(run, 1);
      run = std::min(run, 2);
      cover = std::max(cover, 3);
    } else {
      run = std::max(run, 1);
      if (R(2) == 1) run = static_cast<int>(J(run, 2));
      const bool change = R(2) == 1;
      if (change && cover > 0) cover = static_cast<int>(J(cover, 2));
      run = std::max(run, 1);
      cover = std::clamp(cover, 1, 4);
    }
    ratings.RunDefense = B(run);
    ratings.PassDefense = B(cover);
    // Run 6, cover 2 and pass rush 8 give 5.1 + 3.6 + 0.5 = 9.2, so 9. The next line keeps the
    // overall from falling below either single rating.
    int overall = static_cast<int>(Whole(0.85 * run + std::max<double>(cover, 0.45 * ratings.PassRush) + 0.5));
    overall = std::max({overall, run, cover});
    if (overall <= HighestOverallDefense) {
      ratings.OverallDefense = B(overall);
      return;
    }
    if (pass == MaxDefensePasses) {
      // A line the draws cannot bring down is capped rather than looped on for ever.
      ratings.RunDefense = B(std::min(run, 10));
      ratings.PassDefense = B(std::min(cover, 10));
      ratings.OverallDefense = HighestOverallDefense;
      return;
    }
  }
}

void BlockingRatings(const PlayerIdentity& id, const PlayerSeasonStats& s, PlayerRatings& ratings) {
  const std::string o = Trim(id.OffensePosition);
  int run = ratings.RunBlocking, pass = ratings.PassBlocking;
  if (o == "RB") {
    const bool coin = R(2) == 1;
    const int least = R(3) + 1;
    if (coin && run >= least) run = static_cast<int>(J(run, 2));
    // The comma joins both assignments under the one condition: a back with more than 150 rushes
    // is held to 2 in run and 1 in pass blocking.
    if (s.RushAttempts > 150) run = std::min(run, 2), pass = std::min(pass, 1);
    run = std::min(run, 6), pass = std::min(pass, 4);
    if (run <= 0) run = 1;
    if (pass <= 0) pass = 1;
  } else if (IsOneOf(o, {"TE", "RB-TE", "HB"})) {
    for (int k = 0; k < 2; ++k) {
      const bool coin = R(2) == 1;
      const int least = R(3) + 1;
      if (coin && pass >= least) pass = static_cast<int>(J(pass, 2));
    }
    run = std::clamp(run, 2, 6), pass = std::clamp(pass, 1, 4);
  } else if (IsOneOf(o, {"C", "G", "T", "OL", "C-T", "C-G", "G-T"})) {
    run = std::max(run, 3), pass = std::max(pass, 3);
    if (R(2) == 1) run = static_cast<int>(J(run, 2));
    if (R(2) == 1) pass = static_cast<int>(J(pass, 2));
    // A gap of more than one point closes by one: run 8 and pass 5 become 7 and 5. The floor of 3
    // is set again afterwards because the draws and this step can go below it.
    if (run > pass + 1) --run;
    else if (pass > run + 1) --pass;
    run = std::max(run, 3), pass = std::max(pass, 3);
  }
  ratings.RunBlocking = B(std::min(run, 11));
  ratings.PassBlocking = B(std::min(pass, 11));
}

bool HasDefense(const PlayerIdentity& id) { return !Trim(id.DefensePosition).empty(); }

// The touchdown adjustments of runners and receivers: `few` is the R(n) of the first rule.
void AdjustTouchdowns(uint8_t& touchdowns, int plays, int yards, int few) {
  {
    // The dice are thrown into variables before the test, so the number of draws does not hang on
    // the player's numbers, as it would if the && cut the calls short. The rules below keep to
    // this.
    const bool first = R(3) == 1;
    const int least = R(3) + 3;
    // Touchdowns of at least 4 to 6, by the die, move by up to 3 one time in three. The second
    // rule takes lines of at least 7 to 11 and moves them by up to 4.
    if (first && touchdowns >= least) touchdowns = B(static_cast<double>(J(touchdowns, 4)));
    const bool second = R(3) == 1;
    const int more = R(5) + 6;
    if (second && touchdowns >= more) touchdowns = B(static_cast<double>(J(touchdowns, 5)));
  }
  {
    const int light = R(few);
    const bool seventh = R(7) == 1;
    // A player with few plays may lose a touchdown; the smaller `few` is, the fewer plays count as
    // few. Callers pass 50 for rushes and 20 for catches.
    if (plays < light && touchdowns > 0 && seventh) --touchdowns;
  }
  {
    const int plays30 = R(30);
    const int yards200 = R(200);
    const int two = R(2);
    const bool seventh = R(7) == 1;
    // Adds one touchdown, one time in seven, to a player with enough plays and yards who has at
    // most one or two. The last rule instead shakes totals above 4 or 5 for players with 21 to 50
    // plays or more.
    if (plays >= plays30 && yards >= yards200 && two >= touchdowns && seventh) touchdowns = B(touchdowns + 1.0);
  }
  {
    const int plays50 = R(30) + 20;
    const int yards300 = R(200) + 100;
    const int some = R(2) + 3;
    const bool seventh = R(7) == 1;
    if (plays >= plays50 && yards >= yards300 && some < touchdowns && seventh)
      touchdowns = B(static_cast<double>(J(touchdowns, 3)));
  }
}

// Returns the current player's records of team slot 1.
struct CurrentPlayer {
  // These are references into the league's slot 1, not copies: what is written through them is
  // what SaveTeamFiles later stores, and loading another team changes what they show.
  PlayerIdentity& Id;
  PlayerSeasonStats& Season;
  PlayerRatings& Ratings;
  PlayerTraits& Traits;
  PlayerUsage& Usage;
};
CurrentPlayer Current() {
  // The caller must have loaded the team into slot 1 and set CurrentPlayerIndex to a roster place.
  const int p = League.CurrentPlayerIndex;
  return {League.SlotPlayerIds[1][p], League.SlotPlayerStats[RealStatSet][1][p], League.SlotPlayerRatings[1][p],
          League.SlotPlayerTraits[1][p], League.SlotPlayerUsage[1][p]};
}

// The form in which names and colleges are compared, so blanks at the ends and case make no
// difference.
std::string Upper(const std::string& s) { return UCase(Trim(s)); }

// Mixes the player's season with the catalog's in the share e: e = 0 would keep his own line and e
// = 1 take the entry's. Fields not named below, his season year among them, keep his own value.
void Blend(double e, const PlayerSeasonStats& entry, PlayerSeasonStats& s, const PlayerRatings& er, PlayerRatings& pr) {
  const double d = 1 - e;
  auto mix = [&](auto& mine, auto theirs) {
    using T = std::decay_t<decltype(mine)>;
    // The added draw turns the rounding down into a chance: 10 and 15 mixed at 0.7 make 13.5,
    // which is stored as 13 or 14 equally often. Rounding down alone would shrink the lines a
    // little each year.
    const double v = d * mine + e * theirs + r();
    // The field's own size picks the limits: one-byte fields are held to 0 to 255, the others to
    // the 16-bit range.
    mine = sizeof(T) == 1 ? static_cast<T>(B(v)) : static_cast<T>(W(v));
  };
  mix(s.Games, entry.Games);
  mix(s.Fumbles, entry.Fumbles);
  mix(s.FumblesRecovered, entry.FumblesRecovered);
  mix(s.FumbleTouchdowns, entry.FumbleTouchdowns);
  mix(s.ForcedFumbles, entry.ForcedFumbles);
  mix(s.PassInterceptions, entry.PassInterceptions);
  mix(s.PassTouchdowns, entry.PassTouchdowns);
  mix(s.TimesSacked, entry.TimesSacked);
  mix(s.Passes25Plus, entry.Passes25Plus);
  mix(s.Passes50Plus, entry.Passes50Plus);
  mix(s.PassAttempts, entry.PassAttempts);
  mix(s.PassCompletions, entry.PassCompletions);
  mix(s.PassYards, entry.PassYards);
  mix(s.RushAttempts, entry.RushAttempts);
  mix(s.RushYards, entry.RushYards);
  mix(s.RushTouchdowns, entry.RushTouchdowns);
  mix(s.RushLong, entry.RushLong);
  mix(s.Rushes10Plus, entry.Rushes10Plus);
  mix(s.Rushes50Plus, entry.Rushes50Plus);
  mix(s.Receptions, entry.Receptions);
  mix(s.ReceivingYards, entry.ReceivingYards);
  mix(s.ReceivingTouchdowns, entry.ReceivingTouchdowns);
  mix(s.ReceivingLong, entry.ReceivingLong);
  mix(s.Receptions25Plus, entry.Receptions25Plus);
  mix(s.Receptions50Plus, entry.Receptions50Plus);
  mix(s.KickReturns, entry.KickReturns);
  mix(s.KickReturnYards, entry.KickReturnYards);
  mix(s.KickReturnTouchdowns, entry.KickReturnTouchdowns);
  mix(s.KickReturnLong, entry.KickReturnLong);
  mix(s.PuntReturns, entry.PuntReturns);
  mix(s.PuntReturnYards, entry.PuntReturnYards);
  mix(s.FairCatches, entry.FairCatches);
  mix(s.PuntReturnTouchdowns, entry.PuntReturnTouchdowns);
  mix(s.PuntReturnLong, entry.PuntReturnLong);
  mix(s.Punts, entry.Punts);
  mix(s.PuntYards, entry.PuntYards);
  mix(s.PuntLong, entry.PuntLong);
  mix(s.PuntsBlocked, entry.PuntsBlocked);
  mix(s.PuntTouchbacks, entry.PuntTouchbacks);
  mix(s.PuntsInside20, entry.PuntsInside20);
  mix(s.PuntReturnsAllowed, entry.PuntReturnsAllowed);
  mix(s.PuntReturnYardsAllowed, entry.PuntReturnYardsAllowed);
  mix(s.FieldGoalsAttempted, entry.FieldGoalsAttempted);
  mix(s.FieldGoalsMade, entry.FieldGoalsMade);
  mix(s.FieldGoalLong, entry.FieldGoalLong);
  mix(s.ExtraPointsAttempted, entry.ExtraPointsAttempted);
  mix(s.ExtraPointsMade, entry.ExtraPointsMade);
  mix(s.Interceptions, entry.Interceptions);
  mix(s.InterceptionYards, entry.InterceptionYards);
  mix(s.InterceptionLong, entry.InterceptionLong);
  mix(s.InterceptionTouchdowns, entry.InterceptionTouchdowns);
  mix(s.Tackles, entry.Tackles);
  mix(s.Stuffs, entry.Stuffs);
  mix(s.Sacks, entry.Sacks);
  mix(s.Hurries, entry.Hurries);
  mix(s.PassesDeflected, entry.PassesDeflected);
  mix(pr.PassBlocking, er.PassBlocking);
  mix(pr.RunBlocking, er.RunBlocking);
  mix(pr.RunDefense, er.RunDefense);
  mix(pr.PassRush, er.PassRush);
  mix(pr.PassDefense, er.PassDefense);
}

std::string DateLine(const std::string& head) {
  // The listed folder is the name shown to the user when one is set; otherwise the folder being
  // written is shown.
  const std::string& listed = LegacyRoll.ListedLeagueFolder.empty() ? LegacyRoll.NewLeagueFolder : LegacyRoll.ListedLeagueFolder;
  return head + TodayDateText() + " " + listed + "\r\n\r\n";
}

// Empties the new league's free-agent files.
bool EmptyAgentFiles() {
  // The file name is joined straight to the folder, so NewLeagueFolder has to end with a
  // backslash.
  const std::string f = LegacyRoll.NewLeagueFolder;
  return WriteFileBytes(f + "AGENTS", "") && WriteFileBytes(f + "AGENTS-II", "");
}

bool AddRookie(const LegacyCatalogEntry& e) {
  // The entry is copied field group by field group, so marking the agent as free leaves the
  // catalog entry as it was.
  FreeAgentRecords agent;
  agent.Id = e.Id;
  // On no team: the number every reader of the pool takes for a free agent.
  agent.Id.TeamNumber = AvailableAgentTeam;
  agent.Real = e.Season;
  agent.Ratings = e.Ratings;
  agent.Traits = e.Traits;
  agent.Usage = e.Usage;
  return AppendFreeAgent(agent) > 0;
}

// ---- The first-year line of a rookie of the program's own catalog ----
// The program's own catalog is made of whole team seasons: a starter's line in it is a
// veteran's. The age curve then raises every player younger than his position's peak year by
// year, so a rookie who started from such a line would pass the league's best within a few
// seasons and a league would play higher every season. A rookie's first line is his entry's
// moved back by more than the rise the age curve gives from his age to his peak: what a
// veteran's line is, a rookie comes near only by playing, at the height of his career.

// The mean peak age of the player's position group, as the age curve reckons it.
double MeanPeakAge(const PlayerIdentity& id, const PlayerSeasonStats& s) {
  // Repeats the position table of LegacyAgeCurveFor without its random shift, so the two must be
  // changed together. It gives 27 for an RB, 31.5 for a QB, 32.5 for an offensive lineman and 29
  // for a DT.
  const std::string o = Trim(id.OffensePosition), d = Trim(id.DefensePosition);
  double peak = 27;
  if (o == "WR") peak += 1;
  else if (o == "TE") peak += 2.5;
  else if (o == "QB") peak += 4.5;
  else if (IsOneOf(o, {"C", "G", "T", "OL", "C-G", "C-T", "G-T"})) peak += 5.5;
  else if (o.empty() && !d.empty()) peak += IsOneOf(d, {"DL", "DT", "DE"}) ? 2 : 1;
  // Kicking work outweighs the listed position. The punter's test comes second, so a player who
  // does both peaks at 34.
  if (s.ExtraPointsAttempted > 19 || s.FieldGoalsAttempted > 1) peak = 35;
  if (s.Punts > 29) peak = 34;
  return peak;
}

// The age curve's efficiency factors of the seasons from `age` to the peak, multiplied.
double RiseToPeak(const PlayerIdentity& id, const PlayerSeasonStats& s, int age) {
  const double peak = MeanPeakAge(id, s);
  double rise = 1;
  // A back of 24 with a peak of 27 gets 27/25 * 27/26 * 27/27, about 1.12. At or past the peak the
  // loop does not run and the rise is 1, which leaves the first-year line unlowered.
  for (int a = age + 1; a <= peak; ++a) rise *= std::clamp(peak / a, 0.8, 1.2);
  return rise;
}

// How far a rookie's first line lies below his entry's: the efficiency factor of his yards,
// touchdowns, returns, tackles, kicks and blocking is the rise to his peak raised to -1.5, so that
// even at his peak he stays below his entry's line (the teams keep their best players, and
// the variety pass's yearly spread lifts the lines that play); his interceptions thrown come
// down with experience on their own (the age curve divides them by its factor every year)
// and start only a little above his entry's.
constexpr double RookieEfficiencyPower = 1.5;
constexpr double RookieInterceptionPower = 0.15;

// Moves the line back by the efficiency factor q (below 1), the playing-time share v and the
// interception factor qi (below 1: more interceptions an attempt).
void FirstYearLine(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, double q, double v, double qi) {
  const auto count = [](auto& field, double value) {
    using T = std::remove_reference_t<decltype(field)>;
    // Rounds to the nearest whole number, unlike B and W, and holds the result between 0 and the
    // field's largest value.
    field = static_cast<T>(std::clamp(std::round(value), 0.0, static_cast<double>(std::numeric_limits<T>::max())));
  };
  // A rate over nothing is 0, so a line with no interceptions or returns does not divide by zero.
  const auto per = [](double part, double whole) { return whole > 0 ? part / whole : 0.0; };
  if (s.PassAttempts > 0) {
    const double a0 = s.PassAttempts;
    // All rates are taken from the old line before any field is written; the counts are then
    // rebuilt from the new number of attempts.
    const double cmp = per(s.PassCompletions, a0), td = per(s.PassTouchdowns, a0), in = per(s.PassInterceptions, a0);
    const double sk = per(s.TimesSacked, a0), yd = per(s.PassYards, a0);
    // At least one attempt stays, so a player who threw keeps a passing line that later passes can
    // still scale. Rushes, catches, returns and punts have the same floor.
    count(s.PassAttempts, std::max(1.0, a0 * v));
    const double a = s.PassAttempts;
    // The completion rate loses at most 15 percent: with q at 0.80 a 60 percent passer falls to
    // 51, not 48. The outer limit keeps completions within attempts.
    count(s.PassCompletions, std::min(a, a * cmp * std::max(q, 0.85)));
    count(s.PassTouchdowns, a * td * q);
    // Dividing by qi, which is below 1 for a rookie short of his peak, raises the rate of
    // interceptions, while the other rates are multiplied down.
    count(s.PassInterceptions, std::min(a, a * in / qi));
    count(s.TimesSacked, a * sk);
    count(s.PassYards, a * yd * (1 + q) / 2);
  }
  if (s.RushAttempts > 0) {
    const double a0 = s.RushAttempts;
    const double yd = per(s.RushYards, a0), td = per(s.RushTouchdowns, a0);
    count(s.RushAttempts, std::max(1.0, a0 * v));
    // Yards a rush bear only a third of the loss: with q at 0.84 a 4.5 average becomes 4.5 * 2.84
    // / 3 = 4.26. Touchdowns take the whole factor.
    count(s.RushYards, s.RushAttempts * yd * (2 + q) / 3);
    count(s.RushTouchdowns, s.RushAttempts * td * q);
  }
  if (s.Receptions > 0) {
    const double n0 = s.Receptions;
    const double yd = per(s.ReceivingYards, n0), td = per(s.ReceivingTouchdowns, n0);
    count(s.Receptions, std::max(1.0, n0 * v));
    count(s.ReceivingYards, s.Receptions * yd * (2 + q) / 3);
    count(s.ReceivingTouchdowns, s.Receptions * td * q);
  }
  if (HasDefense(id)) {
    // Defensive counts have no attempts to share out, so playing time and efficiency both act on
    // the count itself.
    for (uint8_t* f : {&s.Tackles, &s.Stuffs, &s.Hurries, &s.PassesDeflected, &s.Sacks}) count(*f, *f * v * q);
    const double ints = s.Interceptions, yards = s.InterceptionYards;
    count(s.Interceptions, ints * v * q);
    // The yards follow the new, rounded number of interceptions at the old yards each, so none are
    // left when the count falls to 0; the next line then clears the touchdowns too.
    count(s.InterceptionYards, per(yards, ints) * s.Interceptions);
    if (s.Interceptions == 0) s.InterceptionTouchdowns = 0;
    count(ratings.RunDefense, ratings.RunDefense * q);
    count(ratings.PassDefense, ratings.PassDefense * q);
  }
  if (s.KickReturns > 0) {
    const double n0 = s.KickReturns;
    const double yd = per(s.KickReturnYards, n0), td = per(s.KickReturnTouchdowns, n0);
    count(s.KickReturns, std::max(1.0, n0 * v));
    count(s.KickReturnYards, s.KickReturns * yd * q);
    count(s.KickReturnTouchdowns, s.KickReturns * td * q);
  }
  if (s.PuntReturns > 0) {
    const double n0 = s.PuntReturns;
    const double yd = per(s.PuntReturnYards, n0), td = per(s.PuntReturnTouchdowns, n0);
    count(s.PuntReturns, std::max(1.0, n0 * v));
    count(s.PuntReturnYards, s.PuntReturns * yd * q);
    count(s.PuntReturnTouchdowns, s.PuntReturns * td * q);
  }
  if (s.Punts > 0) {
    const double p0 = s.Punts, yd = per(s.PuntYards, p0);
    count(s.Punts, std::max(1.0, p0 * v));
    count(s.PuntYards, s.Punts * yd * (3 + q) / 4);
  }
  if (s.FieldGoalsAttempted > 0) {
    const double rate = per(s.FieldGoalsMade, s.FieldGoalsAttempted);
    // Attempts stay as they are and only the success rate falls, by a third of the loss. Extra
    // points below lose only a sixth.
    count(s.FieldGoalsMade, std::min<double>(s.FieldGoalsAttempted, s.FieldGoalsAttempted * rate * (q + 2) / 3));
  }
  if (s.ExtraPointsAttempted > 0) {
    const double rate = per(s.ExtraPointsMade, s.ExtraPointsAttempted);
    count(s.ExtraPointsMade, std::min<double>(s.ExtraPointsAttempted, s.ExtraPointsAttempted * rate * (q + 5) / 6));
  }
  count(ratings.RunBlocking, ratings.RunBlocking * q);
  count(ratings.PassBlocking, ratings.PassBlocking * q);
}

// The part of a "Last,First" name before (0) or after (1) its comma.
std::string NamePart(const std::string& fullName, int part) {
  const std::string name = Trim(fullName);
  const std::size_t comma = name.find(',');
  // A name without a comma counts wholly as the last name, and its first name is empty.
  if (comma == std::string::npos) return part == 0 ? name : "";
  return Trim(part == 0 ? name.substr(0, comma) : name.substr(comma + 1));
}

// The names of the fictional rookies. The roll tells a player listed twice by his name and age,
// and aging finds a player's next season in the catalog by his name: a rookie's name is one
// that no rostered player of the league, no other rookie and no catalog entry bears.
class RookieNames {
 public:
  // Keeps references to both lists, so they must outlive this object and the window must be final
  // before it is built. Collecting the names loads each team in use into slot 1, so an unsaved
  // team there would be lost.
  RookieNames(const std::vector<LegacyCatalogEntry>& catalog, const std::vector<std::size_t>& window)
      : catalog_(catalog), window_(window) {
    // Catalog names are barred as well, because aging looks for a player's next season by name and
    // college and could otherwise give a rookie someone else's career.
    for (const LegacyCatalogEntry& e : catalog) taken_.insert(Key(e.Id.FullName));
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!TeamInUse(t)) continue;
      LoadIntoSlotOne(t);
      for (int p = 1; p <= RosterSize; ++p)
        if (League.SlotPlayerIds[1][p].TeamNumber == t) taken_.insert(Key(League.SlotPlayerIds[1][p].FullName));
    }
  }

  // A last name from one random entry and a first name from another, drawn again while the
  // name is taken; when the draws find none, the first free pairing of the names the entries
  // hold, then such a pairing with a generation suffix or a number. The name is taken from then on.
  template <class RandomEntry>
  std::string Draw(RandomEntry&& randomEntry) {
    std::string name;
    for (int draw = 0; draw < MaxNameDraws; ++draw) {
      // The last and the first name come from two separate draws, so they usually belong to
      // different players.
      const std::string last = NamePart(randomEntry().Id.FullName, 0);
      const std::string first = NamePart(randomEntry().Id.FullName, 1);
      // The name is cut before it is tested: two long names that differ only after the twentieth
      // character would otherwise pass as different and be stored the same.
      name = Left(last + "," + first, 20);
      if (taken_.count(Key(name)) == 0) return Take(name);
    }
    // Reached only after 200 draws that all gave taken names, as can happen with a small window.
    if (const std::string free = FreePairing(); !free.empty()) return Take(free);
    return name;
  }

 private:
  static constexpr int MaxNameDraws = 200;
  static std::string Key(const std::string& fullName) { return Upper(Trim(Left(fullName, 20))); }
  std::string Take(const std::string& name) {
    taken_.insert(Key(name));
    return name;
  }
  std::string FreePairing() {
    // Sets drop repeated names, so each pairing is tried once per suffix however often a name
    // occurs in the window.
    std::set<std::string> lasts, firsts;
    const auto add = [&](const LegacyCatalogEntry& e) {
      if (const std::string l = NamePart(e.Id.FullName, 0); !l.empty()) lasts.insert(l);
      if (const std::string f = NamePart(e.Id.FullName, 1); !f.empty()) firsts.insert(f);
    };
    for (std::size_t i : window_) add(catalog_[i]);
    // The whole catalog is used only when the window gives no last name or no first name at all.
    if (lasts.empty() || firsts.empty())
      for (const LegacyCatalogEntry& e : catalog_) add(e);
    if (lasts.empty() || firsts.empty()) return {};
    // Where the search starts is drawn, so the pairings found are not all of one last name.
    const std::vector<std::string> l(lasts.begin(), lasts.end()), f(firsts.begin(), firsts.end());
    const std::size_t start = static_cast<std::size_t>(R(static_cast<int>(std::min<std::size_t>(l.size(), 30000)))) - 1;
    std::vector<std::string> suffixes = {"", " Jr", " II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};
    // Past the generations, a number: a catalog of very few names still gives every rookie his own.
    for (int k = 11; k <= 9999; ++k) suffixes.push_back(" " + std::to_string(k));
    // The suffix is the outer loop, so plain pairings are used up before the first " Jr" and
    // generations before numbers.
    for (const std::string& tail : suffixes)
      for (std::size_t a = 0; a < l.size(); ++a)
        for (const std::string& first : f) {
          const std::string& last = l[(start + a) % l.size()];
          // The pairing is shortened to leave room for the suffix: " VIII" takes 5 characters, so
          // the name keeps 15. Cutting after joining could remove the very part that makes the
          // name different.
          const std::string name = Left(last + "," + first, 20 - tail.size()) + tail;
          if (taken_.count(Key(name)) == 0) return name;
        }
    return {};
  }

  const std::vector<LegacyCatalogEntry>& catalog_;
  const std::vector<std::size_t>& window_;
  std::set<std::string> taken_;
};

}  // namespace

// ---- Aging ----

LegacyCatalogIndex LegacySnip(const std::vector<LegacyCatalogEntry>& catalog) {
  // Three lists in the catalog's order, so a position found in them is the position of the entry.
  // The index fits only the catalog it was built from.
  LegacyCatalogIndex index;
  index.Names.reserve(catalog.size());
  index.Colleges.reserve(catalog.size());
  index.Years.reserve(catalog.size());
  for (const LegacyCatalogEntry& e : catalog) {
    index.Names.push_back(Upper(e.Id.FullName));
    index.Colleges.push_back(Upper(e.Usage.College));
    index.Years.push_back(e.Year());
  }
  // Remembers whether the years are sorted, since NextSeasonOf may use a binary search and stop
  // early only then.
  index.Ascending = std::is_sorted(index.Years.begin(), index.Years.end());
  return index;
}

int LegacyCatalogIndex::NextSeasonOf(const std::string& fullName, const std::string& college, int year) const {
  const std::string name = Upper(fullName), school = Upper(college);
  // Entries run in ascending years: only the five seasons after the player's are looked at.
  std::size_t i = 0;
  // For a player of 1985 this goes straight to the first entry of 1986, and the loop ends at the
  // first entry after 1990. In an unsorted catalog every entry is looked at instead.
  if (Ascending) i = static_cast<std::size_t>(std::lower_bound(Years.begin(), Years.end(), year + 1) - Years.begin());
  for (; i < Years.size(); ++i) {
    if (Years[i] > year + 5) {
      if (Ascending) break;
      continue;
    }
    if (Years[i] < year + 1) continue;
    // The first match in catalog order wins; with sorted years that is the nearest later season.
    // Both name and college must agree, and -1 means that no entry does.
    if (Names[i] == name && Colleges[i] == school) return static_cast<int>(i);
  }
  return -1;
}

// Loads each team in use, makes its players one year older, moves their lines to the next season
// and saves the team. An empty catalog sends every player down the fictional path, because no next
// season can be found in it.
bool LegacyAging() {
  // The program's own catalog holds no player's next season: its players are fictional, and
  // a league player who shares a name and college with one of them is someone else.
  const std::vector<LegacyCatalogEntry> catalog =
      LegacyCatalogIsFictional() ? std::vector<LegacyCatalogEntry>{} : ReadLegacyCatalog();
  const LegacyCatalogIndex index = LegacySnip(catalog);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    ProgressDetail("Aging the players of " + Trim(League.TeamCityNames[t]));
    LoadIntoSlotOne(t);
    for (int p = 1; p <= RosterSize; ++p) {
      // A roster place belongs to this team only when its team number says so; other places are
      // left untouched.
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      League.CurrentPlayerIndex = p;
      // The age goes up before the line is moved, because both the age curve and the weight of a
      // catalog season look at the new age.
      League.SlotPlayerIds[1][p].Age = B(League.SlotPlayerIds[1][p].Age + 1.0);
      LegacyAgeOnePlayer(catalog, index);
    }
    League.CurrentTeamSlot = 1;
    // A team that could not be saved stops the aging; its save has named the file and why.
    if (!SaveTeamFiles()) return false;
  }
  return true;
}

void LegacyAgeOnePlayer(const std::vector<LegacyCatalogEntry>& catalog) {
  // Builds the whole index for one player. A loop over many players should build it once and call
  // the other form, as LegacyAging does.
  LegacyAgeOnePlayer(catalog, LegacySnip(catalog));
}

// Moves the player at CurrentPlayerIndex in slot 1 on by one season. A catalog season of his is
// blended into his line when there is one; otherwise the age curve makes the new line. Both ways
// end with the variety pass.
void LegacyAgeOnePlayer(const std::vector<LegacyCatalogEntry>& catalog, const LegacyCatalogIndex& index) {
  CurrentPlayer c = Current();
  // The season is stored as years after 1850, so 135 stands for 1985.
  const int year = c.Season.SeasonYearOffset + 1850;
  const int found = index.NextSeasonOf(c.Id.FullName, c.Usage.College, year);
  const LegacyCatalogEntry* next = found >= 0 && static_cast<std::size_t>(found) < catalog.size()
                                       ? &catalog[static_cast<std::size_t>(found)]
                                       : nullptr;
  if (next == nullptr) {
    LegacyFictionalAgeOnePlayer();
  } else {
    c.Usage = next->Usage;
    // The weight of the catalog season starts between 0.5 and 1 and is only raised from there;
    // above 0.8 it is drawn again between 0.8 and 1. The real season therefore counts for at least
    // half.
    double e = 0.5 + 0.5 * r();
    const int young = R(4) + 21;
    const int coin = R(2);
    if (c.Id.Age <= young && coin == 1) e += 0.2 * r();
    // The weight grows for each limit the next season stays under. From 10 games to 16 the limits
    // are 13 or 14, 15 or 16, and 17 or 18, so only the last one adds to it.
    for (int a : {2, 4, 6})
      if (next->Season.Games < c.Season.Games + R(2) + a) e += 0.3 * r();
    if (e > 0.8) e = 0.8 + 0.2 * r();
    Blend(e, next->Season, c.Season, next->Ratings, c.Ratings);
  }
  LegacyVariety();
  // The year moves on last: the steps before it take their era values from the season the line
  // still describes.
  c.Season.SeasonYearOffset = B(c.Season.SeasonYearOffset + 1.0);
}

namespace {

// r1 a - r2 a with the two draws taken in order.
double PlusMinus(double a) {
  const double up = r();
  const double down = r();
  return a * up - a * down;
}

// Stores the whole part of v in a field of any width, kept within the field's range.
template <class T>
void Put(T& field, double v) {
  const double low = static_cast<double>(std::numeric_limits<T>::min());
  const double high = static_cast<double>(std::numeric_limits<T>::max());
  // Callers often add a draw r() to v, which makes the rounding a matter of chance: 3.4 plus a
  // draw is stored as 3 about six times in ten and as 4 about four times. Byte fields also turn
  // negative values into 0.
  field = static_cast<T>(std::clamp(std::floor(v), low, high));
}

// A rating value x q + R(2) - R(2), rounded.
int ScaledRating(int value, double q) {
  // The two dice add -1, 0 or 1, with 0 half the time: a 6 at 0.9 is 5.4 and comes out as 4, 5 or
  // 6.
  const int up = R(2);
  const int down = R(2);
  return static_cast<int>(std::lround(value * q + up - down));
}

// Completions per 100 attempts of the era.
double EraCompletion(int year) {
  const double rate = EraValueNearest(Era.EraCompletionPercent, 1, year);
  // A table value may be a fraction or a percentage; 0.58 and 58 both give 58.
  return rate <= 1 ? rate * 100 : rate;
}

// The longest run or catch: J(old, 10) and the long-play limit by yards per play; the new long
// counts only when the season's yards reach it.
void RunOrCatchLong(int16_t& longest, long long yards, long long plays) {
  // Without plays there is no average to divide out, and the old long stays.
  if (plays <= 0) return;
  KeepLong(longest, LongPlayLimit(J(longest, 10), static_cast<double>(yards) / plays), yards);
}

// The catch rate, targets, drops and longest reception after the receiving counts changed.
void ReceivingTail(PlayerSeasonStats& s, const PlayerRatings& ratings, int year, bool inSlot) {
  // The team's catch ratings follow the new receiving line.
  if (inSlot) RecalculateCatchRatings();
  // Targets are catches divided by the catch rate. In an era of 60 percent a receiving rating of 7
  // adds 2 to 4 points, so 62 catches at 62 percent mean about 100 targets.
  double rate = EraCompletion(year) / 100;
  rate += (ratings.ReceivingRating - 5.0) * (0.01 + 0.01 * r());
  if (rate > 0) Put(s.ReceivingTargets, s.Receptions / rate + r());
  // The drops term stays as the rating rule gives it: a spread that averages zero.
  const double spread = PlusMinus(0.01);
  s.Drops = B(std::max(0.0, std::round(s.ReceivingTargets * (5 - ratings.ReceivingRating) * 0.05 * spread)));
  if (s.Receptions > 5) RunOrCatchLong(s.ReceivingLong, s.ReceivingYards, s.Receptions);
}

// The two pass-defense rules of a defender's interceptions.
long long PassDefensePicks(const PlayerRatings& ratings, long long picks) {
  const int cover = R(3);
  const bool fifth = R(5) == 1;
  // A defender with cover skill but no interception may get one. A rating of 0 never qualifies,
  // since the die is at least 1.
  if (ratings.PassDefense >= cover && picks == 0 && fifth) picks = 1;
  const int coverMore = R(3) + 2;
  const int some = R(2) + 1;
  const bool fifthAgain = R(5) == 1;
  // For cover of at least 3 to 5 and at least 2 or 3 interceptions, the count moves by one at
  // most. The last line keeps it from going below 0.
  if (ratings.PassDefense >= coverMore && picks >= some && fifthAgain) picks = J(picks, 2);
  return std::max<long long>(picks, 0);
}

// The return average drawn again for a picker without old return yards, and the zero average.
double RedrawnAverage(double v, long long picks, int oldReturnYards, const std::string& defense) {
  // Without old return yards there is no average to carry on, so one is drawn by position;
  // otherwise new interceptions would bring no yards at all.
  if (picks > 0 && oldReturnYards < 1) v = ReturnAverageFor(defense);
  const bool fifth = R(5) == 1;
  const int few = R(2);
  // One time in five a player with only one or two interceptions, or none, gets no return yards.
  if (fifth && few >= picks) v = 0;
  return v;
}

uint8_t InterceptionTouchdownsFor(int picks, int yards) {
  // Below 11 to 40 return yards there is no touchdown. Past that, one comes by luck one time in
  // fifty, and each step met adds another one time in three; the first step asks for 3 or 4
  // interceptions and more than 51 to 100 yards.
  if (yards < R(30) + 10) return 0;
  int t = R(50) == 1 ? 1 : 0;
  const int pairs[3][2] = {{2, 50}, {4, 100}, {6, 150}};
  for (const auto& pair : pairs) {
    const int least = R(2) + pair[0];
    const int more = R(50) + pair[1];
    const bool third = R(3) == 1;
    if (picks >= least && more < yards && third) ++t;
  }
  return static_cast<uint8_t>(t);
}

// A line of more than 100 punts is first brought to a season's worth.
void NormalizeHeavyPunter(PlayerSeasonStats& s) {
  // Leaves lines of 100 punts or fewer alone. A line of 120 cut to 96 has a share of 0.8, so 30
  // punts inside the 20 become 24. PuntYards is not scaled here, so callers keep the old punts and
  // yards and work from the average.
  const double p0 = s.Punts;
  if (p0 <= 100) return;
  const int punts = R(10) + 90;
  const double share = punts / p0;
  s.PuntTouchbacks = B(s.PuntTouchbacks * share);
  s.PuntsInside20 = B(s.PuntsInside20 * share);
  s.PuntsBlocked = B(s.PuntsBlocked * share);
  s.PuntReturnsAllowed = B(s.PuntReturnsAllowed * share);
  s.PuntReturnYardsAllowed = W(s.PuntReturnYardsAllowed * share);
  s.Punts = static_cast<uint8_t>(punts);
}

void PuntBlocksAndLong(PlayerSeasonStats& s) {
  {
    const int two = R(2);
    const bool fifth = R(5) == 1;
    const bool tenth = R(10) == 1;
    // A block is cleared in about a quarter of the cases. The next rule may then give one back,
    // because it looks at the count after this one.
    if (s.PuntsBlocked >= two && (fifth || tenth)) s.PuntsBlocked = 0;
  }
  {
    const int many = R(50);
    const bool twentieth = R(20) == 1;
    const bool fifth = R(5) == 1;
    if (s.PuntsBlocked == 0 && (s.Punts >= many || twentieth) && fifth) s.PuntsBlocked = 1;
  }
  if (s.Punts > 1) {
    long long l = J(s.PuntLong, 20);
    // Longs above 70 are drawn again from 61 to 89, and the result cannot pass the season's
    // punting yards.
    if (l > 70) l = R(29) + 60;
    s.PuntLong = W(static_cast<double>(std::clamp<long long>(l, 0, std::max<long long>(s.PuntYards, 0))));
  }
}

// A kicker who made every kick may get one more attempt.
void ExtraKickAttempt(uint8_t& attempts, const uint8_t& made) {
  const bool allMade = made == attempts;
  const bool often = R(25) < attempts;
  const bool seven = R(7) == 1;
  const bool five = R(5) == 1;
  // Only attempts grows, so a perfect 20 of 20 may become 20 of 21. The size test means that few
  // attempts rarely meet it except through the one chance in seven.
  if (allMade && (often || seven) && five) attempts = B(attempts + 1.0);
}

void FieldGoalLongRule(PlayerSeasonStats& s) {
  if (s.FieldGoalsMade <= 1) return;
  long long l = J(s.FieldGoalLong, 5);
  // The long moves by up to 4 yards; from a limit of 51 to 57 upward it is drawn again between 51
  // and 65, so it does not creep up year by year.
  if (l >= R(7) + 50) l = R(15) + 50;
  s.FieldGoalLong = B(static_cast<double>(l));
}

// Durability, the durability trend, the quarterback ratings, short yardage and breakaway.
// `clearNonRushers` gives a player without rushing attempts no short-yardage or breakaway rating.
void DurabilityAndRunnerTraits(PlayerIdentity& id, const PlayerSeasonStats& s, PlayerTraits& traits, int year,
                               bool inSlot, bool clearNonRushers) {
  // Durability: by games played, with a floor for a part-time player by his work.
  const int durability = static_cast<int>(std::clamp<long long>(Whole(s.Games * 10.0 / EraGames(year) + 0.5), 1, 10));
  // Twelve games of a 16-game season give 7.5 + 0.5, so 8, and 4 on the five-point scale. The
  // rating stays between 1 and 10.
  traits.Durability = B(static_cast<double>(durability));
  id.DurabilityFivePoint = B(std::round(durability / 2.0));
  if (s.Games <= 8) {
    double v = s.Games == 0 ? 0 : std::min<int>(s.Games, 3);
    // A short season can still show heavy work. Five games of 16 rate 3 by games alone, but 90
    // rushes in them count as 90 / 15 = 6, and the rating is raised to 6.
    v = std::max({v, s.Tackles / 6.0, s.RushAttempts / 15.0, s.Receptions / 8.0, s.PassAttempts / 25.0,
                  s.KickReturns / 3.0, s.PuntReturns / 3.0, s.Punts / 5.0, s.ExtraPointsAttempted / 3.0});
    v = std::min(v, 10.0);
    if (traits.Durability < v) traits.Durability = B(std::round(v));
  }
  // Runs only for a player standing in slot 1. Records passed in from elsewhere, such as a
  // rookie's, are not in the slot.
  if (inSlot) DeriveInGameDurability();
  if (traits.DurabilityTrend < 'b' || traits.DurabilityTrend > 'e' ||
      (Trim(id.OffensePosition).empty() && Trim(id.DefensePosition).empty()))
    traits.DurabilityTrend = 'd';
  // Quarterbacks' pressure and audible ratings.
  if (StartsWithNoCase(Trim(id.OffensePosition), "QB")) {
    traits.QbPressure = B(static_cast<double>(std::clamp<long long>(J(traits.QbPressure, 3), 1, 10)));
    traits.QbAudible = B(static_cast<double>(std::clamp<long long>(J(traits.QbAudible, 3), 1, 10)));
    // The halves round up for odd ratings: 9 gives 5, 8 gives 4 and 1 gives 1.
    id.QbPressureFivePoint = B(traits.QbPressure / 2.0 + 0.5);
    id.QbAudibleFivePoint = B(traits.QbAudible / 2.0 + 0.5);
  }
  // Short yardage and breakaway.
  long long shortYardage = traits.ShortYardage;
  // Only a runner with more than 31 to 80 rushes has his short-yardage rating moved, and then by
  // one at most. Breakaway asks for no more than a handful of rushes.
  const int over = R(50) + 30;
  const bool coin = R(2) == 1;
  if (s.RushAttempts > over && coin) shortYardage = J(shortYardage, 2);
  const std::string o = Trim(id.OffensePosition);
  if (!StartsWithNoCase(o, "QB") && !StartsWithNoCase(o, "RB") && s.RushAttempts < 10)
    shortYardage = std::min<long long>(shortYardage, 1);
  long long breakaway = traits.Breakaway;
  const int few = R(5) + 1;
  const bool coin2 = R(2) == 1;
  if (s.RushAttempts > few && coin2) breakaway = J(breakaway, 2);
  const bool none = clearNonRushers && s.RushAttempts <= 0;
  // The variety pass sets both ratings to 0 for a player without rushes, while the age step keeps
  // them at 1 or more.
  traits.ShortYardage = none ? 0 : B(static_cast<double>(std::clamp<long long>(shortYardage, 1, 10)));
  traits.Breakaway = none ? 0 : B(static_cast<double>(std::clamp<long long>(breakaway, 1, 10)));
}

// Blocking ratings moved by the efficiency factor q.
void FictionalBlocking(const PlayerIdentity& id, const PlayerSeasonStats& s, PlayerRatings& ratings, double q) {
  const std::string o = Trim(id.OffensePosition);
  int run = ratings.RunBlocking, pass = ratings.PassBlocking;
  // Linemen and tight ends move with the efficiency factor; a back's blocking only gets a chance
  // step and the limits for heavy runners, as in BlockingRatings.
  if (IsOneOf(o, {"C", "G", "T", "OL", "C-T", "C-G", "G-T"})) {
    run = ScaledRating(run, q);
    pass = ScaledRating(pass, q);
    if (run > pass + 1) --run;
    else if (pass > run + 1) --pass;
    run = std::max(run, 3), pass = std::max(pass, 3);
  } else if (IsOneOf(o, {"TE", "RB-TE", "HB"})) {
    if (run > 1) run = ScaledRating(run, q);
    if (pass > 1) pass = ScaledRating(pass, q);
    run = std::clamp(run, 2, 6), pass = std::clamp(pass, 1, 4);
  } else if (o == "RB") {
    const bool coin = R(2) == 1;
    const int least = R(3) + 1;
    if (coin && run >= least) run = static_cast<int>(J(run, 2));
    if (s.RushAttempts > 150) run = std::min(run, 2), pass = std::min(pass, 1);
    if (s.RushAttempts > 200) run = std::min(run, 2);
    run = std::clamp(run, 1, 6), pass = std::clamp(pass, 1, 4);
  }
  ratings.RunBlocking = B(std::min(run, 11));
  ratings.PassBlocking = B(std::min(pass, 11));
}

// Defensive ratings moved once by the efficiency factor q.
void FictionalDefensiveRatings(const PlayerIdentity& id, PlayerRatings& ratings, double q) {
  const std::string d = Trim(id.DefensePosition);
  int run = ratings.RunDefense, cover = ratings.PassDefense;
  if (IsOneOf(d, {"DE", "DL", "DT"})) {
    run = std::max(ScaledRating(run, q), 2);
    if (ratings.PassRush == 0) run = std::max(run, 3);
  } else if (d == "DE-LB") {
  } else if (IsOneOf(d, {"CB", "DB", "S"})) {
    // A back's run rating is scaled and then held to 1 or 2, while his cover moves by chance alone
    // and stays at 3 or more. Other defenders scale both ratings and keep their cover between 1
    // and 4.
    run = static_cast<int>(std::lround(run * q));
    if (R(2) == 1) run = static_cast<int>(J(run, 2));
    run = std::clamp(std::max(run, 0), 1, 2);
    cover = std::max(static_cast<int>(J(cover, 2)), 3);
  } else {
    run = ScaledRating(std::min(run, 8), q);
    if (cover > 0) cover = ScaledRating(cover, q);
    cover = std::clamp(cover, 1, 4);
  }
  run = std::max(run, 0);
  cover = std::max(cover, 0);
  const int overall = std::max(
      {static_cast<int>(Whole(0.85 * run + std::max<double>(cover, 0.45 * ratings.PassRush) + 0.5)), run, cover});
  if (overall > HighestOverallDefense) run = std::min(run, 10), cover = std::min(cover, 10);
  ratings.RunDefense = B(run);
  ratings.PassDefense = B(cover);
  ratings.OverallDefense = B(overall);
}

int EraYearOf(const PlayerSeasonStats& s) {
  const int year = s.SeasonYearOffset + 1850;
  // A year before 1900 is taken as not set, and the era of the last season before the edition year
  // is used instead.
  return year < 1900 ? EditionYear - 1 : year;
}

// Makes next season's line from the old one and the age curve. The number of games comes first
// because its ratio k scales the counts; f carries playing time and q quality. Old counts are
// copied before they are overwritten, so rates still come from the old line.
void FictionalAge(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits, bool inSlot) {
  // The completion and yardage norms come from the season the line describes, while the number of
  // games is that of the season being entered.
  const int year = EraYearOf(s);
  const int sg = EraGames(LegacyRoll.LegacyNewSeasonYear);
  const double eCmp = EraCompletion(year);
  const double eYpc = EraValueNearest(Era.EraYardsPerCompletion, 1, year);
  const double eRush = EraValueNearest(Era.EraAverageA, 1, year);
  const LegacyAgeCurve curve = LegacyAgeCurveFor(id, s);
  // An age below 18 is taken as missing and set to the peak, which is also how the curve has just
  // reckoned it.
  if (id.Age < 18) id.Age = B(std::round(curve.Peak));
  double f = curve.Volume;
  const double q = curve.Efficiency;

  // Games.
  const int g0 = s.Games;
  const int draw = R(10);
  // One time in ten the season grows by up to half and one time in ten it shrinks by up to half;
  // otherwise it moves within a fifth. The cap at the era's games follows in the sum below.
  double g = draw == 1 ? 1 + 0.5 * r() : draw == 2 ? 1 - 0.5 * r() : Spread(0.2);
  if (R(5) == 1) g += PlusMinus(0.2);
  const long long g2 = std::min<long long>(Whole(r() + f * g * g0), sg);
  // A line without games is not scaled: its counts stay as they are.
  const bool counts = g0 > 0;
  // From 16 games to 14, k is 0.875, and the counts below shrink with it. Without old games k is 1
  // and `counts` keeps the scaled sections closed.
  const double k = counts ? static_cast<double>(g2) / g0 : 1.0;
  const double oldGames = std::max(g0, 1);
  s.Games = B(static_cast<double>(std::max<long long>(g2, 0)));
  id.GamesStarted = 0;

  // Heavy use holds the volume back.
  const double perGame[4] = {s.RushAttempts / oldGames, s.Receptions / oldGames, s.PassAttempts / oldGames,
                             s.Punts / oldGames};
  const double limits[4][2] = {{20, 22}, {8, 9}, {35, 40}, {75, 85}};
  for (int i = 0; i < 4; ++i) {
    // A runner with 21 carries a game may grow by a tenth at most, and one with 23 not at all. A
    // factor already below 1 is not touched.
    if (perGame[i] > limits[i][0] && f > 1.1) f = 1.1;
    if (perGame[i] > limits[i][1] && f > 1) f = 1;
  }

  // Fumbles.
  if (counts) {
    const int touches = s.RushAttempts + s.Receptions + s.TimesSacked + s.KickReturns + s.PuntReturns;
    // Divided by q, so a player on the rise fumbles less and a fading one more; recoveries and
    // forced fumbles follow playing time alone.
    Put(s.Fumbles, s.Fumbles * k * f / q + r());
    const bool fifth = R(5) == 1;
    if (s.Fumbles == 1 && fifth) s.Fumbles = 0;
    const int some = R(30) + 30;
    const bool fifth2 = R(5) == 1;
    // A player with many touches and no fumble gets one now and then, and the rule after it may
    // add another. Together they keep busy players from staying free of fumbles.
    if (touches > some && s.Fumbles == 0 && fifth2) s.Fumbles = 1;
    const int many = R(50) + 50;
    const bool fifth3 = R(5) == 1;
    if (touches > many && fifth3) Put(s.Fumbles, s.Fumbles + 1.0);
    Put(s.FumblesRecovered, s.FumblesRecovered * k * f + r());
    const bool fifth4 = R(5) == 1;
    if (s.FumblesRecovered > 0 && fifth4) Put(s.FumblesRecovered, s.FumblesRecovered + static_cast<double>(R(2)));
    Put(s.FumbleTouchdowns, s.FumbleTouchdowns * k * f + r());
    const bool third = R(3) == 1;
    if (s.FumbleTouchdowns > 0 && third) s.FumbleTouchdowns = 0;
    const int least = R(3);
    const bool rare = R(20) == 1;
    if (s.FumblesRecovered >= least && rare) Put(s.FumbleTouchdowns, s.FumbleTouchdowns + 1.0);
    Put(s.ForcedFumbles, s.ForcedFumbles * k * f + r());
  }

  // Passing.
  if (counts && s.PassAttempts > 0) {
    const double a0 = s.PassAttempts, c0 = s.PassCompletions;
    const int oldInt = s.PassInterceptions, oldSacked = s.TimesSacked, oldTd = s.PassTouchdowns;
    const int oldYards = s.PassYards;
    const double base = eCmp / 100;
    double c = c0 / a0;
    // A completion rate well above the era's is pulled back before it is scaled: at a norm of 55
    // percent a 70 percent passer starts again from 60 to 65.
    if (c > base + 0.05 + 0.07 * r()) c = base + 0.05 + 0.05 * r();
    Put(s.PassAttempts, a0 * k * f + r());
    const double att = std::max<int>(s.PassAttempts, 0);
    Put(s.PassCompletions, std::min(att, c * q * att + r()));
    const int high = R(40) + 10;
    if (s.PassCompletions > high && att > 0) {
      double c2 = s.PassCompletions / att;
      // The rate is tested a second time after scaling, now only for passers with more than 11 to
      // 50 completions. At a norm of 55 percent, a rate above 59 to 62 is drawn again between 59
      // and 68; a low one is treated in the mirrored way.
      if (c2 > base + 0.07 - 0.03 * r()) {
        const double down = r();
        const double up = r();
        c2 = base + 0.07 - 0.03 * down + 0.06 * up;
      } else if (c2 < base - 0.07 + 0.03 * r()) {
        const double down = r();
        const double up = r();
        c2 = base - 0.07 - 0.03 * down + 0.06 * up;
      }
      Put(s.PassCompletions, std::min(att, c2 * att + 0.5));
    }
    // Interceptions fall as q rises, while touchdowns grow by the full factor and yards by half of
    // it. Sacks taken keep their old rate.
    Put(s.PassInterceptions, r() + att * (oldInt / a0) / q);
    Put(s.TimesSacked, r() + att * oldSacked / a0);
    Put(s.PassTouchdowns, r() + att * q * oldTd / a0);
    Put(s.PassYards, r() + att * (1 + q) / 2 * oldYards / a0);
    if (s.PassCompletions > 10)
      s.PassLong = W(static_cast<double>(
          LongPlayLimit(J(s.PassLong, 10), static_cast<double>(s.PassYards) / s.PassCompletions)));
  }

  // Rushing.
  if (counts && s.RushAttempts > 0) {
    const double a0 = s.RushAttempts, y0 = s.RushYards;
    const int oldTd = s.RushTouchdowns;
    double a = q * y0 / a0;
    if (!StartsWithNoCase(Trim(id.OffensePosition), "RB")) {
      // Players other than backs often have a high average on few rushes. From 11 to 30 rushes the
      // margin over the era's average is 3 yards, from 31 to 50 it is 2; above that the average is
      // drawn again at 1 to 1.4 yards over the norm.
      for (const double over : {3.0, 2.0}) {
        const int least = R(20) + (over == 3.0 ? 10 : 30);
        const double cut = eRush + over + 0.4 * r();
        if (a0 >= least && a > cut) a = eRush + 1 + 0.4 * r();
      }
    } else {
      for (int twice = 0; twice < 2; ++twice) {
        // Run twice, so a back well above the era's average rarely slips through on a high die.
        // The third test can cut what is left by up to a fifth.
        const int least = R(30);
        const double cut = eRush + 0.5 + 0.5 * r();
        if (a0 >= least && a > cut) a = eRush + 0.5 + 0.5 * r();
      }
      const int least = R(30);
      const double cut = eRush + 0.7 + 0.4 * r();
      const double few = 5 + 5 * r();
      if (a0 >= least && a > cut && a0 > few) a *= 0.8 + 0.2 * r();
    }
    // A workhorse's volume is held back for the rest of the pass.
    if (a0 / oldGames > 19 + r()) f *= 0.9;
    // Both cuts can apply: 21.5 carries a game passes both limits, so f falls to 0.81 of its
    // value, for his receiving and returns as well.
    if (a0 / oldGames > 20 + r()) f *= 0.9;
    Put(s.RushAttempts, a0 * k * f + r());
    // The yards are rebuilt from the new attempts and the new average, so attempts must be stored
    // first. The touchdowns on the next line need them too.
    Put(s.RushYards, a * s.RushAttempts + r());
    Put(s.RushTouchdowns, r() + s.RushAttempts * q * oldTd / a0);
    if (s.RushAttempts > 10) RunOrCatchLong(s.RushLong, s.RushYards, s.RushAttempts);
  }

  // Receiving.
  if (counts && s.Receptions > 0) {
    const double n0 = s.Receptions, y0 = s.ReceivingYards;
    const int oldTd = s.ReceivingTouchdowns;
    Put(s.Receptions, n0 * k * f + r());
    // At 60 percent completions the limit is 6.9 catches a game, and above it the count is drawn
    // again at 6 to 7.2 a game. The test for games guards the division, since a season can come
    // out at 0 games.
    if (s.Games > 0 && static_cast<double>(s.Receptions) / s.Games > eCmp / 10 * 1.15) {
      const double perGameNow = eCmp / 10 * (1 + 0.2 * r());
      Put(s.Receptions, perGameNow * s.Games + r());
    }
    double v = (2 + q) / 3 * y0 / n0;
    if (v > eYpc * (1.2 + 0.4 * r())) v = eYpc * (1.2 + 0.4 * r());
    // Three limits in turn, each cutting a tenth when passed, so an average far above the era's
    // can lose about 27 percent. The line after them lifts very low averages back toward the norm.
    for (int a : {5, 4, 3})
      if (v > eYpc + a + 3 * r()) v *= 0.9;
    if (v < 0.6 * eYpc) v = eYpc * (0.45 + 0.3 * r());
    Put(s.ReceivingYards, v * s.Receptions + r());
    Put(s.ReceivingTouchdowns, r() + s.Receptions * q * oldTd / n0);
    {
      const bool third = R(3) == 1;
      const int least = R(5) + 5;
      if (third && s.ReceivingTouchdowns >= least)
        s.ReceivingTouchdowns = B(static_cast<double>(J(s.ReceivingTouchdowns, 4)));
    }
    AdjustTouchdowns(s.ReceivingTouchdowns, s.Receptions, s.ReceivingYards, 20);
    ReceivingTail(s, ratings, year, inSlot);
  }

  // Defense.
  if (counts && HasDefense(id)) {
    // Tackles come first because stuffs and sacks are capped by them on the lines below.
    Put(s.Tackles, s.Tackles * k * f * q + r());
    Put(s.Stuffs, std::min<double>(s.Tackles, s.Stuffs * k * f * q + r()));
    Put(s.Hurries, s.Hurries * k * f * q + r());
    Put(s.PassesDeflected, s.PassesDeflected * k * f * q + r());
    // One factor moves both sacks and the pass-rush rating, so that the rating follows the count.
    const double m = Spread(0.2);
    Put(s.Sacks, std::min<double>(s.Tackles, s.Sacks * k * f * q * m + r()));
    Put(ratings.PassRush, ratings.PassRush * m + r());
    if (s.Sacks > 1 && ratings.PassRush < 1) ratings.PassRush = 1;
    const double i0 = s.Interceptions;
    const int oldReturnYards = s.InterceptionYards;
    // The old return average. The 0.1 pulls it slightly down, and a player without interceptions
    // gets a drawn average of 1 to 20.
    double v = i0 > 0 ? oldReturnYards / (i0 + 0.1) : R(20);
    long long picks = s.Interceptions;
    {
      const int least = R(3) + 2;
      if (picks >= least) picks = J(picks, 3);
    }
    {
      const int least = R(5) + 5;
      // High totals of at least 6 to 10 lose 1 to 5, which keeps record seasons from repeating.
      if (picks >= least) picks -= R(5);
    }
    {
      const int few = R(2);
      const bool coin = R(2) == 1;
      const std::string d = Trim(id.DefensePosition);
      bool regular = false;
      if (IsOneOf(d, {"DB", "CB", "S"})) {
        const int least = R(7) + 7;
        // Only a regular can gain here: a back with at least 8 to 14 games, or a linebacker on the
        // same terms one time in three. He must also have at most one or two interceptions.
        regular = s.Games >= least;
      } else if (IsOneOf(d, {"ILB", "OLB", "LB"})) {
        const int least = R(7) + 7;
        const bool third = R(3) == 1;
        regular = s.Games >= least && third;
      }
      if (few >= picks && coin && regular) picks += R(2);
    }
    picks = Whole(std::max<long long>(picks, 0) * k * f * q + r());
    picks = PassDefensePicks(ratings, picks);
    v = RedrawnAverage(v, picks, oldReturnYards, id.DefensePosition);
    s.Interceptions = B(static_cast<double>(picks));
    Put(s.InterceptionYards, s.Interceptions * v * Spread(0.2));
    s.InterceptionTouchdowns = InterceptionTouchdownsFor(s.Interceptions, s.InterceptionYards);
    if (s.Interceptions > 1) {
      long long l = J(s.InterceptionLong, 20);
      if (l > 40) l = R(55) + 50;
      if (l > 99) l = R(5) + 99;
      // The long is cut to the season's return yards before the touchdown test, so a defender with
      // few yards does not gain a score. Past 31 to 60 yards a touchdown is credited when there
      // was none.
      l = std::min<long long>(l, s.InterceptionYards);
      const int far = R(30) + 30;
      if (l > far && s.InterceptionTouchdowns == 0) s.InterceptionTouchdowns = 1;
      s.InterceptionLong = W(static_cast<double>(std::max<long long>(l, 0)));
    }
  }
  if (s.InterceptionLong < 0) s.InterceptionLong = 0;

  // Kick and punt returns.
  if (counts && s.KickReturns > 0) {
    const double n0 = s.KickReturns;
    const int oldYards = s.KickReturnYards, oldTd = s.KickReturnTouchdowns;
    Put(s.KickReturns, n0 * k * f + r());
    Put(s.KickReturnYards, r() + s.KickReturns * q * oldYards / n0);
    Put(s.KickReturnTouchdowns, r() + s.KickReturns * q * oldTd / n0);
    if (s.KickReturns > 1) ReturnLong(s.KickReturnLong, s.KickReturnTouchdowns, s.KickReturnYards);
  }
  if (counts && s.PuntReturns > 0) {
    const double n0 = s.PuntReturns;
    const int oldYards = s.PuntReturnYards, oldTd = s.PuntReturnTouchdowns;
    Put(s.PuntReturns, n0 * k * f + r());
    Put(s.FairCatches, s.FairCatches * k * f + r());
    Put(s.PuntReturnYards, r() + s.PuntReturns * q * oldYards / n0);
    Put(s.PuntReturnTouchdowns, r() + s.PuntReturns * q * oldTd / n0);
    if (s.PuntReturns > 1) ReturnLong(s.PuntReturnLong, s.PuntReturnTouchdowns, s.PuntReturnYards);
  }

  // Punting: the returns, return yards, inside-20s and touchbacks follow the old line's shares.
  if (counts && s.Punts > 0) {
    // Read before NormalizeHeavyPunter changes the count, so that oldYards / p0 stays the true old
    // average.
    const double p0 = s.Punts;
    const int oldYards = s.PuntYards, oldAllowed = s.PuntReturnsAllowed, oldInside = s.PuntsInside20;
    const int oldAllowedYards = s.PuntReturnYardsAllowed, oldTouchbacks = s.PuntTouchbacks;
    NormalizeHeavyPunter(s);
    double punts = Whole(s.Punts * k * f + r());
    // More than 5 punts a game are brought down to between 4.5 and 5.5 a game. With no games left
    // the count falls to 0.
    if (punts > 5.0 * s.Games) punts = std::min(punts, s.Games * (4.5 + r()));
    Put(s.Punts, punts);
    Put(s.PuntYards, r() + s.Punts * q * oldYards / p0);
    // Combines the change in punts and in efficiency: 60 punts after 80 at q = 1 give 0.75, so 40
    // returns allowed become 30 or 31.
    const double share = q * s.Punts / p0;
    Put(s.PuntReturnsAllowed, r() + share * oldAllowed);
    Put(s.PuntsInside20, r() + share * oldInside);
    Put(s.PuntReturnYardsAllowed, r() + share * oldAllowedYards);
    Put(s.PuntTouchbacks, r() + share * oldTouchbacks);
    Put(s.PuntsBlocked, s.PuntsBlocked * k * f / q + r());
    PuntBlocksAndLong(s);
  }

  // Field goals and extra points: the old success rate, varied and weighed by efficiency.
  auto kicks = [&](uint8_t& attempts, uint8_t& made) {
    if (!counts || attempts == 0) return;
    double rate = static_cast<double>(made) / attempts;
    Put(attempts, attempts * k * f + r());
    // Two thirds of the old success rate stay untouched by q, and the result cannot pass 1. Makes
    // are then rounded to the nearest and held within attempts.
    rate = std::min(1.0, rate * Spread(0.1) * (q + 2) / 3);
    Put(made, std::min<double>(attempts, attempts * rate + 0.5));
    ExtraKickAttempt(attempts, made);
  };
  if (counts && s.FieldGoalsAttempted > 0) {
    kicks(s.FieldGoalsAttempted, s.FieldGoalsMade);
    FieldGoalLongRule(s);
  }
  kicks(s.ExtraPointsAttempted, s.ExtraPointsMade);

  // The ratings come after the counts because the rules for backs read the new number of rushes.
  FictionalBlocking(id, s, ratings, q);
  if (HasDefense(id)) FictionalDefensiveRatings(id, ratings, q);
  DurabilityAndRunnerTraits(id, s, traits, year, inSlot, false);
}

// Gives an existing line the chance differences of another season, around its own level. It knows
// no age curve: the rates are kept and spread by random factors. It runs after the aging of each
// player and once for each new fictional rookie.
void VarietyPass(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits, bool inSlot) {
  const int year = EraYearOf(s);
  const int sg = EraGames(LegacyRoll.LegacyNewSeasonYear);
  const int g = s.Games;
  // Without games there is no ratio to scale by, so the whole line, grid counts included, stays as
  // it is.
  if (g == 0) return;
  // Games.
  long long g2 = Whole(r() + g * Spread(0.15));
  if (g2 >= sg) {
    g2 = sg;
    // A full season loses one game one time in three: with 16 games that makes 15.
    if (R(3) == 1) g2 = sg - 1;
  }
  if (g2 < 3) g2 = R(2) + 2;
  // Capped again because the line before may draw 3 or 4 games for a season that has fewer.
  if (g2 > sg) g2 = sg;
  const double k = static_cast<double>(g2) / g;
  s.Games = B(static_cast<double>(g2));
  id.GamesStarted = 0;
  // Fumbles.
  for (uint8_t* value : {&s.Fumbles, &s.FumblesRecovered, &s.ForcedFumbles}) {
    const bool first = R(3) == 1;
    const int least = R(3);
    // The first rule moves small counts by one at most, and the second moves counts of at least 3
    // to 5 by up to 2. B turns a negative result into 0.
    if (first && *value >= least) *value = B(static_cast<double>(J(*value, 2)));
    const bool second = R(3) == 1;
    const int more = R(3) + 2;
    if (second && *value >= more) *value = B(static_cast<double>(J(*value, 3)));
  }
  {
    const bool less = R(3) == 1;
    const int least = R(3);
    if (less && s.FumbleTouchdowns >= least && s.FumbleTouchdowns > 0) --s.FumbleTouchdowns;
    const bool more = R(3) == 1;
    const int upTo = R(2);
    if (more && upTo >= s.FumbleTouchdowns) ++s.FumbleTouchdowns;
    // A fumble can be returned for a touchdown only if it was recovered, so this cap follows both
    // counts' changes.
    s.FumbleTouchdowns = std::min(s.FumbleTouchdowns, s.FumblesRecovered);
  }

  // Passing.
  if (s.PassAttempts > 0) {
    const double a0 = s.PassAttempts, c0 = s.PassCompletions;
    const int oldTd = s.PassTouchdowns, oldInt = s.PassInterceptions, oldSacked = s.TimesSacked;
    const int oldYards = s.PassYards;
    s.PassAttempts = W(s.PassAttempts * k * Spread(0.03) + r());
    // Attempts are stored first; completions, touchdowns, interceptions and sacks are then rates
    // of the old line times this number.
    const double att = std::max<int>(s.PassAttempts, 0);
    // Completions never exceed attempts.
    s.PassCompletions = W(std::min(att, Spread(0.02) * att * c0 / a0));
    s.PassTouchdowns = B(Spread(0.2) * att * oldTd / a0);
    s.PassInterceptions = B(Spread(0.2) * att * oldInt / a0);
    s.TimesSacked = B(Spread(0.2) * att * oldSacked / a0);
    for (uint8_t* value : {&s.PassTouchdowns, &s.PassInterceptions, &s.TimesSacked}) {
      const bool first = R(3) == 1;
      const int least = R(5) + 3;
      // Only counts of at least 4 to 8 move here, by up to 3; from 11 to 15 upward they may move
      // again, by up to 4.
      if (first && *value >= least) *value = B(static_cast<double>(J(*value, 4)));
      const bool second = R(3) == 1;
      const int more = R(5) + 10;
      if (second && *value >= more) *value = B(static_cast<double>(J(*value, 5)));
    }
    // The small addend avoids a division by zero for a passer without completions.
    double per = oldYards / (c0 + 0.001);
    const double eraPer = EraValueNearest(Era.EraYardsPerCompletion, 1, year);
    if (eraPer > 0) {
      // Yards a completion are drawn back when they lie more than 2 to 4 above the era's norm. The
      // next line lifts those below 80 percent of it to between 70 and 90 percent.
      if (per > eraPer + 2 + 2 * r()) per = eraPer + 2 + 2 * r();
      if (per < 0.8 * eraPer) per = eraPer * (0.7 + 0.2 * r());
    }
    s.PassYards = W(per * s.PassCompletions * Spread(0.05));
    for (uint8_t* value : {&s.PassTouchdowns, &s.PassInterceptions, &s.TimesSacked}) {
      const int busy = R(50) + 20;
      // A passer with at least 21 to 70 attempts and a 0 in one of these counts gets 1 or 2, so an
      // old 0 does not stay for good through the multiplying.
      if (s.PassAttempts >= busy && *value == 0) *value = static_cast<uint8_t>(R(2));
    }
    if (s.PassCompletions > 10) s.PassLong = W(static_cast<double>(LongPlayLimit(J(s.PassLong, 10), per)));
  }
  // Rushing.
  if (s.RushAttempts > 0) {
    const double a0 = s.RushAttempts, y0 = s.RushYards;
    const int oldTd = s.RushTouchdowns;
    s.RushAttempts = W(s.RushAttempts * k * Spread(0.05) + r());
    // The new attempts times the old average, spread by 3 percent at most. Rushes therefore have
    // to be stored before yards and touchdowns.
    s.RushYards = W(r() + Spread(0.03) * s.RushAttempts * y0 / a0);
    s.RushTouchdowns = B(r() + Spread(0.1) * s.RushAttempts * oldTd / a0);
    AdjustTouchdowns(s.RushTouchdowns, s.RushAttempts, s.RushYards, 50);
    if (s.RushAttempts > 10) RunOrCatchLong(s.RushLong, s.RushYards, s.RushAttempts);
  }
  // Receiving.
  if (s.Receptions > 0) {
    const double n0 = s.Receptions, y0 = s.ReceivingYards;
    const int oldTd = s.ReceivingTouchdowns;
    s.Receptions = B(s.Receptions * k * Spread(0.05) + r());
    s.ReceivingYards = W(r() + Spread(0.1) * s.Receptions * y0 / n0);
    s.ReceivingTouchdowns = B(r() + Spread(0.3) * s.Receptions * oldTd / n0);
    AdjustTouchdowns(s.ReceivingTouchdowns, s.Receptions, s.ReceivingYards, 20);
    ReceivingTail(s, ratings, year, inSlot);
  }
  // Defense.
  if (HasDefense(id)) {
    s.Tackles = B(s.Tackles * k * Spread(0.1) + r());
    s.Stuffs = B(std::min<double>(s.Tackles, s.Stuffs * k * Spread(0.3) + r()));
    const double m = Spread(0.2);
    // The same factor m is used for the pass-rush rating below, so sacks and rating rise and fall
    // together.
    s.Sacks = B(s.Sacks * k * m + r());
    {
      const bool third = R(3) == 1;
      if (third && s.Sacks > 4) s.Sacks = B(static_cast<double>(J(s.Sacks, 2)));
      for (int a : {16, 13}) {
        const bool coin = R(2) == 1;
        const int least = R(5) + a;
        // Very high totals can lose 1 to 3 sacks twice: once from 17 to 21 upward and once from 14
        // to 18 upward, each on the toss of a coin.
        if (coin && s.Sacks >= least) s.Sacks = B(s.Sacks - static_cast<double>(R(3)));
      }
    }
    ratings.PassRush = B(ratings.PassRush * m + r());
    if (s.Sacks > 1 && ratings.PassRush < 1) ratings.PassRush = 1;
    if (s.Tackles > 10 && s.Tackles < s.Sacks) s.Sacks = s.Tackles;
    s.Hurries = B(s.Hurries * k * Spread(0.3) + r());
    s.PassesDeflected = B(s.PassesDeflected * k * Spread(0.3) + r());
    const double i0 = s.Interceptions;
    const int oldReturnYards = s.InterceptionYards;
    long long picks = Whole(i0 * k * Spread(0.1) + r());
    {
      const bool third = R(3) == 1;
      if (third && picks > 1) picks = J(picks, 2);
      const bool again = R(3) == 1;
      const int least = R(3) + 2;
      if (again && picks >= least) picks = J(picks, 3);
      for (int a : {5, 4}) {
        const bool coin = R(2) == 1;
        const int most = R(3) + a;
        // The same brake for interceptions: from 6 to 8, and again from 5 to 7, they may lose 1 to
        // 3. The count is brought back to at least 0 after the block.
        if (coin && picks >= most) picks -= R(3);
      }
    }
    picks = std::max<long long>(picks, 0);
    double v = picks > 0 ? oldReturnYards / (i0 + 0.1) : ReturnAverageFor(id.DefensePosition);
    {
      const bool fifth = R(5) == 1;
      if (fifth) v -= 2.5 * r();
      const bool rare = R(50) == 1;
      if (rare) v += 25 * r();
      v = std::max(v, 0.0);
      const bool third = R(3) == 1;
      const int few = R(3);
      if (third && few >= picks) v = 0;
      // With three or more interceptions the average is drawn afresh between 0 and 10 yards,
      // whatever the lines above made of it.
      if (picks > 2) v = 10 * r();
    }
    picks = PassDefensePicks(ratings, picks);
    v = RedrawnAverage(v, picks, oldReturnYards, id.DefensePosition);
    s.Interceptions = B(static_cast<double>(picks));
    s.InterceptionYards = W(s.Interceptions * v * Spread(0.2) + r());
    s.InterceptionTouchdowns = InterceptionTouchdownsFor(s.Interceptions, s.InterceptionYards);
    if (s.Interceptions > 1) {
      long long l = J(s.InterceptionLong, 20);
      if (l > 40) l = R(55) + 50;
      if (l > 99) l = R(5) + 99;
      l = std::min<long long>(l, s.InterceptionYards);
      const int far = R(30) + 40;
      const int nearer = R(30) + 20;
      const bool coin = R(2) == 1;
      // A very long return brings a touchdown when there is none: past 41 to 70 yards surely, past
      // 21 to 50 on the toss of a coin.
      if ((l > far || (l > nearer && coin)) && s.InterceptionTouchdowns == 0) s.InterceptionTouchdowns = 1;
      s.InterceptionLong = W(static_cast<double>(std::max<long long>(l, 0)));
    }
  }
  // Kick and punt returns.
  if (s.KickReturns > 0) {
    const double n0 = s.KickReturns;
    const int oldYards = s.KickReturnYards, oldTd = s.KickReturnTouchdowns;
    s.KickReturns = B(s.KickReturns * k * Spread(0.1) + r());
    s.KickReturnYards = W(r() + Spread(0.1) * s.KickReturns * oldYards / n0);
    s.KickReturnTouchdowns = B(r() + Spread(0.5) * s.KickReturns * oldTd / n0);
    if (s.KickReturns > 1) ReturnLong(s.KickReturnLong, s.KickReturnTouchdowns, s.KickReturnYards);
  }
  if (s.PuntReturns > 0) {
    const double n0 = s.PuntReturns;
    const int oldYards = s.PuntReturnYards, oldTd = s.PuntReturnTouchdowns;
    s.PuntReturns = W(s.PuntReturns * k * Spread(0.1) + r());
    s.FairCatches = B(s.FairCatches * k * Spread(0.1) + r());
    s.PuntReturnYards = W(r() + Spread(0.1) * s.PuntReturns * oldYards / n0);
    s.PuntReturnTouchdowns = B(r() + Spread(0.5) * s.PuntReturns * oldTd / n0);
    if (s.PuntReturns > 1) ReturnLong(s.PuntReturnLong, s.PuntReturnTouchdowns, s.PuntReturnYards);
  }
  // Punting.
  if (s.Punts > 0) {
    const double p0 = s.Punts;
    const int oldYards = s.PuntYards;
    NormalizeHeavyPunter(s);
    s.Punts = B(s.Punts * k * Spread(0.1) + r());
    // Works from the average of the old line, oldYards / p0, because the yards were not scaled by
    // NormalizeHeavyPunter. The counts below were, so they need only k.
    s.PuntYards = W(r() + Spread(0.1) * s.Punts * oldYards / p0);
    s.PuntTouchbacks = B(s.PuntTouchbacks * k * Spread(0.1) + r());
    s.PuntsInside20 = B(s.PuntsInside20 * k * Spread(0.1) + r());
    s.PuntReturnsAllowed = B(s.PuntReturnsAllowed * k * Spread(0.1) + r());
    s.PuntReturnYardsAllowed = W(s.PuntReturnYardsAllowed * k * Spread(0.1) + r());
    s.PuntsBlocked = B(s.PuntsBlocked * k * Spread(0.1) + r());
    PuntBlocksAndLong(s);
  }
  // Field goals and extra points: makes never exceed attempts.
  auto kicks = [&](uint8_t& attempts, uint8_t& made, bool plusDraw) {
    if (attempts == 0) return;
    double q = static_cast<double>(made) / attempts;
    const double spread = Spread(0.2);
    // Field goals are called without the extra draw, so their attempts round down; extra points
    // add it and may round up.
    attempts = B(attempts * k * spread + (plusDraw ? r() : 0.0));
    q = std::min(1.0, q * Spread(0.1));
    made = B(std::min<double>(attempts, attempts * q + 0.5));
    ExtraKickAttempt(attempts, made);
  };
  if (s.FieldGoalsAttempted > 0) {
    kicks(s.FieldGoalsAttempted, s.FieldGoalsMade, false);
    FieldGoalLongRule(s);
  }
  kicks(s.ExtraPointsAttempted, s.ExtraPointsMade, true);

  // Blocking looks at the new number of rushes and the defensive ratings at the new pass rush, so
  // both come after the counts.
  BlockingRatings(id, s, ratings);
  if (HasDefense(id)) DefensiveRatings(id, ratings);
  DurabilityAndRunnerTraits(id, s, traits, year, inSlot, true);
  // Counts of the coming season's grids start again.
  s.BadPasses = 0;
  s.RushFirstDowns = 0;
  s.Rushes10Plus = s.Rushes25Plus = s.Rushes50Plus = 0;
  s.Passes25Plus = s.Passes50Plus = 0;
  s.Receptions25Plus = s.Receptions50Plus = 0;
  // ReceivingTail has already used the targets to reckon the drops, so they can be cleared only
  // here.
  s.ReceivingTargets = 0;
}

}  // namespace

// Gives the peak age, the volume factor and the efficiency factor that drive FictionalAge. The
// peak comes from position or kicking work and then shifts by up to 3 years by chance, so players
// of one position do not all turn at the same age.
LegacyAgeCurve LegacyAgeCurveFor(const PlayerIdentity& id, const PlayerSeasonStats& s) {
  const std::string o = Trim(id.OffensePosition), d = Trim(id.DefensePosition);
  double peak = 27;
  if (o == "WR") peak += 1;
  else if (o == "TE") peak += 2.5;
  else if (o == "QB") peak += 4.5;
  else if (IsOneOf(o, {"C", "G", "T", "OL", "C-G", "C-T", "G-T"})) peak += 5.5;
  else if (o.empty() && !d.empty()) peak += IsOneOf(d, {"DL", "DT", "DE"}) ? 2 : 1;
  if (s.ExtraPointsAttempted > 19 || s.FieldGoalsAttempted > 1) peak = 35;
  if (s.Punts > 29) peak = 34;
  peak += PlusMinus(3);
  // An age below 18 counts as the peak itself, which also keeps the division below from meeting 0.
  const double age = id.Age < 18 ? std::round(peak) : id.Age;
  // Only a third of the age effect goes into volume: a back of 24 with a peak of 27 has 27/24 =
  // 1.125, so f is about 1.042. At 33 it is about 0.939.
  double f = (peak / age + 2) / 3;
  // Up to four small steps of at most 0.03 each: up for a player clearly before his peak, down for
  // one past it. The dice blur the borders, so the last step can reach a player nearly two years
  // short of his peak.
  if (peak - 4 * r() > age) f += 0.03 * r();
  if (peak - 2 - 4 * r() > age) f += 0.03 * r();
  if (age > peak + 4 * r()) f -= 0.03 * r();
  if (age > peak + 2 - 4 * r()) f -= 0.03 * r();
  // Efficiency takes the whole ratio, held between 0.8 and 1.2, so a single year never changes it
  // by more than a fifth.
  return {peak, f, std::clamp(peak / age, 0.8, 1.2)};
}

void LegacyFictionalAgeOnePlayer() {
  League.CurrentTeamSlot = 1;
  CurrentPlayer c = Current();
  // The last argument says that the records stand in slot 1, so the slot's catch ratings and
  // in-game durability are worked out again as well.
  FictionalAge(c.Id, c.Season, c.Ratings, c.Traits, true);
}

void LegacyFictionalAgeOn(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits) {
  // For records held outside the league's slot: the same rules, without the two recalculations
  // that work on the slot.
  FictionalAge(id, s, ratings, traits, false);
}

void LegacyVariety() {
  League.CurrentTeamSlot = 1;
  CurrentPlayer c = Current();
  VarietyPass(c.Id, c.Season, c.Ratings, c.Traits, true);
}

void LegacyVarietyOn(PlayerIdentity& id, PlayerSeasonStats& s, PlayerRatings& ratings, PlayerTraits& traits) {
  // Used for rookies before they enter the pool, when they stand on no team; the slot is left
  // alone.
  VarietyPass(id, s, ratings, traits, false);
}
// ---- Retirements ----

bool LegacyRetires(int age, const std::string& position, const std::string& special, double share) {
  // Each rule throws all its dice and adds its answer with |=, so one rule's result neither stops
  // the others nor changes how many draws are used.
  bool retire = false;
  {
    const bool coin = R(2) == 1;
    const int at = R(4) + 28;
    const double limit = 0.7 + 0.2 * r();
    // A back of at least 29 to 32 who played less than 70 to 90 percent of the season may stop on
    // the toss of a coin. The next rule gives a second chance of that from 31 to 34.
    retire |= coin && position == "RB" && age >= at && share < limit;
  }
  {
    const bool coin = R(2) == 1;
    const int at = R(4) + 30;
    const double limit = 0.7 + 0.2 * r();
    retire |= coin && position == "RB" && age >= at && share < limit;
  }
  {
    const bool coin = R(2) == 1;
    const int at = R(4) + 30;
    const double limit = 0.5 + 0.2 * r();
    // Players other than quarterbacks go by a stricter share: at least 31 to 34 years old and less
    // than 50 to 70 percent of the season.
    retire |= coin && position != "QB" && age >= at && share < limit;
  }
  const bool tenth = R(10) == 1;
  // Kickers face the plain age steps only one time in ten, which gives them longer careers.
  const bool exposed = special != "K" || tenth;
  if (exposed)
    for (int b : {31, 34, 37}) {
      const bool third = R(3) == 1;
      // Steps at 32 to 34, 35 to 37 and 38 to 40, each taken one time in three. A quarterback of
      // 33 passes the first age test with two dice out of three, so he retires in 2 of 9 cases.
      const int at = R(3) + b;
      retire |= third && age >= at;
    }
  {
    const bool coin = R(2) == 1;
    const int at = R(3) + 39;
    retire |= coin && age >= at;
  }
  return retire;
}

std::string LegacyRemovedPlayerLine(const std::string& location, const PlayerIdentity& id) {
  return PadField(location, 15) + " " + PadField(id.FullName, 20) + Str(static_cast<long long>(id.Age)) + " " +
         PadField(id.OffensePosition, 5) + " " + PadField(id.DefensePosition, 5) + " " +
         PadField(id.SpecialTeamsPosition, 5) + "\r\n";
}

// Starts the list, then goes through the teams, takes the players who retire off their rosters and
// saves each team. It uses the league's slot 1 and leaves the active folder on the new league.
bool LegacyRetirePlayers() {
  const std::string path = LegacyRoll.NewLeagueFolder + RetirementsFileName;
  ForgetFailedWrite();
  // The list is written with its heading before the option is looked at, so it exists, and
  // replaces an older one, even when nobody is to retire.
  if (!WriteFileBytes(path, DateLine("Retirements: "))) {
    ShowMessage("The file " + path + " could not be written" + WhyNotWritten() + ".", "Roll Stopped!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  Folders.LeagueFolder = LegacyRoll.NewLeagueFolder;
  if (!LegacyRoll.RetirePlayers) return true;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!TeamInUse(t)) continue;
    LoadIntoSlotOne(t);
    const int tg = LegacyRoll.OldTeamGames[static_cast<std::size_t>(t)];
    const int eg = EraGames(League.SlotTeam[1].SeasonYear);
    std::string lines;
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      // When the team's old season had fewer games than the era's, the games come from the real
      // statistics, otherwise from statistic set 2. Either way the share is measured against the
      // era's full season.
      const int games = tg < eg ? League.SlotPlayerStats[RealStatSet][1][p].Games
                                : League.SlotPlayerStats[2][1][p].Games;
      const double share = static_cast<double>(games) / eg;
      // The position is cut to two letters, so "RB-TE" is judged as a back, and the special-teams
      // text to one, so "K" with anything after it is a kicker.
      if (!LegacyRetires(id.Age, Left(id.OffensePosition, 2), Left(id.SpecialTeamsPosition, 1), share)) continue;
      // A team number of 0 frees the roster place: the loops here recognise a team's players by
      // that number.
      id.TeamNumber = 0;
      ++LegacyRoll.RetiredPlayers;
      lines += LegacyRemovedPlayerLine(League.TeamCityNames[t], id);
    }
    // One team's lines are added in one write and before its roster is saved; a failure of either
    // ends the step.
    if (!lines.empty() && !AppendFileBytes(path, lines)) return false;
    League.CurrentTeamSlot = 1;
    if (!SaveTeamFiles()) return false;
  }
  return true;
}

// ---- Rookies ----

bool LegacyRookiesREAL() {
  // The old pool is emptied first, so only this year's rookies stand in it. That holds even for
  // the program's own catalog, which adds none here.
  if (!EmptyAgentFiles()) return false;
  Folders.LeagueFolder = LegacyRoll.NewLeagueFolder;
  AgentPool.AgentsLoaded = "N";
  // The program's own catalog holds no real player: it gives no real rookies.
  if (LegacyCatalogIsFictional()) return true;
  for (const LegacyCatalogEntry& e : ReadLegacyCatalog()) {
    // The loop ends at the first later year, so it relies on the catalog being in ascending years.
    if (e.Year() > LegacyRoll.LegacyNewSeasonYear) break;
    if (e.Year() == LegacyRoll.LegacyNewSeasonYear && Trim(e.Ratings.OriginalTeam) == "R")
      if (!AddRookie(e)) return false;
  }
  AgentPool.AgentsLoaded = "N";
  return true;
}

// Fills the empty pool with made-up rookies. Each is a copy of a random rookie entry that gets a
// new name, college, age and size, is lowered to a first-year line when the program's own catalog
// is used, then goes through the variety pass and is given a salary.
bool LegacyRookiesFICTION() {
  if (!EmptyAgentFiles()) return false;
  Folders.LeagueFolder = LegacyRoll.NewLeagueFolder;
  const std::vector<LegacyCatalogEntry> catalog = ReadLegacyCatalog();
  int teams = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (TeamInUse(t)) ++teams;
  const int wanted = RookiesPerTeam * teams;
  // A new season of 1990 draws on the years 1983 to 1996, as far as the catalog and the edition
  // year allow; the window never starts before 1950.
  const int yearFrom = std::max(1950, LegacyRoll.LegacyNewSeasonYear - 7);
  const int yearTo = std::min(EditionYear - 1, LegacyRoll.LegacyNewSeasonYear + 6);
  // The window: every entry of the years yearFrom to yearTo.
  std::vector<std::size_t> window;
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (catalog[i].Year() >= yearFrom && catalog[i].Year() <= yearTo) window.push_back(i);
  auto qualifies = [&](std::size_t i) {
    const LegacyCatalogEntry& e = catalog[i];
    // An entry must be marked as a rookie's and have games, since the variety pass leaves a line
    // without games as it is. The seasons 1982 and 1987 are left out.
    return Trim(e.Ratings.OriginalTeam) == "R" && e.Year() != 1982 && e.Year() != 1987 && e.Season.Games > 0;
  };
  // A season year whose window holds no usable rookie (a league of a year the catalog does
  // not reach) draws from the whole catalog instead.
  bool windowQualifies = false;
  for (std::size_t i : window) windowQualifies = windowQualifies || qualifies(i);
  if (!windowQualifies) {
    window.clear();
    for (std::size_t i = 0; i < catalog.size(); ++i) window.push_back(i);
  }
  auto randomEntry = [&]() -> const LegacyCatalogEntry& {
    if (window.empty()) return catalog[static_cast<std::size_t>(R(static_cast<int>(catalog.size())) - 1)];
    return catalog[window[static_cast<std::size_t>(R(static_cast<int>(window.size())) - 1)]];
  };
  // Looked for in the whole catalog, not in the window, so it can stand in whenever the random
  // draws miss.
  std::size_t firstQualifying = catalog.size();
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (qualifies(i)) {
      firstQualifying = i;
      break;
    }
  if (catalog.empty() || firstQualifying == catalog.size()) {
    ShowMessage("No rookie in " + LegacyCatalogPath() + " can be used for fictional rookies.", "No Rookies Created!");
    // Having no usable entry is not a failure: the user is told, the pool stays empty and the roll
    // goes on.
    return true;
  }
  // Built after the window is final, because it keeps a reference to it, and once for all rookies,
  // so that each name given is barred for the next.
  RookieNames names(catalog, window);
  const bool ownCatalog = LegacyCatalogIsFictional();
  for (int n = 0; n < wanted; ++n) {
    std::size_t pick = firstQualifying;
    if (!window.empty())
      for (int draw = 0; draw < MaxFictionDraws; ++draw) {
        const std::size_t i = window[static_cast<std::size_t>(R(static_cast<int>(window.size())) - 1)];
        if (qualifies(i)) {
          pick = i;
          break;
        }
      }
    // A copy, so the catalog entry stays unchanged for later draws.
    LegacyCatalogEntry rookie = catalog[pick];
    rookie.Usage.College = ownCatalog ? RookieColleges[R(static_cast<int>(std::size(RookieColleges))) - 1]
                                      : randomEntry().Usage.College;
    rookie.Id.FullName = names.Draw(randomEntry);
    // He is himself, not the entry he was drawn from: his short name is his own last name,
    // and his draft is the one of the season he enters (no round or pick before he is taken).
    rookie.Id.ShortName = Left(NamePart(rookie.Id.FullName, 0), 10);
    rookie.Usage.DraftYear = static_cast<int16_t>(LegacyRoll.LegacyNewSeasonYear);
    rookie.Usage.DraftRound = 0;
    rookie.Usage.DraftSlot = 0;
    rookie.Season.SeasonYearOffset = B(LegacyRoll.LegacyNewSeasonYear - 1850.0);
    // Between 20 and 24, most often 22. Half of those below 22 are drawn again from 21 to 24,
    // which makes very young rookies rarer.
    int age = static_cast<int>(J(22, 3));
    const bool younger = R(2) == 1;
    if (age < 22 && younger) age = R(4) + 20;
    rookie.Id.Age = B(static_cast<double>(age));
    const int oldHeight = rookie.Usage.HeightFeet * 12 + rookie.Usage.HeightInches;
    // The height moves by up to 2 inches and stays between 65 and 80. A result of 74 is stored as
    // 6 feet 2 inches, since B drops the fraction.
    const int h = static_cast<int>(std::clamp<long long>(J(oldHeight, 3), 65, 80));
    rookie.Usage.HeightFeet = B(h / 12.0);
    rookie.Usage.HeightInches = B(static_cast<double>(h % 12));
    // The weight follows the height at 5 for each inch gained or lost, plus a chance of up to 4
    // either way.
    rookie.Usage.Weight = W(rookie.Usage.Weight + 5.0 * (h - oldHeight) + static_cast<double>(J(0, 5)));
    if (ownCatalog) {
      // Needs the new age, so it stands after the draw. A back of 24 has a rise of about 1.12,
      // which gives q about 0.84, a playing share of about 0.95 and an interception factor of
      // about 0.98.
      const double rise = RiseToPeak(rookie.Id, rookie.Season, rookie.Id.Age);
      const double q = std::pow(rise, -RookieEfficiencyPower);
      const double share = (2 + q) / 3;
      FirstYearLine(rookie.Id, rookie.Season, rookie.Ratings, q, share, std::pow(rise, -RookieInterceptionPower));
      // His plays on offence and defence were the entry's season's too.
      rookie.Usage.OffensivePlays = W(rookie.Usage.OffensivePlays * share + 0.5);
      rookie.Usage.DefensivePlays = W(rookie.Usage.DefensivePlays * share + 0.5);
    }
    // Comes after the first-year line, so the spread is around the lowered line, and before the
    // salary, which is set from the finished player.
    LegacyVarietyOn(rookie.Id, rookie.Season, rookie.Ratings, rookie.Traits);
    SetPlayerSalaryOf({rookie.Id, rookie.Season, rookie.Ratings, rookie.Traits, rookie.Usage});
    const bool costly = rookie.Id.Salary >= R(1500) + 500;
    const bool half = R(100) <= 50;
    // Half of the rookies whose salary reaches a limit drawn between 501 and 2000 are dropped and
    // not drawn again. The pool is therefore usually smaller than `wanted` and holds fewer stars.
    if (costly && half) continue;
    if (!AddRookie(rookie)) return false;
  }
  AgentPool.AgentsLoaded = "N";
  return true;
}

bool LegacyPrintRookies() {
  // Reads the pool of the active league folder, so one of the rookie steps must have run first:
  // they empty that file and point the folder at the new league.
  const std::string agentsPath = LeagueFilePath("AGENTS");
  RecordFile f(agentsPath, PlayerRecordLength);
  const int64_t count = RecordsInLength(f.LengthBytes(), 7 * PlayerRecordLength, 0.5);
  std::vector<PlayerIdentity> agents(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  // An agent fills seven records and the first holds his identity: agent 1 is record 1, agent 2
  // record 8, agent 3 record 15.
  for (int64_t n = 1; n <= count; ++n) f.ReadRecord(7 * n - 6, agents[static_cast<std::size_t>(n - 1)]);
  // Highest salary first; equal salaries keep their pool order; none at 0 or less.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < agents.size(); ++i)
    if (agents[i].Salary > 0) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Salaries above 30000 count as equal, so those agents keep their pool order among themselves.
    return std::min(agents[a].Salary, 30000) > std::min(agents[b].Salary, 30000);
  });
  std::string text = DateLine("Rookies: ");
  for (std::size_t i : order) {
    const PlayerIdentity& id = agents[i];
    text += PadField(id.FullName, 20) + " " + PadField(id.OffensePosition, 5) + " " + PadField(id.DefensePosition, 5) +
            " " + PadField(id.SpecialTeamsPosition, 5) + " " +
            RightJustify(Format(static_cast<double>(id.Salary) * 1000, "###,###,###"), 11) + "\r\n";
  }
  const std::string path = LegacyRoll.NewLeagueFolder + RookiesFileName;
  ForgetFailedWrite();
  if (!WriteFileBytes(path, text)) {
    ShowMessage("The file " + path + " could not be written" + WhyNotWritten() + ".", "Roll Stopped!", MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  return true;
}

}  // namespace gv
