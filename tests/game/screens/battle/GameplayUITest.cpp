/*
 * Drives the battle screen over a headless battle and reads what it shows: floating damage and
 * reward texts, currency, health, the boss bar, the settings dialog and the wave banner. SetUp
 * just registers the scene; OpenHudBattle loads it, which builds the battle and then the screen
 * from HudContext. A test therefore changes HudContext or Profile first, opens the battle, and
 * then raises game events or acts on characters, steps frames, and looks at Hud or at nodes found
 * by name. The closing countdown test needs no scene.
 */
#include "tests/game/systems/battle/BattleSceneFixture.h"

#include <algorithm>

#include "engine/core/AppSettings.h"
#include "engine/core/Input.h"
#include "engine/math/NumberFormat.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/screens/battle/AnimationTextUI.h"
#include "game/screens/battle/BossUI.h"
#include "game/screens/battle/GameplayUI.h"
#include "game/screens/battle/WaveBannerUI.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/battle/RunController.h"
#include "game/screens/battle/HealthUI.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/run/UpgradePagesUI.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/shell/PopupTemplates.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/settings/SettingsPopup.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/creative/CreativeController.h"
#include "engine/io/Prefs.h"

#include <filesystem>
#include <unistd.h>
#include "game/systems/profile/UserController.h"

namespace ringfort::testing {
namespace {

// Compares exactly, so it fits colours assigned as they are, not ones reached by arithmetic.
bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// The headless battle with the battle screen on its canvas, a camera, and a popup controller
/// kept across scenes (no wave clock: tests release enemies themselves).
class GameplayUITest : public BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        NumberFormat::SetCurrent(NumberFormat::Invariant());
        // A fixed screen size keeps the canvas positions that the layout and follow tests compare
        // the same from run to run.
        AppSettings::ScreenWidth = 1080;
        AppSettings::ScreenHeight = 1920;
        engine.AddSystem(_events);
        Popups = &PWPopupController::Create(*engine.Scenes().PersistentScene().CreateNode("Registry"));
        // The popups get a context of their own holding just the popup controller; what a test
        // adds to HudContext does not reach it.
        PopupTemplates::RegisterDefaults(*Popups, GameContext{.Popups = Popups});
        HudContext.Resources = &Resources;
        HudContext.Popups = Popups;
        // BuildHud runs when the scene is loaded, not here, so it sees HudContext as the test has
        // left it by then.
        engine.Scenes().RegisterScene("HudBattle", [this](Scene& scene) { BuildHud(scene); });
    }
    void TearDown() override {
        // _events belongs to this class and is destroyed before the base fixture's members, so the
        // engine has to let go of it here.
        engine.RemoveSystem(_events);
        BattleSceneFixture::TearDown();
    }

    // Hud is null until this has run. The lookup tables are built first, and the pending load is
    // applied at once instead of at the next tick. A failed assertion leaves just this helper, not
    // the calling test.
    void OpenHudBattle() {
        std::string error;
        ASSERT_TRUE(Resources.BuildLookupTables(error)) << error;
        engine.Scenes().LoadScene("HudBattle");
        engine.Scenes().ApplyPendingLoad();
        Frames(2);
    }

