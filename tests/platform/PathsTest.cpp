#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileStamp.h"
#include "platform/FolderMappings.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

TEST(Paths, SpellingsOfOneFolderReachTheSameFolder) {
  fs::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/X");
  const std::string spellings[] = {
      "C:\\tolvenmark-data\\football\\Seasons\\X\\",
      "c:\\TOLVENMARK-DATA\\\\football\\seasons\\x",
      "C:/tolvenmark-data/football/Seasons/X",
      "\\tolvenmark-data\\football\\Seasons\\X",
      "C:\\tolvenmark-data\\football\\Seasons\\Other\\..\\X\\",
  };
  const fs::path expected = test::DriveC() / "tolvenmark-data/football/Seasons/X";
  for (const std::string& s : spellings) {
    auto p = MapPath(s);
    ASSERT_TRUE(p) << s;
    EXPECT_EQ(fs::weakly_canonical(*p), fs::weakly_canonical(expected)) << s;
    EXPECT_TRUE(FolderExists(s)) << s;
  }
}

TEST(Paths, ExistingNameIsFoundInAnotherLetterCase) {
  test::WriteHostFile("league/FbGamePlan", "abc");
  EXPECT_TRUE(FileExists("C:\\league\\FbGameplan"));
  EXPECT_EQ(ReadFileBytes("C:\\LEAGUE\\fbgameplan").value_or(""), "abc");
  EXPECT_EQ(MapPath("C:\\league\\FbGameplan")->filename(), "FbGamePlan");
}

TEST(Paths, NewFileIsCreatedWithTheNameAsWritten) {
  fs::create_directories(test::DriveC() / "league");
  ASSERT_TRUE(WriteFileBytes("C:\\LEAGUE\\NewFile.Dat", "x"));
  EXPECT_TRUE(fs::exists(test::DriveC() / "league/NewFile.Dat"));
  EXPECT_FALSE(fs::exists(test::DriveC() / "LEAGUE"));
}

// ---- Folders kept for the run ----

TEST(Paths, AFolderMadeAfterALookupIsFound) {
  fs::create_directories(test::DriveC() / "league");
  // Looked up before the folder is there: the names as written.
  EXPECT_EQ(*MapPath("C:\\league\\Boxes\\G1.box"), test::DriveC() / "league/Boxes/G1.box");
  EXPECT_FALSE(FolderExists("C:\\league\\Boxes"));
  ASSERT_TRUE(MakeFolder("C:\\league\\boxes"));
  EXPECT_TRUE(FolderExists("C:\\LEAGUE\\BOXES"));
  EXPECT_EQ(*MapPath("C:\\league\\Boxes\\G1.box"), test::DriveC() / "league/boxes/G1.box");
  ASSERT_TRUE(WriteFileBytes("C:\\league\\Boxes\\G1.box", "x"));
  EXPECT_EQ(test::ReadHostFile("league/boxes/G1.box"), "x");
  // A folder made below a folder already found is found too.
  ASSERT_TRUE(MakeFolder("C:\\league\\boxes\\Week1"));
  ASSERT_TRUE(WriteFileBytes("C:\\League\\Boxes\\week1\\G2.box", "y"));
  EXPECT_EQ(test::ReadHostFile("league/boxes/Week1/G2.box"), "y");
}

TEST(Paths, AFolderChangedBehindTheProgramsBackIsSearchedForAgain) {
  test::WriteHostFile("Teams/roster", "one");
  EXPECT_EQ(ReadFileBytes("C:\\teams\\ROSTER").value_or(""), "one");
  // Renamed outside the program: the folder it was found at is gone.
  fs::rename(test::DriveC() / "Teams", test::DriveC() / "TEAMS");
  EXPECT_EQ(ReadFileBytes("C:\\teams\\ROSTER").value_or(""), "one");
  EXPECT_EQ(MapPath("C:\\teams\\roster")->parent_path().filename(), "TEAMS");
  // A file added to it later, in another letter case, is found in it.
  test::WriteHostFile("TEAMS/Depth", "two");
  EXPECT_EQ(ReadFileBytes("C:\\teams\\depth").value_or(""), "two");
  // A name not there is new, made as written in the folder found.
  EXPECT_EQ(*MapPath("C:\\teams\\New.dat"), test::DriveC() / "TEAMS/New.dat");
}

