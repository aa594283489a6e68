#include "engine/PlayLog.h"

#include <algorithm>

#include "engine/GameState.h"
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

void AddPlayLogEntry() {
  if (Game.PlayLogCount < 1) Game.PlayLogCount = 1;
  Game.PlayLogCount = std::min(Game.PlayLogCount + 1, MaxPlayLogEntries);
  Game.PlayLog[Game.PlayLogCount] = BoxTextLine{};
  Game.PlayLogFilmRecord[Game.PlayLogCount] = Game.FilmRecordCount;
}

BoxTextLine& CurrentPlayLogEntry() {
  return Game.PlayLog[std::clamp(Game.PlayLogCount, 1, MaxPlayLogEntries)];
}

}  // namespace gv
