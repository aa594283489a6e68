/*
 * Draws the upright field before a snap by moving and captioning the game window's controls. Two
 * builder functions copy the global game, league and formation data into plain input structs, the
 * alignment rules turn these into laterals and rows in one shared object, and DrawVerticalField
 * converts those into twips around the ball. The ball must be placed before the markers, the
 * offence aligned before the defence, and the ordinary captions written before the kick captions
 * that replace them.
 */
#include "display/field/VerticalField.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/BorrowedWorkingValues.h"
#include "session/DisplayState.h"
#include "display/FieldMarkers.h"
#include "display/PlayerMarkers.h"
#include "engine/SnapAlignment.h"
#include "display/field/VerticalCaptions.h"
#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/GameRatings.h"
#include "session/GameScreen.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/CoachLoadServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

// Shared by both halves of a draw: the offence's result stays here while the defence is worked out
// from it, and the values remain until the next draw.
VerticalAlignment VerticalFieldAlignment;

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t DarkGreen = 0x004000;

double Round(double x) { return static_cast<double>(RoundEven(x)); }
// The value 2 is the close-up view: it gets the shallower kick rows and hangs the ball on accent
// shape 0 instead of on the yard line.
int Orientation() { return ProgramSettings.FieldOrientation; }
// Bounds an index before it is used on the formation tables, so a value outside them reads entry 0
// or the last entry instead of stray memory.
int Table(int index) { return std::clamp(index, 0, FormationTableCount); }
// Roster slots count from 1, so 0, the mark of an empty lineup slot, fails here.
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

std::string LastName(int side, int p) {
  return snap::ValidSide(side) && ValidPlayer(p) ? Trim(League.PlayerLastNames[side][p]) : std::string();
}

// Moves a marker only when it is more than 20 twips off, so redraws of an unchanged
// situation do not flicker.
void MoveIfOff(FormControl& c, double left, double top) {
  // A marker within the tolerance keeps its old place, so code that follows a call has to read the
  // control's own Left and Top rather than the requested ones.
  if (std::fabs(c.Left - left) > 20 || std::fabs(c.Top - top) > 20) {
    c.Left = left;
    c.Top = top;
  }
}

void SetCaption(FormControl& c, const std::string& text) {
  // Writes only a changed text, so redrawing the same situation leaves the control alone.
  if (c.Caption != text) c.Caption = text;
}



bool FontKnown(const std::string& name) {
  // An installed hook decides alone. Without one, any non-empty name free of control characters
  // passes, which does not prove that the font exists.
  if (FbGenericFootballImages.FontKnown) return FbGenericFootballImages.FontKnown(name);
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char ch) { return ch >= 32 && ch != 127; });
}

// A team's font on its markers; an unknown font ends the loop, the markers set so far keep it.
void ApplyMarkerFont(const char* array, const std::string& font) {
  for (int i = 1; i <= LineupSlotCount; ++i) {
    FormControl& label = GameForm.At(array, i);
    // Comparing first means the font check runs only when a label really has to change.
    if (label.FontName == font) continue;
    if (!FontKnown(font)) return;
    label.FontName = font;
  }
}

const VerticalGameStats StatsOf(int side, int p) {
  const PlayerSeasonStats& l = snap::Line(GameStatSet, side, p);
  VerticalGameStats s;
  s.PassAttempts = l.PassAttempts, s.PassCompletions = l.PassCompletions, s.PassYards = l.PassYards;
  s.RushAttempts = l.RushAttempts, s.RushYards = l.RushYards;
  s.Receptions = l.Receptions, s.ReceivingYards = l.ReceivingYards;
  s.Tackles = l.Tackles, s.Sacks = l.Sacks, s.Interceptions = l.Interceptions;
  return s;
}

// In these states markers stand for roles such as "Blocker" or "Coverage", so they stay visible
// even where the lineup slot holds no player.
bool KickState(const std::string& s) {
  return IsOneOf(s, {"PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNTRETURN-2", "FIELDGOAL",
                     "FIELDGOALRETURN", "FIELDGOALDEFENSE"});
}