TEST(Paths, AKeptFolderBelongsToTheDriveItWasFoundOn) {
  const fs::path first = test::DriveC() / "drive-one";
  const fs::path second = test::DriveC() / "drive-two";
  fs::create_directories(first / "League");
  fs::create_directories(second / "LEAGUE");
  test::WriteHostFile("drive-one/League/f", "first");
  test::WriteHostFile("drive-two/LEAGUE/f", "second");
  ::setenv("GRIDVANE_DRIVE_R", first.c_str(), 1);
  EXPECT_EQ(ReadFileBytes("R:\\league\\f").value_or(""), "first");
  ::setenv("GRIDVANE_DRIVE_R", second.c_str(), 1);
  EXPECT_EQ(ReadFileBytes("R:\\league\\f").value_or(""), "second");
  // Back on the first root, its folder is found there again, not the one kept for the second.
  ::setenv("GRIDVANE_DRIVE_R", first.c_str(), 1);
  EXPECT_EQ(ReadFileBytes("R:\\league\\f").value_or(""), "first");
  ::unsetenv("GRIDVANE_DRIVE_R");
  EXPECT_FALSE(ReadFileBytes("R:\\league\\f").has_value());
}

// Drive C's root comes from its own variable, else GRIDVANE_DRIVE (whose name begins the
// other's), else HOME: a folder kept under one of them is not taken under another.
TEST(Paths, AKeptFolderOfDriveCBelongsToTheVariablesItWasFoundUnder) {
  const fs::path drive = test::DriveC();
  const fs::path one = drive / "c-one", two = drive / "c-two";
  fs::create_directories(one / "League");
  fs::create_directories(two / "LEAGUE");
  test::WriteHostFile("c-one/League/f", "one");
  test::WriteHostFile("c-two/LEAGUE/f", "two");
  struct RestoreDrive {
    std::string drive;
    ~RestoreDrive() {
      ::unsetenv("GRIDVANE_DRIVE_C");
      ::setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
    }
  } restore{drive.string()};
  struct Case {
    const char* what;
    const char* ownRoot;    // GRIDVANE_DRIVE_C (nullptr: not set)
    const char* driveRoot;  // GRIDVANE_DRIVE
    const char* read;
  };
  const Case cases[] = {
      {"GRIDVANE_DRIVE", nullptr, "c-one", "one"},
      {"GRIDVANE_DRIVE changed", nullptr, "c-two", "two"},
      {"the drive's own variable first", "c-one", "c-two", "one"},
      {"the drive's own variable changed", "c-two", "c-two", "two"},
      {"the drive's own variable gone", nullptr, "c-one", "one"},
  };
  for (const Case& c : cases) {
    if (c.ownRoot) {
      ::setenv("GRIDVANE_DRIVE_C", (drive / c.ownRoot).c_str(), 1);
    } else {
      ::unsetenv("GRIDVANE_DRIVE_C");
    }
    ::setenv("GRIDVANE_DRIVE", (drive / c.driveRoot).c_str(), 1);
    EXPECT_EQ(ReadFileBytes("C:\\league\\f").value_or(""), c.read) << c.what;
  }
}

// The settings a drive's kept folders stand under are read in one pass over the environment:
// they are the four variables as getenv finds them (the first entry of a name counts), over
// environments with names that only begin like them, another drive's variable, repeats and
// empty values.
TEST(Paths, DriveSettingsAreTheVariablesAsGetenvFindsThem) {
  auto byGetenv = [](char letter) {
    std::string text;
    const std::string own = std::string("GRIDVANE_DRIVE_") + letter;
    for (const char* name : {own.c_str(), "GRIDVANE_DRIVE", "HOME", "XDG_DATA_HOME"}) {
      if (const char* v = std::getenv(name)) text += v;
      text += '\n';
    }
    return text;
  };
  const std::vector<std::vector<const char*>> environments = {
      {},
      {"HOME=/home/a"},
      {"GRIDVANE_DRIVE=/d", "HOME=/h", "GRIDVANE_DRIVE_C=/c"},
      {"GRIDVANE_DRIVE_D=/other", "GRIDVANE_DRIVE_CC=/two", "GRIDVANE_DRIVEX=/x", "HOMER=/no", "HOM=/no", "H=",
       "G=", "GRIDVANE_DRIVE_=/none", "GRIDVANE_DRIVE_c=/lower"},
      {"HOME=/first", "HOME=/second", "GRIDVANE_DRIVE_C=/one", "GRIDVANE_DRIVE_C=/two", "GRIDVANE_DRIVE=",
       "GRIDVANE_DRIVE=/later"},
      {"GRIDVANE_DRIVE_C=", "HOME=", "PATH=/bin"},
      {"GRIDVANE_DRIVE", "HOME", "GRIDVANE_DRIVE_C", "HOME=/after-a-name-alone"},
      {"XDG_DATA_HOME=/data", "HOME=/h"},
      {"XDG_DATA_HOME=", "XDG_DATA_HOME=/later", "XDG_DATA_HOMES=/no", "XDG_DATA=/no", "X=", "XDG_DATA_HOME"},
  };
  char** const saved = environ;
  for (const auto& environment : environments) {
    std::vector<char*> entries;
    for (const char* e : environment) entries.push_back(const_cast<char*>(e));
    entries.push_back(nullptr);
    environ = entries.data();
    for (const char letter : {'C', 'D', 'Z'}) {
      std::string settings = "left over";
      DriveSettingsNow(settings, letter);
      const std::string expected = byGetenv(letter);
      environ = saved;
      ASSERT_EQ(settings, expected) << "drive " << letter << ", environment of " << environment.size();
      environ = entries.data();
    }
  }
  environ = saved;
}

