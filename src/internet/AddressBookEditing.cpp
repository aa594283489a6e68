/*
 * Keeps the address book window's values in step with the league's address book in memory and with
 * the user's own name and address in the program settings. Activation loads the book, fills the
 * list and shows no member; a click or a new member then sets CurrentMemberNumber, which the
 * member edits use to find the entry to change. Name, email and IP edits rebuild the list after
 * storing their text. Saving moves the league name and the user's own details out of their boxes,
 * then writes settings and book.
 */
#include "internet/AddressBookEditing.h"

#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

AddressBookWindowValues AddressBookWindow;

namespace {

AddressBookRecord& AddressBookBook() { return AddressBooks.LeagueAddressBook; }

// Member numbers index the book's arrays directly from 1 to 50, so 0 can mean that no member is
// current.
bool AddressBookMemberValid(int m) { return m >= 1 && m <= AddressBookMemberCount; }

// Text fields keep what their stored width holds.
std::string AddressBookCut(const std::string& text, std::size_t width) {
  // Trimming comes before the cut, so leading blanks use up none of the width: two blanks and 70
  // letters keep all 70 letters at width 70.
  std::string t = Trim(text);
  if (t.size() > width) t.resize(width);
  return t;
}

}  // namespace

void ActivateAddressBook() {
  AddressBookWindowValues& w = AddressBookWindow;
  // Cleared before DisplayMember runs, or a member chosen earlier would be shown from the newly
  // read book.
  w.CurrentMemberNumber = 0;
  w.Label1 = "League Folder:" + Folders.LeagueFolder;
  LoadAddressBook();
  BuildMemberList();
  DisplayMember();
  // With no member current, DisplayMember has just emptied these two boxes and returned early, so
  // they are filled again after it.
  w.MyScreenNameText = Trim(ProgramSettings.InternetScreenName);
  w.MyIpAddressText = Trim(ProgramSettings.MyIpAddress);
}

void BuildMemberList() {
  AddressBookWindowValues& w = AddressBookWindow;
  const AddressBookRecord& book = AddressBookBook();
  w.LeagueNameText = RTrim(book.LeagueName);
  w.MemberList.clear();
  w.MemberListNumbers.clear();
  for (int m = 1; m <= AddressBookMemberCount; ++m) {
    if (book.MemberInUse[m] != 1) continue;
    w.MemberList.push_back(RTrim(book.MemberText[m]));
    // Both lists grow together, which keeps a row and its number matched. With members 1, 4 and 7
    // in use the numbers are 1, 4, 7, and a click on row 1 selects member 4.
    w.MemberListNumbers.push_back(m);
  }
  w.MyScreenNameText = Trim(ProgramSettings.InternetScreenName);
}

void DisplayMember() {
  AddressBookWindowValues& w = AddressBookWindow;
  w.MemberText.clear();
  w.EmailText.clear();
  w.IPtext.clear();
  w.MyScreenNameText.clear();
  w.MyIpAddressText.clear();
  w.LeagueStatisticianCheck = false;
  w.AutoReportCheck = false;
  const int m = w.CurrentMemberNumber;
  if (!AddressBookMemberValid(m)) return;
  const AddressBookRecord& book = AddressBookBook();
  w.MemberText = Trim(book.MemberText[m]);
  w.EmailText = Trim(book.EmailText[m]);
  w.IPtext = Trim(book.IPText[m]);
  w.MyScreenNameText = Trim(ProgramSettings.InternetScreenName);
  w.MyIpAddressText = Trim(ProgramSettings.MyIpAddress);
  w.LeagueStatisticianCheck = book.StatisticianMember == m;
  w.AutoReportCheck = book.SendGameReports[m] == 1;
}

void AddressBookMemberClicked(int row) {
  AddressBookWindowValues& w = AddressBookWindow;
  if (row < 0 || row >= static_cast<int>(w.MemberListNumbers.size())) return;
  w.CurrentMemberNumber = w.MemberListNumbers[static_cast<std::size_t>(row)];
  DisplayMember();
}

