// A club's per-game settings: the game-day active list of its first 20 games, its chart of
// starting quarterbacks, and the formation tables of its flex formations.
#include <algorithm>

#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "roster/LineupWindows.h"

namespace gv {

using namespace lineup;

namespace {

LineupWindowsState& W() { return LineupWindows; }
// Slot indexes the per-slot roster tables, while Plan is indexed by team number, so ClubLoaded has
// to accept both before either is used.
int Slot() { return League.CurrentTeamSlot; }
bool ClubLoaded() {
  return Slot() >= 1 && Slot() <= TeamSlotCount && League.CurrentTeamNumber >= 1 &&
         League.CurrentTeamNumber <= MaxTeamNumber;
}
// Has no range check of its own, so callers test ClubLoaded first. The reference points into
// League, so an edit through it changes the plan at once, without a separate store step.
TeamGamePlan& Plan() { return League.GamePlans[League.CurrentTeamNumber]; }
OneBased<uint8_t, ClubGameCount>& StatusesOf(int p) { return League.SlotPlayerTraits[Slot()][p].GameDayList; }
bool OnClub(int p) { return League.SlotPlayerIds[Slot()][p].TeamNumber == League.CurrentTeamNumber; }

// The question serves as both arguments of the message. Only Yes confirms; every other answer
// counts as a refusal.
bool Confirm(const std::string& question, MsgIcon icon = MsgIcon::None) {
  return ShowMessage(question, question, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
}

// Both ends of the game range are included, so a single game passes the same number twice.
// Starting quarterbacks are not spared here; the redraw that follows sets the ones in its rows
// back to active.
void SetStatuses(const std::vector<int>& players, int firstGame, int lastGame, uint8_t status) {
  for (int p : players)
    for (int n = firstGame; n <= lastGame; ++n) StatusesOf(p)[n] = status;
}
// Slots whose player carries another team number are passed over, so the result may hold fewer
// than RosterSize entries, in roster order.
std::vector<int> CompleteRoster() {
  std::vector<int> all;
  for (int p = 1; p <= RosterSize; ++p)
    if (OnClub(p)) all.push_back(p);
  return all;
}

std::string GameNumberText(int n) { return Str(static_cast<long long>(n)); }

}  // namespace

// ---- Game-day active list ----

void BackupGameDayStatuses() {
  // This snapshot is what GameDayCancel restores, so it has to be taken before the first edit. It
  // is kept by roster index alone, without slot or team, and therefore fits only the club that was
  // current when it was taken.
  if (!ClubLoaded()) return;
  for (int p = 1; p <= RosterSize; ++p) W().ScheduledGamesOffBackup[p] = StatusesOf(p);
  W().UseGameDayListBackup = Plan().UseGameDayList;
  W().ComputerGeneralManagerBackup = Plan().ComputerGeneralManager;
}

void GameDayActivate() {
  LineupWindowsState& w = W();
  // While this flag is up, GameDayComputerGmClick neither asks nor stores, so filling the check
  // boxes below cannot change the plan.
  w.GameDayActivating = true;
  const std::string tab = RosterTabCaption();
  w.GameDayMenuCaptions[1] = "Set All ACTIVE - Full Season(Complete Roster)";
  w.GameDayMenuCaptions[2] = "Set All ACTIVE - Full Season(" + tab + " only)";
  w.GameDayMenuCaptions[3] = "Set All ACTIVE - Game(" + tab + " only)";
  w.GameDayMenuCaptions[4] = "Set All INACTIVE - Full Season(Complete Roster)";
  w.GameDayMenuCaptions[5] = "Set All INACTIVE - Full Season(" + tab + " only)";
  w.GameDayMenuCaptions[6] = "Set All INACTIVE - Game(" + tab + " only)";
  if (ClubLoaded()) {
    w.ComputerGeneralManagerCheck = Plan().ComputerGeneralManager != 0;
    w.UseGameDayListCheck = Plan().UseGameDayList != 0;
  }
  // The league rule decides only whether the box can be used. The plan's own flag is left as
  // stored, so the box can be checked and disabled at once.
  w.UseGameDayListEnabled = LeagueRules.PreSetInjury != 0;
  w.UseGameDayListRed = !w.UseGameDayListEnabled;
  w.UseGameDayListCaption = w.UseGameDayListEnabled ? " Use Game Day List (Permitted by league rules)"
                                                    : " Use Game Day List (NOT permitted by league rules)";
  w.GameDayActivating = false;
  DisplayGameDayGrid();
}

// Rebuilds both grids from the current roster rows. Row 0 and column 0 hold headings, which is why
// each size is one larger than its data. Without a loaded club only the fixed headings remain.
void DisplayGameDayGrid() {
  LineupWindowsState& w = W();
  // The rows are kept in the window state because GameDayGridClick turns a grid row back into a
  // player through this same list.
  w.GameDayRows = RosterWindowRows();
  const std::vector<std::string> notes = RosterWindowRowNotes();
  const int rows = static_cast<int>(w.GameDayRows.size());
  w.GameDayGrid.SetCols(ClubGameCount + 1);
  w.GameDayGrid.SetRows(rows + 1);
  w.GameDayGrid.Clear();
  w.TotalActiveGrid.SetCols(ClubGameCount + 1);
  w.TotalActiveGrid.SetRows(2);
  w.TotalActiveGrid.Clear();
  w.GameDayGrid.SetText(0, 0, "Game Number>");
  w.TotalActiveGrid.SetText(1, 0, "Total Active");
  if (!ClubLoaded()) return;
  const int s = Slot();
  const TeamGamePlan& plan = Plan();
  for (int n = 1; n <= ClubGameCount; ++n) {
    w.GameDayGrid.SetText(0, n, "  " + GameNumberText(n));
    w.TotalActiveGrid.SetText(0, n, "  " + GameNumberText(n));
    // Counts the whole club, including players the current roster tab does not show; shownTotal
    // covers only the rows in the grid.
    int clubTotal = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (OnClub(p) && StatusesOf(p)[n] == 0) ++clubTotal;
    int shownTotal = 0;
    for (int r = 1; r <= rows; ++r) {
      const int p = w.GameDayRows[r - 1];
      // The notes list may be shorter than the row list; a row without a note gets an empty one
      // instead of a read past the end.
      const std::string note = r - 1 < static_cast<int>(notes.size()) ? notes[static_cast<std::size_t>(r - 1)] : "";
      w.GameDayGrid.SetText(r, 0, note + " " + League.PlayerFirstNames[s][p] + " " + League.PlayerLastNames[s][p]);
      // Drawing also writes data: a shown player scheduled to start game n is made active in the
      // stored list. This comes before the test below so that the cell already shows the corrected
      // status.
      if (plan.StartingQuarterbacks[n] == p) StatusesOf(p)[n] = 0;
      if (StatusesOf(p)[n] == GameDayInactive) {
        w.GameDayGrid.SetText(r, n, "----------");
      } else {
        w.GameDayGrid.SetText(r, n, "Active");
        ++shownTotal;
      }
    }
    // With 45 active players in the club and 7 of them among the shown rows, the cell reads
    // "45(7)".
    w.TotalActiveGrid.SetText(1, n, std::to_string(clubTotal) + "(" + std::to_string(shownTotal) + ")");
  }
}

void GameDayGridClick(int row, int col) {
  LineupWindowsState& w = W();
  // Clicks on the heading row or the name column fall out here, as do rows past the player list,
  // so the index row - 1 below stays valid.
  if (row < 1 || col < 1 || col > ClubGameCount || row > static_cast<int>(w.GameDayRows.size()) || !ClubLoaded()) return;
  const int p = w.GameDayRows[row - 1];
  uint8_t& status = StatusesOf(p)[col];
  // Any status other than GameDayInactive counts as active and turns inactive; a second click
  // gives 0, not the earlier value.
  status = status == GameDayInactive ? 0 : GameDayInactive;
  // The scheduled starter cannot be benched by a click: the toggle is undone through the same
  // reference, and the user is told why.
  if (Plan().StartingQuarterbacks[col] == p) {
    status = 0;
    ShowMessage(Trim(League.PlayerLastNames[Slot()][p]) + " is the scheduled starting QB for this week!");
  }
  DisplayGameDayGrid();
}

// Runs in two passes over the command: the first words the question, the second writes the
// statuses after a Yes. A new command needs a case in both.
void GameDayTool(GameDayCommand command, int game) {
  if (!ClubLoaded()) return;
  const std::string tab = RosterTabCaption();
  // Commands limited to a tab work on the rows the roster window has now, read before the question
  // is asked.
  const std::vector<int> shown = RosterWindowRows();
  // The game number matters to these two commands alone; the full-season ones ignore it, so it is
  // checked only here.
  const bool oneGame = command == GameDayCommand::AllActiveGame || command == GameDayCommand::AllInactiveGame;
  if (oneGame && (game < 1 || game > ClubGameCount)) return;
  std::string question;
  switch (command) {
    case GameDayCommand::AllActiveCompleteRoster: question = "Set All Players To ACTIVE?"; break;
    case GameDayCommand::AllActiveThisPosition: question = "Set All Players To ACTIVE+(" + tab + ")?"; break;
    case GameDayCommand::AllActiveGame: question = "Set All Players To ACTIVE For Game" + GameNumberText(game) + "?"; break;
    case GameDayCommand::AllInactiveCompleteRoster: question = "Set All Players To INACTIVE(Complete Roster)?"; break;
    case GameDayCommand::AllInactiveThisPosition: question = "Set All Players To INACTIVE(" + tab + ")?"; break;
    case GameDayCommand::AllInactiveGame: question = "Set All Players To INACTIVE For Game" + GameNumberText(game) + "?"; break;
  }
  if (!Confirm(question)) return;
  switch (command) {
    case GameDayCommand::AllActiveCompleteRoster: SetStatuses(CompleteRoster(), 1, ClubGameCount, 0); break;
    case GameDayCommand::AllActiveThisPosition: SetStatuses(shown, 1, ClubGameCount, 0); break;
    case GameDayCommand::AllActiveGame: SetStatuses(shown, game, game, 0); break;
    case GameDayCommand::AllInactiveCompleteRoster: SetStatuses(CompleteRoster(), 1, ClubGameCount, GameDayInactive); break;
    case GameDayCommand::AllInactiveThisPosition: SetStatuses(shown, 1, ClubGameCount, GameDayInactive); break;
    case GameDayCommand::AllInactiveGame: SetStatuses(shown, game, game, GameDayInactive); break;
  }
  DisplayGameDayGrid();
}

void GameDayUseListClick(bool on) {
  W().UseGameDayListCheck = on;
  if (ClubLoaded()) Plan().UseGameDayList = on ? 1 : 0;
}

// The box state is set first, so the window shows the click even when the plan is not written.
void GameDayComputerGmClick(bool on) {
  LineupWindowsState& w = W();
  w.ComputerGeneralManagerCheck = on;
  if (w.GameDayActivating || !ClubLoaded()) return;
  // The warning appears only when the flag goes from off to on while the game-day list is in use.
  // Switching off, or repeating a choice already stored, goes straight to the store below.
  if (Plan().ComputerGeneralManager == 0 && Plan().UseGameDayList != 0 && on) {
    if (ShowMessage("Are you sure? This team is also set to use Game Day Active lists. Using both is not recommended.",
                    "Please confirm!", MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::No) {
      // No leaves the flag as it was, and the box shows it.
      w.ComputerGeneralManagerCheck = false;
      return;
    }
  }
  Plan().ComputerGeneralManager = on ? 1 : 0;
}

// Returns false when the user declines, with every edit kept. On Yes it puts back the lists and
// both flags from BackupGameDayStatuses, then redraws from the restored data.
bool GameDayCancel() {
  if (!Confirm("Cancel changes?", MsgIcon::Critical)) return false;
  if (ClubLoaded()) {
    for (int p = 1; p <= RosterSize; ++p) StatusesOf(p) = W().ScheduledGamesOffBackup[p];
    Plan().UseGameDayList = W().UseGameDayListBackup;
    Plan().ComputerGeneralManager = W().ComputerGeneralManagerBackup;
  }
  DisplayGameDayGrid();
  return true;
}

// ---- Starting quarterbacks ----

void StartingQuarterbacksActivate() {
  LineupWindowsState& w = W();
  // Cleared ahead of the club check, so without a club the window has no candidates and no
  // selection rather than those of the previous club.
  w.QuarterbackCandidates.clear();
  w.QuarterbackEntries.clear();
  w.QuarterbackSelected.Fill(-1);
  if (!ClubLoaded()) return;
  const int s = Slot();
  auto attempts = [&](int p) { return static_cast<int>(Real(s, p).PassAttempts); };
  std::vector<int> candidates;
  // More than 4 attempts admits a player at any position, so a halfback with 5 is listed and one
  // with 4 is not. A position starting with "QB" needs no attempts.
  for (int p = 1; p <= RosterSize; ++p)
    if (OnClub(p) && (attempts(p) > 4 || Left(Id(s, p).OffensePosition, 2) == "QB")) candidates.push_back(p);
  // Most attempts first (600 or more count alike); equal counts keep roster order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return std::min(attempts(a), 600) > std::min(attempts(b), 600); });
  w.QuarterbackCandidates = candidates;
  // Entry 0 is the dashed line for "no starter", which shifts every candidate by one:
  // candidates[0] is entry 1.
  w.QuarterbackEntries.push_back(std::string(99, '-'));
  for (int p : candidates)
    w.QuarterbackEntries.push_back(PadField(Id(s, p).FullName, 20) + " Att " + RightJustify(std::to_string(attempts(p)), 3) +
                                   " G " + RightJustify(std::to_string(Real(s, p).Games), 2));
  const TeamGamePlan& plan = Plan();
  for (int n = 1; n <= ClubGameCount; ++n) {
    const int stored = plan.StartingQuarterbacks[n];
    // An empty or out-of-range number selects the dashed line; the plan itself is not corrected.
    if (stored == 0 || stored > RosterSize) {
      w.QuarterbackSelected[n] = 0;
      continue;
    }
    const auto it = std::find(candidates.begin(), candidates.end(), stored);
    // A stored player who is no longer a candidate gives -1, so no entry is selected, as distinct
    // from 0 for no starter.
    w.QuarterbackSelected[n] = it == candidates.end() ? -1 : static_cast<int>(it - candidates.begin()) + 1;
  }
  w.MultiGameInjuryWarningShown = LeagueRules.MultiGameInjuries != 0 && LeagueRules.ExcludeQbFromMultiGameInjuries == 0;
}

void QuarterbackListClick(int game, int position) {
  LineupWindowsState& w = W();
  if (game < 1 || game > ClubGameCount || position < 0 ||
      position > static_cast<int>(w.QuarterbackCandidates.size()) || !ClubLoaded())
    return;
  // The plan stores a roster index, not a list position: position 3 stores candidates[2]. This
  // holds only while the candidate list is the one the entries were built from.
  Plan().StartingQuarterbacks[game] = position == 0 ? 0 : static_cast<uint8_t>(w.QuarterbackCandidates[position - 1]);
  w.QuarterbackSelected[game] = position;
}

void UseStartingQuarterbackClick(bool on) {
  if (ClubLoaded()) Plan().UseStartingQuarterback = on ? 1 : 0;
}

void ClearStartingQuarterbacks() {
  if (!Confirm("Clear Starting Quarterback List?") || !ClubLoaded()) return;
  // The plan and the selections are cleared together; 0 means no starter in the first and the
  // dashed line in the second.
  Plan().StartingQuarterbacks.Fill(0);
  W().QuarterbackSelected.Fill(0);
}

// ---- Flex formations ----

void FlexLineupsActivate() {
  LineupWindowsState& w = W();
  if (!ClubLoaded()) return;
  w.FlexCaption = "Define Flex Lineup Formations For " + Trim(League.SlotTeam[Slot()].LocationName);
  TeamGamePlan& plan = Plan();
  for (int k = 1; k <= 2; ++k) {
    // Opening the window can change the plan: an offense choice below 3 is raised to 3, the first
    // one the list offers.
    if (plan.OffenseFormationChoices[k] < 3) plan.OffenseFormationChoices[k] = 3;
    // List positions 0 to 9 stand for formations 3 to 12. A stored 12 selects position 9, and 13
    // selects nothing.
    const int off = plan.OffenseFormationChoices[k] - 3;
    w.FlexOffenseSelected[k] = off >= 0 && off <= 9 ? off : -1;
    // Defenses start at 1, so a stored 15 selects position 14. A stored 0 becomes -1, no
    // selection, and is left in the plan.
    const int def = plan.DefenseFormationChoices[k] - 1;
    w.FlexDefenseSelected[k] = def >= 0 && def <= 14 ? def : -1;
  }
  // The value 99 records that the note has been shown. It is saved before the message opens, so
  // later activations skip the note.
  if (ProgramSettings.FlexLineupsNoteShown != 99) {
    ProgramSettings.FlexLineupsNoteShown = 99;
    SaveProgramSettings();
    ShowMessage("Important Note: After changing flex lineups check for possible out-of-position players.", "Did you know?");
  }
}

// The reverse of the mapping in FlexLineupsActivate: position 0 stores 3 and position 9 stores 12.
// Both offsets must change together.
void FlexOffenseClick(int k, int position) {
  if (k < 1 || k > 2 || position < 0 || position > 9 || !ClubLoaded()) return;
  Plan().OffenseFormationChoices[k] = static_cast<uint8_t>(position + 3);
  W().FlexOffenseSelected[k] = position;
}

void FlexDefenseClick(int k, int position) {
  if (k < 1 || k > 2 || position < 0 || position > 14 || !ClubLoaded()) return;
  Plan().DefenseFormationChoices[k] = static_cast<uint8_t>(position + 1);
  W().FlexDefenseSelected[k] = position;
}

void FlexRotateClick(bool offense, bool on) {
  if (!ClubLoaded()) return;
  (offense ? Plan().RotateFlexOffenses : Plan().RotateFlexDefenses) = on ? 1 : 0;
}

}  // namespace gv
