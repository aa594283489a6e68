/*
 * Lays out playoff seeds and won-lost records as four display grids, a division-winner and a
 * wild-card grid for each of two conferences. FillPlayoffPicture fixes the order: in a playoff
 * folder the current bracket is loaded and its seeds overwrite the shared Standings tables, then
 * the records are gathered, then the grids are filled. SeasonRecords relies on the bracket loaded
 * by that first step. Outside a playoff folder the seed tables are used as they stand, for no
 * ranking is done here.
 */
#include "season/PlayoffPicture.h"

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "season/Standings.h"

namespace gv {

namespace {

struct SeasonRecord {
  int wins = 0, losses = 0, ties = 0;
};

bool TeamInUse(int t) { return t >= 1 && t <= MaxTeamNumber && !Trim(League.TeamCityNames[t]).empty(); }

// In a playoff folder the seed tables of the current bracket stand for the ranking's.
void TakeSeedsFromBracket() {
  LoadPlayoffs();
  int index = Playoffs.CurrentPlayoffIndex;
  // An index out of range falls back to bracket 1. SeasonRecords applies the same rule, so seeds
  // and records come from one bracket.
  if (index < 1 || index > PlayoffBracketCount) index = 1;
  const PlayoffBracket& b = Playoffs.PlayoffBrackets[index];
  for (int c = 1; c <= 2; ++c)
    for (int s = 1; s <= ConferenceSeedCount; ++s) {
      // The bracket keeps its seeds in one flat run, two conferences to a seed: seed 3 of
      // conference 2 is entry (3 - 1) * 2 + (2 - 1) = 5.
      Standings.DivisionWinnerSeeds[s][c] = b.DivisionWinnerSeeds[(s - 1) * 2 + (c - 1)];
      Standings.WildCardSeeds[s][c] = b.WildCardSeeds[(s - 1) * 2 + (c - 1)];
    }
}

ByTeam<SeasonRecord> SeasonRecords(bool playoff) {
  ByTeam<SeasonRecord> records;
  const PlayoffBracket* bracket = nullptr;
  if (playoff) {
    int index = Playoffs.CurrentPlayoffIndex;
    if (index < 1 || index > PlayoffBracketCount) index = 1;
    bracket = &Playoffs.PlayoffBrackets[index];
  }
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // A number not in use keeps its 0-0-0 record.
    if (!TeamInUse(t)) continue;
    if (bracket) {
      records[t] = {bracket->SeasonWins[t], bracket->SeasonLosses[t], bracket->SeasonTies[t]};
    } else {
      TeamRecord r;
      teams.ReadRecord(TeamFileRecordNumber(t), r);
      records[t] = {r.Wins, r.Losses, r.Ties};
    }
  }
  return records;
}

void FillGrid(GridData& grid, const char* heading, int count, int conference,
              const OneBased<OneBased<int, 2>, ConferenceSeedCount>& seeds, const ByTeam<SeasonRecord>& records) {
  grid = GridData(1, 3);
  grid.BackColorFixed = 0;         // black
  grid.ForeColorFixed = 16777215;  // white
  grid.SetText(0, 1, heading);
  for (int s = 1; s <= count && s <= ConferenceSeedCount; ++s) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetText(row, 0, " " + std::to_string(s) + " ");
    const int t = seeds[s][conference];
    // The row and its seed number are already written, so an empty seed still takes up a line. The
    // test also keeps a seed of 0 from indexing the records.
    if (!TeamInUse(t)) continue;
    const SeasonRecord& r = records[t];
    if (r.wins + r.losses + r.ties <= 0) continue;
    grid.SetText(row, 1, Trim(LeagueTables.TeamNameList[t]));
    grid.SetText(row, 2, PlayoffPictureRecord(r.wins, r.losses, r.ties));
  }
}

}  // namespace

std::string PlayoffPictureRecord(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties > 0) text += "-" + std::to_string(ties);
  return text;
}

PlayoffPictureGrids FillPlayoffPicture() {
  const bool playoff = LeagueRules.PlayoffModule == 1;
  if (playoff) TakeSeedsFromBracket();
  const ByTeam<SeasonRecord> records = SeasonRecords(playoff);
  PlayoffPictureGrids grids;
  for (int c = 1; c <= 2; ++c) {
    FillGrid(grids.DivisionGrid[c], "Division Winners", Standings.ConferenceDivisionCount[c], c,
             Standings.DivisionWinnerSeeds, records);
    FillGrid(grids.WildCardGrid[c], "Wild Card Ranking", Standings.ConferenceWildCardCount[c], c,
             Standings.WildCardSeeds, records);
  }
  return grids;
}

}  // namespace gv