// Without GRIDVANE_DRIVE, drive C: is "gridvane" in the user's data folder, made when first
// asked for: XDG_DATA_HOME when it names an absolute folder, else ~/.local/share. Nothing
// goes into the home folder itself.
TEST(Paths, WithoutAFolderNamedDriveCIsTheProgramsFolderInTheUsersDataFolder) {
  const fs::path drive = test::DriveC();
  const fs::path home = drive / "home";
  fs::create_directories(home);
  struct RestoreEnvironment {
    std::string drive;
    std::optional<std::string> home, data;
    ~RestoreEnvironment() {
      ::setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
      home ? (void)::setenv("HOME", home->c_str(), 1) : (void)::unsetenv("HOME");
      data ? (void)::setenv("XDG_DATA_HOME", data->c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME");
    }
  } restore{drive.string(), std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt,
            std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME")) : std::nullopt};
  ::unsetenv("GRIDVANE_DRIVE");
  ::setenv("HOME", home.c_str(), 1);
  struct Case {
    const char* what;
    std::optional<std::string> data;  // XDG_DATA_HOME (nothing: not set)
    fs::path expected;
  };
  const Case cases[] = {
      {"no data folder named", std::nullopt, home / ".local/share/gridvane"},
      {"an empty data folder", "", home / ".local/share/gridvane"},
      {"a relative data folder is passed over", "relative/data", home / ".local/share/gridvane"},
      {"the data folder named", (drive / "xdg-data").string(), drive / "xdg-data/gridvane"},
  };
  for (const Case& c : cases) {
    fs::remove_all(home / ".local");
    fs::remove_all(drive / "xdg-data");
    c.data ? (void)::setenv("XDG_DATA_HOME", c.data->c_str(), 1) : (void)::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DriveRoot('C'), c.expected) << c.what;
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.what;
    ASSERT_TRUE(MakeFolder("C:\\.gridvane")) << c.what;
    ASSERT_TRUE(WriteFileBytes("C:\\.gridvane\\f", "x")) << c.what;
    EXPECT_TRUE(fs::exists(c.expected / ".gridvane/f")) << c.what;
    std::vector<std::string> inHome;
    for (const auto& entry : fs::directory_iterator(home)) inHome.push_back(entry.path().filename().string());
    EXPECT_EQ(inHome, (c.data && c.data->starts_with('/') ? std::vector<std::string>{} : std::vector<std::string>{".local"}))
        << c.what;
  }
  // Another drive letter still needs its own variable.
  EXPECT_FALSE(DriveRoot('D').has_value());
}

TEST(Paths, ANameInAKeptFolderIsSpelledAsOnDisk) {
  test::WriteHostFile("kept/Plain.dat", "1");
  test::WriteHostFile("kept/Caf\xC3\xA9.txt", "2");
  const std::string folder = (test::DriveC() / "kept").native();
  const struct {
    const char* asked;
    std::string expected;
  } cases[] = {
      {"C:\\kept\\Plain.dat", folder + "/Plain.dat"},
      {"C:\\KEPT\\plain.DAT", folder + "/Plain.dat"},
      {"C:\\kept\\caf\xE9.TXT", folder + "/Caf\xC3\xA9.txt"},
      {"C:\\kept\\Caf\xE9.txt", folder + "/Caf\xC3\xA9.txt"},
      // Not on disk: the name as written, in the host's spelling.
      {"C:\\kept\\Ni\xF1o.dat", folder + "/Ni\xC3\xB1o.dat"},
  };
  // The first pass finds the folder, the second answers from the folder kept.
  for (int pass : {1, 2})
    for (const auto& c : cases) {
      const auto p = MapPath(c.asked);
      ASSERT_TRUE(p) << c.asked;
      EXPECT_EQ(p->native(), c.expected) << c.asked << " pass " << pass;
    }
  // A drive root written with a final separator joins its names with one separator.
  test::WriteHostFile("root-slash/League/f", "x");
  const std::string root = (test::DriveC() / "root-slash").native();
  ::setenv("GRIDVANE_DRIVE_R", (root + "/").c_str(), 1);
  for (int pass : {1, 2}) {
    const auto p = MapPath("R:\\league\\F");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->native(), root + "/League/f") << "pass " << pass;
  }
  ::unsetenv("GRIDVANE_DRIVE_R");
}

// ---- Names in a kept folder, tried as written first ----

// What each file call finds at a program path: the calls that try a name in a kept folder as
// written must still find a file that is now spelled otherwise on disk, or is gone.
struct FileCallsSee {
  bool exists;
  int64_t length;
  std::string bytes;
  bool stamped;
  int64_t records;
};

