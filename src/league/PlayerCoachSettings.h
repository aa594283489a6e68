#pragma once
// A player's coach settings derived from his ratings and real season: the usage targets the
// substitution aims at, and the settings of the player window's coach tab. Both work in
// memory on the player in roster slot CurrentPlayerIndex of team slot CurrentTeamSlot and
// change only his records; they do nothing for a slot or roster slot out of range.

namespace gv {

// Sets the rushing, catching and passing targets (season and per game) from the real
// season, a college quarterback's rushes cut by his yards a carry, and UsageRateMarker 22.
void SetPlayerUsageTargets();

// Sets the coach-tab settings: the blitzing and coverage limits, the quarterback-spy level,
// "Always Active When Healthy", the situational usage, "Rest When Tired", the preferred
// sides (cleared when neither names a side), a back's "Hold In To Pass Block" and "Split
// Wide", and UsageDefaultsMarker 77.
void SetPlayerCoachSettings();

}  // namespace gv
