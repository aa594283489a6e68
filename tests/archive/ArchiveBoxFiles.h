#pragma once
// Box-score files and score records written byte by byte at the places the box file's regions
// hold them, so the archive's readers are tested against the layout itself.
#include <cstdint>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"

namespace gv::test {

class BoxImage {
 public:
  explicit BoxImage(int visitor, int home, int week, std::size_t bytes = 250000) : bytes_(bytes, 0) {
    BoxTeamStateRecord v, h;
    v.TeamNumber = static_cast<uint8_t>(visitor);
    h.TeamNumber = static_cast<uint8_t>(home);
    Put(2, 100, EncodeRecord(v));
    Put(3, 100, EncodeRecord(h));
    BoxExtraStateRecord extra;
    extra.Week = static_cast<uint8_t>(week);
    Put(4, 100, EncodeRecord(extra));
  }
  // The game statistics line of a roster slot (side 1 visitor, 2 home).
  void Line(int side, int slot, const PlayerSeasonStats& s) {
    const int64_t record = slot <= 75 ? 440 + (side - 1) * 75 + slot : 2300 + (side - 1) * 25 + slot - 75;
    Put(record, 100, EncodeRecord(s));
  }
  // The box line of a roster slot.
  void Box(int side, int slot, const Stat2000Record& b) {
    const int64_t record = slot <= 75 ? 400 + (side - 1) * 75 + slot : 950 + (side - 1) * 25 + slot - 75;
    Put(record, 250, EncodeRecord(b));
  }
  // Line k (from 1) of the printed box text.
  void Text(int k, const std::string& text) {
    std::vector<uint8_t> line(100, ' ');
    for (std::size_t i = 0; i < text.size() && i < 100; ++i) line[i] = static_cast<uint8_t>(text[i]);
    Put(1500 + k, 100, line);
  }
  bool Write(const std::string& name) const {
    return WriteFileBytes(Folders.LeagueFolder + name, std::string(bytes_.begin(), bytes_.end()));
  }

 private:
  void Put(int64_t record, int length, const std::vector<uint8_t>& data) {
    const std::size_t at = static_cast<std::size_t>((record - 1) * length);
    for (std::size_t i = 0; i < data.size() && at + i < bytes_.size(); ++i) bytes_[at + i] = data[i];
  }
  std::vector<uint8_t> bytes_;
};

// Appends the two score records of a game (visitor first) to the league's "SCORES".
inline void AppendGameScores(int visitor, int home, int visitorPoints, int homePoints, int week, int boxNumber) {
  RecordFile file(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  ScoreRecord v, h;
  v.TeamNumber = static_cast<uint8_t>(visitor);
  v.OpponentNumber = static_cast<uint8_t>(home);
  v.HomeTeamNumber = static_cast<uint8_t>(home);
  v.Points = static_cast<uint8_t>(visitorPoints);
  v.OpponentPoints = static_cast<uint8_t>(homePoints);
  v.Side = 1;
  v.Week = static_cast<uint8_t>(week);
  v.BoxNumber = static_cast<int16_t>(boxNumber);
  h = v;
  h.TeamNumber = static_cast<uint8_t>(home);
  h.OpponentNumber = static_cast<uint8_t>(visitor);
  h.Points = static_cast<uint8_t>(homePoints);
  h.OpponentPoints = static_cast<uint8_t>(visitorPoints);
  h.Side = 2;
  file.Append(EncodeRecord(v).data());
  file.Append(EncodeRecord(h).data());
  file.Flush();
}

}  // namespace gv::test
