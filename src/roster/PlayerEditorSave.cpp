// The player editor's Save: the confirmation of a Replay or Game line, every check of the
// boxes (one message, the last failing check's), the new player's roster slot, the stores and
// the team game totals after a Game-line edit.
#include <algorithm>
#include <functional>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerEditorFields.h"

namespace gv {

// This one table serves both passes over the statistics boxes: CheckBoxes takes each field's
// limits from it and StoreBoxes writes each field through it. The overload of EditorStatBox is
// chosen by the type of the member pointer, so the limits follow the field's declared width. A new
// box needs only a row here.
const std::vector<EditorStatBox>& EditorStatBoxes() {
  using S = PlayerSeasonStats;
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  // The order of rows matters for messages: when two boxes are out of range, the later row's group
  // is the one reported.
  static const std::vector<EditorStatBox> boxes = {
      {"GText", "Games", &S::Games},
      {"FMNOTEXT", "Fumbles", &S::Fumbles},
      {"FMRCTEXT", "Fumbles", &S::FumblesRecovered},
      {"FMTDTEXT", "Fumbles", &S::FumbleTouchdowns},
      {"FFText", "FF", &S::ForcedFumbles},
      {"RNATText", "Rushing", &S::RushAttempts},
      {"RNYDText", "Rushing", &S::RushYards},
      {"RNLGTEXT", "Rushing", &S::RushLong},
      {"RNTDText", "Rushing", &S::RushTouchdowns},
      {"RNFDTEXT", "Rushing", &S::RushFirstDowns},
      {"RN10TEXT", "Rushing", &S::Rushes10Plus},
      {"CANOText", "Receiving", &S::Receptions},
      {"CAYDTEXT", "Receiving", &S::ReceivingYards},
      {"CALGTEXT", "Receiving", &S::ReceivingLong},
      {"CATDText", "Receiving", &S::ReceivingTouchdowns},
      {"CADROPTEXT", "Receiving", &S::Drops},
      {"CARACTEXT", "Receiving", &S::YardsAfterCatch},
      {"CAFDTEXT", "Receiving", &S::ReceivingFirstDowns},
      {"CA25TEXT", "Receiving", &S::Receptions25Plus},
      {"PAATTEXT", "Passing", &S::PassAttempts},
      {"PACMText", "Passing", &S::PassCompletions},
      {"PAYDText", "Passing", &S::PassYards},
      {"PALGTEXT", "Passing", &S::PassLong},
      {"PAINTEXT", "Passing", &S::PassInterceptions},
      {"PATDText", "Passing", &S::PassTouchdowns},
      {"PASKTEXT", "Passing", &S::TimesSacked},
      {"PABADTEXT", "Passing", &S::BadPasses},
      {"PA25TEXT", "Passing", &S::Passes25Plus},
      {"KRNOTEXT", "Kick Ret", &S::KickReturns},
      {"KRYDTEXT", "Kick Ret", &S::KickReturnYards},
      {"KRLGTEXT", "Kick Ret", &S::KickReturnLong},
      {"KRTDTEXT", "Kick Ret", &S::KickReturnTouchdowns},
      {"PRNOTEXT", "Punt Ret", &S::PuntReturns},
      {"PRFCTEXT", "Punt Ret", &S::FairCatches},
      {"PRYDTEXT", "Punt Ret", &S::PuntReturnYards},
      {"PRLGTEXT", "Punt Ret", &S::PuntReturnLong},
      {"PRTDTEXT", "Punt Ret", &S::PuntReturnTouchdowns},
      {"XPATEXT", "Kicking", &S::ExtraPointsAttempted},
      {"XPMTEXT", "Kicking", &S::ExtraPointsMade},
      {"FGATEXT", "Kicking", &S::FieldGoalsAttempted},
      {"FGMText", "Kicking", &S::FieldGoalsMade},
      {"FGLTEXT", "Kicking", &S::FieldGoalLong},
      {"PTNOTEXT", "Punt", &S::Punts},
      {"PTYDTEXT", "Punt", &S::PuntYards},
      {"PTLGTEXT", "Punt", &S::PuntLong},
      {"PTTBTEXT", "Punt", &S::PuntTouchbacks},
      {"PTBKTEXT", "Punt", &S::PuntsBlocked},
      {"PTIN20TEXT", "Punt", &S::PuntsInside20},
      {"PTNOALTEXT", "Punt", &S::PuntReturnsAllowed},
      {"PTYDALTEXT", "Punt", &S::PuntReturnYardsAllowed},
      {"TKText", "Defense", &S::Tackles},
      {"SKText", "Defense", &S::Sacks},
      {"SKYDSTEXT", "Defense", &S::SackYards},
      {"DEFLECTTEXT", "Defense", &S::PassesDeflected},
      {"HURRYTEXT", "Defense", &S::Hurries},
      {"STUFTEXT", "Defense", &S::Stuffs},
      {"STUFYDSTEXT", "Defense", &S::StuffYards},
      {"SFTEXT", "Defense", &S::Safeties},
      {"INNOText", "Ints", &S::Interceptions},
      {"INYDTEXT", "Ints", &S::InterceptionYards},
      {"INLGTEXT", "Ints", &S::InterceptionLong},
      {"INTDTEXT", "Ints", &S::InterceptionTouchdowns},
  };
  return boxes;
}

namespace {

// A box's value as a field stores it: the number at the start of the text, rounded half to even.
long long Value(const std::string& name) { return RoundEven(Val(EditorBox(name))); }
// Blanks alone count as empty, so a box with only spaces fails the required-name checks just as an
// untouched one does.
bool Empty(const std::string& name) { return Trim(EditorBox(name)).empty(); }
// Only trailing blanks go. "QB " is read as "QB", but " QB" keeps its leading blank, matches no
// code and is refused as an invalid position.
std::string Position(const std::string& name) { return RTrim(EditorBox(name)); }

// Compares the whole text exactly, case included: "qb" is not "QB". Empty text matches none of the
// lists used here, so callers test for it separately where a blank is allowed.
bool OneOf(const std::string& text, std::initializer_list<const char*> codes) {
  return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return text == c; });
}

