/*
 * Gives research tests a menu whose server clock, profile and wallet they control. SetUp puts the
 * data set in place, creates the registry, points it at a loopback time service and registers the
 * menu scene without opening it. A test then shapes the profile, calls ConnectAt to make the
 * server time known, and calls OpenMenu, which runs BuildMenu and fills Page and the other menu
 * pointers. From there Advance moves the server's clock and the engine together, and the lookup
 * helpers read or tap nodes by name. ServerNow and Online are the state shared with the handler
 * that answers time requests.
 */
#pragma once

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerPool.h"
#include "engine/math/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/ConfigController.h"
#include "game/systems/online/TimeController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/research/ResearchFinishedToast.h"
#include "game/screens/research/ResearchPageUI.h"
#include "game/screens/research/ResearchSlotElementUI.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "tests/game/systems/profile/RecordingSender.h"
#include "tests/services/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace ringfort {

/// A headless menu scene holding the research page over a small data set, the real registry
/// (profile saved in a temporary folder, analytics recorded, popup breadcrumbs kept) and the real
/// time controller, whose time service is a loopback server answering the moment the test sets.
///
/// Researches, in list order: Damage, CriticalChance, Range (Attack), BaseHealthRegen (Defense),
/// ResearchSpeed, ResearchCrownDiscount (Main). Damage takes 3600.9 s a level (3600 whole), costs
/// 100 + 50 per level and shows "x1.00"; CriticalChance takes two days.
class ResearchSceneFixture : public ::testing::Test {
protected:
    /// Frame length of the virtual clock: exact in binary, so waits fall on whole frames.
    static constexpr float FRAME = 1.0f / 64.0f;
    /// 2026-12-30 10:00:00 UTC.
    static constexpr int T0 = 1798624800;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 86400;

    // With an exponent of 1 the value is base + growth x level, so Linear(100, 50) gives 100, 150,
    // 200. Fractions is the number of decimals shown: 1.1 with two of them reads "1.10".
    static PolynomialData Linear(float base, float growth, int fractions = 0) {
        PolynomialData data;
        data.Base = base;
        data.GrowthRate = growth;
        data.Exponent = 1.0f;
        data.Fractions = fractions;
        return data;
    }
    static std::string Name(ResearchType type) { return std::string(EnumName(type)); }