void EndZones(const FormControl& image) {
  FormControl& top = GameForm.At("EndZoneLabel", 1);
  FormControl& bottom = GameForm.At("EndZoneLabel", 2);
  // Team slot 2 supplies the colours and the nickname for both end zones. The team's text colour
  // becomes the background and its back colour the lettering. An invalid team number leaves the
  // old colours.
  const int home = League.SlotTeamNumber[2];
  if (home >= 1 && home <= MaxTeamNumber) {
    top.BackColor = League.TeamMiscRecords[home].HomeTextColor;
    top.ForeColor = League.TeamMiscRecords[home].HomeBackColor;
  }
  const double width = std::floor(0.9 * GameForm.At("FieldPicture").Width);
  if (std::fabs(std::floor(top.Width) - width) > 10) top.Width = width;
  // The picture spans 120 yards, so a twelfth is one end zone, and the label takes 65 percent of
  // it: a picture 12000 high gives 650. Adding Height / 24 below centres the label in that zone.
  const double height = std::floor(image.Height / 12 * 0.65);
  if (std::floor(top.Height) != height) top.Height = height;
  top.FontSize = IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2"})
                     ? 24
                     : 36;
  const std::string nickname = Trim(League.SlotTeam[2].Nickname);
  SetCaption(top, nickname);
  top.Top = Round(image.Top + image.Height / 24 - top.Height / 2);
  top.Left = Round(image.Left + image.Width / 2 - top.Width / 2);
  // The bottom label copies the colours, font size and left edge of the top one, so the top one
  // must be finished first.
  bottom.BackColor = top.BackColor;
  bottom.ForeColor = top.ForeColor;
  bottom.FontSize = top.FontSize;
  const double width2 = std::floor(0.9 * image.Width);
  if (std::fabs(bottom.Width - width2) > 10) bottom.Width = width2;
  if (std::floor(bottom.Height) != height) bottom.Height = height;
  SetCaption(bottom, nickname);
  bottom.Top = Round(image.Top + image.Height - image.Height / 24 - bottom.Height / 2 - 50);
  bottom.Left = top.Left;
  top.Visible = bottom.Visible = ProgramSettings.DisplayVerticalEndZone == 1;
}

// ---- Captions ----

void OffenseCaptions(const VerticalOffenseInput& in) {
  // The object is never read; its work lies in its construction and destruction around the loop,
  // which overwrites shared working fields of Lineup and League.
  BorrowedWorkingValues borrowed;
  const int side = Game.OffenseSide;
  const int max = Display.MaxCaptionLength;
  const bool hide = LeagueRules.HideRealStats != 0;
  const int table = Table(in.OffenseTable);
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = in.SlotPlayer[slot];
    if (!ValidPlayer(p) || !snap::ValidSide(side)) continue;
    FormControl& label = GameForm.At("OLab", slot);
    const std::string name = LastName(side, p);
    const std::string code = Trim(League.SlotPlayerIds[side][p].OffensePosition);
    const bool resting = League.RestPlaysLeft[side][p] > 0;
    if (slot >= 7) {
      // CalculateBlockerGameRatings takes no arguments: position, formation, slot, side, team and
      // player have to be stored in these globals before the call, and the results are read back
      // from Lineup right after it.
      Lineup.PlayerOffensePosition = code;
      Lineup.LineupFormationShown = table;
      Lineup.CurrentLineupSlot = slot;
      League.CurrentTeamSlot = side;
      League.CurrentTeamNumber = League.SlotTeamNumber[side];
      League.CurrentPlayerIndex = p;
      CalculateBlockerGameRatings();
      // Fractions are dropped before the mean is taken: 7.9 and 8.2 become 7 and 8 and show as
      // 7.5.
      const int run = static_cast<int>(std::trunc(Lineup.CurrentRunRating));
      const int pass = static_cast<int>(std::trunc(Lineup.CurrentPassRating));
      const bool starred = Lineup.PlayingOwnPosition == "N" || resting;
      SetCaption(label, VerticalCaptionWithRating(name, VerticalLinemanRating(run, pass, hide, starred), max));
    } else if (slot == QuarterbackLineupSlot) {
      SetCaption(label, VerticalQuarterbackCaption(name, max, in.BackfieldSet == 17));
    } else {
      // Skill slots use the stored ratings directly, without the game calculation the linemen go
      // through.
      const PlayerRatings& r = League.SlotPlayerRatings[side][p];
      const std::string rating = VerticalSkillRating(r.ReceivingRating, code, r.RunBlocking, r.PassBlocking, resting,
                                                     hide, Trim(Formations.OffenseSlotPositions[slot][table]));
      SetCaption(label, VerticalCaptionWithRating(name, rating, max));
    }
  }
}