FileCallsSee SeeThroughEveryCall(const std::string& winPath) {
  RecordFile file(winPath, 1);
  return {FileExists(winPath), FileLength(winPath), ReadFileBytes(winPath).value_or("<none>"),
          StampFile(winPath).Exists, file.CountRecords()};
}

TEST(Paths, ANameFoundOnceIsLookedForAgainWhenItChangesOnDisk) {
  test::WriteHostFile("league/Teams", "abc");
  const std::string path = "C:\\league\\Teams";
  const fs::path host = test::DriveC() / "league";
  const struct {
    const char* change;
    void (*apply)(const fs::path&);
    const char* onDisk;  // where the file stands afterwards (nothing: gone)
    std::string bytes;
  } cases[] = {
      {"left as it is", [](const fs::path&) {}, "Teams", "abc"},
      {"renamed to another letter case", [](const fs::path& f) { fs::rename(f / "Teams", f / "TEAMS"); }, "TEAMS",
       "abc"},
      {"rewritten under a third case",
       [](const fs::path& f) {
         fs::rename(f / "TEAMS", f / "teams");
         test::WriteHostFile("league/teams", "longer");
       },
       "teams", "longer"},
      {"deleted", [](const fs::path& f) { fs::remove(f / "teams"); }, nullptr, "<none>"},
      {"made again as written", [](const fs::path&) { test::WriteHostFile("league/Teams", "back"); }, "Teams",
       "back"},
  };
  for (const auto& c : cases) {
    c.apply(host);
    const FileCallsSee seen = SeeThroughEveryCall(path);
    const bool there = c.onDisk != nullptr;
    EXPECT_EQ(seen.exists, there) << c.change;
    EXPECT_EQ(seen.length, there ? static_cast<int64_t>(c.bytes.size()) : -1) << c.change;
    EXPECT_EQ(seen.bytes, c.bytes) << c.change;
    EXPECT_EQ(seen.stamped, there) << c.change;
    EXPECT_EQ(seen.records, there ? static_cast<int64_t>(c.bytes.size()) : 0) << c.change;
    if (there) EXPECT_EQ(MapPath(path)->filename(), c.onDisk) << c.change;
  }
}

int64_t SettledFolderClockNow = 0;
int64_t SettledFolderClock() { return SettledFolderClockNow; }

// A name not on disk as written is looked for among the names of its folder, which are read
// once and kept while the folder's stamp stands. Here the stamp is settled (the folder's times
// lie long ago for the clock the rule reads), so only a change of the folder can have the
// names read again.
TEST(Paths, AKeptReadingOfAFolderIsReadAgainWhenItsNamesChange) {
  const fs::path folder = test::DriveC() / "parks";
  const struct {
    const char* change;
    const char* before;  // a file in the folder before the first look (nothing: none)
    const char* lookFor;
    void (*apply)(const fs::path&);
    const char* onDisk;  // what the name finds afterwards
  } cases[] = {
      {"made in another letter case behind the program's back", nullptr, "fbparks",
       [](const fs::path&) { test::WriteHostFile("parks/FBPARKS", "x"); }, "FBPARKS"},
      {"made in another letter case by the program", nullptr, "fbparks",
       [](const fs::path&) { ASSERT_TRUE(WriteFileBytes("C:\\parks\\FbParks", "x")); }, "FbParks"},
      {"renamed to a third letter case", "Parks", "PARKS",
       [](const fs::path& f) { fs::rename(f / "Parks", f / "pARKS"); }, "pARKS"},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    test::WriteHostFile("parks/Other", "o");
    if (c.before) test::WriteHostFile(std::string("parks/") + c.before, "b");
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    SettledFolderClockNow = StampHostFolder(folder.c_str()).ChangedNs + 60'000'000'000;
    SetFileStampClockForTests(SettledFolderClock);
    ASSERT_TRUE(StampHostFolder(folder.c_str()).Settled) << c.change;
    const std::string path = std::string("C:\\parks\\") + c.lookFor;
    EXPECT_EQ(FileExists(path), c.before != nullptr) << c.change;
    c.apply(folder);
    EXPECT_TRUE(FileExists(path)) << c.change;
    const auto host = MapPath(path);
    ASSERT_TRUE(host.has_value()) << c.change;
    EXPECT_EQ(host->filename(), c.onDisk) << c.change;
    SetFileStampClockForTests(nullptr);
  }
}

// The write probe of a folder leaves the folder as it found it: no name in it and its times
// untouched, so a kept listing of it still stands afterwards. A missing folder or a file in
// its place is not a folder the program may write in.
TEST(Paths, AWriteProbeLeavesTheFolderAndItsTimesAsTheyWere) {
  const fs::path folder = test::DriveC() / "probed";
  fs::create_directories(folder);
  test::WriteHostFile("probed/Other", "o");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(folder, old);
  const FileStamp before = StampHostFolder(folder.c_str());
  EXPECT_TRUE(FolderWritable("C:\\probed"));
  EXPECT_EQ(fs::last_write_time(folder), old);
  EXPECT_EQ(StampHostFolder(folder.c_str()).ChangedNs, before.ChangedNs);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Other"});
  EXPECT_FALSE(FolderWritable("C:\\probed\\Other"));
  EXPECT_FALSE(FolderWritable("C:\\nowhere"));
}

