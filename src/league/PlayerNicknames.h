#pragma once
// Narration nicknames from the set of known players' nicknames. A player whose nickname
// record in "FBNicknames" is not yet marked as settled gets his nickname from the set when
// his full name is in it; the save then marks every record as settled.
#include <string>
#include <vector>

namespace gv {

inline constexpr int NicknameWidth = 20;  // characters of a narration nickname

struct KnownNickname {
  std::string FullName;  // first name, one blank, last name
  std::string Nickname;  // cut to NicknameWidth when given
};

struct NicknameSetState {
  // The known nicknames, in the order they are compared. The program ships the set empty.
  std::vector<KnownNickname> KnownNicknames;
};
extern NicknameSetState NicknameSet;

// Gives the player CurrentPlayerIndex of team slot CurrentTeamSlot the nickname of the first
// entry of the set whose full name equals his first name, one blank and his last name
// (exactly: case and blanks count), cut to 20 characters. A player the set does not know
// keeps the nickname his record holds. Called by the team load for each player whose record
// is not marked as settled.
void AssignPlayerNicknames();

}  // namespace gv
