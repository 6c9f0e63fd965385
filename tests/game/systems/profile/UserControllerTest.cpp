/*
 * Checks the life of a player's profile in UserController: first start, later loads, save moments,
 * currency hooks, the byte form used for cloud data, and recovery from damaged files. Most tests
 * start a controller on a save file in a temporary folder, change the live User record and then
 * read the file back independently. InitUser must run before saving. Recovery rests on two files,
 * the current save and the previous one beside it, so several tests save twice to give the two
 * different contents before they damage the first.
 */
#include "game/rules/records/GameResources.h"
#include "game/systems/profile/UserController.h"
#include "tests/engine/io/TempFolder.h"

#include "engine/io/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ringfort;
using nlohmann::ordered_json;

namespace {

// Game data with starting groups ("000..." and "Character0...") among others, in list order.
class FakeResources {
public:
    // All four upgrades are added before any group takes a pointer to one, because a growing
    // vector may move its elements and leave such pointers dangling. For the same reason a copy of
    // this object would still point into the original.
    FakeResources() {
        for (WorkshopUpgrade upgrade : {WorkshopUpgrade::Damage, WorkshopUpgrade::AttackSpeed,
                                        WorkshopUpgrade::BaseHealth, WorkshopUpgrade::CashPerWave}) {
            WorkshopUpgradeData data;
            data.WorkshopUpgrade = upgrade;
            Resources.WorkshopUpgradeDatas.push_back(data);
        }
        const auto& d = Resources.WorkshopUpgradeDatas;
        AddGroup("000Attack", "Attack", {&d[0], &d[1]});
        AddGroup("100Economy", "Economy", {&d[3]});
        AddGroup("Character0", "Ranged", {&d[1]});
        AddGroup("Character1", "Rocket", {&d[2]});
        AddGroup("000Base", "Base", {&d[2]});
        // A second group titled Attack, the only starting group with CashPerWave. The title is
        // already unlocked by then, so neither a second Attack nor a CashPerWave level may appear
        // in a new profile.
        AddGroup("000AttackAgain", "Attack", {&d[3]});
        // Holds "000" but does not begin with it, so it must stay locked.
        AddGroup("X000", "Late", {&d[3]});
    }
    void AddGroup(std::string name, std::string title, std::vector<const WorkshopUpgradeData*> upgrades) {
        WorkshopUpgradeGroupData group;
        group.Name = std::move(name);
        group.Title = std::move(title);
        group.WorkshopUpgradeDatas = std::move(upgrades);
        Resources.WorkshopUpgradeGroups.push_back(std::move(group));
    }
    GameResources Resources;
};

// Each Start makes a new controller on the same file, so one test can play several runs of the
// game. The game data belongs to the fixture because the controllers are given a pointer to it.
class UserControllerTest : public ::testing::Test {
protected:
    // A controller as a fresh process would have it, on the test's save file.
    std::unique_ptr<UserController> Start() {
        auto controller = std::make_unique<UserController>();
        controller->SetSavePath(SavePath());
        controller->SetGameResources(&data.Resources);
        controller->InitUser();
        return controller;
    }
    std::filesystem::path SavePath() const { return folder / "profile.save"; }
    // The profile record as it is on disk now, or null when there is none.
    ordered_json Stored() const {
        // Opens the file anew on each call, so the result never comes from a controller's memory.
        return SaveFile(SavePath()).Load(UserController::CURRENT_USER_KEY).value_or(nullptr);
    }
    bool HasDamagedCopy() const {
        auto entries = folder.Entries();
        return std::any_of(entries.begin(), entries.end(),
                           [](const std::string& name) { return name.find(".damaged-") != std::string::npos; });
    }

    TempFolder folder;
    FakeResources data;
};

}  // namespace