void AddressBookAddMember() {
  AddressBookRecord& book = AddressBookBook();
  int m = 1;
  while (m <= AddressBookMemberCount && book.MemberInUse[m] != 0) ++m;
  // The search ends at 51 when no number from 1 to 50 is free; nothing has been changed by then.
  if (m > AddressBookMemberCount) {
    ShowMessage("The league address book is full!");
    return;
  }
  AddressBookWindow.CurrentMemberNumber = m;
  book.MemberInUse[m] = 1;
  book.MemberText[m] = "Noname";
  book.EmailText[m].clear();
  book.SendGameReports[m] = 0;
  DisplayMember();
  BuildMemberList();
}

void AddressBookDeleteMember() {
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (!AddressBookMemberValid(m)) {
    ShowMessage("You must highlight a member to delete!");
    return;
  }
  if (ShowMessage("Delete This Member?", "Delete This Member?", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  AddressBookRecord& book = AddressBookBook();
  book.MemberInUse[m] = 0;
  book.MemberText[m].clear();
  book.EmailText[m].clear();
  book.IPText[m].clear();
  book.SendGameReports[m] = 0;
  // Without this, the next member added under the same number would inherit the statistician's
  // role.
  if (book.StatisticianMember == m) book.StatisticianMember = 0;
  BuildMemberList();
  DisplayMember();
}

void AddressBookMemberNameEdited(const std::string& text) {
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (AddressBookMemberValid(m)) AddressBookBook().MemberText[m] = AddressBookCut(text, 70);
  BuildMemberList();
}

void AddressBookEmailEdited(const std::string& text) {
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (AddressBookMemberValid(m)) AddressBookBook().EmailText[m] = AddressBookCut(text, 70);
  BuildMemberList();
}

void AddressBookIpEdited(const std::string& text) {
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (AddressBookMemberValid(m)) AddressBookBook().IPText[m] = AddressBookCut(text, 25);
  BuildMemberList();
}

void AddressBookStatisticianChanged(bool checked) {
  AddressBookWindow.LeagueStatisticianCheck = checked;
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (!AddressBookMemberValid(m)) return;
  AddressBookRecord& book = AddressBookBook();
  // The book holds one statistician number, so checking member 3 replaces member 7. Unchecking
  // clears it only when the current member holds the role.
  if (checked)
    book.StatisticianMember = static_cast<uint8_t>(m);
  else if (book.StatisticianMember == m)
    book.StatisticianMember = 0;
}

void AddressBookAutoReportChanged(bool checked) {
  AddressBookWindow.AutoReportCheck = checked;
  const int m = AddressBookWindow.CurrentMemberNumber;
  if (AddressBookMemberValid(m)) AddressBookBook().SendGameReports[m] = checked ? 1 : 0;
}

void AddressBookScreenNameEdited(const std::string& text) {
  ProgramSettings.InternetScreenName = AddressBookCut(text, 25);
  AddressBookWindow.MyScreenNameText = ProgramSettings.InternetScreenName;
}

void AddressBookMyIpEdited(const std::string& text) {
  ProgramSettings.MyIpAddress = AddressBookCut(text, 23);
  AddressBookWindow.MyIpAddressText = ProgramSettings.MyIpAddress;
}

// The name stays in the window until AddressBookSaveChanges cuts it to 40 characters and puts it
// in the book.
void AddressBookLeagueNameEdited(const std::string& text) { AddressBookWindow.LeagueNameText = RTrim(text); }

bool AddressBookSaveChanges() {
  AddressBookWindowValues& w = AddressBookWindow;
  ProgramSettings.MyIpAddress = AddressBookCut(w.MyIpAddressText, 23);
  ProgramSettings.InternetScreenName = AddressBookCut(w.MyScreenNameText, 25);
  std::string league = RTrim(w.LeagueNameText);
  if (league.size() > 40) league.resize(40);
  AddressBookBook().LeagueName = league;
  SaveProgramSettings();
  // The result speaks for the book alone; the settings have been saved before it, whatever it
  // returns.
  return SaveAddressBook();
}

}  // namespace gv
