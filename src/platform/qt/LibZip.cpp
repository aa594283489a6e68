#include "platform/qt/LibZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/Journal.h"
#include "platform/FolderMappings.h"
#include "platform/Texts.h"

namespace fs = std::filesystem;

namespace gv {

namespace {

struct DiscardArchive {
  void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, DiscardArchive>;

// Host names are UTF-8; the program's messages are Windows-1252.
std::string Shown(const std::string& hostText) { return Utf8ToCp1252(hostText); }

std::string OpenError(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string s = zip_error_strerror(&e);
  zip_error_fini(&e);
  return s;
}

Archive OpenForReading(const std::string& zipHostPath, std::string& error) {
  int code = 0;
  zip_t* za = zip_open(zipHostPath.c_str(), ZIP_RDONLY, &code);
  if (!za) error = "The archive " + Shown(zipHostPath) + " could not be read: " + OpenError(code) + ".";
  return Archive(za);
}

// The folder names of an entry ("/" or "\" separated); the reason for refusing it, or empty.
std::string SplitEntryName(std::string name, std::vector<std::string>& parts, bool& folder) {
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.empty()) return "has no name";
  if (name[0] == '/') return "is an absolute path";
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    return "is an absolute path";
  }
  folder = name.back() == '/';
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part == "..") return "climbs out of the folder with \"..\"";
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return {};
}

// What the entry is on a Unix system; links and devices are never unpacked.
std::string CheckKind(zip_t* za, zip_uint64_t index, bool& folder) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) < 0) return "cannot be read";
  if (opsys != ZIP_OPSYS_UNIX) return {};
  const zip_uint32_t type = (attributes >> 16) & S_IFMT;
  if (type == S_IFLNK) return "is a link";
  if (type == S_IFDIR) folder = true;
  if (type != 0 && type != S_IFREG && type != S_IFDIR) return "is not a file or a folder";
  return {};
}

std::string CheckReadable(zip_t* za, zip_uint64_t index) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) < 0) return "cannot be read";
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) return "is encrypted";
  if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) {
    return "is compressed in a way this program cannot read";
  }
  return {};
}

// Places entry names under a folder the way the program's paths are matched: a name that is
// on disk (or planned by an earlier entry) in another letter case is reused as it is.
class CaselessPlacer {
 public:
  fs::path Place(const fs::path& root, const std::vector<std::string>& parts) {
    fs::path p = root;
    for (const std::string& part : parts) {
      Listing& names = NamesIn(p);
      if (names.exact.count(part)) {
        p /= part;
        continue;
      }
      auto [it, added] = names.byKey.try_emplace(Key(part), part);
      if (added) names.exact.insert(part);
      p /= it->second;
    }
    return p;
  }

 private:
  struct Listing {
    std::set<std::string> exact;
    std::unordered_map<std::string, std::string> byKey;
  };

  static std::string Key(const std::string& hostName) { return LCase(Utf8ToCp1252(hostName)); }

  Listing& NamesIn(const fs::path& folder) {
    auto [it, added] = folders_.try_emplace(folder);
    if (added) {
      std::error_code ec;
      if (fs::is_directory(folder, ec)) {
        for (const auto& e : fs::directory_iterator(folder, ec)) {
          const std::string name = e.path().filename().string();
          it->second.exact.insert(name);
          it->second.byKey.try_emplace(Key(name), name);
        }
      }
    }
    return it->second;
  }

  std::map<fs::path, Listing> folders_;
};

bool Inside(const fs::path& root, const fs::path& p, bool mayBeRoot) {
  const fs::path rel = p.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return false;
  return mayBeRoot || rel != ".";
}

// Writes one entry through a temporary file beside the target, so a damaged entry never
// leaves half a file in place of the old one.
// The temporary file an entry is read into before it takes its name.
fs::path UnzippingPath(const fs::path& target) {
  fs::path temp = target;
  temp += ".unzipping";
  return temp;
}

