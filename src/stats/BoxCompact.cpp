#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "stats/TeamStatTables.h"

namespace gv {

namespace {

using Line = PlayerSeasonStats;
constexpr const char* ContinuationIndent = "    ";

std::string Number(long long n) { return std::to_string(n); }

// Selects a side as the team the section lists are built for.
void SelectSide(int side) {
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
}

// One team's flowing list: the abbreviation (three characters) and a blank, then each entry
// followed by two blanks; before each entry whose position is in `breaksBefore` the line
// ends and the next starts with four blanks.
void PrintTeamList(LineComposer& line, int side, const std::vector<std::string>& entries,
                   std::initializer_list<int> breaksBefore) {
  line.Put(PadField(League.SlotTeam[side].Abbreviation, 3)).Put(" ");
  for (std::size_t k = 1; k <= entries.size(); ++k) {
    if (std::find(breaksBefore.begin(), breaksBefore.end(), static_cast<int>(k)) != breaksBefore.end())
      line.EndLine().Put(ContinuationIndent);
    line.Put(entries[k - 1]).Put("  ");
  }
  line.EndLine();
}

std::string EntryName(int side, int p) { return RTrim(League.PlayerShortNames[side][p]) + " "; }

using Figures = std::string (*)(const Line&);
// A listed section's entries, one list for each side (index 1 and 2).
using SideEntries = std::array<std::vector<std::string>, GameSideCount + 1>;

// The entries of a section list of the side whose lists were built last.
std::vector<std::string> ListedEntries(int side, const SectionList& list, int count, Figures figures) {
  std::vector<std::string> entries;
  for (int k = 1; k <= count; ++k) {
    const int p = list[k];
    entries.push_back(EntryName(side, p) + figures(League.SlotPlayerStats[GameStatSet][side][p]));
  }
  return entries;
}

// A section drawn from a section list of each side.
void PrintListedSection(LineComposer& line, const char* caption, const SideEntries& entries,
                        std::initializer_list<int> breaksBefore) {
  line.Put(caption).EndLine();
  for (int side = 1; side <= GameSideCount; ++side) PrintTeamList(line, side, entries[side], breaksBefore);
  line.EndLine();
}

std::string RushingFigures(const Line& l) { return Number(l.RushAttempts) + "-" + Number(l.RushYards); }
std::string ReceivingFigures(const Line& l) { return Number(l.Receptions) + "-" + Number(l.ReceivingYards); }
std::string PassingFigures(const Line& l) {
  std::string text = Number(l.PassCompletions) + "-" + Number(l.PassAttempts) + "-" + Number(l.PassYards);
  if (l.PassInterceptions != 0) text += " " + Number(l.PassInterceptions) + " Int";
  if (l.PassTouchdowns != 0) text += " " + Number(l.PassTouchdowns) + " TD";
  return text;
}
std::string InterceptionFigures(const Line& l) {
  return Number(l.Interceptions) + "-" + Number(l.InterceptionYards);
}

// A section of every player of each side, in roster order, whose count is not 0.
void PrintRosterSection(LineComposer& line, const char* caption, std::initializer_list<int> breaksBefore,
                        int (*figure)(const Line&)) {
  line.Put(caption).EndLine();
  for (int side = 1; side <= GameSideCount; ++side) {
    SelectSide(side);
    std::vector<std::string> entries;
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[side][p].TeamNumber != League.CurrentTeamNumber) continue;
      const int n = figure(League.SlotPlayerStats[GameStatSet][side][p]);
      if (n != 0) entries.push_back(EntryName(side, p) + Number(n));
    }
    PrintTeamList(line, side, entries, breaksBefore);
  }
  line.EndLine();
}

}  // namespace

void PrintBoxCompactStats(ReportText& out) {
  League.CurrentStatSet = GameStatSet;
  const TeamStatsState& t = TeamStats;
  const bool wholeBox = Report.OnScreenBoxPrint != 1;
  // Building a side's lists ranks its players in every section at once, and nothing here
  // changes the figures they rank: each side's lists are built once, side 2's last, and the
  // listed sections of both sides are drawn from them.
  SideEntries rushing, receiving, passing, interceptions;
  for (int side = 1; side <= GameSideCount; ++side) {
    SelectSide(side);
    BuildStatCategoryLists();
    rushing[side] = ListedEntries(side, t.RushingSectionSlots, t.RushingSectionCount, RushingFigures);
    receiving[side] = ListedEntries(side, t.ReceivingSectionSlots, t.ReceivingSectionCount, ReceivingFigures);
    passing[side] = ListedEntries(side, t.PassingSectionSlots, t.PassingSectionCount, PassingFigures);
    if (wholeBox)
      interceptions[side] =
          ListedEntries(side, t.InterceptionSectionSlots, t.InterceptionSectionCount, InterceptionFigures);
  }
  LineComposer line(out);
  line.EndLine();
  PrintListedSection(line, "Rushing", rushing, {6, 12, 17});
  PrintListedSection(line, "Receiving", receiving, {6, 12, 17});
  PrintListedSection(line, "Passing", passing, {4, 7});
  if (!wholeBox) return;
  PrintRosterSection(line, "Fumbles", {8, 15}, [](const Line& l) { return int(l.Fumbles); });
  PrintRosterSection(line, "Recoveries", {8, 15}, [](const Line& l) { return int(l.FumblesRecovered); });
  PrintListedSection(line, "Interceptions", interceptions, {6, 12, 17});
  // Seven sacks entries a line, however many lines.
  PrintRosterSection(line, "Sacks   ", {8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78, 85, 92, 99}, [](const Line& l) { return int(l.Sacks); });
}

void PrintPlayLogTable(ReportText& out) {
  LineComposer line(out);
  // An entry's line is laid out in one text, kept from entry to entry: blanks to the film
  // record's column, with each field's characters put at its own column (cut to its width),
  // and put on the line at once.
  constexpr std::size_t FilmColumn = 109;
  std::string fields;
  std::size_t column = 0;
  auto field = [&fields, &column](std::string_view text, std::size_t width) {
    std::copy_n(text.data(), std::min(width, text.size()), fields.begin() + static_cast<std::ptrdiff_t>(column));
    column += width;
  };
  auto cut = [](std::string& text, std::size_t width) {
    if (text.size() > width) text.resize(width);
  };
  const int count = std::clamp(Game.PlayLogCount, 0, MaxPlayLogEntries);
  for (int i = 1; i <= count; ++i) {
    BoxTextLine& entry = Game.PlayLog[i];
    // A negative clock marks a log cut short: nothing after it is printed.
    if (Val(entry.Clock) < 0) return;
    const std::string_view downAndDistance = TrimView(entry.DownAndDistance);
    if (downAndDistance == "Qtr") continue;
    cut(entry.Summary, 24);
    cut(entry.OffenseCall, 20);
    cut(entry.DefenseCall, 20);
    fields.assign(FilmColumn, ' ');
    column = 0;
    field(entry.DownAndDistance, 5);
    field(entry.Spot, 6);
    field(entry.Clock, 6);
    field(entry.Summary, 25);
    field(entry.Personnel, 3);
    column += 1;
    field(entry.OffenseCall, 21);
    field(entry.Front, 7);
    field(entry.DefenseCall, 20);
    field(TrimView(entry.Score), 6);
    // The fields fill columns 1 to 100; the film record's number stands at column 110.
    fields += Number(Game.PlayLogFilmRecord[i]);
    if (downAndDistance.empty()) fields.append(60, ' ');
    line.Put(fields).EndLine();
  }
  if (Game.GameOver == "Y") line.Put("Game").EndLine();
}

}  // namespace gv