void DefenseCaptions(const VerticalDefenseInput& in) {
  BorrowedWorkingValues borrowed;
  const int side = Game.DefenseSide;
  const int max = Display.MaxCaptionLength;
  const bool hide = LeagueRules.HideRealStats != 0;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = in.SlotPlayer[slot];
    if (!ValidPlayer(p) || !snap::ValidSide(side)) continue;
    // As with the blockers, the calculation gets its input through globals, so they are set anew
    // for each slot, and the grade and the position flag are read only after the call.
    Lineup.LineupFormationShown = Game.DefenseFormation;
    Lineup.FormationLoopIndex = Table(Game.FormationTableIndex);
    Lineup.CurrentLineupSlot = slot;
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    Lineup.PlayerDefensePosition = Trim(League.SlotPlayerIds[side][p].DefensePosition);
    League.CurrentPlayerIndex = p;
    CalculateDefenderGameRatings();
    const bool starred = Lineup.PlayingOwnPosition == "N" || League.RestPlaysLeft[side][p] > 0;
    SetCaption(GameForm.At("DLab", slot),
               VerticalDefenderCaption(LastName(side, p), Lineup.CurrentOverallGrade, hide, starred, max));
  }
}

// Runs after OffenseCaptions and overwrites its texts. Outside the kick states it changes nothing,
// so the ordinary captions stand.
void KickCaptions() {
  const GameCode& st = Game.PlayboxState;
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const int max = Display.MaxCaptionLength;
  auto role = [&](int side, int p) { return VerticalRoleCaption(LastName(side, p), max); };
  auto all = [](const char* array, const char* text) {
    for (int i = 1; i <= LineupSlotCount; ++i) SetCaption(GameForm.At(array, i), text);
  };
  if (!snap::ValidSide(off) || !snap::ValidSide(def)) return;
  if (st == "FIELDGOAL" || st == "FIELDGOALRETURN") {
    // The general text goes on all eleven first and the named roles replace it afterwards; the
    // other order would wipe out the names. Slots 1, 6 and 9 are where the alignment puts kicker,
    // holder and snapper.
    all("OLab", "Blocker");
    SetCaption(GameForm.At("OLab", 1), role(off, League.FieldGoalKicker[off]));
    SetCaption(GameForm.At("OLab", 6), role(off, League.HolderPlayer[off]));
    SetCaption(GameForm.At("OLab", 9), role(off, League.LongSnapperPlayer[off]));
  } else if (st == "KICKOFF" || st == "KICKRETURN") {
    all("OLab", "Coverage");
    // On a kickoff the kicking team is the game's defence side, so its kicker appears on an
    // offence marker. The returners on the defence markers come from the offence side in turn.
    SetCaption(GameForm.At("OLab", 1), role(def, League.KickoffKicker[def]));
  } else if (st == "PUNT" || st == "PUNTRETURN") {
    all("OLab", "Coverage");
    SetCaption(GameForm.At("OLab", 1), role(off, League.Punter[off]));
    SetCaption(GameForm.At("OLab", 9), role(off, League.LongSnapperPlayer[off]));
    // Slots 2 and 3 are the men the punt alignment puts at laterals -11 and 11.
    SetCaption(GameForm.At("OLab", 2), "Gunner");
    SetCaption(GameForm.At("OLab", 3), "Gunner");
  }
}

