#include "program/DemoLeague.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "league/CoachFiles.h"
#include "league/DemoDice.h"
#include "league/DemoSchedule.h"
#include "league/DemoSeason.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/GamePlanCells.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/RulesHooks.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RatingConversion.h"
#include "roster/RosterTools.h"

namespace gv {

namespace {

// The season the players are built for: the demo's own, or a year of the rookie catalog.
int Season = DemoLeagueSeason;
// Games of that real season (the demo's schedule has as many weeks).
int SeasonGames = DemoLeagueSeasonGames;
// The team slot the teams are built in.
constexpr int BuildSlot = 3;
// The seeds of the draws of each team's first load, apart from the rosters' seeds.
constexpr uint64_t LoadSeedBase = 0x10AD0000ULL;

struct DemoTeam {
  const char* City;
  const char* Nickname;
  const char* Abbreviation;
  const char* Coach;
  int32_t HomeText, HomeBack, RoadText, RoadBack, Border;  // RGB, red in the low byte
  int TimeZone;                                          // 0 Eastern .. 3 Pacific
  int RealWins;
};

// RGB values with red in the low byte.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int32_t White = Rgb(255, 255, 255);
constexpr int32_t Black = 0;

const DemoTeam Teams[DemoLeagueMaxTeams] = {
    {"Harborview", "Mariners", "HBV", "Walt Brennan", White, Rgb(0, 40, 104), Rgb(0, 40, 104), White, Rgb(200, 16, 46), 0, 11},
    {"Ironton", "Forgers", "IRT", "Dale Kessinger", Rgb(255, 184, 28), Rgb(60, 60, 60), Rgb(60, 60, 60), White, Black, 1, 9},
    {"Cedar Falls", "Lumberjacks", "CDF", "Gus Halvorsen", White, Rgb(0, 92, 48), Rgb(0, 92, 48), White, Rgb(139, 90, 43), 1, 6},
    {"Red Mesa", "Scorpions", "RMS", "Hector Villaran", Rgb(255, 209, 0), Rgb(166, 25, 46), Rgb(166, 25, 46), White, Black, 2, 8},
    {"Lakeport", "Herons", "LKP", "Neil Ostrander", White, Rgb(0, 114, 206), Rgb(0, 114, 206), White, Rgb(120, 190, 32), 1, 10},
    {"Granite City", "Quarrymen", "GRC", "Boyd Tennant", Black, Rgb(162, 170, 173), Rgb(162, 170, 173), Black, Rgb(0, 51, 102), 0, 5},
    {"Bayside", "Pelicans", "BAY", "Luis Carranza", White, Rgb(0, 133, 119), Rgb(0, 133, 119), White, Rgb(255, 130, 0), 0, 12},
    {"Silverton", "Miners", "SLV", "Ross McAllister", Rgb(0, 45, 98), Rgb(192, 192, 192), Rgb(192, 192, 192), Rgb(0, 45, 98), Black, 2, 7},
    {"Fort Alder", "Rangers", "FTA", "Carl Dunleavy", White, Rgb(85, 37, 131), Rgb(85, 37, 131), White, Rgb(255, 198, 47), 1, 4},
    {"Northgate", "Wolves", "NGT", "Eli Sandoval", White, Rgb(35, 31, 32), Rgb(35, 31, 32), White, Rgb(165, 172, 175), 1, 9},
    {"Westbrook", "Stallions", "WBK", "Frank Oyelaran", White, Rgb(152, 30, 50), Rgb(152, 30, 50), White, Rgb(255, 182, 18), 3, 8},
    {"Pine Bluffs", "Timberwolves", "PNB", "Otis Vanderhoek", Rgb(255, 205, 0), Rgb(16, 54, 38), Rgb(16, 54, 38), White, Black, 1, 7},
    {"Stonehaven", "Knights", "STH", "Graham Pellow", Rgb(255, 255, 255), Rgb(0, 30, 80), Rgb(0, 30, 80), White, Rgb(170, 0, 0), 0, 6},
    {"Riverside", "Rapids", "RVS", "Tomas Lindqvist", White, Rgb(0, 83, 155), Rgb(0, 83, 155), White, Rgb(0, 166, 81), 3, 10},
    {"Coral Bay", "Barracudas", "CRB", "Marcus Delacroix", White, Rgb(0, 144, 158), Rgb(0, 144, 158), White, Rgb(255, 111, 97), 0, 11},
    {"Highland", "Highlanders", "HGL", "Angus Rennick", White, Rgb(0, 56, 101), Rgb(0, 56, 101), White, Rgb(196, 18, 48), 2, 5},
    {"Marston", "Monarchs", "MAR", "Percy Aldridge", Rgb(255, 215, 0), Rgb(75, 0, 130), Rgb(75, 0, 130), White, Black, 0, 9},
    {"Oakridge", "Oaks", "OAK", "Dwight Haverford", White, Rgb(0, 104, 71), Rgb(0, 104, 71), White, Rgb(212, 175, 55), 0, 8},
    {"Brookfield", "Bison", "BRF", "Leon Mattingly", White, Rgb(98, 52, 18), Rgb(98, 52, 18), White, Rgb(232, 119, 34), 1, 6},
    {"Kingsport", "Crowns", "KGP", "Ray Fitzwater", Rgb(255, 199, 44), Rgb(16, 24, 32), Rgb(16, 24, 32), White, Rgb(134, 38, 51), 0, 10},
    {"Summit", "Peaks", "SUM", "Noel Brandvold", White, Rgb(0, 76, 151), Rgb(0, 76, 151), White, Rgb(143, 143, 140), 2, 7},
    {"Eastmoor", "Thunder", "EMR", "Jerome Okafor", Rgb(253, 185, 39), Rgb(0, 34, 68), Rgb(0, 34, 68), White, Black, 0, 12},
    {"Clearwater", "Sharks", "CLW", "Wade Pemberton", White, Rgb(0, 117, 176), Rgb(0, 117, 176), White, Rgb(35, 31, 32), 0, 4},
    {"Ashford", "Foxes", "ASH", "Milo Strand", White, Rgb(216, 96, 24), Rgb(216, 96, 24), White, Black, 1, 8},
    {"Port Elgin", "Anchors", "PTE", "Victor Amsel", White, Rgb(12, 35, 64), Rgb(12, 35, 64), White, Rgb(184, 151, 91), 3, 9},
    {"Dunmore", "Badgers", "DUN", "Cliff Hargrove", Rgb(255, 255, 255), Rgb(128, 0, 0), Rgb(128, 0, 0), White, Black, 1, 6},
    {"Valle Verde", "Condors", "VVD", "Ramon Ibarra", White, Rgb(0, 102, 51), Rgb(0, 102, 51), White, Rgb(218, 165, 32), 3, 7},
    {"Thornbury", "Hornets", "THB", "Stuart Kellaway", Rgb(0, 0, 0), Rgb(255, 204, 0), Rgb(255, 204, 0), Black, Rgb(0, 51, 160), 0, 10},
    {"Glen Haven", "Grizzlies", "GLH", "Bart Sorensen", White, Rgb(77, 40, 0), Rgb(77, 40, 0), White, Rgb(255, 153, 0), 2, 5},
    {"Redcliff", "Raptors", "RDC", "Isaac Moberly", White, Rgb(178, 34, 34), Rgb(178, 34, 34), White, Black, 3, 11},
    {"Shelby Point", "Gulls", "SHP", "Harold Quist", Rgb(0, 48, 135), White, White, Rgb(0, 48, 135), Rgb(150, 150, 150), 0, 8},
    {"Meadowlark", "Larks", "MDL", "Owen Thackeray", White, Rgb(0, 120, 60), Rgb(0, 120, 60), White, Rgb(255, 220, 0), 1, 9},
};

const char* const FirstNames[] = {
    "Aaron", "Adrian", "Alonzo", "Andre", "Bennett", "Blake", "Brandon", "Brock", "Caleb", "Cameron",
    "Carter", "Cedric", "Chase", "Cody", "Colby", "Cole", "Darius", "Dalton", "Damon", "Dante",
    "Darnell", "Derek", "Desmond", "Devin", "Dominic", "Dorian", "Drew", "Dustin", "Elijah", "Emmett",
    "Ethan", "Evan", "Felix", "Garrett", "Grant", "Hayden", "Isaiah", "Jalen", "Jamal", "Jared",
    "Jarvis", "Jasper", "Jerome", "Jordan", "Julian", "Kendall", "Keenan", "Kyle", "Landon", "Lamar",
    "Levi", "Logan", "Malik", "Marcus", "Mason", "Micah", "Nolan", "Omar", "Owen", "Parker",
    "Quentin", "Reggie", "Rhett", "Roman", "Russell", "Ryan", "Sterling", "Terrell", "Travis", "Tristan",
    "Tyrell", "Victor", "Wesley", "Xavier", "Zane", "Troy", "Shane", "Reid", "Miles", "Kellen",
};

const char* const LastNames[] = {
    "Abernathy", "Ashcroft", "Bannister", "Barrowman", "Beckwith", "Blackwood", "Bramhall", "Brightwell",
    "Calloway", "Carrick", "Castellano", "Chadwick", "Cobbett", "Cromartie", "Dabney", "Delgado",
    "Dunning", "Eldridge", "Ellsworth", "Faircloth", "Farrow", "Fennimore", "Galloway", "Gatling",
    "Glasscock", "Goodwyn", "Greeley", "Hadley", "Halloran", "Hamblin", "Hargis", "Hawthorne",
    "Hollins", "Huxley", "Ingram", "Jessup", "Kilgore", "Kimbrough", "Langston", "Larkin",
    "Lattimore", "Ledbetter", "Lockhart", "Mabry", "Maddox", "Mayfield", "McBride", "McCaskill",
    "Merriweather", "Montague", "Nettles", "Northcutt", "Oakes", "Ogletree", "Pendleton", "Pettigrew",
    "Pickering", "Prescott", "Quarles", "Radcliffe", "Ransome", "Redfield", "Rutledge", "Sandifer",
    "Satterfield", "Scarborough", "Sheffield", "Shelton", "Spradlin", "Stallworth", "Stockton", "Summerall",
    "Tankersley", "Thibodeaux", "Thornhill", "Trimble", "Underwood", "Vandiver", "Varnado", "Wadsworth",
    "Wakefield", "Whitlock", "Wilkerson", "Winslow", "Woodard", "Yarbrough", "Yeldell", "Zimmer",
    "Ambrose", "Battle", "Crowder", "Doss", "Easley", "Fontenot", "Gaskins", "Hightower",
};

const char* const Colleges[] = {
    "Northern Plains", "Coastal State", "Mountain Tech", "Lakeshore", "Southern Methodist", "River Valley",
    "Capital City", "Pine Ridge State", "Eastern Coast", "Central Prairie", "Great Basin", "Bay Area State",
    "Old Dominion Hill", "Red River", "Sun Valley", "Twin Lakes",
};

enum class Pos { QB, RB, WR, TE, T, G, C, DE, DT, LB, CB, S, K, P };

struct RosterEntry {
  Pos Position;
  int Depth;  // 1 the starter, 2 the first backup ...
};

// Forty-six players: the starters of a pro team with its usual backups and specialists.
const RosterEntry Roster[] = {
    {Pos::QB, 1}, {Pos::QB, 2}, {Pos::RB, 1}, {Pos::RB, 2}, {Pos::RB, 3}, {Pos::RB, 4},
    {Pos::WR, 1}, {Pos::WR, 2}, {Pos::WR, 3}, {Pos::WR, 4}, {Pos::WR, 5}, {Pos::WR, 6},
    {Pos::TE, 1}, {Pos::TE, 2}, {Pos::TE, 3}, {Pos::T, 1}, {Pos::T, 2}, {Pos::T, 3},
    {Pos::G, 1}, {Pos::G, 2}, {Pos::G, 3}, {Pos::C, 1}, {Pos::C, 2}, {Pos::DE, 1},
    {Pos::DE, 2}, {Pos::DE, 3}, {Pos::DE, 4}, {Pos::DT, 1}, {Pos::DT, 2}, {Pos::DT, 3},
    {Pos::LB, 1}, {Pos::LB, 2}, {Pos::LB, 3}, {Pos::LB, 4}, {Pos::LB, 5}, {Pos::LB, 6},
    {Pos::CB, 1}, {Pos::CB, 2}, {Pos::CB, 3}, {Pos::CB, 4}, {Pos::CB, 5}, {Pos::S, 1},
    {Pos::S, 2}, {Pos::S, 3}, {Pos::K, 1}, {Pos::P, 1},
};

bool IsOffense(Pos p) { return p <= Pos::C; }
bool IsLineman(Pos p) { return p == Pos::T || p == Pos::G || p == Pos::C; }
bool IsDefense(Pos p) { return p >= Pos::DE && p <= Pos::S; }

const char* PositionCode(Pos p) {
  switch (p) {
    case Pos::QB: return "QB";
    case Pos::RB: return "RB";
    case Pos::WR: return "WR";
    case Pos::TE: return "TE";
    case Pos::T: return "T";
    case Pos::G: return "G";
    case Pos::C: return "C";
    case Pos::DE: return "DE";
    case Pos::DT: return "DT";
    case Pos::LB: return "LB";
    case Pos::CB: return "CB";
    case Pos::S: return "S";
    case Pos::K: return "K";
    case Pos::P: return "P";
  }
  return "";
}

uint8_t U8(double v) { return static_cast<uint8_t>(std::clamp<long>(std::lround(v), 0, 255)); }
int16_t I16(double v) { return static_cast<int16_t>(std::clamp<long>(std::lround(v), -32768, 32767)); }

// Uniform numbers by position, each used once per team (32 is left out).
struct NumberPool {
  std::set<int> used;
  int Take(DemoDice& dice, std::initializer_list<std::pair<int, int>> ranges) {
    for (int attempt = 0; attempt < 200; ++attempt) {
      const auto& r = *(ranges.begin() + dice.Between(0, static_cast<int>(ranges.size()) - 1));
      const int n = dice.Between(r.first, r.second);
      if (n != 32 && used.insert(n).second) return n;
    }
    for (int n = 1; n <= 99; ++n)
      if (n != 32 && used.insert(n).second) return n;
    return 0;
  }
};

// What the program's default ratings (the roster tools' "Default Ratings") measure a defender
// against: the figures of his team's starting unit, from the real lines. The demo's teams
// are league-average defences against the pass and the run, so the league figures the
// default ratings compare a team with give their middle values.
struct DefenseUnits {
  double BackCover = 1;      // mean cover figure of the four starting backs
  double BackerCover = 1;    // mean cover figure of the three starting linebackers
  double LineRun = 1;        // mean run figure of the four starting linemen
  double BackerRun = 1;      // mean run figure of the starting linebackers
  double RunScale = 1;       // brings the starters' run-stop ratings to AverageDefenseRunPoints
  double StarterSacks = 5;   // sacks of the eleven starters, at least 5
  double SackFactor = 8;     // the team's sacks against the league's, times 8 (at least 2)
  // The offence's real rushing average and sack rate (per 100 dropbacks), and the league's.
  double TeamRushing = 0, LeagueRushing = 0, TeamSackPercent = 0, LeagueSackPercent = 0;
};
// The pass and run figures of a league-average defence (30 and 25 in the default ratings).
constexpr double AveragePassFigure = 30;
constexpr double AverageRunFigure = 25;

double BackCover(const PlayerSeasonStats& r) { return 2.0 * r.Interceptions + r.PassesDeflected + r.Tackles / 15.0; }
double BackerCover(const PlayerSeasonStats& r) {
  return 2.0 * r.Interceptions + r.PassesDeflected + r.Tackles / 25.0 - r.Sacks;
}
double LineRun(const PlayerSeasonStats& r) { return 3.0 * r.Stuffs + r.Tackles / 5.0; }
double BackerRun(const PlayerSeasonStats& r) { return r.Stuffs + r.Tackles / 5.0 - r.Sacks; }

long long HalfUp(double x) { return static_cast<long long>(std::floor(x + 0.5)); }

// The run formula measures the run-stop ratings of a defence's eleven against this sum: an
// average defence has it.
constexpr double AverageDefenseRunPoints = 37;

// A defender's run-stop figure as the default ratings give it from his real line: linemen and
// linebackers from their stuffs and tackles against their unit's, a safety 1, a corner 0.
double RunStop(Pos pos, bool starter, const PlayerSeasonStats& st, const DefenseUnits& u) {
  const double missed = SeasonGames - std::max<int>(st.Games, 1);
  switch (pos) {
    case Pos::DE:
    case Pos::DT:
      return std::max(AverageRunFigure * 0.163 - (starter ? 0 : 1) + (LineRun(st) + 1) / u.LineRun - 1 - 0.07 * missed, 2.0);
    case Pos::LB:
      return std::max(AverageRunFigure * 0.122 - (starter ? 0 : 1) + BackerRun(st) / u.BackerRun - 1 - 0.07 * missed, 1.0);
    case Pos::S: return 1;
    default: return 0;
  }
}

// The player records of one roster slot of the build slot.
class PlayerBuilder {
 public:
  PlayerBuilder(int t, int p, const RosterEntry& e, DemoDice& dice)
      : t_(t), pos_(e.Position), depth_(e.Depth), dice_(dice),
        id_(League.SlotPlayerIds[BuildSlot][p]), real_(League.SlotPlayerStats[RealStatSet][BuildSlot][p]),
        ratings_(League.SlotPlayerRatings[BuildSlot][p]), traits_(League.SlotPlayerTraits[BuildSlot][p]),
        usage_(League.SlotPlayerUsage[BuildSlot][p]) {}

