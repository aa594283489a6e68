#pragma once
// The messages of internet play: a fixed-length text whose first 20 characters name its kind
// (upper case, blank-padded). One table gives every kind its length and the direction it
// travels; the host's receiver knows the kinds that travel to the host or both ways, the
// client's those that travel to the client or both ways. The short bodies are records with
// their own field lists, encoded as every record file is.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/RecordCodec.h"

namespace gv {

inline constexpr int MessageKindLength = 20;

enum class MessageDirection { ToClient, ToHost, Both };
// The two receivers.
enum class PeerSide { Host, Client };

struct MessageKind {
  const char* kind;
  int32_t length;
  MessageDirection direction;
};

// The whole catalogue, in the order it is documented.
const std::vector<MessageKind>& MessageCatalogue();
// The length of a kind (trailing blanks removed) as the side's receiver knows it; 0 when
// that receiver does not know the kind.
int32_t KnownMessageLength(PeerSide side, const std::string& kind);
// How many kinds the side's receiver knows.
int KnownKindCount(PeerSide side);

// The kind alone, blank-padded to 20 ("ID-REQUEST" + 10 blanks).
std::string KindOnlyMessage(const std::string& kind);

// ---- Short bodies ----
struct NameMessage {  // "HERE IS MY NAME", 45
  static constexpr int RecordLength = 45;
  std::string Kind = "HERE IS MY NAME";
  std::string ScreenName;  // 25
};
struct VersionMessage {  // "OPPONENT-EXE-DATE", 70
  static constexpr int RecordLength = 70;
  std::string Kind = "OPPONENT-EXE-DATE";
  std::string VersionText;  // 50
};
struct ChatMessage {  // "CHAT", 80
  static constexpr int RecordLength = 80;
  std::string Kind = "CHAT";
  std::string Text;  // 60
};

template <class IO>
void Fields(IO& io, NameMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 25, r.ScreenName);
}
template <class IO>
void Fields(IO& io, VersionMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 50, r.VersionText);
}
template <class IO>
void Fields(IO& io, ChatMessage& r) {
  io.Text(0, 20, r.Kind);
  io.Text(20, 60, r.Text);
}

// A message built from a record: its image (blank-filled where no field writes, as a text
// record is), followed by `filler` up to `length` (the record's length when 0).
template <class R>
std::string BuildMessage(const R& record, int32_t length = 0, char filler = ' ') {
  std::vector<uint8_t> bytes(R::RecordLength, static_cast<uint8_t>(' '));
  EncodeRecord(record, bytes.data());
  std::string text(bytes.begin(), bytes.end());
  const std::size_t total = length > 0 ? static_cast<std::size_t>(length) : text.size();
  text.resize(total, filler);
  return text;
}
// Reads a record from a message; a message shorter than the record reads as blanks past its end.
template <class R>
R ReadMessage(const std::string& message) {
  std::vector<uint8_t> bytes(R::RecordLength, static_cast<uint8_t>(' '));
  for (std::size_t i = 0; i < bytes.size() && i < message.size(); ++i) bytes[i] = static_cast<uint8_t>(message[i]);
  R r;
  DecodeRecord(bytes.data(), r);
  return r;
}

// "HERE IS MY NAME" with the first 25 characters of the name.
std::string HereIsMyNameMessage(const std::string& screenName);
// "OPPONENT-EXE-DATE" with the version text blank-padded to 50.
std::string VersionAnswerMessage(const std::string& versionText);
// One "CHAT" message carrying up to 60 characters.
std::string ChatLineMessage(const std::string& piece);
// The pieces a chat text is sent in: each at most 60 characters, cut at the last blank among
// the first 60 where there is one, the rest trimmed before the next piece.
std::vector<std::string> ChatPieces(const std::string& text);

}  // namespace gv
