/*
 * Packs the host's game state into fixed-length text messages, and checks such messages on the
 * receiving side before writing them into the same global tables (Game, League, TeamStats,
 * Formulas). A builder fills a record, limits most numbers to the width of their fields and hands
 * it to UpdatesImage; a taker decodes the message, tests it and returns false through
 * NoteIgnoredMessage before it has changed anything. Besides the message that carries the six
 * players of a play, changed player lines go out separately, found by comparison with a remembered
 * copy of what was last sent. NoteGameLinesSent has to fill that copy before SendChangedGameLines
 * sends anything. Sides and roster slots count from 1 in the tables, while most message arrays
 * count from 0, hence the many index shifts.
 */
#include "internet/PlayUpdates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "engine/formulas/FormulaState.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "stats/FinishGame.h"
#include "stats/TeamStatTables.h"
#include "engine/lineups/LineupServices.h"
#include "stats/PlayStatsState.h"

namespace gv {

GV_RECORD_FIELDS(ScoreboardMessage)
GV_RECORD_FIELDS(FinalBoxMessage)
GV_RECORD_FIELDS(StatsUpdateMessage)
GV_RECORD_FIELDS(UpdateLinesMessage)

namespace {

// The send routines test this first, so on a machine that is not hosting they return without
// sending.
bool UpdatesHosting() { return Game.InternetHostActive == "Y"; }
bool UpdatesSideOk(int side) { return side == 1 || side == 2; }
// Holds a value at the ends of the byte range instead of letting it wrap: 300 goes out as 255,
// where a bare cast would give 44, and -4 goes out as 0, not 252.
uint8_t UpdatesByte(long v) { return static_cast<uint8_t>(std::clamp(v, 0L, 255L)); }
int16_t UpdatesI16(long v) { return static_cast<int16_t>(std::clamp(v, -32768L, 32767L)); }

// A record's image with the bytes no field writes zero, then blank filler to `length`.
template <class R>
std::string UpdatesImage(const R& r, int32_t length) {
  // The buffer must start as zeros, because EncodeRecord leaves bytes that belong to no field as
  // it finds them. The string is then built from iterators, so zero bytes inside the image do not
  // end it early.
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  std::string text(bytes.begin(), bytes.end());
  text.resize(static_cast<std::size_t>(length), ' ');
  return text;
}

template <class R>
bool UpdatesDecode(const std::string& message, R& r) {
  // A longer message is fine, since the filler past the record is ignored. A shorter one is
  // refused before r is touched. Nothing is said here about the values themselves, so each caller
  // checks sides, slots and counts before using them as indexes.
  if (message.size() < static_cast<std::size_t>(R::RecordLength)) return false;
  std::vector<uint8_t> bytes(message.begin(), message.begin() + R::RecordLength);
  DecodeRecord(bytes.data(), r);
  return true;
}

// A roster slot's place among the FINAL-BOX's players' lines: side 1 slots 1 to 100, then side 2.
std::size_t FinalBoxSlotAt(int side, int slot) { return static_cast<std::size_t>(RosterSize * (side - 1) + slot - 1); }
// These checks tie the message layout to the table sizes at compile time. If the roster size, the
// line length or the log capacity changes on one side only, the build stops here instead of the
// copy loops writing over neighbouring fields.
static_assert(2 * RosterSize * PlayerRecordLength == FinalBoxPlayLogAt - 2 - FinalBoxPlayerLinesAt);
static_assert(MaxPlayLogEntries == std::tuple_size_v<decltype(FinalBoxMessage::PlayLog)>);
static_assert(BoxTextLine::LineLength == 100);

}  // namespace

// ---- SCOREBOARD ----

std::string BuildScoreboardMessage() {
  GameState& g = Game;
  // Negative distances are set to zero in Game itself and not just in the message, so building a
  // scoreboard can change the host's state.
  if (g.YardsToGo < 0) g.YardsToGo = 0;
  if (g.YardsToGoal < 0) g.YardsToGoal = 0;
  ScoreboardMessage r;
  r.GameQuarter = UpdatesByte(g.GameQuarter);
  r.CurrentDown = UpdatesByte(g.CurrentDown);
  r.YardsToGo = UpdatesByte(g.YardsToGo);
  r.YardsToGoal = UpdatesByte(g.YardsToGoal);
  // The clock needs a 16-bit field: a fifteen-minute quarter starts at 900 seconds, which a byte
  // would cut to 255.
  r.QuarterSecondsLeft = UpdatesI16(g.QuarterSecondsLeft);
  r.OffenseSide = UpdatesByte(g.OffenseSide);
  r.DefenseSide = UpdatesByte(g.DefenseSide);
  r.OffenseFormation = UpdatesByte(g.OffenseFormation);
  r.DefenseFormation = UpdatesByte(g.DefenseFormation);
  for (int s = 1; s <= 2; ++s) {
    r.TeamScore[static_cast<std::size_t>(s - 1)] = UpdatesByte(g.TeamScore[s]);
    r.TimeoutsLeft[static_cast<std::size_t>(s - 1)] = UpdatesByte(g.TimeoutsLeft[s]);
  }
  r.DrivePlays = UpdatesByte(g.DrivePlays);
  r.DriveYards = g.DriveYards;
  // The drive box's time: the drive's own clock, which the client cannot run itself.
  r.GameSecondsElapsed = UpdatesI16(g.DriveSecondsElapsed);
  return UpdatesImage(r, ScoreboardLength);
}

std::string BuildFinalBoxMessage() {
  const GameState& g = Game;
  FinalBoxMessage r;
  r.GameQuarter = UpdatesByte(g.GameQuarter);
  for (int s = 1; s <= 2; ++s) {
    // A side without a valid team number has no misc record to read, so its time of possession
    // stays as the new record has it.
    const int team = League.SlotTeamNumber[s];
    if (team >= 1 && team <= MaxTeamNumber)
      r.TimeOfPossession[static_cast<std::size_t>(s - 1)] = League.TeamMiscRecords[team].TimeOfPossession[1];
    // Seven scores per side lie one after the other: side 1 takes places 0 to 6 and side 2 takes 7
    // to 13, so the third score of side 2 is at 7 + 3 - 1 = 9.
    for (int q = 1; q <= 7; ++q)
      r.QuarterScores[static_cast<std::size_t>(7 * (s - 1) + q - 1)] = UpdatesByte(g.QuarterScores[s][q]);
    r.TeamScore[static_cast<std::size_t>(s - 1)] = UpdatesByte(g.TeamScore[s]);
    // The team's record as the host's league holds it: with this game only once it is posted.
    const TeamRecord& t = League.SlotTeam[s];
    // If the records from before the game were kept, they are the base, so the result is added to
    // figures that surely lack it. For example, 5-3-0 before a 24-17 win goes out as 6-3-0 when
    // the posting note is empty, and as 5-3-0 when a note says the game was not posted.
    const bool before = EndOfGame.RecordsBeforeKept;
    const int wins = before ? EndOfGame.RecordsBeforeGame[s][1] : t.Wins;
    const int losses = before ? EndOfGame.RecordsBeforeGame[s][2] : t.Losses;
    const int ties = before ? EndOfGame.RecordsBeforeGame[s][3] : t.Ties;
    const bool counted = EndOfGame.PeerPostingNote.empty();
    // 3 - s is the other side: 2 for side 1 and 1 for side 2.
    const int own = g.TeamScore[s], opp = g.TeamScore[3 - s];
    r.Records[static_cast<std::size_t>(3 * (s - 1))] = UpdatesByte(wins + (counted && own > opp ? 1 : 0));
    r.Records[static_cast<std::size_t>(3 * (s - 1) + 1)] = UpdatesByte(losses + (counted && own < opp ? 1 : 0));
    r.Records[static_cast<std::size_t>(3 * (s - 1) + 2)] = UpdatesByte(ties + (counted && own == opp ? 1 : 0));
  }
  r.ShowsRecords = Session.GameType == "L" ? "Y" : "N";
  const ReportText header = BoxHeaderLines();
  // Header lines beyond FinalBoxHeaderLines are dropped, and the loop runs to the stored count, so
  // it cannot pass the end of either list.
  r.HeaderLineCount = static_cast<uint8_t>(std::min<std::size_t>(header.size(), FinalBoxHeaderLines));
  for (std::size_t i = 0; i < r.HeaderLineCount; ++i) r.HeaderLines[i] = header[i];
  // An empty note is the sign that the game was posted. The same test decides above whether this
  // game counts in the records, so the two must stay in agreement.
  r.Posted = EndOfGame.PeerPostingNote.empty() ? "Y" : "N";
  r.PostingNote = EndOfGame.PeerPostingNote;
  // The count is limited before it is stored and used, because it bounds the reads from the game's
  // tables as well as the writes into the message. The scoring lines and the play log below are
  // treated the same way.
  const int drives = std::clamp(g.DriveLineCount, 0, MaxDriveLines);
  r.DriveLineCount = static_cast<uint8_t>(drives);
  for (int i = 1; i <= drives; ++i) {
    r.DriveLines[static_cast<std::size_t>(i - 1)] = g.DriveLines[i];
    r.DriveLineFilmRecord[static_cast<std::size_t>(i - 1)] = g.DriveLineFilmRecord[i];
  }
  const int scoring = std::clamp(g.ScoringLineCount, 0, MaxScoringLines);
  r.ScoringLineCount = static_cast<uint8_t>(scoring);
  for (int i = 1; i <= scoring; ++i) {
    r.ScoringLines[static_cast<std::size_t>(i - 1)] = g.ScoringLines[i];
    r.ScoringLineFilmRecord[static_cast<std::size_t>(i - 1)] = g.ScoringLineFilmRecord[i];
  }
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      // Each roster slot has a fixed place, whether or not a player fills it, so no slot numbers
      // are sent. With 100 slots and 100-byte lines, side 2 slot 1 has index 100 and starts at
      // byte 10000 of PlayerLines.
      const std::vector<uint8_t> image = EncodeRecord(League.SlotPlayerStats[GameStatSet][s][p]);
      std::copy(image.begin(), image.end(),
                r.PlayerLines.begin() + static_cast<long>(PlayerRecordLength * FinalBoxSlotAt(s, p)));
    }
  const int log = std::clamp(g.PlayLogCount, 0, MaxPlayLogEntries);
  r.PlayLogCount = static_cast<int16_t>(log);
  for (int i = 1; i <= log; ++i) {
    const BoxTextLine& e = g.PlayLog[i];
    // The texts are matched by position, not by name. A change to their order here needs the same
    // change in the struct and in the opposite copy in IntFinalBox, or texts would appear in the
    // wrong columns.
    r.PlayLog[static_cast<std::size_t>(i - 1)] = {e.DownAndDistance, e.Spot,        e.Clock,
                                                  e.Summary,         e.Personnel,   e.OffenseCall,
                                                  e.Front,           e.DefenseCall, e.Score};
  }
  return UpdatesImage(r, FinalBoxLength);
}