    /// Live floating texts under the battle screen's layer of them.
    std::vector<AnimationTextUI*> FloatingTexts() {
        std::vector<AnimationTextUI*> texts;
        // Texts that are inactive, as finished ones are once back in the pool, are skipped. The
        // result keeps the order of the layer's children, which the tank and crown tests rely on.
        for (const auto& child : Hud->AnimationTextParentTransform->Children())
            if (!child->IsDestroyed() && child->ActiveSelf())
                if (auto* text = child->GetComponent<AnimationTextUI>()) texts.push_back(text);
        return texts;
    }
    std::vector<std::string> FloatingWords() {
        std::vector<std::string> words;
        for (AnimationTextUI* text : FloatingTexts()) words.push_back(text->Text->GetText());
        return words;
    }
    // Raises the damage event directly, with no attacker, instead of going through TakeDamage.
    // Tests can thus choose the exact figure the screen is told about.
    void Hit(Character& target, double damage, bool critical = false) {
        Character::CharacterReceivedDamaged.Raise(nullptr, &target, BigNumber(damage), critical);
    }
    std::string TextOf(const std::string& name) {
        Node* node = UiQuery::Find(engine.Scenes(), name);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; a missing node gives an empty text.
        EXPECT_NE(node, nullptr) << name;
        return node ? node->GetComponent<Text>()->GetText() : "";
    }
    bool Shown(const std::string& name) { return UiQuery::FindShown(engine.Scenes(), name) != nullptr; }
    // Fails if the node exists but is not shown, so a tap also proves that the button is visible.
    // The frame afterwards lets the screen react.
    void TapShown(const std::string& name) {
        Node* node = UiQuery::FindShown(engine.Scenes(), name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        UiQuery::Tap(*node);
        Frames(1);
    }
    // Rounds to the nearest whole frame; the added 0.5 keeps a quotient that falls just short of a
    // whole number from losing a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    /// An enemy of the given kind at a place (the spawner picks kinds by chance).
    EnemyCharacter& EnemyOfKind(int unitId, Vec2 position) {
        // The enemy is spawned first and its UnitData then pointed at the wanted entry in
        // Resources. The loop variable is a reference, so the pointer stays good after the loop.
        // With no matching entry the spawned kind remains and the check below reports it.
        EnemyCharacter& enemy = Enemy(position);
        for (const ringfort::UnitData& data : Resources.EnemyUnitDatas)
            if (data.UnitId == unitId) enemy.UnitData = &data;
        EXPECT_EQ(enemy.UnitData->UnitId, unitId);
        return enemy;
    }
    /// Escape, which is what a phone's Back key arrives as.
    void PressBack() {
        // The key is held for one frame and then released, so a later call counts as a new press.
        Input::FeedKey(Key::Escape, true);
        Frames(1);
        Input::FeedKey(Key::Escape, false);
    }

    EventSystem _events;
    // Lives on a node of the persistent scene, which owns it.
    PWPopupController* Popups = nullptr;
    /// Creative mode for the tests that point HudContext.Creative at it before the battle opens.
    CreativeController CreativeMode;
    // Set by BuildHud and owned by the loaded scene.
    GameplayUI* Hud = nullptr;
    /// What the battle screen is built with: the game data and the popups, and what a test adds.
    GameContext HudContext;

private:
    void BuildHud(Scene& scene) {
        // The battle comes first, as the screen's panels are pointed at its Spawner and Economy
        // below.
        Build(scene);
        scene.CreateNode("MainCamera")->AddComponent<Camera>()->OrthographicSize = 11.0f;
        Node* canvas = scene.CreateNode("GameplayCanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->SetStretch();
        Hud = &GameplayUI::Build(*canvas, HudContext);
        Hud->HealthUI->SetSources(Spawner, Economy);
        Hud->BossUI->SetSources(Spawner, nullptr);
        Game->GameplayUI = Hud;
    }
};

// Damage numbers

TEST_F(GameplayUITest, TwoHitsOnOneEnemyShowOneNumberThatPopsToTheSecondHit) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    Hit(enemy, 5);
    ASSERT_EQ(FloatingWords(), std::vector<std::string>{"5"});
    AnimationTextUI* first = Hud->DamageTextOf(enemy.UniqueId);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SameColour(first->Text->Colour, Hud->DamageTextColor));
    EXPECT_FLOAT_EQ(first->OffsetY, GameplayUI::DAMAGE_OFFSET_Y);
    EXPECT_EQ(first->FollowTransform(), &enemy.GetNode());
    Seconds(0.5f);

