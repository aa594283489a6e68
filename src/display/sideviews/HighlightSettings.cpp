/*
 * Reads and stores the highlight choices in ProgramSettings and supplies the captions and items to
 * pick from. Lists and check boxes are numbered from 1, and a number out of range yields an empty
 * text, an empty list, 0 or false. List clicks change memory only; HighlightSettingsOk does the
 * saving.
 */
#include "display/sideviews/HighlightSettings.h"

#include <algorithm>

#include "league/ProgramSettings.h"

namespace gv {

namespace {

bool ValidList(int list) { return list >= 1 && list <= HighlightListCount; }
bool ValidCheck(int check) { return check >= 1 && check <= HighlightCheckCount; }

}  // namespace

std::string HighlightListCaption(int list) {
  static const char* const captions[HighlightListCount] = {"Rushing Gains", "Rushing Losses", "Pass Plays",
                                                           "Punt Returns", "Kick Returns"};
  return ValidList(list) ? captions[list - 1] : "";
}

const std::vector<std::string>& HighlightListItems(int list) {
  // Entry 0 is the empty list returned for a bad number, so the reference is valid in every case.
  static const std::vector<std::string> items[HighlightListCount + 1] = {
      {},
      {"None", "10+ yards", "20+ yards", "30+ yards", "40+ yards", "50+ yards"},
      {"None", "-1 yards", "-2 yards", "-3 yards", "-4 yards", "-5 yards"},
      {"None", "20+ yards", "30+ yards", "40+ yards", "50+ yards"},
      {"None", "20+ yards", "30+ yards", "40+ yards", "50+ yards"},
      {"None", "40+ yards", "50+ yards", "60+ yards", "70+ yards"},
  };
  return items[ValidList(list) ? list : 0];
}

std::string HighlightCheckCaption(int check) {
  static const char* const captions[HighlightCheckCount] = {"Interceptions", "Lost Fumbles", "4th Down Attempts"};
  return ValidCheck(check) ? captions[check - 1] : "";
}

int HighlightListPosition(int list) {
  if (!ValidList(list)) return 0;
  const int last = static_cast<int>(HighlightListItems(list).size()) - 1;
  // A stored 9 reads as 5 for the six rushing items and as 4 for the five pass items.
  return std::clamp<int>(ProgramSettings.HighlightThresholds[list], 0, last);
}

bool HighlightCheckValue(int check) { return ValidCheck(check) && ProgramSettings.HighlightOptions[check] != 0; }

void HighlightListClick(int list, int position) {
  if (!ValidList(list)) return;
  // Tested before the cast to a byte, which would turn -1 into 255.
  if (position < 0 || position >= static_cast<int>(HighlightListItems(list).size())) return;
  ProgramSettings.HighlightThresholds[list] = static_cast<uint8_t>(position);
}

void HighlightSettingsOk(bool interceptions, bool lostFumbles, bool fourthDownAttempts) {
  ProgramSettings.HighlightOptions[1] = interceptions ? 1 : 0;
  ProgramSettings.HighlightOptions[2] = lostFumbles ? 1 : 0;
  ProgramSettings.HighlightOptions[3] = fourthDownAttempts ? 1 : 0;
  // Saving comes last so that the three switches just stored are included.
  SaveProgramSettings();
}

}  // namespace gv
