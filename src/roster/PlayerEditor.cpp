// The player editor: its boxes, the load of a player into them, the statistics options, the
// projection tools, leaving without saving and the roster window's two openers. The save
// and its checks are in PlayerEditorSave.cpp.
#include "roster/PlayerEditor.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/PlayerEditorFields.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

// Holds the player editor's single state and moves a player's records into its named text boxes.
// The two roster commands check their refusals, prepare the boxes and open the same window;
// modifying goes through PlayerEditorOptionClick, which picks the statistics set and calls
// PlayerEditorLoadStats. The projection tools then work on the box texts alone, so no player
// record changes here. The player shown is found through League.CurrentTeamSlot and
// TeamBoard.SelectedPlayerSlot, which must be set before a load.
PlayerEditorState PlayerEditor;

namespace {

FormControl& C(const std::string& name) { return PlayerEditor.Form.At(name); }

std::string Number(long long v) { return std::to_string(v); }

// The boxes the editor disables while a game is on: the positions and every rating.
const std::vector<std::string>& GameLockedBoxes() {
  // PlayerEditorLoadStats writes Enabled for these names both ways, so a box locked during a game
  // is released by the next load outside one.
  static const std::vector<std::string> names = {"POText",     "PDText",         "PSText",      "BKRTEXT",
                                                 "BKPTEXT",    "DFRNTEXT",       "DFPSTEXT",    "DFRHTEXT",
                                                 "RecRateText", "DURABILITYTEXT", "BREAKTEXT",   "SHORTTEXT",
                                                 "KOAVTEXT",   "KOAJTEXT",       "StCoverageText", "PenaltyText"};
  return names;
}

// Either side being set is enough; PlayerEditorActivate then withholds the "Game" option.
bool InternetGameSetUp() { return Game.InternetHostTeamSide > 0 || Game.InternetClientTeamSide > 0; }

// The editor's projection boxes of each row: the count box (none for defense) and the others.
struct ProjectionRow {
  // Never null: an empty string marks the row without a count, and PlayerEditorProject tests its
  // first character.
  const char* Count;
  std::vector<const char*> Others;
};
// The order must match ProjectionRowCaptions, and there must be ProjectionRowCount rows, because
// PlayerEditorProject checks its index against that constant and not against this list.
const std::vector<ProjectionRow>& ProjectionRows() {
  static const std::vector<ProjectionRow> rows = {
      {"RNATText", {"RNYDText", "RNTDText"}},
      {"CANOText", {"CAYDTEXT", "CATDText", "CADROPTEXT", "CARACTEXT"}},
      {"PAATTEXT", {"PACMText", "PATDText", "PAINTEXT", "PAYDText", "PASKTEXT"}},
      {"KRNOTEXT", {"KRYDTEXT", "KRTDTEXT"}},
      {"PRNOTEXT", {"PRYDTEXT", "PRTDTEXT", "PRFCTEXT"}},
      {"", {"TKText", "SKText", "SKYDSTEXT", "INNOText", "INYDTEXT", "INTDTEXT", "DEFLECTTEXT", "HURRYTEXT",
            "STUFTEXT", "STUFYDSTEXT"}},
  };
  return rows;
}

double BoxValue(const std::string& name) { return Val(EditorBox(name)); }

// Touches of the player from the boxes: runs, sacks, catches, punt and kick returns, plus 1.
double Touches() {
  // The added 1 keeps the sum above zero for a player with empty boxes, as PlayerEditorProject
  // divides by it. 199 runs and nothing else make 200.
  return BoxValue("RNATText") + BoxValue("PASKTEXT") + BoxValue("CANOText") + BoxValue("PRNOTEXT") +
         BoxValue("KRNOTEXT") + 1;
}

}  // namespace