TEST_F(UserControllerTest, FirstStartMakesAndSavesADefaultProfileWithTheStartingGroups) {
    auto controller = Start();
    const User& user = *controller->GetUser();
    EXPECT_EQ(user.Nickname, "Player");
    EXPECT_EQ(user.SelectedCards, std::vector<std::string>{"None"});
    EXPECT_EQ(user.CurrentTier, 1);
    EXPECT_TRUE(user.TournamentFreeJoin);
    EXPECT_EQ(user.RegisterTime, -1);
    // 000Attack, Character0 and 000Base match, in list order. AttackSpeed is in both of the first
    // two but gets a single level entry.
    EXPECT_EQ(user.UnlockedWorkshopUpgradeGroups, (std::vector<std::string>{"Attack", "Ranged", "Base"}));
    EXPECT_EQ(user.WorkshopUpgradeDataLevels,
              (std::map<std::string, int>{{"Damage", 0}, {"AttackSpeed", 0}, {"BaseHealth", 0}}));
    // No SaveUser is called here: InitUser itself has written the new profile.
    EXPECT_EQ(Stored(), user.ToJson());
    EXPECT_TRUE(controller->LastLoadProblem().empty());
}

TEST_F(UserControllerTest, SecondStartLoadsTheStoredProfileUnchanged) {
    {
        auto first = Start();
        User& user = *first->GetUser();
        user.WorkshopUpgradeDataLevels["Damage"] = 7;
        // The game data would give a new profile three groups. Keeping only one shows that
        // starting groups are not added again to a stored profile.
        user.UnlockedWorkshopUpgradeGroups = {"Attack"};
        user.RunCount = 3;
        first->SetCrown(BigNumber::FromParts(4.5, 20));
        ASSERT_TRUE(first->SaveUser());
    }
    ordered_json before = Stored();
    auto second = Start();
    EXPECT_EQ(second->GetUser()->ToJson(), before);
    EXPECT_EQ(second->GetUser()->UnlockedWorkshopUpgradeGroups, std::vector<std::string>{"Attack"});
    EXPECT_EQ(Stored(), before);
}

TEST_F(UserControllerTest, TheProfileIsWrittenOnlyAtPauseAndQuit) {
    auto controller = Start();
    User& user = *controller->GetUser();
    user.RunCount = 1;
    controller->SetGem(10);
    controller->SetCrown(BigNumber(5));
    // The 0 is from the save InitUser made for the new profile.
    EXPECT_EQ(Stored()["RunCount"], 0) << "changes stay in memory between save moments";

    controller->OnApplicationPause(false);
    EXPECT_EQ(Stored()["RunCount"], 0) << "resuming saves nothing";
    controller->OnApplicationPause(true);
    EXPECT_EQ(Stored()["RunCount"], 1);
    EXPECT_EQ(Stored()["Gem"], 10);

    user.RunCount = 2;
    controller->OnApplicationQuit();
    EXPECT_EQ(Stored()["RunCount"], 2);
}

TEST_F(UserControllerTest, NothingIsSavedBeforeTheProfileIsLoaded) {
    // Start is called for the file it leaves behind, a default profile with the Nickname "Player".
    // The RunCount set here is not saved.
    Start()->GetUser()->RunCount = 0;
    UserController notLoaded;
    notLoaded.SetSavePath(SavePath());
    // A record can be changed even before InitUser. Saving it then would put defaults over the
    // player's stored profile, which is why SaveUser and the pause must both leave the file alone.
    notLoaded.GetUser()->Nickname = "Defaults";
    EXPECT_FALSE(notLoaded.SaveUser());
    notLoaded.OnApplicationPause(true);
    EXPECT_EQ(Stored()["Nickname"], "Player");
}

TEST_F(UserControllerTest, CurrencyHooksRunAfterTheChange) {
    auto controller = Start();
    std::vector<std::string> seen;
    // The hooks get no value and read the record themselves, so "gem 25" appears only if the new
    // amount is in place before they run.
    Subscription gems = UserController::GemChanged.Subscribe(
        [&] { seen.push_back("gem " + std::to_string(controller->GetUser()->Gem)); });
    Subscription crowns = UserController::CrownChanged.Subscribe(
        [&] { seen.push_back("crown " + controller->GetUser()->Crown.ToSaveString()); });
    controller->SetGem(25);
    controller->SetCrown(BigNumber(300));
    EXPECT_EQ(seen, (std::vector<std::string>{"gem 25", "crown " + BigNumber(300).ToSaveString()}));
}

