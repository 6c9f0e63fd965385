/*
 * Surrounds one workshop page with a headless game: a small catalogue made by hand, the real
 * registry and profile, and builders for a menu and a battle scene. SetUp fills the catalogue
 * before the registry is created and registers the scenes by name. A test then adjusts the
 * profile, loads a scene and ticks the engine, while the builders fill in the raw pointers the
 * tests work through. Menu and battle have separate economies, and crowns and levels pass between
 * them through the shared profile. Screen size, loaded resources and the run flag are static, so
 * SetUp sets them afresh for each test.
 */
#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/workshop/WorkshopPageUI.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "tests/game/systems/profile/RecordingSender.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ringfort {

/// A headless menu scene holding the workshop page over a small data set with round crown
/// prices, the real registry (its profile saved in a temporary folder, its analytics recorded,
/// its popup breadcrumbs kept), and a battle scene with the run driver for checking what the
/// next run takes from the workshop.
///
/// Groups: "Character0" Ranger (owned), "Character1" Rocketeer (500 crowns), "000Attack"
/// Marksmanship (owned), "AttackReach" Reach (1500), "AttackRicochet" Ricochet (2500),
/// "000Defense" Fortification (owned), "000Spare" Bulwark (never offered), "000Utility" Plunder
/// (owned).
class WorkshopSceneFixture : public ::testing::Test {
protected:
    // Step of one tick, which turns times into frame counts: 0.15 s is 9 ticks and 0.5 s is 30.
    static constexpr float FRAME = 1.0f / 60.0f;

    // With exponent 1 the result is base + growth times level. Linear(50, 10) gives 50 at level 0,
    // 60 at level 1 and 70 at level 2, so expected prices can be added up by hand.
    static PolynomialData Linear(float base, float growth) {
        PolynomialData data;
        data.Base = base;
        data.GrowthRate = growth;
        data.Exponent = 1.0f;
        return data;
    }
    // The profile keys its levels by this text, and the nodes of an upgrade's line begin with it,
    // so it serves both lookups.
    static std::string Name(WorkshopUpgrade upgrade) { return std::string(EnumName(upgrade)); }

    void SetUp() override {
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        // Below 1000 pixels wide, so the registry keeps the window as it is.
        AppSettings::ScreenWidth = 540;
        AppSettings::ScreenHeight = 960;
        RunController::IsRunNeedsToLoad = false;
        // Process id and test name together keep tests that run in parallel from sharing one
        // profile file.
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-workshop-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // Has to precede the registry, which is handed this catalogue, and the Unlock calls below,
        // which look their groups up in it.
        BuildResources();
        ControllerManager::LoadedGameResources = &_resources;
        ControllerManager::RandomSeedOverride = 7;
        _engine.AddSystem(_events);
        ControllerManager& registry = ControllerManager::Create(_engine.Scenes().PersistentScene());
        Users = registry.UserController;
        Users->SetSavePath(_folder / "profile.save");
        registry.ByteBrewController->SetServices(Users, nullptr, &Analytics);
        Popups = registry.PopupController;
        Popups->SetBreadcrumbs([this](const std::string& line) { Breadcrumbs.push_back(line); });
        User& user = Profile();
        user.SelectedCards = {"None"};
        // This order becomes the order of the profile's list, which the unlock tests compare in
        // full.
        for (const char* title : {"Ranger", "Marksmanship", "Fortification", "Plunder"}) Unlock(title);
        // The builders run when a test loads the scene, so they see whatever the test has changed
        // in the profile by then.
        _engine.Scenes().RegisterScene("Menu", [this](Scene& scene) { BuildMenu(scene); });
        _engine.Scenes().RegisterScene("Battle", [this](Scene& scene) { BuildBattle(scene); });
    }

