// The star players the rating conversion lifts above the usual scale. The program ships the
// three lists empty: entries would name real people. A league's own fictional stars are
// added here, in this form:
//   defenders  {"1975 First Last", run defense, pass defense, pass rush[, real-season sacks]}
//   blockers   {"1975 First Last"[, "City" the entry is limited to]}
//   receivers  {"First Last"}
#include "roster/RatingConversion.h"

namespace gv {

StarPlayerTables BuiltInStarPlayers() {
  StarPlayerTables tables;
  tables.Defenders = {};
  tables.Blockers = {};
  tables.Receivers = {};
  return tables;
}

}  // namespace gv