    // The first number is still up after half a second, so the same text object is used again. It
    // shows the new hit, 1234, and not the sum 1239.
    Hit(enemy, 1234, true);
    EXPECT_EQ(Hud->DamageTextOf(enemy.UniqueId), first);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{Methods::Notate(BigNumber(1234), 2)});
    EXPECT_TRUE(SameColour(first->Text->Colour, Hud->CriticalDamageTextColor));
    // The pop grows and shrinks again, so the scale is sampled on each of 40 frames and the
    // largest value kept; a single look could miss it.
    float peak = 1.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, first->TextRectTransform->GetNode().LocalScale().x);
    }
    EXPECT_GT(peak, 1.3f) << "the update pops the number";
}

TEST_F(GameplayUITest, HitsOnThePlayersSideOrOnTheDeadShowNoNumber) {
    OpenHudBattle();
    Hit(*Spawner->BaseCharacter(), 50);
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    // The flag is set directly instead of calling Die, which would bring up reward texts and spoil
    // the empty check.
    enemy.IsDead = true;
    Hit(enemy, 50);
    EXPECT_TRUE(FloatingTexts().empty());
}

TEST_F(GameplayUITest, HitBelowOneShowsAsOne) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    // 0.2 is raised to 1, so a weak hit does not read as zero.
    Hit(enemy, 0.2);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"1"});
}

TEST_F(GameplayUITest, NumberFollowsItsEnemyOverTheArena) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({-4.0f, 2.0f});
    Hit(enemy, 5);
    AnimationTextUI* text = Hud->DamageTextOf(enemy.UniqueId);
    ASSERT_NE(text, nullptr);
    // A frame passes before each reading, so that the text has been placed over its enemy.
    Frames(1);
    Vec2 before = text->GetNode().GetComponent<RectTransform>()->AnchoredPosition;
    Place(enemy, {4.0f, 2.0f});
    Frames(1);
    Vec2 after = text->GetNode().GetComponent<RectTransform>()->AnchoredPosition;
    // The enemy moved 8 units along x and none along y, so the text must shift clearly sideways
    // and keep its height.
    EXPECT_GT(after.x - before.x, 100.0f);
    EXPECT_NEAR(after.y, before.y, 1.0f);
}

TEST_F(GameplayUITest, FinishedNumberGoesBackToThePoolAndTheNextHitTakesAFreshOne) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    Hit(enemy, 5);
    Seconds(1.0f);
    EXPECT_EQ(FloatingTexts().size(), 1u) << "waits a second before it rises";
    // 2.2 seconds after the hit the number is gone and the enemy's link to it is cleared. Without
    // that, the next hit would write to a text already handed back.
    Seconds(1.2f);
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_EQ(Hud->DamageTextOf(enemy.UniqueId), nullptr);
    Hit(enemy, 7);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"7"});
}

TEST_F(GameplayUITest, BusyWaveShowsAtMostACapOfNumbersAndMakesRoomAsTheyFinish) {
    OpenHudBattle();
    std::vector<EnemyCharacter*> enemies;
    // Ten enemies more than the cap allows, so the last of them get no number.
    for (int i = 0; i < GameplayUI::MOST_FLOATING_TEXTS + 10; ++i)
        enemies.push_back(&Enemy({3.0f, -4.0f + 0.2f * static_cast<float>(i)}));
    for (EnemyCharacter* enemy : enemies) Hit(*enemy, 5);
    EXPECT_EQ(FloatingTexts().size(), static_cast<std::size_t>(GameplayUI::MOST_FLOATING_TEXTS));
    EXPECT_EQ(Hud->DamageTextOf(enemies.back()->UniqueId), nullptr) << "the numbers past the cap are left out";
    // The front enemy already holds a number, so this hit updates it and needs no free place under
    // the cap.
    Hit(*enemies.front(), 9);
    const std::vector<std::string> words = FloatingWords();
    EXPECT_NE(std::find(words.begin(), words.end(), "9"), words.end())
        << "a shown number still follows its enemy's hits";
    // Long enough for the whole batch to finish, including the front number that was just renewed.
    Seconds(4.0f);
    EXPECT_TRUE(FloatingTexts().empty());
    Hit(*enemies.back(), 7);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"7"}) << "room again once the others finished";
}

