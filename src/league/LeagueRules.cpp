#include "league/LeagueRules.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "league/ChangeSaves.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/RulesHooks.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

LeagueRulesRecord LeagueRules;
RulesDerivedState RulesDerived;

std::string LeagueRulesPath() { return Folders.LeagueFolder + "FbRules"; }

std::string LeagueFolderNameOf(const std::string& leagueFolder) {
  std::string path = leagueFolder;
  if (EndsWith(path, "\\")) path.pop_back();
  const std::size_t cut = path.find_last_of("/\\:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

double PhotoHeightToWidthFor(int choice, double current) {
  switch (choice) {
    case 0: return 1.1;
    case 1:
    case 4: return 1.4;
    case 2: return 1.0;
    case 3: return 1.25;
    case 5: return 1.5;
    case 6: return 1 / 1.4;
    default: return current;
  }
}

namespace {

// True when the rules file opens for writing as the save opens it, and the folder its journal
// goes in takes a new file.
bool SaveWouldSucceed() {
  const auto file = MapPath(LeagueRulesPath());
  if (!file) return false;
  const int fd = ::open(file->c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return FolderWritable(Folders.LeagueFolder);
}

// True when the record encodes over `stored` to `stored` itself. The writer starts from the
// record's kept bytes, which are the whole 32,000-byte record: when they are the stored bytes
// already, the encode starts from `stored` without them and only the named fields are
// written, instead of every byte of the record being put back one at a time.
bool EncodesAsStored(LeagueRulesRecord& record, const std::vector<uint8_t>& stored) {
  std::vector<uint8_t> bytes = stored;
  if (record.Raw == stored) {
    std::vector<uint8_t> raw = std::move(record.Raw);
    record.Raw.clear();  // an empty keep leaves the bytes as they are
    EncodeRecord(record, bytes.data());
    record.Raw = std::move(raw);
  } else {
    EncodeRecord(record, bytes.data());
  }
  return bytes == stored;
}

}  // namespace

bool LoadLeagueRules() {
  // During a game, or as an internet client, the rules in memory are the running game's.
  if (RulesHooks.GameSessionActive() || RulesHooks.InternetClientActive()) return true;
  RulesDerived.LeagueFolderName = LeagueFolderNameOf(Folders.LeagueFolder);
  // No league open: the rules are the defaults, kept in memory only.
  if (NoLeagueOpen()) {
    LeagueRules = LeagueRulesRecord{};
    ApplyLeagueRulesDefaults();
    return true;
  }
  LeagueRulesRecord record;
  std::vector<uint8_t> stored;
  bool wholeRecordStored = false;
  {
    RecordFile file(LeagueRulesPath(), LeagueRulesRecord::RecordLength);
    if (!file.IsOpen()) return false;
    stored = file.Read(1);
    wholeRecordStored = file.LengthBytes() >= LeagueRulesRecord::RecordLength;
    DecodeRecord(stored.data(), record);
  }
  LeagueRules = std::move(record);
  ApplyLeagueRulesDefaults();
  // Opening a league whose rules need no default or repair leaves the file as it is: the save
  // would write the very bytes it holds. It still saves whenever anything would differ, and
  // whenever the save could fail (a file or folder the program may not write, a save already
  // open around this one), so the answer is the one the save would give.
  if (wholeRecordStored && !InSaveTransaction() && SaveWouldSucceed() && EncodesAsStored(LeagueRules, stored))
    return true;
  return SaveLeagueRules();
}

bool SaveLeagueRules() {
  // A league whose opening refused a damaged file is left as it is on the disk.
  if (NoLeagueOpen() || !LeagueOpenRefusedFile().empty()) return false;
  {
    // Rules the file already holds are not written again: a window that only shows them
    // leaves the file, and its time, as they were. Where the save could fail it is made, so
    // the answer is the one the save gives (inside a larger save the others' writes answer).
    std::vector<uint8_t> held;
    bool whole = false;
    {
      RecordFile file(LeagueRulesPath(), LeagueRulesRecord::RecordLength);
      whole = file.LengthBytes() >= LeagueRulesRecord::RecordLength;
      if (whole) held = file.Read(1);
    }
    if (whole && SaveWouldSucceed() && EncodesAsStored(LeagueRules, held)) return true;
  }
  SaveTransaction save(Folders.LeagueFolder);
  bool written = false;
  {
    RecordFile file(LeagueRulesPath(), LeagueRulesRecord::RecordLength);
    written = file.IsOpen() && file.WriteRecord(1, LeagueRules) && !file.WriteFailed();
  }
  if (!written) {
    save.Rollback();
    return false;
  }
  return save.Commit();
}

bool LeagueRulesAsStored() {
  if (NoLeagueOpen()) return false;
  RecordFile file(LeagueRulesPath(), LeagueRulesRecord::RecordLength);
  if (file.LengthBytes() < LeagueRulesRecord::RecordLength) return false;
  return EncodesAsStored(LeagueRules, file.Read(1));
}

bool SaveLeagueRulesChange() {
  return SaveFileChange(SaveLeagueRules,
                        [] {
                          // A league whose opening was refused is left alone, as the save left it.
                          if (!NoLeagueOpen() && LeagueOpenRefusedFile().empty()) (void)LoadLeagueRules();
                        },
                        "the rules", "are as they were");
}

void SetEraRulesFromYear() {
  LeagueRulesRecord& r = LeagueRules;
  const int y = r.RulesYear;
  const bool college = r.LeagueType == "C";
  auto& p = r.PenaltyOptions;
  p[0] = y <= 1973 ? 1 : 0;   // holding
  p[1] = y <= 1973 ? 1 : 0;   // tripping
  p[2] = y <= 1974 ? 1 : 0;   // offensive interference
  p[3] = y > 2005 ? 1 : 0;    // snap infraction
  p[4] = y <= 1977 ? 1 : 0;   // intentional grounding
  p[5] = y <= 1980 ? 1 : 0;   // clipping
  p[6] = college ? 1 : 0;     // defensive interference: 15 yards in college
  p[7] = y <= 1961 ? 0 : (y > 2011 ? 2 : 3);  // facemask
  p[8] = y > 1977 ? 1 : 0;    // illegal contact
  p[9] = (y > 2010 && !college) ? 1 : 0;      // horse collar
  p[10] = y == 2006 ? 1 : 0;  // excessive celebration
  p[11] = college ? 1 : (y <= 1996 ? 0 : 2);  // kick out of bounds
  auto& s = r.PenaltySpecialSituations;
  s[0] = y > 2008 ? 1 : 0;    // penalty on the punt team: next play or re-punt
  s[1] = 1;
  s[2] = 1;
  s[3] = 1;
}

}  // namespace gv
