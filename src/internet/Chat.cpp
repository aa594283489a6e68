#include "internet/Chat.h"

#include "display/MediaNames.h"
#include "engine/GameState.h"
#include "session/InternetLink.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/Speech.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

InternetChatState InternetChat;

namespace {

void ChatAddLine(const std::string& line) { InternetChat.ChatList.push_back(line); }

void ChatSelectLast() { InternetChat.SelectedLine = static_cast<int>(InternetChat.ChatList.size()) - 1; }

// The length of the next piece of `pending` (already trimmed).
std::size_t ChatPieceLengthOf(const std::string& pending) {
  if (pending.size() <= static_cast<std::size_t>(ChatPieceLength)) return pending.size();
  const std::size_t blank = pending.substr(0, ChatPieceLength).rfind(' ');
  return blank == std::string::npos ? static_cast<std::size_t>(ChatPieceLength) : blank + 1;
}

// A picture name the chat window may load: a plain name inside the photo folder (no folder
// of its own, so a peer's team file cannot point elsewhere), of a kind the window can read.
bool ChatCoachPictureNameUsable(const std::string& name) {
  if (name.size() < 6 || name[0] == ' ') return false;
  if (name.find_first_of("\\/:") != std::string::npos) return false;
  const std::string upper = UCase(name);
  return EndsWith(upper, ".JPG") || EndsWith(upper, "JPEG") || EndsWith(upper, ".GIF") || EndsWith(upper, ".BMP");
}

}  // namespace

void SendChat() {
  Game.ChatPendingText = Trim(Game.ChatPendingText);
  while (!Game.ChatPendingText.empty()) {
    const std::size_t n = ChatPieceLengthOf(Game.ChatPendingText);
    const std::string piece = Game.ChatPendingText.substr(0, n);
    // The rest is kept before the piece leaves: the session's sender uses the pending text too.
    const std::string rest = Trim(Game.ChatPendingText.substr(n));
    ChatAddLine("You>" + Trim(piece));
    SendChatLine(piece);
    Game.ChatPendingText = rest;
  }
  InternetChat.ChatText.clear();
  InternetChat.Refresh();
}

void ChatSendCommand(const std::string& typed) {
  if (Game.InternetHostActive != "Y" && Game.InternetClientActive != "Y") {
    Beep();
    return;
  }
  Game.ChatPendingText = Trim(typed);
  SendChat();
  if (InternetChat.ChatList.size() >= 6) ChatSelectLast();
  InternetChat.Refresh();
}

void ReceiveChatLine(const std::string& text) {
  std::string line = Trim(text);
  if (ProgramSettings.NarrateChatMessages == 1) {
    std::string spoken = line;
    SpeakText(spoken);
  }
  ChatAddLine("Opp>" + line);
  if (InternetChat.ChatList.size() > static_cast<std::size_t>(ChatVisibleLines)) ChatSelectLast();
  Beep();
  InternetChat.Refresh();
  // A line that ended the session (the opponent's farewell) is listed, and the user is told of
  // the ending once: no window of the ended session opens for it.
  if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") InternetChat.ShowWindow();
}

void ChatNarratorChanged(bool checked) {
  ProgramSettings.NarrateChatMessages = checked ? 1 : 0;
  SaveProgramSettings();
}

void ChatHideCommand(bool checked) { ChatNarratorChanged(checked); }

void ChatClearCommand() {
  InternetChat.ChatText.clear();
  InternetChat.ChatList.clear();
  InternetChat.SelectedLine = -1;
  InternetChat.Refresh();
}

ChatManagerView ChatManagerOf(int side) {
  ChatManagerView view;
  view.HelmetName = HelmetPictureName(side);
  if (side < 1 || side > 2) return view;
  ResolvePlayerPhotoFolder();
  const int team = League.SlotTeamNumber[side];
  const TeamRecord& record = League.SlotTeam[side];
  std::string wonLost;
  if (Session.GameType != "E") wonLost = std::to_string(record.Wins) + "-" + std::to_string(record.Losses);
  view.Caption = wonLost + "\r" + Trim(record.CoachName);
  if (team < 1 || team > MaxTeamNumber) return view;
  view.BackColor = League.TeamMiscRecords[team].HomeBackColor;
  const std::string name = Trim(League.GamePlans[team].CoachPhotoFile);
  if (!ChatCoachPictureNameUsable(name)) return view;
  const std::string path = Folders.PlayerPhotoFolder + name;
  if (!FileExists(path) || FileLength(path) < 50) return view;
  view.PicturePath = path;
  return view;
}

}  // namespace gv
