/*
 * Gives names to the bytes of the shared draft state image and builds the texts and the team list
 * the draft shows. The field accessors return references into DraftLog, so assigning through one
 * changes the stored state directly. Per-pick access, texts included, goes through PickElement,
 * which checks slot and round before any offset is used. DraftStateProblem inspects the raw bytes,
 * while RoundsInUse and PickOwner hide values outside the tables.
 */
#include "draft/DraftSettings.h"

#include <algorithm>
#include <utility>

#include "league/DraftLog.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

DraftRunState DraftRun;

namespace DraftFields {

namespace {

uint8_t& ImageByte(int offset) { return DraftLog.DraftSettings.Image.at(static_cast<std::size_t>(offset)); }

// An unchecked round would land on another pick: slot 1, round 51 gives element 50, which is slot
// 2, round 1.
void CheckPick(int s, int r) {
  if (s < 1 || s > DraftSlotLimit) IndexOutOfRange(s, 1, DraftSlotLimit);
  if (r < 1 || r > DraftRoundLimit) IndexOutOfRange(r, 1, DraftRoundLimit);
}

}  // namespace

// Slot 3, round 2 is element 2 x 50 + 1 = 101. The last element is 9599, so the owners table fills
// bytes 7 to 9606 and the picks-made table starts right after it.
int PickElement(int s, int r) {
  CheckPick(s, r);
  return (s - 1) * DraftRoundLimit + (r - 1);
}

uint8_t& PoolPositionFilter() { return ImageByte(PoolPositionFilterByte); }
uint8_t& DraftMode() { return ImageByte(DraftModeByte); }
uint8_t& Rounds() { return ImageByte(RoundsByte); }
uint8_t& DraftStyle() { return ImageByte(DraftStyleByte); }
uint8_t& PauseOption() { return ImageByte(PauseOptionByte); }
uint8_t& DraftPickOwners(int s, int r) { return ImageByte(DraftPickOwnersByte + PickElement(s, r)); }
uint8_t& DraftPicksMade(int s, int r) { return ImageByte(DraftPicksMadeByte + PickElement(s, r)); }
uint8_t& DraftGmTypes(int t) {
  if (t < 1 || t > MaxTeamNumber) IndexOutOfRange(t, 1, MaxTeamNumber);
  return ImageByte(DraftGmTypesByte + t - 1);
}

// The stored byte stays as it is; a stored 60 is merely read as 50.
int RoundsInUse() { return std::min<int>(Rounds(), DraftRoundLimit); }
int PickOwner(int s, int r) {
  const int owner = DraftPickOwners(s, r);
  return owner <= MaxTeamNumber ? owner : 0;
}

std::string DraftStateProblem() {
  const int rounds = Rounds();
  // Checked first because the last loop below runs to this count, and PickElement accepts no round
  // past 50.
  if (rounds > DraftRoundLimit)
    return "it holds " + std::to_string(rounds) + " rounds, and a draft has at most " + std::to_string(DraftRoundLimit);
  // Covers all 50 rounds, drafted or not, so the owner is known to be a valid index before the
  // next loop looks up its city name.
  for (int r = 1; r <= DraftRoundLimit; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s)
      if (const int owner = DraftPickOwners(s, r); owner > MaxTeamNumber)
        return "pick " + std::to_string(s) + " of round " + std::to_string(r) + " belongs to team number " +
               std::to_string(owner) + ", and team numbers end at " + std::to_string(MaxTeamNumber);
  // A pick of the rounds drafted belongs to a team of this league, or to none (0).
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s)
      if (const int owner = DraftPickOwners(s, r); owner != 0 && Trim(League.TeamCityNames[owner]).empty())
        return "pick " + std::to_string(s) + " of round " + std::to_string(r) + " belongs to team number " +
               std::to_string(owner) + ", which is not a team of this league";
  return std::string();
}

bool RoundByRound() { return DraftMode() != ManualDraftMode; }
bool LoopStyle() { return DraftStyle() == LoopDraftStyle; }

}  // namespace DraftFields