bool IntFinalBox(const std::string& message) {
  FinalBoxMessage r;
  // Everything that later serves as an index or loop bound is tested here, before the first write.
  // The isfinite test is needed as well as the range, because a NaN compares false with both
  // limits and would otherwise pass.
  if (!UpdatesDecode(message, r) || r.GameQuarter < 1 || r.GameQuarter > 8 || r.DriveLineCount > MaxDriveLines ||
      r.HeaderLineCount > FinalBoxHeaderLines ||
      r.ScoringLineCount > MaxScoringLines || r.PlayLogCount < 0 || r.PlayLogCount > MaxPlayLogEntries ||
      std::any_of(r.TimeOfPossession.begin(), r.TimeOfPossession.end(),
                  [](double t) { return !std::isfinite(t) || t < 0 || t > 36000; })) {
    NoteIgnoredMessage("FINAL-BOX");
    return false;
  }
  GameState& g = Game;
  // The host's quarter is kept apart in PeerFinalQuarter; GameQuarter itself is not changed by
  // this message.
  g.PeerFinalQuarter = r.GameQuarter;
  for (int s = 1; s <= 2; ++s) {
    const int team = League.SlotTeamNumber[s];
    if (team >= 1 && team <= MaxTeamNumber)
      League.TeamMiscRecords[team].TimeOfPossession[1] = r.TimeOfPossession[static_cast<std::size_t>(s - 1)];
    for (int q = 1; q <= 7; ++q) g.QuarterScores[s][q] = r.QuarterScores[static_cast<std::size_t>(7 * (s - 1) + q - 1)];
    g.TeamScore[s] = r.TeamScore[static_cast<std::size_t>(s - 1)];
    // The client's tables hold the host's teams until its own league comes back.
    TeamRecord& t = League.SlotTeam[s];
    // The host has already decided whether this game counts, so these totals replace the client's
    // and nothing may be added to them here.
    t.Wins = r.Records[static_cast<std::size_t>(3 * (s - 1))];
    t.Losses = r.Records[static_cast<std::size_t>(3 * (s - 1) + 1)];
    t.Ties = r.Records[static_cast<std::size_t>(3 * (s - 1) + 2)];
  }
  g.PeerBoxShowsRecords = r.ShowsRecords == "Y" ? "Y" : "";
  g.PeerBoxHeaderLines.clear();
  for (std::size_t i = 0; i < std::min<std::size_t>(r.HeaderLineCount, FinalBoxHeaderLines); ++i)
    g.PeerBoxHeaderLines.push_back(RTrim(r.HeaderLines[i]));
  // Only "N" means not posted. In the other case the note is emptied, so that words from an
  // earlier message do not remain.
  g.PeerPostingNote = r.Posted == "N" ? RTrim(r.PostingNote) : std::string();
  // A game the host's league did not post is told so, even when its words were lost.
  if (r.Posted == "N" && g.PeerPostingNote.empty()) g.PeerPostingNote = "The game could not be posted.";
  g.DriveLineCount = r.DriveLineCount;
  // The loop runs over the whole table and not just the lines received, so leftovers are wiped. If
  // the client held 15 drives and the host sends 12, entries 13 to 15 become empty with film
  // record 0.
  for (int i = 1; i <= MaxDriveLines; ++i) {
    const bool kept = i <= r.DriveLineCount;
    g.DriveLines[i] = kept ? RTrim(r.DriveLines[static_cast<std::size_t>(i - 1)]) : std::string();
    g.DriveLineFilmRecord[i] = kept ? r.DriveLineFilmRecord[static_cast<std::size_t>(i - 1)] : 0;
  }
  g.ScoringLineCount = r.ScoringLineCount;
  for (int i = 1; i <= MaxScoringLines; ++i) {
    const bool kept = i <= r.ScoringLineCount;
    g.ScoringLines[i] = kept ? RTrim(r.ScoringLines[static_cast<std::size_t>(i - 1)]) : std::string();
    g.ScoringLineFilmRecord[i] = kept ? r.ScoringLineFilmRecord[static_cast<std::size_t>(i - 1)] : 0;
  }
  // The players' lines and the play log the box prints, as the host's game holds them.
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p)
      DecodeRecord(r.PlayerLines.data() + PlayerRecordLength * FinalBoxSlotAt(s, p),
                   League.SlotPlayerStats[GameStatSet][s][p]);
  // Here the host's log replaces the client's even if it is shorter, unlike in IntUpdateStats.
  // Entries past the new count keep their old text, so readers must stop at PlayLogCount.
  g.PlayLogCount = r.PlayLogCount;
  for (int i = 1; i <= r.PlayLogCount; ++i) {
    const auto& f = r.PlayLog[static_cast<std::size_t>(i - 1)];
    BoxTextLine& e = g.PlayLog[i];
    e = BoxTextLine{f.DownAndDistance, f.Spot, f.Clock, f.Summary, f.Personnel, f.OffenseCall, f.Front,
                    f.DefenseCall, f.Score};
  }
  return true;
}