    void TearDown() override {
        RunController::IsRunNeedsToLoad = false;
        _engine.Scenes().UnloadAll();  // the profile's last save lands before its folder goes
        // _events is declared after _engine and is therefore destroyed before it. Taking it out
        // here means the engine does not outlive a system it still lists.
        _engine.RemoveSystem(_events);
        ControllerManager::LoadedGameResources = nullptr;
        std::filesystem::remove_all(_folder);
    }

    /// Opens the menu and runs the frames in which the page starts and fills itself.
    void OpenMenu() {
        _engine.Scenes().LoadScene("Menu");
        // The page starts and creates its elements in these ticks, so levels and groups it should
        // open with must be in the profile before this helper is called.
        Frames(2);
        ASSERT_TRUE(Page && Page->IsInitialized());
    }
    /// Opens the battle; its opening states pass in the first frame after the load.
    void OpenBattle() {
        _engine.Scenes().LoadScene("Battle");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }

    User& Profile() { return *Users->GetUser(); }
    // Goes through the controller, which raises CrownChanged. Lines and offers on an open page
    // refresh within this call, with no tick needed.
    void SetCrowns(double crowns) { Users->SetCrown(BigNumber(crowns)); }
    double Crowns() { return Profile().Crown.ToDouble(); }
    // at() throws for an upgrade whose group has not been entered in the profile. To check for
    // absence, count the key instead.
    int Level(WorkshopUpgrade upgrade) { return Profile().WorkshopUpgradeDataLevels.at(Name(upgrade)); }
    // Writes the map directly, with no check against the cap and no event. An open line goes on
    // showing the old level until something makes it read again, such as a SetCrowns call.
    void SetLevel(WorkshopUpgrade upgrade, int level) { Profile().WorkshopUpgradeDataLevels[Name(upgrade)] = level; }
    /// Enters a group into the profile as the start-up fill does.
    void Unlock(const std::string& title) {
        // Charges nothing and does not look for a title that is already there. It also puts the
        // group's levels back to 0, so SetLevel has to come after it.
        Profile().UnlockedWorkshopUpgradeGroups.push_back(title);
        for (const WorkshopUpgradeData* data : _resources.GetWorkshopUpgradeGroupData(title)->WorkshopUpgradeDatas)
            Profile().WorkshopUpgradeDataLevels[Name(data->WorkshopUpgrade)] = 0;
    }
    // Refers to the catalogue's own record, so a MaxLevel edited by a test is seen through this
    // reference too.
    const WorkshopUpgradeData& Data(WorkshopUpgrade upgrade) { return *_resources.GetWorkshopUpgradeData(upgrade); }