const std::vector<PlayerEditorBox>& PlayerEditorBoxes() {
  // The lambda builds the list once, on the first call; later calls return the same vector.
  static const std::vector<PlayerEditorBox> boxes = [] {
    std::vector<PlayerEditorBox> b = {
        {"FTEXT", "Full Name", "General"},
        {"STEXT", "Short Name", "General"},
        {"NicknameText", "Nickname", "General"},
        {"SalaryText", "Salary", "General"},
        {"AGEText", "Age", "General"},
        {"UniformText", "Uniform", "General"},
        {"CurrentInjury", "Current Inj", "General"},
        {"CollegeText", "College", "General"},
        {"HeightFtText", "Height", "General"},
        {"HeightInText", "", "General"},
        {"WeightText", "Weight", "General"},
        {"PenaltyText", "Penalty", "General"},
        {"OriginalTeamText", "Original Team", "General"},
        {"ContractText", "Contract", "General"},
        {"DraftRoundText", "Draft", "General"},
        {"DraftSlotText", "", "General"},
        {"POText", "Off", "General"},
        {"PDText", "Def", "General"},
        {"PSText", "Special", "General"},
        {"StartsOffText", "Starts Off", "General"},
        {"StartsDefText", "Def", "General"},
        {"PlaysOffText", "Plays Off", "General"},
        {"PlaysDefText", "Def", "General"},
        {"BKRTEXT", "Run Block", "Ratings"},
        {"BKPTEXT", "Pass Block", "Ratings"},
        {"DFRNTEXT", "Run Def", "Ratings"},
        {"DFPSTEXT", "Pass Def", "Ratings"},
        {"DFRHTEXT", "Pass Rush", "Ratings"},
        {"RecRateText", "Catch", "Ratings"},
        {"StCoverageText", "ST Coverage", "Ratings"},
        {"DURABILITYTEXT", "Durability", "Ratings"},
        {"STYLETEXT", "Rushing Style", "Ratings"},
        {"BREAKTEXT", "Breakaway", "Ratings"},
        {"SHORTTEXT", "Short Yardage", "Ratings"},
        {"KOAVTEXT", "KO Distance", "Ratings"},
        {"KOAJTEXT", "Kick Ret Adj", "Ratings"},
    };
    // Statistics boxes follow the fixed ones without a label of their own, since their group's
    // column captions name them.
    for (const EditorStatBox& s : EditorStatBoxes()) b.push_back({s.Name, "", s.Group});
    return b;
  }();
  return boxes;
}

const std::vector<PlayerEditorStatGroup>& PlayerEditorStatGroups() {
  // A caption is also the key that ties boxes to their group, so changing one here means changing
  // the Group of its boxes too.
  static const std::vector<PlayerEditorStatGroup> groups = {
      {"Games", ""},
      {"Fumbles", "No  Rec TD"},
      {"FF", ""},
      {"Rushing", "Att     Yards   Lg    TD   Fd   10+"},
      {"Receiving", " No    Yards  Lg   TD   Dp   RAC   Fd  25+"},
      {"Passing", "Att    Cmp  Yards   Lg    Int   TD    Sk  Bad 25+"},
      {"Kick Ret", "No   Yards    Lg  TD"},
      {"Punt Ret", "No   FC Yards  Lg  TD"},
      {"Kicking", "XPA  XPM FGA  FGM    Lg"},
      {"Punt", "No    Yards   Lg   Tb   Bk   20   Ret  Allow"},
      {"Defense", "Tkl    Sk/ Yds  Def  Hur  Stf/Yds  Safety"},
      {"Ints", "No Yards  Long TD"},
  };
  return groups;
}

const std::vector<std::string>& ProjectionRowCaptions() {
  static const std::vector<std::string> captions = {"Rushing",      "Receiving",    "Passing",
                                                    "Kick Returns", "Punt Returns", "Defense"};
  return captions;
}

std::string& EditorBox(const std::string& name) { return C(name).Caption; }

