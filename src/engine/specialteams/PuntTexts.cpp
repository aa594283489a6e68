/*
 * Turns a punt's codes and numbers into short fixed texts, built from the arguments alone with no
 * shared state; a kick call that matches none of the known codes reads as a deep punt.
 */
#include "engine/specialteams/PuntTexts.h"

#include <cstdlib>

#include "engine/PlayLog.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

std::string PuntLogCallText(const std::string& call) {
  if (call == "PUNTSIDELINE") return "Pt-side";
  if (call == "PUNTPOOCH") return "Pt-pooch";
  if (call == "PUNTQUICK") return "Pt-quick";
  return "Pt-deep";
}

std::string PuntAnalysisCallText(const std::string& call) {
  if (call == "PUNTSIDELINE") return " Punt-Sideline";
  if (call == "PUNTPOOCH") return " Punt-Pooch";
  if (call == "PUNTQUICK") return " Punt-Quick";
  return " Punt-Deep";
}

std::string PuntReturnCallText(const std::string& returnCall, bool lowerOthers) {
  if (returnCall == "LETROLL") return "LetRoll";
  if (returnCall == "BLOCK") return "Block";
  if (lowerOthers && returnCall != "RETURN") return LCase(returnCall);
  return "Return";
}

std::string PuntNoteText(int count, int yards) {
  // A count of zero gives an average of 0 instead of a division by zero. The cast keeps the
  // fraction, so 3 punts for 125 yards show 41.7.
  const double average = count > 0 ? static_cast<double>(yards) / count : 0;
  return Trim(Str(static_cast<long long>(count))) + "/" + Trim(Str(static_cast<long long>(yards))) + "  " +
         Format(average, "##0.0");
}

std::string PuntLogSummary(const PuntSummaryFacts& f) {
  const std::string K = f.KickingAbbreviation + " " + f.KickerName;
  // Str puts a blank before a number that is not negative, so name and distance join as "Smith 45"
  // without a separator.
  const std::string D = Str(static_cast<long long>(f.Distance));
  std::string s;
  // The order decides: a struck receiver wins over the result code, and a fumble result of "O"
  // wins over the codes below it.
  if (!f.StruckName.empty()) {
    s = K + D + ", " + f.StruckName + " 0/F";
  } else if (f.Code == "BK") {
    s = f.KickingAbbreviation + " Punt blk/" + f.BlockerName;
  } else if (f.FumbleResult == "O") {
    s = K + D + "," + f.ReturnerName + Str(static_cast<long long>(f.ReturnYards));
  } else if (f.Code == "FC") {
    s = K + D + "," + Left(f.ReturnerName, 9) + " FC";
  } else if (f.Code == "RD") {
    s = K + D + ", dead";
  } else if (f.Code == "TB") {
    s = K + D + ", Tb";
  } else if (f.Code == "OB") {
    s = K + D + ", OB";
  } else {
    s = K + D + "," + Left(f.ReturnerName, 9) + Str(static_cast<long long>(f.ReturnYards));
  }
  if (f.StruckName.empty()) {
    if (f.FumbleResult != "N") s += "/F";
    if (f.Touchdown) s += " TD";
  }
  if (f.PenaltyEnforced) {
    const std::string yards = Trim(Str(static_cast<long long>(std::abs(f.PenaltyYards))));
    // Tack-on yards are appended. Without them, negative yards or a zero distance replace the
    // whole line with the penalty, charged to the kicking side when negative: -10 reads "Pen 10"
    // after that side's abbreviation.
    if (f.TackOnYards != 0) {
      s += "/Pen " + Trim(Str(static_cast<long long>(f.TackOnYards)));
    } else if (f.PenaltyYards < 0 || f.Distance == 0) {
      const std::string& penalized = f.PenaltyYards < 0 ? f.KickingAbbreviation : f.ReceivingAbbreviation;
      s = f.KickingAbbreviation + " " + penalized + " Pen " + yards + "(" + f.PenaltyName + ")";
    } else {
      s += "/Pen " + yards;
    }
  }
  return PadField(s, BoxTextLine::SummaryWidth);
}

}  // namespace gv