TEST_F(GameplayUITest, EffectsOffShowNoDamageNumbersNorRewardTextsUntilSwitchedBackOn) {
    // Kept in the persistent scene so that it outlives the load, and put into HudContext before
    // the battle opens because the screen is built from that.
    auto* users = engine.Scenes().PersistentScene().CreateNode("Users")->AddComponent<UserController>();
    HudContext.Users = users;
    OpenHudBattle();
    // Switched after the screen was built: the setting has to be looked up at each hit or death,
    // not once at the start.
    users->GetUser()->IsFXEnabled = false;
    EnemyCharacter& hit = Enemy({3.0f, 0.0f});
    Hit(hit, 5);
    Enemy({3.0f, 1.0f}).Die();
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_EQ(Hud->DamageTextOf(hit.UniqueId), nullptr);
    users->GetUser()->IsFXEnabled = true;
    Hit(hit, 6);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"6"});
}

// Rewards at a death

TEST_F(GameplayUITest, BasicEnemyDeathShowsOnlyCashAndTakesItsNumberAway) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    ASSERT_EQ(enemy.UnitData->UnitId, GameResources::UNIT_ID_BASIC_ENEMY);
    // Gives the enemy a number first, so the single text found after its death proves that the
    // number went away.
    Hit(enemy, 5);
    enemy.Die();
    EXPECT_EQ(Hud->DamageTextOf(enemy.UniqueId), nullptr);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"$ " + Methods::Notate(Economy->GetCashKillBonus(), 2)});
    EXPECT_FLOAT_EQ(FloatingTexts()[0]->OffsetY, GameplayUI::CASH_OFFSET_Y);
}

TEST_F(GameplayUITest, TankDeathShowsTheUnmultipliedCrownBonusAndCash) {
    OpenHudBattle();
    EnemyCharacter& enemy = Enemy({3.0f, 0.0f});
    for (const ringfort::UnitData& data : Resources.EnemyUnitDatas)
        if (data.UnitId == GameResources::UNIT_ID_TANK_ENEMY) enemy.UnitData = &data;
    ASSERT_EQ(enemy.UnitData->UnitId, GameResources::UNIT_ID_TANK_ENEMY);
    enemy.Die();
    std::vector<AnimationTextUI*> texts = FloatingTexts();
    ASSERT_EQ(texts.size(), 2u);
    // The bonus is expected as the economy gives it, without the crown multiplier that the screen
    // shows elsewhere.
    std::string crown = "<sprite=0> " + Methods::Notate(Economy->GetCrownKillBonus(), 2);
    std::string cash = "$ " + Methods::Notate(Economy->GetCashKillBonus(), 2);
    // Crown first, then cash: the indexes used below depend on this order.
    EXPECT_EQ(FloatingWords(), (std::vector<std::string>{crown, cash}));
    EXPECT_FLOAT_EQ(texts[0]->OffsetY, GameplayUI::CROWN_OFFSET_Y);
    EXPECT_TRUE(SameColour(texts[0]->Text->Colour, Hud->CrownTextColor));
    EXPECT_EQ(texts[0]->Text->IconSet, std::vector<IconId>{IconId::Crown});
    EXPECT_TRUE(SameColour(texts[1]->Text->Colour, Hud->CashTextColor));
    EXPECT_EQ(texts[0]->FollowTransform(), nullptr) << "rewards stay where the enemy fell";
}

