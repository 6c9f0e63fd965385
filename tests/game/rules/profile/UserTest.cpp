/*
 * Pins down how a profile is written to JSON and read back. One fixture sets the fields away from
 * their defaults, and most tests write it, read a record over it or compare it with a fresh copy.
 * Reading merges the named members into the existing profile, refuses the whole record when a
 * member has the wrong kind, and pulls numbers outside a field's range to the nearest bound. The
 * tests compare saved forms rather than single members, so a field missing from ToJson would
 * weaken them; the name and default checks guard against that.
 */
#include "game/rules/profile/User.h"

#include "game/rules/profile/RunModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace ringfort;
using nlohmann::ordered_json;

namespace {

// The saved form's member names in the profile's declared order.
const std::vector<std::string> DECLARED_ORDER = {"UserId",
                                                 "AuthId",
                                                 "Password",
                                                 "Email",
                                                 "RegisterTime",
                                                 "RetentionDay",
                                                 "RunCount",
                                                 "IsUserInGame",
                                                 "SessionCount",
                                                 "InterstitialCount",
                                                 "RewardedCount",
                                                 "SyncVersion",
                                                 "LastSyncedTime",
                                                 "TournamentId",
                                                 "TournamentWave",
                                                 "TournamentFinishTime",
                                                 "TournamentFreeJoin",
                                                 "Ticket",
                                                 "Gem",
                                                 "Crown",
                                                 "TotalCrownEarned",
                                                 "IsRateUsSubmitted",
                                                 "IsRateUsRequested1",
                                                 "IsRateUsRequested2",
                                                 "IsRateUsRequested3",
                                                 "HighestTournamentWave",
                                                 "TournamentLeague",
                                                 "Nickname",
                                                 "SelectedBadgeIndex",
                                                 "CardCounts",
                                                 "SelectedCards",
                                                 "UnlockedSlotCount",
                                                 "CrownMultiplierRemainingTime",
                                                 "CurrentTier",
                                                 "EventBossLevel",
                                                 "EventDungeonLevel",
                                                 "HasEventBossFreeJoin",
                                                 "HasEventDungeonFreeJoin",
                                                 "LastJoinedEventBossId",
                                                 "LastJoinedEventDungeonId",
                                                 "HighestEventBossTier",
                                                 "HighestEventDungeonTier",
                                                 "HighestEventBossLevels",
                                                 "HighestEventDungeonLevels",
                                                 "IsBossEventUnlocked",
                                                 "IsDungeonEventUnlocked",
                                                 "GameSpeedRemainingTime",
                                                 "IsInGame",
                                                 "IsFXEnabled",
                                                 "EpisodeAttemptCounts",
                                                 "EpisodeHighestLevels",
                                                 "HighestTiers",
                                                 "HighestTier",
                                                 "IsRateUsRequestedCurrentSession",
                                                 "IsNicknameSet",
                                                 "RewardedGemWatchCount",
                                                 "DailyFreeGemClaimTime",
                                                 "IsCardsPageUnlocked",
                                                 "Potion",
                                                 "IsTournamentUnlocked",
                                                 "WorkshopUpgradeDataLevels",
                                                 "UnlockedWorkshopUpgradeGroups",
                                                 "FirstOpenVersion",
                                                 "ResearchLevels",
                                                 "ResearchSlotDatas",
                                                 "UnlockedResearchSlotCount",
                                                 "HighestWaves",
                                                 "RunModel",
                                                 "HasConsentIOS14",
                                                 "TutorialLevel",
                                                 "LastGemOfferTime",
                                                 "LastFloatingGemTime",
                                                 "GameSpeed",
                                                 "EventRunType",
                                                 "OfflineEarnings",
                                                 "RunHistory",
                                                 "TotalPlaySeconds"};

// ordered_json keeps members in the order they were inserted, so the list shows the order ToJson
// wrote them. The plain json type would sort them by name and hide a change of order.
std::vector<std::string> Keys(const ordered_json& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    return keys;
}

// A profile with every field away from its default.
User ChangedUser() {
    // Each call builds a new profile with a run of its own, so a test may change one copy and
    // compare it with another. A new field of User needs a line here with a value other than its
    // default, and that value must lie within the field's range, or the round trip will fail.
    User user;
    user.UserId = "uid-7";
    user.AuthId = "auth";
    user.Password = "never";
    user.Email = "a@b.c";
    user.RegisterTime = 1700000000;
    user.RetentionDay = 3;
    user.RunCount = 12;
    user.IsUserInGame = true;
    user.SessionCount = 4;
    user.InterstitialCount = 5;
    user.RewardedCount = 6;
    user.SyncVersion = 7;
    user.LastSyncedTime = 1700000100;
    user.TournamentId = "t-1";
    user.TournamentWave = 33;
    user.TournamentFinishTime = 1700100000;
    // This flag defaults to true, so false is the changed value; the same goes for the other free
    // joins, IsFXEnabled and HasConsentIOS14.
    user.TournamentFreeJoin = false;
    user.Ticket = 2;
    user.Gem = 150;
    user.Crown = BigNumber::FromParts(1.2345, 42);
    user.TotalCrownEarned = BigNumber::FromParts(9.5, 300);
    user.IsRateUsSubmitted = true;
    user.IsRateUsRequested1 = true;
    user.IsRateUsRequested2 = true;
    user.IsRateUsRequested3 = true;
    user.HighestTournamentWave = 40;
    user.TournamentLeague = 3;
    user.Nickname = "Ringleader";
    user.SelectedBadgeIndex = 2;
    user.CardCounts = {{"Damage", 3}, {"Health", 1}};
    user.SelectedCards = {"Damage", "None"};
    user.UnlockedSlotCount = 2;
    user.CrownMultiplierRemainingTime = 600;
    user.CurrentTier = 4;
    user.EventBossLevel = 5;
    user.EventDungeonLevel = 6;
    user.HasEventBossFreeJoin = false;
    user.HasEventDungeonFreeJoin = false;
    user.LastJoinedEventBossId = "boss-1";
    user.LastJoinedEventDungeonId = "dungeon-1";
    user.HighestEventBossTier = 2;
    user.HighestEventDungeonTier = 3;
    user.HighestEventBossLevels = {1, 2};
    user.HighestEventDungeonLevels = {3};
    user.IsBossEventUnlocked = true;
    user.IsDungeonEventUnlocked = true;
    user.GameSpeedRemainingTime = 90;
    user.IsInGame = true;
    user.IsFXEnabled = false;
    user.EpisodeAttemptCounts = {1};
    user.EpisodeHighestLevels = {2};
    user.HighestTiers = {100, 50};
    user.HighestTier = 5;
    user.IsRateUsRequestedCurrentSession = true;
    user.IsNicknameSet = true;
    user.RewardedGemWatchCount = 3;
    user.DailyFreeGemClaimTime = 1700000200;
    user.IsCardsPageUnlocked = true;
    user.Potion = 9;
    user.IsTournamentUnlocked = true;
    user.WorkshopUpgradeDataLevels = {{"Damage", 4}, {"BaseHealth", 2}};
    user.UnlockedWorkshopUpgradeGroups = {"Attack", "Base"};
    user.FirstOpenVersion = "1.2.3";
    user.ResearchLevels = {{"Damage", 1}};
    // The first slot carries real values in all four members, which lets the enumeration test read
    // it on its own. The second keeps -1 and None, the values of a slot without research.
    user.ResearchSlotDatas = {{ResearchStatus::Active, 1700000300, ResearchType::AttackSpeed, 2},
                              {ResearchStatus::Locked, -1, ResearchType::None, 0}};
    user.UnlockedResearchSlotCount = 2;
    user.HighestWaves = {120, 80};
    // The pointer is null in a new profile, so the run must be created before anything is set on
    // it.
    user.RunModel = std::make_shared<RunModel>();
    user.RunModel->SetLevel(14);
    user.RunModel->SetCash(BigNumber(1500));
    // One call raises the count for unit 50 from nothing to 1, the number the round trip looks
    // for.
    user.RunModel->IncreaseUnitCount(50);
    (*user.RunModel->RunWorkshopUpgradeDataLevels)["Damage"] = 6;
    user.HasConsentIOS14 = false;
    user.TutorialLevel = 3;
    user.LastGemOfferTime = 1700000400;
    user.LastFloatingGemTime = 1700000500;
    user.GameSpeed = 2.5f;
    user.EventRunType = 1;
    user.OfflineEarnings.LastSeenTime = 1700000600;
    // Adds earnings so that the saved Minutes list is not empty as it is by default.
    user.OfflineEarnings.AddBattle(BigNumber(42), 30.0, 30);
    RunRecord run;
    run.Wave = 23;
    run.KillsByUnit[100] = 40;
    user.RunHistory.Add(run);
    user.TotalPlaySeconds = 3600;
    return user;
}

}  // namespace