// Shared by the run block and pass block checks, so both use the same set of codes for a lineman.
bool IsLineman(const std::string& o) { return OneOf(o, {"C", "G", "T", "C-G", "C-T", "OL", "G-T"}); }

// Grades of the older 1-to-5 scale.
uint8_t FivePointGrade(long long v) { return static_cast<uint8_t>(std::clamp<long long>(Int(v / 2.0 + 0.5), 1, 5)); }

// A negative value becomes "0" in its box.
void NoNegative(const std::string& name) {
  // The correction is written to the box itself, so it stays there even when another check then
  // refuses the save.
  if (Value(name) < 0) EditorBox(name) = "0";
}

// The checks in their order; the message of the last one that fails, empty when all pass.
std::string CheckBoxes() {
  // Each failure overwrites the one before, and no check returns early. The later steps therefore
  // still run after a failure, including those that correct boxes.
  std::string message;
  const auto fail = [&message](const std::string& text) { message = text; };
  // Both limits are included and the test sees the rounded value. For limits 1 to 10, a typed 10.5
  // rounds to 10 and passes, while 0.5 rounds to 0 and fails.
  const auto within = [](const std::string& name, long long lo, long long hi) {
    const long long v = Value(name);
    return v >= lo && v <= hi;
  };
  // Widths of the fields no named check covers: a value the field cannot hold is refused, never
  // cut or wrapped.
  if (!within("HeightFtText", 0, 255) || !within("HeightInText", 0, 255)) fail("Height must be 0-255");
  if (!within("WeightText", 0, 32767)) fail("Weight must be 0-32767");
  if (!within("UniformText", 0, 255)) fail("Uniform number must be 0-255");
  // Only the upper limit is tested. A negative number passes, and StoreBoxes then leaves the
  // player's stored injury unchanged.
  if (Value("CurrentInjury") > 99) fail("Current injury must be 0-99");
  if (!within("DURABILITYTEXT", 0, 255)) fail("Durability must be 0-255");
  if (!within("KOAJTEXT", -32768, 32767)) fail("Kick return adjustment must be -32768 to 32767");
  // No lower limit is needed at this point, because step 11 turns negative ratings into "0" before
  // anything is stored.
  for (const char* name : {"DFRNTEXT", "DFPSTEXT", "DFRHTEXT"})
    if (Value(name) > 255) fail("Defensive ratings must be 0-255");
  // These limits are only what the field can hold: a byte field takes 0 to 255, a signed 16-bit
  // one -32768 to 32767. Without this loop the casts in EditorStatBox::Set would change a larger
  // number, for example 300 into 44 in a byte.
  for (const EditorStatBox& box : EditorStatBoxes())
    if (!within(box.Name, box.Lowest(), box.Highest()))
      fail("Invalid " + std::string(box.Group) + " stats: " + std::to_string(box.Lowest()) + " to " +
           std::to_string(box.Highest()));
  // 2.
  if (!within("StCoverageText", 0, 3)) fail("Invalid ST Coverage Rating");
  // 3. to 5.
  const long long attempts = Value("PAATTEXT"), completions = Value("PACMText");
  // The three passing checks tie the boxes together. With 20 attempts and 12 completions, 8 passes
  // are left, so 9 interceptions fail, and so do 13 touchdowns because each needs a completion.
  if (completions > attempts) fail("Invalid passing stats");
  if (Value("PAINTEXT") > attempts - completions) fail("Invalid passing stats");
  if (Value("PATDText") > completions) fail("Invalid passing stats");
  // 6. to 9.
  if (!within("SHORTTEXT", 1, 10)) fail("Short yardage rating must be 1-10");
  if (!within("BREAKTEXT", 1, 10)) fail("Breakaway rating must be 1-10");
  // The box is compared untrimmed, so "B " with a trailing blank is refused, as is an empty box.
  if (!OneOf(EditorBox("STYLETEXT"), {"I", "O", "B", "Q"})) fail("Rushing style must be B,O,I, or Q");
  if (!within("KOAVTEXT", 40, 75)) fail("Kickoff distance must be 40-75");
  // 10. Run block by offensive position.
  const std::string offense = Position("POText");
  // This must come before the value is read. From here on run is at least 0, which is why most
  // branches below test only an upper limit.
  NoNegative("BKRTEXT");
  const long long run = Value("BKRTEXT");
  if (IsLineman(offense)) {
    if (run > 11) fail("Lineman must have a run block rating from 0-11");
  } else if (OneOf(offense, {"QB", "QB-RB", "QB-WR"})) {
    if (run > 2) fail("QB's must have a run block rating from 0-2");
  } else if (OneOf(offense, {"RB", "RB-WR"})) {
    if (run > 7) fail("Running Backs must have a run block rating from 0-7");
  } else if (OneOf(offense, {"TE", "TE-WR", "HB"})) {
    // The only run block branch with a lower limit. A typed -3 has already become "0" and so fails
    // here instead of being accepted.
    if (run < 1 || run > 7) fail("Tight Ends must have run block ratings from 1-7");
  } else if (offense == "WR") {
    if (run > 1) fail("Receivers must have run block ratings from 0-1");
  } else {
    // Reached with no offensive position, or with a code not listed above. The rating is reset
    // instead of refused; an unknown code is still reported by the position check further down.
    EditorBox("BKRTEXT") = "0";
  }
  // 11.
  for (const char* name : {"DFRNTEXT", "DFPSTEXT", "DFRHTEXT"}) NoNegative(name);
  // Runs after the negative values are cleared, so the box shows what will be stored. StoreBoxes
  // applies the same rule again to the stored position.
  if (OneOf(Position("PDText"), {"DE", "DL", "DT"})) EditorBox("DFPSTEXT") = "0";
  // 12. Pass block by offensive position.
  NoNegative("BKPTEXT");
  const long long pass = Value("BKPTEXT");
  if (IsLineman(offense)) {
    if (pass > 11) fail("Lineman must have a pass block rating from 0-11");
  } else if (OneOf(offense, {"RB", "RB-WR"})) {
    if (pass > 5) fail("Running Backs must have a pass block rating from 1-5");
  } else if (OneOf(offense, {"TE", "TE-WR", "HB"})) {
    if (pass > 7) fail("Tight Ends must have a pass block rating from 1-7");
  } else {
    // Unlike the run block step, there is no branch for quarterbacks or receivers, so "QB",
    // "QB-RB", "QB-WR" and "WR" land here and their pass block rating becomes 0.
    EditorBox("BKPTEXT") = "0";
  }
  // 13. The catch rating runs to 13; a higher one is refused rather than dropped unseen.
  NoNegative("RecRateText");
  if (Value("RecRateText") > 13) fail("Catch rating must be 0-13");
  // 14. to 17.
  const std::string special = Position("PSText"), defense = Position("PDText");
  // A blank passes in each of the three position checks, since a player may lack a role in any one
  // of them. The test after them demands that at least one box is filled.
  if (!special.empty() && !OneOf(special, {"ALL", "RET", "K", "P", "K-P", "PR", "KR"}))
    fail("Invalid Special Teams Position");
  if (!defense.empty() &&
      !OneOf(defense, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "CB", "S", "LB-S"}))
    fail("Invalid Defensive Position");
  if (!offense.empty() && !OneOf(offense, {"HB", "QB", "RB", "TE", "RB-WR", "WR", "TE-WR", "QB-WR", "QB-RB", "C",
                                           "G", "T", "C-G", "C-T", "OL", "G-T"}))
    fail("Invalid Offensive Position");
  if (Empty("POText") && Empty("PDText") && Empty("PSText")) fail("Every Player Must Have At Least One Position");
  // 18. to 20.
  if (Empty("STEXT")) fail("A Short Name Must Be Entered");
  // The default goes into the box before the salary limits are tested, and 100 lies within both of
  // them, so an empty salary does not stop the save.
  if (Empty("SalaryText")) EditorBox("SalaryText") = "100";
  // SalaryValue picks which limit applies, and StoreBoxes uses the same setting to pick the field
  // that receives the number. With a setting other than 0 or 1 the salary is neither checked nor
  // stored.
  if (LeagueRules.SalaryValue == 0 && !within("SalaryText", 0, 32000)) fail("Salary must be 0-32000");
  if (LeagueRules.SalaryValue == 1 && !within("SalaryText", 0, 999999999)) fail("Salary must be 0-999999999");
  if (Empty("FTEXT")) fail("A Full Name Must Be Entered");
  // As the last failure wins, a missing full name hides the others: with uniform number 300 and no
  // full name, the user sees only the name message, and the uniform message on the next attempt.
  return message;
}