TEST_F(GameplayUITest, KillsCloseTogetherAddUpInOneRewardAndFarOnesShowTheirOwn) {
    struct Case {
        const char* Where;
        std::vector<Vec2> Deaths;
        std::vector<int> KillsPerText;  // how many kills each shown cash text sums, oldest first
    };
    // In the last case the deaths alternate between two sides about 6 units apart. The kills at x
    // 3.0, 3.2 and 3.0 join into one text of three, those at -3.0 and -3.2 into one of two.
    // Joining thus goes by distance, not by whichever reward came last.
    const Case cases[] = {
        {"one spot", {{3.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 0.0f}}, {3}},
        {"within the joining distance", {{3.0f, 0.0f}, {3.0f + GameplayUI::REWARD_JOIN_DISTANCE * 0.9f, 0.0f}}, {2}},
        {"beyond it", {{3.0f, 0.0f}, {3.0f + GameplayUI::REWARD_JOIN_DISTANCE * 1.1f, 0.0f}}, {1, 1}},
        {"two spots taking turns", {{3.0f, 0.0f}, {-3.0f, 0.0f}, {3.2f, 0.0f}, {-3.2f, 0.3f}, {3.0f, 0.2f}}, {3, 2}},
    };
    OpenHudBattle();
    for (const Case& c : cases) {
        for (Vec2 at : c.Deaths) EnemyOfKind(GameResources::UNIT_ID_BASIC_ENEMY, at).Die();
        std::vector<std::string> expected;
        // Three kills on one spot are expected as a single text of three times the bonus.
        for (int kills : c.KillsPerText)
            expected.push_back("$ " + Methods::Notate(Economy->GetCashKillBonus() * BigNumber(kills), 2));
        std::vector<std::string> shown = FloatingWords();
        // Both lists are sorted, so the order in which the texts appear does not matter here.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.Where;
        // The cases reuse the same spots, so the texts must run out before the next one or its
        // kills would join them.
        Seconds(4.0f);
        ASSERT_TRUE(FloatingTexts().empty()) << c.Where;
    }
}

TEST_F(GameplayUITest, AJoinedRewardPopsStaysWhereItBeganAndAFinishedOneStartsAgain) {
    OpenHudBattle();
    EnemyOfKind(GameResources::UNIT_ID_BASIC_ENEMY, {3.0f, 0.0f}).Die();
    ASSERT_EQ(FloatingTexts().size(), 1u);
    AnimationTextUI* pile = FloatingTexts()[0];
    // A frame lets the text take its place before that place is remembered.
    Frames(1);
    const Vec2 began = pile->GetNode().GetComponent<RectTransform>()->AnchoredPosition;
    Seconds(0.5f);
    // Half a second later and slightly to the side, while the first reward is still shown. The
    // same pointer below means that the kill joined it.
    EnemyOfKind(GameResources::UNIT_ID_BASIC_ENEMY, {3.5f, 0.5f}).Die();
    ASSERT_EQ(FloatingTexts(), std::vector<AnimationTextUI*>{pile});
    float peak = 1.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, pile->TextRectTransform->GetNode().LocalScale().x);
    }
    EXPECT_GT(peak, 1.3f) << "the sum pops as it grows";
    const Vec2 now = pile->GetNode().GetComponent<RectTransform>()->AnchoredPosition;
    // The second death was at 3.5, 0.5, yet the sum must stay over the first.
    EXPECT_NEAR(now.x, began.x, 1.0f);
    EXPECT_NEAR(now.y, began.y, 1.0f);

    Seconds(4.0f);
    ASSERT_TRUE(FloatingTexts().empty());
    EnemyOfKind(GameResources::UNIT_ID_BASIC_ENEMY, {3.0f, 0.0f}).Die();
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{"$ " + Methods::Notate(Economy->GetCashKillBonus(), 2)})
        << "a finished sum is not carried into the next kill there";
}

TEST_F(GameplayUITest, CrownsAndCashAddUpApartAtTheSameSpot) {
    OpenHudBattle();
    for (int i = 0; i < 2; ++i)
        EnemyOfKind(GameResources::UNIT_ID_TANK_ENEMY, {3.0f, 0.1f * static_cast<float>(i)}).Die();
    EnemyOfKind(GameResources::UNIT_ID_BASIC_ENEMY, {3.0f, 0.0f}).Die();  // a basic enemy pays cash only
    // Two tanks pay crowns, and those two plus the basic enemy pay cash: crowns count double and
    // cash triple.
    EXPECT_EQ(FloatingWords(),
              (std::vector<std::string>{"<sprite=0> " + Methods::Notate(Economy->GetCrownKillBonus() * BigNumber(2), 2),
                                        "$ " + Methods::Notate(Economy->GetCashKillBonus() * BigNumber(3), 2)}));
}