// Comparing whole lists catches a missing, an added and a moved member alike. When a field is
// added to User, its name must go into DECLARED_ORDER at the same place.
TEST(UserSavedForm, NamesEveryFieldInDeclaredOrder) { EXPECT_EQ(Keys(User{}.ToJson()), DECLARED_ORDER); }

// Several defaults are not zero, such as tier 1, wave 1, badge -1 and a SelectedCards list holding
// one "None". They decide what a player starts with, and also what a field keeps when a stored
// record does not name it.
TEST(UserSavedForm, NewProfileHoldsTheDefaults) {
    ordered_json saved = User{}.ToJson();
    ordered_json expected = ordered_json::parse(R"({
        "UserId": "", "AuthId": "", "Password": "", "Email": "", "RegisterTime": -1, "RetentionDay": 0,
        "RunCount": 0, "IsUserInGame": false, "SessionCount": 0, "InterstitialCount": 0, "RewardedCount": 0,
        "SyncVersion": 0, "LastSyncedTime": -1, "TournamentId": "", "TournamentWave": 1,
        "TournamentFinishTime": -1, "TournamentFreeJoin": true, "Ticket": 0, "Gem": 0, "Crown": "0",
        "TotalCrownEarned": "0", "IsRateUsSubmitted": false, "IsRateUsRequested1": false,
        "IsRateUsRequested2": false, "IsRateUsRequested3": false, "HighestTournamentWave": 0,
        "TournamentLeague": 0, "Nickname": "Player", "SelectedBadgeIndex": -1, "CardCounts": {},
        "SelectedCards": ["None"], "UnlockedSlotCount": 1, "CrownMultiplierRemainingTime": 0, "CurrentTier": 1,
        "EventBossLevel": 1, "EventDungeonLevel": 1, "HasEventBossFreeJoin": true, "HasEventDungeonFreeJoin": true,
        "LastJoinedEventBossId": "", "LastJoinedEventDungeonId": "", "HighestEventBossTier": 1,
        "HighestEventDungeonTier": 1, "HighestEventBossLevels": [], "HighestEventDungeonLevels": [],
        "IsBossEventUnlocked": false, "IsDungeonEventUnlocked": false, "GameSpeedRemainingTime": 0,
        "IsInGame": false, "IsFXEnabled": true, "EpisodeAttemptCounts": [], "EpisodeHighestLevels": [],
        "HighestTiers": [], "HighestTier": 1, "IsRateUsRequestedCurrentSession": false, "IsNicknameSet": false,
        "RewardedGemWatchCount": 0, "DailyFreeGemClaimTime": 0, "IsCardsPageUnlocked": false, "Potion": 0,
        "IsTournamentUnlocked": false, "WorkshopUpgradeDataLevels": {}, "UnlockedWorkshopUpgradeGroups": [],
        "FirstOpenVersion": "", "ResearchLevels": {}, "ResearchSlotDatas": [], "UnlockedResearchSlotCount": 0,
        "HighestWaves": [], "RunModel": null, "HasConsentIOS14": true, "TutorialLevel": 0,
        "LastGemOfferTime": -1, "LastFloatingGemTime": -1, "GameSpeed": 1.0, "EventRunType": -1,
        "OfflineEarnings": {"LastSeenTime": -1, "Minutes": []},
        "RunHistory": [], "TotalPlaySeconds": 0})");
    // Members are looked up by name and reported one by one, so a wrong default is named in the
    // output. Order does not matter here; the test above covers it.
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved[key], value) << key;
}

