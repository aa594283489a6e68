#pragma once
// The short texts a played schedule game keeps beside its box score: the schedule entry's
// leading rusher, receiver and passer with one note on the game's most remarkable
// performance, and the game summary record with the scoring lines, each team's leader lines
// and the line of the game's star. Everything is read from the game set (statistics set 3)
// of the two team slots; nothing here draws dice or touches a file.
#include <string>

namespace gv {

// The schedule entry's texts of the game just played. An empty text means there was no
// such leader (or nothing worth a note): the entry keeps what it held.
struct ScheduleLeaderTexts {
  std::string Rushing;    // "Okafor 18-97"
  std::string Receiving;  // "Lind 7-121 1 TD"
  std::string Passing;    // "Brown 19-31-244 2 Int"
  std::string GameNote;   // "Jones 3 sacks", "Lind,K out 6"
};

// Works the texts out from the game as it stands; the caller runs it before the injured
// players heal, so an injury note tells the games the player was out for at the final whistle.
ScheduleLeaderTexts WorkOutScheduleLeaderTexts();
// Puts the texts that exist into schedule entry k (rushing, receiving, passing and the note
// in SummaryText1, 2, 3 and 5). Does nothing for a k outside the schedule.
void StoreScheduleLeaderTexts(int k, const ScheduleLeaderTexts& texts);

// The star line of the player in roster slot p of side s: "Brown: Rush 25/134  2 TDs".
std::string BuildStarLine(int side, int p);
// Leader line `line` (1 to 12: visitor and home rushing, receiving, passing, defense,
// injuries and big plays) as written to the summary record: " ELM: Smith 2-Int FF Tk".
std::string BuildLeaderLine(int line);

// Rebuilds Schedule.ScheduleGameDetails[k] for k = Game.SelectedScheduleGame: the played
// marker, the scoring lines, leader lines 1 to 12 and the star of the game (EndOfGame's
// GameStarSide and GameStarPlayer). Does nothing when no schedule game is selected. The
// caller writes the record to "SKED2".
void BuildGameSummaryRecord();

}  // namespace gv
