/*
 * Fills the eleven marker captions of each side in Display before a snap. The two public functions
 * choose a filler by the alignment group of Game.PlayboxState, and the filler writes straight into
 * the caption array of its side. Scrimmage fillers take players from the lineup of the current
 * formation; kicking fillers first write fixed letters and then overwrite a few slots with the
 * number or initials of the player in that role. The scrimmage ratings pass through shared League,
 * Lineup and Game values, so both entry points hold a BorrowedWorkingValues while a filler runs.
 */
#include "display/field/MarkerCaptions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/BorrowedWorkingValues.h"
#include "session/DisplayState.h"
#include "engine/SnapAlignment.h"
#include "engine/GameState.h"
#include "engine/formulas/GameRatings.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The values are the stored setting numbers, because Setting() casts the integer directly;
// reordering them would change what a saved setting means.
enum class Shown { Positions = 0, Ratings = 1, Numbers = 2, Initials = 3 };

Shown Setting() {
  const int s = ProgramSettings.HorizontalPlayerDisplay;
  return s >= 0 && s <= 3 ? static_cast<Shown>(s) : Shown::Ratings;
}
bool NamesOrNumbers() { return Setting() == Shown::Numbers || Setting() == Shown::Initials; }
// HideRealStats forces positions whatever the setting says, so the scrimmage fillers test this
// before names, numbers or ratings.
bool PositionsShown() { return Setting() == Shown::Positions || LeagueRules.HideRealStats != 0; }

bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
// Keeps a table index inside the formation label arrays; 0 is let through as a valid index, and a
// negative one becomes 0.
int Table(int index) { return std::clamp(index, 0, FormationTableCount); }

// A blank name gives an empty string, so a player with one name gets a single initial.
std::string FirstLetter(const std::string& s) {
  const std::string t = Trim(s);
  return t.empty() ? std::string() : t.substr(0, 1);
}

// A uniform number in two characters ("00", " 7", "42"); above 99 the caption keeps its text.
void PutNumber(std::string& caption, int side, int p) {
  // Leaving the caption alone lets the letter written earlier by the caller, such as "P" or "K",
  // stand when a role has no valid player.
  if (!ValidSide(side) || !ValidPlayer(p)) return;
  const int n = League.SlotPlayerIds[side][p].UniformNumber;
  if (n > 99) return;
  caption = n == 0 ? "00" : n < 10 ? " " + std::to_string(n) : std::to_string(n);
}
void PutInitials(std::string& caption, int side, int p) {
  if (!ValidSide(side) || !ValidPlayer(p)) return;
  caption = FirstLetter(League.PlayerFirstNames[side][p]) + FirstLetter(League.PlayerLastNames[side][p]);
}
// The number or initials of player `p` under those settings.
void PutPlayer(std::string& caption, int side, int p) {
  if (Setting() == Shown::Numbers) PutNumber(caption, side, p);
  else if (Setting() == Shown::Initials) PutInitials(caption, side, p);
}

// The blocking number: the mean of the two blocking values, whole, at most 10, in two
// characters.
std::string BlockingNumber(double run, double pass) {
  // For example, 7.2 and 8.8 give a mean of 8 and the text " 8", while 13 and 11 give 12, which is
  // capped to "10".
  const long long n = std::min<long long>(10, static_cast<long long>(std::floor((pass + run) / 2)));
  return n < 10 && n >= 0 ? " " + std::to_string(n) : std::to_string(n);
}

// The match is exact, so callers pass a trimmed code.
bool IsLinemanCode(const std::string& code) {
  for (const char* c : {"C", "T", "G", "C-G", "G-T", "OL", "C-T"})
    if (code == c) return true;
  return false;
}

// ---- The offence ----

