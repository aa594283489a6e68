/*
 * Runs LibZip against real archives on disk and compares three things: the result object, the
 * names it lists and the files left in the folder. Archives come either from Pack or from
 * MakeArchive, which drives libzip directly and so can store names and link attributes of a test's
 * choosing. A round trip goes through Pack, List and Unpack, while most other tests build an
 * archive first and unpack it into a folder that is then walked. Refusals are judged by the ok
 * flag and, in most cases, by the folder too, since an error alone would not show that nothing was
 * written.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/LibZip.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first because ofstream does not make them. An existing file is
// truncated, which lets a test write changed bytes back over an archive.
void WriteAll(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  // Binary mode keeps "\r\n" and raw bytes from being translated, so the comparisons are byte for
  // byte.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A missing file reads as an empty string, so a match with non-empty text also proves that the
// file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every name under a folder, links included, relative to it.
std::vector<std::string> Everything(const fs::path& root) {
  std::vector<std::string> names;
  // The iterator throws when root does not exist, and by default it does not descend into linked
  // folders: a link appears as one name, without what lies behind it.
  for (const auto& e : fs::recursive_directory_iterator(root))
    names.push_back(e.path().lexically_relative(root).string());
  // Directory order is unspecified. Sorting by byte value gives the fixed order the expected lists
  // are written in, such as "Sub/Notes..." before "Sub/TEAMS".
  std::sort(names.begin(), names.end());
  return names;
}

// Bytes that exercise every byte value and more than one read buffer.
std::string BinaryBytes(size_t n) {
  std::string s(n, '\0');
  // The fixed seed yields the same bytes on every run, and unsigned arithmetic wraps by
  // definition. With 32-bit unsigned the first step gives 3554416254, whose bits 16 to 23 make the
  // first byte 0xDC.
  unsigned x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 16);
  }
  return s;
}

// An archive built entry by entry with libzip itself, as any packer (or an attacker) could.
struct RawEntry {
  std::string name;
  std::string bytes;
  bool link = false;  // stored as a Unix symbolic link whose target is `bytes`
};

// An ASSERT in here ends only this helper, not the calling test, though the failure is still
// recorded.
void MakeArchive(const fs::path& zipPath, const std::vector<RawEntry>& entries) {
  int code = 0;
  zip_t* za = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(za, nullptr);
  for (const RawEntry& e : entries) {
    // The last argument 0 leaves the buffer owned by the caller. libzip reads it only in
    // zip_close, so `entries` must stay alive and unchanged until then.
    zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
    ASSERT_NE(src, nullptr);
    // A successful add hands the source over to the archive. Without the overwrite flag an exact
    // duplicate name fails, but names that differ in case are separate entries.
    const zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(za);
    if (e.link) {
      // Octal 0120777 is the Unix symbolic link type with permissions 0777. The Unix mode sits in
      // the upper 16 bits of the external attributes, hence the shift, and the unsigned type keeps
      // 0xA1FF0000 in range.
      const zip_uint32_t linkMode = 0120777;
      ASSERT_EQ(
          zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, linkMode << 16), 0);
    }
  }
  // The archive is written to disk here, so failures to write it show up at this call.
  ASSERT_EQ(zip_close(za), 0);
}

class LibZipTest : public ::testing::Test {
 protected:
  fs::path root = test::DriveC();
  LibZip zip;
};

TEST_F(LibZipTest, PackedFilesComeBackWithTheSameBytesUnderTheirRelativeNames) {
  const fs::path league = root / "league";
  // Large enough to need several reads. The notes file adds CR LF line ends and a non-ASCII name.
  const std::string teams = BinaryBytes(200000);
  const std::string notes = "Notes\r\nline two\r\n";
  WriteAll(league / "Sub" / "TEAMS", teams);
  WriteAll(league / "Sub" / "Notes Zo\u00eb.txt", notes);
  const fs::path archive = root / "pack.zip";

  const ZipResult packed = zip.Pack(
      archive.string(), {(league / "Sub" / "TEAMS").string(), (league / "Sub" / "Notes Zo\u00eb.txt").string()},
      league.string());
  ASSERT_TRUE(packed.ok) << packed.error;
  const std::vector<std::string> names{"Sub/TEAMS", "Sub/Notes Zo\u00eb.txt"};
  // Both lists keep the order given to Pack, TEAMS first, unlike the sorted list from Everything.
  EXPECT_EQ(packed.files, names);
  EXPECT_EQ(zip.List(archive.string()), names);

  const fs::path elsewhere = root / "elsewhere" / "league";
  const ZipResult unpacked = zip.Unpack(archive.string(), elsewhere.string());
  ASSERT_TRUE(unpacked.ok) << unpacked.error;
  EXPECT_EQ(ReadAll(elsewhere / "Sub" / "TEAMS"), teams);
  EXPECT_EQ(ReadAll(elsewhere / "Sub" / "Notes Zo\u00eb.txt"), notes);
  EXPECT_EQ(Everything(elsewhere), (std::vector<std::string>{"Sub", "Sub/Notes Zo\u00eb.txt", "Sub/TEAMS"}));
  ASSERT_EQ(unpacked.files.size(), 2u);
  // The unpacked list holds paths on disk rather than entry names. Comparing with equivalent tests
  // for the same file, whatever the spelling of the path.
  EXPECT_TRUE(fs::equivalent(unpacked.files[0], elsewhere / "Sub" / "TEAMS"));
}

TEST_F(LibZipTest, ASaveJournalInAnArchiveIsNeverUnpacked) {
  const fs::path archive = root / "season.zip";
  // The journal name appears in upper case at the top and in lower case inside a folder. Either
  // one is skipped without failing the archive, so TEAMS still arrives.
  MakeArchive(archive, {{"TEAMS", "teams"}, {"GRIDVANE-SAVE.JOURNAL", "GVJOURN2 forged"},
                        {"Sub/gridvane-save.journal", "forged too"}});
  for (const bool flat : {false, true}) {
    const fs::path dest = root / (flat ? "flat" : "tree");
    const ZipResult r = flat ? zip.UnpackFlat(archive.string(), dest.string()) : zip.Unpack(archive.string(), dest.string());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ReadAll(dest / "TEAMS"), "teams");
    for (const std::string& name : Everything(dest))
      EXPECT_EQ(name.find("journal"), std::string::npos) << name;
    EXPECT_EQ(r.files.size(), 1u);
  }
}

TEST_F(LibZipTest, PackRefusesFilesOutsideTheBaseFolderOrMissingAndKeepsTheOldArchive) {
  WriteAll(root / "league" / "TEAMS", "teams");
  WriteAll(root / "other" / "CITY", "city");
  const fs::path archive = root / "pack.zip";
  MakeArchive(archive, {{"old.txt", "old"}});

  // The acceptable file comes first, so a Pack that replaced the archive before checking every
  // input would lose old.txt.
  const ZipResult outside =
      zip.Pack(archive.string(), {(root / "league" / "TEAMS").string(), (root / "other" / "CITY").string()},
               (root / "league").string());
  EXPECT_FALSE(outside.ok);
  EXPECT_FALSE(outside.error.empty());

  // GONE lies under the base folder but was never created, so its absence is the only ground for
  // refusal.
  const ZipResult missing =
      zip.Pack(archive.string(), {(root / "league" / "TEAMS").string(), (root / "league" / "GONE").string()},
               (root / "league").string());
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_EQ(zip.List(archive.string()), std::vector<std::string>{"old.txt"});
}

TEST_F(LibZipTest, FolderEntriesAreCreated) {
  const fs::path archive = root / "media.zip";
  {
    int code = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    ASSERT_GE(zip_dir_add(za, "PlayerPhotos", 0), 0);
    // Sounds has no entry of its own, so unpacking has to create the parent as well.
    ASSERT_GE(zip_dir_add(za, "Sounds/Crowd", 0), 0);
    ASSERT_EQ(zip_close(za), 0);
  }
  const ZipResult r = zip.Unpack(archive.string(), (root / "data").string());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(fs::is_directory(root / "data" / "PlayerPhotos"));
  EXPECT_TRUE(fs::is_directory(root / "data" / "Sounds" / "Crowd"));
}

TEST_F(LibZipTest, UnpackingOverAFolderReplacesFilesWhoseNamesDifferOnlyInCase) {
  const fs::path dest = root / "league";
  WriteAll(dest / "TEAMS", "old teams");
  WriteAll(dest / "Sub" / "CITY", "old city");
  const fs::path archive = root / "league.zip";
  MakeArchive(archive, {{"teams", "new teams"}, {"SUB/city", "new city"}, {"sub/Extra", "extra"}});

  const ZipResult r = zip.Unpack(archive.string(), dest.string());
  ASSERT_TRUE(r.ok) << r.error;
  // Names already on disk keep their spelling: "SUB/city" lands in Sub/CITY, and "sub/Extra" joins
  // the same folder. Matching by exact case would leave extra folders in this list.
  EXPECT_EQ(Everything(dest), (std::vector<std::string>{"Sub", "Sub/CITY", "Sub/Extra", "TEAMS"}));
  EXPECT_EQ(ReadAll(dest / "TEAMS"), "new teams");
  EXPECT_EQ(ReadAll(dest / "Sub" / "CITY"), "new city");
}

TEST_F(LibZipTest, EntriesDifferingOnlyInCaseShareOneNewFolder) {
  const fs::path archive = root / "league.zip";
  MakeArchive(archive, {{"Photos/a.jpg", "a"}, {"PHOTOS/b.jpg", "b"}});
  const ZipResult r = zip.Unpack(archive.string(), (root / "dest").string());
  ASSERT_TRUE(r.ok) << r.error;
  // The first entry fixes the spelling of the new folder, and PHOTOS/b.jpg then goes into Photos.
  EXPECT_EQ(Everything(root / "dest"), (std::vector<std::string>{"Photos", "Photos/a.jpg", "Photos/b.jpg"}));
}

struct HostileCase {
  const char* what;
  RawEntry entry;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.what; }

class UnpackRefusal : public LibZipTest, public ::testing::WithParamInterface<HostileCase> {};

// The hostile entry follows a harmless one: nothing at all may be written, not even the
// harmless file or the destination folder.
TEST_P(UnpackRefusal, RefusesTheWholeArchiveAndWritesNothing) {
  // dest lies one level below box, so "../evil" and "a/../../evil" would both end up as box/evil,
  // where the walk over box finds them. The archive stays outside box to keep that walk empty.
  const fs::path box = root / "box";
  fs::create_directories(box);
  RawEntry hostile = GetParam().entry;
  // Parameters are built before the test has a root, so "@abs" stands in for an absolute path that
  // can only be formed here.
  if (hostile.name == "@abs") hostile.name = (box / "abs-evil").string();
  const fs::path archive = root / "hostile.zip";
  MakeArchive(archive, {{"good.txt", "fine"}, {"Sub/", ""}, hostile});

  const ZipResult r = zip.Unpack(archive.string(), (box / "dest").string());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.files.empty());
  EXPECT_TRUE(Everything(box).empty()) << "written: " << ::testing::PrintToString(Everything(box));
  EXPECT_FALSE(fs::exists(root / "evil"));
  EXPECT_FALSE(fs::exists("/abs/evil"));
}

// Backslash and drive-letter names are ordinary file names where only "/" separates folders, so
// they must be refused by their text. For the links, the second string is the target.
INSTANTIATE_TEST_SUITE_P(HostileEntries, UnpackRefusal,
                         ::testing::Values(HostileCase{"ParentName", {"../evil", "x"}},
                                           HostileCase{"AbsoluteName", {"/abs/evil", "x"}},
                                           HostileCase{"AbsoluteNameInsideTheTestFolder", {"@abs", "x"}},
                                           HostileCase{"ClimbsOutPastASubfolder", {"a/../../evil", "x"}},
                                           HostileCase{"BackslashParentName", {"..\\evil", "x"}},
                                           HostileCase{"DriveLetterName", {"C:\\evil", "x"}},
                                           HostileCase{"SymbolicLink", {"link", "../..", true}},
                                           HostileCase{"SymbolicLinkToAFile", {"passwd", "/etc/passwd", true}}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                           return std::string(info.param.what);
                         });

TEST_F(LibZipTest, RefusesAnEntryThatALinkAlreadyInTheFolderWouldCarryOutside) {
  const fs::path dest = root / "dest";
  const fs::path outside = root / "outside";
  fs::create_directories(dest);
  fs::create_directories(outside);
  // The entry's OUT matches this link only when case is ignored, so the link check has to use the
  // same name matching as the unpacking.
  fs::create_directory_symlink(outside, dest / "out");
  const fs::path archive = root / "hostile.zip";
  MakeArchive(archive, {{"good.txt", "fine"}, {"OUT/evil", "x"}});

  const ZipResult r = zip.Unpack(archive.string(), dest.string());
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(Everything(outside).empty());
  EXPECT_EQ(Everything(dest), std::vector<std::string>{"out"});
}

// Damaged data shows only as an entry is read, after the entries before it were read: the
// folder is left as it was all the same (its own files unreplaced, no file or folder added).
TEST_F(LibZipTest, AnEntryWhoseDataIsDamagedLeavesTheFolderAsItWas) {
  const fs::path archive = root / "damaged.zip";
  MakeArchive(archive, {{"first.txt", "new first"}, {"Sub/second.bin", BinaryBytes(5000)}});
  std::string bytes = ReadAll(archive);
  const std::size_t name = bytes.find("Sub/second.bin");
  ASSERT_NE(name, std::string::npos);
  // The first match is the name in the entry's local header, ahead of the central directory. The
  // name takes 14 bytes, so the flipped range starts 26 bytes past its end. Inverting the bits
  // changes each of the 20 bytes, while the directory at the end still lists both entries.
  for (std::size_t at = name + 40; at < name + 60; ++at) bytes[at] = static_cast<char>(~bytes[at]);
  WriteAll(archive, bytes);
  const fs::path dest = root / "dest";
  WriteAll(dest / "first.txt", "old first");

  // Both passes share dest, which works because the first must leave it exactly as it was.
  for (bool flat : {false, true}) {
    const ZipResult r = flat ? zip.UnpackFlat(archive.string(), dest.string()) : zip.Unpack(archive.string(), dest.string());
    EXPECT_FALSE(r.ok) << flat;
    EXPECT_NE(r.error.find("second.bin"), std::string::npos) << r.error;
    EXPECT_TRUE(r.files.empty());
    EXPECT_EQ(Everything(dest), std::vector<std::string>{"first.txt"}) << flat;
    EXPECT_EQ(ReadAll(dest / "first.txt"), "old first");
  }
}

TEST_F(LibZipTest, ADamagedOrMissingArchiveIsAnErrorNotACrash) {
  // The text begins with a ZIP local header signature but has no valid structure after it.
  WriteAll(root / "broken.zip", "PK\x03\x04 this is not an archive");
  const ZipResult broken = zip.Unpack((root / "broken.zip").string(), (root / "dest").string());
  EXPECT_FALSE(broken.ok);
  EXPECT_FALSE(broken.error.empty());
  EXPECT_TRUE(zip.List((root / "broken.zip").string()).empty());

  const ZipResult missing = zip.Unpack((root / "none.zip").string(), (root / "dest").string());
  EXPECT_FALSE(missing.ok);
  // Both failed calls named this folder, so neither may have created it.
  EXPECT_FALSE(fs::exists(root / "dest"));
}

}  // namespace
}  // namespace gv