// Reads entry `index` whole into UnzippingPath(target); nothing is left there when it fails
// (an entry whose data is damaged is found only here, as it is read).
bool Extract(zip_t* za, zip_uint64_t index, const fs::path& target, std::string& error) {
  zip_file_t* zf = zip_fopen_index(za, index, 0);
  if (!zf) {
    error = zip_strerror(za);
    return false;
  }
  const fs::path temp = UnzippingPath(target);
  bool ok = true;
  {
    // A write that fails is noted with the system's reason (a full disk, say), for the
    // caller to tell the user why.
    const auto notWritten = [&error, &temp] {
      const int why = errno != 0 ? errno : EIO;
      NoteFailedWrite(temp.native(), why);
      error = "it could not be written (" + SaveErrorText(why) + ")";
    };
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = out.good();
    if (!ok) notWritten();
    std::vector<char> buffer(1 << 16);
    while (ok) {
      const zip_int64_t got = zip_fread(zf, buffer.data(), buffer.size());
      if (got < 0) {
        error = zip_file_strerror(zf);
        ok = false;
      } else if (got == 0) {
        break;
      } else {
        errno = 0;
        out.write(buffer.data(), static_cast<std::streamsize>(got));
        if (!out.good()) {
          notWritten();
          ok = false;
        }
      }
    }
    errno = 0;
    out.close();
    if (ok && out.fail()) {
      notWritten();
      ok = false;
    }
  }
  zip_fclose(zf);
  std::error_code ec;
  if (!ok) fs::remove(temp, ec);
  return ok;
}

// Makes a folder and those above it, noting in `made` (outermost first) each one it made.
void MakeFolders(const fs::path& folder, std::vector<fs::path>& made) {
  std::vector<fs::path> missing;
  std::error_code ec;
  for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (fs::is_directory(*it, ec)) made.push_back(*it);
}

}  // namespace