  // The player and the first draft of his season line, which FitSeasonLines then brings to
  // his team's season.
  void BuildPlayerAndSeason(const std::string& first, const std::string& last, NumberPool& numbers) {
    Identity(first, last, numbers);
    SeasonLine();
  }
  // What follows from his final season line: ratings, traits and usage.
  void BuildRatingsAndUsage(const std::string& first, const std::string& last, const DefenseUnits& units) {
    Ratings(first, last, units);
    DefenseRatings(units);
    Traits();
    Usage();
  }

 private:
  // The starters: three receivers, two tackles, two guards, a center, two ends and two
  // tackles of a four-man line, three linebackers, two corners and two safeties, and the
  // first of the others.
  bool Starter() const {
    switch (pos_) {
      case Pos::WR:
      case Pos::LB: return depth_ <= 3;
      case Pos::T:
      case Pos::G:
      case Pos::DE:
      case Pos::DT:
      case Pos::CB:
      case Pos::S: return depth_ <= 2;
      default: return depth_ == 1;
    }
  }

  void Identity(const std::string& first, const std::string& last, NumberPool& numbers) {
    id_.TeamNumber = static_cast<uint8_t>(t_);
    id_.EraLeague = 1;
    id_.FullName = last + "," + first;
    id_.ShortName = Left(last, 10);
    id_.Age = static_cast<uint8_t>(Starter() ? dice_.Between(24, 33) : dice_.Between(22, 29));
    id_.OffensePosition = IsOffense(pos_) ? PositionCode(pos_) : "";
    id_.DefensePosition = IsDefense(pos_) ? PositionCode(pos_) : "";
    id_.SpecialTeamsPosition = (pos_ == Pos::K || pos_ == Pos::P) ? PositionCode(pos_) : "";
    id_.PenaltyLetter = " ";
    id_.RushingStyle = "O";
    switch (pos_) {
      case Pos::QB: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{1, 19}})); break;
      case Pos::RB: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{20, 39}})); break;
      case Pos::WR: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{10, 19}, {80, 89}})); break;
      case Pos::TE: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{80, 89}, {40, 49}})); break;
      case Pos::T:
      case Pos::G:
      case Pos::C: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{60, 79}})); break;
      case Pos::DE:
      case Pos::DT: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{90, 99}, {50, 59}, {70, 79}})); break;
      case Pos::LB: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{40, 59}})); break;
      case Pos::CB:
      case Pos::S: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{20, 39}})); break;
      case Pos::K:
      case Pos::P: id_.UniformNumber = static_cast<uint8_t>(numbers.Take(dice_, {{1, 19}})); break;
    }
    if (pos_ == Pos::K) {
      id_.KickoffAverage = static_cast<uint8_t>(dice_.Between(58, 66));
    }
    if (pos_ == Pos::P) id_.Holder = 1;
    if (pos_ == Pos::C && depth_ == 2) id_.LongSnapper = 1;
  }

  // The real-life season line (statistics set 1).
  void SeasonLine() {
    PlayerSeasonStats& r = real_;
    r.SeasonYearOffset = static_cast<uint8_t>(Season - 1850);
    // Backs, receivers and ends take part in every game they dress for (the sets and the
    // kicking units use the whole group), so a backup among them misses games only as a
    // starter does, hurt; other backups may sit out weeks.
    const bool everyWeek = Starter() || pos_ == Pos::RB || pos_ == Pos::WR || pos_ == Pos::TE;
    const int games = everyWeek ? dice_.Between(SeasonGames - 3, SeasonGames) : dice_.Between(6, SeasonGames);
    r.Games = static_cast<uint8_t>(games);
    id_.GamesStarted = static_cast<uint8_t>(Starter() ? games - dice_.Between(0, 1) : dice_.Between(0, 3));
    switch (pos_) {
      case Pos::QB: Passer(); break;
      case Pos::RB: Runner(); break;
      case Pos::WR: Receiver(); break;
      case Pos::TE: Receiver(); break;
      case Pos::DE:
      case Pos::DT:
      case Pos::LB:
      case Pos::CB:
      case Pos::S: Defender(); break;
      case Pos::K: Kicker(); break;
      case Pos::P: Punter(); break;
      default: break;  // linemen: games and starts only
    }
    Returns();
  }

  void Passer() {
    PlayerSeasonStats& r = real_;
    if (depth_ > 1) {
      r.Games = static_cast<uint8_t>(dice_.Between(3, 7));
      id_.GamesStarted = static_cast<uint8_t>(dice_.Between(0, 2));
    }
    const int attempts = depth_ == 1 ? dice_.Between(500, 610) : dice_.Between(45, 130);
    const double completion = dice_.Real(0.59, 0.68);
    const int completions = static_cast<int>(std::lround(attempts * completion));
    const int yards = static_cast<int>(std::lround(attempts * dice_.Real(6.4, 8.1)));
    r.PassAttempts = I16(attempts);
    r.PassCompletions = I16(completions);
    r.PassYards = I16(yards);
    r.PassTouchdowns = U8(attempts * dice_.Real(0.035, 0.062));
    r.PassInterceptions = U8(attempts * dice_.Real(0.014, 0.03));
    r.PassLong = I16(dice_.Between(48, 86));
    r.TimesSacked = U8(attempts * dice_.Real(0.04, 0.08));
    r.Passes25Plus = U8(completions * dice_.Real(0.09, 0.14));
    r.BadPasses = U8(attempts * dice_.Real(0.12, 0.18));
    const int rushes = depth_ == 1 ? dice_.Between(28, 75) : dice_.Between(3, 15);
    r.RushAttempts = I16(rushes);
    r.RushYards = I16(rushes * dice_.Real(2.2, 5.8));
    r.RushTouchdowns = U8(dice_.Between(0, depth_ == 1 ? 5 : 1));
    r.RushLong = I16(std::max(1, dice_.Between(8, 28)));
    r.RushFirstDowns = U8(rushes * dice_.Real(0.2, 0.35));
    r.Rushes10Plus = U8(rushes * dice_.Real(0.05, 0.15));
    r.Fumbles = U8(dice_.Between(depth_ == 1 ? 3 : 0, depth_ == 1 ? 10 : 2));
    r.FumblesRecovered = U8(dice_.Between(0, 3));
  }

  void Runner() {
    PlayerSeasonStats& r = real_;
    static const int RushRange[5][2] = {{0, 0}, {215, 305}, {95, 150}, {25, 50}, {6, 18}};
    static const int TargetRange[5][2] = {{0, 0}, {35, 60}, {18, 32}, {10, 20}, {1, 5}};
    const int rushes = dice_.Between(RushRange[depth_][0], RushRange[depth_][1]);
    r.RushAttempts = I16(rushes);
    r.RushYards = I16(rushes * dice_.Real(3.7, 4.9));
    r.RushTouchdowns = U8(rushes * dice_.Real(0.025, 0.045));
    r.RushLong = I16(std::max(3, std::min<int>(r.RushYards, dice_.Between(18, 75))));
    r.Rushes10Plus = U8(rushes * dice_.Real(0.08, 0.13));
    r.RushFirstDowns = U8(rushes * dice_.Real(0.19, 0.26));
    Catches(dice_.Between(TargetRange[depth_][0], TargetRange[depth_][1]), 0.72, 0.82, 6.5, 9.5);
    r.Fumbles = U8(dice_.Between(0, depth_ <= 2 ? 4 : 1));
    if (depth_ == 1) id_.RushingStyle = dice_.Between(0, 1) ? "I" : "B";
  }

  void Receiver() {
    static const int WrTargets[7][2] = {{0, 0}, {110, 145}, {80, 100}, {50, 70}, {25, 40}, {10, 20}, {3, 8}};
    static const int TeTargets[4][2] = {{0, 0}, {60, 85}, {20, 32}, {4, 10}};
    if (pos_ == Pos::WR) {
      Catches(dice_.Between(WrTargets[depth_][0], WrTargets[depth_][1]), 0.58, 0.7, 11.5, 15.5);
      if (depth_ <= 3 && dice_.Between(0, 1)) {
        real_.RushAttempts = I16(dice_.Between(2, 9));
        real_.RushYards = I16(real_.RushAttempts * dice_.Real(4.0, 9.0));
        real_.RushLong = I16(std::max<int>(1, std::min<int>(real_.RushYards, dice_.Between(8, 25))));
        real_.Rushes10Plus = U8(real_.RushAttempts / 3);
      }
    } else {
      Catches(dice_.Between(TeTargets[depth_][0], TeTargets[depth_][1]), 0.66, 0.76, 9.5, 12.5);
    }
    real_.Fumbles = U8(dice_.Between(0, 2));
  }

  void Catches(int targets, double catchLo, double catchHi, double ypcLo, double ypcHi) {
    PlayerSeasonStats& r = real_;
    const int receptions = static_cast<int>(std::lround(targets * dice_.Real(catchLo, catchHi)));
    const int yards = static_cast<int>(std::lround(receptions * dice_.Real(ypcLo, ypcHi)));
    r.ReceivingTargets = I16(targets);
    r.Receptions = U8(receptions);
    r.ReceivingYards = I16(yards);
    r.ReceivingTouchdowns = U8(std::min<double>(receptions, receptions * dice_.Real(0.03, 0.11)));
    r.ReceivingLong = I16(receptions == 0 ? 0 : std::max(1, std::min(yards, dice_.Between(15, 75))));
    r.Receptions25Plus = U8(receptions * dice_.Real(0.05, 0.16));
    r.ReceivingFirstDowns = U8(receptions * dice_.Real(0.45, 0.65));
    r.Drops = U8(targets * dice_.Real(0.01, 0.05));
    r.YardsAfterCatch = I16(yards * dice_.Real(0.3, 0.55));
  }

  void Defender() {
    PlayerSeasonStats& r = real_;
    const double share = Starter() ? 1.0 : dice_.Real(0.15, 0.35);
    int tackles = 0;
    switch (pos_) {
      case Pos::DE:
        tackles = dice_.Between(32, 58);
        r.Sacks = U8(share * dice_.Real(4, 13));
        r.Hurries = U8(share * dice_.Real(8, 26));
        r.Stuffs = U8(share * dice_.Real(3, 9));
        r.PassesDeflected = U8(share * dice_.Real(0, 4));
        break;
      case Pos::DT:
        tackles = dice_.Between(28, 50);
        r.Sacks = U8(share * dice_.Real(1, 7));
        r.Hurries = U8(share * dice_.Real(4, 14));
        r.Stuffs = U8(share * dice_.Real(5, 12));
        r.PassesDeflected = U8(share * dice_.Real(0, 3));
        break;
      case Pos::LB:
        tackles = dice_.Between(70, 125);
        r.Sacks = U8(share * dice_.Real(0, 5));
        r.Hurries = U8(share * dice_.Real(2, 10));
        r.Stuffs = U8(share * dice_.Real(4, 10));
        r.PassesDeflected = U8(share * dice_.Real(2, 7));
        r.Interceptions = U8(share * dice_.Real(0, 2.4));
        break;
      case Pos::CB:
        tackles = dice_.Between(45, 72);
        r.PassesDeflected = U8(share * dice_.Real(8, 19));
        r.Interceptions = U8(share * dice_.Real(1, 6));
        break;
      case Pos::S:
        tackles = dice_.Between(65, 105);
        r.PassesDeflected = U8(share * dice_.Real(4, 11));
        r.Interceptions = U8(share * dice_.Real(0.5, 4.5));
        r.Sacks = U8(share * dice_.Real(0, 2));
        break;
      default: break;
    }
    r.Tackles = U8(tackles * share);
    r.StuffYards = I16(r.Stuffs * dice_.Real(1.5, 3.0));
    r.SackYards = I16(r.Sacks * dice_.Real(5.5, 8.0));
    r.ForcedFumbles = U8(share * dice_.Real(0, 3.5));
    r.FumblesRecovered = U8(share * dice_.Real(0, 2.5));
    if (r.Interceptions > 0) {
      r.InterceptionYards = I16(r.Interceptions * dice_.Real(4, 22));
      r.InterceptionLong = I16(std::max<int>(1, std::min<int>(r.InterceptionYards, dice_.Between(10, 60))));
      r.InterceptionTouchdowns = U8(dice_.Between(0, 5) == 0 ? 1 : 0);
    }
  }

  void Kicker() {
    PlayerSeasonStats& r = real_;
    r.Games = SeasonGames;
    id_.GamesStarted = 0;
    r.ExtraPointsAttempted = U8(dice_.Between(32, 52));
    r.ExtraPointsMade = U8(r.ExtraPointsAttempted - dice_.Between(0, 3));
    r.FieldGoalsAttempted = U8(dice_.Between(24, 36));
    r.FieldGoalsMade = U8(r.FieldGoalsAttempted * dice_.Real(0.78, 0.92));
    r.FieldGoalsAttempted40s = U8(dice_.Between(6, 11));
    r.FieldGoalsMade40s = U8(r.FieldGoalsAttempted40s * dice_.Real(0.65, 0.9));
    r.FieldGoalsAttempted50Plus = U8(dice_.Between(1, 6));
    r.FieldGoalsMade50Plus = U8(r.FieldGoalsAttempted50Plus * dice_.Real(0.4, 0.8));
    r.FieldGoalLong = U8(r.FieldGoalsMade50Plus > 0 ? dice_.Between(50, 58) : dice_.Between(44, 49));
  }

  void Punter() {
    PlayerSeasonStats& r = real_;
    r.Games = SeasonGames;
    id_.GamesStarted = 0;
    const int punts = dice_.Between(58, 84);
    r.Punts = U8(punts);
    r.PuntYards = I16(punts * dice_.Real(43.5, 48.5));
    r.PuntLong = I16(dice_.Between(60, 72));
    r.PuntsInside20 = U8(punts * dice_.Real(0.3, 0.42));
    r.PuntTouchbacks = U8(punts * dice_.Real(0.04, 0.1));
    r.PuntsBlocked = U8(dice_.Between(0, 4) == 0 ? 1 : 0);
    r.PuntReturnsAllowed = U8(punts * dice_.Real(0.38, 0.5));
    r.PuntReturnYardsAllowed = I16(r.PuntReturnsAllowed * dice_.Real(6.5, 10.5));
  }

  // The kick and punt returners: WR5, RB3 and CB3 return kickoffs, WR4 and CB3 return punts.
  // A team's first kick returner fields nearly every deep kick, as the game sends them to him;
  // the second and third take the few short and angled ones. (Shared evenly between two, the
  // first had used up his real returns by mid-season and returned the rest capped.)
  void Returns() {
    PlayerSeasonStats& r = real_;
    const bool kickReturner =
        (pos_ == Pos::WR && depth_ == 5) || (pos_ == Pos::RB && depth_ == 3) || (pos_ == Pos::CB && depth_ == 3);
    const bool puntReturner = (pos_ == Pos::WR && depth_ == 4) || (pos_ == Pos::CB && depth_ == 3);
    if (kickReturner) {
      r.KickReturns = U8(pos_ == Pos::WR ? dice_.Between(24, 34) : pos_ == Pos::RB ? dice_.Between(2, 5) : dice_.Between(1, 2));
      r.KickReturnYards = I16(r.KickReturns * dice_.Real(20.5, 26.5));
      r.KickReturnLong = I16(dice_.Between(38, 101));
      r.KickReturnTouchdowns = U8(r.KickReturnLong >= 100 ? 1 : 0);
      id_.SpecialTeamsPosition = "KR";
    }
    if (puntReturner) {
      r.PuntReturns = I16(dice_.Between(14, 32));
      r.PuntReturnYards = I16(r.PuntReturns * dice_.Real(6.5, 11.5));
      r.PuntReturnLong = I16(dice_.Between(22, 80));
      r.FairCatches = U8(dice_.Between(6, 20));
      r.PuntReturnTouchdowns = U8(r.PuntReturnLong >= 70 ? 1 : 0);
      id_.SpecialTeamsPosition = "PR";
    }
  }

  // Ratings and base ratings on the current scale (0 to 12), and the usage bases. Blocking
  // is what the program's default ratings give: linemen from their team's real rushing
  // average and sack rate against the league's, backs, ends and receivers by position.
  void Ratings(const std::string& first, const std::string& last, const DefenseUnits& u) {
    PlayerRatings& r = ratings_;
    switch (pos_) {
      case Pos::QB: break;
      case Pos::RB:
        r.RunBlocking = 1;
        r.PassBlocking = 1;
        break;
      case Pos::WR:
        r.RunBlocking = 0;
        r.PassBlocking = 0;
        break;
      case Pos::TE:
        r.RunBlocking = id_.Age > 29 ? 3 : 2;
        r.PassBlocking = r.RunBlocking;
        break;
      case Pos::T:
      case Pos::G:
      case Pos::C: {
        double rb = 6 + u.TeamRushing - u.LeagueRushing;
        double pb = 6 + (u.LeagueSackPercent - u.TeamSackPercent) / 4;
        const double missed = SeasonGames - std::max<int>(real_.Games, 1);
        const double y = (Starter() ? 0 : 2) + (missed > 5 ? 1.5 : missed > 3 ? 1 : missed > 1 ? 0.5 : 0);
        rb = std::clamp(rb - y, 3.0, 10.0);
        pb = std::clamp(pb - y, 3.0, 10.0);
        if (Starter()) {
          rb = std::max(rb, 4.0);
          pb = std::max(pb, 4.0);
        }
        r.RunBlocking = static_cast<uint8_t>(HalfUp(rb));
        r.PassBlocking = static_cast<uint8_t>(HalfUp(pb));
        break;
      }
      default: break;
    }
    id_.PassBlockingBase = r.PassBlocking;
    id_.RunBlockingBase = r.RunBlocking;
    r.RatingsConvertedMarker = 32033;

    r.PhotoFile = last + "_" + first + ".JPG";
    r.PhotoMarker = 22;
    r.OriginalTeam = Teams[t_ - 1].Abbreviation;
    r.OriginalTeamMarker = 22;
    r.TeamAbbreviation = Teams[t_ - 1].Abbreviation;
    const int games = std::max<int>(real_.Games, 1);
    r.RushAttemptsBase = real_.RushAttempts;
    r.RushAttemptsPerGame = I16(std::floor(0.5 + static_cast<double>(real_.RushAttempts) / games));
    r.ReceptionsBase = real_.Receptions;
    r.ReceptionsPerGame = I16(std::floor(0.5 + static_cast<double>(real_.Receptions) / games));
    r.PassAttemptsBase = real_.PassAttempts;
    r.UsageRateMarker = 22;
  }

  // The defensive ratings the program's default ratings give his real line: pass rush from
  // his share of the starters' sacks, pass and run defence from his cover and run figures
  // against his starting unit's, each on the scale the game's match-ups are reckoned on.
  void DefenseRatings(const DefenseUnits& u) {
    PlayerRatings& r = ratings_;
    if (!IsDefense(pos_)) {
      r.RunDefense = r.PassDefense = r.PassRush = r.OverallDefense = 0;
      return;
    }
    const PlayerSeasonStats& st = real_;
    const bool line = pos_ == Pos::DE || pos_ == Pos::DT;
    const bool backer = pos_ == Pos::LB;
    const bool starter = Starter();
    const double missed = SeasonGames - std::max<int>(st.Games, 1);
    long long rush = HalfUp(st.Sacks / u.StarterSacks * u.SackFactor);
    if (line && rush == 0) rush = 1;
    if (backer && rush == 0 && st.Sacks > 2) rush = 1;
    uint8_t passRush = static_cast<uint8_t>(std::clamp<long long>(rush, 0, 255));
    uint8_t pass = 0;
    if (backer) {
      // A linebacker behind a four-man line.
      double base = AveragePassFigure * 0.08 + BackerCover(st) / u.BackerCover - 1 - 0.07 * missed;
      pass = static_cast<uint8_t>(HalfUp(std::clamp(base, 1.0, 5.0)));
    } else if (pos_ == Pos::CB || pos_ == Pos::S) {
      // The first safety plays the tenth defensive slot, the deep one.
      const bool deep = pos_ == Pos::S && depth_ == 1;
      double base = AveragePassFigure * (deep ? 0.17 : 0.2) - (starter ? 0 : 1.5) + BackCover(st) / u.BackCover - 1 -
                    0.15 * missed;
      if (pos_ == Pos::S) base -= 1;
      pass = static_cast<uint8_t>(HalfUp(std::clamp(base, pos_ == Pos::S ? 2.0 : 3.0, 10.0)));
    }
    uint8_t run = static_cast<uint8_t>(std::clamp<long long>(HalfUp(RunStop(pos_, starter, st, u) * u.RunScale), 0, 255));
    DefaultRatingsFinishDefender(PositionCode(pos_), st.Tackles, run, pass, passRush);
    r.RunDefense = run;
    r.PassDefense = pass;
    r.PassRush = passRush;
    // Overall defence as the load derives it.
    const double cover = std::max<double>(r.PassDefense, 0.45 * r.PassRush);
    int overall = static_cast<int>(std::floor(0.85 * r.RunDefense + cover + 0.5));
    overall = std::max<int>({overall, r.RunDefense, r.PassDefense});
    r.OverallDefense = static_cast<uint8_t>(std::min(overall, 255));
    id_.RunDefenseBase = r.RunDefense;
    id_.PassDefenseBase = r.PassDefense;
    id_.PassRushBase = r.PassRush;
  }

  void Traits() {
    PlayerTraits& r = traits_;
    const int fromGames = static_cast<int>(std::floor(0.5 + 10.0 * real_.Games / SeasonGames));
    r.Durability = static_cast<uint8_t>(std::clamp(fromGames - dice_.Between(0, 1), 1, 10));
    id_.DurabilityFivePoint = static_cast<uint8_t>(std::clamp(r.Durability / 2, 1, 5));
    r.DurabilityFivePointMarker = 13;
    r.RatingScaleMarker = 22;
    r.SalaryMarker = 166;
    const bool runner = pos_ == Pos::RB || pos_ == Pos::QB;
    r.Breakaway = static_cast<uint8_t>(runner || pos_ == Pos::WR ? dice_.Between(3, 9) : dice_.Between(1, 3));
    r.ShortYardage = static_cast<uint8_t>(pos_ == Pos::RB ? dice_.Between(3, 9) : dice_.Between(1, 3));
    id_.BreakawayFivePoint = static_cast<uint8_t>((r.Breakaway + 1) / 2);
    id_.ShortYardageFivePoint = static_cast<uint8_t>((r.ShortYardage + 1) / 2);
    if (pos_ == Pos::QB) {
      id_.QbAudibleFivePoint = static_cast<uint8_t>(dice_.Between(2, 5));
      id_.QbPressureFivePoint = static_cast<uint8_t>(dice_.Between(2, 5));
      r.QbAudible = static_cast<uint8_t>(2 * id_.QbAudibleFivePoint);
      r.QbPressure = static_cast<uint8_t>(2 * id_.QbPressureFivePoint);
    }
    r.InjuryKindLetter = " ";
    // In-game durability: backs and receivers with a heavy workload are strong.
    r.DurabilityTrend = 'd';
    if (real_.Games > 9) {
      const double perGame = pos_ == Pos::RB ? static_cast<double>(real_.RushAttempts) / real_.Games
                                             : static_cast<double>(real_.Receptions) / real_.Games;
      if ((pos_ == Pos::RB && perGame >= 20) || ((pos_ == Pos::WR || pos_ == Pos::TE) && perGame >= 5))
        r.DurabilityTrend = 'e';
    }
    r.SpecialTeamsPlays = static_cast<uint8_t>(Starter() && !(pos_ == Pos::K || pos_ == Pos::P)
                                                   ? dice_.Between(0, 40)
                                                   : dice_.Between(60, 250));
  }

  void Usage() {
    PlayerUsage& u = usage_;
    const PlayerRatings& r = ratings_;
    static const int Size[14][4] = {
        // feet, inches lo, inches hi, weight lo (weight hi = lo + 25)
        {6, 1, 5, 210}, {5, 9, 11, 198}, {5, 10, 11, 178}, {6, 3, 6, 242}, {6, 4, 7, 305}, {6, 3, 5, 305},
        {6, 2, 4, 295}, {6, 3, 6, 255}, {6, 2, 5, 295}, {6, 0, 3, 228}, {5, 10, 11, 182}, {5, 11, 11, 198},
        {5, 10, 11, 182}, {6, 0, 4, 198},
    };
    const auto& sz = Size[static_cast<int>(pos_)];
    u.HeightFeet = static_cast<uint8_t>(sz[0]);
    u.HeightInches = static_cast<uint8_t>(dice_.Between(sz[1], sz[2]));
    u.Weight = I16(dice_.Between(sz[3], sz[3] + 25));
    u.College = Colleges[dice_.Between(0, static_cast<int>(std::size(Colleges)) - 1)];
    u.BiographyMarker = 123;
    for (int i = 1; i <= 5; ++i) {
      u.OffenseSlotFlags[i] = IsOffense(pos_) ? 1 : 0;
      u.DefenseSlotFlags[i] = IsDefense(pos_) ? 1 : 0;
    }
    u.FullSeasonFlag = real_.Games >= 0.8 * SeasonGames ? 1 : 0;
    u.EmergencyMarker = 123;
    u.LimitUseInCoverage = (r.PassRush > 2 && (r.PassDefense < 2 || r.PassRush >= r.PassDefense + 3)) ? 1 : 0;
    u.LimitAutoBlitzing = (r.PassRush == 0 && IsOffense(pos_)) ? 1 : 0;
    if (pos_ == Pos::LB) {
      int spy = std::clamp(r.RunDefense - r.PassDefense - r.PassRush, 0, 3);
      if (spy < 1 && r.RunDefense > 1 && r.PassDefense < 3) spy = 1;
      u.QbSpy = static_cast<uint8_t>(spy);
    }
    u.PositionMarker = 99;
    u.CrunchTime = 1;
    u.Blowout = 1;
    u.CrunchTimeMarker = 123;
    u.CoachSettingsMarker = 22;
    u.PullMarker = 99;
    u.PullWhenOutOfPosition = 1;
    u.SlotFlagsMarker = 65;
    u.RunnerStyleMarker = 11;
    u.CoverageMarker = 99;
    u.DurabilityMarker = 99;
    u.PlaysMarker = 99;
    if (pos_ != Pos::K && pos_ != Pos::P) {
      const int plays = Starter() ? dice_.Between(800, 1080) : dice_.Between(60, 420);
      if (IsOffense(pos_)) u.OffensivePlays = I16(plays);
      if (IsDefense(pos_)) u.DefensivePlays = I16(plays);
      u.Penalties = U8(plays * dice_.Real(0.0, 0.008) + (IsLineman(pos_) ? 2 : 0));
    }
    u.DraftYear = I16(Season - (id_.Age - 22) - dice_.Between(0, 1));
    u.DraftRound = static_cast<uint8_t>(dice_.Between(1, 7));
    u.DraftSlot = static_cast<uint8_t>(dice_.Between(1, 32));
    u.AvailabilityMarker = 199;
    u.FirstGameAvailable = 1;
    u.LastGameAvailable = 99;
    u.FictionMarker = 99;
    u.SuspensionMarker = 123;
    u.StatsExtraMarker = 199;
    u.CoachSettings2019Marker = 123;
    u.ExtraPointKickerRole = pos_ == Pos::K ? 1 : 0;
    u.UsageDefaultsMarker = 77;

    // Salary in thousands, and the market value that follows from it and the age.
    int salary;
    if (pos_ == Pos::QB && depth_ == 1) salary = dice_.Between(14000, 30000);
    else if (Starter()) salary = dice_.Between(1800, 14000);
    else salary = dice_.Between(550, 2200);
    if (pos_ == Pos::K || pos_ == Pos::P) salary = dice_.Between(900, 4500);
    id_.Salary = salary;
    // Rounded as the load rounds it (a half to the even neighbour), so a load keeps it.
    const long long k = RoundEven(salary / 1000.0);
    double v = std::min<double>(static_cast<double>(RoundEven(k * 9.5)), 250);
    double cap = 250;
    if (id_.Age > 34) cap = salary / 1000.0 * 0.5;
    else if (id_.Age >= 25) cap = 250 * std::pow(id_.Age / 24.0, 9);
    cap = std::clamp(cap, 0.0, 250.0);
    if (v > cap) v = static_cast<double>(RoundEven(cap));
    const double least = std::min(std::floor(salary / 1000.0 * 0.5), 100.0);
    if (v < least) v = least;
    id_.MarketValue = U8(v);
  }

  int t_;
  Pos pos_;
  int depth_;
  DemoDice& dice_;
  PlayerIdentity& id_;
  PlayerSeasonStats& real_;
  PlayerRatings& ratings_;
  PlayerTraits& traits_;
  PlayerUsage& usage_;
};

