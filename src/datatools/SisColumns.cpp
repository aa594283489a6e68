/*
 * Turns one field of a SIS row into a value in a player's records, choosing the target and
 * conversion by the column's heading. ApplySisColumn takes the name and year headings itself and
 * looks up the rest in one static table, whose entries pair a conversion with a setter. It checks
 * the range before the setter narrows the number, so a field that does not fit leaves its target
 * as it was. Both tools call it column by column on the same record, and some columns build on
 * values stored by earlier ones. Row teams are found apart from this: SisRenamedTeam first, then
 * SisRowTeam on its result.
 */
#include "datatools/SisColumns.h"

#include <functional>
#include <map>

#include "datatools/DataTools.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// How a field is turned into its target.
enum class Conv {
  Byte,    // rounded, 0 to 255
  Int,     // rounded, a 16-bit whole number
  ValInt,  // the field's leading number, rounded, 16-bit (whole for the corrections)
  Capped,  // rounded, at least 0, above 255 stored as 255
  Text,    // cut to the target's width
};

using Setter = std::function<void(SisPlayerRecords&, long long, const std::string&)>;

// The setters take both forms of the value: number columns use the checked whole number, text
// columns the field itself.
struct Column {
  Conv conv;
  bool corrections;  // also applied by the corrections
  Setter set;
};

// The argument is an expression on the lambda's own parameter p, such as p.Real.Games, so that
// name must stay as it is. The cast does no check; it relies on ApplySisColumn having refused
// anything outside 0 to 255.
#define GV_B(field) [](SisPlayerRecords& p, long long v, const std::string&) { field = static_cast<uint8_t>(v); }
// The same for 16-bit targets, negative values included, since yardage can be below zero.
#define GV_I(field) [](SisPlayerRecords& p, long long v, const std::string&) { field = static_cast<int16_t>(v); }

