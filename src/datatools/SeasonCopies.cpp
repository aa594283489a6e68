// Player data filled in from other season folders, matching players by name: the receiving
// rating from the stock season, and college, height and weight from the projection season and
// an earlier one. Each tool ends with the league it started from current and loaded.
#include "datatools/DataTools.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Whether a folder holds a league to read; a missing one is told and the tool changes nothing
// (the league open would otherwise offer to make it anew).
bool SeasonCopySourceThere(const std::string& folder) {
  if (FileExists(folder + "CITY") && FileExists(folder + "TEAMS")) return true;
  TellDataTool("The season folder " + folder + " is missing or holds no league; nothing was changed.");
  return false;
}

// The players of the source folder's teams 1 to `lastTeam`, in team and roster order, read by
// `take`; the current league is loaded again afterwards.
template <class Entry, class Take>
std::vector<Entry> SeasonCopyCollect(const std::string& folder, int lastTeam, Take take) {
  std::vector<Entry> entries;
  Session.ReturnLeagueFolder = Folders.LeagueFolder;
  ForEachRosteredPlayer(folder, lastTeam, [&](int p) { entries.push_back(take(p)); });
  Folders.LeagueFolder = Session.ReturnLeagueFolder;
  LoadLeague();
  return entries;
}

struct ReceiverSource {
  std::string Name;
  int Games = 0, Rating = 0, Weight = 0, Age = 0;
};

struct BiographySource {
  std::string Name;
  std::string College;
  int Feet = 0, Inches = 0, Weight = 0;
};

}  // namespace

void CorrectReceiverRatingsFromStockSeason() {
  if (!AskDataTool("Correct receiver ratings?", true)) return;
  const std::string stock = SeasonFolderOfYear(2021);
  if (!SeasonCopySourceThere(stock)) return;
  const std::vector<ReceiverSource> sources = SeasonCopyCollect<ReceiverSource>(stock, 80, [](int p) {
    return ReceiverSource{Trim(League.SlotPlayerIds[1][p].FullName), League.SlotPlayerStats[RealStatSet][1][p].Games,
                          League.SlotPlayerRatings[1][p].ReceivingRating, League.SlotPlayerUsage[1][p].Weight,
                          League.SlotPlayerIds[1][p].Age};
  });
  SaveTransaction save(Folders.LeagueFolder);
  const bool saved = ForEachDataTeam(80, [&](int t) {
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
      for (const ReceiverSource& s : sources)
        if (s.Name == name && s.Games == League.SlotPlayerStats[RealStatSet][1][p].Games &&
            s.Weight == League.SlotPlayerUsage[1][p].Weight && s.Age == League.SlotPlayerIds[1][p].Age)
          League.SlotPlayerRatings[1][p].ReceivingRating = static_cast<uint8_t>(s.Rating);
    }
  });
  if (!saved) {
    save.Rollback();
    return;
  }
  if (!save.Commit()) return;
  ShowMessage("Done!");
}

void ImportCollegeHeightWeightFromProjection() {
  const std::string folders[] = {std::string(SeasonFoldersRoot) + "FB2020Projection\\", SeasonFolderOfYear(2016)};
  for (const std::string& folder : folders)
    if (!SeasonCopySourceThere(folder)) return;
  BusyPointerScope busy;
  int updated = 0;
  for (const std::string& folder : folders) {
    Session.GameSessionActive = "N";
    const std::vector<BiographySource> sources =
        SeasonCopyCollect<BiographySource>(folder, MaxTeamNumber, [](int p) {
          const PlayerUsage& u = League.SlotPlayerUsage[1][p];
          return BiographySource{Trim(League.SlotPlayerIds[1][p].FullName), PadField(u.College, 30), u.HeightFeet,
                                 u.HeightInches, u.Weight};
        });
    // Each folder's fill is saved whole or not at all.
    SaveTransaction save(Folders.LeagueFolder);
    const bool saved = ForEachDataTeam(MaxTeamNumber, [&](int t) {
      for (int p = 1; p <= RosterSize; ++p) {
        if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
        PlayerUsage& u = League.SlotPlayerUsage[1][p];
        if (u.HeightFeet >= 5) continue;
        const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
        for (const BiographySource& s : sources) {
          if (s.Name != name) continue;
          u.College = s.College;
          u.HeightFeet = static_cast<uint8_t>(s.Feet);
          u.HeightInches = static_cast<uint8_t>(s.Inches);
          u.Weight = static_cast<int16_t>(s.Weight);
          ++updated;
          break;
        }
      }
    });
    if (!saved) save.Rollback();
    if (!saved || !save.Commit()) return;
  }
  ShowMessage("Players Updated:" + Str(static_cast<long long>(updated)));
}

}  // namespace gv
