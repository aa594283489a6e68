// The chat of an internet game over the session's socket, the editing of the league's address
// book and the internet settings, each through the functions the windows call.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/InternetLink.h"
#include "internet/AddressBookEditing.h"
#include "internet/Chat.h"
#include "internet/GameMessages.h"
#include "internet/InternetSession.h"
#include "internet/InternetSettingsEditing.h"
#include "display/MediaNames.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds the fixed 80-character message the tests expect: "CHAT", 16 blanks, the text from offset
// 20, then blanks to the end. The text field is thus 60 wide, and resize cuts a longer text.
// "Thanks" fills offsets 20 to 25 and is followed by 54 blanks.
std::string ChatTestMessage(const std::string& text) {
  std::string m = "CHAT" + std::string(16, ' ') + text;
  m.resize(80, ' ');
  return m;
}

// A host whose client has been accepted: every chat line goes out on the fake socket.
class ChatTest : public ::testing::Test {
 protected:
  // The order matters: showing the host window comes before Last() picks up the fake socket, and
  // Call() rings on that socket before HostAccept answers it. The assertion on InternetHostActive
  // stops a test here if the session did not come up.
  void SetUp() override {
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    ASSERT_NE(sock, nullptr);
    sock->Call();
    HostAccept();
    ASSERT_EQ(Game.InternetHostActive, "Y");
    Game.InternetHostTeamSide = 2;
    Game.InternetClientTeamSide = 1;
    // Drops whatever was sent while the session was being set up, so the tests can compare the
    // sent list as a whole.
    sock->sent.clear();
    InternetChat.ShowWindow = [this] { ++shown; };
    HeadlessSpeech()->voices = {"Narrator"};
  }
  // Trims each text, so blanks around a spoken line do not count in the comparisons.
  std::vector<std::string> SpokenTexts() const {
    std::vector<std::string> texts;
    for (const auto& s : HeadlessSpeech()->spoken) texts.push_back(Trim(s.text));
    return texts;
  }
  // Points at the fake that HeadlessPeers() hands out; the fixture never deletes it.
  FakePeerSocket* sock = nullptr;
  int shown = 0;
};

// A piece is at most 60 characters. When more text remains, the cut falls just after the last
// blank among the first 60, or at 60 when there is none. 40 a's, a blank and 30 b's make 71
// characters: the last blank in reach is the 41st, so the pieces are 41 and 30 long.
TEST_F(ChatTest, ATypedTextGoesOutInPiecesCutAtTheLastBlankWithinSixty) {
  const std::string a40(40, 'a'), b30(30, 'b');
  std::string words150;  // "word0001 word0002 ..." : 9 characters a word with its blank
  // Seventeen words are needed: sixteen give 144 characters, which is still under 150, and the
  // next brings the string to 153.
  for (int i = 1; words150.size() < 150; ++i) {
    char w[16];
    std::snprintf(w, sizeof w, "word%04d ", i);
    words150 += w;
  }
  // Cuts the 153 characters back to 150, so the text ends in the fragment "word00". The seventh
  // word spans characters 55 to 62 and does not fit within 60, which puts the first cut after six
  // words, at 54. The second falls at 108 and leaves 42 characters.
  words150.resize(150);
  const std::string x59(59, 'x');
  struct Case {
    std::string typed;
    std::vector<std::string> texts;  // the text field of each message sent
    std::vector<std::string> lines;  // the list's lines
  };
  const std::vector<Case> cases = {
      {a40 + " " + b30, {a40 + " ", b30}, {"You>" + a40, "You>" + b30}},
      // No blank: cut at 60.
      {std::string(70, 'z'), {std::string(60, 'z'), std::string(10, 'z')},
       {"You>" + std::string(60, 'z'), "You>" + std::string(10, 'z')}},
      // The 60th character is the blank: the cut is exactly there and nothing is lost.
      {x59 + " " + "tail", {x59 + " ", "tail"}, {"You>" + x59, "You>tail"}},
      // Sixty characters go whole, sixty-one do not.
      {std::string(60, 'q'), {std::string(60, 'q')}, {"You>" + std::string(60, 'q')}},
      {std::string(61, 'q'), {std::string(60, 'q'), "q"}, {"You>" + std::string(60, 'q'), "You>q"}},
      // Leading and trailing blanks of the typed text are not sent.
      {"   hello   ", {"hello"}, {"You>hello"}},
      {"      ", {}, {}},
      {"", {}, {}},
      // Each piece of 150 characters of words: 54 characters (six words) then the rest.
      {words150, {words150.substr(0, 54), words150.substr(54, 54), words150.substr(108)},
       {"You>" + Trim(words150.substr(0, 54)), "You>" + Trim(words150.substr(54, 54)), "You>" + Trim(words150.substr(108))}},
  };
  // One session serves all the cases, so the sent messages and the list are emptied before each of
  // them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    sock->sent.clear();
    ChatClearCommand();
    // The box is filled with the typed text as well, so that the check below shows it being
    // emptied by the send, even when the text was all blanks and nothing went out.
    InternetChat.ChatText = c.typed;
    ChatSendCommand(c.typed);
    std::vector<std::string> expected;
    // Padding to 80 hides a piece's closing blank: 40 a's with or without it give the same
    // message. The blank in the table records where the cut falls, while the listed line has it
    // trimmed off.
    for (const std::string& t : c.texts) expected.push_back(ChatTestMessage(t));
    EXPECT_EQ(sock->sent, expected);
    EXPECT_EQ(InternetChat.ChatList, c.lines);
    EXPECT_EQ(InternetChat.ChatText, "");
    EXPECT_EQ(Game.ChatPendingText, "");
  }
}

