#pragma once
// Two teams in slots 1 and 2 built in memory for the box-score and team-table tests, and
// small helpers to find lines and columns of a report text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "league/LeagueState.h"
#include "platform/ReportText.h"

namespace gv::test {

inline void SetTeam(int side, int team, const char* abbreviation, const char* location, const char* nickname) {
  League.SlotTeamNumber[side] = static_cast<int16_t>(team);
  TeamRecord& r = League.SlotTeam[side];
  r.Abbreviation = abbreviation;
  r.LocationName = location;
  r.Nickname = nickname;
  r.SeasonYear = 2021;
}

// Puts a player of the side's team in roster slot p; returns his line of statistics set `set`.
inline PlayerSeasonStats& AddPlayer(int side, int p, const std::string& shortName, int set = GameStatSet) {
  League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[side]);
  League.SlotPlayerIds[side][p].ShortName = shortName;
  League.PlayerShortNames[side][p] = shortName;
  return League.SlotPlayerStats[set][side][p];
}

// The two teams most tests use: "VIS" Riverton Hawks (team 1) and "HOM" Lakeport Owls (team 2).
inline void SetTwoTeams() {
  SetTeam(1, 1, "VIS", "Riverton", "Hawks");
  SetTeam(2, 2, "HOM", "Lakeport", "Owls");
}

// Index of the first line starting with `head` at or after `from`; -1 when there is none.
inline int FindLine(const ReportText& text, std::string_view head, int from = 0) {
  for (int i = from; i < static_cast<int>(text.size()); ++i)
    if (text[i].compare(0, head.size(), head) == 0) return i;
  return -1;
}

// The characters of a line from 1-based column c, n of them (fewer at the line's end).
inline std::string At(const std::string& line, std::size_t c, std::size_t n) {
  return c - 1 < line.size() ? line.substr(c - 1, n) : std::string();
}

inline std::string Joined(const ReportText& text) {
  std::string all;
  for (const auto& l : text) all += l + "\n";
  return all;
}

}  // namespace gv::test
