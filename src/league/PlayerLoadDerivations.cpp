// Values derived from the players' statistics, the league rules and the game situation while
// a team loads (derivations D). Each function is the place of its derivation in the load's
// order; the derivations are not built yet, so each function is empty.
#include "league/TeamLoadRules.h"

namespace gv {

// D14, first part: the college usage-marker reset.
void DerivationD14CollegeUsageReset() {}
// D9 in-game durability floor of backs and receivers.
void DerivationD9() {}
// D10 college durability floor.
void DerivationD10() {}
// D11 college rushing base.
void DerivationD11() {}
// D12 salaries.
void DerivationD12() {}
// D13 durability from games played.
void DerivationD13() {}
// D14 usage-rate bases.
void DerivationD14() {}
// D15 season games allowed.
void DerivationD15() {}
// D16 in-game durability recompute.
void DerivationD16() {}
// D17 kick blockers.
void DerivationD17() {}
// D18 market values (outside a game session).
void DerivationD18() {}

}  // namespace gv
