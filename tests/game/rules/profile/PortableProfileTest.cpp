/*
 * Checks a player's profile on its way from one device to another as a piece of text. ToText
 * writes the progress without the account, FromText gives back either a profile or a message
 * saying what was wrong, and Adopt joins the result with the profile already on the device.
 * SaveSummary is tested here too, since it condenses the same profile into a few figures.
 */
#include "game/rules/profile/PortableProfile.h"

#include "engine/io/Json.h"
#include "game/rules/profile/SaveSummary.h"

#include <gtest/gtest.h>

using namespace ringfort;

namespace {

// The account, sync and tournament fields are filled on purpose, so that any of them leaking into
// the text or an adopted profile would show.
User Played() {
    User user;
    user.UserId = "uid-a";
    user.Email = "a@example.com";
    user.AuthId = "auth";
    user.Gem = 30;
    user.Crown = BigNumber(1500);
    user.HighestWaves = {42, 17};
    user.WorkshopUpgradeDataLevels = {{"Damage", 4}};
    user.Nickname = "Ringo";
    user.SyncVersion = 9;
    user.TournamentId = "t-a";
    return user;
}

TEST(PortableProfileTest, ATextCarriesTheProgressButNotTheAccount) {
    std::string text = PortableProfile::ToText(Played());
    EXPECT_EQ(text.find("a@example.com"), std::string::npos);
    PortableProfile::Read read = PortableProfile::FromText(text);
    // The profile is dereferenced just below, so the test has to stop here if the text was
    // refused.
    ASSERT_TRUE(read.Profile) << read.Problem;
    EXPECT_EQ(read.Problem, "");
    const User& back = *read.Profile;
    EXPECT_EQ(back.Gem, 30);
    EXPECT_EQ(back.Crown, BigNumber(1500));
    EXPECT_EQ(back.HighestWaves, (std::vector<int>{42, 17}));
    EXPECT_EQ(back.WorkshopUpgradeDataLevels.at("Damage"), 4);
    EXPECT_EQ(back.Nickname, "Ringo");
    EXPECT_EQ(back.UserId, "");
    EXPECT_EQ(back.Email, "");
    EXPECT_EQ(back.AuthId, "");
}

TEST(PortableProfileTest, AGoodTextThatHoldsNoProfileIsRefused) {
    for (const char* bytes : {"{\"a\":1}", "[]", "42", "not json",
                              "{\"Gem\":\"many\",\"Crown\":0,\"HighestWaves\":[],"
                              "\"WorkshopUpgradeDataLevels\":{}}"}) {
        // Encoding the bytes properly gets them past the text check, so the refusal must come from
        // their content. The last sample has the expected fields, but a Gem that is not a number.
        PortableProfile::Read read = PortableProfile::FromText(SaveTextCodec::Encode(bytes));
        EXPECT_FALSE(read.Profile) << bytes;
        EXPECT_EQ(read.Problem, PortableProfile::NOT_A_PROFILE) << bytes;
    }
    // Here the text itself is broken, and the message is the codec's instead of the one for a
    // missing profile.
    PortableProfile::Read damaged = PortableProfile::FromText("RINGFORT-SAVE-1:abc");
    EXPECT_FALSE(damaged.Profile);
    EXPECT_EQ(damaged.Problem, SaveTextCodec::Describe(SaveTextProblem::Damaged));
}

TEST(PortableProfileTest, FieldsMissingFromTheTextAreDefaultsNotTheOldProfiles) {
    auto read =
        PortableProfile::FromBytes(R"({"Gem":5,"Crown":"0","HighestWaves":[3],"WorkshopUpgradeDataLevels":{}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Gem, 5);
    EXPECT_EQ(read->Nickname, User().Nickname);
    EXPECT_EQ(read->RunCount, 0);
}

TEST(PortableProfileTest, AnAdoptedProfileKeepsThisDevicesAccountCloudVersionAndTournamentEntry) {
    User device;
    device.UserId = "uid-b";
    device.Email = "b@example.com";
    device.SyncVersion = 3;
    device.LastSyncedTime = 1000;
    device.TournamentId = "t-b";
    device.TournamentWave = 7;
    device.HighestTournamentWave = 8;
    device.TournamentFinishTime = 2000;
    device.Gem = 1;
    // The device comes first and the incoming profile second. Where the two differ, the result
    // tells which side won: SyncVersion stays 3 and not 9, while Gem becomes 30 and not 1.
    User adopted = PortableProfile::Adopt(device, Played());
    EXPECT_EQ(adopted.UserId, "uid-b");
    EXPECT_EQ(adopted.Email, "b@example.com");
    EXPECT_EQ(adopted.SyncVersion, 3);
    EXPECT_EQ(adopted.LastSyncedTime, 1000);
    EXPECT_EQ(adopted.TournamentId, "t-b");
    EXPECT_EQ(adopted.TournamentWave, 7);
    EXPECT_EQ(adopted.HighestTournamentWave, 8);
    EXPECT_EQ(adopted.TournamentFinishTime, 2000);
    EXPECT_EQ(adopted.Gem, 30);
    EXPECT_EQ(adopted.HighestWaves, (std::vector<int>{42, 17}));
}

TEST(PortableProfileTest, TheSummaryShowsTheBestWaveOfAnyTierCrownsAndGems) {
    SaveSummary summary = SaveSummary::Of(Played());
    EXPECT_EQ(summary.BestWave, 42);
    EXPECT_EQ(summary.Crowns, BigNumber(1500));
    EXPECT_EQ(summary.Gems, 30);
    User later = Played();
    // The best wave stands in the middle, so taking just the first or last tier would fail.
    later.HighestWaves = {5, 61, 2};
    EXPECT_EQ(SaveSummary::Of(later).BestWave, 61);
    EXPECT_EQ(SaveSummary::Of(User()).BestWave, 0);
}

}  // namespace