// Spells the layout out without the helper: 4 + 16 + 40 + 20 = 80 characters. For the second
// message, 31 characters from offset 20 take in the 30 b's and the first padding blank, which
// shows that the text ends there.
TEST_F(ChatTest, TheFirstOfTwoMessagesHasItsTextAtTwentyAndBlanksToEighty) {
  ChatSendCommand(std::string(40, 'a') + " " + std::string(30, 'b'));
  ASSERT_EQ(sock->sent.size(), 2u);
  EXPECT_EQ(sock->sent[0], "CHAT" + std::string(16, ' ') + std::string(40, 'a') + std::string(20, ' '));
  EXPECT_EQ(sock->sent[1].size(), 80u);
  EXPECT_EQ(sock->sent[1].substr(20, 31), std::string(30, 'b') + " ");
}

// With both flags at "N" the program is neither host nor client. The text must not appear in the
// list either, since a listed line would look as if it had been sent.
TEST_F(ChatTest, SendingWithoutASessionBeepsAndSendsNothing) {
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "N";
  // Beeps are counted from here, so earlier ones do not matter.
  const int beeps = HeadlessSound()->beeps;
  ChatSendCommand("anyone there?");
  EXPECT_TRUE(sock->sent.empty());
  EXPECT_TRUE(InternetChat.ChatList.empty());
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
}

// SelectedLine counts from 0 and is -1 while nothing is selected. Five lines leave it at -1; the
// sixth sets it to 5, the index of the last line.
TEST_F(ChatTest, TheListScrollsToItsLastLineFromTheSixthLineOn) {
  for (int i = 1; i <= 5; ++i) ChatSendCommand("line " + std::to_string(i));
  EXPECT_EQ(InternetChat.SelectedLine, -1);
  ChatSendCommand("line 6");
  EXPECT_EQ(InternetChat.SelectedLine, 5);
}

// The received text is trimmed and listed behind "Opp>", while the speech gets the words without
// that prefix. Listing and showing the window happen with narration on or off; the setting decides
// just the speech.
TEST_F(ChatTest, AReceivedLineIsListedShownAndSpokenOnlyWithNarrationOn) {
  ProgramSettings.NarrateChatMessages = 1;
  sock->Receive(ChatTestMessage("  Nice drive  "));
  ASSERT_EQ(InternetChat.ChatList, std::vector<std::string>{"Opp>Nice drive"});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(SpokenTexts(), std::vector<std::string>{"Nice drive"});

  ProgramSettings.NarrateChatMessages = 0;
  sock->Receive(ChatTestMessage("Thanks"));
  EXPECT_EQ(InternetChat.ChatList.back(), "Opp>Thanks");
  EXPECT_EQ(shown, 2);
  // Still one entry, the one spoken before narration was switched off.
  EXPECT_EQ(SpokenTexts().size(), 1u);
  // Nothing goes back to the peer.
  EXPECT_TRUE(sock->sent.empty());
}

