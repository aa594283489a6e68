#pragma once
// The fixed texts of a punt: the play log's call fields, the analysis call texts, the play
// notes, and the summary line of the play log. Other windows and the box score show them as
// they stand.
#include <string>

namespace gv {

// The play log's offensive call field: "Pt-side", "Pt-pooch", "Pt-quick", else "Pt-deep".
std::string PuntLogCallText(const std::string& call);
// The analysis box's punt kind: " Punt-Deep", " Punt-Sideline", " Punt-Pooch", " Punt-Quick".
std::string PuntAnalysisCallText(const std::string& call);
// The play log's return call field: "LetRoll", "Block", or "Return"; with `lowerOthers` the
// calls other than those three keep their own text in lower case ("watchfakes").
std::string PuntReturnCallText(const std::string& returnCall, bool lowerOthers);
// A play note: "4/180  45.0" (count, yards, average to one decimal).
std::string PuntNoteText(int count, int yards);

// What the log summary of a punt is built from.
struct PuntSummaryFacts {
  std::string KickingAbbreviation;   // 3 characters
  std::string ReceivingAbbreviation;
  std::string KickerName;            // last name of the kicker (the quick-kicker on a quick kick)
  std::string ReturnerName;
  std::string BlockerName;
  std::string StruckName;            // a receiver a rolling punt struck; empty when none
  std::string Code;                  // "RET", "FC", "OB", "TB", "RD", "BK"
  int Distance = 0;
  int ReturnYards = 0;
  std::string FumbleResult = "N";
  bool Touchdown = false;
  bool PenaltyEnforced = false;
  int TackOnYards = 0;
  int PenaltyYards = 0;
  std::string PenaltyName;
};
// The 25-character summary of the play log.
std::string PuntLogSummary(const PuntSummaryFacts& f);

}  // namespace gv