// Layout

TEST_F(GameplayUITest, TheRecordingsSpeedButtonHangsItsLabelClearOfTheUpgradePanel) {
    // Switched on before the battle opens, because the choice of speed control is made while the
    // screen is built.
    CreativeMode.IsEnabled = true;
    HudContext.Creative = &CreativeMode;
    OpenHudBattle();
    Node* button = UiQuery::FindShown(engine.Scenes(), "GameSpeedButton");
    ASSERT_NE(button, nullptr) << "creative mode builds the speed cycle button";
    Node* label = button->FindDescendant("SpeedText");  // the stepper has a SpeedText of its own
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->GetComponent<Text>()->GetText().empty());
    const Rect text = label->GetComponent<RectTransform>()->CanvasRect();
    const Rect panel = Hud->UpgradePagesUI->GetNode().GetComponent<RectTransform>()->CanvasRect();
    // Two rectangles are apart when one ends before the other begins on either axis. Touching
    // edges count as apart.
    const bool apart = text.y >= panel.y + panel.height || text.y + text.height <= panel.y ||
                       text.x >= panel.x + panel.width || text.x + text.width <= panel.x;
    EXPECT_TRUE(apart) << "label " << text.y << ".." << text.y + text.height << ", panel " << panel.y << ".."
                       << panel.y + panel.height;
}

// Number notation

TEST_F(GameplayUITest, CurrencyTextsFollowTheNotationTheMomentItChanges) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ringfort-hud-notation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner scope ends prefs and settings before the folder is removed. Settings is
        // declared second and so goes first, while the prefs it points to still exist.
        Prefs prefs(folder / "prefs.json");
        SettingsController settings;
        settings.SetPrefs(&prefs);
        OpenHudBattle();
        Run->SetCash(BigNumber(12345678.0));
        EXPECT_EQ(TextOf("CashText"), "$12.35M");
        // Nothing but the setting changes: the text is written again at once.
        const std::pair<NumberNotation, const char*> cases[] = {
            {NumberNotation::Scientific, "$1.23e7"},
            {NumberNotation::Engineering, "$12.3e6"},
            {NumberNotation::Short, "$12.35M"},
        };
        // No frame runs between the change and the check, so the text has to be rewritten by the
        // change itself. 12345678 reads as 1.23e7, 12.3e6 or 12.35M.
        for (const auto& [notation, expected] : cases) {
            settings.SetNotation(notation);
            EXPECT_EQ(TextOf("CashText"), expected) << NumberNotationName(notation);
        }
    }
    std::filesystem::remove_all(folder);
}

// Health panel

TEST_F(GameplayUITest, AlmostDeadBaseStillShowsASliverOfBar) {
    OpenHudBattle();
    BaseCharacter& base = *Spawner->BaseCharacter();
    base.Health = base.MaxHealth * 0.0001;
    Frames(1);
    // A ten-thousandth of the health would give almost no width; the fill stops at 0.05 instead.
    EXPECT_FLOAT_EQ(Hud->HealthUI->HealthFill->SizeDelta.x, 0.05f);
    base.Health = base.MaxHealth * 0.5;
    Frames(1);
    EXPECT_NEAR(Hud->HealthUI->HealthFill->SizeDelta.x, Hud->HealthUI->MaxFillWidth() * 0.5f, 0.01f);
    // Both figures are rounded up, so a living base with a fraction of a point left does not read
    // as 0.
    EXPECT_EQ(TextOf("HealthText"),
              Methods::NotateInt(base.Health.Ceil(), 2) + " / " + Methods::NotateInt(base.MaxHealth.Ceil(), 2));
}

TEST_F(GameplayUITest, WithNoUnitsAliveBothUnitTextsShowZero) {
    OpenHudBattle();
    std::string zero = "<sprite=0> " + Methods::NotateFloat(BigNumber(0), 2);
    EXPECT_EQ(TextOf("CharacterPowerText"), zero);
    EXPECT_EQ(TextOf("CharacterHealthText"), zero);
    // rfind from position 0 asks whether the text starts with this prefix; the multiplier itself
    // is left open.
    EXPECT_EQ(TextOf("CrownMultiplierText").rfind("<sprite=0> x", 0), 0u);
}