// Acts on the file system as another, unprivileged user for the scope's life (the thread's
// file-system user, as under root a folder's modes bind nobody).
class ActAsNobody {
 public:
  ActAsNobody() {
    ::setfsgid(65534);
    ::setfsuid(65534);
  }
  ~ActAsNobody() {
    ::setfsuid(0);
    ::setfsgid(0);
  }
  ActAsNobody(const ActAsNobody&) = delete;
  ActAsNobody& operator=(const ActAsNobody&) = delete;
};

// An access list giving user 65534 every right on a folder whose modes give others only
// reading and searching; its mask keeps the group's modes as they are (rwx), so the folder's
// modes do not change with it.
std::string AccessListLettingNobodyWrite() {
  std::string acl;
  auto put32 = [&acl](uint32_t v) {
    for (int i = 0; i < 4; ++i) acl.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto entry = [&](uint16_t tag, uint16_t perm, uint32_t id) {
    put32(static_cast<uint32_t>(tag) | (static_cast<uint32_t>(perm) << 16));
    put32(id);
  };
  put32(2);                         // version
  entry(0x01, 7, 0xFFFFFFFF);       // owner rwx
  entry(0x02, 7, 65534);            // user 65534 rwx
  entry(0x04, 7, 0xFFFFFFFF);       // owning group rwx
  entry(0x10, 7, 0xFFFFFFFF);       // mask rwx
  entry(0x20, 5, 0xFFFFFFFF);       // others r-x
  return acl;
}

// The write probe makes a file only when something that decides whether the folder takes one
// may have changed since a probe that made one: names coming and going in the folder (which
// move its times every game) do not probe again; new modes, another folder under the name, an
// access list taken away, or another file-system user do, and a failed probe is never kept.
TEST(Paths, TheWriteProbeRunsAgainOnlyWhenTheFolderOrItsRightsChanged) {
  const fs::path folder = test::DriveC() / "rights";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
  const std::string path = "C:\\rights";
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool probes;
    bool writable;
  };
  const std::vector<Step> steps = {
      {"first look", [] {}, true, true},
      {"nothing changed", [] {}, false, true},
      {"a file made in it",
       [] { test::WriteHostFile("rights/Box", "b"); }, false, true},
      {"a file removed from it", [&] { fs::remove(folder / "Box"); }, false, true},
      {"its times set back",
       [&] { fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(24)); }, false,
       true},
      {"modes narrowed but still its owner's",
       [&] { fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace); }, true, true},
      {"the same modes again", [] {}, false, true},
      {"modes taken from its owner",
       [&] {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
       },
       true, ::geteuid() == 0},
      {"modes given back",
       [&] { fs::permissions(folder, fs::perms::all, fs::perm_options::replace); }, true, true},
      {"another folder under the name",
       [&] {
         fs::remove_all(folder);
         fs::create_directories(folder);
         fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
       },
       true, true},
      {"unchanged after the new folder", [] {}, false, true},
  };
  for (const Step& step : steps) {
    step.apply();
    const int before = FolderWriteProbesForTests();
    EXPECT_EQ(FolderWritable(path), step.writable) << step.change;
    EXPECT_EQ(FolderWriteProbesForTests() - before, step.probes ? 1 : 0) << step.change;
  }
  // An unwritable answer is looked for again each time, and a folder that is gone is none.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  if (::geteuid() != 0) {
    for (int i = 0; i < 2; ++i) {
      const int before = FolderWriteProbesForTests();
      EXPECT_FALSE(FolderWritable(path));
      EXPECT_EQ(FolderWriteProbesForTests() - before, 1);
    }
  }
  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
  fs::remove_all(folder);
  const int before = FolderWriteProbesForTests();
  EXPECT_FALSE(FolderWritable(path));
  EXPECT_EQ(FolderWriteProbesForTests(), before);
}