// The team's records in memory: team record, miscellany, coach record, game plan.
void BuildTeamRecords(int t) {
  LeagueState& L = League;
  const DemoTeam& d = Teams[t - 1];

  TeamRecord& team = L.SlotTeam[BuildSlot];
  team = TeamRecord{};
  team.LocationName = d.City;
  team.Nickname = d.Nickname;
  team.CoachName = d.Coach;
  team.PenaltyFrequency = 3;
  team.TeamType = "P";
  team.Abbreviation = d.Abbreviation;
  team.SeasonYear = Season;
  team.OldParkNumber = static_cast<uint8_t>(t);
  team.HomePark = static_cast<int16_t>(t);
  team.OldTextColorCode = 0;
  team.OldBackColorCode = 15;
  team.ScheduleStrength = 5;
  team.FormatWord = RosterFormat2004;

  TeamMisc& m = L.TeamMiscRecords[t];
  m = TeamMisc{};
  m.HomeTextColor = d.HomeText;
  m.HomeBackColor = d.HomeBack;
  m.RoadTextColor = d.RoadText;
  m.RoadBackColor = d.RoadBack;
  m.BorderColor = d.Border;
  m.LogoImageFile = std::string(d.Nickname) + ".jpg";
  m.LogoRepairMarker = 99;
  m.ParkRenumberMarker = 99;
  m.ColorsConvertedMarker = 1;
  m.TimeZoneMarker = 99;
  m.TimeZone = static_cast<uint8_t>(d.TimeZone);
  m.AbbreviationCopiesMarker = 99;
  for (int i = 1; i <= 3; ++i) m.AbbreviationCopies[i] = d.Abbreviation;
  m.StreakMarker = 99;
  m.CityNormalizedMarker = 11;
  m.OldParkMarker = 99;
  m.CaliberMarker = 99;
  m.CanadianMarker = 99;
  m.DraftPrioritiesMarker = 99;
  m.DraftPriorities.Fill(5);
  m.FranchiseColorsMarker = 22;
  m.SeasonYearCopy = Season;
  m.SongFile = "Grv Cheer 4";
  m.SongMarker = 23;
  m.MiscFormatWord = 2000;
  m.FieldImageFiles[1] = "h-Grass-Dry.jpg";
  m.FieldImageFiles[2] = "h-Grass-Rain.jpg";
  m.FieldImageFiles[3] = "h-Grass-Snow.jpg";

  L.TeamOffenseScouting[t] = ScoutingRecord{};
  L.TeamDefenseScouting[t] = ScoutingRecord{};
  for (int p = 1; p <= RosterSize; ++p) {
    L.LeaguePlayerGameData[p][t] = TeamGameData{};
    L.LeaguePlayerGameData[p][t].GameDataMarker = 99;
  }

  CoachRecord& c = L.CoachRecords[t];
  c = CoachRecord{};
  c.CoachPassword.fill(' ');
  c.AliasCodesMarker = 199;
  for (int i = 1; i <= 3; ++i) c.AliasCodes[i] = d.Abbreviation;
  for (int i = 4; i <= 6; ++i) c.AliasCodes[i] = d.Abbreviation;
  c.AlternateNickname = d.Nickname;
  c.NicknameMarker = 99;
}

