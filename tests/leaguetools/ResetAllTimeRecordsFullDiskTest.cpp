// League Tools' "Reset League" with the all-time records ticked changes two folders: the league
// (its statistics and records) and the data tree that holds the league and the all-time record
// book. The data tree is a small file system of the test's own: filled at each of the reset's
// writes in turn, both are reset and "Reset Complete!" is said, or both are as they were (the
// all-time book with its records) and the user is told once which file could not be written and
// why; killed at each write, the next opening of the league leaves both reset or both as before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/RecordBook.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LeagueToolsWindow.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "stats/SeasonUpdate.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void EndTheResetNow() { ::_exit(0); }

class ResetAllTimeRecordsDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDiskSync(false);
    test::WriteFixtureLeague(2);
    LoadLeague();
    LoadLeagueRules();
    // An all-time book that holds records for the reset to erase.
    RecordBooks.RecordBookFolder = AllTimeRecordBookFolderOfData();
    ASSERT_TRUE(LoadRecordBook());
    for (int c = 1; c <= 40; ++c)
      for (int r = 1; r <= RecordRanks; ++r)
        RecordBooks.RecordBook[c][r] = RecordBookEntry{static_cast<int16_t>(100 + c - r), "Holder" + std::to_string(r), "AAA", "1990"};
    ASSERT_TRUE(SaveRecordBook());
    // A saved game the statistics' reset deletes, after the books are reset.
    ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "GAME1.HAL", std::string(4000, 'g')));
    dataTree_ = *MapPath(AllTimeRecordBookFolderOfData());
    bookPath_ = dataTree_ / RecordBookFileName;
    pristine_ = test::DriveC() / "data-tree-before-the-reset";
    ASSERT_TRUE(test::MountOverFolder(disk_, dataTree_, pristine_)) << "the small disk cannot be made: " << disk_.problem;
    before_ = test::ReadHostTree(dataTree_);
    bookBefore_ = test::ReadWholeHostFile(bookPath_);
    ASSERT_EQ(bookBefore_.size(), static_cast<std::size_t>(RecordBookRecords) * RecordBookEntry::RecordLength);
  }
  void TearDown() override { SetDiskSync(true); }

  static void Click() {
    LoadLeagueToolsWindow();
    for (const char* tool : {"RESETCheck", "RECORDSCheck", "AllTimeRecordsCheck", "DeleteAllInjuriesCheck"})
      LeagueToolsWindow.Form.At(tool).Checked = true;
    LeagueToolsClicked("Command2");
  }

  // The reset run whole on room enough: what the data tree is left as.
  void RunWhole() {
    ASSERT_TRUE(test::PutFilesBack(disk_, pristine_)) << disk_.problem;
    const test::ChildTold whole = test::RunInChildTelling(Click);
    ASSERT_TRUE(whole.finished);
    ASSERT_NE(whole.told.find(ResetCompleteText), std::string::npos) << whole.told;
    after_ = test::ReadHostTree(dataTree_);
    ASSERT_NE(test::ReadWholeHostFile(bookPath_), bookBefore_) << "the all-time records were not reset";
    const std::string book = test::ReadWholeHostFile(bookPath_);
    for (std::size_t at = 0; at + 2 <= book.size(); at += RecordBookEntry::RecordLength)
      ASSERT_TRUE(book[at] == 0 && book[at + 1] == 0) << "the all-time record at byte " << at << " holds a value";
    ASSERT_NE(test::TreeDifferences(before_, after_), "");
    ASSERT_TRUE(test::PutFilesBack(disk_, pristine_)) << disk_.problem;
    writes_ = test::CountWritesInChild(Click);
    ASSERT_GT(writes_, 20);
  }

  // Where the data tree stands: reset whole, as before, or neither (the differences).
  std::string Standing(const test::HostTree& left) const {
    if (left == after_) return "reset";
    if (left == before_) return "before";
    return test::TreeDifferences(before_, left);
  }

  fs::path dataTree_, bookPath_, pristine_;
  test::SmallDisk disk_;
  test::HostTree before_, after_;
  std::string bookBefore_;
  int64_t writes_ = 0;
};

TEST_F(ResetAllTimeRecordsDisk, FilledAtAnyWriteTheLeagueAndTheAllTimeBookAreResetTogetherOrKeptTogether) {
  ASSERT_NO_FATAL_FAILURE(RunWhole());
  int stopped = 0;
  const std::vector<int64_t> points = test::FillPoints(writes_);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes_);
    ASSERT_TRUE(test::PutFilesBack(disk_, pristine_)) << disk_.problem;
    const test::ChildTold o = test::RunInChildTelling([&] {
      test::FillAtWrite(disk_, n);
      Click();
    });
    ASSERT_TRUE(o.finished) << when;
    const test::HostTree left = test::ReadHostTree(dataTree_);
    const std::string standing = Standing(left);
    if (standing == "reset") {
      EXPECT_NE(o.told.find(ResetCompleteText), std::string::npos) << when << ":\n" << o.told;
      continue;
    }
    ++stopped;
    EXPECT_EQ(o.told.find(ResetCompleteText), std::string::npos) << when << ":\n" << o.told;
    EXPECT_EQ(o.messages, 2) << when << ": not one message after the question\n" << o.told;
    EXPECT_NE(o.told.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why\n" << o.told;
    if (standing == "before") {
      EXPECT_NE(o.told.find("the league is as it was before the tools ran"), std::string::npos) << when << ":\n" << o.told;
    } else {
      // A rollback the full disk did not let finish: the user is told, and the league's next
      // opening with room puts the league and the all-time book back.
      EXPECT_NE(o.told.find("could not all be put back yet"), std::string::npos)
          << when << ": the data tree is half reset, and the user was told\n" << o.told << "\n" << standing;
      ASSERT_TRUE(disk_.LeaveFree(16 << 20)) << disk_.problem;
      ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
      EXPECT_EQ(Standing(test::ReadHostTree(dataTree_)), "before") << when << ": the league opened again";
    }
    EXPECT_TRUE(test::ReadWholeHostFile(bookPath_) == bookBefore_) << when << ": the all-time records are lost";
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GE(stopped, static_cast<int64_t>(points.size()) / 2);
}

TEST_F(ResetAllTimeRecordsDisk, KilledAtAnyWriteTheNextOpeningLeavesBothResetOrBothAsBefore) {
  ASSERT_NO_FATAL_FAILURE(RunWhole());
  int leftovers = 0;
  for (const int64_t k : test::FillPoints(writes_, 25, 25)) {
    const std::string when = "killed at write " + std::to_string(k) + " of " + std::to_string(writes_);
    ASSERT_TRUE(test::PutFilesBack(disk_, pristine_, int64_t{16} << 20)) << disk_.problem;
    const bool finished = test::RunInChild([&] {
      SetWriteFaultPoint(k, EndTheResetNow);
      Click();
    });
    ASSERT_FALSE(finished) << when;
    if (Standing(test::ReadHostTree(dataTree_)) != "before") ++leftovers;
    ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
    const std::string standing = Standing(test::ReadHostTree(dataTree_));
    EXPECT_TRUE(standing == "reset" || standing == "before") << when << ": the next opening left\n" << standing;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(leftovers, 0) << "no kill left anything for the opening to settle";
}

}  // namespace
}  // namespace gv
