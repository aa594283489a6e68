#pragma once
// The stadiums, shared by every league: "FBPARKS" in the program folder, one stadium a
// record. A team's home stadium is the record number in its team record.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr long MaxParks = 3000;
inline constexpr const char* ParksFileName = "FBPARKS";

struct ParkRecord {
  static constexpr int RecordLength = 65;
  std::string ParkName;       // 25 characters
  std::string ParkCity;       // 25 characters, as "Santa Clara, CA"
  uint8_t Surface = 0;        // 1 dome, 2 turf, 3 grass
  uint8_t Precipitation = 0;  // levels 0 to 5
  uint8_t Wind = 0;
  uint8_t HomeAdvantage = 0;
  uint8_t TempAugust = 0;  // typical temperatures, degrees Fahrenheit
  uint8_t TempSeptember = 0;
  uint8_t TempOctober = 0;
  uint8_t TempNovember = 0;
  uint8_t TempDecember = 0;
  uint8_t TempJanuary = 0;
  std::string ParkCode;  // five characters, kept as read

  bool operator==(const ParkRecord&) const = default;
};

template <class IO>
void Fields(IO& io, ParkRecord& r) {
  io.Text(0, 25, r.ParkName);
  io.Text(25, 25, r.ParkCity);
  io.U8(50, r.Surface);
  io.U8(51, r.Precipitation);
  io.U8(52, r.Wind);
  io.U8(53, r.HomeAdvantage);
  io.U8(54, r.TempAugust);
  io.U8(55, r.TempSeptember);
  io.U8(56, r.TempOctober);
  io.U8(57, r.TempNovember);
  io.U8(58, r.TempDecember);
  io.U8(59, r.TempJanuary);
  io.Text(60, 5, r.ParkCode);
}

struct StadiumState {
  OneBased<ParkRecord, MaxParks> Parks;
  int32_t ParkCount = 0;  // records in use, at most 3000
};

extern StadiumState Stadiums;

// Reads "FBPARKS" from the current folder into Stadiums.Parks: rewrites record 1 as the
// neutral park, applies the built-in stadium corrections in memory and appends a record for
// each stadium known under a newer name that the file lacks. Errors are ignored.
void LoadParksFile();
// Writes Parks 1 to ParkCount as records 1 to ParkCount of "FBPARKS" in the current folder, as
// one save: false, with the file as it was, when it could not be written.
[[nodiscard]] bool SaveParksFile();

}  // namespace gv
