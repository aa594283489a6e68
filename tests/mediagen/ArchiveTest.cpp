/*
 * Checks how the media maker packs files into zip archives and writes pictures into folders. The
 * archive tests build bytes in memory with ArchiveBytes and open them again through libzip in
 * ReadEntries, so they judge what an unzipping program would see. The tests of the writing
 * functions call them more than once on the same place under DriveC(), because what counts there
 * is how a later run treats the files of an earlier one.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "MediaTool.h"
#include "support/TestSupport.h"

namespace mediagen {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct Entry {
  std::string name;
  std::string bytes;
  time_t mtime;
  uint16_t method;
};

// The entries of archive bytes, in their stored order.
std::vector<Entry> ReadEntries(const std::vector<uint8_t>& archive) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer: the vector keeps its bytes and has to outlive the
  // open archive.
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
  if (za == nullptr) {
    // A failed open leaves the source with the caller; after a successful one zip_close releases
    // it.
    zip_source_free(src);
    throw std::runtime_error("not an archive");
  }
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    // st.name points into memory of the open archive, so the copy into Entry has to happen before
    // zip_close.
    entries.push_back({st.name, bytes, st.mtime, st.comp_method});
  }
  zip_close(za);
  return entries;
}

// Plain byte order is what the names show: "A.mp3" comes first as 'A' is below 'a'. A sort blind
// to case would put "a b.jpg" ahead of it, since a space is below a dot.
TEST(Archives, EntriesAreSortedFlatAndDatedAlikeAndTheSameFilesGiveTheSameBytes) {
  const std::vector<MediaFile> files = {{"b.wav", Bytes(std::string(500, 'w'))},
                                        {"A.mp3", Bytes("mp3 bytes")},
                                        {"a b.jpg", Bytes("jpeg bytes")}};
  const std::vector<uint8_t> once = ArchiveBytes(files);
  const std::vector<MediaFile> reversed(files.rbegin(), files.rend());
  EXPECT_EQ(ArchiveBytes(reversed), once);

  const std::vector<Entry> entries = ReadEntries(once);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "A.mp3");
  EXPECT_EQ(entries[1].name, "a b.jpg");
  EXPECT_EQ(entries[2].name, "b.wav");
  EXPECT_EQ(entries[2].bytes, std::string(500, 'w'));
  EXPECT_EQ(entries[0].method, ZIP_CM_STORE);
  EXPECT_EQ(entries[1].method, ZIP_CM_STORE);
  EXPECT_EQ(entries[2].method, ZIP_CM_DEFLATE);
  // DOS dates keep even seconds in local time; the maker writes them in universal time.
  for (const Entry& e : entries) EXPECT_EQ(e.mtime, 1767225600) << e.name;
}

TEST(Archives, AnEmptySetIsAValidArchiveWithNoEntries) {
  const std::vector<uint8_t> bytes = ArchiveBytes({});
  // 22 bytes is the zip format's end record alone, without a comment.
  EXPECT_EQ(bytes.size(), 22u);
  EXPECT_TRUE(ReadEntries(bytes).empty());
}

TEST(Archives, NamesWithAFolderPartOrTwinsButForCaseAreRefused) {
  for (const char* bad : {"Sounds/a.mp3", "..\\a.mp3", "C:a.mp3", ""})
    EXPECT_THROW(ArchiveBytes({{bad, Bytes("x")}}), std::runtime_error) << bad;
  EXPECT_THROW(ArchiveBytes({{"Kick.mp3", Bytes("x")}, {"KICK.mp3", Bytes("y")}}), std::runtime_error);
}

TEST(Archives, AFileWithTheSameBytesIsNotRewritten) {
  const fs::path file = gv::test::DriveC() / "out" / "a.zip";
  WriteArchive(file, {{"a.wav", Bytes("one")}});
  // Set back an hour, so that a rewrite shows in the file's time even on a coarse clock.
  const auto old = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, old);
  WriteArchive(file, {{"a.wav", Bytes("one")}});
  EXPECT_EQ(fs::last_write_time(file), old);
  // "two" is as long as "one": comparing sizes would miss this change.
  WriteArchive(file, {{"a.wav", Bytes("two")}});
  EXPECT_NE(fs::last_write_time(file), old);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(ReadEntries(now).at(0).bytes, "two");
  EXPECT_FALSE(fs::exists(file.string() + ".partial"));
}

TEST(ProgramFolderPictures, APictureNoLongerMadeLeavesTheFolderAndOtherFilesStay) {
  const fs::path folder = gv::test::DriveC() / "resources", manifest = gv::test::DriveC() / "made.txt";
  fs::create_directories(folder);
  std::ofstream(folder / "FBPARKS") << "shipped from elsewhere";
  WriteProgramFolderPictures(folder, manifest, {{"Old Texture.jpg", Bytes("old")}, {"FootballTexture.jpg", Bytes("t")}});
  EXPECT_TRUE(fs::exists(folder / "Old Texture.jpg"));
  // The second list lacks "Old Texture.jpg", which the first call wrote, so it has to go. FBPARKS
  // was in neither list and has to stay.
  WriteProgramFolderPictures(folder, manifest, {{"FootballTexture.jpg", Bytes("t2")}});
  EXPECT_FALSE(fs::exists(folder / "Old Texture.jpg"));
  EXPECT_TRUE(fs::exists(folder / "FBPARKS"));
  std::ifstream in(folder / "FootballTexture.jpg");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "t2");
}

TEST(ResourceFile, ListsEachPictureUnderTheMediaPrefixAndDropsOnesNoLongerMade) {
  const fs::path folder = gv::test::DriveC() / "compiled";
  WriteResourceFile(folder, {{"Old.png", Bytes("old")}, {"B & W.png", Bytes("bw")}});
  // Given with Splash first, yet B has to precede S in the list below, so the order cannot come
  // from the input.
  WriteResourceFile(folder, {{"Splash.jpg", Bytes("s")}, {"B & W.png", Bytes("bw")}});
  EXPECT_FALSE(fs::exists(folder / "media" / "Old.png"));
  EXPECT_TRUE(fs::exists(folder / "media" / "Splash.jpg"));
  std::ifstream in(folder / "media.qrc");
  const std::string qrc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(qrc.find("<qresource prefix=\"/media\">"), std::string::npos);
  // The ampersand is escaped in the XML only; the file itself keeps the plain name "B & W.png".
  EXPECT_NE(qrc.find("<file alias=\"B &amp; W.png\">media/B &amp; W.png</file>"), std::string::npos);
  EXPECT_LT(qrc.find("B &amp; W.png"), qrc.find("Splash.jpg"));
  EXPECT_EQ(qrc.find("Old.png"), std::string::npos);
}

}  // namespace
}  // namespace mediagen