// The lowest roster slot that is free (team number 0); 0 when there is none. A slot kept at
// 255 for the statistics of a player who left is never taken.
int FreeRosterSlot(int s) {
  // Slots count from 1, which leaves 0 free to mean that the roster is full. The caller must test
  // for it before using the result as an index.
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[s][p].TeamNumber == 0) return p;
  return 0;
}

// A new player's group: every record cleared, then the starting values.
void StartNewPlayer(int s, int p, int team) {
  // ClearPlayerGroup does not touch the two depth charts, so they are zeroed separately below.
  // Otherwise the new player would take over the entries of whoever held the slot before.
  ClearPlayerGroup(s, p);
  League.DepthCharts[s][p].Fill(0);
  League.DefenseDepthCharts[s][p].Fill(0);
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  id.Raw[91] = id.Raw[92] = id.Raw[93] = 3;
  id.Active = 0;
  // This claims the slot: FreeRosterSlot treats team number 0 as free, and RebuildTeamGameTotals
  // counts only players whose number equals the team's.
  id.TeamNumber = static_cast<uint8_t>(team);
}

// The stores of checks 1, 2 and 13: original team, coverage and catch rating.
void StoreCheckedValues(int s, int p) {
  // CheckBoxes has to pass first. It holds coverage to 0-3 and the catch rating to 0-13, so the
  // byte casts below lose nothing. The original team has no check and is cut to three characters.
  League.SlotPlayerRatings[s][p].OriginalTeam = Left(Trim(EditorBox("OriginalTeamText")), 3);
  League.SlotPlayerUsage[s][p].CoverageRating = static_cast<uint8_t>(Value("StCoverageText"));
  League.SlotPlayerRatings[s][p].ReceivingRating = static_cast<uint8_t>(Value("RecRateText"));
}

