#pragma once
// Named fields of the draft state image (DraftLog.DraftSettings) and of the round texts
// (DraftLog.DraftPickTexts), and the values of a draft in progress.
//
// Picks are addressed by pick slot s (1 to 192, the place within the round) and round r (1 to
// 50). Every per-pick table of the image is stored slot-major: the entry of (s, r) is element
// (s - 1) x 50 + (r - 1).
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int DraftRoundLimit = 50;
inline constexpr int DraftSlotLimit = 192;
inline constexpr int PickTextLength = 25;

// The values of the draft mode, style and pause choices.
inline constexpr int ManualDraftMode = 1;
inline constexpr int RoundByRoundDraftMode = 2;
inline constexpr int LoopDraftStyle = 1;
inline constexpr int StandardDraftStyle = 2;

namespace DraftFields {

// Byte offsets in the draft state image.
inline constexpr int PoolPositionFilterByte = 0;
inline constexpr int DraftModeByte = 1;
inline constexpr int RoundsByte = 2;
inline constexpr int DraftStyleByte = 3;
inline constexpr int PauseOptionByte = 4;
inline constexpr int DraftPickOwnersByte = 7;
inline constexpr int DraftPicksMadeByte = 9607;
inline constexpr int DraftGmTypesByte = 19207;

// The byte of pick (s, r) in a per-pick table.
int PickElement(int s, int r);

uint8_t& PoolPositionFilter();
uint8_t& DraftMode();
uint8_t& Rounds();
uint8_t& DraftStyle();
uint8_t& PauseOption();
// Team number owning pick (s, r); 0 = no pick there.
uint8_t& DraftPickOwners(int s, int r);
// 1 once pick (s, r) has been made.
uint8_t& DraftPicksMade(int s, int r);
// Kind of general manager of team t: 0 human, 1 computer.
uint8_t& DraftGmTypes(int t);

// What the draft takes from the state as counts and team numbers, within its tables whatever
// byte a draft state file holds there: the rounds (the stored count, at most 50), and the team
// owning pick (s, r) (0 for no pick, and for a stored number that names no team). Every part
// of the draft reads them through these.
int RoundsInUse();
int PickOwner(int s, int r);
// What in the state no writer of it stores, in words (empty when nothing): a rounds count
// past 50, a pick owned by a team number past 192. A draft is never run from such a state.
std::string DraftStateProblem();

// Whether the draft runs round by round (any mode but 1 does) and orders as a loop.
bool RoundByRound();
bool LoopStyle();

}  // namespace DraftFields

// The stored text of pick (s, r): its 25 characters, blank-padded.
std::string PickText(int s, int r);
// Stores `text` as the text of pick (s, r), cut to 25 characters and blank-padded.
void SetPickText(int s, int r, const std::string& text);
// The text a made pick stores: "<location>: <short name> <codes>", the location name
// right-trimmed, the short name trimmed and the non-empty position codes trimmed and joined by
// single blanks; cut to 25 characters.
std::string BuildPickText(const std::string& location, const std::string& shortName, const std::string& offense,
                          const std::string& defense, const std::string& special);
// The text of a pick the draft makes: BuildPickText of the team's location and the player's
// name, whole. The name is his last name as his full name ("Last, First") holds it, where his
// short name is its cut start (a ten-character field), else the short name; when the location,
// the name and the positions are too long together, the positions go first and then the end of
// the location, never a letter of the name.
std::string DraftedPickText(const std::string& location, const std::string& fullName, const std::string& shortName,
                            const std::string& offense, const std::string& defense, const std::string& special);

// Position groups of the need scores.
enum class NeedGroup { QB = 1, RB, WR, TE, C, T, G, DT, DE, ILB, OLB, CB, S, K, P, KR, PR };
inline constexpr int NeedGroupCount = 17;

// The values of a draft in progress and of the computer's last choice.
struct DraftRunState {
  int DraftPickTeam = 0;      // the team on the clock, 1 to 192
  int CurrentPickSlot = 0;    // the pick being made: slot
  int CurrentDraftRound = 0;  // and round
  int ChosenAgentIndex = 0;   // the pool number the computer chose, 0 nobody
  int SelectedPlayerSlot = 0;  // the pool number to place, 0 nothing selected
  int PlacedAgentIndex = 0;    // the pool number placed last
  int SavedPlayerIndex = 0;    // the roster slot he went to
  // Need of each position group (NeedGroup order); saturating 32-bit.
  OneBased<int32_t, NeedGroupCount> DraftNeeds{};
  int DraftTeamRosterCount = 0;
  long long BestCandidateScore = 0;
  long long CandidateOffenseScore = 0;
  long long CandidateDefenseScore = 0;
  long long CandidateSpecialScore = 0;
  // The order and general managers windows' team table: team numbers with a location name,
  // sorted by it, [1..SharedTeamCount], and the team chosen in their lists.
  OneBased<int, 192> ActiveTeamNumbers{};
  int SharedTeamCount = 0;
  int PickedTeam = 0;
};

extern DraftRunState DraftRun;

int32_t& DraftNeed(NeedGroup g);

// The team numbers 1 to 192 whose trimmed location name is not empty, sorted by location name
// with the exchange sort the draft windows use; fills ActiveTeamNumbers and SharedTeamCount.
void BuildActiveTeamNumbers();

}  // namespace gv