TEST(UserSavedForm, EveryFieldSurvivesTheRoundTrip) {
    User original = ChangedUser();
    ordered_json saved = original.ToJson();
    ordered_json defaults = User{}.ToJson();
    for (const auto& [key, value] : defaults.items()) {
        // A field still at its default would pass the round trip even if ReadJson skipped it,
        // because the fresh profile already holds that value. This check makes such a gap in the
        // fixture fail by name.
        EXPECT_NE(saved[key], value) << key << " was not changed by the fixture";
    }

    // Reading starts from a default profile, so whatever equals the saved form afterwards must
    // have come from the record.
    User read;
    ASSERT_TRUE(read.ReadJson(saved));
    EXPECT_EQ(read.ToJson(), saved);
    // Compares the number itself and not only its written form, so digits lost in the text of a
    // large crown count would show.
    EXPECT_EQ(read.Crown, original.Crown);
    EXPECT_EQ(read.ResearchSlotDatas[0].ResearchType, ResearchType::AttackSpeed);
    EXPECT_EQ(read.ResearchSlotDatas[0].Status, ResearchStatus::Active);
    // Stops the test here when there is no run, since the lines below dereference the pointer.
    ASSERT_NE(read.RunModel, nullptr);
    // If both profiles shared one run, playing on in one would change the other.
    EXPECT_NE(read.RunModel, original.RunModel) << "a read run is a record of its own";
    EXPECT_EQ(read.RunModel->Level, 14);
    EXPECT_EQ(read.RunModel->UnitCounts.at(50), 1);
}