// Rights that the folder's modes do not show: who the process acts as, and an access list
// (its removal leaves the modes as they were).
TEST(Paths, TheWriteProbeRunsAgainForAnotherUserOrAnAccessListTakenAway) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  const fs::path folder = test::DriveC() / "listed";
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all & ~(fs::perms::others_write), fs::perm_options::replace);
  const std::string path = "C:\\listed";
  // Root writes anywhere; the unprivileged user may not write here.
  EXPECT_TRUE(FolderWritable(path));
  {
    ActAsNobody nobody;
    const int before = FolderWriteProbesForTests();
    EXPECT_FALSE(FolderWritable(path));
    EXPECT_EQ(FolderWriteProbesForTests() - before, 1);
  }
  const std::string acl = AccessListLettingNobodyWrite();
  if (::setxattr(folder.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "the test drive keeps no access lists";
  }
  const auto modesWithList = fs::status(folder).permissions();
  {
    ActAsNobody nobody;
    EXPECT_TRUE(FolderWritable(path));
    const int before = FolderWriteProbesForTests();
    EXPECT_TRUE(FolderWritable(path));
    EXPECT_EQ(FolderWriteProbesForTests(), before);
  }
  ASSERT_EQ(::removexattr(folder.c_str(), "system.posix_acl_access"), 0);
  ASSERT_EQ(fs::status(folder).permissions(), modesWithList);
  {
    ActAsNobody nobody;
    const int before = FolderWriteProbesForTests();
    EXPECT_FALSE(FolderWritable(path));
    EXPECT_EQ(FolderWriteProbesForTests() - before, 1);
  }
  fs::remove_all(folder);
}

TEST(Paths, AFolderInPlaceOfAKeptNameIsNoFile) {
  test::WriteHostFile("league/Sked", "x");
  ASSERT_TRUE(FileExists("C:\\league\\Sked"));
  fs::remove(test::DriveC() / "league/Sked");
  fs::create_directories(test::DriveC() / "league/SKED");
  EXPECT_FALSE(FileExists("C:\\league\\Sked"));
  EXPECT_TRUE(FolderExists("C:\\league\\Sked"));
  EXPECT_EQ(FileLength("C:\\league\\Sked"), -1);
  EXPECT_FALSE(ReadFileBytes("C:\\league\\Sked").has_value());
  EXPECT_FALSE(StampFile("C:\\league\\Sked").Exists);
  RecordFile file("C:\\league\\Sked", 1);
  EXPECT_FALSE(file.IsOpen());
}

TEST(Paths, AppendsFindTheFileInAnotherLetterCase) {
  test::WriteHostFile("league/History.txt", "one");
  ASSERT_TRUE(FileExists("C:\\league\\History.txt"));
  fs::rename(test::DriveC() / "league/History.txt", test::DriveC() / "league/HISTORY.TXT");
  ASSERT_TRUE(AppendFileBytes("C:\\league\\History.txt", "+two"));
  EXPECT_EQ(test::ReadHostFile("league/HISTORY.TXT"), "one+two");
  EXPECT_FALSE(fs::exists(test::DriveC() / "league/History.txt"));
  // Renames and deletes find it too.
  ASSERT_TRUE(RenameFile("C:\\league\\history.txt", "C:\\league\\Old.txt"));
  EXPECT_EQ(test::ReadHostFile("league/Old.txt"), "one+two");
  fs::rename(test::DriveC() / "league/Old.txt", test::DriveC() / "league/OLD.TXT");
  EXPECT_TRUE(DeleteFile("C:\\league\\Old.txt"));
  EXPECT_FALSE(fs::exists(test::DriveC() / "league/OLD.TXT"));
}

// The host path as text is the host path object's text, from a guess in a kept folder, from a
// search, after a guess that missed (a name in another letter case, a temporary beside a file
// spelled otherwise, a name not there), for a drive not ready and for a name that names
// nothing; and the touch runs on the same paths in the same order.
TEST(Paths, AHostPathAsTextIsThePathObjectsText) {
  test::WriteHostFile("text/Teams", "t");
  test::WriteHostFile("text/Caf\xC3\xA9.txt", "c");
  const char* const asked[] = {"C:\\text\\Teams",   "C:\\TEXT\\teams",       "C:\\text\\TEAMS.gvtmp",
                               "C:\\text\\New.dat", "C:\\text\\caf\xE9.TXT", "C:\\text\\sub\\..\\Teams",
                               "C:\\nowhere\\x",    "Q:\\text\\Teams",        "C:\\text\\bad\x01name",
                               "Teams"};
  for (const bool forgotten : {true, false}) {
    for (const char* winPath : asked) {
      // Each way from the same start: with the path's folder found before, or with none kept.
      auto start = [&] {
        if (forgotten) {
          ForgetFolderMappings();
        } else {
          MapPath(winPath);
        }
      };
      start();
      std::vector<std::string> pathTouches, textTouches;
      const auto path = TouchHostPath(winPath, [&](const fs::path& p) {
        pathTouches.push_back(p.native());
        return fs::exists(p);
      });
      start();
      const auto text = TouchHostText(winPath, [&](const std::string& p) {
        textTouches.push_back(p);
        return fs::exists(p);
      });
      ASSERT_EQ(path.has_value(), text.has_value()) << winPath;
      if (path) EXPECT_EQ(path->native(), *text) << winPath;
      EXPECT_EQ(pathTouches, textTouches) << winPath;
      bool pathSearched = false, textSearched = false;
      const auto guessedPath = GuessHostPath(winPath, pathSearched);
      const auto guessedText = GuessHostText(winPath, textSearched);
      ASSERT_EQ(guessedPath.has_value(), guessedText.has_value()) << winPath;
      if (guessedPath) EXPECT_EQ(guessedPath->native(), *guessedText) << winPath;
      EXPECT_EQ(pathSearched, textSearched) << winPath;
      const auto mappedPath = MapPathAfterMissedGuess(winPath);
      const auto mappedText = MapTextAfterMissedGuess(winPath);
      ASSERT_EQ(mappedPath.has_value(), mappedText.has_value()) << winPath;
      if (mappedPath) EXPECT_EQ(mappedPath->native(), *mappedText) << winPath;
    }
  }
}