// Angle brackets and ampersands from the peer must not reach the speech engine, where they could
// be read as markup. The list is plain text and keeps the line exactly as it came.
TEST_F(ChatTest, ALineWithMarkupReachesTheSpeechEngineAsPlainText) {
  ProgramSettings.NarrateChatMessages = 1;
  sock->Receive(ChatTestMessage("<pitch absmiddle=\"10\"/> go & win"));
  ASSERT_EQ(HeadlessSpeech()->spoken.size(), 1u);
  const std::string spoken = HeadlessSpeech()->spoken[0].text;
  EXPECT_EQ(spoken.find_first_of("<>&"), std::string::npos) << spoken;
  EXPECT_EQ(InternetChat.ChatList.back(), "Opp><pitch absmiddle=\"10\"/> go & win");
}

// The fixture is a host, so the flags are swapped and the client's handler is called directly
// instead of going through the socket. On this side the farewell text is an ordinary line: it is
// listed and the client's session stays active.
TEST_F(ChatTest, TheClientListsTheHostsLinesToo) {
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "Y";
  HandleClientDataArrival("CHAT", ChatTestMessage("Your opponent has disconnected!"));
  EXPECT_EQ(InternetChat.ChatList, std::vector<std::string>{"Opp>Your opponent has disconnected!"});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Game.InternetClientActive, "Y");
}

// On the host the same text does more than on the client: its arrival sets InternetHostActive to
// "N". The line must still reach the list, so the player sees why the game ended.
TEST_F(ChatTest, TheClientsFarewellEndsTheHostsSessionAndIsListed) {
  sock->Receive(ChatTestMessage("Your opponent has disconnected!"));
  EXPECT_EQ(Game.InternetHostActive, "N");
  EXPECT_EQ(InternetChat.ChatList, std::vector<std::string>{"Opp>Your opponent has disconnected!"});
}

// Received lines follow the same rule as sent ones: no selection up to five lines, index 5 at the
// sixth.
TEST_F(ChatTest, MoreThanFiveLinesSelectTheLastOnArrival) {
  ProgramSettings.NarrateChatMessages = 0;
  for (int i = 1; i <= 5; ++i) sock->Receive(ChatTestMessage("m" + std::to_string(i)));
  EXPECT_EQ(InternetChat.SelectedLine, -1);
  sock->Receive(ChatTestMessage("m6"));
  EXPECT_EQ(InternetChat.SelectedLine, 5);
}

TEST_F(ChatTest, TheNarrationChoiceIsSavedWithTheSettings) {
  ProgramSettings.NarrateChatMessages = 1;
  // The settings are written to the program folder, so it has to be set and created before the
  // first save.
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  // The change is written at once, without a separate save. The starting value is 1, so the 0
  // found below must come from this call.
  ChatNarratorChanged(false);
  EXPECT_EQ(ProgramSettings.NarrateChatMessages, 0);
  const std::string file = ReadFileBytes(SettingsFileName()).value_or("");
  // The choice is the single byte at offset 2367, so the file must hold at least 2368 bytes before
  // that byte is read.
  ASSERT_GT(file.size(), 2367u);
  EXPECT_EQ(static_cast<uint8_t>(file[2367]), 0);
  // Hiding the window stores the choice passed to it too, turning the byte back from 0 to 1.
  ChatHideCommand(true);
  EXPECT_EQ(static_cast<uint8_t>(ReadFileBytes(SettingsFileName()).value_or("")[2367]), 1);
}

// ---- The coach's label and picture ----

