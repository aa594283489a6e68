// The stadium editor: stadium names, surfaces, weather and home advantage.
#include "roster/ParkEditor.h"

#include <algorithm>
#include <vector>

#include "league/Parks.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/TeamEditingState.h"

namespace gv {

namespace {

TeamEditingState::ParkControls& Controls() { return TeamEditing.Parks; }

// The clamp keeps the index inside the table even when no park is chosen yet. The result refers to
// the stored record, so writing through it changes the stadium in memory at once, before any save.
ParkRecord& Current() { return Stadiums.Parks[std::clamp<long>(Controls().CurrentPark, 1, MaxParks)]; }

// Clamping comes before the narrowing: 300 with a top of 120 gives 120, where a bare cast to a
// byte would give 44.
uint8_t Byte(int value, int top) { return static_cast<uint8_t>(std::clamp(value, 0, top)); }

std::string Field25(const std::string& text) { return PadField(Left(Trim(text), 25), 25); }

// Months count from August as 1 to January as 6. Any other number also lands on January, so
// callers must keep to 1..6.
uint8_t& MonthField(ParkRecord& p, int month) {
  switch (month) {
    case 1: return p.TempAugust;
    case 2: return p.TempSeptember;
    case 3: return p.TempOctober;
    case 4: return p.TempNovember;
    case 5: return p.TempDecember;
    default: return p.TempJanuary;
  }
}

// LevelBar uses the same numbering for the controls; the two must stay in step, or a bar would be
// stored in another bar's field.
uint8_t& LevelField(ParkRecord& p, int which) {
  return which == 1 ? p.Wind : which == 2 ? p.Precipitation : p.HomeAdvantage;
}

int& LevelBar(int which) {
  auto& c = Controls();
  return which == 1 ? c.Wind : which == 2 ? c.Precipitation : c.Advantage;
}

void SetNewParkDefaults(ParkRecord& p) {
  p.ParkName = PadField("Noname", 25);
  p.ParkCity = PadField("Anycity", 25);
  p.TempAugust = 82;
  p.TempSeptember = 67;
  p.TempOctober = 55;
  p.TempNovember = 45;
  p.TempDecember = 30;
  p.TempJanuary = 25;
  p.Wind = 3;
  p.Surface = 3;
  p.Precipitation = 3;
  p.HomeAdvantage = 3;
}

}  // namespace

std::string ParkValueLabel(const char* caption, int value) { return std::string(caption) + std::to_string(value); }

void ActivateParkEditor() {
  Controls().CurrentPark = 1;
  DisplayParks();
}

// Entry 0 of the list is always park 1, and the sorted parks follow from entry 1, so park 1
// appears twice. With park 1 "Oak" and park 2 "Elm" the order is {1, 2, 1}. ListOrder turns a list
// row back into a park number; the records themselves are never moved.
void DisplayParks() {
  auto& c = Controls();
  const int count = std::clamp<int>(Stadiums.ParkCount, 0, static_cast<int>(MaxParks));
  std::vector<int> order(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) order[static_cast<std::size_t>(i)] = i;
  // The exchange sort by the stored names, trailing blanks included.
  std::vector<std::string> names(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) names[static_cast<std::size_t>(i)] = PadField(Stadiums.Parks[i].ParkName, 25);
  auto name = [&names](int park) -> const std::string& { return names[static_cast<std::size_t>(park)]; };
  for (int j = 1; j <= count; ++j)
    for (int i = j + 1; i <= count; ++i)
      if (name(order[static_cast<std::size_t>(i)]) < name(order[static_cast<std::size_t>(j)]))
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  order[0] = 1;
  c.ListOrder = order;
  c.ParkList.clear();
  for (int park : order)
    c.ParkList.push_back(RTrim(Stadiums.Parks[park].ParkName) + " " + RTrim(Stadiums.Parks[park].ParkCity));
  if (c.CurrentPark < 1) c.CurrentPark = 1;
  // Refilling the list drops the highlighted row, so a caller that wants one must set it after
  // this method.
  c.ParkListIndex = -1;
  DisplayKeyPark();
}

void DisplayKeyPark() {
  auto& c = Controls();
  const ParkRecord& p = Current();
  // Out-of-range stored values are limited only for display; the record is left alone. Surface 0
  // and surface 1 both show as row 0. The levels need just an upper limit because the stored bytes
  // cannot be negative.
  c.SurfaceIndex = std::clamp<int>(p.Surface, 1, 3) - 1;
  c.StadiumText = RTrim(p.ParkName);
  c.CityText = RTrim(p.ParkCity);
  c.Wind = std::min<int>(p.Wind, 5);
  c.Precipitation = std::min<int>(p.Precipitation, 5);
  c.Advantage = std::min<int>(p.HomeAdvantage, 5);
  // A second, non-const reference to the same record is needed because MonthField returns a
  // writable field; it is only read here.
  ParkRecord& q = Current();
  for (int m = 1; m <= 6; ++m) c.Months[m] = std::min<int>(MonthField(q, m), 120);
}

void ClickPark(int index) {
  auto& c = Controls();
  if (index < 0 || index >= static_cast<int>(c.ListOrder.size())) return;
  c.ParkListIndex = index;
  c.CurrentPark = c.ListOrder[static_cast<std::size_t>(index)];
  DisplayKeyPark();
}

void ChooseParkSurface(int index) {
  Controls().SurfaceIndex = std::clamp(index, 0, 2);
  Current().Surface = static_cast<uint8_t>(Controls().SurfaceIndex + 1);
}

void LeaveStadiumText(const std::string& text) {
  Controls().StadiumText = text;
  // The control keeps the text as typed, while the record gets it trimmed, cut to 25 characters
  // and padded to that width.
  Current().ParkName = Field25(text);
}

void LeaveCityText(const std::string& text) {
  Controls().CityText = text;
  Current().ParkCity = Field25(text);
}

void ChangeParkMonth(int month, int value) {
  if (month < 1 || month > 6) return;
  Controls().Months[month] = std::clamp(value, 0, 120);
  MonthField(Current(), month) = Byte(value, 120);
}

// Moving a bar changes only the control; LeaveParkLevel stores the value in the record.
void ChangeParkLevel(int which, int value) {
  if (which < 1 || which > 3) return;
  LevelBar(which) = std::clamp(value, 0, 5);
}

void LeaveParkLevel(int which) {
  if (which < 1 || which > 3) return;
  LevelField(Current(), which) = Byte(LevelBar(which), 5);
}

void SaveParks() {
  auto& c = Controls();
  if (c.CurrentPark < 1) c.CurrentPark = 1;
  ParkRecord& p = Current();
  // The controls are copied once more before writing, so an edit whose field was never left is
  // saved too. Edits to other parks are already in their records.
  p.ParkName = PadField(Left(c.StadiumText, 25), 25);
  p.ParkCity = PadField(Left(c.CityText, 25), 25);
  p.Surface = static_cast<uint8_t>(std::clamp(c.SurfaceIndex, 0, 2) + 1);
  for (int w = 1; w <= 3; ++w) LevelField(p, w) = Byte(LevelBar(w), 5);
  for (int m = 1; m <= 6; ++m) MonthField(p, m) = Byte(c.Months[m], 120);
  ForgetFailedWrite();
  if (!SaveParksFile()) {
    // A rollback the full disk did not let finish leaves the save's journal behind it.
    const bool asBefore = !FileExists(JournalWinPath(CurDir()));
    ShowMessage("The stadium file " + CurDir() + "\\" + ParksFileName + " could not be written" + WhyNotWritten() +
                    (asBefore ? ". The stadiums were not saved: the file is as it was."
                              : ". The stadiums were not saved, and the file could not be put back yet: that is done "
                                "at the next save that finds room."),
                "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  // Memory follows the file.
  LoadParksFile();
}

// Edits go straight into the records in memory, so cancelling means reading the file again; this
// also drops parks added since the last save.
void CancelParks() { LoadParksFile(); }

bool AddPark() {
  // Stadiums are never renumbered, so a full table has no place for another.
  if (Stadiums.ParkCount >= MaxParks) {
    ShowMessage(ParkTableFullMessage, "Add New Stadium");
    return false;
  }
  ++Stadiums.ParkCount;
  ParkRecord& p = Stadiums.Parks[Stadiums.ParkCount];
  // The whole record is reset first, so that no field the defaults do not set keeps a value from
  // earlier use of that place.
  p = ParkRecord{};
  SetNewParkDefaults(p);
  auto& c = Controls();
  c.CurrentPark = Stadiums.ParkCount;
  DisplayKeyPark();
  DisplayParks();
  // The new park's row is known only after sorting, and DisplayParks has just cleared the
  // highlight, so the row is looked up here. The search starts at 1 because entry 0 is the fixed
  // entry for park 1.
  for (std::size_t k = 1; k < c.ListOrder.size(); ++k)
    if (c.ListOrder[k] == c.CurrentPark) c.ParkListIndex = static_cast<int>(k);
  return true;
}

}  // namespace gv
