/*
 * Checks the lists of sound names, the words and samples made from them, and the step that turns
 * samples into files. The lists are held against fixed counts and hand-picked names, then passed
 * on to SpokenWords and EffectSoundSources, so a name without words or a recipe shows up here. The
 * rendering tests build small sources of their own and look at the files left on disk. Two tests
 * touch state shared by the whole process: one changes an entry of SoundTable, the other replaces
 * PATH while it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "MediaTool.h"
#include "display/MediaNames.h"
#include "narration/GameSounds.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The match is exact, case included: "grv knock.wav" and "GRV Knock.wav" are different names here.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(SoundNames, TheSoundPackageHoldsTheDefaultsTheWavesAndEverySpokenClip) {
  EXPECT_EQ(DefaultSoundFileNames().size(), 66u);
  EXPECT_EQ(std::size(EffectWavNames), 14u);
  EXPECT_EQ(RefereeClipNames().size(), 92u);
  EXPECT_EQ(ReplayClipNames().size(), 38u);
  EXPECT_EQ(UniformNumberClipNames().size(), 99u);
  const std::vector<std::string> all = SoundPackageNames();
  // The five counts above add up to this: 66 + 14 + 92 + 38 + 99 = 309. A name shared by two lists
  // and stored once would make it smaller.
  EXPECT_EQ(all.size(), 309u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  std::set<std::string> folded;
  for (const std::string& name : all) {
    // Names that differ only in case would overwrite each other on a file system that ignores
    // case. insert reports false for the second of such a pair.
    EXPECT_TRUE(folded.insert(Lower(name)).second) << name << " has a twin but for case";
    EXPECT_EQ(name.find_first_of("/\\:"), std::string::npos) << name;
  }
}

TEST(SoundNames, EveryNameTheGameFormsIsInThePackage) {
  const std::vector<std::string> all = SoundPackageNames();
  for (const char* name :
       {"GRV Large Stadium Crowd.mp3", "GRV Trumpet.mp3", "GRV Cheer 1.mp3", "GRV Cheer 8.mp3", "GRV Cheer Loud 3.mp3",
        "GRV Cheer Long 3.mp3", "GRV Crowd PA 3.mp3", "GRV Ohh 2.mp3", "GRV Boo 2.mp3", "GRV Crowd Rally Clap 2.mp3",
        "GRV Set 2.mp3", "GRV Defense 1.mp3", "GRV Pass 1.mp3", "GRV Tackle 5.mp3", "GRV Block 8.mp3", "GRV Kick 4.mp3",
        "GRV Ready 4.mp3", "GRV Referee Whistle 4.mp3", "GRV Hut 3.mp3", "USA_anthem_short 3.mp3",
        "CAN_anthem_short 1.mp3", "GRV Block 1.wav", "GRV Block 8.wav", "GRV Notification.wav", "GRV Play Called.wav",
        "grv knock.wav", "dial.wav", "grv cheer 3.wav", "Grv Cheer 4.wav", "FBRef-Holding1.mp3", "FBRef-Holding3.mp3",
        "FBRef-CrackBackBlock.mp3", "FBRef-HorseCollar1.mp3", "FBRef-ChopBlock1.mp3", "FBRef-15yards2.mp3",
        "FBRef-5yards1.mp3", "FBRef-OffsettingPenalties2.mp3", "FBRef-Repeat4thDown2.mp3", "FBRef-12Men1.mp3",
        "FBReplay-RulingConfirmed1.mp3", "FBReplay-PlayUnderReview2.mp3", "FBReplay-1stDown2.mp3", "1.mp3", "55.mp3",
        "99.mp3"})
    EXPECT_TRUE(Holds(all, name)) << name;
  // Calls that take one fixed variant have no second one.
  for (const char* name : {"FBRef-Holding4.mp3", "FBRef-HorseCollar2.mp3", "FBRef-CrackBackBlock1.mp3",
                           "FBRef-ChopBlock2.mp3", "0.mp3", "100.mp3"})
    EXPECT_FALSE(Holds(all, name)) << name;
}

TEST(SoundNames, ListingTheDefaultsLeavesTheProgramsSoundTableAsItWas) {
  // A changed entry shows both mistakes the listing could make: resetting the shared table would
  // lose this name, and listing the table as it stands could lose the default one.
  SoundTable.Name(1, 0) = "My Own Cheer.mp3";
  const std::vector<std::string> names = DefaultSoundFileNames();
  EXPECT_EQ(SoundTable.Name(1, 0), "My Own Cheer.mp3");
  EXPECT_TRUE(Holds(names, "GRV Cheer 1.mp3"));
}

TEST(SpokenClips, EachClipSaysItsCall) {
  const struct {
    const char* name;
    const char* words;
  } cases[] = {
      {"FBRef-15yards2.mp3", "Fifteen yards"},
      {"FBRef-Holding3.mp3", "Holding"},
      {"FBRef-12Men1.mp3", "Twelve men on the field"},
      {"FBRef-CrackBackBlock.mp3", "Illegal crack back block"},
      {"FBRef-Repeat3rdDown1.mp3", "Repeat third down"},
      {"FBReplay-RulingConfirmed1.mp3", "The ruling on the field is confirmed"},
      {"FBReplay-1stDown2.mp3", "First down"},
      {"55.mp3", "55"},
      {"GRV Hut 2.mp3", "Hut!"},
      {"GRV Ready 1.mp3", "Ready!"},
      {"GRV Cheer 1.mp3", ""},
      {"FBRef-Nothing1.mp3", ""},
  };
  // The closing variant digit is not spoken, while digits inside the call are: "12Men1" gives
  // "Twelve men on the field". An effect such as a cheer, or a call that is not known, gives an
  // empty string.
  for (const auto& c : cases) EXPECT_EQ(mediagen::SpokenWords(c.name), c.words) << c.name;
  for (auto list : {RefereeClipNames(), ReplayClipNames(), UniformNumberClipNames()}) {
    for (const std::string& name : list) EXPECT_FALSE(mediagen::SpokenWords(name).empty()) << name;
  }
}

TEST(SoundSources, EveryEffectNameHasARecipeAndItsSoundIsNeitherSilentNorEmpty) {
  const std::vector<mediagen::SoundSource> sources = mediagen::EffectSoundSources(DefaultSoundFileNames());
  // Comes to 71 sources: 57 of the default names and the 14 waves.
  ASSERT_EQ(sources.size(), 66u - 9u + 14u);  // the cadence's nine calls are spoken
  for (const auto& s : sources) {
    // At least a tenth of a second, which is 4410 samples at a rate of 44100.
    ASSERT_GE(s.samples.size(), static_cast<size_t>(s.rate / 10)) << s.name;
    float peak = 0;
    for (float x : s.samples) peak = std::max(peak, std::abs(x));
    EXPECT_GT(peak, 0.01f) << s.name;
    if (s.name == "GRV Large Stadium Crowd.mp3") {
      // Thirty seconds at 44100 samples a second, 1,323,000 in all.
      EXPECT_EQ(s.samples.size(), 30u * 44100u);
    }
  }
}

}  // namespace
}  // namespace gv

namespace mediagen {
namespace {

namespace fs = std::filesystem;

// A tenth of a second at a constant level, enough to give a file of known size.
SoundSource Beep(const std::string& name) { return {name, 44100, std::vector<float>(4410, 0.25f), {"norm", "-3"}}; }

TEST(SoundRendering, EachSourceBecomesItsOwnFileOfItsLength) {
  const fs::path folder = gv::test::DriveC() / "render";
  fs::create_directories(folder);
  std::vector<SoundSource> sources = {Beep("a one.wav"), Beep("b two.wav")};
  // Growing the second source to a full second gives the two files different sizes, so swapped or
  // joined outputs would be noticed.
  sources[1].samples.resize(44100, 0.5f);
  RenderSounds(sources, folder, "test");
  // A 44-byte header and two bytes for each sample: 44 + 8820 = 8864 bytes.
  EXPECT_EQ(fs::file_size(folder / "a one.wav"), 44u + 4410u * 2u);
  EXPECT_EQ(fs::file_size(folder / "b two.wav"), 44u + 44100u * 2u);
  EXPECT_FALSE(fs::exists(folder / "render-test"));
}

TEST(SoundRendering, KindsCannotBeMixedAndAMissingSoxIsNamed) {
  const fs::path folder = gv::test::DriveC() / "render";
  fs::create_directories(folder);
  EXPECT_THROW(RenderSounds({Beep("a.wav"), Beep("b.mp3")}, folder, "mixed"), std::runtime_error);
  // Copied into a string because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::string path = std::getenv("PATH");
  setenv("PATH", (gv::test::DriveC() / "empty").c_str(), 1);
  try {
    RenderSounds({Beep("a.wav")}, folder, "nosox");
    // ADD_FAILURE records the failure without leaving the test, so PATH is still put back below.
    ADD_FAILURE() << "no error without sox";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sox"), std::string::npos) << e.what();
  }
  setenv("PATH", path.c_str(), 1);
  // A failed run must leave neither a sound file nor its working folder, which is named after the
  // third argument.
  EXPECT_FALSE(fs::exists(folder / "a.wav"));
  EXPECT_FALSE(fs::exists(folder / "render-nosox"));
}

}  // namespace
}  // namespace mediagen