bool OffenseScrimmage(OneBased<std::string, 11>& texts) {
  const int side = Game.OffenseSide;
  const int formation = Game.OffenseFormation;
  const int table = Table(SettledSnapView().OffenseTable);
  bool complete = true;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    // Side and formation are checked before the lookup; a bad one yields player 0, which the next
    // test treats as an empty slot.
    const int p = ValidSide(side) && formation >= 1 && formation <= OffenseFormationCount
                      ? League.OffenseLineups[side][formation][slot]
                      : 0;
    if (!ValidPlayer(p)) {
      complete = false;
      continue;
    }
    const std::string label = Trim(Formations.OffenseSlotPositions[slot][table]);
    const std::string code = Trim(League.SlotPlayerIds[side][p].OffensePosition);
    std::string& text = texts[slot];
    if (PositionsShown()) {
      text = label == "WR" || label == "T/W" ? "W" : label;
    } else if (NamesOrNumbers()) {
      PutPlayer(text, side, p);
    } else if (slot <= 5) {
      // The first five slots start from the first letter of their label; the two tests below may
      // replace it, the later one winning.
      text = FirstLetter(label);
      if (table == 12 && (slot == 4 || slot == 5)) text = code == "WR" ? "W" : "T";
      // A lineman in a tight end slot shows his blocking number instead of "T". With rest plays
      // left his values count 80%: run 9 and pass 8 become 7.2 and 6.4, mean 6.8, shown as " 6".
      if (label == "TE" && IsLinemanCode(code)) {
        const PlayerRatings& r = League.SlotPlayerRatings[side][p];
        const double rest = League.RestPlaysLeft[side][p] > 0 ? 0.8 : 1;
        text = BlockingNumber(r.RunBlocking * rest, r.PassBlocking * rest);
      }
    } else if (slot == QuarterbackLineupSlot) {
      text = "Q";
    } else {
      // The rating routine takes no arguments and its results are read back from Lineup, so these
      // values must be set for this slot before the call.
      League.CurrentTeamSlot = side;
      League.CurrentPlayerIndex = p;
      Lineup.PlayerOffensePosition = code;
      Lineup.LineupFormationShown = table;
      Lineup.CurrentLineupSlot = slot;
      CalculateBlockerGameRatings();
      // Each rating loses its fraction before the mean is taken: 7.9 and 8.9 count as 7 and 8 and
      // show " 7", not " 8".
      text = BlockingNumber(std::trunc(Lineup.CurrentRunRating), std::trunc(Lineup.CurrentPassRating));
    }
  }
  return complete;
}

void OffensePunt(OneBased<std::string, 11>& texts) {
  const int side = Game.OffenseSide;
  // Entry 0 is a filler so that the slot number indexes the letters directly.
  static const char* const group[12] = {"", "O", "W", "B", "W", "O", "P", "O", "O", "O", "O", "O"};
  for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = group[s];
  if (NamesOrNumbers() && ValidSide(side)) {
    PutPlayer(texts[6], side, League.Punter[side]);
    PutPlayer(texts[9], side, League.LongSnapperPlayer[side]);
  }
  // Runs last on purpose: after a safety each slot but 6 becomes "O", including a long snapper's
  // number or initials just written to slot 9.
  if (Game.SafetyScored == "Y")
    for (int s = 1; s <= LineupSlotCount; ++s)
      if (s != 6) texts[s] = "O";
}

void OffenseKick(OneBased<std::string, 11>& texts) {
  const int side = Game.OffenseSide;
  for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = "O";
  if (!NamesOrNumbers() || !ValidSide(side)) return;
  // With kickoff setup zones two returners are named, otherwise three; the remaining slots keep
  // "O".
  const int returners = LeagueRules.UseKickoffSetupZones != 0 ? 2 : 3;
  for (int i = 1; i <= returners; ++i) PutPlayer(texts[i], side, League.KickReturners[side][i]);
}

void OffensePlaceKick(OneBased<std::string, 11>& texts) {
  const int side = Game.OffenseSide;
  for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = "O";
  texts[3] = texts[4] = "B";
  texts[1] = "H";
  texts[6] = "K";
  if (!NamesOrNumbers() || !ValidSide(side)) return;
  PutPlayer(texts[1], side, League.HolderPlayer[side]);
  // The state's prefix decides which kicker is named in slot 6, since extra points and field goals
  // have separate kickers.
  const bool extraPoint = StartsWithNoCase(Game.PlayboxState, "EXTRA");
  PutPlayer(texts[6], side, extraPoint ? League.ExtraPointKicker[side] : League.FieldGoalKicker[side]);
  PutPlayer(texts[9], side, League.LongSnapperPlayer[side]);
}