void SendScoreboard() {
  // Once the game is over no more scoreboards go out.
  if (!UpdatesHosting() || Game.GameOver == "Y") return;
  SendToPeer(BuildScoreboardMessage());
}

bool INTScoreboardUpdate(const std::string& message) {
  ScoreboardMessage r;
  // The sides must be 1 or 2, because they are used as indexes elsewhere. A formation of 0 passes,
  // since it means none chosen yet, and is handled further down.
  if (!UpdatesDecode(message, r) || !UpdatesSideOk(r.OffenseSide) || !UpdatesSideOk(r.DefenseSide) ||
      r.OffenseFormation > OffenseFormationCount || r.DefenseFormation > DefenseFormationCount) {
    NoteIgnoredMessage("SCOREBOARD");
    return false;
  }
  GameState& g = Game;
  g.GameQuarter = r.GameQuarter;
  g.CurrentDown = r.CurrentDown;
  g.YardsToGo = r.YardsToGo;
  g.YardsToGoal = r.YardsToGoal;
  // The field is signed, so a negative clock can arrive; it is shown as zero.
  g.QuarterSecondsLeft = std::max<int32_t>(0, r.QuarterSecondsLeft);
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  // Before the first snap a side may have no formation yet: the client's stays.
  if (r.OffenseFormation >= 1) g.OffenseFormation = r.OffenseFormation;
  if (r.DefenseFormation >= 1) g.DefenseFormation = r.DefenseFormation;
  for (int s = 1; s <= 2; ++s) {
    g.TeamScore[s] = r.TeamScore[static_cast<std::size_t>(s - 1)];
    g.TimeoutsLeft[s] = r.TimeoutsLeft[static_cast<std::size_t>(s - 1)];
  }
  g.DrivePlays = r.DrivePlays;
  g.DriveYards = r.DriveYards;
  g.GameSecondsElapsed = r.GameSecondsElapsed;
  // The message field carries the host's DriveSecondsElapsed, despite its name, so this is the
  // counter the value was taken from.
  g.DriveSecondsElapsed = r.GameSecondsElapsed;
  // The refresh comes last, so that the screen is drawn from the complete new state and not from a
  // mix of old and new values.
  CurrentGameUi().RefreshGameScreen();
  return true;
}

// ---- UPDATESPECIAL ----

void SendSpecialTeamsMessage(const std::string& message) {
  if (!UpdatesHosting()) return;
  SendToPeer(message);
  // The message's name sits in its first 20 characters, padded with blanks. An UPDATESPECIAL
  // carries only five players' lines, so other lines that changed on the same play follow in
  // UPDATE-LINES messages. Other special teams messages are passed on alone.
  if (RTrim(message.substr(0, std::min<std::size_t>(20, message.size()))) == "UPDATESPECIAL") SendChangedGameLines();
}

// ---- UPDATE-LINES ----

namespace {

// The game line of each roster slot (side 1 slots 1 to 100, then side 2) as the client was
// last sent it; empty before the game was sent.
std::vector<std::vector<uint8_t>>& LinesSent() {
  // One copy lives for the whole run of the program and is shared by NoteGameLinesSent, which
  // fills it, and SendChangedGameLines, which compares with it and updates it.
  static std::vector<std::vector<uint8_t>> sent;
  return sent;
}

}  // namespace

// Takes the current lines as the new baseline without sending them. It is right only at a moment
// when the client holds these same lines: a difference that exists now is not noticed later, until
// the line changes again.
void NoteGameLinesSent() {
  auto& sent = LinesSent();
  sent.assign(2 * RosterSize, {});
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p)
      sent[FinalBoxSlotAt(s, p)] = EncodeRecord(League.SlotPlayerStats[GameStatSet][s][p]);
}

