// Encoding the sound set: one sox process per kind of file reads all its sources from one
// long WAV and writes one file per source (its own effect chain each, split with "newfile"),
// so a few processes make the whole set. The kinds run side by side.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <stdexcept>

#include "MediaTool.h"
#include "display/MediaNames.h"

extern char** environ;

namespace mediagen {

namespace fs = std::filesystem;

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 16-bit mono PCM WAV of the samples.
std::vector<uint8_t> Wav16(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutLe(out, 36 + data, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 1, 2);  // mono
  PutLe(out, static_cast<uint32_t>(rate), 4);
  PutLe(out, static_cast<uint32_t>(rate * 2), 4);
  PutLe(out, 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, data, 4);
  for (float s : samples) {
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
  }
  return out;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("mediagen: could not write " + file.string());
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("mediagen: could not read " + file.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the program with the arguments (no shell) and waits; its exit status.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void RenderSounds(const std::vector<SoundSource>& sources, const fs::path& folder, const std::string& batch) {
  if (sources.empty()) return;
  const std::string ending = sources.front().name.substr(sources.front().name.rfind('.'));
  const int rate = sources.front().rate;
  for (const SoundSource& s : sources) {
    if (!EndsWith(s.name, ending) || s.rate != rate)
      throw std::runtime_error("mediagen: \"" + s.name + "\" cannot be made with \"" + sources.front().name + "\"");
  }
  // All sources end to end in one input file; each chain takes its own length from it.
  const fs::path work = folder / ("render-" + batch);
  fs::remove_all(work);
  fs::create_directories(work);
  size_t total = 0;
  for (const SoundSource& s : sources) total += s.samples.size();
  std::vector<float> all;
  all.reserve(total);
  for (const SoundSource& s : sources) all.insert(all.end(), s.samples.begin(), s.samples.end());
  WriteBytes(work / "sources.wav", Wav16(all, rate));

  // -R: sox's own random numbers repeat; -D: no dither; the output is the same on every run.
  std::vector<std::string> args = {"sox", "-R", "-D", "-V1", (work / "sources.wav").string(), "-r", "44100", "-c", "1"};
  if (ending == ".mp3") {
    args.insert(args.end(), {"-C", "64", "--comment", ""});
  } else {
    args.insert(args.end(), {"-b", "16", "-e", "signed-integer"});
  }
  args.push_back((work / ("clip" + ending)).string());
  for (size_t i = 0; i < sources.size(); ++i) {
    if (i > 0) args.insert(args.end(), {":", "newfile", ":"});
    args.insert(args.end(), {"trim", "0", std::to_string(sources[i].samples.size()) + "s"});
    args.insert(args.end(), sources[i].effects.begin(), sources[i].effects.end());
  }
  if (Run(args) != 0) {
    std::error_code ec;
    fs::remove_all(work, ec);
    throw std::runtime_error("mediagen: sox failed making the " + ending + " sounds (is sox with MP3 support installed?)");
  }

  // sox numbers the files in order ("clip001.mp3" ...): give each its name.
  std::vector<fs::path> made;
  for (const auto& entry : fs::directory_iterator(work)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("clip", 0) == 0 && EndsWith(file, ending)) made.push_back(entry.path());
  }
  std::sort(made.begin(), made.end());
  if (made.size() != sources.size())
    throw std::runtime_error("mediagen: sox made " + std::to_string(made.size()) + " " + ending + " files of " +
                             std::to_string(sources.size()));
  for (size_t i = 0; i < made.size(); ++i) fs::rename(made[i], folder / sources[i].name);
  fs::remove_all(work);
}

std::vector<MediaFile> MakeSoundSet(const fs::path& folder, const std::function<void()>& meanwhile) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The program's sound table is read once, here, before anything runs beside.
  const std::vector<std::string> defaults = gv::DefaultSoundFileNames();
  // The effects and the speech are made and encoded side by side, each kind of file by its
  // own sox process, while the caller draws.
  auto effectsDone = std::async(std::launch::async, [&] {
    std::vector<SoundSource> mp3, wav;
    for (SoundSource& s : EffectSoundSources(defaults)) (EndsWith(s.name, ".wav") ? wav : mp3).push_back(std::move(s));
    auto wavDone = std::async(std::launch::async, [&] { RenderSounds(wav, folder, "wav"); });
    RenderSounds(mp3, folder, "mp3");
    wavDone.get();
  });
  auto spokenDone = std::async(std::launch::async, [&] {
    std::vector<SoundSource> spoken = SpokenSoundSources(defaults);
    // Two halves, two processes.
    const auto middle = spoken.begin() + static_cast<std::ptrdiff_t>(spoken.size() / 2);
    std::vector<SoundSource> second(std::make_move_iterator(middle), std::make_move_iterator(spoken.end()));
    spoken.erase(middle, spoken.end());
    auto secondDone = std::async(std::launch::async, [&] { RenderSounds(second, folder, "spoken2"); });
    RenderSounds(spoken, folder, "spoken1");
    secondDone.get();
  });
  std::exception_ptr failure;
  try {
    if (meanwhile) meanwhile();
  } catch (...) {
    failure = std::current_exception();
  }
  effectsDone.wait();
  spokenDone.wait();
  if (failure) std::rethrow_exception(failure);
  effectsDone.get();
  spokenDone.get();

  std::vector<MediaFile> files;
  const std::vector<std::string> expected = gv::SoundPackageNames();
  for (const std::string& name : expected) files.push_back({name, ReadBytes(folder / name)});
  std::set<std::string> made;
  for (const auto& entry : fs::directory_iterator(folder)) made.insert(entry.path().filename().string());
  if (made != std::set<std::string>(expected.begin(), expected.end()))
    throw std::runtime_error("mediagen: the sound folder does not hold exactly the sound package's names");
  return files;
}

}  // namespace mediagen
