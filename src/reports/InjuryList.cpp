// The injury view of the team reports' statistics grids: the players of the team who are not
// fully available, in one grid of position, name and status: the tired first, then those
// resting by plays left, the injured by games out and the inactive last.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"

namespace gv::teamreports {

namespace {

// The passes of the list: 0 the tired, 1..100 rest plays left, 101..151 games out (1..51),
// 152 the inactive. A longer injury is not listed.
constexpr int TiredPass = 0;
constexpr int LastRestPass = 100;
constexpr int LastInjuryPass = 151;
constexpr int InactivePass = 152;

bool InGame() { return Session.GameSessionActive == "Y"; }

// The status letter of a short injury or of a rest: its text, or none for another letter.
bool StatusLetterText(const std::string& letter, int restPlays, std::string& text) {
  const std::string l = Left(letter, 1);
  if (l == "P" || l == "p") text = "Injured-Probable";
  else if (l == "D" || l == "d") text = "Injured-Doubtful";
  else if (l == "Q" || l == "q") text = "Injured-Questionable";
  else if (l == "O" || l == "o") text = "Injured-Out";
  else if (l == "R") text = std::to_string(restPlays) + (restPlays == 1 ? " Play" : " Plays");
  else return false;
  return true;
}

struct InjuryRow {
  int s, p, pass;
};

std::string PositionText(const PlayerIdentity& id) {
  std::string code = Trim(id.OffensePosition);
  if (code.empty()) code = Trim(id.DefensePosition);
  if (code.empty()) code = Trim(id.SpecialTeamsPosition);
  return code;
}

std::string StatusText(const InjuryRow& row) {
  const LeagueState& L = League;
  const PlayerIdentity& id = L.SlotPlayerIds[row.s][row.p];
  const int rest = L.RestPlaysLeft[row.s][row.p];
  const bool side = row.s >= 1 && row.s <= SideCount;
  std::string text;
  if (InGame()) text = std::to_string(Int(L.FatigueMeter[row.s][row.p] + 0.5)) + "%";
  if ((id.CurrentInjury == 0 && rest > 0) || (!InGame() && id.CurrentInjury == 1))
    StatusLetterText(L.SlotPlayerTraits[row.s][row.p].InjuryKindLetter, rest, text);
  if (id.CurrentInjury > 1 || (id.CurrentInjury != 0 && InGame()))
    text = "Injured-" + std::to_string(id.CurrentInjury) + (id.CurrentInjury == 1 ? " game" : " games");
  if (InGame() && side && Game.PlayerEjected[row.s][row.p] == 1) text = "Ejected";
  if (row.pass == InactivePass) text = "Inactive";
  return text;
}

bool ListedInPass(int s, int p, int pass) {
  const LeagueState& L = League;
  const PlayerIdentity& id = L.SlotPlayerIds[s][p];
  const int rest = L.RestPlaysLeft[s][p];
  const int gameInjury = L.SlotPlayerStats[GameStatSet][s][p].GamesOut;
  if (pass == TiredPass)
    return LeagueRules.GameFatigueMeter == 1 && L.FatigueMeter[s][p] < 79.5 && id.CurrentInjury == 0 &&
           gameInjury == 0 && rest == 0;
  if (pass <= LastRestPass) return rest == pass;
  if (pass <= LastInjuryPass) return id.CurrentInjury == pass - LastRestPass || gameInjury == pass - LastRestPass;
  return id.Active == 99;
}

}  // namespace

void TeamReportsStatsDisplayInjuries() {
  TeamReportsState& w = TeamReportsWindow;
  LeagueState& L = League;
  const FormControl& picture = w.Form.At("StatPicture");
  const double pw = picture.Width, ph = picture.Height;

  w.StatGridIndex = 1;
  StatGridView& view = w.StatGrid[1];
  GridData& grid = view.Grid;
  grid.Clear();
  grid.SetCols(3);
  grid.SetRows(1);
  grid.FixedRows = 1;
  grid.FixedCols = 0;
  grid.SetText(0, 1, "Injuries");
  const double width = 0.5 * pw;
  const double shares[] = {0.15, 0.45, 0.4};
  for (int c = 0; c < 3; ++c) grid.SetColWidth(c, static_cast<int>(RoundEven(shares[c] * width)));
  const double rh = StatRowHeight();
  grid.SetRowHeight(0, static_cast<int>(rh));

  // Outside a game nobody still owes rest.
  if (!InGame())
    for (auto& slot : L.RestPlaysLeft) slot.Fill(0);

  const int s = L.CurrentTeamSlot;
  // With no team in the slot its empty roster slots are nobody's players.
  if (s >= 1 && s <= TeamSlotCount && L.SlotTeamNumber[s] >= 1) {
    const int team = L.SlotTeamNumber[s];
    for (int pass = TiredPass; pass <= InactivePass; ++pass) {
      for (int p = 1; p <= RosterSize; ++p) {
        const PlayerIdentity& id = L.SlotPlayerIds[s][p];
        if (id.TeamNumber != team || !ListedInPass(s, p, pass)) continue;
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        grid.SetText(row, 0, PositionText(id));
        grid.SetText(row, 1, PadField(id.FullName, 20));
        grid.SetText(row, 2, StatusText({s, p, pass}));
        grid.SetRowHeight(row, static_cast<int>(rh));
      }
    }
  }

  view.Width = width;
  view.Height = 0.2 * rh + std::min(grid.Rows(), 25) * rh;
  view.Left = 0.005 * pw;
  view.Top = 0.01 * ph;
  view.Visible = true;
  w.StatHeaderGrid[1].Visible = false;
}

}  // namespace gv::teamreports