TEST_F(UserControllerTest, BytesRoundTripIntoTheSameLiveRecord) {
    auto source = Start();
    source->GetUser()->Nickname = "Cloud";
    source->GetUser()->HighestWaves = {55};
    source->SetCrown(BigNumber::FromParts(1.25, 99));
    std::string bytes = source->GetUserByteArray();

    TempFolder other;
    UserController target;
    target.SetSavePath(other / "profile.save");
    target.InitUser();
    // The User pointer must stay valid across SetUserData, so that code already holding it sees
    // the new values. The record is therefore filled in place and not swapped for another.
    User* live = target.GetUser();
    ASSERT_TRUE(target.SetUserData(bytes));
    EXPECT_EQ(target.GetUser(), live);
    EXPECT_EQ(live->ToJson(), source->GetUser()->ToJson());
    EXPECT_EQ(target.GetUserByteArray(), bytes);
}

TEST_F(UserControllerTest, BytesAreTheRecordAsTheSaveFileStoresIt) {
    auto controller = Start();
    controller->GetUser()->Ticket = 4;
    // Saved first, because the Ticket change is otherwise only in memory and the file would
    // differ.
    ASSERT_TRUE(controller->SaveUser());
    EXPECT_EQ(controller->GetUserByteArray(), SaveFile(SavePath()).ToBytes(UserController::CURRENT_USER_KEY));
}

TEST_F(UserControllerTest, BytesThatDoNotHoldAProfileChangeNothing) {
    auto controller = Start();
    controller->GetUser()->Gem = 7;
    ordered_json before = controller->GetUser()->ToJson();
    // The last text has a good Gem ahead of a bad Crown. Gem must still be 7 afterwards, so a
    // record is taken over whole or not at all.
    for (const char* bytes :
         {"", "not json", "{\"Gem\": 1,", "[1, 2]", "{\"Gem\": \"many\"}", "{\"Gem\": 9, \"Crown\": []}"}) {
        EXPECT_FALSE(controller->SetUserData(bytes)) << bytes;
        EXPECT_EQ(controller->GetUser()->ToJson(), before) << bytes;
    }
}

// Members missing from the bytes keep their current values and are not reset to defaults, so Gem
// stays 7.
TEST_F(UserControllerTest, BytesOverwriteOnlyTheMembersTheyHold) {
    auto controller = Start();
    controller->GetUser()->Gem = 7;
    ASSERT_TRUE(controller->SetUserData(R"({"Ticket": 3})"));
    EXPECT_EQ(controller->GetUser()->Ticket, 3);
    EXPECT_EQ(controller->GetUser()->Gem, 7);
}

