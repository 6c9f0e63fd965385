/*
 * Checks how a player's best wave and tiers are read from stored profile text, and that text which
 * is not a complete JSON object gives no result.
 */
#include <gtest/gtest.h>

#include "server/console/ProfileProgress.h"

using backend::ProfileProgress;

namespace {

TEST(ProfileProgress, BestWaveIsTheHighestOfEveryTier) {
    struct Case {
        const char* Profile;
        bool Readable;
        int BestWave;
        int Tier;
        int HighestTier;
    };
    // A tier is the position in HighestWaves counted from 1, and unusable entries keep their
    // place: in [5,"99",null,6.5,8] the 8 is tier 5. Equal waves go to the lower tier, and huge
    // values are capped at 1 << 30.
    const Case cases[] = {
        {R"({"HighestWaves":[12,40,7],"HighestTier":3})", true, 40, 2, 3},
        {R"({"HighestWaves":[],"HighestTier":1})", true, 0, 0, 1},
        {R"({"RunCount":2})", true, 0, 0, 1},
        {R"({"HighestWaves":[5,"99",null,6.5,8]})", true, 8, 5, 1},
        {R"({"HighestWaves":[5,5]})", true, 5, 1, 1},
        {R"({"HighestWaves":[-4],"HighestTier":-2})", true, 0, 0, 0},
        {R"({"HighestWaves":[99999999999999]})", true, 1 << 30, 1, 1},
        {R"({"HighestWaves":{"1":3}})", true, 0, 0, 1},
        {"", false, 0, 0, 0},
        {"[1,2]", false, 0, 0, 0},
        {R"({"HighestWaves":[1,2)", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto progress = ProfileProgress::Read(c.Profile);
        ASSERT_EQ(progress.has_value(), c.Readable) << c.Profile;
        if (!progress) continue;
        EXPECT_EQ(progress->BestWave, c.BestWave) << c.Profile;
        EXPECT_EQ(progress->BestWaveTier, c.Tier) << c.Profile;
        EXPECT_EQ(progress->HighestTier, c.HighestTier) << c.Profile;
    }
}

}  // namespace
