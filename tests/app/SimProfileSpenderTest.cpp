/*
 * Runs the profile spender on a new profile with real game data and checks what each policy buys,
 * in which order and what is left in the purse. The fixture wires a UserController and an
 * EconomyController into an engine scene, and the spender changes that one profile while returning
 * its purchases. The parameterized cases set a purse, spend once, balance the books and then hand
 * the purchases and the fixture to an expectation function for the policy. The remaining tests
 * call the spender directly, because they need two visits with chosen times or a spender that
 * lives on between them.
 */
#include "app/ringfort/GameProgram.h"
#include "app/ringfort/SimProfileSpender.h"
#include "app/ringfort/SimResearchShopper.h"
#include "app/ringfort/SimWorkshopShopper.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/rules/loading/GameDataLoader.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/systems/profile/UserController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ringfort;

namespace {

// A fixed clock handed to the spender, so research start and finish times can be compared to the
// second.
constexpr int NOW = 1799049600;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::vector<std::string> Items(const std::vector<SimPurchase>& bought) {
    std::vector<std::string> items;
    for (const SimPurchase& purchase : bought) items.push_back(purchase.Item);
    return items;
}

// Sums one currency only, as crowns and gems appear mixed in the same purchase list.
double Spent(const std::vector<SimPurchase>& bought, const std::string& currency) {
    double total = 0.0;
    for (const SimPurchase& purchase : bought)
        if (purchase.Currency == currency) total += purchase.Price;
    return total;
}

}  // namespace

// A new profile on the game's own data, and the economy that prices it.
class SimProfileSpenderTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameDataLoader::Load(GameProgram::GameDataFolder(), _resources, error)) << error;
        // Fixes the random sequence before the profile is made, so anything drawn from Random
        // repeats from run to run.
        Random::InitState(3);
        Node* node = _engine.Scenes().PersistentScene().CreateNode("Registry");
        _users = node->CreateChild("UserController")->AddComponent<UserController>();
        _users->SetGameResources(&_resources);
        // The process id keeps test processes running side by side off each other's save; a
        // leftover file under the same name is removed before InitUser, so the profile starts out
        // new.
        _save = std::filesystem::temp_directory_path() / ("ringfort-spender-" + std::to_string(::getpid()) + ".save");
        std::filesystem::remove(_save);
        _users->SetSavePath(_save);
        _users->InitUser();  // a new profile: the starting groups unlocked, nothing bought
        _economy = node->CreateChild("Economy")->AddComponent<EconomyController>();
        _economy->SetGameResources(&_resources);
        // Must follow InitUser, so that the economy gets the user of the new profile.
        _economy->SetUser(_users->GetUser());
    }

    void TearDown() override {
        std::filesystem::remove(_save);
        std::filesystem::remove(_save.string() + ".bak");
    }

    User& Profile() { return *_users->GetUser(); }

    // Sets the purse rather than adding to it, and makes a new spender on each call, so no turn
    // carries over from an earlier call. The policy name must be one FromName knows, since its
    // result is dereferenced at once.
    std::vector<SimPurchase> Spend(const std::string& policy, double crowns, int gems) {
        Profile().Crown = crowns;
        Profile().Gem = gems;
        return SimProfileSpender(*SimCareerPolicy::FromName(policy))
            .Spend(_resources, *_users, *_economy, nullptr, NOW);
    }

    Engine _engine{1};
    std::filesystem::path _save;
    GameResources _resources;
    // Both components are created through scene nodes and only borrowed here; TearDown does not
    // delete them. The members are public because the expectation functions are free functions
    // that read them.
    UserController* _users = nullptr;
    EconomyController* _economy = nullptr;
};

struct SpendCase {
    const char* Policy;
    double Crowns;
    int Gems;
    std::function<void(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& test)> Expect;
};

// GoogleTest finds this by argument-dependent lookup and prints a case's purse in words instead of
// its raw bytes.
void PrintTo(const SpendCase& c, std::ostream* out) {
    *out << c.Policy << " with " << c.Crowns << " crowns and " << c.Gems << " gems";
}

// Adds the parameter to the fixture by a second base, so the plain TEST_F tests can use the same
// fixture without one.
class SimProfileSpending : public SimProfileSpenderTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SimProfileSpending, PoliciesSpendAsTheyAreDescribed) {
    const SpendCase& c = GetParam();
    std::vector<SimPurchase> bought = Spend(c.Policy, c.Crowns, c.Gems);
    SCOPED_TRACE(c.Policy);
    // Whatever the policy, the price of what was bought is what left the purse.
    EXPECT_NEAR(Profile().Crown.ToDouble(), c.Crowns - Spent(bought, "crowns"), c.Crowns * 1e-12);
    // Gems are whole and must match exactly: 65 gems less three draws at 20 leave 5. The crowns
    // above may be off by 1e-12 of the purse, which is 0.000001 for a million and nothing at all
    // for an empty purse.
    EXPECT_EQ(Profile().Gem, c.Gems - static_cast<int>(Spent(bought, "gems")));
    c.Expect(bought, *this);
}

