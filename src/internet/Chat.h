#pragma once
// The chat of an internet game: the user's lines go out as "CHAT" messages of 60 characters
// of text each, the opponent's are listed, brought to the front and (when the user asked for
// it) read aloud. The window FbInternetChat is a view of the values kept here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gv {

// The longest text one CHAT message carries.
inline constexpr int ChatPieceLength = 60;
// Lines the list shows before it has to scroll to its last one.
inline constexpr int ChatVisibleLines = 5;

struct InternetChatState {
  std::vector<std::string> ChatList;  // "You>..." and "Opp>..."
  int SelectedLine = -1;              // the list's selected (scrolled-to) line, 0-based; -1 none
  std::string ChatText;               // the line being typed

  // ---- Seams of the window ----
  // Restores the window to its normal size and shows it (not modal) in front.
  std::function<void()> ShowWindow = [] {};
  // The window redraws itself from the values above.
  std::function<void()> Refresh = [] {};
};
extern InternetChatState InternetChat;

// Sends Game.ChatPendingText as CHAT messages through the game's chat line, listing each
// piece as "You>" + the piece, and empties ChatText. A text longer than 60 characters is cut
// at the last blank among its first 60 (a blank at position 60 counts), or at 60 when there is
// none; what follows is trimmed before the next piece.
void SendChat();
// "Send": beeps without a session; otherwise sends the typed text, trimmed.
void ChatSendCommand(const std::string& typed);
// An opponent's chat line (the message's text field): listed as "Opp>" + the trimmed text,
// spoken when NarrateChatMessages is 1, and the window is shown in front.
void ReceiveChatLine(const std::string& text);
// The narration check box changed: the setting follows it and the settings are saved.
void ChatNarratorChanged(bool checked);
// "Hide": the same, then the window hides (the window does that).
void ChatHideCommand(bool checked);
// "Clear": empties the conversation and the typed text.
void ChatClearCommand();

// What the window shows for the coach of side 1 or 2.
struct ChatManagerView {
  std::string Caption;       // the won-lost record (not in an exhibition), "\r", the coach's name
  int32_t BackColor = 0;     // the team's home back colour
  std::string PicturePath;   // the coach's picture (program path), empty when the helmet shows
  std::string HelmetName;    // the stock helmet of the side, shown when PicturePath is empty
};
// The coach's label and picture of `side`. The picture is the team's CoachPhotoFile inside the
// player-photo folder, used only when it is a plain file name of at least 6 characters that
// does not begin with a blank, names a JPEG, GIF or BMP picture and the file holds at least 50
// bytes; otherwise the side's helmet.
ChatManagerView ChatManagerOf(int side);

}  // namespace gv
