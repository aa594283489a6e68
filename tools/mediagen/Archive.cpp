// The archives and files the maker writes: every byte depends only on the files given, so a
// second run writes nothing new.
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <stdexcept>

#include "MediaTool.h"

namespace mediagen {

namespace fs = std::filesystem;

namespace {

// 2026-01-01 00:00:00 UTC: every entry's date.
constexpr time_t FixedEntryTime = 1767225600;

// The cast to unsigned char matters because tolower is undefined for a negative char, which a byte
// of a UTF-8 name can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// True for formats that are compressed already, where deflating costs time and gains next to
// nothing. The ending is matched without regard to case, so "A.JPG" is stored and "a.wav" is
// deflated.
bool Stored(const std::string& name) {
  const std::string lower = Lower(name);
  for (const char* ending : {".mp3", ".jpg", ".jpeg", ".png", ".gif"}) {
    if (lower.size() >= std::string(ending).size() && lower.ends_with(ending)) return true;
  }
  return false;
}

// Names must be bare because they are joined to folders and used as archive entries. "Draw.jpg"
// and "draw.jpg" count as one name, since on a file system that ignores case the second would
// replace the first.
void CheckNames(const std::vector<MediaFile>& files) {
  std::set<std::string> seen;
  for (const MediaFile& f : files) {
    if (f.name.empty() || f.name.find_first_of("/\\:") != std::string::npos || f.name == "." || f.name == "..")
      throw std::runtime_error("mediagen: \"" + f.name + "\" is no bare file name");
    if (!seen.insert(Lower(f.name)).second)
      throw std::runtime_error("mediagen: two files are named \"" + f.name + "\" but for case");
  }
}

// An archive with no entries: the end record alone (libzip writes no file for it).
std::vector<uint8_t> EmptyArchive() {
  std::vector<uint8_t> bytes = {0x50, 0x4b, 0x05, 0x06};
  // The 18 bytes after the signature are zero: no entries, no directory size or offset, no
  // comment.
  bytes.resize(22, 0);
  return bytes;
}

struct ZipFailure : std::runtime_error {
  ZipFailure(const std::string& what, zip_error_t* error)
      : std::runtime_error("mediagen: " + what + ": " + zip_error_strerror(error)) {}
};

}  // namespace

// Builds the archive in memory and returns its bytes. The list is taken by value so that it can be
// sorted here, which makes the result independent of the caller's order.
std::vector<uint8_t> ArchiveBytes(std::vector<MediaFile> files) {
  CheckNames(files);
  if (files.empty()) return EmptyArchive();
  std::sort(files.begin(), files.end(), [](const MediaFile& a, const MediaFile& b) { return a.name < b.name; });
  // Entry dates are stored as local time: the same for everyone in universal time.
  setenv("TZ", "UTC", 1);
  tzset();

  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (memory == nullptr) throw ZipFailure("no memory for an archive", &error);
  zip_t* za = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (za == nullptr) {
    zip_source_free(memory);
    throw ZipFailure("could not start an archive", &error);
  }
  // zip_close and zip_discard each drop the archive's own reference to the source. This second one
  // keeps the buffer alive to be read afterwards, and every path from here on must free it.
  zip_source_keep(memory);
  for (const MediaFile& f : files) {
    // The last argument 0 means libzip neither copies nor frees the bytes. It reads them during
    // zip_close, so the list must stay unchanged until then.
    zip_source_t* entry = zip_source_buffer(za, f.bytes.data(), f.bytes.size(), 0);
    const zip_int64_t index = entry == nullptr ? -1 : zip_file_add(za, f.name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes the entry over only when it succeeds; after a failure it is still ours
      // to free.
      if (entry != nullptr) zip_source_free(entry);
      zip_discard(za);
      zip_source_free(memory);
      throw std::runtime_error("mediagen: could not add \"" + f.name + "\" to an archive");
    }
    const auto i = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(za, i, Stored(f.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    zip_file_set_mtime(za, i, FixedEntryTime, 0);
    // The upper 16 bits hold the Unix mode: a regular file, rw-r--r--.
    zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16);
  }
  // Compression and writing happen here. On failure the archive stays open, and its error text is
  // copied before zip_discard frees it.
  if (zip_close(za) != 0) {
    zip_error_t* e = zip_get_error(za);
    const std::string message = std::string("mediagen: could not finish an archive: ") + zip_error_strerror(e);
    zip_discard(za);
    zip_source_free(memory);
    throw std::runtime_error(message);
  }
  // Read straight into a buffer of the archive's size (one byte more, to meet the end): grown
  // chunk by chunk, the stadium archive's ninety megabytes were copied again at every growth.
  std::vector<uint8_t> bytes;
  zip_stat_t st;
  zip_stat_init(&st);
  const bool sized = zip_source_stat(memory, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
  if (zip_source_open(memory) == 0) {
    // An archive of 1000 bytes gets a buffer of 1001: the first read can fill 1000, and the next
    // still has room to ask and returns 0, so nothing is doubled.
    bytes.resize(sized ? st.size + 1 : 65536);
    size_t have = 0;
    zip_int64_t n = 0;
    while ((n = zip_source_read(memory, bytes.data() + have, bytes.size() - have)) > 0) {
      have += static_cast<size_t>(n);
      // A full buffer has to grow, or the next read would ask for 0 bytes and its 0 would pass for
      // the end.
      if (have == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(have);
    zip_source_close(memory);
  }
  zip_source_free(memory);
  if (bytes.empty()) throw std::runtime_error("mediagen: an archive came out empty");
  return bytes;
}

// Sizes are compared first, so contents are read only when they could be equal. An unchanged file
// is left alone and keeps its modification time.
void WriteFileIfChanged(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == bytes.size()) {
    // The old file is read in one go (the size is known) and compared.
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> old(bytes.size());
    if (in.read(reinterpret_cast<char*>(old.data()), static_cast<std::streamsize>(old.size())) && old == bytes) return;
  }
  fs::create_directories(file.parent_path(), ec);
  // Written beside and renamed, so a reader never sees half a file.
  const fs::path partial = file.string() + ".partial";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("mediagen: could not write " + file.string());
  }
  fs::rename(partial, file);
}

void WriteArchive(const fs::path& archive, std::vector<MediaFile> files) {
  WriteFileIfChanged(archive, ArchiveBytes(std::move(files)));
}

// The manifest holds the names written by the previous run. Only files listed there and gone from
// the set are removed, so other files in the folder stay. With no manifest yet, nothing is
// removed.
void WriteProgramFolderPictures(const fs::path& folder, const fs::path& manifest, const std::vector<MediaFile>& pictures) {
  CheckNames(pictures);
  std::set<std::string> names;
  std::string list;
  for (const MediaFile& p : pictures) names.insert(p.name);
  for (const std::string& name : names) list += name + "\n";
  std::ifstream old(manifest);
  std::error_code ec;
  for (std::string name; std::getline(old, name);) {
    // A manifest line is joined to the folder and deleted, so anything but a bare name is skipped;
    // "../x" would reach outside the folder.
    const bool bare = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
    if (bare && !names.count(name)) fs::remove(folder / name, ec);
  }
  for (const MediaFile& p : pictures) WriteFileIfChanged(folder / p.name, p.bytes);
  // Written last: if a picture fails to write, the old manifest still names the files to clear
  // next time.
  WriteFileIfChanged(manifest, std::vector<uint8_t>(list.begin(), list.end()));
}

namespace {

std::string XmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// Unlike the manifest's folder, "media" belongs wholly to this function: files in it that are not
// in the set are removed, whoever put them there.
void WriteResourceFile(const fs::path& folder, const std::vector<MediaFile>& pictures) {
  CheckNames(pictures);
  std::vector<const MediaFile*> sorted;
  // Pointers are sorted instead of copies, which spares duplicating the picture bytes.
  for (const MediaFile& p : pictures) sorted.push_back(&p);
  std::sort(sorted.begin(), sorted.end(), [](const MediaFile* a, const MediaFile* b) { return a->name < b->name; });
  // Pictures no longer in the set leave the folder.
  std::set<std::string> names;
  for (const MediaFile* p : sorted) names.insert(p->name);
  std::error_code ec;
  if (fs::is_directory(folder / "media", ec)) {
    for (const auto& entry : fs::directory_iterator(folder / "media", ec)) {
      if (!names.count(entry.path().filename().string())) fs::remove(entry.path(), ec);
    }
  }
  std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/media\">\n";
  for (const MediaFile* p : sorted) {
    WriteFileIfChanged(folder / "media" / p->name, p->bytes);
    // Prefix and alias together give the resource path, such as ":/media/Draw.jpg"; the text
    // between the tags is the path relative to the qrc file.
    qrc += "  <file alias=\"" + XmlEscaped(p->name) + "\">media/" + XmlEscaped(p->name) + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  WriteFileIfChanged(folder / "media.qrc", std::vector<uint8_t>(qrc.begin(), qrc.end()));
}

}  // namespace mediagen