    /// A live node of that name in the loaded scenes (fails the test when there is none).
    Node& Find(const std::string& name) {
        // Reaches into hidden lists as well, so the texts of a tab that is not open can be read.
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    bool Exists(const std::string& name) {
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        // Needs every parent to be active. An element in a closed tab counts as absent here, so a
        // check that something was removed means little unless its tab is open.
        return node && !node->IsDestroyed() && node->ActiveInHierarchy();
    }
    bool Shown(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        return node != nullptr;
    }
    template <class T>
    T& Part(const std::string& name) {
        T* part = Find(name).GetComponent<T>();
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    std::string TextOf(const std::string& name) { return Part<Text>(name).GetText(); }
    /// Taps a shown element as the automation does, then runs the frame that handles it.
    void TapShown(const std::string& name) {
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        // Two ticks pass with each tap, 1/30 s. Tests that measure frames use UiQuery::Tap or feed
        // the pointer themselves.
        Frames(2);
    }

    std::filesystem::path _folder;
    // Declared before _engine and so destroyed after it, because components in the scenes are
    // given its address.
    GameResources _resources;
    Engine _engine{1};
    EventSystem _events;
    EnemyTuning _tuning;
    RecordingSender Analytics;
    std::vector<std::string> Breadcrumbs;
    UserController* Users = nullptr;
    PWPopupController* Popups = nullptr;
    // BuildMenu sets Menu, Page and MenuEconomy, and BuildBattle sets Game and Run. They are null
    // until then, and the objects belong to the scene's nodes, not to the fixture.
    MenuSceneController* Menu = nullptr;
    WorkshopPageUI* Page = nullptr;
    ringfort::EconomyController* MenuEconomy = nullptr;
    GameController* Game = nullptr;
    RunController* Run = nullptr;

private:
    // crownCost is the workshop price. The price inside a run is the same for every record, 10 + 5
    // per level, and the cap is 5 unless given.
    void AddUpgrade(WorkshopUpgrade upgrade, WorkshopGroup group, const std::string& title, PolynomialData value,
                    PolynomialData crownCost, int maxLevel = 5) {
        WorkshopUpgradeData data;
        data.WorkshopUpgrade = upgrade;
        data.WorkshopGroup = group;
        data.Title = title;
        data.Description = title + " grows with every level.";
        data.ValuePolynomialData = value;
        data.CostPolynomailData = crownCost;
        data.RunCostPolynomailData = Linear(10, 5);
        data.MaxLevel = maxLevel;
        _resources.WorkshopUpgradeDatas.push_back(data);
    }

    // The upgrades must already be in the catalogue, since the group stores the pointers found for
    // them here.
    void AddGroup(const std::string& name, WorkshopCategory category, const std::string& title, double cost,
                  const std::vector<WorkshopUpgrade>& upgrades) {
        WorkshopUpgradeGroupData group;
        group.Name = name;
        group.WorkshopCategory = category;
        group.Title = title;
        group.Cost = BigNumber(cost);
        for (WorkshopUpgrade upgrade : upgrades)
            group.WorkshopUpgradeDatas.push_back(_resources.GetWorkshopUpgradeData(upgrade));
        _resources.WorkshopUpgradeGroups.push_back(group);
    }

    void BuildResources() {
        using U = WorkshopUpgrade;
        using G = WorkshopGroup;
        // Groups keep pointers to these records, so the vector must not move them afterwards. The
        // 18 records fit the reserve, and all of them are added before the first group.
        _resources.WorkshopUpgradeDatas.reserve(32);
        AddUpgrade(U::RangeCharacterQuantity, G::Character, "Ranger Count", Linear(1, 1), Linear(100, 50));
        AddUpgrade(U::RangeCharacterSpawnRate, G::Character, "Ranger Speed", Linear(1, 0.1f), Linear(50, 10));
        // The cap of 50 leaves room for a ten-level purchase and for a hold of 60 frames without
        // reaching MAXED.
        AddUpgrade(U::RangeCharacterDamage, G::Character, "Ranger Damage", Linear(1, 0.5f), Linear(50, 10), 50);
        AddUpgrade(U::RangeCharacterHealth, G::Character, "Ranger Health", Linear(1, 0.5f), Linear(50, 10));
        AddUpgrade(U::RocketCharacterQuantity, G::Character, "Rocketeer Count", Linear(0, 1), Linear(200, 100));
        AddUpgrade(U::RocketCharacterSpawnRate, G::Character, "Rocketeer Speed", Linear(1, 0.1f), Linear(50, 10));
        AddUpgrade(U::RocketCharacterDamage, G::Character, "Rocketeer Damage", Linear(1, 0.5f), Linear(50, 10));
        AddUpgrade(U::RocketCharacterHealth, G::Character, "Rocketeer Health", Linear(1, 0.5f), Linear(50, 10));
        // The fraction in 99.7 is deliberate test data: prices below 1000 count in whole crowns,
        // so this level costs 99.
        AddUpgrade(U::CriticalChance, G::Attack, "Critical Chance", Linear(0, 5), Linear(99.7f, 100));
        // Two levels, at 2500 and 3500, so a single purchase from level 1 reaches the cap.
        AddUpgrade(U::CriticalFactor, G::Attack, "Critical Factor", Linear(1.5f, 0.5f), Linear(2500, 1000), 2);
        AddUpgrade(U::AttackRange, G::Attack, "Range", Linear(1, 0.5f), Linear(300, 100));
        AddUpgrade(U::RicochetChance, G::Attack, "Ricochet Chance", Linear(0, 2), Linear(100, 10));
        AddUpgrade(U::RicochetCount, G::Attack, "Ricochet Count", Linear(1, 1), Linear(100, 10));
        AddUpgrade(U::KnockbackChance, G::Attack, "Knockback Chance", Linear(0, 1), Linear(100, 10));
        AddUpgrade(U::BaseHealth, G::Base, "Fort Health", Linear(100, 10), Linear(40, 10));
        AddUpgrade(U::BaseHealthRegen, G::Base, "Fort Regeneration", Linear(1, 1), Linear(40, 10));
        AddUpgrade(U::BaseDefenseAbsolute, G::Base, "Fort Armour", Linear(1, 1), Linear(40, 10));
        AddUpgrade(U::CashKillBonus, G::Utility, "Cash per Kill", Linear(1, 1), Linear(40, 10));
        // back() is the cash upgrade added just above. A record inserted between the two lines
        // would receive the suffix instead.
        _resources.WorkshopUpgradeDatas.back().Suffix = " $";
        AddGroup(
            "Character0", WorkshopCategory::Characters, "Ranger", 0,
            {U::RangeCharacterQuantity, U::RangeCharacterSpawnRate, U::RangeCharacterDamage, U::RangeCharacterHealth});
        AddGroup("Character1", WorkshopCategory::Characters, "Rocketeer", 500,
                 {U::RocketCharacterQuantity, U::RocketCharacterSpawnRate, U::RocketCharacterDamage,
                  U::RocketCharacterHealth});
        AddGroup("000Attack", WorkshopCategory::Attack, "Marksmanship", 0, {U::CriticalChance, U::CriticalFactor});
        AddGroup("AttackReach", WorkshopCategory::Attack, "Reach", 1500, {U::AttackRange});
        AddGroup("AttackRicochet", WorkshopCategory::Attack, "Ricochet", 2500,
                 {U::RicochetChance, U::RicochetCount, U::KnockbackChance});
        AddGroup("000Defense", WorkshopCategory::Defense, "Fortification", 0, {U::BaseHealth, U::BaseHealthRegen});
        AddGroup("000Spare", WorkshopCategory::Defense, "Bulwark", 100, {U::BaseDefenseAbsolute});
        AddGroup("000Utility", WorkshopCategory::Utility, "Plunder", 0, {U::CashKillBonus});
        std::string error;
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
    }

    void BuildMenu(Scene& scene) {
        Node* root = scene.CreateNode("MenuSceneController");
        Menu = &MenuSceneController::Build(*root, ControllerManager::Instance->Context());
        Menu->EconomyController = MenuEconomy = root->AddComponent<ringfort::EconomyController>();
        // The economy gets its catalogue and user before the page sources are made from it, and
        // the page is built last from those sources.
        MenuEconomy->SetGameResources(&_resources);
        MenuEconomy->SetUser(&Profile());
        Node* canvas = scene.CreateNode("MenuCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        MenuPageSources sources = MenuPageSources::From(ControllerManager::Instance->Context(), MenuEconomy);
        Page = &WorkshopPageUI::Build(*canvas, sources);
    }

    void BuildBattle(Scene& scene) {
        Node* root = scene.CreateNode("GameController");
        Game = root->AddComponent<GameController>();
        Game->RunController = Run = root->AddComponent<RunController>();
        // The run reads the same profile and catalogue as the menu, so levels bought in the
        // workshop reach it without the test copying anything.
        Run->SetSources(Users, &_resources);
        auto* economy = root->AddComponent<ringfort::EconomyController>();
        Game->EconomyController = economy;
        economy->SetGameResources(&_resources);
        economy->SetUser(&Profile());
        economy->SetTuning(&_tuning);
        Game->LevelController = root->AddComponent<LevelController>();
    }
};

}  // namespace ringfort