namespace {

// Declared ahead because the suite below names these functions before their bodies; the later
// unnamed namespace is the same one reopened.
void ExpectWorkshopOnlyUntilTheCheapestIsOutOfReach(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t);
void ExpectThreeDrawsAndTheMostCopiedCardInTheSlot(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t);
void ExpectWorkshopAndResearchByTurns(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t);
void ExpectLabSlotDrawLabThenSaving(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t);

}  // namespace

// Cases are named by index since GoogleTest wants unique names without hyphens, while "workshop"
// appears twice and other policy names contain a hyphen.
INSTANTIATE_TEST_SUITE_P(
    Policies, SimProfileSpending,
    ::testing::Values(SpendCase{"workshop", 1e6, 0, ExpectWorkshopOnlyUntilTheCheapestIsOutOfReach},
                      SpendCase{"workshop-videos", 1e6, 0, ExpectWorkshopOnlyUntilTheCheapestIsOutOfReach},
                      SpendCase{"workshop", 0, 65, ExpectThreeDrawsAndTheMostCopiedCardInTheSlot},
                      SpendCase{"balanced", 1e6, 0, ExpectWorkshopAndResearchByTurns},
                      SpendCase{"balanced-videos", 0, 190, ExpectLabSlotDrawLabThenSaving}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

namespace {

void ExpectWorkshopOnlyUntilTheCheapestIsOutOfReach(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t) {
    ASSERT_GT(bought.size(), 20u);
    bool unlocked = false;
    for (const SimPurchase& purchase : bought) {
        EXPECT_TRUE(StartsWith(purchase.Item, "workshop ") || StartsWith(purchase.Item, "unlock ")) << purchase.Item;
        EXPECT_EQ(purchase.Currency, "crowns");
        unlocked = unlocked || StartsWith(purchase.Item, "unlock ");
    }
    EXPECT_TRUE(unlocked);  // a million crowns reach a group unlock
    User& user = t.Profile();
    // The workshop policies must not open even the free first lab.
    EXPECT_TRUE(user.ResearchSlotDatas.empty());
    // Priced anew from the profile as the spending left it, so this is the step the spender would
    // have had to take next.
    auto cheapest = SimWorkshopShopper(t._resources, *t._users, *t._economy).Cheapest();
    ASSERT_TRUE(cheapest);
    EXPECT_LT(user.Crown, cheapest->Price);  // stopped only when the cheapest step was out of reach
}

void ExpectThreeDrawsAndTheMostCopiedCardInTheSlot(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t) {
    ASSERT_EQ(bought.size(), 3u);
    for (const SimPurchase& purchase : bought) {
        EXPECT_TRUE(StartsWith(purchase.Item, "card ")) << purchase.Item;
        // The prefix alone would also match a "card slot" purchase; the price tells a draw from a
        // slot, which costs 50.
        EXPECT_EQ(purchase.Price, 20.0);
    }
    User& user = t.Profile();
    ASSERT_EQ(user.SelectedCards.size(), 1u);
    int most = 0;
    for (const auto& [card, count] : user.CardCounts) most = std::max(most, count);
    // Compares counts, not names, so with a tie any of the most copied cards may sit in the slot.
    // Three different cards make every count 1, and each of them would pass.
    EXPECT_EQ(user.CardCounts[user.SelectedCards[0]], most);
}

void ExpectWorkshopAndResearchByTurns(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t) {
    // The free first lab is bought with the gems first; then the crowns alternate between the
    // workshop and research while both have something on offer: one research fills the only
    // lab, and the workshop takes the turns after.
    std::vector<std::string> crownItems;
    for (const SimPurchase& purchase : bought)
        if (purchase.Currency == "crowns") crownItems.push_back(purchase.Item);
    // Works with no gems because the first lab costs 0. It is priced in gems, so it does not show
    // up among the crown items.
    ASSERT_EQ(Items(bought).front(), "lab 1");
    ASSERT_GE(crownItems.size(), 3u);
    EXPECT_TRUE(StartsWith(crownItems[0], "workshop ") || StartsWith(crownItems[0], "unlock ")) << crownItems[0];
    EXPECT_TRUE(StartsWith(crownItems[1], "research ")) << crownItems[1];
    EXPECT_EQ(
        std::count_if(crownItems.begin(), crownItems.end(), [](const auto& i) { return StartsWith(i, "research "); }),
        1);
    User& user = t.Profile();
    ASSERT_EQ(user.ResearchSlotDatas.size(), 1u);
    EXPECT_EQ(user.ResearchSlotDatas[0].Status, ResearchStatus::Active);
    // The lab is still busy at the end of the visit, which is why no second research could be
    // bought.
    EXPECT_EQ(user.ResearchSlotDatas[0].StartTime, NOW);
    auto cheapest = SimWorkshopShopper(t._resources, *t._users, *t._economy).Cheapest();
    ASSERT_TRUE(cheapest);
    // Once research has dropped out, the workshop must go on until its cheapest step is too dear,
    // not stop with the turns.
    EXPECT_LT(user.Crown, cheapest->Price);
}

void ExpectLabSlotDrawLabThenSaving(const std::vector<SimPurchase>& bought, SimProfileSpenderTest& t) {
    // Lab 1 is free, slot 2 costs 50, a draw 20, lab 2 100; slot 3 (100) is saved for.
    std::vector<std::string> items = Items(bought);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], "lab 1");
    EXPECT_EQ(items[1], "card slot 2");
    EXPECT_TRUE(StartsWith(items[2], "card ")) << items[2];
    EXPECT_EQ(items[3], "lab 2");
    User& user = t.Profile();
    // 190 - 0 - 50 - 20 - 100 = 20. That would still pay for one more draw, so an unspent 20 shows
    // that the spender holds back for slot 3 instead of skipping its turn.
    EXPECT_EQ(user.Gem, 20);
    EXPECT_EQ(user.UnlockedResearchSlotCount, 2);
    EXPECT_EQ(user.UnlockedSlotCount, 2);
    // Skips the five characters of "card " to get the name of the card.
    EXPECT_EQ(user.SelectedCards[0], items[2].substr(5));  // the one card drawn sits in the first slot
    // An unlocked slot without a card holds the text "None" and still has its entry in the list.
    EXPECT_EQ(user.SelectedCards[1], "None");
}

}  // namespace