// ---- Temporary names ----

TEST(Paths, ATemporaryNameStandsBesideItsFile) {
  test::WriteHostFile("league/Roster", "r");
  const std::string folder = (test::DriveC() / "league").native();
  for (int pass : {1, 2}) {
    // Beside the file as it is spelled on disk, whatever the case the program writes.
    EXPECT_EQ(MapPath("C:\\league\\ROSTER.gvtmp")->native(), folder + "/Roster.gvtmp") << pass;
    // A temporary of a file not there is the name as written.
    EXPECT_EQ(MapPath("C:\\league\\New.gvtmp")->native(), folder + "/New.gvtmp") << pass;
    // Only the program's own suffix makes a temporary name.
    EXPECT_EQ(MapPath("C:\\league\\ROSTER.GVTMP")->native(), folder + "/ROSTER.GVTMP") << pass;
  }
  // A temporary on disk as written is that file.
  test::WriteHostFile("league/ROSTER.gvtmp", "t");
  EXPECT_EQ(MapPath("C:\\league\\ROSTER.gvtmp")->native(), folder + "/ROSTER.gvtmp");
  // A file made beside another in another case moves the temporary with it.
  fs::remove(test::DriveC() / "league/ROSTER.gvtmp");
  fs::rename(test::DriveC() / "league/Roster", test::DriveC() / "league/rOSTER");
  EXPECT_EQ(MapPath("C:\\league\\Roster.gvtmp")->native(), folder + "/rOSTER.gvtmp");
  // Written through its temporary, the file keeps its spelling on disk.
  ASSERT_TRUE(WriteFileBytes("C:\\league\\roster", "new"));
  EXPECT_EQ(test::ReadHostFile("league/rOSTER"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(test::DriveC() / "league"), fs::directory_iterator()), 1);
}

