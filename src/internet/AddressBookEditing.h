#pragma once
// Editing the league's address book (AddressBooks.LeagueAddressBook) and the user's own
// internet name and address. The window FBADDRESSBOOK is a view of the values kept here: the
// book changes in memory as the user edits, and reaches the file only through "Save Changes";
// the next activation reads the file again.
#include <string>
#include <vector>

namespace gv {

inline constexpr int AddressBookMemberCount = 50;  // members 1 to 50

struct AddressBookWindowValues {
  int CurrentMemberNumber = 0;          // the member shown and edited, 0 none
  std::vector<std::string> MemberList;  // one row per member in use, in member order
  std::vector<int> MemberListNumbers;   // the member number of each row of MemberList
  std::string Label1;                   // "League Folder:" + the league folder
  std::string LeagueNameText;
  std::string MyScreenNameText;
  std::string MyIpAddressText;
  std::string MemberText;
  std::string EmailText;
  std::string IPtext;
  bool LeagueStatisticianCheck = false;
  bool AutoReportCheck = false;
};
extern AddressBookWindowValues AddressBookWindow;

// The window's activation: no member current, the book read from the league folder, the list
// and the user's own name and address shown.
void ActivateAddressBook();
// Refills the member list from the book (and the league name and screen name boxes).
void BuildMemberList();
// Shows member CurrentMemberNumber (all member boxes empty when none is current).
void DisplayMember();
// A row of the list (0-based) clicked.
void AddressBookMemberClicked(int row);
// "Add Member": the lowest free member number becomes "Noname"; a full book is refused.
void AddressBookAddMember();
// "Delete Member": asks first; frees the current member's number.
void AddressBookDeleteMember();
// Field edits, each taken when the user leaves the box; the member's fields change only while
// a member is current.
void AddressBookMemberNameEdited(const std::string& text);
void AddressBookEmailEdited(const std::string& text);
void AddressBookIpEdited(const std::string& text);
void AddressBookStatisticianChanged(bool checked);
void AddressBookAutoReportChanged(bool checked);
void AddressBookScreenNameEdited(const std::string& text);
void AddressBookMyIpEdited(const std::string& text);
// The league name box left.
void AddressBookLeagueNameEdited(const std::string& text);
// "Save Changes": the user's name and address and the league name from their boxes; the
// settings and the book are written. True when the book was written.
bool AddressBookSaveChanges();

}  // namespace gv