ZipResult LibZip::Pack(const std::string& zipHostPath, const std::vector<std::string>& hostFiles,
                       const std::string& baseFolder) {
  ZipResult r;
  if (hostFiles.empty()) {
    r.error = "There are no files to pack.";
    return r;
  }
  struct Item {
    fs::path path;
    std::string name;
    bool folder = false;
  };
  std::vector<Item> items;
  std::error_code ec;
  const fs::path base = fs::absolute(fs::path(baseFolder), ec).lexically_normal();
  for (const std::string& file : hostFiles) {
    Item item;
    item.path = fs::absolute(fs::path(file), ec).lexically_normal();
    const fs::path rel = item.path.lexically_relative(base);
    if (rel.empty() || rel == "." || *rel.begin() == "..") {
      r.error = "The file " + Shown(file) + " is not inside the folder " + Shown(baseFolder) + ".";
      return r;
    }
    const fs::file_status status = fs::status(item.path, ec);
    item.folder = fs::is_directory(status);
    if (!item.folder && !fs::is_regular_file(status)) {
      r.error = "The file " + Shown(file) + " was not found.";
      return r;
    }
    item.name = rel.generic_string();
    while (!item.name.empty() && item.name.back() == '/') item.name.pop_back();
    items.push_back(std::move(item));
  }

  int code = 0;
  Archive archive(zip_open(zipHostPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!archive) {
    r.error = "The archive " + Shown(zipHostPath) + " could not be made: " + OpenError(code) + ".";
    return r;
  }
  zip_t* za = archive.get();
  for (const Item& item : items) {
    zip_int64_t added = -1;
    if (item.folder) {
      added = zip_dir_add(za, item.name.c_str(), ZIP_FL_ENC_GUESS);
    } else if (zip_source_t* source = zip_source_file(za, item.path.c_str(), 0, -1)) {
      added = zip_file_add(za, item.name.c_str(), source, ZIP_FL_ENC_GUESS);
      if (added < 0) zip_source_free(source);
    }
    if (added < 0) {
      r.error = "The file " + Shown(item.path.string()) + " could not be packed: " + zip_strerror(za) + ".";
      return r;
    }
    r.files.push_back(item.name);
  }
  // The archive is written (to a temporary file, then moved over any old one) only here.
  if (zip_close(za) < 0) {
    r.error = "The archive " + Shown(zipHostPath) + " could not be written: " + zip_strerror(za) + ".";
    r.files.clear();
    return r;
  }
  archive.release();
  r.ok = true;
  return r;
}

ZipResult LibZip::Unpack(const std::string& zipHostPath, const std::string& destFolder) {
  return UnpackInto(zipHostPath, destFolder, false);
}

ZipResult LibZip::UnpackFlat(const std::string& zipHostPath, const std::string& destFolder) {
  return UnpackInto(zipHostPath, destFolder, true);
}

ZipResult LibZip::UnpackEntry(const std::string& zipHostPath, const std::string& entryName,
                              const std::string& destFolder) {
  if (entryName.empty()) return {false, "No entry was named to unpack.", {}};
  return UnpackInto(zipHostPath, destFolder, true, entryName);
}

ZipResult LibZip::UnpackInto(const std::string& zipHostPath, const std::string& destFolder, bool flat,
                             const std::string& only) {
  ZipResult r;
  Archive archive = OpenForReading(zipHostPath, r.error);
  if (!archive) return r;
  zip_t* za = archive.get();

  std::error_code ec;
  const fs::path dest = fs::weakly_canonical(fs::absolute(fs::path(destFolder), ec), ec);
  if (ec || dest.empty()) {
    r.error = "The folder " + Shown(destFolder) + " cannot be used: " + ec.message() + ".";
    return r;
  }

  // Every entry is checked before anything is written.
  struct Planned {
    zip_uint64_t index;
    bool folder;
    fs::path target;
  };
  std::vector<Planned> plan;
  CaselessPlacer placer;
  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    const std::string name = rawName ? rawName : "";
    if (!only.empty() && !EqualNoCase(name, only)) continue;
    std::vector<std::string> parts;
    bool folder = false;
    std::string refusal = rawName ? SplitEntryName(name, parts, folder) : "cannot be read";
    if (refusal.empty()) refusal = CheckKind(za, index, folder);
    if (refusal.empty()) refusal = CheckReadable(za, index);
    fs::path target;
    if (refusal.empty() && parts.empty() && !folder) refusal = "has no name";
    // Flat: a folder entry makes nothing, a file keeps only its bare name.
    if (refusal.empty() && flat) {
      if (folder) parts.clear();
      else if (parts.size() > 1) parts.erase(parts.begin(), parts.end() - 1);
    }
    // A save journal is only ever written by this program in its own folder: one that comes
    // in an archive is left out.
    if (refusal.empty() && !folder && !parts.empty()) {
      std::string last = parts.back();
      std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
      if (last == JournalFileName) continue;
    }
    if (refusal.empty() && !parts.empty()) {
      target = placer.Place(dest, parts);
      const fs::path real = fs::weakly_canonical(target, ec);
      if (ec || !Inside(dest, real, folder)) refusal = "would be written outside the folder";
    }
    if (!refusal.empty()) {
      r.error = "The archive " + Shown(zipHostPath) + " was not unpacked: its entry \"" + Shown(name) + "\" " +
                refusal + ".";
      return r;
    }
    if (!parts.empty()) plan.push_back({index, folder, target});
  }

  if (!only.empty() && plan.empty()) {
    r.error = "The archive " + Shown(zipHostPath) + " holds no entry \"" + Shown(only) + "\".";
    return r;
  }
  fs::create_directories(dest, ec);
  ForgetFolderMappings();  // the archive's folders are made here, outside MakeFolder
  if (!fs::is_directory(dest)) {
    r.error = "The folder " + Shown(destFolder) + " could not be made.";
    return r;
  }
  // Every file is read whole beside its place first: an entry that turns out damaged as it is
  // read leaves the folder as it was (the files read so far and the folders made are removed).
  std::vector<fs::path> madeFolders;
  std::vector<fs::path> read;
  auto undo = [&] {
    for (const fs::path& temp : read) fs::remove(temp, ec);
    for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) fs::remove(*it, ec);  // only if empty
    ForgetFolderMappings();
  };
  for (const Planned& p : plan) {
    std::string failure;
    if (p.folder) {
      MakeFolders(p.target, madeFolders);
      ForgetFolderMappings();
      if (!fs::is_directory(p.target)) failure = "the folder could not be made";
    } else {
      MakeFolders(p.target.parent_path(), madeFolders);
      ForgetFolderMappings();
      if (Extract(za, p.index, p.target, failure)) read.push_back(UnzippingPath(p.target));
    }
    if (!failure.empty()) {
      undo();
      r.error = "Unpacking " + Shown(zipHostPath) + " stopped at " + Shown(p.target.string()) + ": " + failure + ".";
      return r;
    }
  }
  // Two entries of one name (in any letter case) were read into one place: the later stands.
  std::set<fs::path> placed;
  for (const Planned& p : plan) {
    if (p.folder || !placed.insert(p.target).second) continue;
    fs::rename(UnzippingPath(p.target), p.target, ec);
    if (ec) {
      const std::string why = ec.message();
      for (const fs::path& temp : read) fs::remove(temp, ec);
      r.error = "Unpacking " + Shown(zipHostPath) + " stopped at " + Shown(p.target.string()) + ": " + why + ".";
      return r;
    }
    r.files.push_back(p.target.string());
  }
  r.ok = true;
  return r;
}

std::vector<std::string> LibZip::List(const std::string& zipHostPath) {
  std::vector<std::string> names;
  std::string error;
  Archive archive = OpenForReading(zipHostPath, error);
  if (!archive) return names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS)) {
      names.emplace_back(name);
    }
  }
  return names;
}

}  // namespace gv