// The counterpart for the defence markers, with the same order: a general text on all, then the
// returners. It has to follow DefenseCaptions.
void DefenseKickCaptions() {
  const GameCode& st = Game.PlayboxState;
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const int max = Display.MaxCaptionLength;
  if (!snap::ValidSide(off) || !snap::ValidSide(def)) return;
  auto role = [&](int side, int p) { return VerticalRoleCaption(LastName(side, p), max); };
  auto all = [](const char* text) {
    for (int i = 1; i <= LineupSlotCount; ++i) SetCaption(GameForm.At("DLab", i), text);
  };
  if (IsOneOf(st, {"KICKOFF", "KICKRETURN", "KICKRETURN-2"})) {
    all("Block");
    SetCaption(GameForm.At("DLab", 11), role(off, League.KickReturners[off][1]));
    SetCaption(GameForm.At("DLab", 10), role(off, League.KickReturners[off][2]));
    SetCaption(GameForm.At("DLab", 9), role(off, League.KickReturners[off][3]));
  } else if (IsOneOf(st, {"PUNT", "PUNTRETURN", "FIELDGOAL", "FIELDGOALRETURN", "FIELDGOALDEFENSE"})) {
    all("Defense");
    if (st == "PUNT" || st == "PUNTRETURN") {
      SetCaption(GameForm.At("DLab", 11), role(def, League.PuntReturner1[def]));
      // The same plan value sends slot 10 deep in VerticalAlignDefense, so the name appears just
      // when a second man really stands back there.
      if (SideGamePlan(def).DeepPuntReturners == 2)
        SetCaption(GameForm.At("DLab", 10), role(def, League.PuntReturner2[def]));
    } else if (st != "FIELDGOALDEFENSE") {
      SetCaption(GameForm.At("DLab", 11), role(def, League.KickReturners[def][1]));
    }
  }
}

}  // namespace

// Gathers what the offensive rules need from the globals in one place, which keeps the rules
// themselves free of them. The table index is bounded first because the counts and labels are all
// read through it.
VerticalOffenseInput VerticalOffenseInputFromGame() {
  const SnapView view = SettledSnapView();
  VerticalOffenseInput in;
  const GameState& g = Game;
  in.PlayboxState = g.PlayboxState;
  in.OffenseTable = Table(view.OffenseTable);
  in.Backs = Formations.OffenseFormationBacks[in.OffenseTable];
  in.Receivers = Formations.OffenseFormationReceivers[in.OffenseTable];
  in.TightEnds = Formations.OffenseFormationTightEnds[in.OffenseTable];
  in.BackfieldSet = view.BackfieldSet;
  in.ShotgunFormation = view.ShotgunFormation;
  in.PistolFormation = view.PistolFormation;
  in.StrongSide = g.StrongSide;
  in.BallHash = view.BallHash;
  // A try for two is laid out as a snap from 2 yards whatever the stored spot says. The defence's
  // builder repeats the rule so both halves agree.
  in.YardsToGoal = StartsWithNoCase(g.PlayboxState, "EXTRA") && g.TryChoice == "TRYTWO" ? 2 : g.YardsToGoal;
  in.DirectSnapSlot = g.DirectSnapSlot;
  in.VideoRunning = g.VideoRunning;
  for (int t = 1; t <= 3; ++t) {
    in.RbWideFlags[t] = g.RbWideFlags[t];
    in.RbWideSlots[t] = g.RbWideSlots[t];
    in.RbWidePlayers[t] = g.RbWidePlayers[t];
    in.TeWideFlags[t] = g.TeWideFlags[t];
    in.TeWidePlayers[t] = g.TeWidePlayers[t];
  }
  const int side = g.OffenseSide;
  for (int s = 1; s <= LineupSlotCount; ++s) in.SlotPlayer[s] = snap::OffenseSlotPlayer(s);
  for (int s = 1; s <= 2; ++s)
    if (snap::ValidSide(side) && ValidPlayer(in.SlotPlayer[s]))
      in.PreferredSide[s] = League.SlotPlayerUsage[side][in.SlotPlayer[s]].OffensePreferredSide;
  for (int s = 1; s <= 5; ++s) {
    in.SlotLabel[s] = Trim(Formations.OffenseSlotPositions[s][in.OffenseTable]);
    // The slot's label and the player's own position can differ, and the rules use both. An empty
    // slot leaves the position blank.
    if (snap::ValidSide(side) && ValidPlayer(in.SlotPlayer[s]))
      in.PlayerPosition[s] = Trim(League.SlotPlayerIds[side][in.SlotPlayer[s]].OffensePosition);
  }
  return in;
}

