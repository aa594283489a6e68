/*
 * Maps each message kind exchanged by host and client to its full length and direction, and builds
 * a few small outgoing messages. Length lookup and kind count both read one constant table through
 * the same direction test, so they agree on what a side may receive. The builders cut text to its
 * field before handing a record to BuildMessage. Long chat text is meant to go through ChatPieces
 * first, then one ChatLineMessage per piece.
 */
#include "internet/InternetCatalogue.h"

#include "internet/PlayUpdates.h"
#include "platform/Texts.h"

namespace gv {

GV_RECORD_FIELDS(NameMessage)
GV_RECORD_FIELDS(VersionMessage)
GV_RECORD_FIELDS(ChatMessage)

const std::vector<MessageKind>& MessageCatalogue() {
  using D = MessageDirection;
  // Lengths count the whole message, the 20-character kind included: CHAT is 20 + 60 = 80, and a
  // bare signal is 20. The set-up lengths are repeated here as literals, so a change to
  // GameComingLength, MeterLength, ScoutLength or WeatherLength must be made here too.
  static const std::vector<MessageKind> table = {
      {"ID-REQUEST", 20, D::ToClient},
      {"HERE IS MY NAME", 45, D::ToHost},
      {"CALLACCEPTED", 20, D::ToClient},
      {"DECLINED", 20, D::ToClient},
      {"REQUEST-EXE-DATE", 20, D::Both},
      {"OPPONENT-EXE-DATE", 70, D::Both},
      {"CHAT", 80, D::Both},
      {"GAME-COMING", 251862, D::ToClient},
      {"METER", 5420, D::ToClient},
      {"SCOUT", 120020, D::ToClient},
      {"GAMEREADY", 20, D::ToHost},
      {"WEATHER", 444, D::ToClient},
      {"CLIENT-ROSTER-READY", 20, D::ToHost},
      {"COINTOSSFORM", 72, D::ToClient},
      {"CLIENTCOIN-RECEIVE", 20, D::ToHost},
      {"CLIENTCOIN-KICK", 20, D::ToHost},
      {"CLIENTCOIN-DEFER", 20, D::ToHost},
      {"SERVER-DEFERRED", 20, D::ToClient},
      {"COINFORMHIDE", 20, D::ToClient},
      {"SECONDHALF", 72, D::ToClient},
      {"CLIENT-2ND-KICK", 20, D::ToHost},
      {"CLIENT-2ND-RECEIVE", 20, D::ToHost},
      {"SECONDHALFHIDE", 20, D::ToClient},
      {"PLAYBOX", 1577, D::ToClient},
      {"OFFENSE", 451, D::ToHost},
      {"EXTRAPOINTOFFENSE", 451, D::ToHost},
      {"DEFENSE", 1649, D::ToHost},
      {"EXTRAPOINTDEFENSE", 1649, D::ToHost},
      {"KICKOFF", 99, D::ToHost},
      {"KICKRETURN", 99, D::ToHost},
      {"KICKRETURN-2", 99, D::ToHost},
      {"PUNT", 99, D::ToHost},
      {"PUNTRETURN", 99, D::ToHost},
      {"PUNTRETURN-2", 99, D::ToHost},
      {"FIELDGOAL", 99, D::ToHost},
      {"FIELDGOALRETURN", 99, D::ToHost},
      {"EXTRAPOINT", 99, D::ToHost},
      {"TIMEOUT", 20, D::ToHost},
      {"DEFENSE-AUDIBLE", 20, D::ToClient},
      {"CLIENT-DEFENSE-AUD", 20, D::ToHost},
      {"DEFENSE-TIME-OPTION", 21, D::ToClient},
      {"DEFENSE-TIMEOUT", 21, D::ToHost},
      {"CLOSE-DEFENSE-TIME", 20, D::ToClient},
      {"RESET-KICKOFF", 20, D::ToHost},
      {"RESET-OFFENSE", 20, D::Both},
      {"PLAYBYPLAY", 9177, D::ToClient},
      {"CLIENT-RECEIVED-PBP", 20, D::ToHost},
      {"CLIENT-VIEWED-PBP", 20, D::ToHost},
      {"SCOREBOARD", 87, D::ToClient},
      {"UPDATE", 2785, D::ToClient},
      {"UPDATESPECIAL", 825, D::ToClient},
      {"SPECIAL-INJURY", 24, D::ToClient},
      {"LINEUP", 6577, D::Both},
      {"REFEREE", 264, D::ToClient},
      {"PENALTY", 35, D::Both},
      {"STAR-PLAYER-DATA", 124, D::ToClient},
      {"CLIENT-DONE-STARPLAY", 20, D::ToHost},
      {"DISPLAY-CHALLENGE", 225, D::ToClient},
      {"CHALLENGE-YES", 20, D::ToHost},
      {"CHALLENGE-CANCEL", 20, D::ToHost},
      {"REPLAY-NO-CHALLENGE", 20, D::ToClient},
      {"CHALLENGE-RESULTS", 170, D::ToClient},
      {"UPDATE-LINES", UpdateLinesLength, D::ToClient},
      {"FINAL-BOX", FinalBoxLength, D::ToClient},
      {"GAMEDONE", 20, D::ToClient},
  };
  return table;
}

namespace {
// True when the side is a receiver of that direction, not a sender. Kinds marked Both pass for
// either side.
bool Knows(PeerSide side, MessageDirection d) {
  if (d == MessageDirection::Both) return true;
  return side == PeerSide::Host ? d == MessageDirection::ToHost : d == MessageDirection::ToClient;
}
}  // namespace

// Returns 0 for an unknown kind and also for a known one travelling the wrong way: GAME-COMING
// gives 251862 on the client but 0 on the host.
int32_t KnownMessageLength(PeerSide side, const std::string& kind) {
  // The kind may arrive padded to its fixed width, while the table holds unpadded names.
  const std::string wanted = RTrim(kind);
  for (const MessageKind& k : MessageCatalogue())
    if (wanted == k.kind && Knows(side, k.direction)) return k.length;
  return 0;
}

// Kinds marked Both count for each side, so the two sides' counts add up to more than the table's
// size.
int KnownKindCount(PeerSide side) {
  int n = 0;
  for (const MessageKind& k : MessageCatalogue())
    if (Knows(side, k.direction)) ++n;
  return n;
}

std::string KindOnlyMessage(const std::string& kind) { return PadField(kind, MessageKindLength); }

std::string HereIsMyNameMessage(const std::string& screenName) {
  NameMessage m;
  // 25 characters fill HERE IS MY NAME to its 45; a longer name loses its end.
  m.ScreenName = screenName.substr(0, 25);
  return BuildMessage(m);
}

std::string VersionAnswerMessage(const std::string& versionText) {
  VersionMessage m;
  m.VersionText = versionText.substr(0, 50);
  return BuildMessage(m);
}

std::string ChatLineMessage(const std::string& piece) {
  ChatMessage m;
  // Anything past 60 characters is dropped here, which is why ChatPieces never yields a longer
  // piece.
  m.Text = piece.substr(0, 60);
  return BuildMessage(m);
}

// Splits text into pieces of at most 60 characters, preferably after a blank. Text that trims to
// nothing gives an empty list.
std::vector<std::string> ChatPieces(const std::string& text) {
  std::vector<std::string> pieces;
  std::string pending = Trim(text);
  while (!pending.empty()) {
    std::size_t n = pending.size();
    if (n > 60) {
      // The last blank among the first 60 characters (a blank at position 60 counts).
      const std::size_t blank = pending.substr(0, 60).rfind(' ');
      // The blank stays at the end of its piece: with 70 characters and the last usable blank at
      // index 55, n is 56 and 14 remain. Without a blank the word is cut at 60. Either way n is at
      // least 1, so the loop always advances.
      n = blank == std::string::npos ? 60 : blank + 1;
    }
    pieces.push_back(pending.substr(0, n));
    pending = Trim(pending.substr(n));
  }
  return pieces;
}

}  // namespace gv