// Finds changes by comparing encoded images, so callers need not report which players they
// touched. A change that does not show in the image sends nothing.
void SendChangedGameLines() {
  if (!UpdatesHosting()) return;
  auto& sent = LinesSent();
  // Without a baseline there is nothing to compare with, so nothing is sent until
  // NoteGameLinesSent has run.
  if (sent.size() != 2 * RosterSize) return;
  UpdateLinesMessage r;
  // Sends what has gathered and starts an empty message. The reset matters: Count must return to 0
  // for the next line, and old lines must not travel again in the unused places.
  const auto flush = [&r] {
    if (r.Count == 0) return;
    SendToPeer(UpdatesImage(r, UpdateLinesLength));
    r = UpdateLinesMessage{};
  };
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      std::vector<uint8_t> now = EncodeRecord(League.SlotPlayerStats[GameStatSet][s][p]);
      std::vector<uint8_t>& was = sent[FinalBoxSlotAt(s, p)];
      if (now == was) continue;
      UpdateLinesMessage::Line& line = r.Lines[r.Count++];
      line.Side = static_cast<uint8_t>(s);
      line.Slot = static_cast<uint8_t>(p);
      std::copy_n(now.begin(), std::min(now.size(), line.Image.size()), line.Image.begin());
      // The baseline moves on as soon as the line is packed, so it is not sent again until it
      // changes once more. This has to follow the copy above, because the move leaves now without
      // its bytes.
      was = std::move(now);
      // A full message must go before the next line is added, as Count is also the index written
      // to. If one line more than a message holds has changed, one full message and one with a
      // single line go out.
      if (r.Count == UpdateLinesPerMessage) flush();
    }
  // Sends the remainder. It does nothing if no line changed or if the last one just filled a
  // message.
  flush();
}

// The whole message is checked before the first line is stored, so one bad side or slot refuses
// all of it and the tables are never half updated.
bool IntUpdateLines(const std::string& message) {
  UpdateLinesMessage r;
  bool ok = UpdatesDecode(message, r) && r.Count <= UpdateLinesPerMessage;
  // ok stands in the loop condition so that a Count that is too large is never used to index
  // Lines.
  for (std::size_t i = 0; ok && i < r.Count; ++i)
    ok = UpdatesSideOk(r.Lines[i].Side) && r.Lines[i].Slot >= 1 && r.Lines[i].Slot <= RosterSize;
  if (!ok) {
    NoteIgnoredMessage("UPDATE-LINES");
    return false;
  }
  for (std::size_t i = 0; i < r.Count; ++i)
    DecodeRecord(r.Lines[i].Image.data(), League.SlotPlayerStats[GameStatSet][r.Lines[i].Side][r.Lines[i].Slot]);
  return true;
}

// Reads its bytes directly instead of through a record: 20 characters of name, then five pairs of
// slot and side from byte 20, then five player lines from byte 30. With 100-byte lines that takes
// at least 530 bytes.
bool IntUpdateSpecial(const std::string& message) {
  constexpr std::size_t PairsAt = 20, LinesAt = 30, Players = 5;
  if (message.size() < LinesAt + Players * PlayerRecordLength) {
    NoteIgnoredMessage("UPDATESPECIAL");
    return false;
  }
  struct SpecialPair {
    int slot, side;
  };
  SpecialPair pairs[Players];
  for (std::size_t i = 0; i < Players; ++i) {
    // The cast to an unsigned byte is needed because char may be signed: a slot byte of 200 would
    // read as -56 and slip under the upper limit below. The third pair (i = 2) is at bytes 24 and
    // 25.
    pairs[i] = {static_cast<uint8_t>(message[PairsAt + 2 * i]), static_cast<uint8_t>(message[PairsAt + 2 * i + 1])};
    if (pairs[i].slot > RosterSize || pairs[i].side > 2) {
      NoteIgnoredMessage("UPDATESPECIAL");
      return false;
    }
  }
  // B, A, E, C, D: the returner's line is put last, so it stands when he is also the tackler.
  for (const std::size_t i : {1u, 0u, 4u, 2u, 3u}) {
    const SpecialPair& p = pairs[i];
    // A zero slot or side means no player in that role; the line's place is still there in the
    // message but is passed over.
    if (p.slot == 0 || p.side == 0) continue;
    const std::size_t at = LinesAt + PlayerRecordLength * i;
    const std::vector<uint8_t> image(message.begin() + static_cast<long>(at),
                                     message.begin() + static_cast<long>(at + PlayerRecordLength));
    DecodeRecord(image.data(), League.SlotPlayerStats[GameStatSet][p.side][p.slot]);
  }
  return true;
}

// ---- UPDATE ----