// Collects the defensive values the same way, plus the offence's counts and labels that the
// coverage rules compare against.
VerticalDefenseInput VerticalDefenseInputFromGame() {
  const SnapView view = SettledSnapView();
  const GameState& g = Game;
  VerticalDefenseInput in;
  in.PlayboxState = g.PlayboxState;
  int table = view.DefenseTable;
  const int def = g.DefenseSide;
  // A table number outside 1 to 16 falls back to the base formation of the defending side's game
  // plan; with no valid side it is merely bounded.
  if ((table < 1 || table > 16) && snap::ValidSide(def)) table = SideGamePlan(def).BaseDefenseFormation;
  table = Table(table);
  in.Linemen = Formations.DefenseFormationLinemen[table];
  in.Linebackers = Formations.DefenseFormationLinebackers[table];
  in.DefensiveBacks = Formations.DefenseFormationBacks[table];
  for (int s = 1; s <= LineupSlotCount; ++s) {
    in.SlotLabel[s] = Trim(Formations.DefenseSlotPositions[s][table]);
    in.SlotPlayer[s] = snap::DefenseSlotPlayer(s);
  }
  in.MiddleGuard = snap::ValidSide(def) && snap::Team(def).SeasonYear < 1960 && SideGamePlan(def).MiddleGuard != 0;
  in.DefensiveRunFocus = g.DefensiveRunFocus;
  in.RunSupport = g.RunSupport;
  in.CoverageDepth = g.CoverageDepth;
  in.ShownCoverageDepth = g.ShownCoverageDepth;
  in.RunSupportOn = g.RunSupportOn;
  in.FreeSafetyFormationSlot = g.FreeSafetyFormationSlot;
  in.StrongSide = g.StrongSide;
  const int otable = Table(view.OffenseTable);
  in.OffenseBacks = Formations.OffenseFormationBacks[otable];
  in.OffenseReceivers = Formations.OffenseFormationReceivers[otable];
  for (int s = 1; s <= 5; ++s) {
    const int p = snap::OffenseSlotPlayer(s);
    // CoveringDefender is indexed by the offensive player's roster slot, not his lineup slot. An
    // empty slot keeps 0, which the rules take as uncovered.
    if (ValidPlayer(p)) in.CoveredBy[s] = g.CoveringDefender[p];
    in.OffenseSlotLabel[s] = Trim(Formations.OffenseSlotPositions[s][otable]);
  }
  in.DeepPuntReturners = snap::ValidSide(def) ? SideGamePlan(def).DeepPuntReturners : 1;
  in.ScrimmageView = Orientation() == 2;
  in.YardsToGoal = StartsWithNoCase(g.PlayboxState, "EXTRA") && g.TryChoice == "TRYTWO" ? 2 : g.YardsToGoal;
  return in;
}

