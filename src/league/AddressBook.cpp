#include "league/AddressBook.h"

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

AddressBookState AddressBooks;

GV_RECORD_FIELDS(AddressBookRecord)

namespace {

void RefreshScreenName() { AddressBooks.MyScreenName = Trim(ProgramSettings.InternetScreenName); }

}  // namespace

void LoadAddressBook() {
  AddressBooks.LeagueAddressBook = AddressBookRecord{};
  // No league open: its book is the empty one, and nothing is looked for.
  if (NoLeagueOpen()) return;
  // The league folder is only read here: an unusable one is never swapped for another.
  const std::string folder = EndsWith(Folders.LeagueFolder, "\\") ? Folders.LeagueFolder : Folders.LeagueFolder + "\\";
  const std::string path = folder + AddressBookFileName;
  const bool folderThere = Trim(Folders.LeagueFolder).size() >= 3 && FolderExists(folder);
  const int64_t length = FileLength(path);
  bool readable = folderThere && !FolderExists(path);
  if (readable && length > 0) {
    // A file too short to hold the book, or longer than its one record, is not one of ours.
    readable = length >= AddressBookHeaderLength + AddressBookRecord::BookLength &&
               length <= AddressBookRecord::RecordLength;
    if (readable) {
      RecordFile file(path, AddressBookRecord::RecordLength);
      readable = file.IsOpen();
      if (readable) file.ReadRecord(1, AddressBooks.LeagueAddressBook);
    }
  }
  if (!readable && !AddressBooks.ReadFailureShown) {
    AddressBooks.ReadFailureShown = true;
    ShowMessage("The address book " + path + " could not be read" + WhyNotRead(path) + ". An empty address book is used.", "Address Book",
                MsgButtons::Ok, MsgIcon::Exclamation);
  }
  ChDir(Folders.ProgramFolder);
  RefreshScreenName();
}

bool SaveAddressBook() {
  const std::string path = LeagueFilePath(AddressBookFileName);
  // A league without the file reads as the empty book, so an empty book needs no file made.
  if (AddressBooks.LeagueAddressBook == AddressBookRecord{} && !FileExists(path)) {
    RefreshScreenName();
    return true;
  }
  bool ok = false;
  ForgetFailedWrite();
  {
    // The file is whole or as it was: a first save on a full disk leaves no part of it.
    SaveTransaction save(Folders.LeagueFolder);
    {
      // A book the file already holds is not written again.
      UnchangedRecordsKept unchanged;
      RecordFile file(path, AddressBookRecord::RecordLength);
      ok = file.IsOpen() && file.WriteRecord(1, AddressBooks.LeagueAddressBook) && !file.WriteFailed() && file.Flush();
    }
    if (ok) {
      ok = save.Commit();
    } else {
      save.Rollback();
    }
    if (!ok)
      ShowMessage("The address book " + path + " could not be written" + WhyNotWritten() + ". " +
                      (save.LeftAsBefore() ? "The address book was not saved: the file is as it was."
                                           : "The address book was not saved, and the file could not be put back yet: "
                                             "that is done at the next save that finds room, or when the league is next "
                                             "opened."),
                  "Address Book", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  RefreshScreenName();
  return ok;
}

}  // namespace gv
