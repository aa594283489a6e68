#pragma once
// The internet league's address book: "FBADDRESSBOOK" in the league folder, record 1 of
// 30,000 bytes: a 12-byte header of our own, then the book (members 0 to 50).
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

inline constexpr const char* AddressBookFileName = "FBADDRESSBOOK";
inline constexpr int AddressBookMembers = 51;  // members 0 to 50
// The header written in front of the book; a reader skips whatever the first 12 bytes hold.
inline constexpr const char* AddressBookHeader = "GVADDRESSBK1";
inline constexpr int AddressBookHeaderLength = 12;

struct AddressBookRecord {
  static constexpr int RecordLength = 30000;
  static constexpr int BookLength = 8560;  // bytes of the book after the header
  Indexed<uint8_t, 0, 50> MemberInUse;
  Indexed<std::string, 0, 50> MemberText;  // names, 70 each
  Indexed<std::string, 0, 50> EmailText;   // 70 each
  Indexed<uint8_t, 0, 50> SendGameReports;  // "Send Automatic Game Reports"
  uint8_t StatisticianMember = 0;           // the "League Statistician"
  uint8_t OptionByte = 0;                   // kept as read
  std::string LeagueName;                   // 40, the league's name
  Indexed<std::string, 0, 50> IPText;       // internet addresses, 25 each
  uint8_t KeptByte = 0;

  bool operator==(const AddressBookRecord&) const = default;
};

template <class IO>
void Fields(IO& io, AddressBookRecord& r) {
  if constexpr (!IO::Reading) {
    const std::string header = AddressBookHeader;
    io.Text(0, AddressBookHeaderLength, header);
  }
  constexpr std::size_t b = AddressBookHeaderLength;
  io.U8s(b + 0, r.MemberInUse);
  io.Texts(b + 51, 70, r.MemberText);
  io.Texts(b + 3621, 70, r.EmailText);
  io.U8s(b + 7191, r.SendGameReports);
  io.U8(b + 7242, r.StatisticianMember);
  io.U8(b + 7243, r.OptionByte);
  io.Text(b + 7244, 40, r.LeagueName);
  io.Texts(b + 7284, 25, r.IPText);
  io.U8(b + 8559, r.KeptByte);
}

struct AddressBookState {
  AddressBookRecord LeagueAddressBook;
  std::string MyScreenName;  // the user's internet screen name, trimmed
  // Set once the user has been told that the address book could not be read, so a window
  // that loads it on every activation does not repeat the message.
  bool ReadFailureShown = false;
};

extern AddressBookState AddressBooks;

// Reads the league's address book and copies the trimmed InternetScreenName into
// MyScreenName. A missing file is an empty book. A league folder or file that cannot be read
// (a folder in its place, shorter than the header and the book, longer than its record) gives
// an empty book, and the user is told once; the league folder and the settings are
// left as they are.
void LoadAddressBook();
// Writes the address book and refreshes MyScreenName. False (after telling the user) when the
// file could not be written.
[[nodiscard]] bool SaveAddressBook();

}  // namespace gv