// Redraws the whole scene from the current game state. Later parts read control positions set by
// earlier ones, such as the ball's Top and each label's Left, so blocks cannot be reordered
// freely.
void DrawVerticalField() {
  const GameState& g = Game;
  const std::string st = g.PlayboxState;

  // The picture sized and scrolled for the spot.
  CurrentGameScreen().SetVerticalFieldImageLocation();
  // Before play there is no lineup to show: with an empty state or one starting with GAME or COIN
  // the picture is placed, the markers are hidden and the rest is skipped.
  if (st.empty() || StartsWithNoCase(st, "GAME") || StartsWithNoCase(st, "COIN")) {
    for (int i = 1; i <= LineupSlotCount; ++i)
      for (const char* name : {"OLab", "DLab", "OShape", "DShape"}) GameForm.At(name, i).Visible = false;
    return;
  }

  // Accents and extra labels off.
  GameForm.At("ExtraLabel", 30).Visible = false;
  // The close-up is left out because it uses accent shape 0 itself. The loop after this block
  // starts at 1 for the same reason.
  if (Orientation() != 2) {
    for (int i = 0; i <= 30; ++i) {
      FormControl& accent = GameForm.At("AccentShape", i);
      accent.Visible = false;
      accent.Transparent = false;
      accent.BorderColor = White;
      accent.BackColor = DarkGreen;
      GameForm.At("ExtraLabel", i).Visible = false;
    }
  }
  for (int i = 1; i <= 30; ++i) GameForm.At("AccentShape", i).Visible = false;

  // The settled calls: hash, shotgun, full-house backfield, table entries.
  const SnapView view = SettledSnapView();
  FormControl& image = GameForm.At("FieldImage");
  static const std::pair<const char*, double> lanes[] = {{"M", 0.5}, {"L", 0.41}, {"R", 0.58}, {"L+", 0.345}, {"R+", 0.645}};
  // A hash mark not found in the list leaves the ball in the middle. With a picture 10000 wide,
  // "L" puts the lane 4100 + 20 twips from its left edge.
  double f = 0.5;
  for (const auto& [hash, share] : lanes)
    if (view.BallHash == hash) f = share;
  Display.BallLanePosition = image.Left + std::floor(image.Width * f) + 20;
  const VerticalOffenseInput offense = VerticalOffenseInputFromGame();
  const int ytg = offense.YardsToGoal;
  GameForm.At("SpecialFormationsList").Visible = offense.Backs != 3;

  // The players' last names for the play-by-play and the video.
  for (int i = 1; i <= LineupSlotCount; ++i) {
    Display.OffenseMarkerTexts[i] = LastName(g.OffenseSide, snap::OffenseSlotPlayer(i));
    Display.DefenseMarkerTexts[i] = LastName(g.DefenseSide, snap::DefenseSlotPlayer(i));
  }

  if (KickState(st))
    for (int i = 1; i <= 6; ++i) GameForm.At("SkillImage", i).Visible = false;
  image.Visible = true;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    for (const char* name : {"OLab", "DLab"}) {
      FormControl& label = GameForm.At(name, i);
      if (label.FontBold != (ProgramSettings.PlayerFontBold != 0)) label.FontBold = ProgramSettings.PlayerFontBold != 0;
    }
  }
  // Wider labels hold more letters and a larger marker setting takes some away: width 1300 and
  // setting 5 give 10 + 18 - 10 = 18, never below 7. It must be set before the caption functions,
  // which read it as their limit.
  Display.MaxCaptionLength = static_cast<int32_t>(std::max<long long>(
      7, RoundEven(GameForm.At("OLab", 1).Width / 130 + 18 - 2.0 * ProgramSettings.MarkerSizeSettingVertical)));
  SetFieldStatLabelColors();

  // Which statistics lines show.
  const bool noStats = IsOneOf(st, {"PUNT", "PUNTRETURN", "KICKOFF", "KICKRETURN", "KICKRETURN-2"});
  for (int i = 1; i <= 6; ++i)
    GameForm.At("Ostat", i).Visible = !noStats && ProgramSettings.OffensiveStatsOnField != 0 && ytg <= 94;
  for (int i = 1; i <= 11; ++i) GameForm.At("Dstat", i).Visible = !noStats && ProgramSettings.DefensiveStatsOnField != 0;

  EndZones(image);

  // The ball on the line of scrimmage.
  FormControl& ball = GameForm.At("OldFB");
  // The picture has 100 yards and two end zones of 10, hence the + 10 and the 120: with 50 yards
  // to go the line falls at half the height, plus 120 twips. Few yards to go means near the top.
  const double scrimmageY = std::floor(image.Top + (ytg + 10) / 120.0 * image.Height + 120);
  ball.Left = Round(Display.BallLanePosition);
  ball.Top = (Orientation() == 2 ? GameForm.At("AccentShape", 0).Top : scrimmageY) - ball.Height + 120;
  GameForm.At("GoalPostLeft").Visible = false;
  GameForm.At("GoalPostRight").Visible = false;

  // The offence.
  VerticalAlignment& a = VerticalFieldAlignment;
  // Comes before the defence's alignment, which copies receiver laterals from the same object.
  VerticalAlignOffense(offense, a);
  OffenseCaptions(offense);
  KickCaptions();
  const std::string offenseFont = snap::ValidSide(g.OffenseSide) ? Trim(SideGamePlan(g.OffenseSide).TeamFontName) : "";
  ApplyMarkerFont("OLab", offenseFont);

  // One row is a label's height plus 1.3 percent of the window's: window 10000 and label 300 give
  // 430, so row 5 lies 2150 below the ball's middle.
  const double rowHeight = 0.013 * GameWindow.GameFormHeightTwips + GameForm.At("OLab", 9).Height;
  const double leftEdge = Round(image.Left + 0.025 * image.Width);
  const double ballMiddle = Round(ball.Top + ball.Height / 2);
  const bool underCentre = view.ShotgunFormation == "N" && view.PistolFormation == 0;
  const int table = Table(offense.OffenseTable);
  for (int i = 1; i <= LineupSlotCount; ++i) {
    FormControl& label = GameForm.At("OLab", i);
    const double rightEdge = Round(image.Left + image.Width - label.Width - 0.025 * image.Width);
    double top = Round(a.VerticalOffenseRow[i] * rowHeight + ballMiddle);
    const double bottomLimit = image.Top + image.Height - 1.1 * GameForm.At("OLab", 1).Height;
    if (top > bottomLimit) top = Round(bottomLimit);
    const double lane = Round(Display.BallLanePosition);
    const double L = a.VerticalOffenseLateral[i];
    const double step = L * (label.Width + 30);
    // Markers off the lane are pulled 520 twips back towards it. A label 1000 wide at lateral -3
    // asks for 3090 to the left and ends 2570 to the left; neighbours on one side keep their
    // spacing.
    double x = L > 0 ? lane + step - 520 : L < 0 ? lane + step + 520 : lane;
    x = Round(x);
    // The margins hold far laterals such as 11 on the picture. std::clamp needs its upper bound
    // not below the lower one, hence the max for a label too wide for the picture.
    const double left = std::clamp(Round(x - label.Width / 2), leftEdge, std::max(leftEdge, rightEdge));
    MoveIfOff(label, left, top);
    // The quarterback under centre sits a tenth of a label lower. The value is set from top, not
    // added to the label's present place, so repeated redraws do not make him creep down.
    if (i == QuarterbackLineupSlot && underCentre && std::fabs(label.Top - top) <= 20)
      label.Top = top + 0.1 * label.Height;
    if (i <= 6) {
      FormControl& stat = GameForm.At("Ostat", i);
      const int p = offense.SlotPlayer[i];
      std::string text = VerticalOffenseStatText(Formations.OffenseSlotPositions[i][table], StatsOf(g.OffenseSide, p));
      if (ytg > 94 && i <= offense.Backs) text.clear();
      SetCaption(stat, text);
      // Placed from the label's actual position after the move, so the line stays under its marker
      // even when MoveIfOff left the marker alone.
      stat.Width = 1.3 * label.Width;
      stat.Left = label.Left + label.Width / 2 - stat.Width / 2;
      stat.Top = label.Top + label.Height;
      stat.FontBold = true;
    }
  }

  // The victory formation and the quarterback's statistics line.
  if (g.OffensePlayCall == "QBKNEEL") {
    const FormControl& qb = GameForm.At("OLab", 6);
    const FormControl& first = GameForm.At("OLab", 1);
    // The first receiver slot after the backs, capped at the last skill slot. This man goes into
    // the centre's column, seven label heights behind the quarterback.
    const int r = std::min(offense.Backs + 1, 5);
    FormControl& receiver = GameForm.At("OLab", r);
    receiver.Left = GameForm.At("OLab", 9).Left;
    receiver.Top = qb.Top + 7 * qb.Height;
    GameForm.At("Ostat", r).Visible = false;
    // In label widths from the quarterback: the first back to his left, the second to his right,
    // the third almost straight behind. They stand right below him, where the statistics lines
    // would be, so those are hidden.
    const double lefts[] = {-1.05, 1.05, 0.05};
    for (int b = 1; b <= std::min(offense.Backs, 3); ++b) {
      FormControl& back = GameForm.At("OLab", b);
      back.Top = qb.Top + first.Height + 300;
      back.Left = qb.Left + lefts[b - 1] * first.Width;
      GameForm.At("Ostat", b).Visible = false;
    }
  }
  if ((view.BackfieldSet == 1 && offense.Backs == 3) || g.OffensePlayCall == "QBKNEEL")
    GameForm.At("Ostat", 6).Visible = false;

  // The defence.
  const VerticalDefenseInput defense = VerticalDefenseInputFromGame();
  const std::string defenseFont = snap::ValidSide(g.DefenseSide) ? Trim(SideGamePlan(g.DefenseSide).TeamFontName) : "";
  // Unlike the offence's, this font is applied only when its name has more than three characters.
  if (defenseFont.size() > 3) ApplyMarkerFont("DLab", defenseFont);
  VerticalAlignDefense(defense, a);
  DefenseCaptions(defense);
  DefenseKickCaptions();
  const double windowHeight = GameWindow.GameFormHeightTwips;
  const bool kickoff = (st == "KICKOFF" || st == "KICKRETURN") && Orientation() != 2;
  for (int j = 1; j <= LineupSlotCount; ++j) {
    FormControl& label = GameForm.At("DLab", j);
    // The defence's rows are subtracted, since up the screen is minus: with a label 300 high, row
    // 5 puts the marker 1750 above the ball. The next test keeps deep men below the picture's top
    // edge.
    double top = Round(std::floor(ball.Top - 20) - a.VerticalDefenseRow[j] * (label.Height + 50));
    if (top < image.Top + 1.1 * label.Height) top = Round(image.Top + 1.1 * label.Height);
    // On a kickoff the deepest men line up at one height: in a window 10000 high a top of 1500
    // becomes 1000.
    if (kickoff && top < 0.17 * windowHeight) top = Round(0.1 * windowHeight);
    const double x = Round(Round(Display.BallLanePosition) + a.VerticalDefenseLateral[j] * (label.Width + 80));
    const double rightEdge = Round(image.Left + image.Width - label.Width - 0.025 * image.Width);
    const double left = std::clamp(Round(std::floor(x - label.Width / 2)), leftEdge, std::max(leftEdge, rightEdge));
    MoveIfOff(label, left, top);

    FormControl& stat = GameForm.At("Dstat", j);
    stat.Left = label.Left;
    stat.Top = label.Top - 1.5 * label.Height;
    stat.FontBold = true;
    std::string text = VerticalDefenseStatText(StatsOf(g.DefenseSide, defense.SlotPlayer[j]));
    // With more than four backs or more than two receivers, the backs standing in front of row 5
    // lose their line; linemen, linebackers and deeper backs keep theirs.
    if ((defense.DefensiveBacks > 4 || defense.OffenseReceivers > 2) && j > defense.Linemen + defense.Linebackers &&
        a.VerticalDefenseRow[j] < 5)
      text.clear();
    stat.Width = label.Width;
    if (ProgramSettings.DefensiveStatsOnField == 0 || Orientation() == 0 || g.PlayCategory > 2) text.clear();
    SetCaption(stat, text);
    GameForm.BringToFront("Dstat", j);
  }

  // Everything shown; an empty lineup slot shows nothing.
  for (int i = 1; i <= LineupSlotCount; ++i) {
    // All are switched on first and the empty slots are hidden again after SetupPlayerMarkers, so
    // nothing that call does to the markers can bring an empty one back.
    GameForm.At("OLab", i).Visible = true;
    GameForm.At("DLab", i).Visible = true;
  }
  SetupPlayerMarkers();
  for (int i = 1; i <= LineupSlotCount; ++i) {
    if (!KickState(st) && offense.SlotPlayer[i] == 0) {
      GameForm.At("OLab", i).Visible = GameForm.At("OShape", i).Visible = false;
      if (i <= 6) GameForm.At("Ostat", i).Visible = false;
    }
    if (!KickState(st) && defense.SlotPlayer[i] == 0)
      GameForm.At("DLab", i).Visible = GameForm.At("DShape", i).Visible = GameForm.At("Dstat", i).Visible = false;
  }
  // Works on the final places and gets the same margins the clamps above used. Here the right one
  // is the picture's inner edge, without a label's width taken off.
  KeepPlayerCaptionsApart(true, leftEdge, Round(image.Left + image.Width - 0.025 * image.Width));
  GameForm.BringToFront("OldFB");
  if (g.FreeSafetyFormationSlot > 0 && g.FreeSafetyFormationSlot <= LineupSlotCount) {
    // Raised after the ball, so the free safety's marker and caption lie on top where they meet
    // it. The picture goes to the very back at the end.
    GameForm.BringToFront("DShape", g.FreeSafetyFormationSlot);
    GameForm.BringToFront("DLab", g.FreeSafetyFormationSlot);
  }
  DisplayDownAndDistanceMarkers();
  GameForm.SendToBack("FieldImage");
}

}  // namespace gv
