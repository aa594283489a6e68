// Copies of host files and folders: every byte arrives even when the kernel moves fewer bytes
// than asked in one call, and a failure carries the system's own reason.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/HostCopy.h"
#include "platform/Paths.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

std::string Pattern(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

class HostCopyTest : public ::testing::Test {
 protected:
  void TearDown() override { LimitCopyTransfersForTests(0); }
  static fs::path At(const std::string& name) { return test::DriveC() / name; }
  static void Put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
};

// A kernel that moves a few bytes a call (as one short of memory does): the copy goes on from
// where each call stopped, through the program's own file copy and the folder copy.
TEST_F(HostCopyTest, ShortTransfersStillCopyEveryByte) {
  const std::string big = Pattern(200'003);
  struct Case {
    std::size_t limit;
    std::size_t size;
  };
  for (const Case c : {Case{1, 3000}, Case{4096, 200'003}, Case{24'576, 200'003}, Case{0, 200'003}, Case{4096, 0}}) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", " + std::to_string(c.size) + " bytes");
    const std::string bytes = big.substr(0, c.size);
    Put(At("from/A.flm"), bytes);
    Put(At("from/sub/B"), bytes + "tail");
    fs::remove_all(At("to"));
    fs::remove_all(At("tree"));
    fs::create_directories(At("to"));
    LimitCopyTransfersForTests(c.limit);
    ASSERT_TRUE(CopyFile("C:\\from\\A.flm", "C:\\to\\A.flm"));
    int error = 0;
    ASSERT_TRUE(CopyHostTree(At("from"), At("tree"), false, &error)) << std::strerror(error);
    LimitCopyTransfersForTests(0);
    EXPECT_EQ(test::ReadHostFile("to/A.flm"), bytes);
    EXPECT_EQ(test::ReadHostFile("tree/A.flm"), bytes);
    EXPECT_EQ(test::ReadHostFile("tree/sub/B"), bytes + "tail");
  }
}

// Over an existing file: replaced whole when asked (a longer old file leaves nothing behind),
// else refused with EEXIST and left as it was.
TEST_F(HostCopyTest, AnExistingTargetIsReplacedWholeOrLeftWithEexist) {
  Put(At("new"), "short");
  Put(At("old"), Pattern(10'000));
  int error = 0;
  EXPECT_FALSE(CopyHostFile(At("new"), At("old"), false, &error));
  EXPECT_EQ(error, EEXIST);
  EXPECT_EQ(test::ReadHostFile("old"), Pattern(10'000));
  ASSERT_TRUE(CopyHostFile(At("new"), At("old"), true, &error));
  EXPECT_EQ(test::ReadHostFile("old"), "short");
}

// The reason a copy failed is the system's: a missing source, a folder given as a file.
TEST_F(HostCopyTest, AFailureSaysWhy) {
  int error = 0;
  EXPECT_FALSE(CopyHostFile(At("missing"), At("to"), false, &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(fs::exists(At("to")));
  fs::create_directories(At("folder"));
  EXPECT_FALSE(CopyHostFile(At("folder"), At("to"), false, &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(fs::exists(At("to")));
}

// A folder's links stay links, and a file's permission bits go with it.
TEST_F(HostCopyTest, LinksStayLinksAndPermissionsGoAlong) {
  Put(At("from/data"), "bytes");
  ::chmod(At("from/data").c_str(), 0640);
  fs::create_symlink("data", At("from/link"));
  int error = 0;
  ASSERT_TRUE(CopyHostTree(At("from"), At("to"), false, &error));
  EXPECT_TRUE(fs::is_symlink(At("to/link")));
  EXPECT_EQ(fs::read_symlink(At("to/link")), fs::path("data"));
  struct stat st {};
  ASSERT_EQ(::stat(At("to/data").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// On a disk with no room the copy says so, with the reason the user is told.
TEST_F(HostCopyTest, OnAFullDiskTheCopySaysNoSpace) {
  test::SmallDisk disk;
  fs::create_directories(At("small"));
  ASSERT_TRUE(test::RunInChild([&] {
    if (!disk.Mount(At("small"), 64 << 10)) ::_exit(2);
    Put(At("big"), Pattern(1 << 20));
    int error = 0;
    if (CopyHostFile(At("big"), At("small/big"), false, &error) || error != ENOSPC) ::_exit(3);
  }));
}

}  // namespace
}  // namespace gv