class ChatManagerTest : public ::testing::Test {
 protected:
  // Two numberings meet here: the coach and the record are found by slot 1, the colour and the
  // coach's photo by team 7, and SlotTeamNumber links the two. The photo folder is resolved after
  // the drive is set, then created on the host so that Photo can write into it.
  void SetUp() override {
    League.SlotTeamNumber[1] = 7;
    League.SlotTeam[1].CoachName = "  Pat Vane   ";
    League.SlotTeam[1].Wins = 9;
    League.SlotTeam[1].Losses = 4;
    League.TeamMiscRecords[7].HomeBackColor = 0x00336699;
    Folders.DataDrive = "C:";
    ResolvePlayerPhotoFolder();
    const auto host = MapPath(Folders.PlayerPhotoFolder);
    ASSERT_TRUE(host.has_value());
    std::filesystem::create_directories(*host);
  }
  // Writes a file of the given size and names it as team 7's coach photo. The content is just
  // repeated letters, so the view can judge a picture by its name and size but not by its image
  // data.
  void Photo(const std::string& name, std::size_t bytes) {
    WriteFileBytes(Folders.PlayerPhotoFolder + name, std::string(bytes, 'p'));
    League.GamePlans[7].CoachPhotoFile = name;
  }
};

// The caption is the record, a carriage return and the trimmed coach's name. In an exhibition,
// type "E", the record is left out but the carriage return stays, so the name keeps its place on
// the second line.
TEST_F(ChatManagerTest, TheLabelShowsTheRecordOutsideExhibitionsAndTheCoach) {
  Session.GameType = "L";
  ChatManagerView v = ChatManagerOf(1);
  EXPECT_EQ(v.Caption, "9-4\rPat Vane");
  EXPECT_EQ(v.BackColor, 0x00336699);
  Session.GameType = "E";
  v = ChatManagerOf(1);
  EXPECT_EQ(v.Caption, "\rPat Vane");
  EXPECT_EQ(v.HelmetName, HelmetPictureName(1));
  EXPECT_EQ(ChatManagerOf(2).HelmetName, HelmetPictureName(2));
}

// A picture needs a file of at least 50 bytes, a name of at least six characters, an accepted
// extension in either case and no folder in the name. Failing any of these leaves PicturePath
// empty.
TEST_F(ChatManagerTest, OnlyAUsablePictureFileReplacesTheHelmet) {
  struct Case {
    std::string name;
    std::size_t bytes;
    bool picture;
  };
  const std::vector<Case> cases = {
      {"coach.jpg", 40, false},   // too short a file
      {"coach.jpg", 49, false},
      {"coach.jpg", 50, true},    // at the limit
      {"coach.jpg", 51, true},
      {"COACH.JPEG", 80, true},
      {"coach.gif", 80, true},
      {"coach.bmp", 80, true},
      {"coach.png", 80, false},   // not a kind the window takes
      {"coach.wmf", 80, false},   // no reader for it: the helmet
      {"c.jpg", 80, false},       // five characters
      {"cc.jpg", 80, true},       // six
      {"sub\\coach.jpg", 80, false},  // a plain name only, never a folder's file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.bytes));
    // The subfolder is created so that the file really exists; the refusal then comes from the
    // name and not from a missing file.
    if (c.name.find('\\') != std::string::npos) MakeFolder(Folders.PlayerPhotoFolder + "sub");
    Photo(c.name, c.bytes);
    const ChatManagerView v = ChatManagerOf(1);
    EXPECT_EQ(!v.PicturePath.empty(), c.picture);
    if (c.picture) EXPECT_EQ(v.PicturePath, Folders.PlayerPhotoFolder + c.name);
  }
  // This name passes the rules on names, but no such file was written, so the path stays empty.
  League.GamePlans[7].CoachPhotoFile = "absent.jpg";
  EXPECT_TRUE(ChatManagerOf(1).PicturePath.empty());
}

// ---- The league address book ----

class AddressBookEditingTest : public ::testing::Test {
 protected:
  // The address book is stored in the league folder and the settings in the program folder, so
  // both must exist before a save.
  void SetUp() override {
    MakeFolder("C:\\lg");
    Folders.LeagueFolder = "C:\\lg\\";
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
  }
  // Members 1 to n stored in the league's file.
  void StoreMembers(int n) {
    // Works on the global book itself, cleared first so that no member of an earlier setup
    // remains. Members are numbered from 1, and entry 0 of each array is left at its default.
    AddressBookRecord& book = AddressBooks.LeagueAddressBook;
    book = AddressBookRecord{};
    for (int m = 1; m <= n; ++m) {
      book.MemberInUse[m] = 1;
      book.MemberText[m] = "Member " + std::to_string(m);
      book.EmailText[m] = "m" + std::to_string(m) + "@example.org";
      book.IPText[m] = "10.0.0." + std::to_string(m);
    }
    book.LeagueName = "Valley League";
    // A failed assertion returns from this helper alone and not from the test that called it.
    ASSERT_TRUE(SaveAddressBook());
  }
  static std::vector<std::string> Rows() { return AddressBookWindow.MemberList; }
  // Gives an empty string when no message has been shown.
  std::string LastMessage() const {
    const auto& log = test::Messages().log;
    return log.empty() ? "" : log.back().text;
  }
};