// Built once, at the first call. Headings match exactly, case included, so "rec_YAC" is found only
// in that spelling.
const std::map<std::string, Column>& Columns() {
  static const std::map<std::string, Column> table = {
      {"Games", {Conv::Byte, true, GV_B(p.Real.Games)}},
      {"GamesStarted", {Conv::Byte, true, GV_B(p.Id.GamesStarted)}},
      {"Age", {Conv::Byte, false, GV_B(p.Id.Age)}},
      {"Jersey", {Conv::Byte, false, GV_B(p.Id.UniformNumber)}},
      {"Height", {Conv::Byte, false,
                  [](SisPlayerRecords& p, long long v, const std::string&) {
                    // The file gives the height in inches: 74 is stored as 6 feet, and the next
                    // line takes 72 from 74 to leave 2 inches. The feet must be stored first
                    // because the inches are worked out from them.
                    p.Usage.HeightFeet = static_cast<uint8_t>(Int(static_cast<double>(v) / 12));
                    p.Usage.HeightInches = static_cast<uint8_t>(v - 12 * p.Usage.HeightFeet);
                  }}},
      {"Weight", {Conv::Int, false, GV_I(p.Usage.Weight)}},
      {"College", {Conv::Text, true,
                   [](SisPlayerRecords& p, long long, const std::string& t) { p.Usage.College = RTrim(Left(t, 30)); }}},
      {"DraftYear", {Conv::Int, true, GV_I(p.Usage.DraftYear)}},
      {"DraftRound", {Conv::Byte, true, GV_B(p.Usage.DraftRound)}},
      {"DraftPick", {Conv::Byte, true, GV_B(p.Usage.DraftSlot)}},
      {"OffPlays", {Conv::Int, true, GV_I(p.Usage.OffensivePlays)}},
      {"DefPlays", {Conv::Int, true, GV_I(p.Usage.DefensivePlays)}},
      {"STPlays", {Conv::Capped, true, GV_B(p.Traits.SpecialTeamsPlays)}},
      {"Fumb", {Conv::Byte, true, GV_B(p.Real.Fumbles)}},
      {"ForcedFum", {Conv::Byte, true, GV_B(p.Real.ForcedFumbles)}},
      {"FumRec", {Conv::Byte, true, GV_B(p.Real.FumblesRecovered)}},
      {"FumRecTD", {Conv::Byte, true, GV_B(p.Real.FumbleTouchdowns)}},
      {"Rush_Att", {Conv::Int, true, GV_I(p.Real.RushAttempts)}},
      {"Rush_Yd", {Conv::Int, true, GV_I(p.Real.RushYards)}},
      {"Rush_TD", {Conv::Byte, true, GV_B(p.Real.RushTouchdowns)}},
      {"Rush_Lg", {Conv::Int, true, GV_I(p.Real.RushLong)}},
      {"Rec_Rec", {Conv::Byte, true, GV_B(p.Real.Receptions)}},
      {"Rec_Drops", {Conv::Byte, true, GV_B(p.Real.Drops)}},
      {"Rec_Yd", {Conv::Int, true, GV_I(p.Real.ReceivingYards)}},
      {"rec_YAC", {Conv::Int, true, GV_I(p.Real.YardsAfterCatch)}},
      {"Rec_Lg", {Conv::Int, true, GV_I(p.Real.ReceivingLong)}},
      {"Rec_TD", {Conv::Byte, true, GV_B(p.Real.ReceivingTouchdowns)}},
      {"Pass_Att", {Conv::ValInt, true, GV_I(p.Real.PassAttempts)}},
      {"Pass_Comp", {Conv::ValInt, true, GV_I(p.Real.PassCompletions)}},
      {"Pass_Int", {Conv::Byte, true, GV_B(p.Real.PassInterceptions)}},
      {"Pass_Yd", {Conv::Int, true, GV_I(p.Real.PassYards)}},
      {"Pass_Lg", {Conv::Int, true, GV_I(p.Real.PassLong)}},
      {"Pass_TD", {Conv::Byte, true, GV_B(p.Real.PassTouchdowns)}},
      {"Times_Sacked", {Conv::Byte, true, GV_B(p.Real.TimesSacked)}},
      {"SoloTackles", {Conv::Byte, true, GV_B(p.Real.Tackles)}},
      // Added to the solo tackles already stored; the sum is checked against the byte.
      {"AssistedTackles", {Conv::Byte, true, GV_B(p.Real.Tackles)}},
      {"Stuffs", {Conv::Byte, true, GV_B(p.Real.Stuffs)}},
      {"Sacks", {Conv::Byte, true, GV_B(p.Real.Sacks)}},
      {"Pass_Defensed", {Conv::Byte, true, GV_B(p.Real.PassesDeflected)}},
      {"Int", {Conv::Byte, true, GV_B(p.Real.Interceptions)}},
      {"Int_RetYd", {Conv::Int, true, GV_I(p.Real.InterceptionYards)}},
      {"Int_RetLg", {Conv::Int, true, GV_I(p.Real.InterceptionLong)}},
      {"Int_RetTD", {Conv::Byte, true, GV_B(p.Real.InterceptionTouchdowns)}},
      {"K_Ret", {Conv::Byte, true, GV_B(p.Real.KickReturns)}},
      {"K_RetYd", {Conv::Int, true, GV_I(p.Real.KickReturnYards)}},
      {"K_RetLg", {Conv::Int, true, GV_I(p.Real.KickReturnLong)}},
      {"K_RetTD", {Conv::Byte, true, GV_B(p.Real.KickReturnTouchdowns)}},
      {"P_Ret", {Conv::Int, true, GV_I(p.Real.PuntReturns)}},
      {"P_RetYd", {Conv::Int, true, GV_I(p.Real.PuntReturnYards)}},
      {"P_RetLg", {Conv::Int, true, GV_I(p.Real.PuntReturnLong)}},
      {"P_RetFairCatch", {Conv::Byte, true, GV_B(p.Real.FairCatches)}},
      {"P_RetTD", {Conv::Byte, true, GV_B(p.Real.PuntReturnTouchdowns)}},
      {"Xpt_Att", {Conv::Byte, true, GV_B(p.Real.ExtraPointsAttempted)}},
      {"Xpt_Made", {Conv::Byte, true, GV_B(p.Real.ExtraPointsMade)}},
      {"FG_Att", {Conv::Byte, true, GV_B(p.Real.FieldGoalsAttempted)}},
      {"FG_Made", {Conv::Byte, true, GV_B(p.Real.FieldGoalsMade)}},
      {"FG40FGA", {Conv::Byte, true, GV_B(p.Real.FieldGoalsAttempted40s)}},
      {"FG40FGM", {Conv::Byte, true, GV_B(p.Real.FieldGoalsMade40s)}},
      {"FG50FGA", {Conv::Byte, true, GV_B(p.Real.FieldGoalsAttempted50Plus)}},
      {"FG50FGM", {Conv::Byte, true, GV_B(p.Real.FieldGoalsMade50Plus)}},
      {"FGLg", {Conv::Byte, true, GV_B(p.Real.FieldGoalLong)}},
      {"Punts", {Conv::Byte, true, GV_B(p.Real.Punts)}},
      {"PuntLg", {Conv::Int, true, GV_I(p.Real.PuntLong)}},
      {"PuntBlck", {Conv::Byte, true, GV_B(p.Real.PuntsBlocked)}},
      {"PuntTBack", {Conv::Byte, true, GV_B(p.Real.PuntTouchbacks)}},
      {"Punt_in20", {Conv::Byte, true, GV_B(p.Real.PuntsInside20)}},
      {"Punt_#Ret", {Conv::Byte, true, GV_B(p.Real.PuntReturnsAllowed)}},
      {"Punt_RetYd", {Conv::Int, true, GV_I(p.Real.PuntReturnYardsAllowed)}},
      {"PuntYds", {Conv::Int, true, GV_I(p.Real.PuntYards)}},
      {"Penalties", {Conv::Byte, true, GV_B(p.Usage.Penalties)}},
      // The non-positive runs: the rushing attempts less this value (checked against the byte).
      {"PositiveRuns", {Conv::Byte, true, GV_B(p.Real.BadRuns)}},
      {"Runs_10Yards", {Conv::Byte, true, GV_B(p.Real.Rushes10Plus)}},
      {"Runs_25Yards", {Conv::Byte, true, GV_B(p.Real.Rushes25Plus)}},
      {"Rec_25Yards", {Conv::Byte, true, GV_B(p.Real.Receptions25Plus)}},
      {"Runs_50Yards", {Conv::Byte, true, GV_B(p.Real.Rushes50Plus)}},
      {"Rec_50Yards", {Conv::Byte, true, GV_B(p.Real.Receptions50Plus)}},
      {"Pass_25Yards", {Conv::Byte, true, GV_B(p.Real.Passes25Plus)}},
      {"Pass_50Yards", {Conv::Byte, true, GV_B(p.Real.Passes50Plus)}},
  };
  return table;
}

