#pragma once
// The choice of the players a play credits or charges: the tackler and the players around
// him, the interceptor, the pass deflector and the tipped-pass defender, the blockers charged
// with a sack or a bad run or credited with a big hole, the sacker and the pass rushers.
// Each reads the play's shared state and leaves its result in the game state (roster slots
// of the side concerned, 0 for none).
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

// A weighted draw by running totals over lineup slots 1..11: the weights are summed slot by
// slot; when `cap` is above 0 and the total exceeds it, every running total is rescaled to
// the nearest whole number of cap / total x running total. A roll r of RandomRoll(total)
// chooses the lowest slot whose running total exceeds r; r equal to the total, or a total
// of 0 (no roll), chooses nobody (0).
int DrawSlotByRunningTotals(const OneBased<double, 11>& weights, long long cap);

// The defender credited with the tackle (roster slot of the tackling side: the punting team
// on punts, else the defence; 0 nobody), with TacklerName; on scrimmage plays also the
// assisting tackler, and in a shown game the four pursuers of the play video.
int32_t FindTackler(const std::string& call);

// The offensive blocker charged with a sack (Game.SackAllowedBlocker; needs Game.SackerSlot):
// weighted by pass blocking, the lane of the sacker and fatigue; about a third of sacks
// charge nobody.
void PickPassPlayBlocker();
// The blocker credited with a big hole on a run (Game.BigHoleBlocker) and the one charged
// with a bad run (Game.BadRunBlocker; most bad runs charge nobody), weighted by run blocking
// and the point of attack of the call and direction.
void PickBigHoleBlocker();
void PickBadRunBlocker();

// The defender credited with a sack (Game.SackerSlot, with SackerName, TacklerName,
// PlayerNicknameText, TippedPassDefender and its name): blitzers far above linemen, the
// replay season kept near the real one; the draw always names a player while the lineup
// has one.
void FindSacker();
// The defender credited with a hurry (Game.HurrierSlot, HurrierName) and, in a shown game,
// a second rusher for the play video (Game.SecondRusherSlot).
void PickPassRushers();

// The defender who intercepted (Game.InterceptorSlot): always a player of the lineup, the
// target's covering defender or slot 11 when the draw finds nobody.
void FindInterceptor();
// The defender who broke up the pass (Game.DeflectorSlot, his lineup slot in
// Game.PassDefenderSlot, DeflectorName); both 0 when nobody is credited.
void FindPassDeflector();
// The defender who tipped the pass (Game.TippedPassDefender and its name), 0 nobody.
void PickTippedPassDefender();

}  // namespace gv
