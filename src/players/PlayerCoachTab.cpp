// The "Coach" page of the player window: how the computer coach may use the player, his
// lineups and depth places, his status and target usage.
#include <string>

#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

// The low byte holds the red part of a colour, so 0x0000FF is pure red, not blue.
constexpr int32_t Red = 0x0000FF;
constexpr int32_t Black = 0;

// The index picks one control out of several that share a name, such as the five "OffUsageCheck"
// boxes; single controls use 0.
FormControl& C(const char* name, int index = 0) { return PlayerControl(name, index); }

// The "#" is replaced by the depth place when the labels are filled. The order must match offDepth
// in DisplayCoachTab, because both arrays are read with the same index.
const char* const OffenseDepthWords[] = {"Quarterback: #", "Running Back: #", "Blocking Back: #", "Wide Receiver: #",
                                         "Tight End: #",   "Guard: #",        "Center: #",        "Tackle: #"};
// Same rule as above: the order must match defDepth in DisplayCoachTab.
const char* const DefenseDepthWords[] = {"Defensive End: #", "Defensive Tackle: #", "Inside Linebacker: #",
                                         "Outside Linebacker: #", "Cornerback: #", "Safety: #"};

// Returns a reference into the player's record, so assigning to the result changes the stored
// setting. AlwaysActiveWhenHealthy is kept in FullSeasonFlag, the one case where check and field
// names differ. A new check needs a case both here and in CheckName, or its box and its stored
// byte no longer belong together.
uint8_t& CheckField(PlayerUsage& u, CoachCheck check) {
  switch (check) {
    case CoachCheck::LimitUseInCoverage: return u.LimitUseInCoverage;
    case CoachCheck::LimitAutoBlitzing: return u.LimitAutoBlitzing;
    case CoachCheck::RestWhenTired: return u.RestWhenTired;
    case CoachCheck::Blowout: return u.Blowout;
    case CoachCheck::CrunchTime: return u.CrunchTime;
    case CoachCheck::OnlyPlayInEmergencies: return u.OnlyPlayInEmergencies;
    case CoachCheck::AlwaysActiveWhenHealthy: return u.FullSeasonFlag;
    case CoachCheck::PullWhenOutOfPosition: return u.PullWhenOutOfPosition;
    case CoachCheck::ExemptFromMultiGameInjuries: return u.ExemptFromMultiGameInjuries;
  }
  return u.RestWhenTired;
}

// Pairs with CheckField: the same enum value must lead to the box here and to its byte there.
const char* CheckName(CoachCheck check) {
  switch (check) {
    case CoachCheck::LimitUseInCoverage: return "LimitUseInCoverageCheck";
    case CoachCheck::LimitAutoBlitzing: return "LimitAutoBlitzingCheck";
    case CoachCheck::RestWhenTired: return "RestWhenTiredCheck";
    case CoachCheck::Blowout: return "BlowoutCheck";
    case CoachCheck::CrunchTime: return "CrunchTimeCheck";
    case CoachCheck::OnlyPlayInEmergencies: return "OnlyPlayInEmergenciesCheck";
    case CoachCheck::AlwaysActiveWhenHealthy: return "AlwaysActiveWhenHealthyCheck";
    case CoachCheck::PullWhenOutOfPosition: return "PullWhenOutOfPositionCheck";
    case CoachCheck::ExemptFromMultiGameInjuries: return "ExemptFromMultiGameInjuriesCheck";
  }
  return "";
}

// The list counterpart of CheckField: the byte it refers to holds the zero-based row of the chosen
// entry.
uint8_t& ListField(PlayerUsage& u, CoachList list) {
  switch (list) {
    case CoachList::OffensePreferredSide: return u.OffensePreferredSide;
    case CoachList::DefensePreferredSide: return u.DefensePreferredSide;
    case CoachList::RbTeSplitWide: return u.RbTeSplitWide;
    case CoachList::RbTePassBlock: return u.RbTePassBlock;
    case CoachList::QbSpy: return u.QbSpy;
  }
  return u.QbSpy;
}

