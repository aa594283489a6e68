#include "MediaPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// No archive holds two files whose names differ only in case: they would land on one file.
TEST(MediaPictures, NoTwoNamesOfAnArchiveDifferOnlyInCase) {
  for (const auto& files : {mediagen::StadiumPictures(), mediagen::LogoPictures(), mediagen::PlayDiagramPictures()}) {
    std::set<std::string> seen;
    for (const auto& f : files) {
      std::string lower;
      for (char c : f.name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(seen.insert(lower).second) << f.name;
    }
  }
}

}  // namespace
