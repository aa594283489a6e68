#pragma once
// The league awards of the replay season: three all-league teams (offense, defense, special
// teams), twenty most valuable offensive and defensive players and twenty coaches of the
// year. Every included team is loaded into the scratch team slot in turn (a game's teams in
// slots 1 and 2 are never touched), its coach and players scored with fixed point formulas
// into ranked lists, and the lists written to "TEMPGRV.TXT" under the report kind "AWARDS".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// The twenty ranked lists, in this order.
enum class AwardListId {
  QB, RB, WR, TE, C, G, T, DT, DE, ILB, OLB, CB, S, K, P, KR, PR, OffensiveMvp, DefensiveMvp, CoachOfTheYear,
};
inline constexpr int AwardListCount = 20;

// A ranked list of a fixed number of places, best first; an empty place scores 0.
struct AwardList {
  struct Place {
    int32_t Score = 0;
    std::string Text;
  };
  std::vector<Place> Places;  // Places[0] is place 1

  // Takes the candidate in when he scores strictly more than the last place; equal scores
  // keep the earlier entry ahead.
  void Insert(int32_t score, const std::string& text);
  void Clear();
};

struct LeagueAwardsState {
  std::array<AwardList, AwardListCount> Lists;
};
extern LeagueAwardsState LeagueAwards;

AwardList& AwardListOf(AwardListId id);
// Places of each list (QB 3, RB 6 ...).
int AwardListPlaces(AwardListId id);
// Empties all twenty lists to their sizes.
void ClearAwardLists();

// The awards report of the teams marked in ReportTeamIncluded: clears the lists, scores every
// included team in use, writes "TEMPGRV.TXT" and shows it under "AWARDS". The selectors
// (team slot, team number, statistics set) are as they were afterwards.
void RunLeagueAwards();
// Scores the team loaded in League.CurrentTeamSlot (coach, then players by roster slot) into
// the lists. Splitting a combined position code by a coin flip takes PresentationRoll: the
// report never moves the game's dice.
void ScoreAwardCandidates();
// The coach's score from his team's season record.
int32_t CoachAwardScore(int wins, int losses, int ties, int pointsFor, int pointsAgainst);
// The report's lines.
std::vector<std::string> PrintAwardsReport();

// ---- The division window "Select Divisions To Be Included In Awards Report" ----
inline constexpr const char* AwardsWindowCaption = "Select Divisions To Be Included In Awards Report";
// The caption of division box i (1..18): i right-aligned in two characters, a blank, the name.
std::string AwardDivisionCaption(int division);
// The window's activation: a flag above 1 counts as 0.
void ActivateAwardDivisions();
// "Continue": the boxes' values become the flags; the answer is 6 and the settings are saved.
void ContinueAwardDivisions(const std::array<int, 18>& boxes);
// "Select All" (1) and "Clear All" (0): every flag, saved at once.
void SetAllAwardDivisions(int value);

}  // namespace gv