TEST_F(AddressBookEditingTest, ActivationReadsTheStoredBookAndListsItsMembersInOrder) {
  StoreMembers(3);
  // Clearing the flag alone is enough to hide member 2; the stored texts stay as they are. This
  // leaves a gap in the numbers, so that row and member number differ.
  AddressBooks.LeagueAddressBook.MemberInUse[2] = 0;
  ASSERT_TRUE(SaveAddressBook());
  ProgramSettings.InternetScreenName = " Pat ";
  ProgramSettings.MyIpAddress = " 1.2.3.4 ";
  // The book in memory is emptied, so the rows checked below can come from the file alone. The
  // current member is set to 3 to show that activation puts it back to 0.
  AddressBooks.LeagueAddressBook = AddressBookRecord{};
  AddressBookWindow.CurrentMemberNumber = 3;
  ActivateAddressBook();
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 0);
  EXPECT_EQ(AddressBookWindow.Label1, "League Folder:C:\\lg\\");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Member 3"}));
  EXPECT_EQ(AddressBookWindow.MemberListNumbers, (std::vector<int>{1, 3}));
  EXPECT_EQ(AddressBookWindow.LeagueNameText, "Valley League");
  EXPECT_EQ(AddressBookWindow.MyScreenNameText, "Pat");
  EXPECT_EQ(AddressBookWindow.MyIpAddressText, "1.2.3.4");
  EXPECT_EQ(AddressBookWindow.MemberText, "");

  // A click passes a row counted from 0, and MemberListNumbers turns it into a member number: row
  // 1 of {1, 3} is member 3, not member 2.
  AddressBookMemberClicked(1);
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 3);
  EXPECT_EQ(AddressBookWindow.MemberText, "Member 3");
  EXPECT_EQ(AddressBookWindow.EmailText, "m3@example.org");
  EXPECT_EQ(AddressBookWindow.IPtext, "10.0.0.3");
}

// Deleting clears everything tied to the number, including the report flag and the statistician's
// post. Otherwise the next member to be given number 2 would inherit them.
TEST_F(AddressBookEditingTest, AddingAfterADeleteReusesTheFreedNumberInItsPlace) {
  StoreMembers(4);
  AddressBooks.LeagueAddressBook.StatisticianMember = 2;
  AddressBooks.LeagueAddressBook.SendGameReports[2] = 1;
  ASSERT_TRUE(SaveAddressBook());
  ActivateAddressBook();
  AddressBookMemberClicked(1);
  ASSERT_EQ(AddressBookWindow.CurrentMemberNumber, 2);
  // The answer has to be queued before the call, because the question is asked and answered inside
  // it.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  AddressBookDeleteMember();
  EXPECT_EQ(LastMessage(), "Delete This Member?");
  // A reference, so the checks after the add see the changed book as well.
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  EXPECT_EQ(book.MemberInUse[2], 0);
  EXPECT_EQ(book.MemberText[2], "");
  EXPECT_EQ(book.IPText[2], "");
  EXPECT_EQ(book.SendGameReports[2], 0);
  EXPECT_EQ(book.StatisticianMember, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Member 3", "Member 4"}));
  // The number stays current although its member is gone and no longer listed.
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 2);

  // An add takes the lowest free number. That is 2 here, so the new member is listed between 1 and
  // 3 and not at the end.
  AddressBookAddMember();
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 2);
  EXPECT_EQ(book.MemberText[2], "Noname");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Noname", "Member 3", "Member 4"}));
  EXPECT_EQ(AddressBookWindow.MemberListNumbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(AddressBookWindow.MemberText, "Noname");
  // The next add takes 5.
  AddressBookAddMember();
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 5);
}