const char* ListName(CoachList list) {
  switch (list) {
    case CoachList::OffensePreferredSide: return "OffensePreferredSideList";
    case CoachList::DefensePreferredSide: return "DefensePreferredSideList";
    case CoachList::RbTeSplitWide: return "RbTeSplitWideList";
    case CoachList::RbTePassBlock: return "RbTePassBlockList";
    case CoachList::QbSpy: return "QbSpyList";
  }
  return "";
}

// The display changes a control's value: its click runs, so the value is stored as well
// (outside a game; during one it is only shown).
void ShowCheck(CoachCheck check, bool ticked) {
  C(CheckName(check)).Checked = ticked;
  // Running the click here is what writes a cleaned-up value back. A stray byte that the display
  // reads as unticked, for example, is stored as 0 as soon as the page is shown outside a game.
  if (PlayerDisplayWritesStored()) CoachCheckClick(check, ticked);
}

void ShowList(CoachList list, int index) {
  C(ListName(list)).ListIndex = index;
  if (PlayerDisplayWritesStored()) CoachListClick(list, index);
}

// Works from the ticks on the screen, not from the stored flags, so the boxes must be set before
// this is called. A side without a position keeps the colours it had.
void ColourSituationChecks(const PlayerRef& pl) {
  if (!Trim(pl.Id.OffensePosition).empty())
    for (int k = 1; k <= 5; ++k) C("OffUsageCheck", k).ForeColor = C("OffUsageCheck", k).Checked ? Black : Red;
  if (!Trim(pl.Id.DefensePosition).empty())
    for (int k = 1; k <= 5; ++k) C("DefUsageCheck", k).ForeColor = C("DefUsageCheck", k).Checked ? Black : Red;
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

// Serves both the user's click and ShowCheck, which is why it sets the box itself: after a call
// from either one, box and stored byte agree.
void CoachCheckClick(CoachCheck check, bool ticked) {
  if (!CurrentPlayerValid()) return;
  PlayerRef pl = CurrentPlayer();
  C(CheckName(check)).Checked = ticked;
  CheckField(pl.Usage, check) = ticked ? 1 : 0;
  // This is the one check here that also changes the removal label. The byte is stored before the
  // label is rebuilt, because the label reads the record and not the box.
  if (check == CoachCheck::OnlyPlayInEmergencies) {
    C("OnlyPlayInEmergenciesCheck").ForeColor = ticked ? Red : Black;
    UpdateUsageRemovelLabel();
  }
}

void CoachListClick(CoachList list, int index) {
  // A negative index means that no row is selected; the stored choice is then left alone instead
  // of being turned into a large byte.
  if (!CurrentPlayerValid() || index < 0) return;
  PlayerRef pl = CurrentPlayer();
  C(ListName(list)).ListIndex = index;
  ListField(pl.Usage, list) = static_cast<uint8_t>(index);
}

void OffUsageCheckClick(int k, bool ticked) {
  // The five situation flags are counted from 1, so 0 and anything above 5 are refused before they
  // can index the array.
  if (!CurrentPlayerValid() || k < 1 || k > 5) return;
  PlayerRef pl = CurrentPlayer();
  C("OffUsageCheck", k).Checked = ticked;
  // The flag must be stored before the label is updated, since the label looks at the stored
  // flags, and the box must be ticked before the colouring, which looks at the box.
  pl.Usage.OffenseSlotFlags[k] = ticked ? 1 : 0;
  UpdateUsageRemovelLabel();
  ColourSituationChecks(pl);
}

// Works like OffUsageCheckClick on the defensive flags, with the same order of steps.
void DefUsageCheckClick(int k, bool ticked) {
  if (!CurrentPlayerValid() || k < 1 || k > 5) return;
  PlayerRef pl = CurrentPlayer();
  C("DefUsageCheck", k).Checked = ticked;
  pl.Usage.DefenseSlotFlags[k] = ticked ? 1 : 0;
  UpdateUsageRemovelLabel();
  ColourSituationChecks(pl);
}

// Starts from a hidden, empty label on every call, so text of an earlier player or setting can't
// remain. The removal warning needs two things on the same side of the ball: at least one
// situation flag at 0 and at least one stored lineup place. A player with an unticked situation
// but no lineup has nothing to be removed from and gets no warning.
void UpdateUsageRemovelLabel() {
  FormControl& label = C("UsageRemovalLabel");
  label.Visible = false;
  label.Caption.clear();
  if (!CurrentPlayerValid()) return;
  PlayerRef pl = CurrentPlayer();
  bool due = false;
  if (!Trim(pl.Id.OffensePosition).empty()) {
    bool unticked = false, placed = false;
    for (int k = 1; k <= 5; ++k) unticked = unticked || pl.Usage.OffenseSlotFlags[k] == 0;
    for (int f = 1; f <= OffenseFormationCount; ++f) placed = placed || pl.DepthCharts[f] != 0;
    due = unticked && placed;
  }
  // Defense is examined only if offense has not already given a reason, so a player with positions
  // on both sides gets the sentence once.
  if (!due && !Trim(pl.Id.DefensePosition).empty()) {
    bool unticked = false, placed = false;
    for (int k = 1; k <= 5; ++k) unticked = unticked || pl.Usage.DefenseSlotFlags[k] == 0;
    for (int f = 1; f <= DefenseFormationCount; ++f) placed = placed || pl.DefenseDepthCharts[f] != 0;
    due = unticked && placed;
  }
  if (due) {
    label.Caption = " " + Trim(pl.LastName) + " will be removed from some lineups based on his usage settings. ";
    label.Visible = true;
  }
  // Appended, not assigned, so both sentences can stand in the label together. This one is shown
  // even if no lineup is affected.
  if (pl.Usage.OnlyPlayInEmergencies == 1) {
    label.Caption += " Will only play in an emergency! ";
    label.Visible = true;
  }
}

// Fills the whole page for the current player. Outside a game this is not a pure display:
// ShowCheck and ShowList write what they show back to the record, so merely opening the page can
// change stored settings. The steps build on each other: the settings are normalised first, then
// coloured, then overridden by the rules for his position and the league.
void DisplayCoachTab() {
  if (!CurrentPlayerValid()) return;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  PlayerRef pl = CurrentPlayer();
  PlayerUsage& u = pl.Usage;
  const bool store = PlayerDisplayWritesStored();
  const bool inGame = Session.GameSessionActive == "Y";

  // 1. Frames.
  C("UsageOffenseFrame").Enabled = RosterWindow.Shown;
  C("UsageDefenseFrame").Enabled = RosterWindow.Shown;
  for (const char* n : {"UsageOffenseFrame", "UsageDefenseFrame", "UsageStatusFrame", "TargetFrame", "AutomaticRemoveLabel"})
    C(n).Visible = true;

  // 2. Status and targets.
  FormControl& active = C("ActiveCheck");
  // Active is stored the other way round from the tick: 0 means active, and ActiveCheckClick
  // stores 99 for inactive.
  active.Checked = pl.Id.Active == 0;
  // Black needs both an active player and no current injury; an active player with an injury of 2
  // is ticked but red.
  active.ForeColor = active.Checked && pl.Id.CurrentInjury == 0 ? Black : Red;
  active.Enabled = !inGame;
  C("RushText", 2).Caption = Number(pl.Ratings.RushAttemptsBase);
  C("RushText", 3).Caption = Number(pl.Ratings.RushAttemptsPerGame);
  C("RecText", 2).Caption = Number(pl.Ratings.ReceptionsBase);
  C("RecText", 3).Caption = Number(pl.Ratings.ReceptionsPerGame);
  C("PassText").Caption = Number(pl.Ratings.PassAttemptsBase);
  C("CurrentInjuryText").Caption = Number(pl.Id.CurrentInjury);
  C("ContractText").Caption = Trim(pl.Ratings.Contract);
  C("FirstGameText").Caption = Number(u.FirstGameAvailable);
  C("LastGameText").Caption = Number(u.LastGameAvailable);

  // 3. Normalise and show each setting.
  const auto zeroAbove1 = [](uint8_t v) { return v > 1 ? 0 : v; };
  // Settings differ in how a byte above 1 is read. With zeroAbove1 a stored 255 shows as unticked,
  // with oneAbove1 it shows as ticked; the latter is used for PullWhenOutOfPosition, Blowout and
  // CrunchTime.
  const auto oneAbove1 = [](uint8_t v) { return v > 1 ? 1 : v; };
  for (int k = 1; k <= 5; ++k) {
    const uint8_t off = zeroAbove1(u.OffenseSlotFlags[k]), def = zeroAbove1(u.DefenseSlotFlags[k]);
    // These ten flags don't go through ShowCheck, so they are written back here under the same
    // condition. It has to happen before OnlyPlayInEmergencies is shown below, because that click
    // rebuilds the removal label from the stored flags.
    if (store) {
      u.OffenseSlotFlags[k] = off;
      u.DefenseSlotFlags[k] = def;
    }
    C("OffUsageCheck", k).Checked = off == 1;
    C("DefUsageCheck", k).Checked = def == 1;
  }
  ShowCheck(CoachCheck::RestWhenTired, zeroAbove1(u.RestWhenTired) == 1);
  ShowCheck(CoachCheck::OnlyPlayInEmergencies, zeroAbove1(u.OnlyPlayInEmergencies) == 1);
  ShowCheck(CoachCheck::AlwaysActiveWhenHealthy, zeroAbove1(u.FullSeasonFlag) == 1);
  ShowCheck(CoachCheck::LimitUseInCoverage, zeroAbove1(u.LimitUseInCoverage) == 1);
  ShowCheck(CoachCheck::LimitAutoBlitzing, zeroAbove1(u.LimitAutoBlitzing) == 1);
  ShowCheck(CoachCheck::ExemptFromMultiGameInjuries, zeroAbove1(u.ExemptFromMultiGameInjuries) == 1);
  ShowCheck(CoachCheck::PullWhenOutOfPosition, oneAbove1(u.PullWhenOutOfPosition) == 1);
  ShowCheck(CoachCheck::Blowout, oneAbove1(u.Blowout) == 1);
  ShowCheck(CoachCheck::CrunchTime, oneAbove1(u.CrunchTime) == 1);
  // The valid rows of the side lists are 0 to 2; a larger byte falls back to row 0 and, outside a
  // game, is stored as 0.
  ShowList(CoachList::OffensePreferredSide, u.OffensePreferredSide > 2 ? 0 : u.OffensePreferredSide);
  ShowList(CoachList::DefensePreferredSide, u.DefensePreferredSide > 2 ? 0 : u.DefensePreferredSide);
  // Set directly and not through ShowList, so a byte above 3 is shown as row 0 while the record
  // keeps its value at this point. Step 5 stores a 0 for the positions that can't use the setting.
  C("QbSpyList").ListIndex = u.QbSpy > 3 ? 0 : u.QbSpy;
  // Needed although the click also sets this colour: during a game ShowCheck doesn't run the
  // click, and the colour of the previous player would stay.
  C("OnlyPlayInEmergenciesCheck").ForeColor = C("OnlyPlayInEmergenciesCheck").Checked ? Red : Black;

  // 4. Situation colours.
  ColourSituationChecks(pl);

  // 5. Defensive limits.
  const std::string d = Trim(pl.Id.DefensePosition);
  FormControl& coverage = C("LimitUseInCoverageCheck");
  FormControl& blitz = C("LimitAutoBlitzingCheck");
  FormControl& spy = C("QbSpyList");
  // The controls outlive the player shown, so they are enabled again first; otherwise the locks
  // set for a lineman would carry over to the next player.
  coverage.Enabled = blitz.Enabled = spy.Enabled = true;
  // Defensive linemen get both limits ticked and no spy role, whatever was stored, and the
  // controls are locked. Outside a game the forced values replace the stored ones.
  if (IsOneOf(d, {"DL", "DT", "DE"})) {
    ShowCheck(CoachCheck::LimitUseInCoverage, true);
    ShowCheck(CoachCheck::LimitAutoBlitzing, true);
    coverage.Enabled = blitz.Enabled = false;
    ShowList(CoachList::QbSpy, 0);
    spy.Enabled = false;
  } else if (IsOneOf(d, {"DB", "CB", "S"})) {
    // Defensive backs lose only the spy choice; their coverage and blitz limits stay open to the
    // user.
    ShowList(CoachList::QbSpy, 0);
    spy.Enabled = false;
  }

  // 6. and 7. Lineups: stored ones, and during a game today's ones marked "*".
  // Each list's labels stand in a column of their own, as wide as the room up to the next
  // column or the frame's edge, so no two are drawn over each other.
  const FormControl& lineups = C("Label10");
  // All labels are hidden first because the previous player may have filled more rows than this
  // one will.
  for (int i = 0; i <= 13; ++i) C("OPlatLabel", i).Visible = false;
  double top = lineups.Top + lineups.Height + 20;
  int next = 1;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    bool today = false;
    // Today's lineups are searched only in a running game, for team slots up to 2 and a player
    // with a roster index. In other cases the stored places alone decide.
    if (inGame && s <= 2 && RosterIndex(p))
      for (int k = 1; k <= LineupSlotCount; ++k) today = today || League.OffenseLineups[s][f][k] == p;
    const bool stored = pl.DepthCharts[f] != 0;
    if (!today && !stored) continue;
    // Takes the next free label, not label f, so formations he isn't in leave no gaps. Numbering
    // starts at 1, and label 0 stays hidden.
    FormControl& l = C("OPlatLabel", next++);
    // The star marks a formation he is in today without a stored place. If he has both, the plain
    // name is shown.
    l.Caption = (today && !stored ? "*" : "") + Formations.OffenseFormationNames[f];
    l.Left = lineups.Left;
    l.Top = top;
    // The column ends 50 units before the depth column, which begins at Label11.
    l.Width = C("Label11").Left - 50 - lineups.Left;
    l.Height = 220;
    l.Visible = true;
    top += l.Height + 20;
  }
  FormControl& defLineups = C("Label12");
  for (int i = 0; i <= 16; ++i) C("DPlatLabel", i).Visible = false;
  top = defLineups.Top + lineups.Height + 1;
  next = 1;
  for (int f = 1; f <= DefenseFormationCount - 1; ++f) {
    bool today = false;
    if (inGame && s <= 2 && RosterIndex(p))
      for (int k = 1; k <= LineupSlotCount; ++k) today = today || League.DefenseLineups[s][f][k] == p;
    const bool stored = pl.DefenseDepthCharts[f] != 0;
    if (!today && !stored) continue;
    // Filled like the offensive list, but the rows stand closer: 221 units from one to the next,
    // against 240 there.
    FormControl& l = C("DPlatLabel", next++);
    l.Caption = (today && !stored ? "*" : "") + Formations.DefenseFormationNames[f];
    l.Left = defLineups.Left;
    l.Top = top;
    l.Width = C("Label13").Left - 50 - defLineups.Left;
    l.Height = 220;
    l.Visible = true;
    top += l.Height + 1;
  }

  // 8. Depth charts.
  for (int i = 0; i <= 7; ++i) C("DepthOffLabel", i).Visible = false;
  for (int i = 0; i <= 5; ++i) C("DepthDefLabel", i).Visible = false;
  const FormControl& offHead = C("Label11");
  const FormControl& defHead = C("Label13");
  const FormControl& offenseFrame = C("UsageOffenseFrame");
  const FormControl& defenseFrame = C("UsageDefenseFrame");
  // The order must be that of OffenseDepthWords, since i selects the value here and the wording
  // there.
  const uint8_t offDepth[8] = {pl.Traits.QbDepth(),    pl.Traits.RbDepth(),     pl.Traits.BlockingBackDepth(),
                               pl.Traits.WrDepth(),    pl.Traits.TeDepth(),     pl.Traits.GuardDepth(),
                               pl.Traits.CenterDepth(), pl.Traits.TackleDepth()};
  const uint8_t defDepth[6] = {pl.Traits.DeDepth(),  pl.Traits.DtDepth(), pl.Traits.IlbDepth(),
                               pl.Traits.OlbDepth(), pl.Traits.CbDepth(), pl.Traits.SafetyDepth()};
  next = 0;
  top = offHead.Top + offHead.Height + 20;
  for (int i = 0; i < 8; ++i) {
    // Stored depth runs from 1 to 10; 0 or anything above 10 means there is no place to show at
    // this position.
    if (offDepth[i] < 1 || offDepth[i] > 10) continue;
    FormControl& l = C("DepthOffLabel", next++);
    // The stored value counts backwards: 10 is the first place and 1 the tenth. A quarterback
    // value of 9 gives 11 - 9 = 2 and reads "Quarterback: 2".
    l.Caption = Replace(OffenseDepthWords[i], "#", std::to_string(11 - offDepth[i]));
    l.Left = offHead.Left;
    l.Top = top;
    // There is no further column to the right, so the width runs to the frame's right edge less a
    // margin of 100.
    l.Width = offenseFrame.Left + offenseFrame.Width - 100 - offHead.Left;
    l.Height = 220;
    l.Visible = true;
    top += l.Height + 20;
  }
  next = 0;
  top = defHead.Top + defHead.Height + 20;
  for (int i = 0; i < 6; ++i) {
    if (defDepth[i] < 1 || defDepth[i] > 10) continue;
    FormControl& l = C("DepthDefLabel", next++);
    l.Caption = Replace(DefenseDepthWords[i], "#", std::to_string(11 - defDepth[i]));
    l.Left = defHead.Left;
    l.Top = top;
    l.Width = defenseFrame.Left + defenseFrame.Width - 100 - defHead.Left;
    l.Height = 220;
    l.Visible = true;
    top += l.Height + 20;
  }

  // 9. Back and tight-end options.
  const bool back = IsOneOf(Trim(pl.Id.OffensePosition), {"RB", "TE", "RB-WR", "TE-WR", "HB", "QB-RB"});
  for (const char* n : {"SplitWideLabel", "HoldInToPassBlockLabel", "RbTeSplitWideList", "RbTePassBlockList"})
    C(n).Visible = back;
  // For a back or tight end the two lists are only shown, and a byte above 3 appears as row 0
  // without being stored.
  if (back) {
    C("RbTePassBlockList").ListIndex = u.RbTePassBlock > 3 ? 0 : u.RbTePassBlock;
    C("RbTeSplitWideList").ListIndex = u.RbTeSplitWide > 3 ? 0 : u.RbTeSplitWide;
  } else {
    // For other positions the lists are hidden and reset to row 0. Outside a game this also clears
    // a choice left in the record.
    ShowList(CoachList::RbTeSplitWide, 0);
    ShowList(CoachList::RbTePassBlock, 0);
  }

  // 10. The injury exemption follows the league rule.
  FormControl& exempt = C("ExemptFromMultiGameInjuriesCheck");
  // With the rule at 0 the exemption is unticked, locked and, outside a game, stored as 0. With
  // the rule at 1 the box is unlocked and shows the record. This has to come after step 3, which
  // would otherwise show the player's own setting again.
  if (LeagueRules.AllowMultiGameInjuryExemptions == 0) {
    ShowCheck(CoachCheck::ExemptFromMultiGameInjuries, false);
    exempt.Enabled = false;
  } else if (LeagueRules.AllowMultiGameInjuryExemptions == 1) {
    exempt.Enabled = true;
    exempt.Checked = u.ExemptFromMultiGameInjuries == 1;
  }
}

}  // namespace gv
