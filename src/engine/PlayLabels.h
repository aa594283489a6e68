#pragma once
// How a snap is described once its call is set up and before any foul or formula: the two
// play-analysis labels of the play box, the call texts of its play-log entry, this game's
// scouting entries of both sides and the tendency tallies of both teams. Nothing here changes
// the play.
#include <string>

namespace gv {

// Runs the whole description of the snap: labels, the new play-log entry with its call
// texts, scouting entries and tallies.
void DescribeSnapForLogs();

// The multi-line play-analysis labels of the play (PlayOffenseCallText and
// PlayDefenseCallText at PlayCount + 1); lines are joined with a carriage return.
void BuildPlayAnalysisLabels();

// The play-log call texts of the snap, each at most 21 characters.
std::string LoggedOffenseCallText();
std::string LoggedDefenseCallText();

// This game's scouting entries of both sides for a run, pass or delay.
void AddGameScoutingEntries();

// The tendency tallies of both teams' TeamMisc records (season and game counters).
void AddTendencyTallies();

// To-go buckets: of the scouting entries (0-1, 2-4, 5-8, 9-11, 12+) and of the situation
// tallies (0-1, 2-4, 5-8, 9-13, 14+), 1 to 5.
int ScoutingToGoBucket(int yardsToGo);
int SituationToGoBucket(int yardsToGo);

}  // namespace gv