std::string PickText(int s, int r) {
  // Called only for its range check; the texts have their own layout, one image per round with 25
  // bytes per slot.
  DraftFields::PickElement(s, r);
  const int at = (s - 1) * PickTextLength;
  const auto& image = DraftLog.DraftPickTexts[r].Image;
  std::string text;
  for (int i = 0; i < PickTextLength; ++i) {
    const uint8_t c = image[static_cast<std::size_t>(at + i)];
    // Zero bytes become blanks, so a zeroed field reads as 25 blanks.
    text += c == 0 ? ' ' : static_cast<char>(c);
  }
  return text;
}

void SetPickText(int s, int r, const std::string& text) {
  DraftFields::PickElement(s, r);
  const int at = (s - 1) * PickTextLength;
  // The loop below reads 25 characters whatever the text's length, so the padding must come first.
  const std::string field = PadField(text, PickTextLength);
  auto& image = DraftLog.DraftPickTexts[r].Image;
  for (int i = 0; i < PickTextLength; ++i) image[static_cast<std::size_t>(at + i)] = static_cast<uint8_t>(field[static_cast<std::size_t>(i)]);
}

std::string BuildPickText(const std::string& location, const std::string& shortName, const std::string& offense,
                          const std::string& defense, const std::string& special) {
  std::string codes;
  for (const std::string* code : {&offense, &defense, &special}) {
    const std::string c = Trim(*code);
    if (c.empty()) continue;
    if (!codes.empty()) codes += ' ';
    codes += c;
  }
  // The cut falls at the end, so codes are lost before the name. With no codes, a blank remains
  // after the name.
  return Left(RTrim(location) + ": " + Trim(shortName) + " " + codes, PickTextLength);
}

std::string DraftedPickText(const std::string& location, const std::string& fullName, const std::string& shortName,
                            const std::string& offense, const std::string& defense, const std::string& special) {
  const std::string cut = Trim(shortName);
  const std::string last = Trim(fullName.substr(0, fullName.find(',')));
  // "Featherstone, Al" with short name "Feathersto" gives "Featherstone"; a short name that does
  // not begin the last name is kept. Without a comma the whole full name counts as the last name.
  const std::string name = cut.empty() || (last.size() > cut.size() && last.compare(0, cut.size(), cut) == 0) ? last : cut;
  std::string place = RTrim(location);
  // ": " and the name take their room first; the location keeps what is left.
  const std::size_t length = PickTextLength;
  // The sizes are unsigned, so a name of 23 or more characters must give 0 here instead of
  // wrapping round. "Featherstone" leaves 11, which cuts "San Francisco" to "San Francis".
  const std::size_t room = length > name.size() + 2 ? length - name.size() - 2 : 0;
  if (place.size() > room) place = RTrim(place.substr(0, room));
  // Then each position code that fits whole, in order.
  std::size_t used = place.size() + 2 + name.size();
  std::string codes[3] = {Trim(offense), Trim(defense), Trim(special)};
  for (std::string& code : codes) {
    if (code.empty()) continue;
    // The extra 1 is the joining blank. A dropped code doesn't stop later ones: with 3 characters
    // left, "OLB" goes but "K" still fits.
    if (used + 1 + code.size() > length) code.clear();
    else used += 1 + code.size();
  }
  return RTrim(BuildPickText(place, name, codes[0], codes[1], codes[2]));
}

int32_t& DraftNeed(NeedGroup g) { return DraftRun.DraftNeeds[static_cast<int>(g)]; }

void BuildActiveTeamNumbers() {
  auto& teams = DraftRun.ActiveTeamNumbers;
  int n = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) teams[++n] = t;
  // Clears team numbers left from an earlier, longer list.
  for (int i = n + 1; i <= MaxTeamNumber; ++i) teams[i] = 0;
  DraftRun.SharedTeamCount = n;
  // Equal names are not kept in number order: teams 1 and 2 "Boston" and 3 "Atlanta" come out as
  // 3, 2, 1. Another sort could change the order shown.
  for (int a = 1; a <= n; ++a)
    for (int b = a; b <= n; ++b)
      if (RTrim(League.TeamCityNames[teams[a]]) > RTrim(League.TeamCityNames[teams[b]])) std::swap(teams[a], teams[b]);
}

}  // namespace gv
