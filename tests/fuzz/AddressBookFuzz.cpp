// Reading the league's internet address book ("FBADDRESSBOOK") as every activation of the main
// window does: the file is the one the program's own writer made of a book with a few members,
// edited by the input (see EditedFile), or the input's bytes as they are. The reader writes
// nothing and tells the user at most once.
#include <string>

#include "FuzzSupport.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

void WriteBook() {
  using namespace gv;
  Folders.LeagueFolder = fuzz::LeagueFolder;
  AddressBookRecord& b = AddressBooks.LeagueAddressBook;
  for (int m = 0; m <= 3; ++m) {
    b.MemberInUse[m] = 1;
    b.MemberText[m] = "Member " + std::to_string(m);
    b.EmailText[m] = "member" + std::to_string(m) + "@example.org";
    b.IPText[m] = "127.0.0." + std::to_string(m + 1);
    b.SendGameReports[m] = static_cast<uint8_t>(m % 2);
  }
  b.StatisticianMember = 2;
  b.LeagueName = "Fuzz League";
  if (!SaveAddressBook()) fuzz::Fail("the seed address book could not be written");
  Written() = ReadFileBytes(LeagueFilePath(AddressBookFileName)).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteBook);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  AddressBooks = AddressBookState{};
  const std::string book = fuzz::EditedFile(Written(), data, size);
  fuzz::PutLeagueFile(AddressBookFileName, book);

  HeadlessMessages& messages = UseHeadlessServices();
  messages.log.clear();
  LoadAddressBook();
  LoadAddressBook();
  GV_FUZZ_CHECK(messages.log.size() <= 1, "the address book's message was shown twice");
  GV_FUZZ_CHECK(ReadFileBytes(LeagueFilePath(AddressBookFileName)).value_or("") == book,
                "the reader changed the address book");
  return 0;
}
