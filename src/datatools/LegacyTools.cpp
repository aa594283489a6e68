// The legacy tools of the tools window: the legacy rookie file made from the player catalog,
// and single steps of the legacy roll run on the open league in place.
#include <algorithm>
#include <map>
#include <set>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "draft/PlayerSalary.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/LegacyRollWindow.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Journal.h"

namespace gv {

namespace {

// The legacy window's load runs once, unshown, before its steps are used: it sets the
// choices the steps read (among them the retirement of rostered players).
void LoadLegacyStepsOnce() {
  // The presence of RollCommand on the form is the test for a load already done, so later calls
  // leave the form's choices as they stand.
  if (!LegacyRollWindow.Form.Has("RollCommand")) LoadLegacyRollWindow();
}

// Byte 65 of the identity record: the kind of value in MarketValue ("c" a career value).
constexpr std::size_t ValueLetterOffset = 65;

// One player-season held in memory. Year is worked out from the byte offset in Records.Real, so
// the passes below can compare seasons without decoding it again.
struct CatalogSeason {
  CatalogPlayerRecords Records;
  int Year = 0;
};

}  // namespace

// Ends in a backslash, so file names are appended to it directly.
std::string CatalogFolder() { return std::string(SeasonFoldersRoot) + CatalogFolderName + "\\"; }
std::string CatalogFilePath() { return CatalogFolder() + CatalogFileName; }

int64_t CatalogSeasonCount(int64_t bytes) { return (bytes + CatalogRecordsPerSeason * PlayerRecordLength / 2) / (CatalogRecordsPerSeason * PlayerRecordLength); }

// Here k counts from 1. With eight records to a season, k = 3 skips 16 records and reads 17 to 24.
// The length is tested before the first read, so a false result leaves r untouched.
bool ReadCatalogSeason(RecordFile& file, int64_t k, CatalogPlayerRecords& r) {
  const int64_t first = CatalogRecordsPerSeason * (k - 1);
  if (file.LengthBytes() < (first + CatalogRecordsPerSeason) * PlayerRecordLength) return false;
  file.ReadRecord(first + 1, r.Id);
  file.ReadRecord(first + 2, r.Real);
  file.ReadRecord(first + 3, r.Replay);
  file.ReadRecord(first + 4, r.Extra);
  file.ReadRecord(first + 5, r.Arrays);
  file.ReadRecord(first + 6, r.Ratings);
  file.ReadRecord(first + 7, r.Traits);
  file.ReadRecord(first + 8, r.Usage);
  return true;
}

// Uses the record order of ReadCatalogSeason; the two must change together. Each write stands to
// the left of "&& ok", so the remaining records are still written after a failure, while one
// failure is enough to make the result false.
bool WriteCatalogSeason(RecordFile& file, int64_t k, const CatalogPlayerRecords& r) {
  const int64_t first = CatalogRecordsPerSeason * (k - 1);
  bool ok = file.WriteRecord(first + 1, r.Id);
  ok = file.WriteRecord(first + 2, r.Real) && ok;
  ok = file.WriteRecord(first + 3, r.Replay) && ok;
  ok = file.WriteRecord(first + 4, r.Extra) && ok;
  ok = file.WriteRecord(first + 5, r.Arrays) && ok;
  ok = file.WriteRecord(first + 6, r.Ratings) && ok;
  ok = file.WriteRecord(first + 7, r.Traits) && ok;
  ok = file.WriteRecord(first + 8, r.Usage) && ok;
  return ok;
}

// Holds the whole catalog in memory and goes over it twice: a player's career value must be summed
// over all his seasons before his rookie entry can carry it. Neither output file is touched until
// both passes are done.
void CreateLegacyRookies() {
  const std::string question = "Create FootballRookies.dat?";
  if (ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  const std::string catalogPath = CatalogFilePath();
  if (!FileExists(catalogPath)) {
    TellDataTool("The player catalog " + catalogPath + " is missing: create it first.");
    return;
  }
  std::vector<CatalogSeason> seasons;
  {
    RecordFile catalog(catalogPath, PlayerRecordLength);
    const int64_t count = CatalogSeasonCount(catalog.LengthBytes());
    seasons.resize(static_cast<std::size_t>(count));
    for (int64_t k = 1; k <= count; ++k) {
      CatalogSeason& s = seasons[static_cast<std::size_t>(k - 1)];
      // One unreadable season ends the run, including a partial last one that the count rounded
      // up.
      if (!ReadCatalogSeason(catalog, k, s.Records)) {
        TellDataTool("The player catalog " + catalogPath + " could not be read" + WhyNotRead(catalogPath) + ".");
        return;
      }
      // The season is stored as years since 1850, so 128 stands for 1978.
      s.Year = s.Records.Real.SeasonYearOffset + 1850;
    }
  }
  std::set<int> years;
  for (const CatalogSeason& s : seasons) years.insert(s.Year);
  // Every year without a single player-season is asked about separately, and any answer but Yes
  // ends the run with nothing written. Years before 1950 are not checked because the second pass
  // leaves them out.
  for (int year = 1950; year <= EditionYear - 1; ++year) {
    if (years.count(year) != 0) continue;
    const std::string missing = "Missing:" + Str(static_cast<long long>(year)) + " Missing!";
    if (ShowMessage(missing, "", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  }

  BusyPointerScope busy;
  DataToolsWindow.Caption.clear();
  // First pass: every player-season's worth and career key.
  std::vector<double> worth(seasons.size());
  std::map<std::string, double> careerValue;
  std::vector<std::string> keys(seasons.size());
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    // The salary step gets a copy, so the records kept in seasons stay as they were read for the
    // second pass.
    CatalogPlayerRecords r = seasons[i].Records;
    SetPlayerSalaryOf({r.Id, r.Real, r.Ratings, r.Traits, r.Usage, false});
    // ComputedSalary is shared state that holds the latest result, so it must be taken before the
    // next player is worked out.
    worth[i] = Salaries.ComputedSalary;
    keys[i] = Trim(r.Id.FullName) + UCase(Trim(r.Usage.College));
    // The sum covers every season in the catalog, also those the second pass skips. Seasons worth
    // 100, 200 and 50 under one key give 350. The key keeps the case of the name but not of the
    // college, as the comparison in the second pass does.
    careerValue[keys[i]] += worth[i];
  }

  // Second pass: the entries, each marked a rookie unless an earlier entry of the last 25
  // seasons has his name and college.
  struct Candidate {
    std::string Name, College;
    int Age = 0, Year = 0;
  };
  std::vector<Candidate> candidates;
  // Maps a year to the index of its first candidate, which lets the search for earlier entries
  // start part of the way in.
  std::map<int, std::size_t> firstOfYear;
  std::vector<LegacyCatalogEntry> entries;
  std::string list;
  int rookies = 0;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const CatalogPlayerRecords& source = seasons[i].Records;
    const int year = seasons[i].Year;
    // Skipped seasons never become candidates, so a year without games does not stop a later
    // season from being the rookie one.
    if (source.Id.TeamNumber == 0 || source.Real.Games == 0 || year < 1950) continue;
    LegacyCatalogEntry e{source.Id, source.Real, source.Ratings, source.Traits, source.Usage};
    // Raised before the candidate is built, so the list shows the same age as the rookie file.
    if (e.Id.Age < 18) e.Id.Age = 18;
    // Taken before the entry is added, so the search below stops short of the player himself.
    const std::size_t n = candidates.size();
    const Candidate me{Trim(e.Id.FullName), UCase(Trim(e.Usage.College)), e.Id.Age, year};
    candidates.push_back(me);
    // emplace leaves an existing year alone, so the index stays that of the year's first
    // candidate.
    firstOfYear.emplace(year, n);
    // This field carries a flag here: 1 for a player with a defense position and no offense
    // position, 0 for one with both or with neither.
    e.Id.InjuryBodyPart =
        !Trim(e.Id.DefensePosition).empty() && Trim(e.Id.OffensePosition).empty() ? 1 : 0;
    e.Ratings.OriginalTeam = "R";
    e.Ratings.OriginalTeamMarker = 22;
    // For 1990 the search starts at the first candidate of 1965. When that year has no candidate
    // it starts at the beginning. This relies on the catalog being in year order, as CreateCatalog
    // writes it.
    const auto from = firstOfYear.find(year - 25);
    for (std::size_t c = from == firstOfYear.end() ? 0 : from->second; c < n; ++c) {
      const Candidate& other = candidates[c];
      // Only a strictly earlier year counts, so a player with two entries in his first year keeps
      // "R" on both.
      if (other.Name == me.Name && other.College == me.College && other.Year < year) {
        e.Ratings.OriginalTeam = " ";
        break;
      }
    }
    // Stays 0 for everyone who is not a rookie, and so does his MarketValue.
    double value = 0;
    if (e.Ratings.OriginalTeam == "R") {
      ++rookies;
      value = careerValue[keys[i]];
      list += me.Name + "," + me.College + "," + Str(static_cast<long long>(year)) + " ," +
              Str(static_cast<long long>(me.Age)) + " ," + Str(static_cast<long long>(Int(value / 7.5))) + " \r\n";
    }
    // Thousands, capped to fit the byte: 87,900 becomes 87 and 312,400 becomes 250.
    e.Id.MarketValue = static_cast<uint8_t>(std::min<long long>(250, Int(value / 1000)));
    e.Id.Raw[ValueLetterOffset] = 'c';
    entries.push_back(std::move(e));
  }

  const std::string listPath = Folders.ProgramFolder + "\\" + LegacyRookiesListFileName;
  // Clears any earlier failure, so that WhyNotWritten speaks of this write.
  ForgetFailedWrite();
  if (!WriteLegacyCatalog(LegacyCatalogPath(), entries)) {
    TellDataTool("The rookie file " + LegacyCatalogPath() + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  ForgetFailedWrite();
  // The rookie file is already in place by now and stays there if the list fails.
  if (!WriteFileBytes(listPath, list)) {
    TellDataTool("The rookie list " + listPath + " could not be written" + WhyNotWritten() + ".");
    return;
  }
  ShowMessage("ActualRookieCt:" + Str(static_cast<long long>(rookies)));
}

// Runs one step chosen by index. Steps 0 and 1 print the rookies only if making them succeeded. A
// failed step ends without the closing message, and an unknown index does nothing more than the
// preparation.
void LegacyTest(int index) {
  LoadLegacyStepsOnce();
  // The roll's target is pointed at the open league, which is what makes the steps work in place.
  LegacyRoll.NewLeagueFolder = Folders.LeagueFolder;
  int last = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (DataTeamInUse(t)) last = t;
  // The new season follows that of the highest-numbered team in use: 1978 there gives 1979. With
  // no team in use it is 0.
  LegacyRoll.LegacyNewSeasonYear = last == 0 ? 0 : 1 + League.LeagueTeams[last].SeasonYear;
  bool ok = true;
  switch (index) {
    case 0:
      ok = LegacyRookiesREAL();
      if (ok) LegacyPrintRookies();
      break;
    case 1:
      ok = LegacyRookiesFICTION();
      if (ok) LegacyPrintRookies();
      break;
    case 2:
      ok = LegacyRetirePlayers();
      break;
    case 3:
      // Every team's aging in one save of the league, or none.
      ok = SaveLeagueAsOne("Legacy test 3", [] { return LegacyAging(); });
      break;
    case 4:
      // Every team's variety in one save of the league, or none.
      ok = SaveLeagueAsOne("Legacy test 4", [] {
        return ForEachDataTeam(MaxTeamNumber, [](int t) {
          for (int p = 1; p <= RosterSize; ++p) {
            if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
            // LegacyVariety takes no argument; the player it is meant for is set here first.
            League.CurrentPlayerIndex = p;
            LegacyVariety();
          }
        });
      });
      break;
    default:
      return;
  }
  if (!ok) return;
  ShowMessage("DONE!");
}

void FbLegacyLeagueShow() {
  // Only looks: a missing rookie file stays missing.
  (void)FileExists(LegacyCatalogPath());
}

}  // namespace gv
