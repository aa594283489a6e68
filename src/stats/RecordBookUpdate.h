#pragma once
// Entering a finished game into the record book of RecordBooks.RecordBookFolder: each
// player's game and season lines, each team's game and season totals and its opponents'.
// Playoff games leave the book alone.
#include <cstdint>

#include "platform/OneBased.h"

namespace gv {

struct PlayerSeasonStats;

// The candidate EnterRecordBookEntry enters. Besides these it reads League.CurrentStatSet
// (2 a season candidate, 3 a game candidate), League.CurrentTeamSlot and, for a player
// category (1 to 200), League.CurrentPlayerIndex.
struct RecordBookUpdateState {
  int RecordCategory = 0;  // 1..400
  int32_t CandidateValue = 0;
};
extern RecordBookUpdateState RecordBookUpdate;

// Loads the book, compares the game of team slots 1 and 2 (already added into the season
// lines and team records) with it, and saves it. Does nothing for a playoff game. A book
// that cannot be read is left as it is on disk (the user is told by the load).
void UpdateRecordBook();

// Enters the candidate into its category: a season candidate updates the entry he already
// holds for the same season, else replaces entry 5; a game candidate replaces entry 5 and is
// dated today. Then the five entries are ordered by value, highest first.
void EnterRecordBookEntry();

// The figure of a player category (1 to 63, or 101 to 163 for the season twin) in one line.
int32_t PlayerRecordFigure(int category, const PlayerSeasonStats& line);
// The figures of every player category of one line: [c] is PlayerRecordFigure(c, line).
inline constexpr int PlayerRecordCategories = 63;
using PlayerRecordFigureList = OneBased<int32_t, PlayerRecordCategories>;
PlayerRecordFigureList PlayerRecordFigures(const PlayerSeasonStats& line);
// Categories 32 to 47 and 60 to 63 (and their season twins) need more than entry 5; all
// others at least as much.
bool StrictRecordCategory(int category);

}  // namespace gv