    void SetUp() override {
        // A fixed format keeps the expected texts the same whatever the locale of the machine.
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        AppSettings::ScreenWidth = 540;
        AppSettings::ScreenHeight = 960;
        // The process id and the test name keep tests that run side by side from sharing a saved
        // profile.
        _folder =
            std::filesystem::temp_directory_path() / ("ringfort-research-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short can leave its folder behind, and a profile left in it must not
        // leak into this test.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        BuildResources();
        // The data set and the seed are static settings of the registry, so they are set before
        // Create builds the controllers.
        ControllerManager::LoadedGameResources = &_resources;
        ControllerManager::RandomSeedOverride = 7;
        _engine.AddSystem(_events);
        ControllerManager& registry = ControllerManager::Create(_engine.Scenes().PersistentScene());
        Users = registry.UserController;
        Users->SetSavePath(_folder / "profile.save");
        Tuning = registry.ByteBrewController;
        Tuning->SetServices(Users, nullptr, &Analytics);
        Popups = registry.PopupController;
        Popups->SetBreadcrumbs([this](const std::string& line) { Breadcrumbs.push_back(line); });
        Clock = registry.TimeController;
        Clock->SetNetworkController(registry.NetworkController);  // asked before its first frame too
        // Both hosts lead to the loopback server, so the tests need no network and the answers are
        // theirs to choose.
        registry.ConfigController->SetTimeServiceHost(TimeService.BaseUrl());
        registry.ConfigController->SetConnectivityProbeHost(TimeService.BaseUrl());
        TimeService.Answer([this](const httplib::Request&, httplib::Response& response) { AnswerTime(response); });
        // The callback runs at LoadScene, not here, so what a test writes to the profile before
        // OpenMenu is already there when the page is built.
        _engine.Scenes().RegisterScene("Menu", [this](Scene& scene) { BuildMenu(scene); });
        // The event belongs to the class and not to one lab, so the count goes on when the page
        // replaces its lab elements.
        _finished = ResearchSlotElementUI::ResearchFinished.Subscribe([this] { ++Finished; });
    }

    // The order matters: scenes go first while the records and the event system they use still
    // exist, then pending work is waited for, and the static resource pointer is cleared before
    // _resources dies with the fixture. The folder goes last, when nothing is left running that
    // could write to it.
    void TearDown() override {
        _engine.Scenes().UnloadAll();
        WorkerPool::Main().WaitIdle();
        _engine.RemoveSystem(_events);
        ControllerManager::LoadedGameResources = nullptr;
        std::filesystem::remove_all(_folder);
    }

    /// The time service answers with serverTime from now on, and the game asks it once.
    void ConnectAt(int serverTime) {
        // The time is stored before Online is switched on. AnswerTime checks Online first, so a
        // request that comes in between gets a refusal and not an old time.
        ServerNow = serverTime;
        Online = true;
        Clock->FetchTime();
        Settle();
    }
    /// Lets the time service's answers arrive and runs the frame that handles them.
    void Settle() {
        // Requests finish on the worker pool, but their results are handled in a frame, so the
        // wait has to come before the frames.
        WorkerPool::Main().WaitIdle();
        Frames(2);
    }
    /// Real time passes, and with it the server's clock; then a frame runs so the labs look.
    void Advance(int seconds) {
        // The server's clock moves before the tick, so a request sent during that tick already
        // gets the new time. After ConnectAt(T0 + 600), Advance(2999) leaves the server at T0 +
        // 3599.
        ServerNow += seconds;
        // The whole span passes in one long frame; in steps of FRAME, 2999 s would take 191936
        // ticks.
        _engine.Tick(static_cast<float>(seconds));
        Settle();
    }
    /// Opens the menu and runs the frames in which the page starts and fills itself.
    void OpenMenu() {
        _engine.Scenes().LoadScene("Menu");
        Frames(2);
        // A failed ASSERT returns from this helper only, so the test body still goes on.
        ASSERT_TRUE(Page && Page->IsInitialized());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.Tick(FRAME);
    }

    User& Profile() { return *Users->GetUser(); }
    void SetCrowns(double crowns) { Users->SetCrown(BigNumber(crowns)); }
    double Crowns() { return Profile().Crown.ToDouble(); }
    /// Gives the profile count unlocked, idle labs.
    void UnlockLabs(int count) {
        // The count and the list of slots must agree. Every slot is replaced by an idle one, so
        // call this before Run, or the running research is lost.
        Profile().UnlockedResearchSlotCount = count;
        Profile().ResearchSlotDatas.assign(count, ResearchSlotData{});
    }
    /// Lab slot runs type from level, started at startTime.
    void Run(int slot, ResearchType type, int level, int startTime) {
        // The slot must exist already, as at() throws otherwise. Only the slot is written: a
        // research that runs from level 4 also needs 4 in ResearchLevels if the test reads the
        // level afterwards.
        Profile().ResearchSlotDatas.at(slot) = ResearchSlotData{ResearchStatus::Active, startTime, type, level};
    }
    int Level(ResearchType type) {
        // A research without an entry is at level 0. Using find and not the index operator keeps
        // the question from adding an entry to the profile.
        auto entry = Profile().ResearchLevels.find(Name(type));
        return entry == Profile().ResearchLevels.end() ? 0 : entry->second;
    }
    const ResearchData& Data(ResearchType type) { return *_resources.GetResearchData(type); }
    ResearchSlotElementUI& Lab(int index) {
        // The check reports a bad index, and at() then throws. Don't keep the returned reference
        // across Advance or a purchase, because the page can rebuild its labs.
        EXPECT_LT(index, static_cast<int>(Page->Labs().size()));
        return *Page->Labs().at(index);
    }

    Node& Find(const std::string& name) {
        Node* node = UiQuery::Find(_engine.Scenes(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    // A hidden node and a missing one both give false, so a misspelt name can pass an EXPECT_FALSE
    // unnoticed.
    bool Shown(const std::string& name) { return UiQuery::FindShown(_engine.Scenes(), name) != nullptr; }
    template <class T>
    T& Part(const std::string& name) {
        T* part = Find(name).GetComponent<T>();
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    std::string TextOf(const std::string& name) { return Part<Text>(name).GetText(); }
    /// Taps a shown element as the automation does, then runs the frames that handle it.
    void TapShown(const std::string& name) {
        // Looking among shown nodes makes a tap on something the player can't see fail the test.
        Node* node = UiQuery::FindShown(_engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(2);
    }
    /// Lets the popup animations finish.
    void WaitForPopups() { Frames(32); }

    testing::LoopbackHttpServer TimeService;
    // Atomic because the handler reads it while a request is served, which can happen on another
    // thread than the test's.
    std::atomic<int> ServerNow{T0};
    // Until ConnectAt sets it the time service answers 503, so the game starts without a server
    // time.
    std::atomic<bool> Online{false};
    RecordingSender Analytics;
    std::vector<std::string> Breadcrumbs;
    int Finished = 0;
    UserController* Users = nullptr;
    ByteBrewController* Tuning = nullptr;
    PWPopupController* Popups = nullptr;
    TimeController* Clock = nullptr;
    // This pointer and the two below are null until OpenMenu loads the scene, and they belong to
    // that scene.
    MenuSceneController* Menu = nullptr;
    ResearchPageUI* Page = nullptr;
    ringfort::EconomyController* MenuEconomy = nullptr;

    /// What the menu's pages work with: the registry's controllers and the menu's economy.
    MenuPageSources PageSources() { return MenuPageSources::From(ControllerManager::Instance->Context(), MenuEconomy); }

private:
    // Splits the epoch second into a calendar day and a time of day: rounding down to whole days
    // gives midnight, and the remainder gives the clock. T0 + 600 is answered with hour 10, minute
    // 10 and seconds 0.
    void AnswerTime(httplib::Response& response) {
        if (!Online) {
            response.status = 503;
            return;
        }
        using namespace std::chrono;
        // Read once, so the date and the time come from the same second even if the test moves the
        // clock meanwhile.
        int now = ServerNow;
        sys_seconds moment{seconds{now}};
        sys_days day = floor<days>(moment);
        year_month_day date{day};
        hh_mm_ss clock{moment - day};
        response.status = 200;
        response.set_content(
            "{\"year\":" + std::to_string(int(date.year())) + ",\"month\":" + std::to_string(unsigned(date.month())) +
                ",\"day\":" + std::to_string(unsigned(date.day())) + ",\"hour\":" +
                std::to_string(clock.hours().count()) + ",\"minute\":" + std::to_string(clock.minutes().count()) +
                ",\"seconds\":" + std::to_string(clock.seconds().count()) + ",\"milliSeconds\":0,\"timeZone\":\"UTC\"}",
            "application/json");
    }

    void AddResearch(ResearchType type, ResearchCategory category, const std::string& name, PolynomialData cost,
                     PolynomialData time, PolynomialData value, const std::string& prefix = "",
                     const std::string& suffix = "") {
        ResearchData data;
        data.ResearchType = type;
        data.ResearchCategory = category;
        data.Name = name;
        data.Description = name + " grows with every level.";
        data.CostPolynomialData = cost;
        data.TimePolynomialData = time;
        data.ValuePolynomialData = value;
        data.MaxLevel = 10;
        data.Prefix = prefix;
        data.Suffix = suffix;
        _resources.ResearchDatas.push_back(data);
    }

    void BuildResources() {
        using R = ResearchType;
        using C = ResearchCategory;
        // Room for all six records, so the vector does not move them while it is filled.
        _resources.ResearchDatas.reserve(8);
        AddResearch(R::Damage, C::Attack, "Damage", Linear(100, 50), Linear(3600.9f, 0), Linear(1, 0.1f, 2), "x");
        AddResearch(R::CriticalChance, C::Attack, "Critical Chance", Linear(200, 100), Linear(2 * DAY, 0),
                    Linear(0, 0.5f, 1), "", "%");
        // The only research here whose duration depends on the level: 600 s at level 0 and 600 + 4
        // x 60 = 840 s at level 4.
        AddResearch(R::Range, C::Attack, "Range", Linear(300, 100), Linear(600, 60), Linear(1, 0.01f, 2), "x");
        AddResearch(R::BaseHealthRegen, C::Defense, "Regeneration", Linear(150, 50), Linear(900, 0), Linear(1, 0.1f, 2),
                    "x");
        // This value and the next one are 1 at level 0, so as divisors they leave times and prices
        // alone until a test raises them.
        AddResearch(R::ResearchSpeed, C::Main, "Lab Speed", Linear(1000, 500), Linear(7200, 0), Linear(1, 1, 2), "/");
        AddResearch(R::ResearchCrownDiscount, C::Main, "Lab Discount", Linear(400, 100), Linear(1200, 0),
                    Linear(1, 1, 2), "/");
        std::string error;
        // The tables are built after the last record is added, since they index the finished list.
        ASSERT_TRUE(_resources.BuildLookupTables(error)) << error;
    }

    void BuildMenu(Scene& scene) {
        Node* root = scene.CreateNode("MenuSceneController");
        Menu = &MenuSceneController::Build(*root, ControllerManager::Instance->Context());
        // The economy must be set before the first PageSources call below, which hands MenuEconomy
        // on to the toast and the page.
        Menu->EconomyController = MenuEconomy = root->AddComponent<ringfort::EconomyController>();
        MenuEconomy->SetGameResources(&_resources);
        MenuEconomy->SetUser(&Profile());
        // Added before the page, because an overdue research can complete as soon as the page
        // first looks at its labs.
        root->AddComponent<ResearchFinishedToast>()->SetSources(PageSources());
        Node* canvas = scene.CreateNode("MenuCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        Page = &ResearchPageUI::Build(*canvas, PageSources());
    }

    std::filesystem::path _folder;
    // Declared before the engine and so destroyed after it, which keeps the records alive for as
    // long as a scene can point to them.
    GameResources _resources;
    Engine _engine{1};
    // Destroyed before the engine, which is why TearDown has to remove it from the engine first.
    EventSystem _events;
    Subscription _finished;
};

}  // namespace ringfort
