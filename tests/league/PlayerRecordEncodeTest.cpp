#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "league/PlayerRecordEncode.h"
#include "league/TeamFiles.h"
#include "RecordBytes.h"

namespace gv {
namespace {

// Images that tell a field from its neighbours: every byte distinct, the limits of a byte,
// blank and zero-padded texts, and random bytes.
std::vector<std::vector<uint8_t>> Images(std::size_t length) {
  std::vector<std::vector<uint8_t>> images;
  std::vector<uint8_t> rising(length);
  for (std::size_t i = 0; i < length; ++i) rising[i] = static_cast<uint8_t>(i + 1);
  images.push_back(rising);
  images.emplace_back(length, 0);
  images.emplace_back(length, 0xFF);
  images.emplace_back(length, ' ');
  std::vector<uint8_t> texts(length, ' ');
  for (std::size_t i = 0; i < length; i += 3) texts[i] = static_cast<uint8_t>('A' + i % 26);
  for (std::size_t i = 1; i < length; i += 7) texts[i] = 0;
  images.push_back(texts);
  for (unsigned seed : {1u, 2u, 77u}) images.push_back(test::PatternBytes(length, seed));
  return images;
}

// Texts the writer must cut, pad or leave as the bytes already read: too long, with trailing
// blanks, and empty.
template <class R>
void TweakTexts(R& r, int variant) {
  const std::string texts[] = {"Ridgeway,Tamsin Oakhart-Fell", "ab  ", "", "Q"};
  const std::string& text = texts[variant % 4];
  if constexpr (std::is_same_v<R, PlayerIdentity>) {
    r.FullName = text;
    r.ShortName = texts[(variant + 1) % 4];
    r.PenaltyLetter = texts[(variant + 2) % 4];
    r.Salary = variant % 2 == 0 ? INT32_MIN : INT32_MAX;
    r.KickoffAdjust = variant % 2 == 0 ? INT16_MIN : INT16_MAX;
  } else if constexpr (std::is_same_v<R, PlayerSeasonStats>) {
    r.InjuryLetter = text;
    r.RushYards = variant % 2 == 0 ? INT16_MIN : -1;
  } else if constexpr (std::is_same_v<R, PlayerRatings>) {
    r.PhotoFile = text + text;
    r.Contract = texts[(variant + 1) % 4];
  } else if constexpr (std::is_same_v<R, PlayerTraits>) {
    r.InjuryKindLetter = text;
  } else if constexpr (std::is_same_v<R, PlayerUsage>) {
    r.College = text + text;
    r.SalaryCopy = -variant;
  } else {
    (void)text;
  }
}

template <class R>
class PlayerRecordEncode : public ::testing::Test {};
using PlayerRecordTypes = ::testing::Types<PlayerIdentity, PlayerSeasonStats, PlayerExtraStats, PlayerStatArrays,
                                           PlayerRatings, PlayerTraits, PlayerUsage>;
TYPED_TEST_SUITE(PlayerRecordEncode, PlayerRecordTypes);

// The save encodes with the player group's own encoder: its bytes must be the field list's over
// any starting bytes, for members that differ from the kept image and for texts the writer
// must cut, pad or leave alone.
TYPED_TEST(PlayerRecordEncode, LeavesTheBytesOfThePlainEncoder) {
  const auto images = Images(PlayerRecordLength);
  for (std::size_t from = 0; from < images.size(); ++from)
    for (std::size_t kept = 0; kept < images.size(); ++kept)
      for (int variant = -1; variant < 4; ++variant) {
        TypeParam r;
        DecodeRecord(images[from].data(), r);
        // Members from one image over the kept bytes of another: every member is written.
        std::copy(images[kept].begin(), images[kept].end(), r.Raw.begin());
        if (variant >= 0) TweakTexts(r, variant);
        for (const auto& start : images) {
          std::vector<uint8_t> plain = start, fast = start;
          EncodeRecord(r, plain.data());
          EncodePlayerRecord(r, fast.data());
          ASSERT_EQ(fast, plain) << "from " << from << ", kept " << kept << ", variant " << variant;
        }
      }
}

// A record read and written again comes back byte for byte.
TYPED_TEST(PlayerRecordEncode, RoundTripsEveryImage) {
  for (const auto& image : Images(PlayerRecordLength)) {
    TypeParam r;
    DecodeRecord(image.data(), r);
    std::vector<uint8_t> bytes(PlayerRecordLength, 0);
    EncodePlayerRecord(r, bytes.data());
    EXPECT_EQ(bytes, image);
  }
}

// A roster slot's game counters, the same way: members of one image over the kept bytes of
// another, numbers at their limits, over any starting bytes.
TEST(Stat2000RecordEncode, LeavesTheBytesOfThePlainEncoder) {
  const auto images = Images(Stat2000Record::RecordLength);
  for (std::size_t from = 0; from < images.size(); ++from)
    for (std::size_t kept = 0; kept < images.size(); ++kept)
      for (int variant = 0; variant < 3; ++variant) {
        Stat2000Record r;
        DecodeRecord(images[from].data(), r);
        std::copy(images[kept].begin(), images[kept].end(), r.Raw.begin());
        if (variant == 1) {
          r.ExtraArrayA[r.ExtraArrayA.FirstIndex] = INT16_MIN;
          r.StatArrayF[r.StatArrayF.LastIndex] = INT16_MAX;
          r.KickCounterG = -1;
        } else if (variant == 2) {
          r.StatArrayH[r.StatArrayH.LastIndex] = 255;
          r.Active = 99;
        }
        for (const auto& start : images) {
          std::vector<uint8_t> plain = start, fast = start;
          EncodeRecord(r, plain.data());
          EncodeStat2000Record(r, fast.data());
          ASSERT_EQ(fast, plain) << "from " << from << ", kept " << kept << ", variant " << variant;
        }
      }
}

TEST(PlayerRecordEncodeFields, NamedFieldsLandAtTheirOffsets) {
  PlayerIdentity id;
  id.UniformNumber = 7;
  id.FullName = "Ridgeway,Tamsin";
  id.PenaltyLetter = "Q";
  id.KickoffAdjust = -2;
  id.Salary = 0x01020304;
  std::vector<uint8_t> b(PlayerRecordLength, 0);
  EncodePlayerRecord(id, b.data());
  EXPECT_EQ(b[0], 7);
  EXPECT_EQ(test::GetText(b, 10, 20), "Ridgeway,Tamsin     ");
  EXPECT_EQ(b[49], 'Q');
  EXPECT_EQ(test::Get16(b, 89), -2);
  EXPECT_EQ(b[96], 4);
  EXPECT_EQ(b[99], 1);
  PlayerSeasonStats stats;
  stats.Games = 1;
  stats.ForcedFumbles = 255;
  stats.InjuryLetter = "d";
  std::vector<uint8_t> s(PlayerRecordLength, 0);
  EncodePlayerRecord(stats, s.data());
  EXPECT_EQ(s[0], 1);
  EXPECT_EQ(s[98], 255);
  EXPECT_EQ(s[99], 'd');
}

}  // namespace
}  // namespace gv
