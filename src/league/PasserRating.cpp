/*
 * Works out a passer rating and a role class for the player the shared League cursor points at,
 * and leaves the results in the global PlayerSummary. The cursor routines check the cursor first,
 * then pass plain values to PasserRatingOfLine and ClassifyPlayerRoleOf, which don't read the
 * cursor and so serve other lines and players too. The cursor must be set before
 * ComputePasserRating or ClassifyPlayerRole runs.
 */
#include "league/PasserRating.h"

#include <algorithm>

#include "league/EraTable.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

PlayerSummaryState PlayerSummary;

namespace {

constexpr double PartLimit = 2.375;  // each of the four parts of the professional formula

double Part(double x) { return std::clamp(x, 0.0, PartLimit); }

// Needs a above 0, which PasserRatingOfLine ensures, since each term divides by it. For 20 of 30
// for 250 yards, 2 touchdowns and 1 interception the terms are 1.833, 1.333, 1.542 and 1.333;
// their sum 6.042 gives 100.69, returned as 100.7.
double ProfessionalRating(double a, double c, double y, double t, double i) {
  const double completions = Part((100 * c / a - 30) * 0.05);
  const double touchdowns = Part(20 * t / a);
  // With no interceptions the term is 9.5 * 0.25 = 2.375, already PartLimit, so only the lower
  // bound needs enforcing.
  const double interceptions = std::max((9.5 - 100 * i / a) * 0.25, 0.0);
  const double yards = Part((y / a - 3) * 0.25);
  const double rating = 100 * (completions + touchdowns + interceptions + yards) / 6;
  // Tenths, a half rounded up.
  return std::max(static_cast<double>(Int(rating * 10 + 0.5)) / 10, 0.0);
}

// The factor that puts a season of a shorter era on the scale of the later seasons.
double SeasonFactor(int season) {
  // A year offset of 0 gives 1850, which leaves the rating unscaled and skips the era lookup.
  if (season < 1920 || season > 2100) return 1;
  if (EraValue(Era.EraGamesPerSeason, 1, season) <= 9) return 1;
  // Each year before 2001 adds 0.007: 1980 gives 1.147, and from 1958 back the cap of 1.3 applies.
  const double factor = season <= 2000 ? 1 + 0.007 * (2001 - season) : 1;
  return std::min(factor, 1.3);
}

bool Valid(int slot, int player, int set) {
  return slot >= 1 && slot <= TeamSlotCount && player >= 1 && player <= RosterSize && set >= 1 &&
         set <= StatSetCount;
}

}  // namespace

double PasserRatingOfLine(double a, double c, double y, double t, double i, bool college) {
  // No attempts (or a negative count of a damaged line) rate 0 under either formula.
  if (a <= 0) return 0;
  return college ? (8.4 * y + 330 * t + 100 * c - 200 * i) / a : ProfessionalRating(a, c, y, t, i);
}

void ComputePasserRating() {
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  const int set = League.CurrentStatSet;
  if (!Valid(s, p, set)) {
    // Zeroing all three keeps the previous player's figures from showing under an invalid cursor.
    PlayerSummary.ComputedStatValue = PlayerSummary.PasserRating = PlayerSummary.EraPasserRating = 0;
    return;
  }
  const PlayerSeasonStats& line = League.SlotPlayerStats[set][s][p];
  const double a = line.PassAttempts;
  const double c = line.PassCompletions;
  const double y = line.PassYards;
  const double t = line.PassTouchdowns;
  const double i = line.PassInterceptions;

  const double rating = PasserRatingOfLine(a, c, y, t, i, Trim(League.SlotTeam[s].TeamType) == "C");
  PlayerSummary.ComputedStatValue = rating;
  PlayerSummary.PasserRating = rating;
  // The year comes from the real-life set even when the rating is of another statistics set.
  const int season = League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset + 1850;
  PlayerSummary.EraPasserRating = rating * SeasonFactor(season);
}