// Step 27: the full name split at its first comma; a blank after the comma stays at the start
// of the first name and further commas are dropped.
void SplitFullName(int s, int p) {
  // "Smith, John" gives last name "Smith" and first name " John". "Smith, John, Jr" gives " John
  // Jr" as the first name. Without a comma the whole text becomes the last name and the first name
  // is empty.
  std::string last, first;
  bool afterComma = false;
  for (char c : Trim(League.SlotPlayerIds[s][p].FullName)) {
    if (c == ',') {
      afterComma = true;
      continue;
    }
    (afterComma ? first : last) += c;
  }
  League.PlayerFirstNames[s][p] = first;
  League.PlayerLastNames[s][p] = last;
}

// Expects that CheckBoxes has passed and that s, p and set are valid indexes. The references point
// into the league's records, so each assignment takes effect at once and there is no way back from
// here. Boxes that CheckBoxes does not cover, such as age, draft, starts and plays, are tested
// here.
void StoreBoxes(int s, int p, int set) {
  PlayerIdentity& id = League.SlotPlayerIds[s][p];
  PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  PlayerSeasonStats& line = League.SlotPlayerStats[set][s][p];
  // Used for values that were not checked before. Out of range, they are mostly skipped without a
  // message and the stored number stays, so a draft round of 120 keeps the old round.
  const auto inRange = [](long long v, long long lo, long long hi) { return v >= lo && v <= hi; };
  // 1. and 2.
  id.FullName = Left(RTrim(EditorBox("FTEXT")), 20);
  id.ShortName = Left(RTrim(EditorBox("STEXT")), 10);
  League.PlayerNicknames[s][p] = Left(Trim(EditorBox("NicknameText")), 20);
  usage.College = Left(Trim(EditorBox("CollegeText")), 30);
  ratings.Contract = Left(Trim(EditorBox("ContractText")), 6);
  // 3. and 4.
  if (inRange(Value("DraftRoundText"), 0, 99)) usage.DraftRound = static_cast<uint8_t>(Value("DraftRoundText"));
  if (inRange(Value("DraftSlotText"), 0, 99)) usage.DraftSlot = static_cast<uint8_t>(Value("DraftSlotText"));
  usage.HeightFeet = static_cast<uint8_t>(Value("HeightFtText"));
  usage.HeightInches = static_cast<uint8_t>(Value("HeightInText"));
  usage.Weight = static_cast<int16_t>(Value("WeightText"));
  id.UniformNumber = static_cast<uint8_t>(Value("UniformText"));
  // 5.
  League.PlayerShortNames[s][p] = id.ShortName;
  // Holds the whole name only for the moment; SplitFullName at the end of this function replaces
  // it with the part before the comma.
  League.PlayerLastNames[s][p] = id.FullName;
  // 6.
  const std::string penalty = Trim(EditorBox("PenaltyText"));
  // The penalty letter is not among the checks of CheckBoxes. Other text brings up a message and
  // keeps the old letter, while the rest of the save goes on.
  if (penalty.empty() || penalty == "+" || penalty == "-") {
    id.PenaltyLetter = penalty;
  } else {
    ShowMessage("Invalid Penalty Rating. Must be +, - or blank", "Invalid Rating!");
  }
  // 7.
  if (LeagueRules.SalaryValue == 0) id.Salary = static_cast<int32_t>(Value("SalaryText"));
  else if (LeagueRules.SalaryValue == 1) usage.SalaryCopy = static_cast<int32_t>(Value("SalaryText"));
  // 8. and 9.
  if (inRange(Value("AGEText"), 0, 99)) id.Age = static_cast<uint8_t>(Value("AGEText"));
  // The longest accepted codes, such as "DE-LB" or "QB-WR", have five characters, so the cut to
  // five shortens no valid position.
  id.OffensePosition = Left(RTrim(EditorBox("POText")), 5);
  id.DefensePosition = Left(RTrim(EditorBox("PDText")), 5);
  id.SpecialTeamsPosition = Left(RTrim(EditorBox("PSText")), 5);
  id.RushingStyle = Left(EditorBox("STYLETEXT"), 1);
  // 10. to 12.
  traits.Breakaway = static_cast<uint8_t>(Value("BREAKTEXT"));
  // The 1-to-10 rating is halved and rounded up at the half: 7 gives Int(4.0) = 4, and 10 gives
  // Int(5.5) = 5.
  id.BreakawayFivePoint = FivePointGrade(traits.Breakaway);
  traits.ShortYardage = static_cast<uint8_t>(Value("SHORTTEXT"));
  id.ShortYardageFivePoint = FivePointGrade(traits.ShortYardage);
  const std::string durability = Trim(EditorBox("DURABILITYTEXT"));
  traits.Durability = static_cast<uint8_t>(Value("DURABILITYTEXT"));
  id.DurabilityFivePoint = FivePointGrade(traits.Durability);
  // The sign at the end of the durability text sets the trend and the number before it the rating:
  // "7+" stores 7 with 'e', "7-" stores 7 with 'c', and a plain "7" stores 7 with 'd'.
  traits.DurabilityTrend = 'd';
  if (!durability.empty() && durability.back() == '+') traits.DurabilityTrend = 'e';
  if (!durability.empty() && durability.back() == '-') traits.DurabilityTrend = 'c';
  // 13. to 15.
  ratings.RunBlocking = static_cast<uint8_t>(Value("BKRTEXT"));
  ratings.PassBlocking = static_cast<uint8_t>(Value("BKPTEXT"));
  ratings.RunDefense = static_cast<uint8_t>(Value("DFRNTEXT"));
  ratings.PassDefense = static_cast<uint8_t>(Value("DFPSTEXT"));
  const std::string defense = Trim(id.DefensePosition);
  if (OneOf(defense, {"DE", "DT", "DL"})) ratings.PassDefense = 0;
  // Linebackers are capped without a message: a typed 5 is stored as 3. "DE-LB" and "LB-S" are in
  // neither list and keep the typed number.
  if (OneOf(defense, {"LB", "OLB", "ILB"}) && ratings.PassDefense > 3) ratings.PassDefense = 3;
  ratings.PassRush = static_cast<uint8_t>(Value("DFRHTEXT"));
  // 16. to 18.
  id.KickoffAverage = static_cast<uint8_t>(Value("KOAVTEXT"));
  id.KickoffAdjust = static_cast<int16_t>(Value("KOAJTEXT"));
  line.Games = static_cast<uint8_t>(Value("GText"));
  if (Value("CurrentInjury") >= 0) id.CurrentInjury = static_cast<uint8_t>(Value("CurrentInjury"));
  // 19. to 21.
  const long long startsOff = Value("StartsOffText"), startsDef = Value("StartsDefText");
  const long long playsOff = Value("PlaysOffText"), playsDef = Value("PlaysDefText");
  // The real line has a single starts field, which takes the larger valid count: 12 on offense and
  // 9 on defense store 12, while 120 and 9 store 9. If both are out of range, 0 is stored. The
  // replay line keeps the two counts apart, and a Game line stores no starts or plays.
  if (set == RealStatSet) {
    long long starts = 0;
    if (inRange(startsOff, 0, 99)) starts = startsOff;
    if (inRange(startsDef, 0, 99) && startsDef > starts) starts = startsDef;
    id.GamesStarted = static_cast<uint8_t>(starts);
    if (inRange(playsOff, 0, 1999)) usage.OffensivePlays = static_cast<int16_t>(playsOff);
    if (inRange(playsDef, 0, 1999)) usage.DefensivePlays = static_cast<int16_t>(playsDef);
  } else if (set == ReplayStatSet) {
    if (inRange(startsOff, 0, 99)) traits.StartsOnOffense[0] = static_cast<uint8_t>(startsOff);
    if (inRange(startsDef, 0, 99)) traits.StartsOnDefense[0] = static_cast<uint8_t>(startsDef);
    if (inRange(playsOff, 0, 1999)) traits.PlaysOnOffense[0] = static_cast<int16_t>(playsOff);
    if (inRange(playsDef, 0, 1999)) traits.PlaysOnDefense[0] = static_cast<int16_t>(playsDef);
  }
  // 22.
  if (id.CurrentInjury != 0 && Trim(traits.InjuryKindLetter).empty()) traits.InjuryKindLetter = "q";
  // 23.
  for (const EditorStatBox& box : EditorStatBoxes())
    if (std::string(box.Name) != "GText") box.Set(line, Value(box.Name));
  // 24. and 25.
  double best = ratings.PassDefense;
  // Pass rush can stand in for pass defense at 45 percent of its value. With run defense 6, pass
  // defense 2 and pass rush 8, best becomes 3.6 and overall is Int(5.1 + 3.6 + 0.5) = 9.
  if (best < 0.45 * ratings.PassRush) best = 0.45 * ratings.PassRush;
  long long overall = Int(0.85 * ratings.RunDefense + best + 0.5);
  overall = std::max<long long>({overall, ratings.RunDefense, ratings.PassDefense});
  // Two ratings near 255 would add up to more than a byte holds, so the sum is capped before the
  // cast.
  ratings.OverallDefense = static_cast<uint8_t>(std::min<long long>(overall, 255));
  // Comes after the overall rating is worked out and before the base copies are made, so a player
  // without a defensive position ends with 0 in both.
  if (defense.empty()) ratings.RunDefense = ratings.PassDefense = ratings.PassRush = ratings.OverallDefense = 0;
  // 26.
  id.RunDefenseBase = ratings.RunDefense;
  // The base values are copied last, so they carry the limits applied above and not the raw
  // numbers from the boxes.
  id.PassDefenseBase = ratings.PassDefense;
  id.PassRushBase = ratings.PassRush;
  id.RunBlockingBase = ratings.RunBlocking;
  id.PassBlockingBase = ratings.PassBlocking;
  // 27.
  SplitFullName(s, p);
}

}  // namespace

