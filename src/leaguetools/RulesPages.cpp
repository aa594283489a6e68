/*
 * Carries the league rules between the LeagueRules record and the controls of RulesForm, and
 * reacts to clicks in the rules window. Two tables tie a control to a record field by member
 * pointer, so showing, storing and clicking share one mapping; controls that need more than a
 * plain copy are handled by hand beside the table loops. FillRulesPageLists has to run before
 * ShowRulesPages, because a row can only be selected in a filled list. Saving relies on
 * FormationsAllowed and TypedNumbersValid having passed before StoreRulesPages converts the texts,
 * stage by stage. Some clicks write to LeagueRules at once, so the record can change before
 * anything is saved.
 */
#include "leaguetools/RulesPages.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SharedScreenState.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/ToolMessages.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

using Entries = std::vector<std::string>;

// ---- Entry lists ----

Entries Numbers(int first, int last, const std::string& suffix = "", const std::string& prefix = "") {
  // Both ends are included, and a `last` below `first` gives an empty list. Numbers(2, 4, "
  // yards") gives "2 yards", "3 yards", "4 yards".
  Entries items;
  for (int n = first; n <= last; ++n) items.push_back(prefix + std::to_string(n) + suffix);
  return items;
}

// `head` is taken by value, so the tail is appended to a private copy and the caller's list stays
// as it was.
Entries Then(Entries head, const Entries& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// "None", then step, 2 x step .. count x step.
Entries Steps(int step, int count, const std::string& suffix = "") {
  // The row is the multiple, not the amount: Steps(50, 12) shows "150" in row 3, and with offset 0
  // the record holds 3.
  Entries items{"None"};
  for (int k = 1; k <= count; ++k) items.push_back(std::to_string(k * step) + suffix);
  return items;
}

// Row and yard count agree here: row 0 is no pause, row 1 is 1 yard, and row 99 is 99 yards, so
// the stored byte reads directly as yards.
Entries YardEntries() { return Then({"No Pauses", "1 yard"}, Numbers(2, 99, " yards")); }
Entries InjuredEntries() { return Then({"No Limit", "1 Player"}, Numbers(2, 20, " Players")); }

// ---- The table of simple checks and lists ----

struct CheckRule {
  // Must match a control name in RulesForm exactly, since the name is the only link between the
  // row of this table and the control.
  const char* control;
  int index;
  uint8_t LeagueRulesRecord::*field;
  int stage;   // Save's stage; 0 = not stored by Save (stored on click)
  bool early;  // shown before the reload
};

// The table is built on the first call and then kept for the whole run. A check listed here is
// shown by ShowRulesPages and, for stages 1 to 3, stored by StoreRulesPages without further code;
// one with side effects, such as HideRealStatsCheck, also has a branch in RulesPageCheckClicked.
const std::vector<CheckRule>& CheckRules() {
  using R = LeagueRulesRecord;
  static const std::vector<CheckRule> rules = {
      // Structure
      {"RequireRosterBelowCompleteCheck", 0, &R::RequireRosterBelowComplete, 1, true},
      {"EnforceRosterLimitCheck", 0, &R::EnforceRosterLimit, 2, true},
      {"AllowPlayerActiveStatusToBeChangedDuringGameCheck", 0, &R::AllowActiveStatusChange, 2, false},
      {"AutoCreateTVMSalaryCheck", 0, &R::AutoCreateSalary, 2, true},
      {"SALARYCAPCHECK", 0, &R::SalaryCap, 3, false},
      {"PlayClockCheck", 0, &R::PlayClock, 3, false},
      {"InternetAllowChalkboardCheck", 0, &R::InternetAllowChalkboard, 2, false},
      {"InternetAllowSoundCheck", 0, &R::InternetAllowSound, 2, false},
      {"InternetAllowNarratorFULLCheck", 0, &R::InternetAllowNarratorFull, 2, false},
      {"InternetAllowNarratorSysnopsisCheck", 0, &R::InternetAllowNarratorSynopsis, 2, false},
      // Usage
      {"SpecialTeamsCheck", 0, &R::KickPuntReturners, 3, false},
      {"KickersPuntersUsageCheck", 0, &R::KickersPuntersUsage, 2, false},
      {"CarryOverRegularSeasonUsageToPlayoffsCheck", 0, &R::CarryOverUsageToPlayoffs, 2, true},
      {"MinimumQbGameCheck", 0, &R::MinimumQbGame, 3, false},
      {"MinimumRbGameCheck", 0, &R::MinimumRbGame, 3, false},
      {"MinimumWrGameCheck", 0, &R::MinimumWrGame, 3, false},
      // Injuries
      {"PartialGameInjuriesCheck", 0, &R::PartialGameInjuries, 2, false},
      {"PreGameInjuriesCheck", 0, &R::PreGameInjuries, 2, false},
      {"PostgameInjuryCheck", 0, &R::PostgameInjuries, 2, false},
      {"LimitInjuryCheck", 0, &R::LimitInjuryGames, 3, false},
      {"AbusedPlayerInjuryCheck", 0, &R::AbusedPlayerInjury, 2, false},
      {"ExcludeQbFromMultiGameInjuriesCheck", 0, &R::ExcludeQbFromMultiGameInjuries, 2, false},
      {"AllowPlayersToBeMarkedAsExemptFromMultiGameInjuriesCheck", 0, &R::AllowMultiGameInjuryExemptions, 2, false},
      {"AllowDeletingInjuriesDuringGameCheck", 0, &R::AllowDeletingInjuriesDuringGame, 2, false},
      // Fatigue Meter
      {"GameFatigueMeterCheck", 0, &R::GameFatigueMeter, 2, false},
      // Play Calls
      {"ShotgunCheck", 0, &R::AllowShotgun, 1, true},
      {"PistolCheck", 0, &R::AllowPistol, 1, true},
      {"SingleWingCheck", 0, &R::AllowSingleWing, 1, true},
      {"UnbalancedLineCheck", 0, &R::AllowUnbalancedLine, 1, true},
      {"DirectSnapsCheck", 0, &R::AllowDirectSnaps, 1, true},
      {"PushPlayCheck", 0, &R::AllowPushPlay, 1, true},
      {"AllowQBKneelsCheck", 0, &R::AllowQbKneels, 3, false},
      {"AllowQBBallSpikesCheck", 0, &R::AllowQbSpikes, 3, false},
      // Quick Play
      {"PauseTurnoversCheck", 0, &R::PauseTurnovers, 2, false},
      {"PauseDefensiveTouchdownCheck", 0, &R::PauseDefensiveTouchdown, 2, false},
      {"PauseAllScoringPlaysCheck", 0, &R::PauseAllScoringPlays, 2, false},
      {"PauseEndOfQuarterCheck", 0, &R::PauseEndOfQuarter, 2, false},
      {"endOfGameCheck", 0, &R::PauseEndOfGame, 2, false},
      {"PauseEnteredRedZoneCheck", 0, &R::PauseEnteredRedZone, 2, false},
      {"BlowoutSkipPauseCheck", 0, &R::BlowoutSkipPause, 2, false},
      // Display
      {"DisplayCareerStatsCheck", 0, &R::DisplayCareerStats, 1, true},
      {"PrivateLeaguePhotoFolderCheck", 0, &R::PrivateLeaguePhotoFolder, 3, false},
      {"HighlightAllTeamsCheck", 0, &R::HighlightAllTeams, 3, false},
      {"HideRealStatsCheck", 0, &R::HideRealStats, 2, false},
      // Manual Entry
      {"AllowManualEntryCheck", 0, &R::AllowManualEntry, 1, true},
      {"ManualEntryDefaultStartGamesCheck", 0, &R::ManualEntryDefaultStartGames, 1, true},
  };
  return rules;
}

// Ties a single-choice list to a byte of the record. Since the stored value is derived from the
// row position, row + offset has to stay within 0 to 255 for the longest list.
struct ListRule {
  const char* control;
  uint8_t LeagueRulesRecord::*field;
  int offset;  // stored value = row + offset; shown row = value - offset
  int stage;   // 0 = stored on click only
  bool early;
  std::function<Entries()> entries;
  bool fixed;  // filled once at load (else refilled at each showing)
};

// The order of the entries is part of the stored format: putting a new entry in the middle of a
// list would change what already stored values mean. RosterLimitList is the one with an offset:
// its row 1, "15 players", is stored as 15, and row 0, "No limit", as 14. The play clock lists
// store the bare row, so "30 seconds" in row 25 is held as 25.
const std::vector<ListRule>& ListRules() {
  using R = LeagueRulesRecord;
  static const std::vector<ListRule> rules = {
      // Structure
      {"RosterLimitList", &R::RosterLimit, 14, 2, true, [] { return Then({"No limit"}, Numbers(15, 100, " players")); },
       true},
      {"SalaryValueList", &R::SalaryValue, 0, 2, false, [] { return Entries{"TVM Value", "User\\Real Salary"}; }, true},
      {"GameEraList", &R::GameEra, 0, 3, false,
       [] {
         return Entries{"Standard Off/Def Blend", "Historical Average", "1920's", "1930's", "1940's", "1950's",
                        "1960's", "1970's", "1980's", "1990's", "2000's"};
       },
       true},
      {"OffenseList", &R::OffensePlayClock, 0, 0, false, [] { return Numbers(5, 180, " seconds"); }, true},
      {"DefenseList", &R::DefensePlayClock, 0, 0, false, [] { return Numbers(5, 180, " seconds"); }, true},
      // Usage
      {"PassingSeasonUsageList", &R::PassingSeasonUsage, 0, 3, false, [] { return Steps(50, 12); }, false},
      {"RushingSeasonUsageList", &R::RushingSeasonUsage, 0, 3, false, [] { return Steps(50, 8); }, false},
      {"ReceivingSeasonUsageList", &R::ReceivingSeasonUsage, 0, 3, false, [] { return Steps(10, 10); }, false},
      {"FieldGoalSeasonUsageList", &R::FieldGoalSeasonUsage, 0, 3, false, [] { return Steps(5, 10); }, false},
      {"PuntingSeasonUsageList", &R::PuntingSeasonUsage, 0, 3, false, [] { return Steps(10, 10); }, false},
      {"KickReturnSeasonUsageList", &R::KickReturnSeasonUsage, 0, 3, false, [] { return Steps(5, 10); }, false},
      {"PuntReturnSeasonUsageList", &R::PuntReturnSeasonUsage, 0, 3, false, [] { return Steps(5, 10); }, false},
      {"PassingGameUsageList", &R::PassingGameUsage, 0, 3, false, [] { return Then({"None"}, Numbers(1, 30, "/game")); },
       false},
      {"RushingGameUsageList", &R::RushingGameUsage, 0, 3, false, [] { return Then({"None"}, Numbers(1, 20, "/game")); },
       false},
      {"ReceivingGameUsageList", &R::ReceivingGameUsage, 0, 3, false,
       [] { return Then({"None"}, Numbers(1, 10, "/game")); }, false},
      {"OutOfPositionPenaltyList", &R::OutOfPositionPenalty, 0, 2, true, [] { return Entries{"Standard", "Major"}; },
       true},
      // Injuries
      {"InjuryRateList", &R::InjuryRate, 0, 2, false, [] { return Entries{"None", "Low", "Normal", "High"}; }, true},
      {"MaximumPartialInjuredList", &R::MaximumPartialInjured, 0, 2, false, InjuredEntries, true},
      {"MaximumCurrentInjuredList", &R::MaximumCurrentInjured, 0, 2, false, InjuredEntries, true},
      {"LastGameOfInjuryList", &R::LastGameOfInjury, 0, 1, true,
       [] { return Entries{"Always Out", "Out, Doubtful,Questionable,or Probable)"}; }, true},
      // Play Calls
      {"AllowHurryUpList", &R::AllowHurryUp, 0, 1, true,
       [] { return Then({"Always"}, Numbers(2, 15, " Minutes Left In Half")); }, true},
      // Quick Play
      {"KeyPlayPauseTimeList", &R::KeyPlayPauseTime, 0, 2, false,
       [] { return Then({"Click To Continue", "1 second"}, Numbers(2, 15, " seconds")); }, true},
      {"PauseRushingPlaysList", &R::PauseRushingPlays, 0, 2, false, YardEntries, true},
      {"PausePassingPlaysList", &R::PausePassingPlays, 0, 2, false, YardEntries, true},
      {"PauseOffensiveTDsList", &R::PauseOffensiveTDs, 0, 2, false, YardEntries, true},
      {"PausePuntReturnList", &R::PausePuntReturn, 0, 2, false, YardEntries, true},
      {"PauseKickReturnList", &R::PauseKickReturn, 0, 2, false, YardEntries, true},
      {"PauseFieldGoalList", &R::PauseFieldGoal, 0, 2, false, YardEntries, true},
      {"PauseInjuryList", &R::PauseInjury, 0, 2, false,
       [] { return Then({"No Pauses", "1 game"}, Numbers(2, 99, " games")); }, true},
      {"Pause4thQuarterScoreList", &R::Pause4thQuarterScore, 0, 2, false,
       [] { return Then({"Tied"}, Numbers(1, 30, "", "Within ")); }, true},
      {"Pause4thQuarterTimeList", &R::Pause4thQuarterTime, 0, 2, false,
       [] { return Then({"-----------------------------------", "1 Minute"}, Numbers(2, 15, " Minutes")); }, true},
      // Display
      {"PlayerHeigtToWidthList", &R::PlayerHeightToWidth, 0, 2, true,
       [] {
         return Entries{"1.1 to 1 (Original TVM format)", "3.5 to 2.5 (Football Card)", "1 to 1 (Square)", "10 to 8",
                        "7 to 5", "3 to 2", "2.5 to 3.5 (Horz Card)"};
       },
       true},
  };
  return rules;
}

// Returns null for lists outside the table, such as SeasonList or EncyclopediaList. The pointer
// stays valid because the table is static and never changed after it is built.
const ListRule* FindListRule(const std::string& name) {
  for (const ListRule& l : ListRules()) {
    if (name == l.control) return &l;
  }
  return nullptr;
}

int RowCount(const FormControl& list) { return static_cast<int>(list.Items.size()); }
// The upper bound matters as well as -1: a list may have been refilled with fewer entries since
// its row was chosen.
bool Selected(const FormControl& list) { return list.ListIndex >= 0 && list.ListIndex < RowCount(list); }

// Selects `row`, or nothing when it lies outside the entries.
void Select(FormControl& list, int row) { list.ListIndex = row >= 0 && row < RowCount(list) ? row : -1; }

void Tick(const std::string& name, bool on, int index = 0) { RulesForm.At(name, index).Checked = on; }
bool Ticked(const std::string& name, int index = 0) { return RulesForm.At(name, index).Checked; }
// Gives the 0 or 1 that the record's byte switches hold; ShowRulesPages ticks a box only for
// exactly 1.
uint8_t Bit(const std::string& name, int index = 0) { return Ticked(name, index) ? 1 : 0; }

// ---- The exemption lists ----

struct ExemptionList {
  // `last` is also the highest row of lists 1 to 8, because their entries start at 0 and the row
  // is therefore the value itself.
  const char* label;
  int last;  // the last whole number offered (list 0 offers tenths up to 10.0)
};

const ExemptionList Exemptions[9] = {{"Rush Avg Below", 100},   {"Pass Rate Below", 120}, {"Rec Rating Below", 10},
                                     {"And Avg Below", 20},     {"+ Short Rate Below", 10}, {"+ Long Below", 100},
                                     {"+ Block Below", 10},     {"+ Long Below", 100},    {"+ Block Below", 10}};

// Turns a stored exemption into the list row that shows it. List 0 is kept as a decimal but
// offered in tenths, so 3.5 becomes row 35; rounding keeps a product that lands just beside a
// whole number from being cut to the row below.
int ExemptionValue(const LeagueRulesRecord& r, int i) {
  switch (i) {
    case 0: return static_cast<int>(RoundEven(r.UsageExemptions * 10));
    case 1: return r.ExemptPasserRating;
    case 2: return r.ExemptReceivingRating;
    case 3: return r.ExemptReceivingAverage;
    case 4: return r.ExemptShortRate;
    case 5: return r.ExemptLongRun;
    case 6: return r.ExemptBlockRun;
    case 7: return r.ExemptLongReceiving;
    default: return r.ExemptBlockReceiving;
  }
}

// The reverse of ExemptionValue, and the two must keep the same numbering: row 35 of list 0 is
// stored as 3.5, row 35 of list 1 as 35. The narrow casts hold because no exemption list goes past
// row 120.
void StoreExemption(LeagueRulesRecord& r, int i, int row) {
  switch (i) {
    case 0: r.UsageExemptions = row / 10.0; break;
    case 1: r.ExemptPasserRating = static_cast<int16_t>(row); break;
    case 2: r.ExemptReceivingRating = static_cast<int16_t>(row); break;
    case 3: r.ExemptReceivingAverage = static_cast<int16_t>(row); break;
    case 4: r.ExemptShortRate = static_cast<uint8_t>(row); break;
    case 5: r.ExemptLongRun = static_cast<uint8_t>(row); break;
    case 6: r.ExemptBlockRun = static_cast<uint8_t>(row); break;
    case 7: r.ExemptLongReceiving = static_cast<uint8_t>(row); break;
    default: r.ExemptBlockReceiving = static_cast<uint8_t>(row); break;
  }
}

// The range lets a caller refresh only the lists it changed. A value beyond its list leaves that
// list without a selection, and StoreRulesPages then keeps the stored value.
void ShowExemptions(const LeagueRulesRecord& r, int first, int last) {
  for (int i = first; i <= last; ++i) Select(RulesForm.At("UsageExmptionList", i), ExemptionValue(r, i));
}

// ---- Team lists ----

const char* TeamFlagsList(bool pause) { return pause ? "PauseTeamList" : "TeamList"; }

// Fills the favourite or the pause list from ListedTeamNumbers, so row n of the items, row n of
// the selection and entry n of the team numbers all mean the same team. TeamListRowClicked depends
// on that match, so the three must be rebuilt together.
void RebuildTeamList(const LeagueRulesRecord& r, bool pause) {
  FormControl& list = RulesForm.At(TeamFlagsList(pause));
  std::vector<bool>& rows = RulesWindow.SelectedRows[TeamFlagsList(pause)];
  list.Items.clear();
  rows.clear();
  for (int team : RulesWindow.ListedTeamNumbers) {
    list.Items.push_back(Trim(League.TeamCityNames[team]));
    // A team counts as selected for anything but 0; the click handlers write 255 for a selected
    // team.
    rows.push_back((pause ? r.PauseTeams[team] : r.FavoriteTeams[team]) != 0);
  }
  list.ListIndex = -1;
}

// ---- Season usage switch ----

void ShowSeasonUsageSwitch() {
  // Works from the box, not the record, so a click takes effect before it is stored. Switching
  // season usage off also unticks the kickers and punters box, while SpecialTeamsCheck is only
  // disabled and keeps its tick.
  const bool on = Ticked("SEASONFATIGUECHECK");
  if (!on) Tick("KickersPuntersUsageCheck", false);
  RulesForm.At("KickersPuntersUsageCheck").Enabled = on;
  RulesForm.At("SpecialTeamsCheck").Enabled = on;
}

// ---- Pre-set actives ----

void ApplyPreSetInjury() {
  // This is where the PreSetInjury field gets its value; no stage of StoreRulesPages writes it, so
  // the choice reaches the record as soon as the box is clicked or shown.
  const bool on = Ticked("PreSetInjuryCheck");
  LeagueRules.PreSetInjury = on ? 1 : 0;
  // Pre-set actives rule out pre-game and post-game injuries, so both the boxes and the record
  // fields are cleared. Unticking later enables the two boxes again but does not bring back their
  // earlier ticks.
  if (on) {
    Tick("PreGameInjuriesCheck", false);
    Tick("PostgameInjuryCheck", false);
    LeagueRules.PreGameInjuries = 0;
    LeagueRules.PostgameInjuries = 0;
  }
  RulesForm.At("PreGameInjuriesCheck").Enabled = !on;
  RulesForm.At("PostgameInjuryCheck").Enabled = !on;
}

const char* MultiGameWarning = "Using mult-game injuries combined with pre-set game day actives is not recommended!";

// ---- Hide real stats ----

void ApplyHideRealStats(bool clearRecord) {
  // `clearRecord` is false when the pages are merely shown, so that opening the window does not
  // erase usage limits; a click and stage 2 pass true.
  const bool hide = Ticked("HideRealStatsCheck");
  // The frame has two independent reasons to be disabled, hidden real stats and alternate reality,
  // so both are tested here. ShowAlternateRealityRestrictions tests the same pair from its side; a
  // new reason has to go into both.
  RulesForm.At("SeasonUsageFrame").Enabled = !hide && LeagueRules.AlternateReality != 1;
  if (!hide || !clearRecord) return;
  LeagueRulesRecord& r = LeagueRules;
  r.KickersPuntersUsage = 0;
  for (uint8_t* b : {&r.PassingSeasonUsage, &r.RushingSeasonUsage, &r.ReceivingSeasonUsage, &r.FieldGoalSeasonUsage,
                     &r.PuntingSeasonUsage, &r.KickReturnSeasonUsage, &r.PuntReturnSeasonUsage, &r.PassingGameUsage,
                     &r.RushingGameUsage, &r.ReceivingGameUsage}) {
    *b = 0;
  }
}

// ---- Typed texts ----

std::optional<double> TypedNumber(const std::string& text) {
  // Accepts a text only when the whole of it is one finite number. A blank gives no value, "12abc"
  // is refused because parsing stops before the end, and a number too large for a double becomes
  // infinite and is refused too.
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == nullptr || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Always returns false, so a check can report the problem and fail in a single return statement.
bool Refuse(const std::string& text) {
  ShowMessage(text, "Invalid number!", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace

// ---- Entry texts ----

std::vector<std::string> UsageLevelEntries(int last) { return Numbers(1, last, "% Of Real Life Usage"); }

// The entry at position n is formation n + 1, the number used by the check boxes and by the
// record's formation arrays. The 13 offensive and 16 defensive captions must match the loop limits
// used for OplatCheck and DplatCheck; a shorter list would be read past its end.
std::vector<std::string> FormationCaptions(bool offense) {
  if (offense) {
    return {"2 WR - 2 RB",  "2 WR - 2 RB",   "2 WR - 2 RB",   "3 WR - 1 RB", "3 WR - 2 RB", "4 WR - 1 RB", "4 WR - 1 TE",
            "5 WR",         "Dbl TE - 1 RB", "Dbl TE - 2 RB", "Triple TE",   "Full House",  "Blowout"};
  }
  return {"4-3 Basic", "3-4 Basic", "5-2 Basic", "3-3 Nickel", "4-2 Nickel", "5-1 Nickel", "2-4 Nickel", "3-2 Dime",
          "4-1 Dime",  "3-1 Quarter", "4-4 Stack", "5-3 Stack", "5-4 Stack", "6-2 Stack", "7-1 Diamond", "Blowout"};
}

// ---- Filling ----

void FillRulesPageLists() {
  // Only lists whose entries stay the same are filled here. The others in the table get their
  // entries each time ShowRulesPages reaches them, and the encyclopedia and team lists are filled
  // there too.
  for (const ListRule& l : ListRules()) {
    if (l.fixed) RulesForm.At(l.control).Items = l.entries();
  }
  for (int k = 1; k <= 3; ++k) {
    // Row 0 is 1%, so the row is one less than the percentage: row 99 reads "100% Of Real Life
    // Usage".
    RulesForm.At("SeasonList", k).Items = UsageLevelEntries(200);
    RulesForm.At("GameList", k).Items = UsageLevelEntries(50);
  }
  Entries tenths;
  // Gives 101 entries, "0.0" to "10.0", so that row t stands for t tenths, as ExemptionValue and
  // StoreExemption expect.
  for (int t = 0; t <= 100; ++t) tenths.push_back(Format(t / 10.0, "0.0"));
  RulesForm.At("UsageExmptionList", 0).Items = tenths;
  for (int i = 1; i < 9; ++i) RulesForm.At("UsageExmptionList", i).Items = Numbers(0, Exemptions[i].last);
  RulesForm.At("RosterLimitFULLlist").Items = Then({"No Limit"}, Numbers(20, 100, " Players"));

  // The formation checks: formations 1, 2 and the last start ticked, the last is disabled.
  const Entries offense = FormationCaptions(true);
  for (int f = 1; f <= 13; ++f) {
    FormControl& check = RulesForm.At("OplatCheck", f);
    check.Caption = offense[f - 1];
    check.Checked = f == 1 || f == 2 || f == 13;
    check.Enabled = f != 13;
  }
  const Entries defense = FormationCaptions(false);
  for (int f = 1; f <= 16; ++f) {
    FormControl& check = RulesForm.At("DplatCheck", f);
    check.Caption = defense[f - 1];
    check.Checked = f == 1 || f == 2 || f == 16;
    check.Enabled = f != 16;
  }
}

// Shows the record in two passes: `early` picks the controls due before the reload, and the other
// pass the rest. The pass is not read-only: most values come from `r`, but some out-of-range ones
// are repaired in LeagueRules itself, and the injury and alternate-reality steps write there as
// well.
void ShowRulesPages(const LeagueRulesRecord& r, bool early) {
  for (const CheckRule& c : CheckRules()) {
    if (c.early == early) Tick(c.control, r.*c.field == 1, c.index);
  }
  for (const ListRule& l : ListRules()) {
    if (l.early != early) continue;
    FormControl& list = RulesForm.At(l.control);
    if (!l.fixed) list.Items = l.entries();
    // A stored value outside the entries selects nothing. A roster limit of 0 would give row -14,
    // so the list shows no choice, and storing leaves the 0 alone until the user picks a row.
    Select(list, r.*l.field - l.offset);
  }
  if (early) {
    ShowExemptions(r, 0, 8);
    FormControl& full = RulesForm.At("RosterLimitFULLlist");
    // Row 1 is 20 players, hence the 19: a limit of 45 shows in row 26 and is stored again as 26 +
    // 19 = 45. Both 0 and 100 are shown as "No Limit".
    Select(full, (r.RosterLimitFull == 0 || r.RosterLimitFull == 100) ? 0 : r.RosterLimitFull - 19);
    for (int k = 0; k <= 5; ++k) Tick("ManualEntryRequireUserPlayerSelectionCHECK", r.ManualEntryRequiredSelections[k] == 1, k);
    // The text boxes are numbered from 0 and the record's play times from 1, so box 0 shows entry
    // 1.
    for (int k = 0; k <= 1; ++k) RulesForm.At("ManualPlayEntryTimeText", k).Caption = Trim(r.ManualEntryPlayTimes[k + 1]);
    // The encyclopedia list: the league's choice, else the program's current one.
    FormControl& books = RulesForm.At("EncyclopediaList");
    books.Items.clear();
    for (int n = 1; n <= 50; ++n) books.Items.push_back(PadField(ProgramSettings.EncyclopediaNames[n], 25));
    // Encyclopedias are numbered from 1 and rows from 0, hence the - 1; a league choice of 0 means
    // none was made.
    Select(books, (r.EncyclopediaChoice != 0 ? r.EncyclopediaChoice : ProgramSettings.CurrentEncyclopedia) - 1);
    // The usage levels; a game level past its list is first set back to the first entry.
    for (int k = 1; k <= 3; ++k) {
      Select(RulesForm.At("SeasonList", k), LeagueRules.SeasonUsageLevels[k]);
      if (LeagueRules.GameUsageLevels[k] >= RowCount(RulesForm.At("GameList", k))) LeagueRules.GameUsageLevels[k] = 0;
      Select(RulesForm.At("GameList", k), LeagueRules.GameUsageLevels[k]);
    }
    // The era suggestion: teams of different season years.
    int firstYear = -1;
    // The first named team sets the year and one team that differs is enough. Unnamed slots are
    // skipped, as their year would otherwise trigger the suggestion.
    bool mixed = false;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (Trim(League.TeamCityNames[t]).empty()) continue;
      const int year = League.LeagueTeams[t].SeasonYear;
      if (firstYear < 0) firstYear = year;
      if (year != firstYear) mixed = true;
    }
    RulesForm.At("EraSuggestionLabel").Visible = mixed;
    // The order has to be settled before the lists are rebuilt, since RebuildTeamList takes its
    // rows from ListedTeamNumbers.
    RulesWindow.ListedTeamNumbers = SortedTeamNumbers();
    RebuildTeamLists(r);
    return;
  }

  // After the reload.
  RulesForm.At("LeagueNameText").Caption = Trim(r.LeagueName);
  // The injury checks: the limit check first repairs a stored value above 1.
  if (LeagueRules.LimitInjuryGames > 1) LeagueRules.LimitInjuryGames = 0;
  Tick("LimitInjuryCheck", LeagueRules.LimitInjuryGames == 1);
  Tick("PreSetInjuryCheck", r.PreSetInjury == 1);
  // Has to follow the table loop, which has just ticked the pre-game and post-game boxes from the
  // record; run earlier, its clearing of those boxes would be undone.
  ApplyPreSetInjury();
  // While this flag is set, RulesPageCheckClicked updates the warning label without opening the
  // message, so ticking the box from code does not look like a user's choice.
  RulesWindow.SettingMultiGameInjury = true;
  Tick("MultiGameInjuriesCheck", r.MultiGameInjuries == 1);
  UpdateMultiGameWarning(false);
  RulesWindow.SettingMultiGameInjury = false;
  // Alternate reality and the formations.
  FormControl& alternate = RulesForm.At("AlternateRealityCheck");
  alternate.Checked = r.AlternateReality == 1;
  // Alternate reality can be switched only while PlayedGameCount finds no games.
  alternate.Enabled = PlayedGameCount() == 0;
  RulesForm.At("AlternateRealityModeLabel").Visible = r.AlternateReality == 1;
  for (int f = 1; f <= 13; ++f) Tick("OplatCheck", r.OffenseFormationsAllowed[f] == 1, f);
  for (int f = 1; f <= 16; ++f) Tick("DplatCheck", r.DefenseFormationsAllowed[f] == 1, f);
  // League type: a letter other than P, D or C becomes P.
  if (!IsOneOf(LeagueRules.LeagueType, {"P", "D", "C"})) LeagueRules.LeagueType = "P";
  Tick("PROOPTION", LeagueRules.LeagueType == "P");
  Tick("DRAFTOPTION", LeagueRules.LeagueType == "D");
  Tick("COLLEGEOPTION", LeagueRules.LeagueType == "C");
  RulesForm.At("Text2").Caption = std::to_string(r.SeasonLength);
  RulesForm.At("SALARYTEXT").Caption = std::to_string(r.SalaryCapAmount);
  Tick("SEASONFATIGUECHECK", r.SeasonUsage == 1);
  Tick("GAMEFATIGUECHECK", r.GameFatigue == 1);
  Tick("HideRealStatsCheck", r.HideRealStats == 1);
  // The order of these three calls matters. Each one sets enabled states from the ticks made
  // above, and the alternate-reality step comes last because it can untick season usage and has
  // the final say over SpecialTeamsCheck and the season usage frame.
  ApplyHideRealStats(false);
  ShowSeasonUsageSwitch();
  ShowAlternateRealityRestrictions(r.AlternateReality == 1);
}

// ---- Save ----

bool FormationsAllowed() {
  bool offense = false;
  // Stops at 12 of 13, and the defensive loop at 15 of 16: the last formation is a disabled box
  // the user cannot change, so its tick alone does not satisfy the rule.
  for (int f = 1; f <= 12; ++f) offense = offense || Ticked("OplatCheck", f);
  if (!offense) {
    const std::string text = "You must allow at least one OFFENSIVE formation!";
    // The message offers Yes and No, but the answer is not used; either way the result is false.
    ShowMessage(text, text, MsgButtons::YesNo, MsgIcon::Critical);
    return false;
  }
  bool defense = false;
  for (int f = 1; f <= 15; ++f) defense = defense || Ticked("DplatCheck", f);
  if (!defense) {
    const std::string text = "You must allow at least one DEFENSIVE formation!";
    ShowMessage(text, text, MsgButtons::YesNo, MsgIcon::Critical);
    return false;
  }
  return true;
}

// Has to pass before StoreRulesPages runs, because the casts there do no range checks of their
// own. It stops at the first bad text, so the user sees one message at a time.
bool TypedNumbersValid() {
  const auto season = TypedNumber(RulesForm.At("Text2").Caption);
  // The upper limit is what the one-byte SeasonLength field can hold; 16.5 is refused instead of
  // being rounded.
  if (!season || *season != std::floor(*season) || *season < 0 || *season > 255) {
    return Refuse("Season Length must be a whole number from 0 to 255!");
  }
  const auto cap = TypedNumber(RulesForm.At("SALARYTEXT").Caption);
  // The range is tested on the rounded amount, the same value stage 3 stores. So 2147483647.4
  // passes as 2147483647, while 2147483648 is refused.
  if (!cap || RoundEven(*cap) < std::numeric_limits<int32_t>::min() ||
      RoundEven(*cap) > std::numeric_limits<int32_t>::max()) {
    return Refuse("The salary cap ($) must be a number from -2147483648 to 2147483647!");
  }
  const char* labels[2] = {"Clock Running", "Clock Stops"};
  for (int k = 0; k <= 1; ++k) {
    const std::string text = Trim(RulesForm.At("ManualPlayEntryTimeText", k).Caption);
    // A blank play time is allowed and is stored as "0", unlike a blank season length or salary
    // cap, which are refused.
    if (text.empty()) continue;
    const auto seconds = TypedNumber(text);
    if (!seconds || *seconds != std::floor(*seconds) || *seconds < 0 || *seconds > 99) {
      return Refuse(std::string("The default play time \"") + labels[k] + "\" must be a whole number from 0 to 99!");
    }
  }
  return true;
}

// Copies the controls of one save stage into LeagueRules; fields of other stages are left alone,
// so all three stages are needed for a full save.
void StoreRulesPages(int stage) {
  LeagueRulesRecord& r = LeagueRules;
  for (const CheckRule& c : CheckRules()) {
    if (c.stage == stage) r.*c.field = Bit(c.control, c.index);
  }
  for (const ListRule& l : ListRules()) {
    const FormControl& list = RulesForm.At(l.control);
    // A list without a selection keeps its stored value. For RosterLimitList, row 6 reads "20
    // players" and is stored as 6 + 14 = 20.
    if (l.stage == stage && Selected(list)) r.*l.field = static_cast<uint8_t>(list.ListIndex + l.offset);
  }
  if (stage == 1) {
    for (int i = 0; i < 9; ++i) {
      const FormControl& list = RulesForm.At("UsageExmptionList", i);
      if (Selected(list)) StoreExemption(r, i, list.ListIndex);
    }
    const FormControl& full = RulesForm.At("RosterLimitFULLlist");
    if (Selected(full)) r.RosterLimitFull = static_cast<uint8_t>(full.ListIndex == 0 ? 0 : full.ListIndex + 19);
    for (int k = 0; k <= 5; ++k) r.ManualEntryRequiredSelections[k] = Bit("ManualEntryRequireUserPlayerSelectionCHECK", k);
    for (int k = 0; k <= 1; ++k) {
      // Checked whole numbers 0 to 99 (blank is 0).
      const std::string text = Trim(RulesForm.At("ManualPlayEntryTimeText", k).Caption);
      // Going through a number gives the text one plain form: "07" is stored as "7".
      r.ManualEntryPlayTimes[k + 1] = text.empty() ? "0" : std::to_string(static_cast<int>(Val(text)));
    }
    const FormControl& books = RulesForm.At("EncyclopediaList");
    if (Selected(books)) {
      r.EncyclopediaChoice = static_cast<uint8_t>(books.ListIndex + 1);
      // Only a choice that differs from the current encyclopedia becomes the program's current one
      // and resets SkipNewsRebuild; saving the same choice again changes neither.
      if (r.EncyclopediaChoice != ProgramSettings.CurrentEncyclopedia) {
        SharedScreen.SkipNewsRebuild = false;
        ProgramSettings.CurrentEncyclopedia = r.EncyclopediaChoice;
      }
    }
  } else if (stage == 2) {
    const FormControl& shape = RulesForm.At("PlayerHeigtToWidthList");
    if (Selected(shape)) RulesDerived.PhotoHeightToWidth = PhotoHeightToWidthFor(shape.ListIndex, RulesDerived.PhotoHeightToWidth);
    // Trimmed first and cut second, so leading blanks do not use up any of the 50 characters.
    r.LeagueName = Left(Trim(RulesForm.At("LeagueNameText").Caption), 50);
    for (int f = 1; f <= 13; ++f) r.OffenseFormationsAllowed[f] = Bit("OplatCheck", f);
    for (int f = 1; f <= 16; ++f) r.DefenseFormationsAllowed[f] = Bit("DplatCheck", f);
    // Needs the table loop above to have run, because HideRealStats is itself a stage 2 field.
    // Coming after the loop also lets it clear the KickersPuntersUsage value the loop has just
    // stored.
    if (r.HideRealStats == 1) ApplyHideRealStats(true);
    r.MultiGameInjuries = Bit("MultiGameInjuriesCheck");
    // False refreshes the label without opening the message, so a save is not interrupted by it.
    UpdateMultiGameWarning(false);
  } else if (stage == 3) {
    r.AlternateReality = Bit("AlternateRealityCheck");
    r.GameFatigue = Bit("GAMEFATIGUECHECK");
    r.SeasonUsage = Bit("SEASONFATIGUECHECK");
    // The cast to a byte relies on TypedNumbersValid having limited the text to 0 to 255.
    r.SeasonLength = static_cast<uint8_t>(Val(RulesForm.At("Text2").Caption));
    r.SalaryCapAmount = static_cast<int32_t>(RoundEven(Val(RulesForm.At("SALARYTEXT").Caption)));
    // Clicking keeps exactly one option ticked, so one of these lines applies; with none ticked,
    // the league type stays as it was.
    if (Ticked("PROOPTION")) r.LeagueType = "P";
    if (Ticked("DRAFTOPTION")) r.LeagueType = "D";
    if (Ticked("COLLEGEOPTION")) r.LeagueType = "C";
  }
}

// ---- Clicks ----

void RulesPageCheckClicked(const std::string& name, int index) {
  if (name == "SEASONFATIGUECHECK") {
    ShowSeasonUsageSwitch();
  } else if (name == "PreSetInjuryCheck" || name == "MultiGameInjuriesCheck") {
    if (name == "PreSetInjuryCheck") ApplyPreSetInjury();
    // Either box can complete the discouraged pair, so both lead here. The pre-set box is applied
    // first, so that its effects are in place before the message opens.
    UpdateMultiGameWarning(!RulesWindow.SettingMultiGameInjury);
  } else if (name == "HideRealStatsCheck") {
    ApplyHideRealStats(true);
  } else if (name == "AlternateRealityCheck") {
    const bool on = Ticked("AlternateRealityCheck");
    LeagueRules.AlternateReality = on ? 1 : 0;
    ShowAlternateRealityRestrictions(on);
    if (on) {
      // Sets these lists to "None" on the form only; the record follows when stage 3 is stored.
      // Switching alternate reality off again does not restore the earlier rows.
      for (const char* list : {"PassingSeasonUsageList", "RushingSeasonUsageList", "ReceivingSeasonUsageList",
                               "FieldGoalSeasonUsageList", "PuntingSeasonUsageList", "KickReturnSeasonUsageList",
                               "PuntReturnSeasonUsageList"}) {
        Select(RulesForm.At(list), 0);
      }
    }
    Tick("PrePlayAnalysisCheck", !on);
  } else if (name == "PROOPTION" || name == "DRAFTOPTION" || name == "COLLEGEOPTION") {
    // Ticks the clicked option and unticks the other two, which is what makes the three act as one
    // group.
    for (const char* option : {"PROOPTION", "DRAFTOPTION", "COLLEGEOPTION"}) Tick(option, name == option);
  }
  (void)index;
}

// Selects a row as a user's click would. The usage levels and the stage 0 lists go into the record
// at once, while other lists only change on the form and wait for their save stage. A row outside
// the entries is ignored.
void RulesPageListClicked(const std::string& name, int index, int row) {
  FormControl& list = RulesForm.At(name, index);
  if (row < 0 || row >= RowCount(list)) return;
  list.ListIndex = row;
  if (name == "SeasonList" && index >= 1 && index <= 3) LeagueRules.SeasonUsageLevels[index] = static_cast<uint8_t>(row);
  if (name == "GameList" && index >= 1 && index <= 3) LeagueRules.GameUsageLevels[index] = static_cast<uint8_t>(row);
  // These are the two play clock lists; StoreRulesPages is not meant to pick them up, so without
  // this their choice would be lost.
  if (const ListRule* l = FindListRule(name); l != nullptr && l->stage == 0) {
    LeagueRules.*(l->field) = static_cast<uint8_t>(row + l->offset);
  }
}

// Sets one team's flag in the record straight away; the team lists have no save stage. The row is
// checked against both the team numbers and the items, since it is used to index the team numbers
// and the selection.
void TeamListRowClicked(const std::string& name, int row, bool selected) {
  const bool pause = name == "PauseTeamList";
  if (!pause && name != "TeamList") return;
  FormControl& list = RulesForm.At(name);
  if (row < 0 || row >= static_cast<int>(RulesWindow.ListedTeamNumbers.size()) || row >= RowCount(list)) return;
  std::vector<bool>& rows = RulesWindow.SelectedRows[name];
  // Makes sure there is a selection entry for each item before `row` is used as an index; added
  // entries start unselected.
  if (rows.size() < list.Items.size()) rows.resize(list.Items.size(), false);
  rows[row] = selected;
  const int team = RulesWindow.ListedTeamNumbers[row];
  (pause ? LeagueRules.PauseTeams[team] : LeagueRules.FavoriteTeams[team]) = selected ? 255 : 0;
}

void SelectAllFavoriteTeams(bool on) {
  // Covers every team number, including slots without a name that the list does not show, and then
  // rebuilds the list so that its selection matches the record.
  for (int t = 1; t <= MaxTeamNumber; ++t) LeagueRules.FavoriteTeams[t] = on ? 255 : 0;
  RebuildTeamList(LeagueRules, false);
}

void SelectAllPauseTeams(bool on) {
  for (int t = 1; t <= MaxTeamNumber; ++t) LeagueRules.PauseTeams[t] = on ? 255 : 0;
  RebuildTeamList(LeagueRules, true);
}

// ---- Usage commands ----

void DefaultUsagePenaltiesCommand() {
  for (const char* check : {"MinimumQbGameCheck", "MinimumRbGameCheck", "MinimumWrGameCheck"}) Tick(check, true);
  // These are rows, not percentages: 99, 109 and 119 select 100%, 110% and 120% in the season
  // lists.
  const int season[3] = {99, 109, 119};
  const int game[3] = {5, 10, 15};
  for (int k = 1; k <= 3; ++k) {
    // Goes through the click handler because the levels are stored on click. The limits further
    // down are only selected as "None" and reach the record with stage 3.
    RulesPageListClicked("SeasonList", k, season[k - 1]);
    RulesPageListClicked("GameList", k, game[k - 1]);
  }
  for (const char* name : {"PassingSeasonUsageList", "RushingSeasonUsageList", "ReceivingSeasonUsageList",
                           "FieldGoalSeasonUsageList", "PuntingSeasonUsageList", "KickReturnSeasonUsageList",
                           "PuntReturnSeasonUsageList", "PassingGameUsageList", "RushingGameUsageList",
                           "ReceivingGameUsageList"}) {
    Select(RulesForm.At(name), 0);
  }
}

// Derives five of the nine exemptions from the averages of the league's rules year; the long and
// block ones keep their values. It works on the record alone, so a caller that shows the lists has
// to refresh them.
void SetEraUsageExemptions(LeagueRulesRecord& r) {
  const int y = r.RulesYear;
  // Takes 80% of the era average and cuts it to tenths, the precision list 0 offers: an average of
  // 4.2 gives 33.6, cut to 33, stored as 3.3.
  r.UsageExemptions = static_cast<double>(Int(EraValue(Era.EraAverageA, 1, y) * 0.8 * 10)) / 10;
  r.ExemptShortRate = 8;
  r.ExemptReceivingRating = 5;
  // Adding 0.5 before Int rounds to the nearest whole number: 12.4 yards gives 9.92 + 0.5, which
  // becomes 10.
  r.ExemptReceivingAverage = ToInt16(Int(EraValue(Era.EraYardsPerCompletion, 1, y) * 0.8 + 0.5));
  // A passer rating of 75 for the year gives 63.75 + 3 + 0.5 = 67.25, stored as 67.
  r.ExemptPasserRating = ToInt16(Int(0.85 * EraPasserRating(y) + 3 + 0.5));
}

void DefaultUsageExemptionsCommand() {
  if (!AskBeforeChange("Default Usage Exemptions?")) return;
  SetEraUsageExemptions(LeagueRules);
  // Refreshes just lists 0 to 4, the ones SetEraUsageExemptions has changed. A stale row would
  // overwrite the new value at stage 1, since storing reads the lists.
  ShowExemptions(LeagueRules, 0, 4);
}

void ClearUsageExemptionsCommand() {
  if (!AskBeforeChange("Clear Usage Exemptions?")) return;
  // Row 0 is the value 0 in all nine lists. Unlike the default command, this changes only the
  // form, so the record keeps its exemptions until stage 1 is stored.
  for (int i = 0; i < 9; ++i) Select(RulesForm.At("UsageExmptionList", i), 0);
}

// ---- Team order ----

std::vector<int> SortedTeamNumbers() {
  // Collects the numbers of the named teams and orders them by trimmed name. The comparison is by
  // character code, so capitals sort before small letters.
  std::vector<int> teams;
  std::vector<std::string> names;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = Trim(League.TeamCityNames[t]);
    if (name.empty()) continue;
    teams.push_back(t);
    names.push_back(name);
  }
  // An exchange sort: equal names keep no particular order, as the window always showed them.
  for (size_t i = 0; i < teams.size(); ++i) {
    for (size_t j = i + 1; j < teams.size(); ++j) {
      if (names[j] < names[i]) {
        // Names and numbers are swapped together; otherwise a number would end up beside another
        // team's name.
        std::swap(names[i], names[j]);
        std::swap(teams[i], teams[j]);
      }
    }
  }
  return teams;
}

// Both lists share ListedTeamNumbers, so after the order changes they have to be rebuilt together
// or their rows would point at the wrong teams.
void RebuildTeamLists(const LeagueRulesRecord& r) {
  RebuildTeamList(r, false);
  RebuildTeamList(r, true);
}

// ---- Derived switches ----

int PlayedGameCount() {
  // The count is taken from the size of the SCORES file, at 80 bytes a game: 800 bytes give 10. An
  // empty file, or a length reported below zero, counts as no games.
  const int64_t length = FileLength(Folders.LeagueFolder + "SCORES");
  if (length <= 0) return 0;
  return static_cast<int>(RoundEven(static_cast<double>(length) / 80));
}

// Sets the enabled states for both directions, but only switching on changes ticks and levels;
// switching off enables the controls again without restoring what was cleared.
void ShowAlternateRealityRestrictions(bool on) {
  RulesForm.At("AlternateRealityModeLabel").Visible = on;
  if (on) {
    Tick("SEASONFATIGUECHECK", false);
    Tick("SpecialTeamsCheck", false);
    // Uses the click handler, so the season usage levels in the record change too, and not just
    // the lists. This also happens when the pages are shown for a league already in alternate
    // reality.
    for (int k = 1; k <= 3; ++k) RulesPageListClicked("SeasonList", k, 0);
  }
  RulesForm.At("SEASONFATIGUECHECK").Enabled = !on;
  // Read after the unticking above. With alternate reality off, the box still follows the season
  // usage switch, the same rule ShowSeasonUsageSwitch applies.
  RulesForm.At("SpecialTeamsCheck").Enabled = !on && Ticked("SEASONFATIGUECHECK");
  RulesForm.At("GAMEFATIGUECHECK").Enabled = !on;
  RulesForm.At("SeasonUsageFrame").Enabled = !on && !Ticked("HideRealStatsCheck");
  RulesForm.At("GameUsageFrame").Enabled = !on;
  RulesForm.At("Command3").Enabled = !on;
}

void UpdateMultiGameWarning(bool warn) {
  const bool both = Ticked("MultiGameInjuriesCheck") && Ticked("PreSetInjuryCheck");
  // The label follows the two boxes on every call, whereas the message needs `warn` as well, so
  // showing and saving the pages stay silent.
  RulesForm.At("GameFatigueDescriptionLabel", 20).Visible = both;
  if (both && warn) ShowMessage(MultiGameWarning, "", MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace gv
