// The non-scoring highlight settings: the lists' items, a stored position beyond a list read
// as its last item, clicks stored at once, and "Ok" storing the switches and saving them.
#include <gtest/gtest.h>

#include "display/sideviews/HighlightSettings.h"
#include "league/ProgramSettings.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(HighlightSettings, ListsAndTheirStoredPositions) {
  EXPECT_EQ(HighlightListItems(1).back(), "50+ yards");
  EXPECT_EQ(HighlightListItems(2)[3], "-3 yards");
  EXPECT_EQ(HighlightListItems(5)[1], "40+ yards");
  EXPECT_EQ(HighlightListCaption(4), "Punt Returns");
  EXPECT_EQ(HighlightCheckCaption(3), "4th Down Attempts");
  ProgramSettings.HighlightThresholds[3] = 9;
  EXPECT_EQ(HighlightListPosition(3), 4);
  HighlightListClick(3, 5);  // past the list: ignored
  EXPECT_EQ(ProgramSettings.HighlightThresholds[3], 9);
  HighlightListClick(3, 0);
  EXPECT_EQ(ProgramSettings.HighlightThresholds[3], 0);
  HighlightListClick(6, 1);  // no such list
}

TEST(HighlightSettings, OkStoresTheSwitchesAndSavesThem) {
  InitializeProgramSettings();
  EXPECT_TRUE(HighlightCheckValue(2));
  HighlightListClick(1, 5);
  HighlightSettingsOk(true, false, true);
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.HighlightThresholds[1], 5);
  EXPECT_EQ(ProgramSettings.HighlightOptions[2], 0);
  EXPECT_EQ(ProgramSettings.HighlightOptions[3], 1);
}

}  // namespace
}  // namespace gv
