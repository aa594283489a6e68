#include "engine/PlayLog.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/PlayClock.h"
#include "engine/formulas/SnapCalls.h"
#include "narration/NarrationHelpers.h"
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

namespace {

// The situation columns are written into the log entry's own fields, which keep their storage
// from snap to snap; the functions that return them as texts write the same characters.

void AppendNumber(std::string& out, int n) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// A play that stopped at the line to gain and was measured short leaves no yards to go: the
// next snap needs inches, and the log says so ("3 in") rather than "3  0", a distance no reader
// takes for a real one. The text keeps the field's five characters and its columns.
void WriteDownAndDistance(std::string& out, int down, int yardsToGo) {
  out.clear();
  AppendNumber(out, down);
  if (yardsToGo == 0) {
    out += " in";
    return;
  }
  out += yardsToGo > 9 ? " " : "  ";
  AppendNumber(out, yardsToGo);
}

// The yard line right-aligned in three after "opp" or "own"; at midfield only the number.
void WriteSpot(std::string& out, int yardsToGoal) {
  if (yardsToGoal == 50) {
    CopyInto(out, "   50");
    return;
  }
  const int line = yardsToGoal < 50 ? yardsToGoal : 100 - yardsToGoal;
  CopyInto(out, yardsToGoal < 50 ? "opp" : "own");
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, line).ptr;
  if (end - digits < 3) out.append(static_cast<std::size_t>(3 - (end - digits)), ' ');
  out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string_view PersonnelCodeView(int f) {
  static constexpr std::string_view Codes[] = {"2W2", "2W2", "2W2", "3W1", "3W2", "4WR", "4WT",
                                               "5WR", "2T1", "2T2", "3TE", "3RB", "BLO"};
  return f >= 1 && f <= 13 ? Codes[f - 1] : std::string_view();
}

std::string_view FrontCodeView(int f) {
  static constexpr std::string_view Codes[] = {"4-3", "3-4", "5-2", "3-3", "4-2", "5-1", "2-4", "3-2",
                                               "4-1", "3-1", "4-4", "5-3", "5-4", "6-2", "7-1", "BLO"};
  return f >= 1 && f <= 16 ? Codes[f - 1] : std::string_view();
}

// The coverage depth the log shows: a custom coverage shows its target's depth.
std::string_view LoggedCoverageDepth() {
  if (Game.CoverageDepth.view() != "CUSTOM") return Game.CoverageDepth.view();
  const int target = Game.BallCarrierSlot;
  const std::string_view depth =
      target >= 1 && target <= LineupSlotCount ? std::string_view(Game.ReceiverCoverageDepth[target]) : std::string_view();
  return depth.empty() || depth == "NORMAL" ? std::string_view("NORMAL") : depth;
}

void WriteFront(std::string& out, int defenseFormation) {
  CopyInto(out, FrontCodeView(defenseFormation));
  const std::string_view depth = LoggedCoverageDepth();
  if (depth == "NORMAL") {
    out += "  ";
  } else {
    out += ' ';
    AppendLower(out, depth.substr(0, 1));
  }
  out += Game.CoverageType.view().substr(0, 1);
  const std::string_view support = Game.RunSupport.view();
  if (!support.empty() && support != "NORMAL") out += UCase(support.substr(0, 1));
}

}  // namespace

std::string DownAndDistanceText(int down, int yardsToGo) {
  std::string text;
  WriteDownAndDistance(text, down, yardsToGo);
  return text;
}

std::string SpotText(int yardsToGoal) {
  std::string text;
  WriteSpot(text, yardsToGoal);
  return text;
}

std::string PersonnelCode(int f) { return std::string(PersonnelCodeView(f)); }
std::string FrontCode(int f) { return std::string(FrontCodeView(f)); }

int MappedOffenseFormation() { return PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true); }
int MappedDefenseFormation() { return PlannedFormation(Game.DefenseFormation, Game.DefenseSide, false); }

std::string FrontText(int defenseFormation) {
  std::string text;
  WriteFront(text, defenseFormation);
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
    CopyInto(film.TeamLocationNames[side], std::string_view(League.SlotTeam[side].LocationName).substr(0, 15));
  film.QuarterSecondsLeft = ToInt16(static_cast<long long>(Game.QuarterSecondsLeft));
  film.Down = ToByte(static_cast<long long>(Game.CurrentDown));
  film.YardsToGo = ToByte(static_cast<long long>(std::max<int>(Game.YardsToGo, 0)));
  film.YardsToGoal = ToByte(static_cast<long long>(std::max<int>(Game.YardsToGoal, 0)));
  film.Quarter = ToByte(static_cast<long long>(Game.GameQuarter));
  for (int side = 1; side <= GameSideCount; ++side)
    film.Scores[side] = ToByte(static_cast<long long>(Game.TeamScore[side]));
}

// The clock ("9:05 ", "12:30"): the time has no leading blanks, and a short one is padded to five.
void WriteLogClock(std::string& out, int seconds) {
  out = ClockText(seconds);
  if (out.size() == 4) out += ' ';
}

}  // namespace

bool AddPlayLogEntry() {
  if (Game.InternetClientActive == "Y") return false;
  if (SameCode(Game.PuntPlayCall, "FUMBLEPUNT") || SameCode(Game.PuntPlayCall, "FUMBLEPUNT-RUN")) return false;
  OpenFilmRecord();

  if (Game.PlayLogCount < 1) Game.PlayLogCount = 1;
  Game.PlayLogCount = std::min(Game.PlayLogCount + 1, MaxPlayLogEntries);
  Game.PlayLogFilmRecord[Game.PlayLogCount] = Game.FilmRecordCount;
  BoxTextLine& entry = Game.PlayLog[Game.PlayLogCount];
  ClearLogEntry(entry);
  WriteDownAndDistance(entry.DownAndDistance, Game.CurrentDown, Game.YardsToGo);
  WriteLogClock(entry.Clock, Game.QuarterSecondsLeft);
  WriteSpot(entry.Spot, Game.YardsToGoal);
  CopyInto(entry.Personnel, PersonnelCodeView(MappedOffenseFormation()));
  WriteFront(entry.Front, MappedDefenseFormation());
  return true;
}

BoxTextLine& CurrentPlayLogEntry() {
  return Game.PlayLog[std::clamp(Game.PlayLogCount, 1, MaxPlayLogEntries)];
}

}  // namespace gv