// A computer-coach game plan of a modern pro team, with every one-time upgrade marked done.
void BuildGamePlan(int t) {
  const DemoTeam& d = Teams[t - 1];
  TeamGamePlan& g = League.GamePlans[t];
  g = TeamGamePlan{};
  // DefaultLineupsMarker stays unset: the first load builds the depth charts and lineups.
  g.BaseOffenseFormation = 1;
  g.BaseDefenseFormation = 1;
  g.OnsideKick = 1;
  g.SidelinePunt = 1;
  g.EndZoneKickReturn = 1;
  g.BlockPunts = 1;
  g.AttemptLongFieldGoals = 2;
  g.DeepPuntReturners = 1;

  // Situation s = (to-go bucket - 1) x 4 + (down - 1); choice c of a situation at (c - 1) x 28 + s.
  static const uint8_t OffenseChoices[7][5] = {
      {10, 9, 1, 11, 12}, {9, 1, 10, 3, 2}, {1, 4, 9, 2, 3}, {1, 4, 9, 6, 2},
      {4, 1, 6, 9, 3},    {4, 6, 5, 1, 7},  {6, 4, 5, 7, 1}};
  static const uint8_t DefenseChoices[7][5] = {
      {11, 1, 12, 3, 2}, {1, 11, 2, 3, 12}, {1, 2, 5, 3, 11}, {1, 5, 2, 9, 3},
      {5, 9, 1, 2, 10},  {5, 9, 1, 10, 2},  {9, 10, 5, 1, 2}};
  static const uint8_t RunByDown[4][7] = {
      {62, 58, 55, 52, 48, 40, 35}, {65, 55, 48, 42, 35, 28, 22}, {60, 40, 28, 18, 12, 8, 6}, {65, 35, 20, 12, 8, 5, 4}};
  for (int bucket = 1; bucket <= 7; ++bucket) {
    for (int down = 1; down <= 4; ++down) {
      const int s = (bucket - 1) * 4 + (down - 1);
      for (int c = 1; c <= 5; ++c) {
        g.OffenseFormationSlots[(c - 1) * 28 + s] = OffenseChoices[bucket - 1][c - 1];
        g.DefenseFormationSlots[(c - 1) * 28 + s] = DefenseChoices[bucket - 1][c - 1];
      }
      g.RunPercent[s] = RunByDown[down - 1][bucket - 1];
      const bool longYardage = bucket >= 5;
      const uint8_t runWeights[6] = {static_cast<uint8_t>(longYardage ? 30 : 8), 50, 35, 3, 0, 0};
      const uint8_t passWeights[6] = {10, static_cast<uint8_t>(longYardage ? 20 : 42),
                                      static_cast<uint8_t>(longYardage ? 40 : 30),
                                      static_cast<uint8_t>(longYardage ? 22 : 12), 6, 1};
      const uint8_t callWeights[5] = {50, static_cast<uint8_t>(bucket <= 2 ? 35 : 15),
                                      static_cast<uint8_t>(longYardage ? 45 : 25), static_cast<uint8_t>(bucket == 7 ? 5 : 0),
                                      static_cast<uint8_t>(bucket == 1 ? 10 : 0)};
      for (int c = 1; c <= 6; ++c) {
        g.RunTypeWeights[(c - 1) * 28 + s] = runWeights[c - 1];
        g.PassTypeWeights[(c - 1) * 28 + s] = passWeights[c - 1];
      }
      for (int c = 1; c <= 5; ++c) g.DefenseCallWeights[(c - 1) * 28 + s] = callWeights[c - 1];
      g.ShotgunOption[s] = static_cast<uint8_t>(down >= 3 && bucket >= 3 ? 3 : 1);
      g.PlayActionOption[s] = static_cast<uint8_t>(down <= 2 ? 2 : 1);
      g.RunCounterOption[s] = 1;
      g.RunWeakOption[s] = 1;
      g.ExtraPassBlockersOption[s] = static_cast<uint8_t>(longYardage ? 2 : 1);
      g.OtherTwoBackSetOption[s] = 2;
      g.PistolOption[s] = 1;
      g.HardCountOption[s] = static_cast<uint8_t>(down == 4 ? 2 : 0);
      g.QbOptionPlays[s] = 0;
      g.Blitz1Option[s] = 2;
      g.Blitz2Option[s] = 1;
      g.Blitz3Option[s] = 1;
      g.Blitz4PlusOption[s] = 0;
      g.DbBlitzOption[s] = 1;
      g.KeyRunnersOption[s] = static_cast<uint8_t>(bucket <= 2 ? 2 : 0);
      g.DoubleReceiverOption[s] = static_cast<uint8_t>(longYardage ? 2 : 1);
      g.DoubleTwoReceiversOption[s] = 0;
      g.VaryCoverDepthOption[s] = 2;
      g.ManCoverageOption[s] = 2;
      g.LineSlantOption[s] = 1;
      g.AggressiveOption[s] = 1;
      g.ConservativeOption[s] = static_cast<uint8_t>(bucket == 7 ? 2 : 0);
      g.CornerbackSwapOption[s] = 2;
      g.SwapDefensiveEndsOption[s] = 2;
      g.SwapOutsideLinebackersOption[s] = 2;
      g.QbSpyOption[s] = static_cast<uint8_t>(down == 3 ? 1 : 0);
      g.RunVsThreeBacksOption[s] = 1;
    }
  }
  // Like every default plan, the demo's offence runs more as the field shortens near the
  // goal (and backed up against its own), so its red-zone scores come on the ground about as
  // often as its real lines' rushing touchdowns say, not at the midfield's run share.
  for (int band = 0; band <= 5; ++band) g.OffenseFieldPositionAdjust[band] = DefaultFieldPositionRunAdjust[band];
  g.OtherTwoBackSetMarker = 99;
  g.DefaultRbSet = 1;
  g.Goalline = 1;

  // Fourth-down table of a modern team: cell (to-go row r, field column c) at (r - 1) + 7 x (c - 1).
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c) {
      int v = 1;
      if (r <= 5) ++v;
      if (c <= 6 && r <= 4) ++v;
      if (c <= 5) ++v;
      g.FourthDownTable[(r - 1) + 7 * (c - 1)] = static_cast<uint8_t>(std::min(v, 4));
    }
  g.FourthDownMarker = 199;

  g.FontDefaultMarker = 99;
  g.TeamFontName = "Arial";
  g.TeamNumber = static_cast<uint8_t>(t);
  g.VerticalFieldImageFiles[1] = "v-Grass-Dry.jpg";
  g.VerticalFieldImageFiles[2] = "v-Grass-Rain.jpg";
  g.VerticalFieldImageFiles[3] = "v-Grass-Snow.jpg";
  // The free safety's lineup slot of each defensive formation with more than three backs.
  static const uint8_t FreeSafety[16] = {11, 11, 11, 10, 10, 10, 10, 9, 9, 8, 0, 0, 0, 0, 0, 11};
  for (int f = 1; f <= 16; ++f) g.FreeSafetySlots[f] = FreeSafety[f - 1];
  g.FreeSafetyMarker = 123;
  g.FormationRenumberMarker = 123;
  g.DurabilityMarker = 99;
  g.QuickDefenseMarker = 15;
  static const char* const QuickNames[5] = {"Base 4-3", "Nickel", "Dime", "Goal Line", "Prevent"};
  static const uint8_t QuickFormations[5] = {1, 5, 9, 11, 10};
  for (int q = 1; q <= 20; ++q) {
    const int k = (q - 1) % 5;
    g.QuickDefenseNames[q] = q <= 5 ? QuickNames[k] : std::string(QuickNames[k]) + " " + std::to_string((q - 1) / 5 + 1);
    g.QuickDefenseFormation[q] = QuickFormations[k];
    g.QuickDefenseCoverage[q] = 1;
    g.QuickDefenseRunSupport[q] = 1;
    g.QuickDefenseLine[q] = 1;
  }
  g.ReceivingCorpsMarker = 99;
  g.NextGameOffenseRun = 5;
  g.NextGameDefenseRun = 5;
  g.NextGameMarker = 22;
  g.DefenseSpecialAdjust[4 + 8 * 2] = 1;
  g.DefenseSpecialMarker = 33;
  g.DefaultsMarker = 177;
  g.HistoricalSidesMarker = 123;
  // The formation overrides by the formations' receivers: three-receiver sets against the
  // nickel, four-receiver sets against the dime (the one-tight-end set and the empty and
  // five-receiver sets against the quarter).
  static const uint8_t Overrides[13] = {0, 0, 0, 5, 5, 9, 10, 10, 0, 0, 0, 0, 0};
  for (int f = 1; f <= 13; ++f) g.FormationOverrides[f] = Overrides[f - 1];
  g.FormationOverridesMarker = 188;
  g.FormationOverrideVersion = 22;
  g.CornerSwapMarker = 99;
  g.CbMatch = 0;
  g.SpecialFormationMarker = 99;
  g.RunPercentMarker = 66;
  g.UniformNamesMarker = 33;
  g.UniformImageFiles[1] = std::string("Uni-Road-") + d.City + ".jpg";
  g.UniformImageFiles[2] = std::string("Uni-Home-") + d.City + ".jpg";
  g.CoachPhotoMarker = 33;
  g.CoachPhotoFile = std::string(d.Coach) + ".jpg";
  g.FlexFormationsMarker = 123;
  for (int i = 1; i <= 3; ++i) g.OffenseFormationChoices[i] = 3;
  g.DefenseFormationChoices[1] = 1;
  g.DefenseFormationChoices[2] = 2;
  g.CoverMinimumsMarker = 99;
  g.CoverTightEndWithCbRatingMinimum = 8;
  g.CoverTightEndWithCbAverageMinimum = 15;
  g.GoalLineWeightsMarker = 99;
  g.RankCoverMarker = 99;
  g.RankCover = 2;
  g.OverrideFlagMarker = 177;
  g.ApplyOverrideToHumanCoach = 1;
  g.SpecialFormationsClippedMarker = 99;
  g.ReprogrammedMarker = 99;
  g.ShotgunHumanMarker = 99;
  g.DefenseChoicesMarker = 99;
  g.LockShotgunMarker = 99;
  g.LockShotgun = 1;
  g.StadiumImagesYear = Season;
  g.CarryOverMarker = 99;
  g.ComputerGmMarker = 199;
  g.ComputerGeneralManager = 1;
  g.TrickRunMarker = 199;
  g.StartingQuarterbacksMarker = 99;
  g.FullHouseMarker = 99;
  g.DepthEntriesMarker = 99;
  g.ShotgunUpgradeMarker = 99;
  g.EarlyDownPuntMarker = 99;
  g.MiddleGuardMarker = 99;
  g.StartingQbChartMarker = 99;
  g.GameDayListMarker = 123;
  g.UseGameDayList = LeagueRules.PreSetInjury != 0 ? 1 : 0;
  g.ScreenUpgradeMarker = 99;
  g.SpecialFormationCodeMarker = 99;
  g.PlayerIconFontMarker = 99;
  g.UseTeamFontForPlayerIcons = 1;
  g.DefenseWeightsMarker = 8;
  // The plan's colours follow the team's colours.
  const TeamMisc& m = League.TeamMiscRecords[t];
  g.TeamColorsMarker = 123;
  int32_t copy1 = m.HomeTextColor, copy2 = m.BorderColor, copy3 = m.RoadBackColor;
  if (copy1 == m.RoadBackColor) copy1 = 0;
  int32_t colourB = m.HomeBackColor, colourA = m.BorderColor;
  if (copy3 == colourA) copy3 = m.HomeTextColor;
  if (colourB == colourA) {
    colourA = m.HomeTextColor;
    copy3 = m.HomeBackColor;
  }
  if (copy1 == copy3 && m.RoadBackColor == colourA && m.RoadTextColor == colourB) copy3 = m.HomeBackColor;
  g.TeamColorsCopy[1] = copy1;
  g.TeamColorsCopy[2] = copy2;
  g.TeamColorsCopy[3] = copy3;
  g.AltBackColor = colourA;
  g.AltTextColor = colourB;
  g.CoachFlagMarker = "M";
  g.DashboardComputerCoach = 0;
}