namespace {

constexpr std::size_t StatLineOf(int k) { return static_cast<std::size_t>(100 * k); }  // 0 reserved, 1..6

// The game line of (side, roster slot) as its 100-byte image; an empty line for no player.
void UpdatesPutLine(std::array<uint8_t, 700>& lines, int k, int side, int slot) {
  PlayerSeasonStats none;
  // Side or slot 0 yields the image of an empty record, so the 100 bytes are still a well-formed
  // line. The buffer holds seven lines, so k must lie between 0 and 6.
  const bool named = UpdatesSideOk(side) && slot >= 1 && slot <= RosterSize;
  const std::vector<uint8_t> image = EncodeRecord(named ? League.SlotPlayerStats[GameStatSet][side][slot] : none);
  std::copy(image.begin(), image.end(), lines.begin() + static_cast<long>(StatLineOf(k)));
}

// Moves a table indexed by side 1 and 2 into a pair indexed 0 and 1. The width of the field picks
// the limits: in a byte -3 becomes 0 and 300 becomes 255, while a wider field holds -3 and cuts
// 40000 to 32767.
template <class T, class Src>
void UpdatesPair(std::array<T, 2>& out, const Src& bySide) {
  for (int s = 1; s <= 2; ++s) {
    const long v = static_cast<long>(bySide[s]);
    if constexpr (sizeof(T) == 1)
      out[static_cast<std::size_t>(s - 1)] = UpdatesByte(v);
    else
      out[static_cast<std::size_t>(s - 1)] = static_cast<T>(std::clamp<long>(v, INT16_MIN, INT16_MAX));
  }
}

// The reverse of UpdatesPair. It stores the values as they come, so any limit has to be applied by
// the caller.
template <class T, class Dst>
void UpdatesTakePair(const std::array<T, 2>& in, Dst& bySide) {
  for (int s = 1; s <= 2; ++s) bySide[s] = in[static_cast<std::size_t>(s - 1)];
}

// Index into the usage, rest and injury arrays, which hold 100 places a side: side 2 slot 3 is at
// 102. The builder and IntUpdateStats both use it, which keeps the two ends in step.
std::size_t UpdatesPlayerAt(int side, int slot) { return static_cast<std::size_t>(100 * (side - 1) + slot - 1); }

// True when the player in this roster slot belongs to the team now on that side. IntUpdateStats
// uses it to leave all other slots untouched.
bool UpdatesPlayerOfSlot(int side, int slot) {
  return League.SlotPlayerIds[side][slot].TeamNumber == League.SlotTeamNumber[side];
}

// Unlike UpdatesSideOk this accepts 0, which stands for no player.
bool UpdatesSlotOk(int v) { return v >= 0 && v <= RosterSize; }

bool UpdatesInRange(const StatsUpdateMessage& r) {
  // Before the game's first snap (after the opening kickoff) the snap has no sides yet: 0.
  const auto snapSideOk = [](int side) { return side == 0 || UpdatesSideOk(side); };
  if (!snapSideOk(r.SnapSidesAndFormations[0]) || !snapSideOk(r.SnapSidesAndFormations[1]) ||
      !UpdatesSideOk(r.OffenseSide) || !UpdatesSideOk(r.DefenseSide))
    return false;
  if (r.OffenseFormation > OffenseFormationCount || r.DefenseFormation > DefenseFormationCount) return false;
  // Each of these is a roster slot or 0. The builder sends 0 for a slot out of range, so a larger
  // value here means the message cannot be relied on as a whole.
  for (const uint8_t v : {r.BallCarrier, r.PasserSlot, r.TacklerRosterSlot, r.DeflectorSlot, r.InterceptorSlot,
                          r.HurrierSlot, r.SackAllowedBlocker, r.BadRunBlocker, r.BigHoleBlocker, r.PenalizedPlayer})
    if (!UpdatesSlotOk(v)) return false;
  if (r.PenalizedSide > 2) return false;
  if (r.PlayLogCount < 0 || r.PlayLogCount > MaxPlayLogEntries) return false;
  // ChallengesLeft and AudiblesLeft are not judged here: IntUpdateStats tests them one by one and
  // keeps the client's own value if one is out of range.
  return r.ScoringLineCount <= MaxScoringLines;
}

// Takes a newly unavailable player out of his side's lineups, depth charts and special roles.
void UpdatesClearPlayer(int s, int p) {
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    League.DepthCharts[s][p][f] = 0;
    // Depth charts are cleared for every offensive formation, but lineups only for formations 1 to
    // 12. The player can stand at any position, so each one is compared.
    if (f <= 12)
      for (auto& at : League.OffenseLineups[s][f])
        if (at == p) at = 0;
  }
  for (int f = 1; f <= DefenseFormationCount; ++f) {
    League.DefenseDepthCharts[s][p][f] = 0;
    for (auto& at : League.DefenseLineups[s][f])
      if (at == p) at = 0;
  }
  // The holder's type is left open and compared as an int, so the same step serves fields of
  // different integer types. 0 marks the role as vacant.
  const auto vacate = [p](auto& holder) {
    if (static_cast<int>(holder) == p) holder = 0;
  };
  vacate(League.FieldGoalKicker[s]);
  vacate(League.KickoffKicker[s]);
  vacate(League.Punter[s]);
  vacate(League.PuntReturner1[s]);
  vacate(League.ExtraPointKicker[s]);
  for (int k = 1; k <= 3; ++k) vacate(League.KickReturners[s][k]);
}

}  // namespace

