#pragma once
// Helpers of the media set's tests: the set the build made, its archives' entries, and
// decoding sounds with Qt Multimedia (offscreen, no audio device needed).
#include <QAudioDecoder>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QUrl>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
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

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    entries.emplace_back(st.name, bytes);
  }
  zip_close(za);
  return entries;
}

// The decoded length of a sound file in seconds; -1 when it does not decode.
inline double DecodedSeconds(const fs::path& file) {
  EnsureApplication();
  QAudioDecoder decoder;
  decoder.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  qint64 micros = 0;
  bool done = false, failed = false;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
    while (decoder.bufferAvailable()) micros += decoder.read().duration();
  });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] { failed = done = true; });
  decoder.start();
  QElapsedTimer clock;
  clock.start();
  while (!done && clock.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return failed || !done ? -1 : micros / 1e6;
}

// True when QSoundEffect loads the file (status Ready).
inline bool SoundEffectLoads(const fs::path& file) {
  EnsureApplication();
  QSoundEffect effect;
  effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  QElapsedTimer clock;
  clock.start();
  while (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return effect.status() == QSoundEffect::Ready;
}

}  // namespace gv::mediatest