// ---- The season lines brought to the team's season ----
// The first drafts of the players' lines give each player's share and rates; the team's
// season (DemoTeamSeason) gives the totals. Every total is shared out whole, so the roster
// adds up to its team exactly, and the lines' own parts (long gains, first downs, touchdowns)
// are kept within their wholes.

using SeasonLines = std::vector<PlayerSeasonStats*>;

double PerUnit(double part, double whole, double otherwise) { return whole > 0 ? part / whole : otherwise; }

// A count scaled from the draft's whole to the final one, never above `most`.
int Scaled(double draftPart, double draftWhole, double whole, int most) {
  if (draftWhole <= 0) return 0;
  return std::clamp(static_cast<int>(std::lround(draftPart * whole / draftWhole)), 0, std::max(most, 0));
}

template <class Of>
std::vector<double> Weights(const SeasonLines& lines, Of of) {
  std::vector<double> w;
  for (const PlayerSeasonStats* r : lines) w.push_back(of(*r));
  return w;
}

void FitRushing(const SeasonLines& lines, const DemoTeamSeason& team) {
  const std::vector<int> attempts = ShareOut(team.RushAttempts, Weights(lines, [](const auto& r) { return r.RushAttempts; }));
  std::vector<double> yardWeights, touchdownWeights;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PlayerSeasonStats& r = *lines[i];
    yardWeights.push_back(attempts[i] * PerUnit(r.RushYards, r.RushAttempts, 0));
    touchdownWeights.push_back(attempts[i] > 0 ? r.RushTouchdowns + 0.1 * attempts[i] : 0);
  }
  const std::vector<int> yards = ShareOut(team.RushYards, yardWeights);
  const std::vector<int> touchdowns = ShareOutCapped(team.RushTouchdowns, touchdownWeights, attempts);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlayerSeasonStats& r = *lines[i];
    const int draftAttempts = r.RushAttempts;
    r.Rushes10Plus = U8(Scaled(r.Rushes10Plus, draftAttempts, attempts[i], attempts[i]));
    r.RushFirstDowns = U8(Scaled(r.RushFirstDowns, draftAttempts, attempts[i], attempts[i]));
    r.RushAttempts = I16(attempts[i]);
    r.RushYards = I16(yards[i]);
    r.RushTouchdowns = U8(touchdowns[i]);
    r.RushLong = I16(attempts[i] == 0 ? 0 : std::max(1, std::min<int>(r.RushLong, yards[i])));
  }
}