TEST_F(UserControllerTest, ADamagedFileFallsBackToThePreviousCopyAndIsKept) {
    {
        auto controller = Start();
        controller->GetUser()->RunCount = 5;
        ASSERT_TRUE(controller->SaveUser());  // the first save becomes the previous copy
        controller->GetUser()->RunCount = 6;
        ASSERT_TRUE(controller->SaveUser());
    }
    folder.Put("profile.save", "{\"current_user\": {\"RunCou");
    auto controller = Start();
    // The saves held RunCount 0, 5 and 6 in turn, leaving 6 in the file and 5 in the previous
    // copy. With the file cut off, 5 is the newest readable value.
    EXPECT_EQ(controller->GetUser()->RunCount, 5);
    EXPECT_FALSE(controller->LastLoadProblem().empty());
    EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(UserControllerTest, AnUnreadableProfileRecordIsKeptAsideAndThePreviousCopyUsed) {
    {
        auto controller = Start();
        controller->GetUser()->RunCount = 5;
        ASSERT_TRUE(controller->SaveUser());  // the first save becomes the previous copy
        controller->GetUser()->RunCount = 6;
        ASSERT_TRUE(controller->SaveUser());
    }
    // This is valid JSON, unlike the cut-off text in the test before. It fails only when the
    // record is read, since RunCount is text, and must lead to the same fallback.
    folder.Put("profile.save", R"({"current_user": {"RunCount": "six"}})");
    auto controller = Start();
    EXPECT_EQ(controller->GetUser()->RunCount, 5);
    EXPECT_NE(controller->LastLoadProblem().find("not readable"), std::string::npos) << controller->LastLoadProblem();
    EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(UserControllerTest, WithNoReadableCopyLeftANewProfileStartsAndTheDamageIsKept) {
    folder.Put("profile.save", R"({"current_user": {"RunCount": "six"}})");
    // Spoils the previous copy too, so no fallback is left.
    folder.Put("profile.save.bak", "garbage");
    auto controller = Start();
    EXPECT_EQ(controller->GetUser()->ToJson()["Nickname"], "Player");
    EXPECT_NE(controller->LastLoadProblem().find("starting a new one"), std::string::npos)
        << controller->LastLoadProblem();
    EXPECT_TRUE(HasDamagedCopy());
    // The new profile is saved at once, while the damaged file lives on under its own name.
    EXPECT_EQ(Stored(), controller->GetUser()->ToJson());
}

TEST_F(UserControllerTest, AProfileWithValuesOutOfRangeKeepsItsProgressAcrossSaves) {
    {
        auto controller = Start();
        controller->GetUser()->RunCount = 5;
        ASSERT_TRUE(controller->SaveUser());
    }
    // 1e39 is beyond the largest float, about 3.4e38, and 2147483647 is the largest 32-bit int.
    // Such values are brought down to the limits without counting as damage, so the rest of the
    // record, such as Gem 777, is kept.
    folder.Put("profile.save",
               R"({"current_user": {"Gem": 777, "RunCount": 9, "GameSpeed": 1e39, "CurrentTier": 2147483647}})");
    // The second start reads what the first one saved, which shows that the corrected values can
    // be stored and loaded again.
    for (int start = 0; start < 2; ++start) {
        auto controller = Start();
        EXPECT_EQ(controller->LastLoadProblem(), "");
        EXPECT_EQ(controller->GetUser()->Gem, 777) << "start " << start;
        EXPECT_EQ(controller->GetUser()->RunCount, 9);
        EXPECT_FLOAT_EQ(controller->GetUser()->GameSpeed, User::MOST_GAME_SPEED);
        EXPECT_EQ(controller->GetUser()->CurrentTier, User::MOST_TIERS);
        ASSERT_TRUE(controller->SaveUser());
        // The JSON library writes an infinite number as null, so this would fail if GameSpeed had
        // been stored as infinity.
        EXPECT_TRUE(Stored()["GameSpeed"].is_number());
    }
    EXPECT_FALSE(HasDamagedCopy());
}

TEST_F(UserControllerTest, ASaveNestedTooDeeplyIsKeptAsideAndThePreviousCopyUsed) {
    {
        auto controller = Start();
        controller->GetUser()->RunCount = 5;
        ASSERT_TRUE(controller->SaveUser());
        controller->GetUser()->RunCount = 6;
        ASSERT_TRUE(controller->SaveUser());
    }
    // 100000 nested arrays are well-formed JSON, so it is the depth that gets the file refused.
    // The refusal must come as a load problem and not exhaust the stack.
    folder.Put("profile.save", R"({"current_user": {"RunCount": 7, "Extra": )" + std::string(100000, '[') +
                                   std::string(100000, ']') + "}}");
    auto controller = Start();
    EXPECT_EQ(controller->GetUser()->RunCount, 5);
    EXPECT_NE(controller->LastLoadProblem().find("nested deeper"), std::string::npos) << controller->LastLoadProblem();
    // Saving must still work after the fallback, with the refused file kept aside.
    EXPECT_TRUE(controller->SaveUser());
    EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(UserControllerTest, CloudBytesWithValuesOutOfRangeAreBroughtIntoRange) {
    auto controller = Start();
    ASSERT_TRUE(controller->SetUserData(R"({"GameSpeed": 1e39, "SyncVersion": 2147483647, "Gem": 12})"));
    EXPECT_FLOAT_EQ(controller->GetUser()->GameSpeed, User::MOST_GAME_SPEED);
    EXPECT_EQ(controller->GetUser()->Gem, 12);
    // The count after the loaded SyncVersion stops at the largest 32-bit int, where adding 1 to
    // that value would overflow.
    EXPECT_EQ(User::NextCount(controller->GetUser()->SyncVersion), 2147483647);
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Keeps anything the refusal prints to the error stream out of the test output; the captured
    // text is dropped.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(controller->SetUserData(R"({"Gem": 13, "X": )" + deep + "}"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(controller->GetUser()->Gem, 12);
}
