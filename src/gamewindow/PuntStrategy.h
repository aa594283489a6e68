#pragma once
// The punt-strategy choice of an internet game: the receiving side may have changed its
// return man while the punt call waited, so the punting side picks its punt (or a fake) again
// from a list with the figures the formulas expect against the new returner.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* PuntStrategyWindowName = "FbChangePuntStrategyForm";

// The calls of the list's entries 0..4.
inline constexpr const char* PuntStrategyCalls[5] = {"PUNTDEEP", "PUNTSIDELINE", "PUNTPOOCH", "FAKERUN", "FAKEPASS"};

// The list's five entries for the punting side (Game.OffenseSide) against the receiving
// side's first punt returner: "Punt Deep      " + the punt figure + two blanks + the
// returner's last name + a blank + the return average, the same for "Punt Sideline  " and
// "Punt Pooch     ", then "Fake Run         Rush Ave " + the expected run gain and
// "Fake Pass        Comp " + the completion percentage + "%" (figures "#0.0" in 4 places).
// The estimates draw from the display's dice, and every game value is as it was afterwards.
std::vector<std::string> BuildPuntStrategyList();

// The return average the entries show: the returner's real punt-return average (3 without
// returns), moved by the punter's real returns allowed (less 8, or 6 under rules of 1959 and
// before), by 7 for a team of a season before 1945, and kept at 0 or more.
double PuntStrategyReturnAverage(int punter, int returner);

// One click on entry `index` (0..4): the call is made and handed on. On the host the punt
// return is set up and the snap goes on; on the client the call goes to the host.
void ChoosePuntStrategy(int index);

// Shows the punt-strategy window modally (the window registered under
// PuntStrategyWindowName); without a window the punting side keeps "Punt Deep" (entry 0).
void ShowPuntStrategy();

}  // namespace gv
