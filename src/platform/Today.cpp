#include "platform/Today.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace gv {
namespace {
std::string g_pinnedToday;
}  // namespace

std::string TodayDateText() {
  if (!g_pinnedToday.empty()) return g_pinnedToday;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Room for any three numbers the fields could hold, so no date is ever cut short.
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return text;
}

void PinTodayDate(std::string mmddyyyy) { g_pinnedToday = std::move(mmddyyyy); }

}  // namespace gv
