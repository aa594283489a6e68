#pragma once
// Helpers of the media set's tests: the set the build made, its archives' entries, and
// decoding sounds with Qt Multimedia (offscreen, no audio device needed).
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/BuildFolders.h"

namespace gv::mediatest {

namespace fs = std::filesystem;

inline fs::path BuiltResources() { return test::BuiltResourcesFolder(); }
// The media maker the build made, for a test that runs it.
inline std::string MediaMakerProgram() { return test::BuiltProgram("GRIDVANE_TEST_MEDIAGEN").string(); }

// A Qt application for the decoders and pictures, made once for the test program. It is never
// destroyed: destroyed among the exit handlers, after Qt's own per-thread data is gone, it crashes
// the program once every test has passed (whenever this, not the pictures, made it first).
inline void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "test_mediagen";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// The file's bytes, read in one go (the archives are tens of megabytes: read byte by byte in
// an unoptimised build they took most of a test's time); "" when it cannot be read.
inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), size);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// True when the file's bytes and the drawn bytes are the same (compared in one go, not
// through a copy made byte by byte).
inline bool SameBytes(const std::string& bytes, const std::vector<uint8_t>& drawn) {
  return bytes.size() == drawn.size() && (drawn.empty() || std::memcmp(bytes.data(), drawn.data(), drawn.size()) == 0);
}

// The entries of an archive file, in stored order, with their bytes.
inline std::vector<std::pair<std::string, std::string>> ArchiveEntries(const fs::path& archive) {
  std::vector<std::pair<std::string, std::string>> entries;
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (za == nullptr) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
    std::string bytes(st.size, '\0');
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    if (f != nullptr) {
      zip_fread(f, bytes.data(), st.size);
      zip_fclose(f);
    }
    entries.emplace_back(st.name, std::move(bytes));
  }
  zip_close(za);
  return entries;
}

// The decoded length of a sound file in seconds; -1 when it does not decode. The wait sleeps
// in the event loop until the decoder reports (a loop of processEvents calls spun a core
// for as long as the decoder's thread worked).
inline double DecodedSeconds(const fs::path& file) {
  EnsureApplication();
  QAudioDecoder decoder;
  decoder.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  qint64 micros = 0;
  bool done = false, failed = false;
  QEventLoop loop;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
    while (decoder.bufferAvailable()) micros += decoder.read().duration();
  });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] {
    done = true;
    loop.quit();
  });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] {
    failed = done = true;
    loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  decoder.start();
  limit.start(20000);
  if (!done) loop.exec();
  return failed || !done ? -1 : micros / 1e6;
}

// True when QSoundEffect loads the file (status Ready).
inline bool SoundEffectLoads(const fs::path& file) {
  EnsureApplication();
  QSoundEffect effect;
  QEventLoop loop;
  const auto settled = [&] { return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error; };
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (settled()) loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  limit.start(10000);
  if (!settled()) loop.exec();
  return effect.status() == QSoundEffect::Ready;
}

}  // namespace gv::mediatest