// Member numbers run from 1 to 50. With 49 stored, one add succeeds without a message; the next is
// refused and must leave the book, the list and the current member untouched.
TEST_F(AddressBookEditingTest, TheFiftiethMemberIsTheLast) {
  StoreMembers(49);
  ActivateAddressBook();
  AddressBookAddMember();
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 50);
  EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[50], 1);
  EXPECT_TRUE(test::Messages().log.empty());
  // A copy, not a reference: it has to keep the state from before the refused add.
  const AddressBookRecord before = AddressBooks.LeagueAddressBook;
  AddressBookAddMember();
  EXPECT_EQ(LastMessage(), "The league address book is full!");
  EXPECT_EQ(AddressBooks.LeagueAddressBook, before);
  EXPECT_EQ(AddressBookWindow.CurrentMemberNumber, 50);
  EXPECT_EQ(Rows().size(), 50u);
}

// With no member current, the delete stops at a message and asks nothing. With one current it
// asks, and a No leaves the book equal to the copy taken at the start.
TEST_F(AddressBookEditingTest, DeletingNeedsAMemberAndAYes) {
  StoreMembers(2);
  ActivateAddressBook();
  const AddressBookRecord before = AddressBooks.LeagueAddressBook;
  AddressBookDeleteMember();
  EXPECT_EQ(LastMessage(), "You must highlight a member to delete!");
  AddressBookMemberClicked(0);
  test::Messages().answers.push_back(MsgAnswer::No);
  AddressBookDeleteMember();
  EXPECT_EQ(LastMessage(), "Delete This Member?");
  EXPECT_EQ(AddressBooks.LeagueAddressBook, before);
}

// Edits go straight into the book in memory, under the current member's number. While that number
// is 0 they are dropped, so an edit without a selection cannot land in some entry.
TEST_F(AddressBookEditingTest, FieldEditsChangeOnlyTheCurrentMember) {
  StoreMembers(3);
  ActivateAddressBook();
  const AddressBookRecord before = AddressBooks.LeagueAddressBook;
  // No member current: nothing in the book changes.
  AddressBookMemberNameEdited("Intruder");
  AddressBookEmailEdited("x@y");
  AddressBookIpEdited("9.9.9.9");
  AddressBookStatisticianChanged(true);
  AddressBookAutoReportChanged(true);
  EXPECT_EQ(AddressBooks.LeagueAddressBook, before);

  // Row 2 is member 3, as no number is missing here. Name and mail address are trimmed, and a
  // member's IP text is cut to 25 characters, so 30 sevens become 25.
  AddressBookMemberClicked(2);
  AddressBookMemberNameEdited("  Casey  ");
  AddressBookEmailEdited(" casey@example.org ");
  AddressBookIpEdited(std::string(30, '7'));
  AddressBookAutoReportChanged(true);
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  EXPECT_EQ(book.MemberText[3], "Casey");
  EXPECT_EQ(book.EmailText[3], "casey@example.org");
  EXPECT_EQ(book.IPText[3], std::string(25, '7'));
  EXPECT_EQ(book.SendGameReports[3], 1);
  EXPECT_EQ(Rows()[2], "Casey");
  EXPECT_EQ(book.MemberText[2], "Member 2");
  AddressBookAutoReportChanged(false);
  EXPECT_EQ(book.SendGameReports[3], 0);

  // A blanked name stays listed as an empty row.
  AddressBookMemberNameEdited("   ");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Member 2", ""}));
}

// The book holds one statistician's number, with 0 for none, so checking the box on another member
// replaces the former one. Clicking a member sets the box by comparing that number with the
// member's own.
TEST_F(AddressBookEditingTest, OneStatisticianAtATime) {
  StoreMembers(3);
  ActivateAddressBook();
  const AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  AddressBookMemberClicked(0);
  AddressBookStatisticianChanged(true);
  EXPECT_EQ(book.StatisticianMember, 1);
  AddressBookMemberClicked(1);
  EXPECT_FALSE(AddressBookWindow.LeagueStatisticianCheck);
  AddressBookStatisticianChanged(true);
  EXPECT_EQ(book.StatisticianMember, 2);
  // Unchecking on a member who is not the statistician changes nothing.
  AddressBookMemberClicked(0);
  // Member 1 is current while 2 holds the post. Clearing it here without comparing the numbers
  // would take it from member 2.
  AddressBookStatisticianChanged(false);
  EXPECT_EQ(book.StatisticianMember, 2);
  AddressBookMemberClicked(1);
  EXPECT_TRUE(AddressBookWindow.LeagueStatisticianCheck);
  AddressBookStatisticianChanged(false);
  EXPECT_EQ(book.StatisticianMember, 0);
}

