#include "league/Parks.h"

#include <algorithm>
#include <string_view>

#include "league/ProgramState.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

StadiumState Stadiums;

namespace {

constexpr double ParkCountTerm = 0.6;  // a trailing partial record of at least 26 bytes counts
// Older stadium names are looked for among the first records only.
constexpr long OldNameScanLimit = 400;
constexpr long NonameRecord = 255;

// Stadiums whose city is set by their exact name.
struct NamedCity {
  std::string_view Name;
  std::string_view City;
};
constexpr NamedCity ExactNameCities[] = {
    {"Univ. of Phoenix Sta", "Glendale, AZ"},
    {"Rentschler Field", "East Hartford, CT"},
};

// A misspelt name that takes the whole record of the correctly spelt stadium.
constexpr std::string_view MisspeltPrefix = "Libery";
constexpr long SpelledRecord = 210;
constexpr std::string_view SpelledPrefix = "Liberty";

// Domed stadiums: by the start of the name, and two by name when they show precipitation.
constexpr std::string_view DomePrefixes[] = {"HHH", "Trans World", "TransWorld"};
constexpr std::string_view DomeNamesWhenWet[] = {"Cowboys Stadium", "Reliant Stadium"};

// Cities set by the start of the stadium's name (and one misspelt city).
constexpr std::string_view MisspeltCityPrefix = "Tuscon";
constexpr std::string_view MisspeltCityFix = "Tucson, AZ";
constexpr NamedCity NamePrefixCities[] = {
    {"Rose Bowl", "Pasadena, CA"},
    {"League Park", "Canton, OH"},
    {"Kezar", "San Francisco, CA"},
};

// Fixed records that take a new name and the city and weather of a source record, when
// their name begins with the prefix (compared in capitals). Applied in this order.
struct RecordReplacement {
  long Record;
  std::string_view Prefix;
  std::string_view Name;
  std::string_view City;  // empty: the source's city
  long Source;
};
constexpr RecordReplacement RecordReplacements[] = {
    {110, "3CO", "First Energy Stadium", "", 55},
    {117, "ARR", "AT&T Stadium", "", 261},
    {247, "CLE", "NRG Stadium", "", 127},
    {210, "LIB", "Levi's Stadium", "Santa Clara, CA", 245},
    {246, "M&T", "Available Stadium", "Anycity, USA", 1},
    {243, "RAY", "Available Stadium", "Anycity, USA", 1},
    {244, "RAY", "Available Stadium", "Anycity, USA", 1},
};

// Stadiums known under a newer name: a record with the newer name is added when the file
// has none.
struct Renaming {
  std::string_view OldName;
  std::string_view NewName;
};
constexpr Renaming Renamings[] = {
    {"Fed Ex Field", "Northwest Stadium"},
    {"CenturyLink Field", "Lumen Field"},
    {"New Era Stadium", "Bills Stadium"},
    {"Arrowhead Stadium", "GEHA at Arrowhead"},
    {"Heinz Field", "Acrisure Stadium"},
    {"Paul Brown Stadium", "Paycor Stadium"},
    {"Mercedes-Benz Superdome", "Caesars Superdome"},
    {"First Energy Stadium", "Huntington Bank Field"},
    {"Joe Robbie Stadium", "Hard Rock Stadium"},
};

// The renamed Cleveland stadium takes its city and weather from the last record of the
// stadium named after the Cleveland team.
constexpr std::string_view WeatherCopyPrefix = "Huntington";
constexpr std::string_view WeatherSourcePrefix = "Cleveland Browns";

// A stadium whose name changed its word "Field" to "Stadium".
constexpr Renaming FieldToStadium = {"Jack Murphy Field", "Jack Murphy Stadium"};

bool StartsWith(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && text.substr(0, head.size()) == head;
}

void SetNeutralPark(ParkRecord& p) {
  p.ParkName = "Neutral Park";
  p.ParkCity = "Anycity";
  p.TempAugust = 82;
  p.TempSeptember = 67;
  p.TempOctober = 55;
  p.TempNovember = 45;
  p.TempDecember = 30;
  p.TempJanuary = 25;
  p.Surface = 3;
  p.Precipitation = 3;
  p.Wind = 3;
  p.HomeAdvantage = 3;
}

void SetDome(ParkRecord& p) {
  p.TempAugust = p.TempSeptember = p.TempOctober = p.TempNovember = p.TempDecember = p.TempJanuary = 70;
  p.Wind = 0;
  p.Surface = 1;
  p.Precipitation = 0;
  p.HomeAdvantage = 4;
}

// The city and every playing-condition value (surface, weather, home advantage).
void CopyCityAndWeather(ParkRecord& to, const ParkRecord& from) {
  to.ParkCity = from.ParkCity;
  to.Surface = from.Surface;
  to.Precipitation = from.Precipitation;
  to.Wind = from.Wind;
  to.HomeAdvantage = from.HomeAdvantage;
  to.TempAugust = from.TempAugust;
  to.TempSeptember = from.TempSeptember;
  to.TempOctober = from.TempOctober;
  to.TempNovember = from.TempNovember;
  to.TempDecember = from.TempDecember;
  to.TempJanuary = from.TempJanuary;
}

void FixNamesCitiesAndDomes(OneBased<ParkRecord, MaxParks>& parks) {
  for (long i = 1; i <= MaxParks; ++i) {
    ParkRecord& p = parks[i];
    const std::string name = Trim(p.ParkName);
    for (const NamedCity& fix : ExactNameCities) {
      if (name == fix.Name) p.ParkCity = fix.City;
    }
    if (StartsWith(p.ParkName, MisspeltPrefix) && StartsWith(parks[SpelledRecord].ParkName, SpelledPrefix)) {
      p = parks[SpelledRecord];
    }
    for (std::string_view prefix : DomePrefixes) {
      if (StartsWith(p.ParkName, prefix)) SetDome(p);
    }
    for (std::string_view domeName : DomeNamesWhenWet) {
      if (Trim(p.ParkName) == domeName && p.Precipitation != 0) SetDome(p);
    }
  }
  for (long i = 1; i <= MaxParks; ++i) {
    ParkRecord& p = parks[i];
    if (StartsWith(p.ParkCity, MisspeltCityPrefix)) p.ParkCity = MisspeltCityFix;
    for (const NamedCity& fix : NamePrefixCities) {
      if (StartsWith(p.ParkName, fix.Name)) p.ParkCity = fix.City;
    }
  }
}

void ReplaceFixedRecords(OneBased<ParkRecord, MaxParks>& parks) {
  for (const RecordReplacement& r : RecordReplacements) {
    ParkRecord& p = parks[r.Record];
    if (UCase(Left(p.ParkName, static_cast<long>(r.Prefix.size()))) != r.Prefix) continue;
    CopyCityAndWeather(p, parks[r.Source]);
    p.ParkName = r.Name;
    if (!r.City.empty()) p.ParkCity = r.City;
  }
}

// Appends a record for each newer stadium name that no record carries. The newer name is
// looked for among every record in use, so a name appended past the first records is found
// again at the next load and never appended twice.
void AppendRenamedStadiums(RecordFile& file, StadiumState& st) {
  for (const Renaming& r : Renamings) {
    long oldRecord = 0;
    bool haveNew = false;
    for (long i = 1; i <= st.ParkCount; ++i) {
      const std::string name = Trim(st.Parks[i].ParkName);
      if (i <= OldNameScanLimit && name == r.OldName) oldRecord = i;
      if (name == r.NewName) haveNew = true;
    }
    if (haveNew || st.ParkCount >= MaxParks) continue;
    ++st.ParkCount;
    ParkRecord& added = st.Parks[st.ParkCount];
    ResetInPlace(added);
    if (oldRecord > 0) file.ReadRecord(oldRecord, added);
    added.ParkName = r.NewName;
    file.WriteFreshRecord(st.ParkCount, added);
  }
}

void CopyClevelandWeatherAndFixNames(StadiumState& st) {
  long source = 0;
  for (long i = 1; i <= st.ParkCount; ++i) {
    if (StartsWith(st.Parks[i].ParkName, WeatherSourcePrefix)) source = i;
  }
  for (long i = 1; i <= MaxParks; ++i) {
    ParkRecord& p = st.Parks[i];
    if (source > 0 && StartsWith(p.ParkName, WeatherCopyPrefix)) CopyCityAndWeather(p, st.Parks[source]);
    if (Trim(p.ParkName) == FieldToStadium.OldName) p.ParkName = FieldToStadium.NewName;
  }
}

}  // namespace