void PlayerEditorLoadStats() {
  PlayerEditorState& e = PlayerEditor;
  const int s = League.CurrentTeamSlot;
  const int p = TeamBoard.SelectedPlayerSlot;
  // 1.
  e.EditorStatsLoaded = "Y";
  // The rest of the program's current set follows the editor's, so EditorStatSet has to be chosen
  // before this call.
  League.CurrentStatSet = e.EditorStatSet;
  // An invalid slot or player leaves the boxes with their earlier text, though the load already
  // counts as done.
  if (s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  // Keeps the index into SlotPlayerStats in range: a set of 0 shows set 1.
  const int set = std::clamp(League.CurrentStatSet, 1, StatSetCount);
  const bool inGame = Session.GameSessionActive == "Y";
  // 2. and 3.
  C("Label58").Caption = "Editing player game stats will also recalulate team totals.";
  C("Label58").Visible = inGame;
  for (const std::string& name : GameLockedBoxes()) C(name).Enabled = !inGame;
  // 4.
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  EditorBox("FTEXT") = RTrim(id.FullName);
  EditorBox("STEXT") = RTrim(id.ShortName);
  EditorBox("NicknameText") = Trim(League.PlayerNicknames[s][p]);
  // The league's salary setting picks the source: 0 takes the identity record, 1 the copy in the
  // usage record. Other settings leave the box as it was.
  if (LeagueRules.SalaryValue == 0) EditorBox("SalaryText") = Number(id.Salary);
  else if (LeagueRules.SalaryValue == 1) EditorBox("SalaryText") = Number(usage.SalaryCopy);
  EditorBox("AGEText") = Number(id.Age);
  EditorBox("UniformText") = Number(id.UniformNumber);
  EditorBox("CurrentInjury") = Number(id.CurrentInjury);
  EditorBox("CollegeText") = Trim(usage.College);
  EditorBox("HeightFtText") = Number(usage.HeightFeet);
  EditorBox("HeightInText") = Number(usage.HeightInches);
  EditorBox("WeightText") = Number(usage.Weight);
  EditorBox("PenaltyText") = id.PenaltyLetter;
  EditorBox("OriginalTeamText") = Trim(ratings.OriginalTeam);
  EditorBox("ContractText") = Trim(ratings.Contract);
  EditorBox("DraftRoundText") = Number(usage.DraftRound);
  EditorBox("DraftSlotText") = Number(usage.DraftSlot);
  // The trimming matters further down, where an empty position box decides whether starts are
  // shown; padding blanks would make it look filled.
  EditorBox("POText") = RTrim(id.OffensePosition);
  EditorBox("PDText") = RTrim(id.DefensePosition);
  EditorBox("PSText") = RTrim(id.SpecialTeamsPosition);
  EditorBox("BKRTEXT") = Number(ratings.RunBlocking);
  EditorBox("BKPTEXT") = Number(ratings.PassBlocking);
  EditorBox("DFRNTEXT") = Number(ratings.RunDefense);
  EditorBox("DFPSTEXT") = Number(ratings.PassDefense);
  EditorBox("DFRHTEXT") = Number(ratings.PassRush);
  EditorBox("RecRateText") = Number(ratings.ReceivingRating);
  EditorBox("StCoverageText") = Number(usage.CoverageRating);
  std::string durability = Number(traits.Durability);
  // The trend is shown as a suffix: durability 4 with 'e' reads "4+", with 'c' it reads "4-", and
  // otherwise plain "4".
  if (traits.DurabilityTrend == 'e') durability += "+";
  if (traits.DurabilityTrend == 'c') durability += "-";
  EditorBox("DURABILITYTEXT") = durability;
  EditorBox("STYLETEXT") = id.RushingStyle;
  EditorBox("BREAKTEXT") = Number(traits.Breakaway);
  EditorBox("SHORTTEXT") = Number(traits.ShortYardage);
  // Shows at least 40, so a stored 0 appears as 40. The record itself is not changed here.
  EditorBox("KOAVTEXT") = Number(id.KickoffAverage < 40 ? 40 : id.KickoffAverage);
  EditorBox("KOAJTEXT") = Number(id.KickoffAdjust);
  // 5.
  const PlayerSeasonStats& line = League.SlotPlayerStats[set][s][p];
  for (const EditorStatBox& box : EditorStatBoxes()) {
    const long long v = box.Get(line);
    // Zeros are shown as blanks, except in FFText, which shows "0". Wrapping the name in
    // std::string compares the text; two bare char pointers would compare addresses.
    EditorBox(box.Name) = (v == 0 && std::string(box.Name) != "FFText") ? "" : Number(v);
  }
  // 6.
  for (const char* name : {"StartsOffText", "StartsDefText", "PlaysOffText", "PlaysDefText"}) EditorBox(name).clear();
  // Starts and plays come from different records for the real and the replay set. The four boxes
  // were just cleared, so the game set leaves them blank.
  if (set == RealStatSet) {
    if (id.GamesStarted != 0) {
      // There is one real starts figure for both sides of the ball, so a player with an offensive
      // and a defensive position shows the same number twice.
      if (!EditorBox("POText").empty()) EditorBox("StartsOffText") = Number(id.GamesStarted);
      if (!EditorBox("PDText").empty()) EditorBox("StartsDefText") = Number(id.GamesStarted);
    }
    if (usage.OffensivePlays > 0) EditorBox("PlaysOffText") = Number(usage.OffensivePlays);
    if (usage.DefensivePlays > 0) EditorBox("PlaysDefText") = Number(usage.DefensivePlays);
  } else if (set == ReplayStatSet) {
    if (traits.StartsOnOffense[0] != 0) EditorBox("StartsOffText") = Number(traits.StartsOnOffense[0]);
    if (traits.StartsOnDefense[0] != 0) EditorBox("StartsDefText") = Number(traits.StartsOnDefense[0]);
    if (traits.PlaysOnOffense[0] > 0) EditorBox("PlaysOffText") = Number(traits.PlaysOnOffense[0]);
    if (traits.PlaysOnDefense[0] > 0) EditorBox("PlaysDefText") = Number(traits.PlaysOnDefense[0]);
  }
}

void PlayerEditorOptionClick(int set) {
  // Other numbers are ignored before any option or box is touched.
  if (set < 1 || set > 3) return;
  for (int i = 1; i <= 3; ++i) C("Option" + std::to_string(i)).Checked = i == set;
  // Must come before the load, which reads the set from here.
  PlayerEditor.EditorStatSet = set;
  PlayerEditorLoadStats();
}

void PlayerEditorActivate() {
  const bool inGame = Session.GameSessionActive == "Y";
  C("Option1").Caption = "Real";
  C("Option2").Caption = "Replay";
  C("Option3").Caption = "Game";
  // Game lines can be edited only while a game is on, and not in one set up over the internet.
  C("Option3").Enabled = inGame && !InternetGameSetUp();
  // The reverse of the option above: real statistics are closed to editing during a game.
  C("Option1").Enabled = !inGame;
  C("ProjectionFrame").Visible = true;
  C("StCoverageLabel").Visible = true;
  C("StCoverageText").Visible = true;
  PlayerEditor.Hidden = false;
}

void PlayerEditorProject(int row, bool add) {
  // Checked first because the row becomes an unsigned index below, where -1 would turn into a huge
  // number.
  if (row < 0 || row >= ProjectionRowCount) return;
  const double f = add ? 1.1 : 0.9;
  // 1. and 2.
  const double before = Touches();
  // The rate must be taken before any box is scaled. With 4 fumbles in 200 touches it is 0.02.
  const double perTouch = BoxValue("FMNOTEXT") / before;
  // 3.
  const ProjectionRow& r = ProjectionRows()[static_cast<std::size_t>(row)];
  // The count is rounded to the nearest whole number: 23 raised by 1.1 is 25.3, plus 0.5 is 25.8,
  // which gives 25.
  if (*r.Count != '\0') EditorBox(r.Count) = Number(Int(f * BoxValue(r.Count) + 0.5));
  // A random fraction is added instead of 0.5, so small numbers can move as well. 3 grows to 3.3,
  // which a draw of 0.8 lifts to 4 and a draw of 0.2 leaves at 3; nearest rounding would keep it
  // at 3 on every click.
  for (const char* name : r.Others) EditorBox(name) = Number(Int(f * BoxValue(name) + PresentationRnd()));
  // 4. and 5.
  const double after = Touches();
  // Fumbles follow the new touches at the old rate. When 199 runs become 219, touches go from 200
  // to 220, and 220 times 0.02 is 4.4, which ends as 4 or 5 depending on the draw.
  EditorBox("FMNOTEXT") = Number(Int(PresentationRnd() + after * perTouch));
}

void PlayerEditorProjectionToolClick() {
  PlayerEditor.ProjectionToolShown = true;
  C("ProjectionFrame").Visible = true;
}

bool PlayerEditorCancel() {
  const std::string q = "Exit without saving?";
  // Any answer but Yes returns before a change, so the window stays up with the user's typing
  // intact.
  if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return false;
  PlayerEditor.EditorStatsLoaded = "N";
  PlayerEditor.Hidden = true;
  return true;
}

// ---- The roster window's openers ----

void RosterModifyPlayerCommand() {
  // Both refusals come before any shared state is written, so a refused command leaves the editor
  // and the current player as they were.
  if (RosterWindow.SelectedPlayerSlot <= 0) {
    ShowMessage("You must first select a player to modify", "Modify Player");
    return;
  }
  if (LeagueRules.HideRealStats != 0) {
    ShowMessage("Not Available When Hiding Stats!", "Not Available When Hiding Stats!");
    return;
  }
  Game.WindowCallerContext = "FbModifyPlayer";
  // The load reads the player from TeamBoard, so the roster window's selection has to be copied
  // before the option click below.
  TeamBoard.SelectedPlayerSlot = RosterWindow.SelectedPlayerSlot;
  League.CurrentPlayerIndex = RosterWindow.SelectedPlayerSlot;
  PlayerEditor.Caption = PlayerEditorCaption;
  PlayerEditor.EditorStatSet = 1;
  League.CurrentStatSet = 1;
  // Selecting "Real" runs its Click, which loads the player.
  PlayerEditorOptionClick(1);
  if (PlayerEditor.EditorStatsLoaded != "Y") PlayerEditorLoadStats();
  PlayerEditor.EditorStatsLoaded = "Y";
  OpenWindowByName("FbModifyPlayer");
  // Called whether the user saved or cancelled; a cancelled editor has changed no player record.
  SaveTeamIfRosterShown();
}

void RosterCreatePlayerCommand() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  // A place counts as taken only when its player carries the current team's number, so other
  // places in the slot count as free.
  int players = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[s][p].TeamNumber == League.CurrentTeamNumber) ++players;
  if (players >= RosterSize) {
    ShowMessage("This team is full!", "100 players!");
    return;
  }
  Game.WindowCallerContext = "ADDPLAYER";
  // The options are set directly and not through PlayerEditorOptionClick, because that would load
  // an existing player into the boxes.
  for (int i = 1; i <= 3; ++i) C("Option" + std::to_string(i)).Checked = i == 1;
  PlayerEditor.EditorStatSet = 1;
  League.CurrentStatSet = 1;
  PlayerEditor.Caption = NewPlayerEditorCaption;
  for (const char* name :
       {"FTEXT", "STEXT", "POText", "PDText", "PSText", "AGEText", "UniformText", "CurrentInjury", "HeightFtText",
        "HeightInText", "WeightText", "DraftRoundText", "DraftSlotText", "SalaryText", "StartsOffText",
        "StartsDefText", "PlaysOffText", "PlaysDefText", "BKRTEXT", "BKPTEXT", "DFRNTEXT", "DFPSTEXT", "DFRHTEXT"})
    EditorBox(name).clear();
  for (const EditorStatBox& box : EditorStatBoxes()) EditorBox(box.Name).clear();
  // These defaults must follow the clearing above, which also empties some of the same boxes, such
  // as age and salary.
  EditorBox("DURABILITYTEXT") = "5";
  EditorBox("KOAJTEXT") = "0";
  EditorBox("KOAVTEXT") = "55";
  EditorBox("STYLETEXT") = "O";
  EditorBox("BREAKTEXT") = "1";
  EditorBox("SHORTTEXT") = "1";
  EditorBox("AGEText") = "0";
  EditorBox("SalaryText") = "100";
  OpenWindowByName("FbModifyPlayer");
  SaveTeamIfRosterShown();
}

}  // namespace gv