// The longest of `count` gains that make `yards` in all: the gains of a season spread like
// waiting times around their average, whose longest is the average times the harmonic number
// of the count. A receiver's long is part of his line (the pass gain takes it as his ceiling
// and his breakaway reach), so it follows his catches and his average rather than a draw of
// its own: a long of 20 on an 80-catch line caps every catch he makes.
int DemoLongestGain(int count, int yards) {
  if (count <= 0 || yards <= 0) return count > 0 ? std::max(yards, 0) : 0;
  double harmonic = 0;
  for (int k = 1; k <= count; ++k) harmonic += 1.0 / k;
  const double average = static_cast<double>(yards) / count;
  return std::clamp(static_cast<int>(std::lround(average * harmonic)), 1, std::min(yards, 99));
}

// The team's catches are its completions: receptions, yards and touchdowns shared by the
// receivers' drafts.
void FitReceiving(const SeasonLines& lines, const DemoTeamSeason& team) {
  const std::vector<int> receptions =
      ShareOut(team.PassCompletions, Weights(lines, [](const auto& r) { return r.Receptions; }));
  std::vector<double> yardWeights, touchdownWeights;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PlayerSeasonStats& r = *lines[i];
    yardWeights.push_back(receptions[i] * PerUnit(r.ReceivingYards, r.Receptions, 0));
    touchdownWeights.push_back(receptions[i] > 0 ? r.ReceivingTouchdowns + 0.05 * receptions[i] : 0);
  }
  const std::vector<int> yards = ShareOut(team.PassYards, yardWeights);
  const std::vector<int> touchdowns = ShareOutCapped(team.PassTouchdowns, touchdownWeights, receptions);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlayerSeasonStats& r = *lines[i];
    const int draft = r.Receptions, draftYards = r.ReceivingYards;
    const int caught = receptions[i];
    r.ReceivingTargets = I16(std::max(caught, Scaled(r.ReceivingTargets, draft, caught, 32767)));
    r.Receptions25Plus = U8(Scaled(r.Receptions25Plus, draft, caught, caught));
    r.ReceivingFirstDowns = U8(Scaled(r.ReceivingFirstDowns, draft, caught, caught));
    r.Drops = U8(Scaled(r.Drops, draft, caught, 255));
    r.YardsAfterCatch = I16(Scaled(r.YardsAfterCatch, draftYards, yards[i], std::max(yards[i], 0)));
    r.Receptions = U8(caught);
    r.ReceivingYards = I16(yards[i]);
    r.ReceivingTouchdowns = U8(touchdowns[i]);
    r.ReceivingLong = I16(DemoLongestGain(caught, yards[i]));
  }
}

// The passers threw what the receivers caught, shared by their drafts' attempts and rates.
void FitPassing(const SeasonLines& all, const DemoTeamSeason& team) {
  SeasonLines lines;
  int catches25 = 0, longest = 0;
  for (PlayerSeasonStats* r : all) {
    if (r->PassAttempts > 0) lines.push_back(r);
    catches25 += r->Receptions25Plus;
    longest = std::max<int>(longest, r->ReceivingLong);
  }
  if (lines.empty()) return;
  const std::vector<int> attempts = ShareOut(team.PassAttempts, Weights(lines, [](const auto& r) { return r.PassAttempts; }));
  auto perAttempt = [&](auto of) {
    std::vector<double> w;
    for (std::size_t i = 0; i < lines.size(); ++i) w.push_back(attempts[i] * PerUnit(of(*lines[i]), lines[i]->PassAttempts, 0) + 1e-6 * attempts[i]);
    return w;
  };
  const std::vector<int> completions =
      ShareOutCapped(team.PassCompletions, perAttempt([](const auto& r) { return r.PassCompletions; }), attempts);
  std::vector<double> yardWeights;
  for (std::size_t i = 0; i < lines.size(); ++i)
    yardWeights.push_back(completions[i] * PerUnit(lines[i]->PassYards, lines[i]->PassCompletions, 0));
  const std::vector<int> yards = ShareOut(team.PassYards, yardWeights);
  const std::vector<int> touchdowns =
      ShareOutCapped(team.PassTouchdowns, perAttempt([](const auto& r) { return r.PassTouchdowns; }), completions);
  const std::vector<int> interceptions =
      ShareOut(team.PassInterceptions, perAttempt([](const auto& r) { return r.PassInterceptions; }));
  const std::vector<int> sacked = ShareOut(team.TimesSacked, perAttempt([](const auto& r) { return r.TimesSacked; }));
  const std::vector<int> passes25 = ShareOutCapped(catches25, Weights(lines, [](const auto&) { return 1.0; }), completions);
  std::vector<double> longWeights;
  for (int c : completions) longWeights.push_back(c);
  const std::size_t lead = static_cast<std::size_t>(std::max_element(attempts.begin(), attempts.end()) - attempts.begin());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlayerSeasonStats& r = *lines[i];
    r.BadPasses = U8(Scaled(r.BadPasses, r.PassAttempts, attempts[i], attempts[i]));
    r.PassAttempts = I16(attempts[i]);
    r.PassCompletions = I16(completions[i]);
    r.PassYards = I16(yards[i]);
    r.PassTouchdowns = U8(touchdowns[i]);
    r.PassInterceptions = U8(interceptions[i]);
    r.TimesSacked = U8(sacked[i]);
    r.Passes25Plus = U8(passes25[i]);
    r.PassLong = I16(completions[i] == 0 ? 0 : i == lead ? longest : std::max(1, std::min<int>({r.PassLong, longest, yards[i]})));
  }
}

// Of a pro season's fumbles, the share a defender is credited with forcing (the others are
// dropped snaps, exchanges and muffs), and the share the defence falls on.
constexpr double DemoForcedFumbleShare = 0.65;
constexpr double DemoRecoveredFumbleShare = 0.5;

// The defence's sacks, interceptions and fumbles forced and recovered, shared by the
// defenders' drafts. A defence forces the fumbles the league's offences make; every team's
// offence draws its fumbles alike, so its own offence's fumbles stand for those of the
// offences it meets. (The fumble chance weighs the forced fumbles of the eleven on the field
// against one a man; drawn apart from the league's fumbles they came to about 19, beyond the
// half as many again it counts at most, and every ball carrier fumbled that much more.)
void FitDefense(const SeasonLines& lines, const std::vector<Pos>& positions, const DemoTeamSeason& team) {
  std::vector<double> sackWeights, interceptionWeights, forcedWeights, recoveredWeights;
  int fumbles = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Pos p = positions[i];
    const bool rusher = p == Pos::DE || p == Pos::DT || p == Pos::LB;
    const bool cover = p == Pos::CB || p == Pos::S || p == Pos::LB;
    const bool defender = IsDefense(p);
    sackWeights.push_back(lines[i]->Sacks + (rusher ? 0.05 : 0.0));
    interceptionWeights.push_back(lines[i]->Interceptions + (cover ? 0.05 : 0.0));
    forcedWeights.push_back(defender ? lines[i]->ForcedFumbles + 0.05 : 0.0);
    recoveredWeights.push_back(defender ? lines[i]->FumblesRecovered + 0.05 : 0.0);
    if (IsOffense(p)) fumbles += lines[i]->Fumbles;
  }
  const std::vector<int> sacks = ShareOut(team.SacksMade, sackWeights);
  const std::vector<int> interceptions = ShareOut(team.InterceptionsMade, interceptionWeights);
  const std::vector<int> forced = ShareOut(static_cast<int>(std::lround(DemoForcedFumbleShare * fumbles)), forcedWeights);
  const std::vector<int> recovered =
      ShareOut(static_cast<int>(std::lround(DemoRecoveredFumbleShare * fumbles)), recoveredWeights);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlayerSeasonStats& r = *lines[i];
    if (IsDefense(positions[i])) {
      r.ForcedFumbles = U8(forced[i]);
      r.FumblesRecovered = U8(recovered[i]);
    }
    r.SackYards = I16(std::lround(sacks[i] * PerUnit(r.SackYards, r.Sacks, 6.5)));
    r.Sacks = U8(sacks[i]);
    const int picks = interceptions[i];
    if (picks == 0) {
      r.InterceptionYards = 0;
      r.InterceptionLong = 0;
      r.InterceptionTouchdowns = 0;
    } else {
      const double perPick = PerUnit(r.InterceptionYards, r.Interceptions, 11.0);
      r.InterceptionYards = I16(std::lround(picks * perPick));
      r.InterceptionLong = I16(std::max(1, std::min<int>(r.InterceptionLong > 0 ? r.InterceptionLong : 30, r.InterceptionYards)));
      r.InterceptionTouchdowns = U8(std::min<int>(r.InterceptionTouchdowns, picks));
    }
    r.Interceptions = U8(picks);
  }
}

void FitKicking(PlayerSeasonStats& k, PlayerSeasonStats& p, const DemoTeamSeason& team) {
  const int attempted = team.FieldGoalsAttempted, made = team.FieldGoalsMade;
  k.FieldGoalsAttempted40s = U8(std::min<int>(k.FieldGoalsAttempted40s, attempted));
  k.FieldGoalsAttempted50Plus = U8(std::min<int>(k.FieldGoalsAttempted50Plus, attempted - k.FieldGoalsAttempted40s));
  k.FieldGoalsMade40s = U8(std::min<int>({k.FieldGoalsMade40s, k.FieldGoalsAttempted40s, made}));
  k.FieldGoalsMade50Plus = U8(std::min<int>({k.FieldGoalsMade50Plus, k.FieldGoalsAttempted50Plus, made - k.FieldGoalsMade40s}));
  if (k.FieldGoalsMade50Plus == 0) k.FieldGoalLong = U8(std::min<int>(k.FieldGoalLong, 49));
  if (k.FieldGoalsMade50Plus > 0) k.FieldGoalLong = U8(std::max<int>(k.FieldGoalLong, 50));
  k.FieldGoalsAttempted = U8(attempted);
  k.FieldGoalsMade = U8(made);

  const int punts = team.Punts;
  p.PuntsInside20 = U8(Scaled(p.PuntsInside20, p.Punts, punts, punts));
  p.PuntTouchbacks = U8(Scaled(p.PuntTouchbacks, p.Punts, punts, punts - p.PuntsInside20));
  p.PuntsBlocked = U8(std::min<int>(p.PuntsBlocked, punts));
  const double perReturn = PerUnit(p.PuntReturnYardsAllowed, p.PuntReturnsAllowed, 9.0);
  p.PuntReturnsAllowed = U8(Scaled(p.PuntReturnsAllowed, p.Punts, punts, punts));
  p.PuntReturnYardsAllowed = I16(std::lround(p.PuntReturnsAllowed * perReturn));
  p.Punts = U8(punts);
  p.PuntYards = I16(team.PuntYards);
}

