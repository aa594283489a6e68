// Today's date as the program writes it, and the pin that holds it still.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/Today.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string ClockDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

TEST(TodayDate, IsTheClocksLocalDateAsMonthDayYearUntilPinned) {
  PinTodayDate("");
  const std::string before = ClockDate();
  const std::string today = TodayDateText();
  const std::string after = ClockDate();
  // Read between two clock readings: one of them, even across midnight.
  EXPECT_TRUE(today == before || today == after) << today;
  ASSERT_EQ(today.size(), 10u);
  EXPECT_EQ(today[2], '-');
  EXPECT_EQ(today[5], '-');

  PinTodayDate("01-02-2030");
  EXPECT_EQ(TodayDateText(), "01-02-2030");
  PinTodayDate("");
  EXPECT_EQ(TodayDateText().size(), 10u);
  EXPECT_NE(TodayDateText(), "01-02-2030");
}

TEST(TodayDate, EveryTestStartsOnThePinnedDate) { EXPECT_EQ(TodayDateText(), test::PinnedTestDate); }

}  // namespace
}  // namespace gv