void LoadParksFile() {
  StadiumState& st = Stadiums;
  RecordFile file(ParksFileName, ParkRecord::RecordLength);  // by bare name: the current folder

  // Record 1 is always the neutral park (its code stays as the file holds it).
  ParkRecord& neutral = st.Parks[1];
  file.ReadRecord(1, neutral);
  SetNeutralPark(neutral);
  {
    // A neutral park the file already holds is not written again: a stadium table read, or a
    // stadium window left without a change, leaves the file and its time as they were.
    UnchangedRecordsKept unchanged;
    file.WriteRecord(1, neutral);
  }

  st.ParkCount = static_cast<int32_t>(std::min<int64_t>(file.CountRecords(ParkCountTerm), MaxParks));
  for (long i = 1; i <= st.ParkCount; ++i) file.ReadRecord(i, st.Parks[i]);
  st.Parks[NonameRecord].ParkName = "Noname";

  FixNamesCitiesAndDomes(st.Parks);
  ReplaceFixedRecords(st.Parks);
  AppendRenamedStadiums(file, st);
  CopyClevelandWeatherAndFixNames(st);
}

bool SaveParksFile() {
  StadiumState& st = Stadiums;
  // The file is whole or as it was: a save that finds no room for a new stadium leaves no part
  // of it.
  SaveTransaction save(CurDir());
  bool written = false;
  {
    RecordFile file(ParksFileName, ParkRecord::RecordLength);
    written = file.IsOpen();
    const long count = std::clamp<long>(st.ParkCount, 0, MaxParks);
    for (long i = 1; written && i <= count; ++i) written = file.WriteRecord(i, st.Parks[i]);
    written = written && !file.WriteFailed() && file.Flush();
  }
  if (written) return save.Commit();
  save.Rollback();
  return false;
}

}  // namespace gv