TEST_F(SimProfileSpenderTest, FinishedResearchIsCollectedBeforeSpending) {
    User& user = Profile();
    user.UnlockedResearchSlotCount = 1;
    ResearchSlotData slot;
    slot.Status = ResearchStatus::Active;
    slot.ResearchType = _resources.ResearchDatas.front().ResearchType;
    slot.Level = 0;
    const int duration = ResearchProgress::Duration(_resources.ResearchDatas.front(), 0, *_economy, nullptr);
    // Places the start so that the research ends exactly at NOW: one second earlier it has run for
    // duration - 1 and must not be collected.
    slot.StartTime = NOW - duration;
    user.ResearchSlotDatas = {slot};
    // This policy starts no research of its own, so a collected slot stays Available and can be
    // checked.
    const SimCareerPolicy workshop = *SimCareerPolicy::FromName("workshop");

    SimProfileSpender(workshop).Spend(_resources, *_users, *_economy, nullptr, NOW - 1);
    EXPECT_EQ(ResearchProgress::Level(user, slot.ResearchType), 0);  // a second early
    EXPECT_EQ(user.ResearchSlotDatas[0].Status, ResearchStatus::Active);
    SimProfileSpender(workshop).Spend(_resources, *_users, *_economy, nullptr, NOW);
    EXPECT_EQ(ResearchProgress::Level(user, slot.ResearchType), 1);
    EXPECT_EQ(user.ResearchSlotDatas[0].Status, ResearchStatus::Available);
}

TEST_F(SimProfileSpenderTest, BalancedTurnsCarryOverToTheNextVisit) {
    // A visit that ran out of gems on the slot's turn starts the next visit with the slot.
    SimProfileSpender spender(*SimCareerPolicy::FromName("balanced"));
    // Lab 1 is free, but 10 gems do not reach the 50 for slot 2, so the visit ends on the slot's
    // turn.
    Profile().Gem = 10;
    EXPECT_EQ(Items(spender.Spend(_resources, *_users, *_economy, nullptr, NOW)), (std::vector<std::string>{"lab 1"}));
    // Exactly the slot's price. Had the turn moved on to the draw, a card for 20 would be bought
    // first and the slot would be out of reach. Both visits share one spender, which the fixture's
    // Spend would not give.
    Profile().Gem = 50;
    EXPECT_EQ(Items(spender.Spend(_resources, *_users, *_economy, nullptr, NOW)),
              (std::vector<std::string>{"card slot 2"}));
}