// These edits go to ProgramSettings and not to the book, so no members are stored first. The name
// keeps 25 characters but the player's own address just 23, two fewer than a member's address in
// the book.
TEST_F(AddressBookEditingTest, OwnNameAndAddressKeepTheirWidths) {
  ActivateAddressBook();
  struct Case {
    std::size_t length;
    std::size_t nameKept;
    std::size_t ipKept;
  };
  // The lengths lie on both sides of the two limits: 23 is kept whole in both fields, 24 loses one
  // character of the address, and 26 loses one of the name and three of the address.
  for (const Case c : {Case{22, 22, 22}, Case{23, 23, 23}, Case{24, 24, 23}, Case{25, 25, 23}, Case{26, 25, 23},
                       Case{30, 25, 23}}) {
    SCOPED_TRACE(c.length);
    AddressBookScreenNameEdited(std::string(c.length, 'n'));
    AddressBookMyIpEdited(std::string(c.length, '1'));
    EXPECT_EQ(ProgramSettings.InternetScreenName, std::string(c.nameKept, 'n'));
    EXPECT_EQ(ProgramSettings.MyIpAddress, std::string(c.ipKept, '1'));
  }
}

// Edits and added members live in memory until a save. Activation reads the file again, and that
// is what discards them; there is no separate undo.
TEST_F(AddressBookEditingTest, CancelledEditsAreGoneAtTheNextActivation) {
  StoreMembers(2);
  ActivateAddressBook();
  AddressBookMemberClicked(0);
  AddressBookMemberNameEdited("Changed");
  AddressBookAddMember();
  ActivateAddressBook();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Member 2"}));
  EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberText[1], "Member 1");
}

// Member edits are in the book already when the save begins. The league name, the own name and the
// own address are taken from the window's boxes at that moment, and they are trimmed on the way.
TEST_F(AddressBookEditingTest, SaveChangesWritesRecordOneWithTheBoxesValues) {
  StoreMembers(1);
  ActivateAddressBook();
  AddressBookAddMember();
  AddressBookMemberNameEdited("Second Coach");
  AddressBookIpEdited("192.168.0.2");
  AddressBookStatisticianChanged(true);
  AddressBookWindow.LeagueNameText = "River League   ";
  AddressBookWindow.MyScreenNameText = "  Pat  ";
  AddressBookWindow.MyIpAddressText = " 5.6.7.8 ";
  ASSERT_TRUE(AddressBookSaveChanges());
  EXPECT_EQ(ProgramSettings.InternetScreenName, "Pat");
  EXPECT_EQ(ProgramSettings.MyIpAddress, "5.6.7.8");
  EXPECT_EQ(AddressBooks.MyScreenName, "Pat");

  const std::string file = ReadFileBytes("C:\\lg\\FBADDRESSBOOK").value_or("");
  // Checked first, because the reads below use fixed offsets into a 12-byte header followed by a
  // record of 8560 bytes.
  ASSERT_GE(file.size(), 12u + 8560u);
  const std::size_t b = 12;
  EXPECT_EQ(file.substr(0, 12), AddressBookHeader);
  // The flags take one byte per number, starting with the unused entry 0, so member 1's flag is at
  // offset 1 of the record.
  EXPECT_EQ(file[b + 1], 1);
  EXPECT_EQ(file[b + 2], 1);
  EXPECT_EQ(file[b + 3], 0);
  // Names are 70 wide and start at offset 51 with entry 0, so member 2's name begins at 51 + 140 =
  // 191 in the record, which is 203 in the file.
  EXPECT_EQ(file.substr(b + 51 + 70 * 2, 70), PadField("Second Coach", 70));
  EXPECT_EQ(static_cast<uint8_t>(file[b + 7242]), 2);
  EXPECT_EQ(file.substr(b + 7244, 40), PadField("River League", 40));
  // Address texts are 25 wide from offset 7284, again counting entry 0: member 2's is at 7284 + 50
  // = 7334 in the record.
  EXPECT_EQ(file.substr(b + 7284 + 25 * 2, 25), PadField("192.168.0.2", 25));
  // The settings file holds the name at 85 and the address at 110.
  const std::string settings = ReadFileBytes(SettingsFileName()).value_or("");
  ASSERT_GT(settings.size(), 133u);
  EXPECT_EQ(settings.substr(85, 25), PadField("Pat", 25));
  EXPECT_EQ(settings.substr(110, 23), PadField("5.6.7.8", 23));

  // Read back, the book is as saved.
  const AddressBookRecord saved = AddressBooks.LeagueAddressBook;
  AddressBooks.LeagueAddressBook = AddressBookRecord{};
  ActivateAddressBook();
  EXPECT_EQ(AddressBooks.LeagueAddressBook, saved);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Member 1", "Second Coach"}));
}