void ClassifyPlayerRole() {
  PlayerSummary.PlayerRoleClass.clear();
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  if (!Valid(s, p, RealStatSet)) {
    PlayerSummary.PlayerRoleClass = "GENERIC";
    return;
  }
  PlayerSummary.PlayerRoleClass =
      ClassifyPlayerRoleOf(League.SlotPlayerIds[s][p], League.SlotPlayerStats[RealStatSet][s][p]);
}

std::string ClassifyPlayerRoleOf(const PlayerIdentity& id, const PlayerSeasonStats& real) {
  std::string o = Trim(id.OffensePosition);
  const std::string d = Trim(id.DefensePosition);
  const int rushes = real.RushAttempts;
  const int catches = real.Receptions;
  const int passes = real.PassAttempts;
  const int defensivePlays = real.Tackles + real.Interceptions;

  // A two-way player is classed by his defence when that is where he mostly played.
  if (!o.empty() && !d.empty()) {
    // Clearing o sends the player to the defensive branch below. A QB, RB, WR or TE needs 3
    // defensive plays and at most 4 rushes, catches and passes together.
    if (!IsOneOf(o, {"QB", "RB", "WR", "TE", "QB-RB", "TE-WR", "QB-WR"})) {
      if (defensivePlays >= 5) o.clear();
    } else if (IsOneOf(o, {"QB", "RB", "WR", "TE", "QB-RB", "TE-WR"}) && rushes + catches + passes <= 4) {
      if (defensivePlays >= 3) o.clear();
    }
  }

  std::string role;
  if (o.empty()) {
    const std::string kicking = Trim(id.SpecialTeamsPosition);
    if (IsOneOf(d, {"DE", "DL", "DT"})) {
      role = "DL";
    } else if (IsOneOf(d, {"DE-LB", "LB", "OLB", "ILB"})) {
      role = "LB";
    } else if (!d.empty()) {
      role = "DB";
    } else if (kicking == "P") {
      role = "P";
    } else if (kicking == "K") {
      role = "K";
    } else if (kicking == "K-P") {
      // Kicks count double against punts and a tie goes to the kicker: 50 kicks against 100 punts
      // give "K".
      role = 2 * (real.ExtraPointsAttempted + real.FieldGoalsAttempted) >= real.Punts ? "K" : "P";
    } else {
      role = "GENERIC";
    }
  } else if (o == "QB") {
    // Both tests must hold: with 400 passes, 41 rushes make a "QB-RUN" and 40 do not.
    role = rushes > 0.1 * passes && rushes >= 20 ? "QB-RUN" : "QB";
  } else if (o == "QB-RB") {
    role = rushes > 0.4 * passes ? "RB" : rushes > 0.2 * passes ? "QB-RUN" : "QB";
  } else if (o == "QB-WR") {
    role = "QB-RUN";
  } else if (o == "RB") {
    role = "RB";
  } else if (IsOneOf(o, {"WR", "TE", "TE-WR"})) {
    role = "WR";
  } else if (o == "RB-WR") {
    role = rushes >= catches ? "RB" : "WR";
  } else if (o == "HB") {
    // An even split makes an HB a "WR", whereas the same split makes an RB-WR an "RB".
    role = catches >= rushes ? "WR" : "RB";
  } else {
    role = "OL";
  }
  return role;
}

const char* StockRoleImageName(const std::string& role) {
  if (role == "QB") return "QbImage";
  if (role == "QB-RUN") return "RunningQbImage";
  if (role == "RB" || role == "QB-RB") return "RbImage";
  if (role == "WR" || role == "QB-WR" || role == "TE") return "WrImage";
  if (role == "OL") return "OLImage";
  if (role == "DL") return "DlImage";
  if (role == "LB") return "LbImage";
  if (role == "DB") return "DbImage";
  if (role == "K") return "KickerImage";
  if (role == "P") return "PunterImage";
  return "GenericImage";
}

}  // namespace gv
