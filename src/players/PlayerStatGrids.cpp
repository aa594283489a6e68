// The player window's statistics page: the statistics builder is given the shown player's
// records and the window's measures; its grids are kept for the page, its usage grid for the
// "Ratings" page and its last-game note for the header, where the window shows them.
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "players/CareerRecords.h"
#include "players/PlayerAccess.h"
#include "players/PlayerWindowState.h"
#include "players/StatGrids.h"

namespace gv {

namespace {
// The window's design measures (twips), as its layout places the tab.
constexpr double DesignWindowWidth = 17625;
constexpr double DesignWindowHeight = 11540;
constexpr double Grid0Left = 120;
constexpr double Grid0Top = 420;
}  // namespace

void DisplayStatGrids() {
  PlayerWindowState& w = PlayerWindow;
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  PlayerRef pl = PlayerAt(s, p);
  // The spare position keeps no replay extras: it shows none.
  static const PlayerExtraStats NoExtras{};
  StatGridsInput in;
  in.PlayerIndex = p;
  in.Identity = &pl.Id;
  in.Stats[RealStatSet] = &pl.Real;
  in.Stats[ReplayStatSet] = &pl.Replay;
  in.Stats[GameStatSet] = &pl.GameLine;
  in.ReplayExtras = RosterIndex(p) ? &League.SlotPlayerExtraStats[ReplayStatSet][s][p] : &NoExtras;
  in.Traits = &pl.Traits;
  in.Usage = &pl.Usage;
  in.Career = CareerRecordAt(2, Careers.CareerRecordIndex);
  in.TeamSlot = s;
  in.TeamNumber = League.SlotTeamNumber[s];
  in.TeamGamesPlayed = League.SlotTeamGamesPlayed[s];
  in.CollegeTeam = UCase(Trim(League.SlotTeam[s].TeamType)) == "C";
  const int team = in.TeamNumber;
  in.TeamBackColor = team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].HomeBackColor : 0;
  in.NameLabelForeColor = std::max(w.Controls.At("NAMELABEL").ForeColor, 0);
  in.PlayerGameData = &League.LeaguePlayerGameData;
  in.TeamCityNames = &League.TeamCityNames;
  in.HideRealStats = LeagueRules.HideRealStats == 1;
  in.GameSessionActive = Session.GameSessionActive == "Y";
  const FormControl& tab = w.Controls.At("STATtab");
  in.WindowWidth = DesignWindowWidth;
  in.WindowHeight = DesignWindowHeight;
  in.TabTop = tab.Top;
  in.TabWidth = tab.Width;
  in.TabHeight = tab.Height;
  in.Grid0Left = Grid0Left;
  in.Grid0Top = Grid0Top;
  in.CurrentTab = w.TabIndex;
  in.UsageCells = &w.UsageGrid;
  FormControl& note = w.Controls.At("LastGameMessageLabel");
  in.PreviousNoteCaption = note.Caption;
  in.PreviousNoteVisible = note.Visible;

  w.StatGrids = BuildStatGrids(in);
  // The usage grid stands on the "Ratings" page and the note in the header.
  w.UsageGrid = w.StatGrids.Grids[UsageGrid];
  w.StatGrids.Places[UsageGrid].Visible = false;
  note.Caption = w.StatGrids.Note.Caption;
  note.BackColor = w.StatGrids.Note.BackColor;
  note.ForeColor = w.StatGrids.Note.ForeColor;
  note.Visible = w.StatGrids.Note.Visible;
  w.StatGrids.Note.Visible = false;
  // The coach page's frames are hidden here; the coach fill shows them again.
  for (const char* n : {"UsageStatusFrame", "TargetFrame", "AutomaticRemoveLabel"})
    w.Controls.At(n).Visible = w.StatGrids.UsageFramesVisible;
}

}  // namespace gv