TEST_F(GameplayUITest, UnitTextsAverageTheLivingUnitsAndSkipTheBase) {
    // Set before the battle opens, so that the two units are there from the start.
    Profile.WorkshopUpgradeDataLevels["RangeCharacterQuantity"] = 2;
    OpenHudBattle();
    std::vector<Character*> units;
    // HomeCharacters also holds the base, whose health would distort the averages worked out
    // below.
    for (Character* c : Spawner->HomeCharacters)
        if (c != Spawner->BaseCharacter()) units.push_back(c);
    ASSERT_EQ(units.size(), 2u);
    units[0]->Health = 30;
    units[1]->Health = 50;
    units[0]->AttackPower = 4;
    units[1]->AttackPower = 8;
    Hit(*units[0], 0);  // a hit on the player's side refreshes them
    // (30 + 50) / 2 is 40 for health, and (4 + 8) / 2 is 6 for power.
    EXPECT_EQ(TextOf("CharacterHealthText"), "<sprite=0> " + Methods::NotateFloat(BigNumber(40), 2));
    EXPECT_EQ(TextOf("CharacterPowerText"), "<sprite=0> " + Methods::NotateFloat(BigNumber(6), 2));
    // A unit marked dead leaves both the sum and the count, so the average is the survivor's 30.
    // The zero hit is needed again, as it triggers the refresh.
    units[1]->IsDead = true;
    Hit(*units[0], 0);
    EXPECT_EQ(TextOf("CharacterHealthText"), "<sprite=0> " + Methods::NotateFloat(BigNumber(30), 2));
}

// Boss bar

TEST_F(GameplayUITest, BossBarShowsWhileABossLives) {
    OpenHudBattle();
    EXPECT_FALSE(Shown("BossContainer"));
    Spawner->SpawnBoss(10);
    Frames(1);
    Character* boss = Spawner->BossCharacter();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(Shown("BossContainer"));
    // A quarter of the health must give a quarter of the bar's full width.
    boss->Health = boss->MaxHealth * 0.25;
    Frames(1);
    EXPECT_EQ(TextOf("BossHealthText"), Methods::Notate(boss->Health, 2) + " / " + Methods::Notate(boss->MaxHealth, 2));
    EXPECT_NEAR(Hud->BossUI->HealthRectTransform->SizeDelta.x, Hud->BossUI->HealthRectTransformMaxWidth * 0.25f, 0.5f);
    boss->Die();
    Frames(2);
    EXPECT_FALSE(Shown("BossContainer"));
}

// Settings button

TEST_F(GameplayUITest, SettingsButtonPausesAndClosingTheSettingsResumes) {
    OpenHudBattle();
    Seconds(0.2f);
    TapShown("SettingsButton");
    EXPECT_EQ(Game->CurrentState(), GameState::Paused);
    EXPECT_FALSE(Hud->IsPlaying());
    ASSERT_NE(dynamic_cast<SettingsPopup*>(Popups->ActivePopup()), nullptr);
    Seconds(0.3f);
    // Closing takes time: the tap starts it, and the game stays paused until the dialog is gone
    // 0.3 seconds later.
    TapShown("ResumeButton");
    EXPECT_EQ(Game->CurrentState(), GameState::Paused) << "resumes only once the dialog has gone";
    Seconds(0.3f);
    EXPECT_EQ(Game->CurrentState(), GameState::Playing);
    EXPECT_TRUE(Hud->IsPlaying());
    EXPECT_FALSE(Popups->IsPopupActive());
}