// Recomputes one side's totals from the players' Game lines instead of adding the difference of an
// edit, so running it twice gives the same result. Arguments other than 1 and 2 are ignored.
void RebuildTeamGameTotals(int side) {
  if (side < 1 || side > 2) return;
  const int s = side;
  TeamStatsState& t = TeamStats;
  GameState& g = Game;
  // Each total with the Game-line field it sums; the longest totals take the largest value.
  struct Sum {
    // Points straight at one side's total in TeamStats or Game, so the loops below can reset and
    // fill both through the same list.
    int32_t* Total;
    std::function<long long(const PlayerSeasonStats&)> Field;
  };
  using L = const PlayerSeasonStats&;
  // Kick and punt return counts and yards are listed twice because TeamStats and Game each keep a
  // copy; a row left out would let the two drift apart. Punts, field goals and extra points go to
  // Game alone. A new team total that depends on a Game line needs a row here.
  const std::vector<Sum> sums = {
      {&t.TeamRushingAttempts[s], [](L l) { return l.RushAttempts; }},
      {&t.TeamRushingYards[s], [](L l) { return l.RushYards; }},
      {&t.TeamRushingTouchdowns[s], [](L l) { return l.RushTouchdowns; }},
      {&t.TeamRuns10Plus[s], [](L l) { return l.Rushes10Plus; }},
      {&t.TeamRushingFirstDowns[s], [](L l) { return l.RushFirstDowns; }},
      {&t.TeamPassAttempts[s], [](L l) { return l.PassAttempts; }},
      {&t.TeamPassCompletions[s], [](L l) { return l.PassCompletions; }},
      {&t.TeamPassingYards[s], [](L l) { return l.PassYards; }},
      {&t.TeamInterceptionsThrown[s], [](L l) { return l.PassInterceptions; }},
      {&t.TeamTimesSacked[s], [](L l) { return l.TimesSacked; }},
      {&t.TeamPasses25Plus[s], [](L l) { return l.Passes25Plus; }},
      {&t.TeamPassingTouchdowns[s], [](L l) { return l.PassTouchdowns; }},
      {&t.TeamBadPasses[s], [](L l) { return l.BadPasses; }},
      {&t.TeamReceptions[s], [](L l) { return l.Receptions; }},
      {&t.TeamReceivingYards[s], [](L l) { return l.ReceivingYards; }},
      {&t.TeamReceivingTouchdowns[s], [](L l) { return l.ReceivingTouchdowns; }},
      {&t.TeamReceivingFirstDowns[s], [](L l) { return l.ReceivingFirstDowns; }},
      {&t.TeamDroppedPasses[s], [](L l) { return l.Drops; }},
      {&t.TeamPassTargets[s], [](L l) { return l.ReceivingTargets; }},
      {&t.TeamReceptions25Plus[s], [](L l) { return l.Receptions25Plus; }},
      {&t.TeamPuntReturns[s], [](L l) { return l.PuntReturns; }},
      {&g.TeamPuntReturns[s], [](L l) { return l.PuntReturns; }},
      {&t.TeamPuntReturnYards[s], [](L l) { return l.PuntReturnYards; }},
      {&g.TeamPuntReturnYards[s], [](L l) { return l.PuntReturnYards; }},
      {&t.TeamPuntReturnTouchdowns[s], [](L l) { return l.PuntReturnTouchdowns; }},
      {&t.TeamFairCatches[s], [](L l) { return l.FairCatches; }},
      {&t.TeamKickReturns[s], [](L l) { return l.KickReturns; }},
      {&g.TeamKickReturns[s], [](L l) { return l.KickReturns; }},
      {&t.TeamKickReturnYards[s], [](L l) { return l.KickReturnYards; }},
      {&g.TeamKickReturnYards[s], [](L l) { return l.KickReturnYards; }},
      {&t.TeamKickReturnTouchdowns[s], [](L l) { return l.KickReturnTouchdowns; }},
      {&t.TeamInterceptionsMade[s], [](L l) { return l.Interceptions; }},
      {&t.TeamInterceptionReturnYards[s], [](L l) { return l.InterceptionYards; }},
      {&t.TeamInterceptionReturnTouchdowns[s], [](L l) { return l.InterceptionTouchdowns; }},
      {&g.TeamPunts[s], [](L l) { return l.Punts; }},
      {&g.TeamPuntYards[s], [](L l) { return l.PuntYards; }},
      {&t.TeamTackles[s], [](L l) { return l.Tackles; }},
      {&t.TeamSacks[s], [](L l) { return l.Sacks; }},
      {&t.TeamDeflections[s], [](L l) { return l.PassesDeflected; }},
      {&t.TeamHurries[s], [](L l) { return l.Hurries; }},
      {&t.TeamStuffs[s], [](L l) { return l.Stuffs; }},
      {&t.TeamFumbles[s], [](L l) { return l.Fumbles; }},
      {&t.TeamFumbleRecoveries[s], [](L l) { return l.FumblesRecovered; }},
      {&t.TeamFumbleReturnTouchdowns[s], [](L l) { return l.FumbleTouchdowns; }},
      {&g.TeamFieldGoalAttempts[s], [](L l) { return l.FieldGoalsAttempted; }},
      {&g.TeamFieldGoalsMade[s], [](L l) { return l.FieldGoalsMade; }},
      {&g.TeamExtraPointAttempts[s], [](L l) { return l.ExtraPointsAttempted; }},
      {&g.TeamExtraPointsMade[s], [](L l) { return l.ExtraPointsMade; }},
  };
  // Kept apart from the sums because adding the longest plays of two players would be meaningless:
  // runs of 12 and 30 must give 30, not 42.
  const std::vector<Sum> longest = {
      {&t.TeamLongestRun[s], [](L l) { return l.RushLong; }},
      {&t.TeamLongestReception[s], [](L l) { return l.ReceivingLong; }},
      {&t.TeamLongestPass[s], [](L l) { return l.PassLong; }},
      {&t.TeamLongestInterceptionReturn[s], [](L l) { return l.InterceptionLong; }},
      {&t.TeamLongestKickReturn[s], [](L l) { return l.KickReturnLong; }},
      {&t.TeamLongestPuntReturn[s], [](L l) { return l.PuntReturnLong; }},
  };
  // The reset has to come before the loop over players, since both kinds of total build on their
  // previous value. Starting from 0 also means that a longest total never falls below 0, even if
  // the players' values are negative.
  for (const Sum& x : sums) *x.Total = 0;
  for (const Sum& x : longest) *x.Total = 0;
  const int team = League.SlotTeamNumber[s];
  for (int p = 1; p <= RosterSize; ++p) {
    // Skips slots that do not belong to this team, such as free ones with number 0 and those kept
    // at 255 for a player who left.
    if (League.SlotPlayerIds[s][p].TeamNumber != team) continue;
    const PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][s][p];
    for (const Sum& x : sums) *x.Total += static_cast<int32_t>(x.Field(line));
    for (const Sum& x : longest) *x.Total = std::max(*x.Total, static_cast<int32_t>(x.Field(line)));
  }
}

