#pragma once
// The team board's window values and the values its windows hand over to each other (the
// division page shown, the order of the teams, the team a single-team action aims at).
#include <cstdint>
#include <string>

namespace gv {

struct TeamBoardState {
  // ---- The board: its page, its teams and their labels ----

  // (end of the board block)

  // ---- Creating, deleting, moving and importing teams ----

  // (end of the team-changes block)

  // ---- The team information window ----

  // (end of the team information block)
};

extern TeamBoardState TeamBoard;

}  // namespace gv
