#include "support/FilmedPunts.h"

#include "platform/Paths.h"
#include "platform/RecordFile.h"

namespace gv::test {

std::vector<FilmedPunt> FilmedPunts(const std::string& leagueFolder) {
  std::vector<FilmedPunt> punts;
  for (const std::string& name : ListFiles(leagueFolder, "*.flm")) {
    RecordFile film(leagueFolder + name, FilmPlayRecord::RecordLength);
    const long plays = static_cast<long>(film.LengthBytes() / FilmPlayRecord::RecordLength);
    // A record holds the score after its play: a side two points up on the play before is a
    // safety, and the next kick or snap filmed is the free kick when it is a punt.
    int visitor = 0, home = 0;
    bool freeKickDue = false;
    FilmPlayRecord lastSnap;
    for (long k = 1; k <= plays; ++k) {
      FilmPlayRecord play;
      film.ReadRecord(k, play);
      if (play.PlayKind == 3) punts.push_back({name, k, play, freeKickDue, lastSnap});
      if (play.PlayKind >= 1 && play.PlayKind <= 7) freeKickDue = false;
      if (play.PlayKind == 1 || play.PlayKind == 2) lastSnap = play;
      const int upVisitor = play.Scores[1] - visitor, upHome = play.Scores[2] - home;
      if ((upVisitor == 2 && upHome == 0) || (upVisitor == 0 && upHome == 2)) freeKickDue = true;
      visitor = play.Scores[1];
      home = play.Scores[2];
    }
  }
  return punts;
}

}  // namespace gv::test
