#pragma once
// The printed box score of the game in progress (or just ended) between team slots 1
// (visiting side) and 2 (home side): the heading and summaries, then the players'
// statistics in one of three layouts (side by side, the team tables of both teams, or the
// compact lists), then the play-log table. Each writer appends its lines to the report text
// its caller holds; the caller writes that text to the report file. The texts are composed
// in memory and cannot fail half-way.
//
// While Report.OnScreenBoxPrint is 1 (the game window's box views) the writers leave out
// what those views do not show: the heading, the drive summary and everything after the team
// comparison; the statistics layouts stop after the passing, rushing and receiving parts.
#include <string>

#include "platform/ReportText.h"

namespace gv {

// The league folder's report file the box text is written to.
inline constexpr const char* BoxReportFileName = "TEMPGRV.TXT";

// The heading line, line score, scoring and drive summaries, team comparison and the
// injury, inactive-player and highlight notes. Sets CurrentStatSet to 3; recomputes
// TeamNetOffense of both sides; lowers fourth-down conversions above the attempts to the
// attempts; rounds the sides' possession times to whole seconds and keeps them; keeps the
// scoring lines without a repeated team prefix and the injury status note trimmed.
void PrintBoxHeader(ReportText& out);

// The box file's header (PrintBoxHeader, as the box file prints it) of the game as it stands.
ReportText BoxHeaderLines();

// The periods the box's line score shows for the game as it stands (see LineScorePeriodsShown).
int BoxLineScorePeriods();

// The players' game statistics of both teams next to each other, side 2 from column 45,
// in nine sections. Sets CurrentStatSet to 3 and each side's TeamPassTargets.
void PrintBoxSideBySide(ReportText& out);

// The players' game statistics as flowing lists per category, each team's led by its
// abbreviation. Sets CurrentStatSet to 3 and leaves CurrentTeamSlot and CurrentTeamNumber
// at side 2.
void PrintBoxCompactStats(ReportText& out);

// The play log as a table of fixed columns, each play's film record number at column 110;
// "Game" closes it once the game is over. The printed entries keep their summaries cut to
// 24 characters and their call texts to 20.
void PrintPlayLogTable(ReportText& out);


}  // namespace gv