// ---- The defence ----

void DefenseScrimmage(OneBased<std::string, 11>& texts) {
  const int side = Game.DefenseSide;
  const int formation = Game.DefenseFormation;
  const int table = Table(SettledSnapView().DefenseTable);
  Game.FormationTableIndex = table;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = ValidSide(side) && formation >= 1 && formation <= DefenseFormationCount
                      ? League.DefenseLineups[side][formation][slot]
                      : 0;
    std::string& text = texts[slot];
    // Positions need no player, so this comes before the empty-slot test and labels even an
    // unfilled slot.
    if (PositionsShown()) {
      const std::string label = Trim(Formations.DefenseSlotPositions[slot][table]);
      // Keeps the last two characters of a longer label, so "LCB" becomes "CB"; the outer Trim
      // drops a blank left at the cut.
      text = Trim(label.size() > 2 ? label.substr(label.size() - 2) : label);
      continue;
    }
    if (!ValidPlayer(p)) continue;
    if (NamesOrNumbers()) {
      PutPlayer(text, side, p);
      continue;
    }
    League.CurrentTeamSlot = side;
    League.CurrentPlayerIndex = p;
    Lineup.FormationLoopIndex = table;
    // The formation number goes here, where the offence stores its table index; the defence passes
    // its table in FormationLoopIndex.
    Lineup.LineupFormationShown = formation;
    Lineup.CurrentLineupSlot = slot;
    CalculateDefenderGameRatings();
    const double grade = Lineup.CurrentOverallGrade;
    // The fraction is dropped, so 9.9 shows "9", and anything above 10 shows "10". Unlike the
    // blocking numbers, one digit is not padded.
    text = grade > 10 ? "10" : std::to_string(static_cast<long long>(grade));
  }
}

void DefensePunt(OneBased<std::string, 11>& texts) {
  const int side = Game.DefenseSide;
  for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = "X";
  texts[1] = "R";
  // A second "R" appears only when the game plan sends two men deep and no safety was scored; it
  // stays a letter even when names or numbers are shown.
  if (ValidSide(side) && SideGamePlan(side).DeepPuntReturners == 2 && Game.SafetyScored != "Y") texts[2] = "R";
  if (NamesOrNumbers() && ValidSide(side)) PutPlayer(texts[1], side, League.PuntReturner1[side]);
}

void DefenseKick(OneBased<std::string, 11>& texts) {
  const int side = Game.DefenseSide;
  for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = "X";
  texts[6] = "K";
  if (NamesOrNumbers() && ValidSide(side)) PutPlayer(texts[6], side, League.KickoffKicker[side]);
}

}  // namespace

bool FillOffenseMarkerTexts() {
  // Must outlive the filler call, as its scope covers each write to the working values.
  BorrowedWorkingValues borrowed;
  OneBased<std::string, 11>& texts = Display.OffenseMarkerTexts;
  switch (OffenseAlignmentGroup(Game.PlayboxState)) {
    // Only the scrimmage group can report an empty lineup slot; the kicking groups write all
    // eleven captions and end in true.
    case AlignmentGroup::Scrimmage: return OffenseScrimmage(texts);
    case AlignmentGroup::Punt: OffensePunt(texts); break;
    case AlignmentGroup::Kick: OffenseKick(texts); break;
    case AlignmentGroup::PlaceKick: OffensePlaceKick(texts); break;
  }
  return true;
}

void FillDefenseMarkerTexts() {
  BorrowedWorkingValues borrowed;
  OneBased<std::string, 11>& texts = Display.DefenseMarkerTexts;
  switch (DefenseAlignmentGroup(Game.PlayboxState)) {
    case AlignmentGroup::Scrimmage: DefenseScrimmage(texts); break;
    case AlignmentGroup::Punt: DefensePunt(texts); break;
    case AlignmentGroup::Kick: DefenseKick(texts); break;
    case AlignmentGroup::PlaceKick:
      for (int s = 1; s <= LineupSlotCount; ++s) texts[s] = "X";
      break;
  }
}

}  // namespace gv
