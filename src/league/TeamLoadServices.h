#pragma once
// Services of other parts of the program that loading a team calls: lineups and depth
// charts, narration nicknames, per-player coach settings, rating conversion and catch
// ratings, salaries, the historical correction tables, usage trigger levels, fatigue meters
// and alternate-reality ratings. Each is declared with the least the team load relies on.
// Until its owner is built, the plain default in TeamLoadServices.cpp stands in for it; the
// owner replaces a default by moving the definition into its own area (and deleting it
// there), so LoadTeam and the load rules do not change.
//
// Like the load itself they take no arguments: they work on the team slot CurrentTeamSlot,
// the roster slot CurrentPlayerIndex and the team CurrentTeamNumber, which the caller sets.

#include "league/AlternateReality.h"
#include "engine/formulas/FatigueMeters.h"
#include "engine/formulas/UsageLevels.h"
#include "league/HistoryCorrections.h"
#include "league/PlayerNicknames.h"
#include "engine/lineups/LineupServices.h"
#include "league/PlayerCoachSettings.h"
#include "roster/RatingConversion.h"

namespace gv {

// ---- Narration ----------------------------------------------------------------------------

// AssignPlayerNicknames: narration/PlayerNicknames.h.

// ---- Coach settings -----------------------------------------------------------------------

// SetPlayerCoachSettings, SetPlayerUsageTargets: roster/PlayerCoachSettings.h.

// ---- Ratings ------------------------------------------------------------------------------

// ConvertPlayerRatings, FillMissingPlayerRatings, CalculateCatchRating:
// roster/RatingConversion.h.

// ---- Salaries -----------------------------------------------------------------------------

// SetPlayerSalary: draft/PlayerSalary.h.

// ---- Historical corrections ---------------------------------------------------------------

// ApplyPlayerDataCorrections, NormalizeCollegeName, ApplySeason1955Corrections:
// history/HistoryCorrections.h.
// Sets TeamHistoryRate1 to TeamHistoryRate5 of the slot from the team-history tables.
// No tables give the rates yet and nothing reads them: the rates stay as they are (the load
// has zeroed them).
void ApplyTeamHistoryRates();

// ---- Formulas: usage, fatigue, alternate reality ------------------------------------------

// ComputeUsageTriggerLevels: engine/formulas/UsageLevels.h.
// InitFatigueMeters: engine/formulas/FatigueMeters.h.
// BuildAlternateRealityRatings: engine/formulas/AlternateReality.h.
// ApplyHistoricalPlayerSides: engine/formulas/PreferredSides.h.

// ---- Injuries -----------------------------------------------------------------------------

// Draws the body part of the injury of the player Game.InjuredSlot of side Game.InjuredSide
// who is out for Game.InjuryGamesOut games, unless he has one (a player who comes to the load
// injured without a body part). Built with the in-play injuries (engine/PlayInjuries.cpp).
void PickInjuryType();
// The same choice with the display's dice, for the load: loading a team takes no draw from
// the game's dice (the body part only names the injury where it is shown).
void PickInjuryTypeForShow();

}  // namespace gv