// Names keep old saves valid when enumerators are added or reordered, which stored numbers would
// not. Renaming an enumerator, on the other hand, changes the saved form.
TEST(UserSavedForm, EnumerationsAreSavedByName) {
    ordered_json slot = ChangedUser().ToJson()["ResearchSlotDatas"][0];
    EXPECT_EQ(slot, ordered_json::parse(
                        R"({"Status":"Active","StartTime":1700000300,"ResearchType":"AttackSpeed","Level":2})"));
}

TEST(UserSavedForm, TheRunInProgressIsSavedWithTheProfileAndNoneIsNull) {
    User user = ChangedUser();
    EXPECT_EQ(user.ToJson()["RunModel"], user.RunModel->ToJson());
    // The nested braces make an object with one member, because the inner list is a pair that
    // starts with a string. An explicit null clears the run, whereas a record without the member
    // would leave it in place.
    ASSERT_TRUE(user.ReadJson(ordered_json{{"RunModel", nullptr}}));
    EXPECT_EQ(user.RunModel, nullptr);
    EXPECT_TRUE(user.ToJson()["RunModel"].is_null());
}

TEST(UserReadJson, OnlyNamedFieldsChangeAndUnknownOnesAreIgnored) {
    User user = ChangedUser();
    // A save written by a later version may hold members this one does not know. They must not
    // make the read fail, or such a profile could not be loaded at all.
    ASSERT_TRUE(user.ReadJson(ordered_json::parse(R"({"Gem": 3, "Nickname": "X", "FieldOfALaterVersion": 1})")));
    User expected = ChangedUser();
    expected.Gem = 3;
    expected.Nickname = "X";
    EXPECT_EQ(user.ToJson(), expected.ToJson());
}

// Crowns are written as strings, but a JSON number is accepted too: 2500 without quotes and "3e9"
// with them both give a BigNumber.
TEST(UserReadJson, WholeNumbersAndPlainDecimalsReadAsCrowns) {
    User user;
    ASSERT_TRUE(user.ReadJson(ordered_json::parse(R"({"Crown": 2500, "TotalCrownEarned": "3e9"})")));
    EXPECT_EQ(user.Crown, BigNumber(2500));
    EXPECT_EQ(user.TotalCrownEarned, BigNumber(3e9));
}

