/*
 * Keeps the loaded career tables in one shared state and hands out records by 1-based number, null
 * when out of range.
 */
#include "players/CareerRecords.h"

#include <algorithm>

namespace gv {

CareerRecordsState Careers;

const CareerRecord* CareerRecordAt(int pass, int index) {
  if (pass < 1 || pass > CareerPassCount || index < 1) return nullptr;
  const std::vector<CareerRecord>& records = Careers.CareerRecords[pass];
  // The smaller of count and vector size is the limit.
  const int count = std::min<int>(Careers.CareerRecordCount[pass], static_cast<int>(records.size()));
  if (index > count) return nullptr;
  return &records[static_cast<std::size_t>(index - 1)];
}

}  // namespace gv