// The kick returns, shared by the three kick returners, and the punt returns, by the two punt
// returners.
void FitReturns(PlayerSeasonStats& kick1, PlayerSeasonStats& kick2, PlayerSeasonStats& kick3, PlayerSeasonStats& punt1,
                PlayerSeasonStats& punt2, const DemoTeamSeason& team) {
  {
    PlayerSeasonStats* r[3] = {&kick1, &kick2, &kick3};
    std::vector<double> drafts, perReturn;
    for (const PlayerSeasonStats* k : r) drafts.push_back(k->KickReturns);
    // The second and third returners take two each (a line of one return would have its long
    // equal to its yards), the first the rest: at least 20 of a pro team's returns, the count
    // under which the game caps a returner who has used up his real returns.
    std::vector<int> n = ShareOut(team.KickReturns, drafts);
    if (team.KickReturns >= 6) n = {team.KickReturns - 4, 2, 2};
    for (int i = 0; i < 3; ++i) perReturn.push_back(n[i] * PerUnit(r[i]->KickReturnYards, r[i]->KickReturns, 22));
    const std::vector<int> yards = ShareOut(team.KickReturnYards, perReturn);
    for (int i = 0; i < 3; ++i) {
      r[i]->KickReturns = U8(n[i]);
      r[i]->KickReturnYards = I16(yards[i]);
      r[i]->KickReturnLong = I16(n[i] == 0 ? 0 : std::max(1, std::min<int>(r[i]->KickReturnLong, yards[i])));
      r[i]->KickReturnTouchdowns = U8(r[i]->KickReturnLong >= 100 ? 1 : 0);
    }
  }
  const std::vector<int> n = ShareOut(team.PuntReturns, {static_cast<double>(punt1.PuntReturns), static_cast<double>(punt2.PuntReturns)});
  const std::vector<int> yards = ShareOut(team.PuntReturnYards, {n[0] * PerUnit(punt1.PuntReturnYards, punt1.PuntReturns, 9),
                                                                 n[1] * PerUnit(punt2.PuntReturnYards, punt2.PuntReturns, 9)});
  PlayerSeasonStats* r[2] = {&punt1, &punt2};
  for (int i = 0; i < 2; ++i) {
    r[i]->PuntReturns = I16(n[i]);
    r[i]->PuntReturnYards = I16(yards[i]);
    r[i]->PuntReturnLong = I16(n[i] == 0 ? 0 : std::max(1, std::min<int>(r[i]->PuntReturnLong, yards[i])));
    r[i]->PuntReturnTouchdowns = U8(r[i]->PuntReturnLong >= 70 ? 1 : 0);
  }
}

void FitExtraPoints(PlayerSeasonStats& k, const SeasonLines& lines);

// The roster's drafted lines (roster slots 1 to `players` of the build slot) brought to the
// team's season.
void FitSeasonLines(int players, const DemoTeamSeason& team) {
  LeagueState& L = League;
  SeasonLines lines;
  std::vector<Pos> positions;
  PlayerSeasonStats *kicker = nullptr, *punter = nullptr;
  for (int p = 1; p <= players; ++p) {
    lines.push_back(&L.SlotPlayerStats[RealStatSet][BuildSlot][p]);
    positions.push_back(Roster[p - 1].Position);
    if (Roster[p - 1].Position == Pos::K) kicker = lines.back();
    if (Roster[p - 1].Position == Pos::P) punter = lines.back();
  }
  FitRushing(lines, team);
  FitReceiving(lines, team);
  FitPassing(lines, team);
  FitDefense(lines, positions, team);
  if (kicker && punter) FitKicking(*kicker, *punter, team);
  auto line = [&](int p) -> PlayerSeasonStats& { return L.SlotPlayerStats[RealStatSet][BuildSlot][p]; };
  FitReturns(line(L.KickReturners[BuildSlot][1]), line(L.KickReturners[BuildSlot][2]), line(L.KickReturners[BuildSlot][3]),
             line(L.PuntReturner1[BuildSlot]), line(L.PuntReturner2[BuildSlot]), team);
  if (kicker) FitExtraPoints(*kicker, lines);
}

// The touchdowns of a roster's real lines: rushing, receiving (the passers' are the same
// ones), returns and the defence's.
int Touchdowns(const SeasonLines& lines) {
  int n = 0;
  for (const PlayerSeasonStats* r : lines)
    n += r->RushTouchdowns + r->ReceivingTouchdowns + r->KickReturnTouchdowns + r->PuntReturnTouchdowns +
         r->InterceptionTouchdowns + r->FumbleTouchdowns;
  return n;
}

// Every touchdown is followed by a kick: the kicker tries as many extra points as his team
// scored touchdowns and misses as many as his draft did.
void FitExtraPoints(PlayerSeasonStats& k, const SeasonLines& lines) {
  const int tries = Touchdowns(lines);
  const int missed = std::clamp<int>(k.ExtraPointsAttempted - k.ExtraPointsMade, 0, tries);
  k.ExtraPointsAttempted = U8(tries);
  k.ExtraPointsMade = U8(tries - missed);
}

// The team's real won-lost record and its real points: those its roster's real lines scored
// (touchdowns, extra points, field goals, two-point tries and safeties), and against it as
// many as its record gives: two touchdowns' worth less for each win over a loss, so the
// league's points against add up to its points for.
void SetRealRecord(int t, const DemoTeamSeason& team) {
  TeamMisc& m = League.TeamMiscRecords[t];
  m.RealWins = static_cast<uint8_t>(team.Wins);
  m.RealLosses = static_cast<uint8_t>(team.Losses);
  m.RealTies = static_cast<uint8_t>(team.Ties);
  SeasonLines lines;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[BuildSlot][p].TeamNumber == t) lines.push_back(&League.SlotPlayerStats[RealStatSet][BuildSlot][p]);
  int points = 6 * Touchdowns(lines);
  for (const PlayerSeasonStats* r : lines)
    points += r->ExtraPointsMade + 3 * r->FieldGoalsMade + 2 * r->TwoPointConversions + 2 * r->Safeties;
  m.RealSeasonFigureA = I16(points);
  m.RealSeasonFigureB = I16(points - 14 * (team.Wins - team.Losses));
}

// Sacks per team of the league's real season, which a team's own sacks are measured against.
double LeagueSacksPerTeam = 0;

// The starting units' figures of the roster's final real lines (slots 1 to `players`).
DefenseUnits StartingUnits(int players, const DemoTeamSeason& team) {
  DefenseUnits u;
  double backs = 0, backers = 0, line = 0, backerRun = 0, sacks = 0;
  int nBacks = 0, nBackers = 0, nLine = 0;
  for (int p = 1; p <= players; ++p) {
    const RosterEntry& e = Roster[p - 1];
    const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][BuildSlot][p];
    const bool starter = e.Position == Pos::LB ? e.Depth <= 3 : e.Depth <= 2;
    if (!IsDefense(e.Position) || !starter) continue;
    sacks += r.Sacks;
    if (e.Position == Pos::CB || e.Position == Pos::S) {
      backs += BackCover(r);
      ++nBacks;
    } else if (e.Position == Pos::LB) {
      backers += BackerCover(r);
      backerRun += BackerRun(r);
      ++nBackers;
    } else {
      line += LineRun(r);
      ++nLine;
    }
  }
  u.BackCover = std::max(backs, 1.0) / std::max(nBacks, 1);
  u.BackerCover = backers > 0 ? backers / std::max(nBackers, 1) : 1;
  u.LineRun = (1 + line) / std::max(nLine, 1);
  u.BackerRun = backerRun > 0 ? (1 + backerRun) / std::max(nBackers, 1) : 1;
  u.StarterSacks = std::max(sacks, 5.0);
  // The default ratings' run-stop figures sum well under what the run formula takes for an
  // average defence; the demo's defences are average ones, so their starters' ratings are
  // brought to that sum, each keeping his share of it.
  double runStop = 0;
  for (int p = 1; p <= players; ++p) {
    const RosterEntry& e = Roster[p - 1];
    const bool starter = e.Position == Pos::LB ? e.Depth <= 3 : e.Depth <= 2;
    if (IsDefense(e.Position) && starter)
      runStop += RunStop(e.Position, true, League.SlotPlayerStats[RealStatSet][BuildSlot][p], u);
  }
  u.RunScale = runStop > 0 ? AverageDefenseRunPoints / runStop : 1;
  u.SackFactor = LeagueSacksPerTeam > 0 ? std::max(team.SacksMade / LeagueSacksPerTeam * 8, 2.0) : 8;
  u.LeagueRushing = EraValue(Era.EraAverageA, 1, Season);
  u.LeagueSackPercent = EraValue(Era.EraSackPercent, 1, Season);
  u.TeamRushing = team.RushAttempts > 0 ? static_cast<double>(team.RushYards) / team.RushAttempts : u.LeagueRushing;
  const int dropbacks = team.PassAttempts + team.TimesSacked;
  u.TeamSackPercent = dropbacks > 0 ? 100.0 * team.TimesSacked / dropbacks : u.LeagueSackPercent;
  return u;
}

// The roster of team t in the build slot, with its special-team roles. Each roster's last names
// differ; with `leagueNames` no player's full name is one it already holds (it receives the
// roster's names): the roll tells a player listed twice by his name and age, so two players of
// one league never share a name.
void BuildRoster(int t, const DemoTeamSeason& team, uint64_t seed, std::set<std::string>* leagueNames = nullptr) {
  LeagueState& L = League;
  const int s = BuildSlot;
  ClearSlotPlayerRecords(s);
  for (int p = 1; p <= RosterSize; ++p) {
    L.DepthCharts[s][p].Fill(0);
    L.DefenseDepthCharts[s][p].Fill(0);
    L.PlayerNicknames[s][p].clear();
  }
  L.KickoffKicker[s] = 0;
  L.ExtraPointKicker[s] = 0;
  L.FieldGoalKicker[s] = 0;
  L.Punter[s] = 0;
  L.PuntReturner1[s] = 0;
  L.PuntReturner2[s] = 0;
  L.HolderPlayer[s] = 0;
  L.LongSnapperPlayer[s] = 0;
  L.KickReturners[s].Fill(0);
  L.SpecialTeamsGunners[s].Fill(0);

  DemoDice dice(seed);
  NumberPool numbers;
  std::set<std::string> names;
  std::vector<std::pair<std::string, std::string>> named;
  int p = 0;
  for (const RosterEntry& e : Roster) {
    ++p;
    std::string first, last;
    const auto taken = [&] {
      return names.count(last) != 0 || (leagueNames != nullptr && leagueNames->count(Left(last + "," + first, 20)) != 0);
    };
    do {
      first = FirstNames[dice.Between(0, static_cast<int>(std::size(FirstNames)) - 1)];
      last = LastNames[dice.Between(0, static_cast<int>(std::size(LastNames)) - 1)];
    } while (taken());
    names.insert(last);
    if (leagueNames != nullptr) leagueNames->insert(Left(last + "," + first, 20));
    named.emplace_back(first, last);
    PlayerBuilder(t, p, e, dice).BuildPlayerAndSeason(first, last, numbers);

    const auto is = [&](Pos pos, int depth) { return e.Position == pos && e.Depth == depth; };
    if (is(Pos::K, 1)) {
      L.FieldGoalKicker[s] = p;
      L.KickoffKicker[s] = static_cast<uint8_t>(p);
    }
    if (is(Pos::P, 1)) {
      L.Punter[s] = p;
      L.HolderPlayer[s] = p;
    }
    if (is(Pos::C, 2)) L.LongSnapperPlayer[s] = p;
    if (is(Pos::WR, 5)) L.KickReturners[s][1] = static_cast<uint8_t>(p);
    if (is(Pos::RB, 3)) L.KickReturners[s][2] = static_cast<uint8_t>(p);
    if (is(Pos::WR, 4)) L.PuntReturner1[s] = p;
    if (is(Pos::CB, 3)) {
      L.PuntReturner2[s] = p;
      L.KickReturners[s][3] = static_cast<uint8_t>(p);
    }
  }
  FitSeasonLines(p, team);
  const DefenseUnits units = StartingUnits(p, team);
  for (int q = 1; q <= p; ++q) {
    const auto& [first, last] = named[static_cast<std::size_t>(q - 1)];
    PlayerBuilder(t, q, Roster[q - 1], dice).BuildRatingsAndUsage(first, last, units);
  }
  // Catch ratings as the program computes them from a receiver's real line (the roster tools'
  // default ratings do the same), measured against the team's real pass attempts.
  {
    const int savedSlot = L.CurrentTeamSlot, savedPlayer = L.CurrentPlayerIndex;
    const double savedSum = L.TeamPassAttemptSum;
    const std::string savedPosition = Lineup.PlayerOffensePosition;
    L.CurrentTeamSlot = s;
    L.TeamPassAttemptSum = 0;
    for (int q = 1; q <= p; ++q) L.TeamPassAttemptSum += L.SlotPlayerStats[RealStatSet][s][q].PassAttempts;
    for (int q = 1; q <= p; ++q) {
      L.CurrentPlayerIndex = q;
      Lineup.PlayerOffensePosition = Trim(L.SlotPlayerIds[s][q].OffensePosition);
      CalculateCatchRating();
    }
    L.CurrentTeamSlot = savedSlot;
    L.CurrentPlayerIndex = savedPlayer;
    L.TeamPassAttemptSum = savedSum;
    Lineup.PlayerOffensePosition = savedPosition;
  }
  // The roles go into the players' records the way a save puts them there.
  for (int q = 1; q <= p; ++q) {
    PlayerIdentity& id = L.SlotPlayerIds[s][q];
    for (int i = 1; i <= 3; ++i)
      if (L.KickReturners[s][i] == q) id.KickReturnerRole = static_cast<uint8_t>(i);
    if (L.LongSnapperPlayer[s] == q) id.LongSnapperRole = 1;
    if (L.HolderPlayer[s] == q) id.HolderRole = 1;
  }
}