TEST(Paths, WritingAFileOverAFolderFailsAndLeavesTheFolder) {
  fs::create_directories(test::DriveC() / "Site" / "page.htm");
  EXPECT_FALSE(WriteFileBytes("C:\\Site\\page.htm", "text"));
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "Site" / "page.htm"));
  EXPECT_EQ(std::distance(fs::directory_iterator(test::DriveC() / "Site"), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST(Paths, OtherDrivesAreNotReadyUnlessMapped) {
  EXPECT_FALSE(DriveReady("Q:"));
  EXPECT_FALSE(MapPath("Q:\\x").has_value());
  EXPECT_FALSE(ChDrive("Q:"));
  const fs::path q = test::DriveC() / "drive-q";
  fs::create_directories(q);
  ::setenv("GRIDVANE_DRIVE_Q", q.c_str(), 1);
  EXPECT_TRUE(DriveReady("Q:"));
  ASSERT_TRUE(WriteFileBytes("Q:\\file", "q"));
  EXPECT_TRUE(fs::exists(q / "file"));
  ::unsetenv("GRIDVANE_DRIVE_Q");
}

TEST(Paths, CurrentFolderResolvesBareNamesAndRootPaths) {
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  EXPECT_EQ(AbsolutePath("FbSetup2026.dat"), "C:\\.gridvane\\FbSetup2026.dat");
  EXPECT_EQ(AbsolutePath("\\Football-Status"), "C:\\Football-Status");
  EXPECT_FALSE(ChDir("C:\\missing"));
  EXPECT_EQ(CurDir(), "C:\\.gridvane");
  fs::create_directories(test::DriveC() / "work");
  EXPECT_TRUE(ChDir("C:\\work\\"));
  EXPECT_EQ(CurDir(), "C:\\work");
  EXPECT_EQ(AbsolutePath("a\\b"), "C:\\work\\a\\b");
}

TEST(Paths, AbsolutePathsTakeTheCurrentFolderAndResolveDots) {
  ResetCurrentFolders();
  const struct {
    const char* path;
    const char* expected;
  } cases[] = {
      {"", "C:\\.gridvane"},
      {"C:", "C:\\.gridvane"},
      {"c:", "C:\\.gridvane"},
      {"C:\\", "C:\\"},
      {"/", "C:\\"},
      {"c:/a//b/./c/../d/", "C:\\a\\b\\d"},
      {"\\..\\..\\x", "C:\\x"},
      {"a\\..\\..\\..\\y", "C:\\y"},
      {"..", "C:\\"},
      {"...\\.x", "C:\\.gridvane\\...\\.x"},
      {"D:name", "D:\\name"},
      {"d:\\Top\\..", "D:\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(AbsolutePath(c.path), c.expected) << c.path;
}

TEST(Paths, WholeFileWritesReplaceAndAppendsExtend) {
  ASSERT_TRUE(WriteFileBytes("C:\\f.txt", "first"));
  ASSERT_TRUE(WriteFileBytes("C:\\f.txt", "second"));
  ASSERT_TRUE(AppendFileBytes("C:\\f.txt", "+more"));
  EXPECT_EQ(test::ReadHostFile("f.txt"), "second+more");
  EXPECT_EQ(FileLength("C:\\f.txt"), 11);
  EXPECT_EQ(FileLength("C:\\none.txt"), -1);
  EXPECT_FALSE(fs::exists(test::DriveC() / "f.txt.gvtmp"));
}

TEST(Paths, PatternsMatchWithoutRegardToCase) {
  EXPECT_TRUE(MatchesPattern("FBpbp.FBp", "*.fbp"));
  EXPECT_TRUE(MatchesPattern("FB3.12", "FB3.*"));
  EXPECT_TRUE(MatchesPattern("abc", "a?c"));
  EXPECT_FALSE(MatchesPattern("abc", "a?d"));
  test::WriteHostFile("dir/One.FBp", "");
  test::WriteHostFile("dir/two.txt", "");
  EXPECT_EQ(ListFiles("C:\\dir", "*.fbp"), std::vector<std::string>{"One.FBp"});
}

TEST(Paths, NamesWithControlCharactersNameNothing) {
  fs::create_directories(test::DriveC() / "league");
  const std::string nul("..\0", 3);
  const std::string bad[] = {"C:\\league\\" + std::string("..\0secret", 9), "C:\\" + nul,
                             "C:\\league\\a\tb", "C:\\league\\line\nfeed", "C:\\x\x7f"};
  for (const std::string& p : bad) {
    EXPECT_FALSE(MapPath(p).has_value()) << p;
    EXPECT_FALSE(WriteFileBytes(p, "x")) << p;
    EXPECT_FALSE(ReadFileBytes(p).has_value()) << p;
  }
  // Nothing was written anywhere, above the drive or inside it.
  EXPECT_TRUE(fs::is_empty(test::DriveC() / "league"));
}

TEST(Paths, RenameMovesFilesOnly) {
  fs::create_directories(test::DriveC() / "a/sub");
  ASSERT_TRUE(WriteFileBytes("C:\\a\\f", "data"));
  EXPECT_FALSE(RenameFile("C:\\a\\sub", "C:\\a\\moved"));   // a folder stays where it is
  EXPECT_FALSE(RenameFile("C:\\", "C:\\a\\root"));            // so does the drive's root
  EXPECT_FALSE(RenameFile("C:\\a\\f", "C:\\a\\sub"));       // a folder is not replaced by a file
  EXPECT_TRUE(fs::is_directory(test::DriveC() / "a/sub"));
  EXPECT_TRUE(RenameFile("C:\\a\\f", "C:\\a\\g"));
  EXPECT_EQ(*ReadFileBytes("C:\\a\\g"), "data");
  EXPECT_FALSE(FileExists("C:\\a\\f"));
}

TEST(Paths, AFolderWhereAFileIsExpectedReadsAsNoFile) {
  fs::create_directories(test::DriveC() / "league/DIVISION");
  EXPECT_FALSE(ReadFileBytes("C:\\league\\DIVISION").has_value());
  EXPECT_EQ(FileLength("C:\\league\\DIVISION"), -1);
}

TEST(ReplaceFile, PutsTheNewFileInPlaceAndLeavesNoOtherName) {
  test::WriteHostFile("Data/OLD", "old bytes, longer than the new ones");
  test::WriteHostFile("Data/new.tmp", "new bytes");
  ASSERT_TRUE(ReplaceFile("C:\\data\\new.tmp", "C:\\data\\old"));
  EXPECT_EQ(test::ReadHostFile("Data/OLD"), "new bytes");
  EXPECT_FALSE(FileExists("C:\\data\\new.tmp"));
  // A missing target is simply created.
  test::WriteHostFile("Data/second.tmp", "second");
  ASSERT_TRUE(ReplaceFile("C:\\data\\second.tmp", "C:\\data\\second"));
  EXPECT_EQ(test::ReadHostFile("Data/second"), "second");
  EXPECT_FALSE(FileExists("C:\\data\\second.tmp"));
  // A missing source changes nothing.
  EXPECT_FALSE(ReplaceFile("C:\\data\\none.tmp", "C:\\data\\old"));
  EXPECT_EQ(test::ReadHostFile("Data/OLD"), "new bytes");
}

}  // namespace
}  // namespace gv
