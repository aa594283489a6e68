#include <gtest/gtest.h>

#include <memory>

#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "RecordBytes.h"

namespace gv {
namespace {

// Every record of the league files goes back to disk byte for byte as it was read, the
// bytes no field names included: these files are exchanged between leagues.
template <class R>
class RecordRoundTrip : public ::testing::Test {};

using LeagueRecordTypes =
    ::testing::Types<PlayerIdentity, PlayerSeasonStats, PlayerExtraStats, PlayerStatArrays, PlayerRatings,
                     PlayerTraits, PlayerUsage, TeamRecord, TeamMisc, ScoutingRecord, TeamGameData, NicknameRecord,
                     AlternateRecord, Stat2000Record>;
TYPED_TEST_SUITE(RecordRoundTrip, LeagueRecordTypes);

TYPED_TEST(RecordRoundTrip, ArbitraryBytesComeBackUnchanged) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::vector<uint8_t> bytes = test::PatternBytes(TypeParam::RecordLength, seed);
    auto r = std::make_unique<TypeParam>();
    DecodeRecord(bytes.data(), *r);
    EXPECT_EQ(EncodeRecord(*r), bytes) << "seed " << seed;
  }
}

TYPED_TEST(RecordRoundTrip, BlankPaddedTextsAndZeroRecordsComeBackUnchanged) {
  std::vector<uint8_t> blanks(TypeParam::RecordLength, ' ');
  std::vector<uint8_t> zeros(TypeParam::RecordLength, 0);
  for (const auto& bytes : {blanks, zeros}) {
    auto r = std::make_unique<TypeParam>();
    DecodeRecord(bytes.data(), *r);
    EXPECT_EQ(EncodeRecord(*r), bytes);
  }
}

}  // namespace
}  // namespace gv