// Reading is all or nothing. In the last record Gem is valid and Ticket is not, so Gem must still
// be 150 afterwards and not 99; values therefore may not reach the profile before the whole record
// has passed.
TEST(UserReadJson, ARecordWithAnyBadMemberChangesNothing) {
    // The records hold a wrong kind of value at the top level, in a plain field, in a list or map,
    // and inside a slot or run. Two hold whole numbers that do not fit a 32-bit int: 4294967296 is
    // 2^32, and -2147483649 is one below the smallest int. Those are refused, not clamped.
    const char* cases[] = {
        R"([])",
        R"("profile")",
        R"({"Gem": "5"})",
        R"({"Gem": 1.5})",
        R"({"Gem": 4294967296})",
        R"({"RegisterTime": -2147483649})",
        R"({"IsInGame": 1})",
        R"({"Nickname": null})",
        R"({"Crown": "lots"})",
        R"({"Crown": true})",
        R"({"GameSpeed": "fast"})",
        R"({"SelectedCards": "None"})",
        R"({"SelectedCards": ["None", 3]})",
        R"({"HighestWaves": [1, "2"]})",
        R"({"CardCounts": {"Damage": "1"}})",
        R"({"CardCounts": [1]})",
        R"({"ResearchSlotDatas": [{"Status": "Finished"}]})",
        R"({"ResearchSlotDatas": [{"ResearchType": "NoSuchResearch"}]})",
        R"({"ResearchSlotDatas": [{"Level": "1"}]})",
        R"({"RunModel": 5})",
        R"({"RunModel": {"Level": "fourteen"}})",
        R"({"Gem": 99, "Ticket": "bad"})",
    };
    for (const char* text : cases) {
        // A fresh profile for each record keeps one failing case from affecting the next.
        User user = ChangedUser();
        EXPECT_FALSE(user.ReadJson(ordered_json::parse(text))) << text;
        EXPECT_EQ(user.ToJson(), ChangedUser().ToJson()) << text;
    }
}

namespace {

// One row of the range table. The expected value is JSON so that numbers, lists and objects fit
// the same table.
struct RangeCase {
    const char* stored;  // one member of a record
    const char* field;
    ordered_json expected;  // the field as written back after reading
};

}  // namespace

TEST(UserReadJson, NumbersOutsideAFieldsRangeAreBroughtIntoIt) {
    // The rows show values of the right kind that are merely too large or too small. GameSpeed
    // stays within 0 to 100, so 1e39, which is beyond the largest float, ends at 100. CurrentTier
    // stays within 1 to 1000, times go no lower than -1, and counts no lower than 0. The limits
    // also apply inside lists, maps and slots; the slot row names two members only, and the other
    // two come out as Available and None.
    const RangeCase cases[] = {
        {R"({"GameSpeed": 1e39})", "GameSpeed", 100.0f},
        {R"({"GameSpeed": -3})", "GameSpeed", 0.0f},
        {R"({"GameSpeed": 2.5})", "GameSpeed", 2.5f},
        {R"({"CurrentTier": 2147483647})", "CurrentTier", 1000},
        {R"({"CurrentTier": 0})", "CurrentTier", 1},
        {R"({"HighestTier": -7})", "HighestTier", 1},
        {R"({"SessionCount": -1})", "SessionCount", 0},
        {R"({"SyncVersion": 2147483647})", "SyncVersion", 2147483647},
        {R"({"TournamentLeague": 9})", "TournamentLeague", 4},
        {R"({"RegisterTime": -50})", "RegisterTime", -1},
        {R"({"Gem": -10})", "Gem", 0},
        {R"({"HighestWaves": [3, -4]})", "HighestWaves", ordered_json::array({3, 0})},
        {R"({"CardCounts": {"Damage": -2}})", "CardCounts", ordered_json{{"Damage", 0}}},
        {R"({"ResearchSlotDatas": [{"StartTime": -9, "Level": -1}]})", "ResearchSlotDatas",
         ordered_json::array(
             {ordered_json{{"Status", "Available"}, {"StartTime", -1}, {"ResearchType", "None"}, {"Level", 0}}})},
    };
    for (const RangeCase& c : cases) {
        User user;
        ASSERT_TRUE(user.ReadJson(ordered_json::parse(c.stored))) << c.stored;
        // Going through ToJson lets one loop check fields of different types by name.
        EXPECT_EQ(user.ToJson()[c.field], c.expected) << c.stored;
    }
}