TEST_F(GameplayUITest, EndRunButtonRaisesTheHookAndEndsTheRun) {
    OpenHudBattle();
    int raised = 0;
    // Held in a variable so the subscription lasts for the test. It is declared after the counter
    // it writes to, and so is destroyed before it.
    Subscription listening = SettingsPopup::EndRoundButtonClicked.Subscribe([&] { ++raised; });
    TapShown("SettingsButton");
    Seconds(0.3f);
    // The first press leaves the count at 0 and the game paused; the second raises the hook once
    // and ends the run.
    TapShown("EndRoundButton");
    EXPECT_EQ(raised, 0) << "the first press asks to confirm";
    EXPECT_EQ(Game->CurrentState(), GameState::Paused);
    TapShown("EndRoundButton");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Game->CurrentState(), GameState::EndGame);
}

TEST_F(GameplayUITest, SettingsButtonDoesNothingOnceTheRunHasEnded) {
    OpenHudBattle();
    Spawner->BaseCharacter()->Die();
    Frames(1);
    ASSERT_EQ(Game->CurrentState(), GameState::EndGame);
    // The button is still shown and takes the tap, but an ended run must neither turn into a
    // paused one nor open the dialog.
    TapShown("SettingsButton");
    EXPECT_EQ(Game->CurrentState(), GameState::EndGame);
    EXPECT_FALSE(Popups->IsPopupActive());
}

TEST_F(GameplayUITest, BackPausesIntoTheSettingsAndBackAgainClosesThemAndResumes) {
    OpenHudBattle();
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(Game->CurrentState(), GameState::Paused);
    EXPECT_TRUE(Shown("SoundButton")) << "the settings dialog is open";
    // The same key now closes the dialog; the longer wait covers the closing and the resume after
    // it.
    PressBack();
    Seconds(0.5f);
    EXPECT_FALSE(Shown("SoundButton"));
    EXPECT_EQ(Game->CurrentState(), GameState::Playing);
}

TEST_F(GameplayUITest, AWavesEndShowsWhatItPaidAndTheNextWaveStartHidesTheBanner) {
    OpenHudBattle();
    EXPECT_FALSE(Shown("WaveBanner"));
    // The payout is announced directly, so the banner is tested without playing a wave: wave 3,
    // 1500 cash and 12 crowns.
    RunController::WavePaid.Raise(3, BigNumber(1500.0), BigNumber(12.0));
    Frames(1);
    ASSERT_TRUE(Shown("WaveBanner"));
    EXPECT_EQ(Hud->WaveBannerUI->TitleText->GetText(), "Wave 3 Cleared");
    EXPECT_EQ(Hud->WaveBannerUI->PaidText->GetText(),
              "+$" + Methods::Notate(BigNumber(1500.0), 2) + "   +" + Methods::Notate(BigNumber(12.0), 2) + " crowns");
    // The start of the next wave takes the banner down again.
    LevelController::WaveStarted.Raise();
    Frames(1);
    EXPECT_FALSE(Shown("WaveBanner"));
}

// One row of the countdown table: game seconds left, game speed and the expected text.
struct CountdownCase {
    float secondsLeft;
    float speed;
    const char* text;
};

TEST(WaveBannerCountdownTest, TheCountdownShowsWholeRealSecondsRoundedUp) {
    // Game seconds are divided by the speed and rounded up: 9 at double speed is 4.5, shown as 5s,
    // and 8.2 shows as 9s. Time already past stays at 0s. At speed 0 the result is still finite: 3
    // seconds show as 300s, as if the speed were 0.01.
    const CountdownCase cases[] = {{9.0f, 1.0f, "Next wave in 9s"},  {8.2f, 1.0f, "Next wave in 9s"},
                                   {9.0f, 2.0f, "Next wave in 5s"},  {0.0f, 1.0f, "Next wave in 0s"},
                                   {-0.5f, 1.0f, "Next wave in 0s"}, {3.0f, 0.0f, "Next wave in 300s"}};
    for (const CountdownCase& c : cases)
        EXPECT_EQ(WaveBannerUI::CountdownFor(c.secondsLeft, c.speed), c.text) << c.secondsLeft << " at " << c.speed;
}

}  // namespace
}  // namespace ringfort::testing
