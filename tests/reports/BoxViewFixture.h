#pragma once
// A box text built column by column, two teams in slots 1 and 2 with their own colours, and a
// tabbed view drawn at a chosen box width, for the tests of the tabbed box view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxView.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv::test {

// A line with each text starting at its 1-based column.
inline std::string Cols(const std::vector<std::pair<int, std::string>>& parts) {
  std::string line;
  for (const auto& [column, text] : parts) {
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
  }
  return line;
}

inline constexpr int32_t AvalonBack = 0x0000C0, AvalonText = 0xFFFFFF, AvalonRoadBack = 0x00C0C0,
                         AvalonRoadText = 0x101010;
inline constexpr int32_t BrixtonBack = 0xC00000, BrixtonText = 0x00FF00;

class BoxViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    SetSide(1, 1, "AVL", "Avalon", AvalonText, AvalonBack);
    SetSide(2, 2, "BRX", "Brixton", BrixtonText, BrixtonBack);
    League.TeamMiscRecords[1].RoadBackColor = AvalonRoadBack;
    League.TeamMiscRecords[1].RoadTextColor = AvalonRoadText;
    Report.ReportKind = "BOXSCORE";
  }

  static void SetSide(int side, int team, const char* abbreviation, const char* location, int32_t text, int32_t back) {
    League.SlotTeamNumber[side] = static_cast<int16_t>(team);
    League.SlotTeam[side].Abbreviation = abbreviation;
    League.SlotTeam[side].LocationName = location;
    League.TeamMiscRecords[team].HomeTextColor = text;
    League.TeamMiscRecords[team].HomeBackColor = back;
    League.TeamCityNames[team] = location;
  }

  // Draws `section` of the box text `lines` on a box picture `width` twips wide.
  static void Draw(const std::string& section, const std::vector<std::string>& lines, int width = 14000) {
    Report.ReportLines = lines;
    Report.ReportLineCount = static_cast<int>(lines.size());
    ReportWindow.WindowWidth = width + ReportScrollBarWidth;
    ReportWindow.WindowHeight = 12000;
    ReportWindow.HeaderBandHeight = 1400;
    for (int i = 1; i <= BoxButtonCount; ++i)
      if (section == BoxButtonCaptions[i - 1]) ProgramSettings.BoxScoreViewButton = static_cast<uint8_t>(i);
    SetupBoxScore2014();
    DisplayBoxScore2014();
  }

  static const BoxCell& Cell(int k) { return BoxView.Cells[static_cast<std::size_t>(k)]; }

  // The first drawn cell whose caption is exactly `caption`; nullptr when none.
  static const BoxCell* Find(const std::string& caption) {
    for (int k = 1; k <= BoxView.BoxLabelCount; ++k)
      if (Cell(k).Caption == caption) return &Cell(k);
    return nullptr;
  }
  static int IndexOf(const std::string& caption) {
    for (int k = 1; k <= BoxView.BoxLabelCount; ++k)
      if (Cell(k).Caption == caption) return k;
    return 0;
  }
  // The captions of the cells on the row at `top`, left to right as drawn.
  static std::vector<std::string> Row(double top) {
    std::vector<std::string> row;
    for (int k = 1; k <= BoxView.BoxLabelCount; ++k)
      if (Cell(k).Top == top) row.push_back(Cell(k).Caption);
    return row;
  }
};

}  // namespace gv::test
