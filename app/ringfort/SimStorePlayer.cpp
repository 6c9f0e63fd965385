#include "app/ringfort/SimStorePlayer.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/store/CrownBoost.h"
#include "game/rules/store/FreeGemRules.h"
#include "game/screens/battle/FreeGemUI.h"
#include "game/screens/battle/GameplayUI.h"
#include "game/screens/battle/OfferButtonUI.h"
#include "game/systems/ads/CrownBoostController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/profile/UserController.h"

#include <array>

namespace ringfort {

void SimStorePlayer::BeforeRun(UserController& users) {
    if (_policy != SimStore::Videos) return;
    User& user = *users.GetUser();
    int gems = FreeGemRules::ClaimGift(user, _serverNow);
    while (FreeGemRules::State(user, _serverNow) == FreeGemState::Watching) gems += FreeGemRules::CountVideo(user);
    StoreGems += gems;
    if (gems > 0) users.SetGem(user.Gem + gems);
    if (user.CrownMultiplierRemainingTime < CrownBoost::MAX_SECONDS) {
        user.CrownMultiplierRemainingTime = CrownBoost::AddVideo(user.CrownMultiplierRemainingTime);
        ++BoostVideos;
    }
}

void SimStorePlayer::Step(GameController& game, CrownBoostController& boost, float realSeconds) {
    _clockCarry += realSeconds;
    while (_clockCarry >= 1.0) {
        _clockCarry -= 1.0;
        ++_serverNow;
    }
    boost.Tick(_serverNow);
    // The battle knows its HUD only by its narrow interface; the simulated player taps the screen.
    auto* hud = dynamic_cast<GameplayUI*>(game.GameplayUI);
    if (_policy == SimStore::Off || !hud) return;
    if (FreeGemUI* gem = hud->FreeGemUI; gem && gem->IsGemActive()) {
        gem->Claim();
        FloatingGems += gem->GemRewardAmount;
    }
    OfferButtonUI* offer = hud->OfferButtonUI;
    if (_policy == SimStore::Videos && offer && offer->IsOffered()) {
        offer->OnButtonClicked();
        ++OfferVideos;
    }
}

void SimStorePlayer::AfterRun(UserController& users, const EconomyController& economy, const GameResources& resources) {
    if (_policy == SimStore::Off) return;
    User& user = *users.GetUser();
    constexpr std::array<WorkshopCategory, 4> CATEGORIES = {WorkshopCategory::Characters, WorkshopCategory::Attack,
                                                            WorkshopCategory::Defense, WorkshopCategory::Utility};
    for (;;) {
        const WorkshopUpgradeData* cheapest = nullptr;
        BigNumber best;
        for (WorkshopCategory category : CATEGORIES) {
            for (const auto* group : GameUtilities::GetUnlockedWorkshopUpgradeGroupsByCategory(
                     resources, user.UnlockedWorkshopUpgradeGroups, category)) {
                for (const WorkshopUpgradeData* data : group->WorkshopUpgradeDatas) {
                    int level = user.WorkshopUpgradeDataLevels[std::string(EnumName(data->WorkshopUpgrade))];
                    if (level >= data->MaxLevel) continue;
                    BigNumber price = economy.GetWorkshopUpgradeCost(level, *data).Floor();
                    if (!cheapest || price < best) {
                        cheapest = data;
                        best = price;
                    }
                }
            }
        }
        if (!cheapest || user.Crown < best) return;
        ++user.WorkshopUpgradeDataLevels[std::string(EnumName(cheapest->WorkshopUpgrade))];
        users.SetCrown(user.Crown - best);
        ++WorkshopLevels;
    }
}

}  // namespace ringfort