// Returns true only when the values were stored and the window is hidden. The order is fixed:
// confirm, check, find a slot, store, then rebuild the totals. This function changes the league in
// memory and writes no file itself.
bool PlayerEditorSave() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return false;
  // The clamped copy is used as an index into the statistics sets; CurrentStatSet itself is not
  // changed.
  const int set = std::clamp(League.CurrentStatSet, 1, StatSetCount);
  // 1. Confirmation of a Replay or Game line.
  if (set == ReplayStatSet) {
    const std::string q = "Edit REPLAY stats?";
    if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  } else if (set == GameStatSet) {
    if (ShowMessage("Edit GAME stats?\r\rTeam game totals will also be adjusted!", "Edit GAME stats?",
                    MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
      return false;
  }
  // 2. and 3. Every check first; one failure stores nothing.
  const std::string message = CheckBoxes();
  // Nothing has been stored in the league yet, but boxes that CheckBoxes corrected, such as an
  // empty salary, keep their new text while the user goes on editing.
  if (!message.empty()) {
    ShowMessage(message, DataEntryErrorTitle, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
  // 4. A new player takes the lowest free roster slot.
  const int team = League.SlotTeamNumber[s];
  // The slot is taken only after the checks have passed, so a refused entry does not use up a
  // place on the roster.
  if (Game.WindowCallerContext == "ADDPLAYER") {
    const int p = FreeRosterSlot(s);
    if (p == 0) {
      ShowMessage("There is no free roster slot for a new player!", "Full Roster!", MsgButtons::Ok,
                  MsgIcon::Critical);
      return false;
    }
    // The rest of the save reads its slot from CurrentPlayerIndex, so a new player and an edited
    // one share the same path from there on.
    League.CurrentPlayerIndex = p;
    StartNewPlayer(s, p, team);
  }
  const int p = League.CurrentPlayerIndex;
  // An edit relies on the index chosen elsewhere, so it is tested before it reaches the player
  // arrays.
  if (p < 1 || p > RosterSize) return false;
  // 5.
  StoreCheckedValues(s, p);
  StoreBoxes(s, p, set);
  PlayerEditor.EditorStatsLoaded = "N";
  // Must follow StoreBoxes, because the rebuild reads the stored Game lines and would otherwise
  // sum the old numbers.
  if (set == GameStatSet) RebuildTeamGameTotals(s);
  PlayerEditor.Hidden = true;
  return true;
}

}  // namespace gv
