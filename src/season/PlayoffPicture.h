#pragma once
// The playoff picture: for each conference, the seeded division winners and the wild-card
// ranking, each team with its won-lost record. In a playoff folder the seeds and records are
// those frozen in the current bracket when the folder was made; otherwise the seeds of the
// latest ranking of the standings and the records of the teams' files.
#include "platform/Grid.h"
#include "platform/OneBased.h"

namespace gv {

struct PlayoffPictureGrids {
  OneBased<GridData, 2> DivisionGrid;  // by conference
  OneBased<GridData, 2> WildCardGrid;
};

// A record as the picture writes it: "11-5", or "9-6-1" with ties.
std::string PlayoffPictureRecord(int wins, int losses, int ties);

// Fills the four grids: a header row ("Division Winners" / "Wild Card Ranking" in column 1),
// then one row a seed, 1 to the conference's count: " s " in column 0 and, for a team in use
// that has played, its name and record in columns 1 and 2. In a playoff folder the seed
// tables are first taken from the current bracket.
PlayoffPictureGrids FillPlayoffPicture();

}  // namespace gv