// The demo's rules: a pro league of the demo season with every default of a new league.
void BuildRules() {
  LeagueRules = LeagueRulesRecord{};
  LeagueRulesRecord& r = LeagueRules;
  r.RulesYear = Season;
  r.LeagueName = "Demo League";
  r.LeagueType = "P";
  r.SeasonLength = SeasonGames;
  r.FieldGoalMissLine = "LINE+7";
  r.GoalpostLocation = "ENDLINE";
  r.KickoffLine = 35;
  r.HomeFieldAdvantage = 1;
  r.TenMinuteTicker = "N";
  // The defaults ask for the team in slot 1; the demo's first team answers without a load.
  const RulesServices saved = RulesHooks;
  RulesHooks.LoadTeamOneIntoSlotOne = [] {};
  RulesHooks.SlotOneSeasonYear = [] { return Season; };
  RulesHooks.SlotOneTeamType = [] { return std::string("P"); };
  ApplyLeagueRulesDefaults();
  RulesHooks = saved;
}

void MakeFolders(const std::string& folder) {
  // Each folder of the path in turn, from the drive's root down.
  std::size_t at = folder.find('\\');
  while (at != std::string::npos) {
    const std::string part = folder.substr(0, at);
    if (part.size() > 2) MakeFolder(part);
    at = folder.find('\\', at + 1);
  }
  MakeFolder(folder);
}

bool WriteCityFile(int teams) {
  RecordFile f(LeagueFilePath("CITY"), 15);
  if (!f.IsOpen()) return false;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string city = t <= teams ? Teams[t - 1].City : "";
    std::vector<uint8_t> bytes(15, ' ');
    for (std::size_t i = 0; i < city.size() && i < 15; ++i) bytes[i] = static_cast<uint8_t>(city[i]);
    f.Write(t, bytes);
  }
  return f.Flush() && !f.WriteFailed();
}

bool WriteDivisionFile() {
  static const char* const Names[18] = {"East", "Central", "West", "East", "Central", "West"};
  std::string text;
  for (const char* name : Names) text += QuotedLine({name ? name : ""});
  return WriteFileBytes(LeagueFilePath("DIVISION"), text);
}

// The real seasons of teams 1 to `teams`, around the league averages of the demo season.
std::vector<DemoTeamSeason> PlanSeasons(int teams) {
  if (EraValue(Era.EraGamesPerSeason, 1, Season) == 0) LoadLeagueEraTable();
  std::vector<int> baseWins;
  for (int t = 1; t <= teams; ++t) baseWins.push_back(Teams[t - 1].RealWins);
  return PlanDemoSeason(Season, SeasonGames, baseWins);
}

// The schedule of the season's weeks. The names in memory are those of the league just
// written, which the schedule's save needs to tell the teams in use.
bool WriteSchedule(int teams) {
  for (int t = 1; t <= MaxTeamNumber; ++t) League.TeamCityNames[t] = t <= teams ? Teams[t - 1].City : "";
  League.TeamNamesLeagueFolder = Folders.LeagueFolder;
  return WriteDemoSchedule(teams, SeasonGames);
}

// Every team loaded once and saved, so the files hold what the program's own load derives
// (the depth charts and lineups first of all) and a later load and save changes nothing. The
// load's draws come from the demo's own generator, one stream a team, so the bytes never
// depend on the program's dice and the program's dice are left where they were.
// Two rounds: the first load of a freshly written roster derives some values (the in-game
// durability letter) from usage figures that the same load only settles later, so the
// second round is what every later load finds and keeps.
bool LoadAndSaveEveryTeam(int teams) {
  LeagueState& L = League;
  for (int round = 1; round <= 2; ++round) {
    for (int t = 1; t <= teams; ++t) {
      DrawFromSourceScope demoDraws(
          std::make_shared<DemoDiceSource>(LoadSeedBase + static_cast<uint64_t>(round * 1000 + t)));
      L.CurrentTeamNumber = t;
      L.CurrentTeamSlot = BuildSlot;
      L.SlotTeamNumber[BuildSlot] = static_cast<int16_t>(t);
      LoadTeam();
      if (!SaveTeamFiles()) return false;
    }
  }
  return true;
}

// The draft class: fictional rookies in the free-agent pool, as many as the draft's rounds
// need and more. They are built as a team's roster is, in the scratch slot and from
// generators of their own (one a class), after every team has been written: no roster, no
// schedule and no game of the league depends on them. Each is 21 to 23 years old, on no team,
// and marked a rookie.
constexpr uint64_t DraftClassSeedBase = 0xD4AF7C1A5500ULL;

bool WriteDraftClass(int teams, const std::vector<DemoTeamSeason>& seasons, std::set<std::string>& leagueNames) {
  const int perClass = static_cast<int>(std::size(Roster));
  const int classes = std::max(2, teams * DemoLeagueDraftRounds / perClass + 1);
  DemoDice ages(DraftClassSeedBase);
  std::vector<FreeAgentRecords> rookies;
  for (int c = 1; c <= classes; ++c) {
    const int t = (c - 1) % teams + 1;
    DrawFromSourceScope classDraws(std::make_shared<DemoDiceSource>(DraftClassSeedBase + static_cast<uint64_t>(c)));
    BuildRoster(t, seasons[static_cast<std::size_t>(t - 1)], DraftClassSeedBase + static_cast<uint64_t>(c), &leagueNames);
    for (int p = 1; p <= perClass; ++p) {
      FreeAgentRecords rookie = SlotPlayerAsFreeAgent(BuildSlot, p);
      rookie.Id.TeamNumber = AvailableAgentTeam;
      rookie.Id.Age = static_cast<uint8_t>(ages.Between(21, 23));
      rookie.Id.KickReturnerRole = rookie.Id.LongSnapperRole = rookie.Id.HolderRole = 0;
      rookie.Ratings.OriginalTeam = "R";
      rookie.Ratings.TeamAbbreviation = "";
      rookies.push_back(rookie);
    }
  }
  // The pool is written anew: a demo written over an earlier one has its draft class once.
  for (const char* file : {AgentsFileName, AgentsUsageFileName})
    if (FileExists(LeagueFilePath(file)) && !DeleteFile(LeagueFilePath(file))) {
      ReportTeamFileNotWritten(file);
      return false;
    }
  return AppendFreeAgents(rookies);
}

// The draft's settings: seven rounds in the standard order, the team with the fewest wins
// picking first in every round (on equal wins the lower team number first).
bool WriteDraftOrder(int teams, const std::vector<DemoTeamSeason>& seasons) {
  // The draft log in memory is the program's: it is put back as it was once the file is written.
  const auto kept = std::make_unique<DraftLogState>(DraftLog);
  struct PutBack {
    const DraftLogState& kept;
    ~PutBack() { DraftLog = kept; }
  } putBack{*kept};
  LoadDraftLog();
  std::vector<int> order;
  for (int t = 1; t <= teams; ++t) order.push_back(t);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return seasons[static_cast<std::size_t>(a - 1)].Wins < seasons[static_cast<std::size_t>(b - 1)].Wins;
  });
  DraftFields::Rounds() = static_cast<uint8_t>(DemoLeagueDraftRounds);
  DraftFields::DraftStyle() = 2;
  for (int r = 1; r <= DemoLeagueDraftRounds; ++r)
    for (int s = 1; s <= teams; ++s)
      DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(order[static_cast<std::size_t>(s - 1)]);
  return SaveDraftLog();
}

}  // namespace

std::vector<FreeAgentRecords> DemoSeasonPlayers(int seasonYear, uint64_t seed) {
  struct Kept {
    int season = Season, games = SeasonGames;
    double sacks = LeagueSacksPerTeam;
    int team = League.CurrentTeamNumber, slot = League.CurrentTeamSlot;
    ~Kept() {
      Season = season;
      SeasonGames = games;
      LeagueSacksPerTeam = sacks;
      League.CurrentTeamNumber = team;
      League.CurrentTeamSlot = slot;
    }
  } kept;
  if (EraValue(Era.EraGamesPerSeason, 1, DemoLeagueSeason) == 0) LoadLeagueEraTable();
  const int eraGames = EraValueNearest(Era.EraGamesPerSeason, 1, std::clamp(seasonYear, 0, static_cast<int>(EraLastYear)));
  Season = seasonYear;
  SeasonGames = eraGames > 0 ? eraGames : DemoLeagueSeasonGames;
  // Two teams' seasons of that year, so the won-lost records even out; the players are the
  // roster of one of them.
  const int a = static_cast<int>(seed % DemoLeagueMaxTeams) + 1;
  const int b = a % DemoLeagueMaxTeams + 1;
  const std::vector<DemoTeamSeason> seasons = PlanDemoSeason(Season, SeasonGames, {Teams[a - 1].RealWins, Teams[b - 1].RealWins});
  LeagueSacksPerTeam = (seasons[0].SacksMade + seasons[1].SacksMade) / 2.0;
  DrawFromSourceScope draws(std::make_shared<DemoDiceSource>(seed));
  BuildRoster(a, seasons[0], seed);
  std::vector<FreeAgentRecords> players;
  const int perTeam = static_cast<int>(std::size(Roster));
  for (int p = 1; p <= perTeam; ++p) {
    FreeAgentRecords player = SlotPlayerAsFreeAgent(BuildSlot, p);
    player.Id.TeamNumber = AvailableAgentTeam;
    player.Id.KickReturnerRole = player.Id.LongSnapperRole = player.Id.HolderRole = 0;
    player.Ratings.TeamAbbreviation = "";
    players.push_back(player);
  }
  return players;
}

bool WriteDemoLeague(const std::string& leagueFolder, int teams) {
  teams = std::clamp(teams, 1, DemoLeagueMaxTeams);
  std::string folder = leagueFolder;
  if (!EndsWith(folder, "\\")) folder += "\\";
  MakeFolders(folder.substr(0, folder.size() - 1));
  Folders.LeagueFolder = folder;

  LeagueState& L = League;
  const SessionState savedSession = Session;
  const int savedTeam = L.CurrentTeamNumber, savedSlot = L.CurrentTeamSlot;
  Session.GameSessionActive = "N";
  Session.SavingGameSnapshot = "N";
  Session.BulkTeamEditRunning = 0;
  Session.RawModelLoad = "N";

  bool ok = true;
  // Every full name the league's players and its draft class hold.
  std::set<std::string> leagueNames;
  const std::vector<DemoTeamSeason> seasons = PlanSeasons(teams);
  LeagueSacksPerTeam = 0;
  for (const DemoTeamSeason& season : seasons) LeagueSacksPerTeam += season.SacksMade;
  LeagueSacksPerTeam /= static_cast<double>(std::max<std::size_t>(seasons.size(), 1));
  BuildRules();
  if (!WriteCityFile(teams)) {
    ReportTeamFileNotWritten("CITY");
    ok = false;
  }
  for (int t = 1; t <= teams && ok; ++t) {
    L.TeamCityNames[t] = Teams[t - 1].City;
    const DemoTeamSeason& season = seasons[static_cast<std::size_t>(t - 1)];
    BuildTeamRecords(t);
    BuildGamePlan(t);
    BuildRoster(t, season, static_cast<uint64_t>(t), &leagueNames);
    SetRealRecord(t, season);
    L.CurrentTeamNumber = t;
    L.CurrentTeamSlot = BuildSlot;
    L.SlotTeamNumber[BuildSlot] = static_cast<int16_t>(t);
    ok = SaveTeamFiles();
  }
  if (ok && !WriteDivisionFile()) {
    ReportTeamFileNotWritten("DIVISION");
    ok = false;
  }
  if (ok && !SaveLeagueRules()) {
    ReportTeamFileNotWritten("FbRules");
    ok = false;
  }
  if (ok && !WriteSchedule(teams)) {
    ReportTeamFileNotWritten("SKED");
    ok = false;
  }
  ok = ok && LoadAndSaveEveryTeam(teams);
  ok = ok && WriteDraftClass(teams, seasons, leagueNames) && WriteDraftOrder(teams, seasons);

  Session = savedSession;
  L.CurrentTeamNumber = savedTeam;
  L.CurrentTeamSlot = savedSlot;
  return ok;
}

}  // namespace gv
