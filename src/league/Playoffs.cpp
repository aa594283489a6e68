/*
 * Moves the five playoff brackets between the PLAYOFFS file and the shared Playoffs object, and
 * re-pairs games not yet played by seed. Loading decodes all five into a local array, copies them
 * to memory only after that, then runs the one-time defaults and the advance step on each. The
 * advance step takes no argument and works on Playoffs.CurrentPlayoffIndex, so a caller sets that
 * first. Saving runs in a transaction over the league folder and reports failure to the user as
 * well as to the caller.
 */
#include "league/Playoffs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "league/DataTree.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/Journal.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"

namespace gv {

PlayoffState Playoffs;

GV_RECORD_FIELDS(PlayoffBracket)

namespace {

// A score of 0-0 is what marks a game as not yet played, so one point on either side is enough to
// freeze its pairing.
bool Unplayed(const PlayoffBracket& b, int g) { return b.VisitorScores[g] == 0 && b.HomeScores[g] == 0; }
bool BothTeamsSet(const PlayoffBracket& b, int g) { return b.HomeTeams[g] != 0 && b.VisitingTeams[g] != 0; }

// The seed (firstSeed..firstSeed + 7) of a team in the conference, 0 when it is not seeded there.
int SeedOf(const PlayoffBracket& b, uint8_t team, int firstSeed) {
  // Conference 1 is searched from 1 and conference 2 from 9. Unfilled entries hold 0, so callers
  // rule out team 0 first; otherwise it would match an empty seed.
  for (int s = firstSeed; s < firstSeed + 8; ++s)
    if (b.SeededTeams[s] == team) return s;
  return 0;
}

// Second round of a conference: the best of the four teams hosts the worst in the first game,
// the second best hosts the third in the other.
void ReseedSecondRound(PlayoffBracket& b, int gameA, int gameB, int firstSeed) {
  // All four teams must be known and neither game played: once one of the two has a score, both
  // pairings stay, since a swap would move teams into or out of a played game.
  if (!BothTeamsSet(b, gameA) || !BothTeamsSet(b, gameB) || !Unplayed(b, gameA) || !Unplayed(b, gameB)) return;
  std::array<uint8_t, 4> teams = {b.HomeTeams[gameA], b.VisitingTeams[gameA], b.HomeTeams[gameB],
                                  b.VisitingTeams[gameB]};
  std::array<int, 4> seeds{};
  for (int i = 0; i < 4; ++i) {
    seeds[i] = SeedOf(b, teams[i], firstSeed);
    // A team the seed list does not hold, or one team twice, leaves the pairings as they are
    // rather than dropping a team from the round.
    if (seeds[i] == 0) return;
    for (int j = 0; j < i; ++j)
      if (teams[j] == teams[i]) return;
  }
  std::array<int, 4> order = {0, 1, 2, 3};
  // The order holds positions in teams, best seed first. If gameA holds seeds 1 and 4 and gameB 7
  // and 6, it runs 1, 4, 6, 7: 1 hosts 7 in gameA and 4 hosts 6 in gameB. A second run gives the
  // same pairings, so every load can repeat it.
  std::sort(order.begin(), order.end(), [&](int x, int y) { return seeds[x] < seeds[y]; });
  b.HomeTeams[gameA] = teams[order[0]];
  b.HomeTeams[gameB] = teams[order[1]];
  b.VisitingTeams[gameB] = teams[order[2]];
  b.VisitingTeams[gameA] = teams[order[3]];
}

void ReseedConferenceFinal(PlayoffBracket& b, int g, int firstSeed) {
  if (!BothTeamsSet(b, g) || !Unplayed(b, g)) return;
  const int home = SeedOf(b, b.HomeTeams[g], firstSeed);
  const int visitor = SeedOf(b, b.VisitingTeams[g], firstSeed);
  if (home == 0 || visitor == 0) return;
  if (visitor < home) std::swap(b.HomeTeams[g], b.VisitingTeams[g]);
}

void ReportPlayoffFile(const std::string& path, const char* what) {
  ShowMessage("The playoff file " + path + " could not be " + what + ". The playoff brackets were left as they were.",
              "Playoffs", MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace

void LoadPlayoffs() {
  const std::string path = LeagueFilePath(PlayoffsFileName);
  std::array<PlayoffBracket, PlayoffBracketCount> read{};
  {
    RecordFile file(path, PlayoffBracket::FileRecordLength);
    if (!file.IsOpen()) {
      ReportPlayoffFile(path, "read");
      return;
    }
    for (int k = 1; k <= PlayoffBracketCount; ++k) {
      const std::vector<uint8_t> bytes = file.Read(k);
      DecodeRecord(bytes.data(), read[static_cast<size_t>(k - 1)]);
    }
  }
  ChDir(Folders.ProgramFolder);
  for (int k = 1; k <= PlayoffBracketCount; ++k) Playoffs.PlayoffBrackets[k] = read[static_cast<size_t>(k - 1)];

  int& current = Playoffs.CurrentPlayoffIndex;
  // The index is brought into 1..5 before it is kept, since the loop below borrows it to tell the
  // advance step which bracket to work on and puts it back at the end.
  if (current < 1 || current > PlayoffBracketCount) current = 1;
  const int kept = current;
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    current = k;
    PlayoffBracket& b = Playoffs.PlayoffBrackets[k];
    if (b.ReseedDefaultMarker != PlayoffMarkerDone) {
      b.ReseedDefaultMarker = PlayoffMarkerDone;
      b.ReseedBetweenRounds = 1;
    }
    if (b.SeedListsMarker != PlayoffMarkerDone) {
      b.SeedListsMarker = PlayoffMarkerDone;
      // Entry 39 is the last one a seed can use: seed 20 of conference 2 sits at (20 - 1) x 2 + (2
      // - 1) = 39.
      for (int i = 0; i <= 39; ++i) b.DivisionWinnerSeeds[i] = b.WildCardSeeds[i] = 0;
    }
    if (b.ReseedBetweenRounds == 1)
      AdvancePlayoffBracketA();
    else
      AdvancePlayoffBracketB();
  }
  current = kept;
}

bool SavePlayoffs() {
  const std::string path = LeagueFilePath(PlayoffsFileName);
  ForgetFailedWrite();
  bool ok = false;
  // The file is whole or as it was: a first save on a full disk leaves no part of it.
  SaveTransaction save(Folders.LeagueFolder);
  {
    RecordFile file(path, PlayoffBracket::FileRecordLength);
    ok = file.IsOpen();
    for (int k = 1; ok && k <= PlayoffBracketCount; ++k) {
      // EncodeRecord fills just the first 1,480 of the 5,000 bytes, so the record is read first to
      // supply the other 3,520.
      std::vector<uint8_t> bytes = file.Read(k);
      EncodeRecord(Playoffs.PlayoffBrackets[k], bytes.data());
      ok = file.Write(k, bytes);
    }
    ok = ok && !file.WriteFailed() && file.Flush();
  }
  if (ok) {
    ok = save.Commit();
  } else {
    save.Rollback();
  }
  if (!ok)
    ShowMessage("The playoff file " + path + " could not be written" + WhyNotWritten() + ". " +
                    (save.LeftAsBefore() ? "The playoff changes have not been saved: the file is as it was."
                                         : "The playoff changes have not been saved, and the file could not be put "
                                           "back yet: that is done at the next save that finds room, or when the "
                                           "league is next opened."),
                "Playoffs", MsgButtons::Ok, MsgIcon::Exclamation);
  return ok;
}

void AdvancePlayoffBracketA() {
  const int k = Playoffs.CurrentPlayoffIndex;
  if (k < 1 || k > PlayoffBracketCount) return;
  PlayoffBracket& b = Playoffs.PlayoffBrackets[k];
  ReseedSecondRound(b, 9, 10, 1);
  ReseedSecondRound(b, 11, 12, 9);
  ReseedConferenceFinal(b, 13, 1);
  ReseedConferenceFinal(b, 14, 9);
}

void AdvancePlayoffBracketB() {}

}  // namespace gv
