/*
 * Checks that a card placed in a slot changes battle stats by exactly the card's own value. The
 * parameterised test takes the player's route: tap the card on its page, start a battle, read the
 * fielded unit's stat, then repeat with the slot emptied. The other test asks the menu's economy
 * controller for damage before, during and after equipping. Both compare ratios, so they do not
 * depend on the units' base numbers.
 */
#include "tests/game/screens/cards/CardSceneFixture.h"

#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/records/UnitData.h"

namespace ringfort {
namespace {

constexpr int RANGER_ID = 0;
constexpr int BASE_ID = 50;

struct EffectCase {
    const char* name;
    CardEnum card;
    int unitId;
    bool health;  // the unit's maximum health, else its attack power
};

class CardEffectTest : public CardSceneFixture, public ::testing::WithParamInterface<EffectCase> {
protected:
    // The flag is static and outlives the scene, so a value left by a battle would carry into the
    // next test unless it is cleared here.
    void TearDown() override {
        RunController::IsRunNeedsToLoad = false;
        CardSceneFixture::TearDown();
    }
    /// The stat of the first fielded unit of that id once the battle has fielded it.
    double FieldedStat(int unitId, bool health) {
        Character* found = nullptr;
        RunUntil(
            [&] {
                GameController* game = GameController::Instance;
                // Right after a scene load either pointer may still be null, which counts as "not
                // yet" and keeps the polling going.
                if (!game || !game->SpawnController) return false;
                for (Character* character : game->SpawnController->HomeCharacters)
                    if (character->UnitData && character->UnitData->UnitId == unitId) found = character;
                return found != nullptr;
            },
            5.0);
        // Throws because the ASSERT macros need a function returning void, and going on would
        // dereference null.
        if (!found) throw std::runtime_error("unit " + std::to_string(unitId) + " was not fielded");
        return (health ? found->MaxHealth : found->AttackPower).ToDouble();
    }
    double CardValue(CardEnum card, int stars) {
        const CardData& data = *Registry().GameResources->GetCardData(card);
        // The polynomial counts from zero, so 3 stars evaluate it at 2.
        return GameUtilities::GetPolynomial(stars - 1, data.ValuePolynomialData).ToDouble();
    }
};

TEST_P(CardEffectTest, ACardPutInASlotOnThePageStrengthensTheNextRun) {
    const EffectCase& c = GetParam();
    Profile().CardCounts[Name(c.card)] = 8;  // 3 stars
    Profile().TutorialLevel = 3;             // past the tutorial, whose steps dim the play button
    OpenCards();
    TapShown("Card" + Name(c.card));
    // Stops here if the tap did not fill the slot, since the later ratio would then say nothing
    // about the card.
    ASSERT_EQ(Profile().SelectedCards, (std::vector<std::string>{Name(c.card)}));
    TapShown("BattleTab");
    TapShown("PlayButton");
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == GameScenes::GAMEPLAY_SCENE; }, 3.0));
    double withCard = FieldedStat(c.unitId, c.health);

    // Only the slot changes between the two battles, so every other bonus in the profile cancels
    // out in the ratio.
    Profile().SelectedCards = {"None"};
    _engine.Scenes().LoadScene(GameScenes::GAMEPLAY_SCENE);
    // Gives the reload time to replace the first battle, whose units FieldedStat could otherwise
    // still find.
    Frames(2);
    double withoutCard = FieldedStat(c.unitId, c.health);
    ASSERT_GT(withoutCard, 0.0);
    EXPECT_NEAR(withCard / withoutCard, CardValue(c.card, 3), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardEffectTest,
                         ::testing::Values(EffectCase{"PowerRaisesUnitDamage", CardEnum::Power, RANGER_ID, false},
                                           EffectCase{"BaseHealthRaisesTheFortsHealth", CardEnum::BaseHealth, BASE_ID,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSceneFixture, AnOwnedCardLeftOutOfTheSlotsChangesNothingInBattle) {
    Profile().CardCounts["Power"] = 80;
    OpenCards();
    auto* economy = Find("MenuSceneController").GetComponent<EconomyController>();
    ASSERT_NE(economy, nullptr);
    const UnitData& ranger = *Registry().GameResources->GetUnitData(RANGER_ID);
    // The card is owned but not selected at this point, so this is the damage without its effect.
    BigNumber unequipped = economy->GetDamage(true, ranger);
    TapShown("CardPower");
    BigNumber equipped = economy->GetDamage(true, ranger);
    const CardData& power = *Registry().GameResources->GetCardData(CardEnum::Power);
    // Seven stars evaluate the polynomial at 7 - 1 = 6.
    EXPECT_NEAR(equipped.ToDouble() / unequipped.ToDouble(),
                GameUtilities::GetPolynomial(6, power.ValuePolynomialData).ToDouble(), 1e-4)
        << "seven stars at eighty copies";
    // A second tap takes the card out again, and the damage has to return to its starting value.
    TapShown("CardPower");
    EXPECT_DOUBLE_EQ(economy->GetDamage(true, ranger).ToDouble(), unequipped.ToDouble());
}

}  // namespace
}  // namespace ringfort