#undef GV_B
#undef GV_I

// The callers put the file and row number in front of this text, so it names only the column and
// the field as written.
std::string BadField(const std::string& heading, const std::string& field) {
  return "column \"" + heading + "\" holds \"" + field + "\"";
}

}  // namespace

// A false return leaves the fields applied before it in the record. Both tools therefore run every
// row through a separate record before they write to the league.
bool ApplySisColumn(const std::string& heading, const std::string& field, SisColumnSet set,
                    int seasonYearOffset, SisPlayerRecords& player, std::string& error) {
  // For the corrections these three headings go on to the table, which has no entry for them, so
  // names and season year stay unchanged.
  if (set == SisColumnSet::Import) {
    if (heading == "LastName") {
      std::string last = Trim(field);
      // "Smith Jr" becomes "Smith Jr." before the cut to 20 characters, so the full name and the
      // short name both carry the period if it fits.
      if (Right(last, 3) == " Jr") last += ".";
      player.Id.FullName = RTrim(Left(last, 20));
      player.Id.ShortName = RTrim(Left(last, 10));
      return true;
    }
    if (heading == "FirstName") {
      // Appends to the last name already stored, giving "Smith Jr.,John", so the last name's
      // column has to be applied first. Applied the other way round, the last name would overwrite
      // the first.
      player.Id.FullName = RTrim(Left(Trim(player.Id.FullName) + "," + field, 20));
      return true;
    }
    if (heading == "Year") {
      player.Real.SeasonYearOffset = static_cast<uint8_t>(seasonYearOffset);
      return true;
    }
  }
  const auto it = Columns().find(heading);
  // An unknown heading counts as success, which lets a caller handle "Position" itself after this
  // call.
  if (it == Columns().end()) return true;
  const Column& column = it->second;
  if (set == SisColumnSet::Corrections && !column.corrections) return true;
  if (column.conv == Conv::Text) {
    column.set(player, 0, field);
    return true;
  }
  double value = 0;
  // Only the import reads these columns leniently, with "NULL" as 0. For the corrections the same
  // columns must pass ProviderNumber like the other numbers.
  if (column.conv == Conv::ValInt && set == SisColumnSet::Import) {
    value = Trim(field) == "NULL" ? 0 : Val(field);
  } else if (!ProviderNumber(field, true, value)) {
    error = BadField(heading, field);
    return false;
  }
  long long v = RoundEven(value);
  // With 60 solo tackles stored and 30 assisted, 90 goes on to the range check. The solo column
  // must come earlier in the row, since its setter replaces the total.
  if (heading == "AssistedTackles") v += player.Real.Tackles;
  // With 200 attempts and 170 positive runs, 30 is stored. The attempts must already be applied:
  // against 0 attempts the result would be -170 and the row refused.
  if (heading == "PositiveRuns") v = player.Real.RushAttempts - v;
  const bool byteTarget = column.conv == Conv::Byte || column.conv == Conv::Capped;
  // Only the upper end is capped: 300 becomes 255, while a negative value still fails the check
  // below.
  if (column.conv == Conv::Capped && v > 255) v = 255;
  const bool fits = byteTarget ? (v >= 0 && v <= 255) : (v >= -32768 && v <= 32767);
  if (!fits) {
    error = BadField(heading, field);
    return false;
  }
  column.set(player, v, field);
  return true;
}

// Only the whole text is matched; any other team text comes back unchanged. The new forms tell
// apart two teams whose city alone would be the same.
std::string SisRenamedTeam(const std::string& teamText) {
  static const std::map<std::string, std::string> renames = {
      {"Los Angeles Rams", "Los Angeles (N)"},
      {"Los Angeles Chargers", "Los Angeles (A)"},
      {"New York Giants", "New York (N)"},
      {"New York Jets", "New York (A)"},
  };
  const auto it = renames.find(teamText);
  return it == renames.end() ? teamText : it->second;
}

int SisRowTeam(const std::string& teamText) {
  int team = 0;
  for (int t = 1; t <= SisLastTeam; ++t) {
    const std::string city = RTrim(League.TeamCityNames[t]);
    if (teamText == "Tot") {
      // Set on each pass whatever the city, so no location name can take the place of the total
      // row's team.
      team = SisTotalRowTeam;
    } else if (city.size() > 2 && teamText.compare(0, city.size(), city) == 0) {
      team = t;
    }
  }
  return team;
}

}  // namespace gv
