#include "engine/PlayLog.h"

#include <algorithm>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayClock.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

std::string BoxTextLine::Text() const {
  std::string line;
  line.reserve(LineLength);
  line += PadField(DownAndDistance, DownAndDistanceWidth);
  line += PadField(Spot, SpotWidth);
  line += PadField(Clock, ClockWidth);
  line += PadField(Summary, SummaryWidth);
  line += PadField(Personnel, PersonnelWidth);
  line += PadField(OffenseCall, OffenseCallWidth);
  line += PadField(Front, FrontWidth);
  line += PadField(DefenseCall, DefenseCallWidth);
  line += PadField(Score, ScoreWidth);
  return line;
}

// A play that stopped at the line to gain and was measured short leaves no yards to go: the
// next snap needs inches, and the log says so ("3 in") rather than "3  0", a distance no reader
// takes for a real one. The text keeps the field's five characters and its columns.
std::string DownAndDistanceText(int down, int yardsToGo) {
  if (yardsToGo == 0) return std::to_string(down) + " in";
  return std::to_string(down) + (yardsToGo > 9 ? " " : "  ") + std::to_string(yardsToGo);
}

// The yard line right-aligned in three after "opp" or "own"; at midfield only the number.
std::string SpotText(int yardsToGoal) {
  if (yardsToGoal == 50) return "   50";
  const int line = yardsToGoal < 50 ? yardsToGoal : 100 - yardsToGoal;
  return std::string(yardsToGoal < 50 ? "opp" : "own") + RightJustify(std::to_string(line), 3);
}

std::string PersonnelCode(int f) {
  static const char* const Codes[] = {"2W2", "2W2", "2W2", "3W1", "3W2", "4WR", "4WT",
                                      "5WR", "2T1", "2T2", "3TE", "3RB", "BLO"};
  return f >= 1 && f <= 13 ? Codes[f - 1] : "";
}

std::string FrontCode(int f) {
  static const char* const Codes[] = {"4-3", "3-4", "5-2", "3-3", "4-2", "5-1", "2-4", "3-2",
                                      "4-1", "3-1", "4-4", "5-3", "5-4", "6-2", "7-1", "BLO"};
  return f >= 1 && f <= 16 ? Codes[f - 1] : "";
}

int MappedOffenseFormation() { return PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true); }
int MappedDefenseFormation() { return PlannedFormation(Game.DefenseFormation, Game.DefenseSide, false); }

// The coverage depth the log shows: a custom coverage shows its target's depth.
std::string LoggedCoverageDepth() {
  if (Game.CoverageDepth != "CUSTOM") return Game.CoverageDepth;
  const int target = Game.BallCarrierSlot;
  const std::string depth = target >= 1 && target <= LineupSlotCount ? Game.ReceiverCoverageDepth[target] : "";
  return depth.empty() || depth == "NORMAL" ? "NORMAL" : depth;
}

std::string FrontText(int defenseFormation) {
  std::string text = FrontCode(defenseFormation);
  const std::string depth = LoggedCoverageDepth();
  if (depth == "NORMAL") text += "  ";
  else text += " " + LCase(Left(depth, 1));
  text += Left(Game.CoverageType, 1);
  if (!Game.RunSupport.empty() && Game.RunSupport != "NORMAL") text += UCase(Left(Game.RunSupport, 1));
  return text;
}

namespace {

// Empties a play-log entry as a fresh one is, in place.
void ClearLogEntry(BoxTextLine& e) {
  for (std::string* field : {&e.DownAndDistance, &e.Spot, &e.Clock, &e.Summary, &e.Personnel, &e.OffenseCall,
                             &e.Front, &e.DefenseCall, &e.Score})
    field->clear();
}

void OpenFilmRecord() {
  if (Game.FilmRecordCount > FilmRecordCap - 1) Game.FilmRecordCount = FilmRecordCap - 1;
  Game.FilmRecordCount = std::max(Game.FilmRecordCount, 0) + 1;
  FilmPlayRecord& film = FilmRecords[Game.FilmRecordCount];
  ClearFilmRecord(film);
  for (int side = 1; side <= GameSideCount; ++side)
    film.TeamLocationNames[side] = Left(League.SlotTeam[side].LocationName, 15);
  film.QuarterSecondsLeft = ToInt16(static_cast<long long>(Game.QuarterSecondsLeft));
  film.Down = ToByte(static_cast<long long>(Game.CurrentDown));
  film.YardsToGo = ToByte(static_cast<long long>(std::max<int>(Game.YardsToGo, 0)));
  film.YardsToGoal = ToByte(static_cast<long long>(std::max<int>(Game.YardsToGoal, 0)));
  film.Quarter = ToByte(static_cast<long long>(Game.GameQuarter));
  for (int side = 1; side <= GameSideCount; ++side)
    film.Scores[side] = ToByte(static_cast<long long>(Game.TeamScore[side]));
}

std::string LogClockText(int seconds) {
  std::string clock = LTrim(ClockText(seconds));
  if (clock.size() == 4) clock += " ";
  return clock;
}

}  // namespace

bool AddPlayLogEntry() {
  if (Game.InternetClientActive == "Y") return false;
  if (Game.PuntPlayCall == "FUMBLEPUNT" || Game.PuntPlayCall == "FUMBLEPUNT-RUN") return false;
  OpenFilmRecord();

  if (Game.PlayLogCount < 1) Game.PlayLogCount = 1;
  Game.PlayLogCount = std::min(Game.PlayLogCount + 1, MaxPlayLogEntries);
  Game.PlayLogFilmRecord[Game.PlayLogCount] = Game.FilmRecordCount;
  BoxTextLine& entry = Game.PlayLog[Game.PlayLogCount];
  ClearLogEntry(entry);
  entry.DownAndDistance = DownAndDistanceText(Game.CurrentDown, Game.YardsToGo);
  entry.Clock = LogClockText(Game.QuarterSecondsLeft);
  entry.Spot = SpotText(Game.YardsToGoal);
  entry.Personnel = PersonnelCode(MappedOffenseFormation());
  entry.Front = FrontText(MappedDefenseFormation());
  return true;
}

BoxTextLine& CurrentPlayLogEntry() {
  return Game.PlayLog[std::clamp(Game.PlayLogCount, 1, MaxPlayLogEntries)];
}

}  // namespace gv
