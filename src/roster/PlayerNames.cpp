/*
 * Copies the roster grid into one-row grids with editable name texts, writes the edited texts back
 * to the team slot in memory, and changes players' base years. Activation notes the roster slot
 * behind each row, and saving finds the player again through that number, so the current team slot
 * must stay the same between the two. Name edits and a single player's base year change memory
 * only, while the league-wide year change loads and saves every team in use as one save.
 */
#include "roster/PlayerNames.h"

#include <cstdlib>

#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "league/TeamPresentation.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerAccess.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

PlayerNamesState PlayerNames;

namespace {

// Column 0 of the roster grid holds the slot number. A number outside 1 to RosterSize gives 0,
// which marks a row without a player.
int SlotOfRow(int r) {
  const long long p = static_cast<long long>(Val(RosterWindow.Grid.Text(r, 0)));
  return p >= 1 && p <= RosterSize ? static_cast<int>(p) : 0;
}

}  // namespace

void PlayerNamesActivate() {
  PlayerNamesState& n = PlayerNames;
  const GridData& roster = RosterWindow.Grid;
  const int s = League.CurrentTeamSlot;
  n.RowSlots.clear();
  n.NameTexts.clear();
  n.RowGrids.clear();
  n.Hidden = false;
  // Columns that do not stand beside the names.
  const int cols = roster.Cols();
  // Worked out once from the header row and used for all the one-row grids, so their columns line
  // up. A hidden column keeps its place at width 0, so column numbers still match the roster grid.
  std::vector<int> widths(static_cast<std::size_t>(cols));
  for (int c = 0; c < cols; ++c) {
    const std::string header = Trim(roster.Text(0, c));
    const bool hidden = c == 1 || c == 2 || c == 4 || header.empty() || header == "Age";
    widths[static_cast<std::size_t>(c)] = hidden ? 0 : roster.ColWidth(c);
  }
  const auto shape = [&](GridData& g, int row) {
    g = GridData(1, cols);
    g.FixedRows = 0;
    g.FixedCols = 0;
    for (int c = 0; c < cols; ++c) {
      g.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
      g.SetText(0, c, roster.Text(row, c));
    }
  };
  shape(n.Header, 0);
  if (s < 1 || s > TeamSlotCount) return;
  for (int r = 1; r < roster.Rows(); ++r) {
    const int p = SlotOfRow(r);
    // A row without a player still gets an entry, 0 with an empty text, so one index means the
    // same row in all three lists.
    n.RowSlots.push_back(p);
    n.NameTexts.push_back(p > 0 ? Trim(League.SlotPlayerIds[s][p].FullName) : "");
    GridData row;
    shape(row, r);
    n.RowGrids.push_back(row);
  }
}

void PlayerNamesSave() {
  PlayerNamesState& n = PlayerNames;
  const int s = League.CurrentTeamSlot;
  n.Hidden = true;
  if (s < 1 || s > TeamSlotCount) return;
  // 1.
  for (std::size_t r = 0; r < n.RowSlots.size() && r < n.NameTexts.size(); ++r) {
    const int p = n.RowSlots[r];
    if (p == 0) continue;
    const std::string name = Trim(n.NameTexts[r]);
    // "Longfellow-Jones,Al" is stored whole (19 characters) and gives the short name "Longfellow",
    // the part before the comma cut to 10. Without a comma the short name is cut from the whole
    // text.
    League.SlotPlayerIds[s][p].FullName = Left(name, 20);
    const std::size_t comma = name.find(',');
    League.SlotPlayerIds[s][p].ShortName = Left(comma == std::string::npos ? name : name.substr(0, comma), 10);
  }
  // 2.
  for (int p = 1; p <= RosterSize; ++p) {
    // The player is passed through this shared index. The pass must come before step 3, which
    // compares the split last names.
    League.CurrentPlayerIndex = p;
    NormalizePlayerName();
  }
  // 3. Players who share a last name are told apart by their first initial.
  const int team = League.CurrentTeamNumber;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[s][p].TeamNumber != team) continue;
    for (int i = 1; i <= RosterSize; ++i) {
      if (i == p || League.SlotPlayerIds[s][i].TeamNumber != team) continue;
      if (League.PlayerLastNames[s][i] != League.PlayerLastNames[s][p]) continue;
      // John and Jim Smith both become "Smith,J". Only short names are written while last names
      // are compared, so the order of the players doesn't matter.
      League.PlayerShortNames[s][p] =
          Trim(League.PlayerLastNames[s][p]) + "," + Left(League.PlayerFirstNames[s][p], 1);
    }
  }
}

bool PlayerNamesCancel() {
  if (ShowMessage("Exit without saving?", "", MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  PlayerNames.Hidden = true;
  return true;
}

void RosterEditNamesCommand() {
  if (RosterTabIndex() > 10) {
    Beep();
    return;
  }
  const char* developer = std::getenv("GRIDVANE_DEVELOPER");
  // The null test comes first because a std::string can't be built from a null pointer.
  if (developer == nullptr || std::string(developer) != "1") return;
  OpenWindowByName("FbEditPlayerNames");
}

// ---- Base years ----

bool EditYearForAllPlayers(const std::string& yearText) {
  const double y = Val(yearText);
  if (y < FirstBaseYear || y > LastBaseYear) {
    ShowMessage("Invalid Year!", "Invalid Year!");
    return false;
  }
  const std::string q = "Change all player years to " + Trim(Str(y)) + "?";
  if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  // The season is one byte counted from 1850: 1920 is stored as 70 and 2100 as 250, so the allowed
  // range fits.
  const uint8_t offset = static_cast<uint8_t>(RoundEven(y - 1850));
  // Every team takes the year or none does.
  return SaveTeamsTogether(
      [offset] {
        // Slot 1 serves as the work slot: each team is loaded over the one before, and both team
        // numbers are set before the load.
        League.CurrentTeamSlot = 1;
        for (int t = 1; t <= MaxTeamNumber; ++t) {
          if (Trim(League.TeamCityNames[t]).empty()) continue;
          League.SlotTeamNumber[1] = static_cast<int16_t>(t);
          League.CurrentTeamNumber = t;
          LoadTeam();
          for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = offset;
          if (!SaveTeam()) return false;
        }
        return true;
      },
      "The year change stopped: ", q);
}

std::vector<std::string> BaseYearListItems() {
  std::vector<std::string> items;
  for (int y = FirstBaseYear; y <= LastListedBaseYear; ++y) items.push_back(std::to_string(y));
  return items;
}

bool BaseYearDoubleClick(int index) {
  const int count = LastListedBaseYear - FirstBaseYear + 1;
  if (index < 0 || index >= count) return false;  // nothing selected: nothing to store
  const int s = League.CurrentTeamSlot, p = TeamBoard.SelectedPlayerSlot;
  // The player window may show a player held in the spare position.
  if (!PlayerInRange(s, p)) return true;
  // Entry 30 is 1950 and is stored as 100.
  PlayerAt(s, p).Real.SeasonYearOffset = static_cast<uint8_t>(FirstBaseYear + index - 1850);
  return true;
}

}  // namespace gv
