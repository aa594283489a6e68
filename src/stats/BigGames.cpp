#include "stats/BigGames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/FinishGame.h"

namespace gv {

namespace {

std::string N(long long v) { return std::to_string(v); }

// A player is looked at when he is on the side's roster (every slot while games are
// imported), took part, and did at least one of the things the categories count.
bool LookedAt(int side, int p) {
  const int t = League.SlotTeamNumber[side];
  const bool onSide = Game.ImportingGames == "Y" || (t != 0 && League.SlotPlayerIds[side][p].TeamNumber == t);
  const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
  return onSide && g.Games != 0 &&
         (g.Sacks != 0 || g.Interceptions != 0 || g.Tackles != 0 || g.PassAttempts != 0 || g.RushAttempts != 0 ||
          g.Receptions != 0);
}

int NetYards(int side) {
  return TeamStats.TeamRushingYards[side] + TeamStats.TeamPassingYards[side] - Game.TeamSackYardsLost[side];
}

// " 150 Rushing    70 Passing": the offense's rushing and net passing yards, kept in columns.
std::string TeamSummary(int offense) {
  const int rush = TeamStats.TeamRushingYards[offense], pass = TeamStats.TeamPassingYards[offense];
  std::string text = Str(static_cast<long long>(rush)) + " Rushing " + " ";
  if (rush < 100) text = " " + text;
  if (pass < 100) text += " ";
  return text + Str(static_cast<long long>(pass - Game.TeamSackYardsLost[offense])) + " Passing";
}

class BigGameWriter {
 public:
  BigGameWriter() : file_(Folders.LeagueFolder + "BIGGAME", BigGameRecord::RecordLength) {}
  void Add(BigGameRecord r) {
    r.GameDate = EndOfGame.GameDateText;
    const int64_t n = file_.CountRecords(0.5) + 1;
    std::vector<uint8_t> bytes = EncodeRecord(r);
    // A team's record leaves the player's team blank, not empty.
    if (r.Team.empty()) std::fill(bytes.begin() + 12, bytes.begin() + 15, ' ');
    if (!file_.Write(n, bytes) || !file_.Flush()) ok_ = false;
  }
  bool Ok() const { return ok_; }

 private:
  RecordFile file_;
  bool ok_ = true;
};

void AddPlayerGames(BigGameWriter& out, int side, int p) {
  const PlayerSeasonStats& g = League.SlotPlayerStats[3][side][p];
  auto record = [&](const char* code, long long value, const std::string& summary) {
    BigGameRecord r;
    r.Holder = League.SlotPlayerIds[side][p].ShortName;
    r.Value = ToInt16(value);
    r.Team = League.SlotTeam[side].Abbreviation;
    r.Opponent = League.SlotTeam[3 - side].Abbreviation;
    r.Summary = summary;
    r.Category = code;
    out.Add(r);
  };
  auto S = [](long long v) { return Str(v); };
  if (g.RushYards > 99)
    record("RUSH100", g.RushYards, S(g.RushAttempts) + "-" + N(g.RushYards) + " " + S(g.RushTouchdowns) + " Td");
  if (g.ReceivingYards > 99)
    record("REC100", g.ReceivingYards,
           (g.Receptions < 10 ? " " : "") + S(g.Receptions) + "-" + N(g.ReceivingYards) + " " +
               S(g.ReceivingTouchdowns) + " Td");
  if (g.PassYards > 299)
    record("PASS300", g.PassYards,
           S(g.PassAttempts) + "-" + N(g.PassCompletions) + "-" + N(g.PassYards) + " " + S(g.PassTouchdowns) + " Td");
  if (g.Tackles > 9) record("TACKLE10", g.Tackles, S(g.Sacks) + " Sacks " + S(g.Stuffs) + " Stuffs");
  if (g.Interceptions > 1)
    record("INT2", g.Interceptions,
           S(g.Interceptions) + "-" + N(g.InterceptionYards) + " " + S(g.InterceptionTouchdowns) + " Td");
  if (g.Sacks > 1) record("SACK2", g.Sacks, S(g.Sacks) + "-" + N(g.SackYards));
}

void AddTeamGames(BigGameWriter& out, int side) {
  const int other = 3 - side;
  auto record = [&](const char* code, int value, int offense) {
    BigGameRecord r;
    r.Holder = Left(League.SlotTeam[side].LocationName, 10);
    r.Value = ToInt16(static_cast<long long>(value));
    r.Opponent = League.SlotTeam[other].Abbreviation;
    r.Summary = TeamSummary(offense);
    r.Category = code;
    out.Add(r);
  };
  if (NetYards(side) > 399) record("OFFENSE400", NetYards(side), side);
  if (NetYards(other) < 200) record("DEFENSE200", NetYards(other), other);
}

}  // namespace

namespace {

// The list the last check found as its writer writes it: its path and its bytes. The list
// gains a few records with every game of the season and is checked at every posting, so a
// check compares the file with these bytes and looks again only from the first record that
// differs (after a posting, the records it appended).
struct CheckedBigGameList {
  std::string Path;
  std::string Bytes;
};

CheckedBigGameList& LastCheckedList() {
  static CheckedBigGameList list;
  return list;
}

}  // namespace

bool BigGameListAsWritten(const std::string& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return true;
  constexpr std::size_t length = BigGameRecord::RecordLength;
  CheckedBigGameList& last = LastCheckedList();
  std::size_t first = 0;
  if (last.Path == path) {
    const std::size_t common = std::min(last.Bytes.size(), bytes->size());
    while ((first + 1) * length <= common &&
           std::memcmp(bytes->data() + first * length, last.Bytes.data() + first * length, length) == 0)
      ++first;
  }
  const auto* at = reinterpret_cast<const uint8_t*>(bytes->data());
  for (std::size_t r = first; (r + 1) * length <= bytes->size(); ++r) {
    const uint8_t* record = at + r * BigGameRecord::RecordLength;
    if (!StoredTextAsWritten(record, 10) || !StoredTextAsWritten(record + 12, 3) ||
        !StoredTextAsWritten(record + 15, 3) || !StoredTextAsWritten(record + 18, 8) ||
        !StoredTextAsWritten(record + 26, 30) || !StoredTextAsWritten(record + 56, 12) ||
        !StoredTextAsWritten(record + 70, 10))
      return false;
  }
  last.Path = path;
  last.Bytes = std::move(*bytes);
  return true;
}

bool RecordBigGames() {
  // A list the writers did not write (random bytes, another program's file) is named and left
  // as it is: the game's big games would be appended to it.
  const std::string path = Folders.LeagueFolder + "BIGGAME";
  if (FileExists(path) && !BigGameListAsWritten(path)) {
    ShowMessage("The big-game list " + path +
                    " is damaged: it holds what no big-game list holds. It was left as it is, and the game's big "
                    "games were not entered in it.",
                "Big Games", MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
  }
  BigGameWriter out;
  for (int side : {1, 2})
    for (int p = 1; p <= RosterSize; ++p)
      if (LookedAt(side, p)) AddPlayerGames(out, side, p);
  for (int side : {1, 2}) AddTeamGames(out, side);
  return out.Ok();
}

}  // namespace gv