std::string BuildStatsUpdateMessage() {
  const GameState& g = Game;
  StatsUpdateMessage r;
  // The snap's sides, formations and lineups, as the play statistics kept them at the snap.
  const std::string& snap = PlayStats.UpdateMessage;
  // The kept string holds four bytes of sides and formations, then 22 lineup slots. If it is
  // shorter, as before any snap, the size tests stop the copy and the remaining places stay as the
  // new record has them.
  for (std::size_t i = 0; i < 4 && i < snap.size(); ++i) r.SnapSidesAndFormations[i] = static_cast<uint8_t>(snap[i]);
  for (std::size_t i = 0; i < 22 && 4 + i < snap.size(); ++i) r.SnapLineups[i] = static_cast<uint8_t>(snap[4 + i]);
  r.OffenseSide = UpdatesByte(g.OffenseSide);
  r.DefenseSide = UpdatesByte(g.DefenseSide);
  r.OffenseFormation = UpdatesByte(g.OffenseFormation);
  r.DefenseFormation = UpdatesByte(g.DefenseFormation);
  // A slot out of range is sent as 0, no player. Sent as it is, it would make UpdatesInRange
  // refuse the whole message and the client would lose all the other figures too.
  const auto slot = [](int v) { return static_cast<uint8_t>(UpdatesSlotOk(v) ? v : 0); };
  r.BallCarrier = slot(g.BallCarrier);
  r.PasserSlot = slot(g.PasserSlot);
  r.TacklerRosterSlot = slot(g.TacklerRosterSlot);
  r.DeflectorSlot = slot(g.DeflectorSlot);
  r.InterceptorSlot = slot(g.InterceptorSlot);
  r.HurrierSlot = slot(g.HurrierSlot);
  // The lines are looked up by the sides at the snap, not by the current OffenseSide, which may
  // have changed with possession. The receiver uses the same two bytes, so each line returns to
  // the player it came from.
  const int off = r.SnapSidesAndFormations[0], def = r.SnapSidesAndFormations[1];
  UpdatesPutLine(r.StatLines, 0, 0, 0);
  UpdatesPutLine(r.StatLines, 1, off, r.BallCarrier);
  UpdatesPutLine(r.StatLines, 2, off, r.PasserSlot);
  UpdatesPutLine(r.StatLines, 3, def, r.TacklerRosterSlot);
  UpdatesPutLine(r.StatLines, 4, def, r.DeflectorSlot);
  UpdatesPutLine(r.StatLines, 5, def, r.InterceptorSlot);
  UpdatesPutLine(r.StatLines, 6, def, r.HurrierSlot);
  UpdatesPair(r.TeamFirstDowns, g.TeamFirstDowns);
  UpdatesPair(r.TeamTurnovers, g.TeamTurnovers);
  UpdatesPair(r.ThirdDownAttempts, g.ThirdDownAttempts);
  UpdatesPair(r.ThirdDownConversions, g.ThirdDownConversions);
  UpdatesPair(r.FourthDownAttempts, g.FourthDownAttempts);
  UpdatesPair(r.FourthDownConversions, g.FourthDownConversions);
  for (int s = 1; s <= 2; ++s)
    for (int q = 1; q <= 7; ++q)
      r.QuarterScores[static_cast<std::size_t>(7 * (s - 1) + q - 1)] = UpdatesByte(g.QuarterScores[s][q]);
  UpdatesPair(r.TeamKickReturns, g.TeamKickReturns);
  UpdatesPair(r.TeamKickReturnYards, g.TeamKickReturnYards);
  UpdatesPair(r.TeamFumbles, TeamStats.TeamFumbles);
  UpdatesPair(r.TeamSafeties, g.TeamSafeties);
  for (int s = 1; s <= 2; ++s) {
    r.UsagePaceTypeCode[static_cast<std::size_t>(s - 1)] = 5;
    r.UsagePaceFactor[static_cast<std::size_t>(s - 1)] = League.UsagePaceFactor[s];
  }
  UpdatesPair(r.TeamRushingAttempts, TeamStats.TeamRushingAttempts);
  UpdatesPair(r.TeamRushingYards, TeamStats.TeamRushingYards);
  UpdatesPair(r.TeamPassAttempts, TeamStats.TeamPassAttempts);
  UpdatesPair(r.TeamPassCompletions, TeamStats.TeamPassCompletions);
  UpdatesPair(r.TeamPassingYards, TeamStats.TeamPassingYards);
  UpdatesPair(r.TeamRushingTouchdowns, TeamStats.TeamRushingTouchdowns);
  UpdatesPair(r.TeamInterceptionsThrown, TeamStats.TeamInterceptionsThrown);
  UpdatesPair(r.TeamTimesSacked, TeamStats.TeamTimesSacked);
  UpdatesPair(r.TeamPassingTouchdowns, TeamStats.TeamPassingTouchdowns);
  UpdatesPair(r.TeamExtraPointAttempts, g.TeamExtraPointAttempts);
  UpdatesPair(r.TeamExtraPointsMade, g.TeamExtraPointsMade);
  UpdatesPair(r.TeamFieldGoalAttempts, g.TeamFieldGoalAttempts);
  UpdatesPair(r.TeamFieldGoalsMade, g.TeamFieldGoalsMade);
  UpdatesPair(r.TeamPunts, g.TeamPunts);
  UpdatesPair(r.TeamPuntYards, g.TeamPuntYards);
  UpdatesPair(r.TeamPuntReturns, g.TeamPuntReturns);
  UpdatesPair(r.TeamPuntReturnYards, g.TeamPuntReturnYards);
  UpdatesPair(r.TeamSackYardsLost, g.TeamSackYardsLost);
  UpdatesPair(r.TeamPenalties, g.TeamPenalties);
  UpdatesPair(r.TeamPenaltyYards, g.TeamPenaltyYards);
  for (int s = 1; s <= 2; ++s) {
    const int team = League.SlotTeamNumber[s];
    if (team < 1 || team > MaxTeamNumber) continue;
    const TeamMisc& misc = League.TeamMiscRecords[team];
    const std::size_t o = static_cast<std::size_t>(s - 1);
    // Time of possession travels as a whole number here, so 1799.6 arrives as 1800; the final box
    // carries it unrounded.
    r.TimeOfPossession[o] = static_cast<int32_t>(std::lround(misc.TimeOfPossession[1]));
    // Three pairs share one array, at places 0 and 1, 2 and 3, 4 and 5. Side 2 has o = 1 and so
    // uses places 1, 3 and 5; IntUpdateStats reads them back by the same sums.
    r.CounterPairs[o] = misc.RedZoneTrips[1];
    r.CounterPairs[2 + o] = misc.GameFlagB[1];
    r.CounterPairs[4 + o] = misc.RedZoneFieldGoals[1];
  }
  UpdatesPair(r.TimeoutsLeft, g.TimeoutsLeft);
  const int log = std::clamp(g.PlayLogCount, 0, MaxPlayLogEntries);
  r.PlayLogCount = static_cast<int16_t>(log);
  // Only the newest play log entry is sent, together with the count that is also its index on the
  // client. The newest scoring line goes the same way.
  if (log >= 1) {
    const BoxTextLine& e = g.PlayLog[log];
    r.PlayLogDownAndDistance = e.DownAndDistance;
    r.PlayLogSpot = e.Spot;
    r.PlayLogClock = e.Clock;
    r.PlayLogSummary = e.Summary;
    r.PlayLogPersonnel = e.Personnel;
    r.PlayLogOffenseCall = e.OffenseCall;
    r.PlayLogFront = e.Front;
    r.PlayLogDefenseCall = e.DefenseCall;
    r.PlayLogScore = e.Score;
  }
  const int scoring = std::clamp(g.ScoringLineCount, 0, MaxScoringLines);
  r.ScoringLineCount = static_cast<uint8_t>(scoring);
  if (scoring >= 1) r.ScoringLine = g.ScoringLines[scoring];
  r.TwoPointConversion = LeagueRules.TwoPointConversion;
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      const std::size_t i = UpdatesPlayerAt(s, p);
      r.RunnerUsageLevel[i] = League.RunnerUsageLevel[s][p];
      r.ReceiverUsageLevel[i] = League.ReceiverUsageLevel[s][p];
      r.PasserUsageLevel[i] = League.PasserUsageLevel[s][p];
      r.RestPlaysLeft[i] = UpdatesByte(League.RestPlaysLeft[s][p]);
      r.CurrentInjury[i] = League.SlotPlayerIds[s][p].CurrentInjury;
    }
  UpdatesPair(r.AudiblesLeft, g.AudiblesLeft);
  r.ReplayChallenges = LeagueRules.ReplayChallenges;
  UpdatesPair(r.ChallengesLeft, g.ChallengesLeft);
  r.GameTemperature = UpdatesI16(g.GameTemperature);
  r.WindText = g.WindText;
  r.PrecipitationText = g.PrecipitationText;
  r.RainLevel = UpdatesByte(g.RainLevel);
  r.SnowLevel = UpdatesByte(g.SnowLevel);
  r.ParkName = g.GamePark.ParkName.substr(0, std::min<std::size_t>(25, g.GamePark.ParkName.size()));
  r.ParkCity = g.GamePark.ParkCity;
  r.SackAllowedBlocker = slot(g.SackAllowedBlocker);
  r.BadRunBlocker = slot(g.BadRunBlocker);
  r.BigHoleBlocker = slot(g.BigHoleBlocker);
  r.PenalizedPlayer = slot(g.PenalizedPlayer);
  // Values outside 0 to 2 become 0, because the receiver refuses a message with a larger side.
  r.PenalizedSide = static_cast<uint8_t>(g.PenalizedSide >= 0 && g.PenalizedSide <= 2 ? g.PenalizedSide : 0);
  for (int s = 1; s <= 2; ++s) {
    const PlayTracker& t = Formulas.Trackers[s];
    // The tracker arrays are indexed by the side itself, 1 or 2, in rows of three, so place 0 of
    // each row is not written. This differs from the pairs above, which use s - 1.
    const std::size_t o = static_cast<std::size_t>(s);
    r.TrackerPlays[o] = UpdatesByte(t.TrackerPlays);
    r.TrackerRuns[o] = UpdatesByte(t.TrackerRuns);
    r.TrackerPasses[o] = UpdatesByte(t.TrackerPasses);
    for (int k = 1; k <= TrackerRunKindCount; ++k) r.TrackerRunKinds[3 * static_cast<std::size_t>(k) + o] = UpdatesByte(t.TrackerRunKinds[k]);
    for (int i = 1; i <= TrackerRouteGroupCount; ++i) {
      // A route group takes 18 places, six rows of three. Group 2, depth 3, side 1 is at 36 + 9 +
      // 1 = 46. A depth above 5 would run into the next group, so the factors 18 and 3 must change
      // together with the table, here and in IntUpdateStats.
      for (int j = 1; j <= TrackerDepthCount; ++j)
        r.TrackerPassDepthRoutes[18 * static_cast<std::size_t>(i) + 3 * static_cast<std::size_t>(j) + o] =
            UpdatesByte(t.TrackerPassDepthRoutes[i][j]);
      r.TrackerPassRoutes[3 * static_cast<std::size_t>(i) + o] = UpdatesByte(t.TrackerPassRoutes[i]);
    }
  }
  r.TrackerFactor = Formulas.TrackerFactor;
  return UpdatesImage(r, StatsUpdateLength);
}