TEST(UserReadJson, ListsAreCutAtTheMostEntriesAProfileKeeps) {
    ordered_json waves = ordered_json::array();
    // Each entry equals its own index, so the last one kept tells where the list was cut.
    for (int i = 0; i < 5000; ++i) waves.push_back(i);
    User user;
    ASSERT_TRUE(user.ReadJson(ordered_json{{"HighestWaves", waves}}));
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_EQ(user.HighestWaves.size(), User::MOST_LIST_ENTRIES);
    // The last entry is the limit minus one, which shows that the front of the list is kept and
    // the tail dropped.
    EXPECT_EQ(user.HighestWaves.back(), int(User::MOST_LIST_ENTRIES) - 1);
}

// The run has limits of its own, applied when it is read as part of a profile. Level is raised
// from -5 to 1, and unit counts and upgrade levels are kept at 0 or above.
TEST(UserReadJson, AStoredRunIsBroughtIntoRangeToo) {
    User user;
    ASSERT_TRUE(user.ReadJson(ordered_json::parse(
        R"({"RunModel": {"Level": -5, "UnitCounts": {"50": 2147483647, "51": -3, "52": 18446744073709551615},
                         "RunWorkshopUpgradeDataLevels": {"Damage": -1}}})")));
    ASSERT_NE(user.RunModel, nullptr);
    EXPECT_EQ(user.RunModel->Level, 1);
    EXPECT_EQ(user.RunModel->UnitCounts.at(50), RunModel::MOST_UNITS_OF_A_KIND);
    EXPECT_EQ(user.RunModel->UnitCounts.at(51), 0);
    // The stored count is 2^64 - 1. Narrowed to int before the check it would usually become -1
    // and end as 0, so the limit has to be applied to the wide value.
    EXPECT_EQ(user.RunModel->UnitCounts.at(52), RunModel::MOST_UNITS_OF_A_KIND);
    EXPECT_EQ(user.RunModel->RunWorkshopUpgradeDataLevels->at("Damage"), 0);
}

// JSON has no infinity or NaN, and the library writes them as null, which ReadJson would refuse as
// a GameSpeed. ToJson therefore has to put a finite number in their place, or one bad speed would
// make the whole profile unreadable.
TEST(UserSavedForm, AnyProfileInMemoryIsWrittenInAFormThatReadsBack) {
    const float speeds[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()};
    for (float speed : speeds) {
        User user = ChangedUser();
        user.GameSpeed = speed;
        ordered_json saved = user.ToJson();
        EXPECT_TRUE(saved["GameSpeed"].is_number()) << speed;
        User read;
        ASSERT_TRUE(read.ReadJson(saved)) << speed;
        // This check is needed besides is_number(), because a JSON value in memory can hold an
        // infinite number and still count as one.
        EXPECT_TRUE(std::isfinite(read.GameSpeed)) << speed;
        EXPECT_EQ(read.Gem, user.Gem);
    }
}

// Adding 1 to 2147483647 is undefined for a signed int, so the counter stays there. One below it
// still moves up, and a negative count such as -5 simply becomes -4.
TEST(UserCounters, StopAtTheLargestIntInsteadOfOverflowing) {
    const std::pair<int, int> cases[] = {
        {0, 1}, {41, 42}, {-5, -4}, {2147483646, 2147483647}, {2147483647, 2147483647}};
    for (auto [count, next] : cases) EXPECT_EQ(User::NextCount(count), next) << count;
}