// The save must return false and name the full path in its message, so the user knows which file
// failed. The folder standing in the way is not removed.
TEST_F(AddressBookEditingTest, ABookThatCannotBeWrittenIsReportedByName) {
  StoreMembers(1);
  ActivateAddressBook();
  // A folder where the file should be.
  ASSERT_TRUE(DeleteFile("C:\\lg\\FBADDRESSBOOK"));
  MakeFolder("C:\\lg\\FBADDRESSBOOK");
  EXPECT_FALSE(AddressBookSaveChanges());
  EXPECT_NE(LastMessage().find("C:\\lg\\FBADDRESSBOOK"), std::string::npos);
  EXPECT_TRUE(FolderExists("C:\\lg\\FBADDRESSBOOK"));
}

// ---- The internet settings ----

TEST(InternetSettingsEditingTest, NameAndAddressChangeAtOnceTheChecksOnlyOnOk) {
  // Typing in the name or address box changes ProgramSettings right away, cut to 25 and 23
  // characters. The three checks are taken over when OK passes them in, and OK is also what writes
  // the file.
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  ProgramSettings.InternetScreenName = "Old Name";
  ProgramSettings.InternetReceiveLiveScoreUpdates = 1;
  ActivateInternetSettings();
  EXPECT_EQ(InternetSettingsWindow.MyScreenNameText, "Old Name");
  EXPECT_TRUE(InternetSettingsWindow.ReceiveLiveScoreUpdatesCheck);
  EXPECT_FALSE(InternetSettingsWindow.SendLiveScoreUpdatesCheck);

  InternetSettingsScreenNameChanged(std::string(30, 'N'));
  EXPECT_EQ(ProgramSettings.InternetScreenName, std::string(25, 'N'));
  InternetSettingsScreenNameChanged(std::string(24, 'N'));
  EXPECT_EQ(ProgramSettings.InternetScreenName, std::string(24, 'N'));
  InternetSettingsMyIpChanged(std::string(24, '2'));
  EXPECT_EQ(ProgramSettings.MyIpAddress, std::string(23, '2'));
  // The edits so far have changed memory alone; the file appears with OK.
  EXPECT_FALSE(FileExists(SettingsFileName()));

  // The arguments are receive, send and always display, in that order. They end up as 0, 1 and 1
  // in the bytes at 135, 136 and 151 of the settings file.
  InternetSettingsOk(false, true, true);
  EXPECT_EQ(ProgramSettings.InternetReceiveLiveScoreUpdates, 0);
  EXPECT_EQ(ProgramSettings.InternetSendLiveScoreUpdates, 1);
  EXPECT_EQ(ProgramSettings.InternetAlwaysDisplayLiveUpdates, 1);
  const std::string settings = ReadFileBytes(SettingsFileName()).value_or("");
  ASSERT_GT(settings.size(), 151u);
  EXPECT_EQ(settings[135], 0);
  EXPECT_EQ(settings[136], 1);
  EXPECT_EQ(settings[151], 1);
  EXPECT_EQ(settings.substr(85, 25), PadField(std::string(24, 'N'), 25));
}

}  // namespace
}  // namespace gv