// The UPDATE message holds the lines of at most six players; the second call covers everyone else
// whose line changed. Building the UPDATE does not touch the baseline, so changed lines among
// those six are sent again in UPDATE-LINES.
void SendStatsUpdate() {
  if (!UpdatesHosting()) return;
  SendToPeer(BuildStatsUpdateMessage());
  SendChangedGameLines();
}

bool IntUpdateStats(const std::string& message) {
  StatsUpdateMessage r;
  // Both tests come before any write. From here on the sides, slots and log counts can be used as
  // indexes.
  if (!UpdatesDecode(message, r) || !UpdatesInRange(r)) {
    NoteIgnoredMessage("UPDATE");
    return false;
  }
  GameState& g = Game;
  // 1. The six players' lines, each under the player the message names: the line it carries
  // is his (the deflector too, whom this play's PLAYBYPLAY may have named otherwise, or an
  // earlier play's left standing). A line of no player (side or roster slot 0) is skipped.
  const int off = r.SnapSidesAndFormations[0], def = r.SnapSidesAndFormations[1];
  const auto take = [&r](int k, int side, int slot) {
    if (!UpdatesSideOk(side) || slot < 1 || slot > RosterSize) return;
    DecodeRecord(r.StatLines.data() + StatLineOf(k), League.SlotPlayerStats[GameStatSet][side][slot]);
  };
  take(1, off, r.BallCarrier);
  take(2, off, r.PasserSlot);
  take(3, def, r.TacklerRosterSlot);
  take(4, def, r.DeflectorSlot);
  take(5, def, r.InterceptorSlot);
  take(6, def, r.HurrierSlot);
  // 2.
  Session.GameSessionActive = "Y";
  g.OffenseSide = r.OffenseSide;
  g.DefenseSide = r.DefenseSide;
  if (r.OffenseFormation >= 1) g.OffenseFormation = r.OffenseFormation;
  if (r.DefenseFormation >= 1) g.DefenseFormation = r.DefenseFormation;
  // The message field can hold more than the rule's byte, so the value is limited before the cast
  // to keep it from wrapping.
  LeagueRules.ReplayChallenges = static_cast<uint8_t>(std::clamp<int>(r.ReplayChallenges, 0, 255));
  g.BadRunBlocker = r.BadRunBlocker;
  g.BigHoleBlocker = r.BigHoleBlocker;
  g.PenalizedPlayer = r.PenalizedPlayer;
  g.PenalizedSide = r.PenalizedSide;
  Formulas.TrackerFactor = r.TrackerFactor;
  // 3.
  for (int s = 1; s <= 2; ++s) {
    // Two indexes are needed for one side: o is the side itself for the tracker arrays, h is side
    // - 1 for the pairs and the quarter scores.
    const std::size_t o = static_cast<std::size_t>(s), h = static_cast<std::size_t>(s - 1);
    PlayTracker& t = Formulas.Trackers[s];
    t.TrackerPlays = r.TrackerPlays[o];
    t.TrackerRuns = r.TrackerRuns[o];
    t.TrackerPasses = r.TrackerPasses[o];
    for (int k = 1; k <= TrackerRunKindCount; ++k) t.TrackerRunKinds[k] = r.TrackerRunKinds[3 * static_cast<std::size_t>(k) + o];
    for (int i = 1; i <= TrackerRouteGroupCount; ++i) {
      for (int j = 1; j <= TrackerDepthCount; ++j)
        t.TrackerPassDepthRoutes[i][j] = r.TrackerPassDepthRoutes[18 * static_cast<std::size_t>(i) + 3 * static_cast<std::size_t>(j) + o];
      t.TrackerPassRoutes[i] = r.TrackerPassRoutes[3 * static_cast<std::size_t>(i) + o];
    }
    const int team = League.SlotTeamNumber[s];
    if (team >= 1 && team <= MaxTeamNumber) {
      TeamMisc& misc = League.TeamMiscRecords[team];
      misc.RedZoneTrips[1] = r.CounterPairs[h];
      misc.GameFlagB[1] = r.CounterPairs[2 + h];
      misc.RedZoneFieldGoals[1] = r.CounterPairs[4 + h];
      misc.TimeOfPossession[1] = static_cast<double>(r.TimeOfPossession[h]);
    }
    // A count outside 0 to 9 is passed over and the client keeps the one it has; the rest of the
    // message is still used.
    if (r.ChallengesLeft[h] >= 0 && r.ChallengesLeft[h] <= 9) g.ChallengesLeft[s] = r.ChallengesLeft[h];
    if (r.AudiblesLeft[h] >= 0 && r.AudiblesLeft[h] <= 9) g.AudiblesLeft[s] = r.AudiblesLeft[h];
    for (int q = 1; q <= 7; ++q) g.QuarterScores[s][q] = r.QuarterScores[7 * h + static_cast<std::size_t>(q - 1)];
    League.UsagePaceFactor[s] = r.UsagePaceFactor[h];
  }
  // These are totals for the game so far, not what the last play added. They replace the client's
  // figures, so a lost message is made good by the next one and a repeated message counts nothing
  // twice.
  UpdatesTakePair(r.TeamFirstDowns, g.TeamFirstDowns);
  UpdatesTakePair(r.TeamTurnovers, g.TeamTurnovers);
  UpdatesTakePair(r.ThirdDownAttempts, g.ThirdDownAttempts);
  UpdatesTakePair(r.ThirdDownConversions, g.ThirdDownConversions);
  UpdatesTakePair(r.FourthDownAttempts, g.FourthDownAttempts);
  UpdatesTakePair(r.FourthDownConversions, g.FourthDownConversions);
  UpdatesTakePair(r.TeamKickReturns, g.TeamKickReturns);
  UpdatesTakePair(r.TeamKickReturnYards, g.TeamKickReturnYards);
  UpdatesTakePair(r.TeamFumbles, TeamStats.TeamFumbles);
  UpdatesTakePair(r.TeamSafeties, g.TeamSafeties);
  UpdatesTakePair(r.TeamRushingAttempts, TeamStats.TeamRushingAttempts);
  UpdatesTakePair(r.TeamRushingYards, TeamStats.TeamRushingYards);
  UpdatesTakePair(r.TeamPassAttempts, TeamStats.TeamPassAttempts);
  UpdatesTakePair(r.TeamPassCompletions, TeamStats.TeamPassCompletions);
  UpdatesTakePair(r.TeamPassingYards, TeamStats.TeamPassingYards);
  UpdatesTakePair(r.TeamRushingTouchdowns, TeamStats.TeamRushingTouchdowns);
  UpdatesTakePair(r.TeamInterceptionsThrown, TeamStats.TeamInterceptionsThrown);
  UpdatesTakePair(r.TeamTimesSacked, TeamStats.TeamTimesSacked);
  UpdatesTakePair(r.TeamPassingTouchdowns, TeamStats.TeamPassingTouchdowns);
  UpdatesTakePair(r.TeamExtraPointAttempts, g.TeamExtraPointAttempts);
  UpdatesTakePair(r.TeamExtraPointsMade, g.TeamExtraPointsMade);
  UpdatesTakePair(r.TeamFieldGoalAttempts, g.TeamFieldGoalAttempts);
  UpdatesTakePair(r.TeamFieldGoalsMade, g.TeamFieldGoalsMade);
  UpdatesTakePair(r.TeamPunts, g.TeamPunts);
  UpdatesTakePair(r.TeamPuntYards, g.TeamPuntYards);
  UpdatesTakePair(r.TeamPuntReturns, g.TeamPuntReturns);
  UpdatesTakePair(r.TeamPuntReturnYards, g.TeamPuntReturnYards);
  UpdatesTakePair(r.TeamSackYardsLost, g.TeamSackYardsLost);
  UpdatesTakePair(r.TeamPenalties, g.TeamPenalties);
  UpdatesTakePair(r.TeamPenaltyYards, g.TeamPenaltyYards);
  // 4.-5. Usage, rest and injuries of each side's own players; a player now out leaves the
  // side's lineups, and that side's lineups are refilled.
  for (int s = 1; s <= 2; ++s) {
    bool cleared = false;
    for (int p = 1; p <= RosterSize; ++p) {
      // A roster slot whose player is not of this side's team keeps its own usage, rest and injury
      // values.
      if (!UpdatesPlayerOfSlot(s, p)) continue;
      const std::size_t i = UpdatesPlayerAt(s, p);
      League.RunnerUsageLevel[s][p] = r.RunnerUsageLevel[i];
      League.ReceiverUsageLevel[s][p] = r.ReceiverUsageLevel[i];
      League.PasserUsageLevel[s][p] = r.PasserUsageLevel[i];
      League.RestPlaysLeft[s][p] = r.RestPlaysLeft[i];
      League.SlotPlayerIds[s][p].CurrentInjury = r.CurrentInjury[i];
      // A player with rest plays left counts as out, just like an injured one. The test looks at
      // the present state only, so a player who stays out is cleared again, and his side refilled,
      // with each UPDATE.
      if (r.CurrentInjury[i] != 0 || r.RestPlaysLeft[i] > 0) {
        UpdatesClearPlayer(s, p);
        cleared = true;
      }
    }
    // With nobody out, the side's lineups are left exactly as they are. The refill comes after the
    // loop, once every injury and rest value of the side is stored and all its absent players are
    // removed.
    if (!cleared) continue;
    // AutofillTeamLineups takes no arguments, so the side to fill is named through the current
    // team fields. They are put back afterwards; otherwise the client would go on with the last
    // refilled side as its current team.
    const int savedSlot = League.CurrentTeamSlot, savedTeam = League.CurrentTeamNumber;
    League.CurrentTeamSlot = s;
    League.CurrentTeamNumber = League.SlotTeamNumber[s];
    AutofillTeamLineups();
    League.CurrentTeamSlot = savedSlot;
    League.CurrentTeamNumber = savedTeam;
  }
  // 6.
  g.RainLevel = r.RainLevel;
  g.SnowLevel = r.SnowLevel;
  g.GamePark.ParkName = Trim(r.ParkName).substr(0, std::min<std::size_t>(25, Trim(r.ParkName).size()));
  g.GamePark.ParkCity = Trim(r.ParkCity).substr(0, std::min<std::size_t>(25, Trim(r.ParkCity).size()));
  g.WindText = Trim(r.WindText);
  g.PrecipitationText = Trim(r.PrecipitationText);
  g.GameTemperature = r.GameTemperature;
  // 7. The play log and scoring lines only grow.
  if (r.PlayLogCount > g.PlayLogCount) {
    g.ScoringLineCount = r.ScoringLineCount;
    if (r.ScoringLineCount >= 1) g.ScoringLines[r.ScoringLineCount] = r.ScoringLine;
    g.PlayLogCount = r.PlayLogCount;
    BoxTextLine& e = g.PlayLog[r.PlayLogCount];
    e.DownAndDistance = r.PlayLogDownAndDistance;
    e.Spot = r.PlayLogSpot;
    e.Clock = r.PlayLogClock;
    e.Summary = r.PlayLogSummary;
    e.Personnel = r.PlayLogPersonnel;
    e.OffenseCall = r.PlayLogOffenseCall;
    e.Front = r.PlayLogFront;
    e.DefenseCall = r.PlayLogDefenseCall;
    e.Score = r.PlayLogScore;
  }
  // 8.
  UpdatesTakePair(r.TimeoutsLeft, g.TimeoutsLeft);
  LeagueRules.TwoPointConversion = r.TwoPointConversion;
  return true;
}

}  // namespace gv
