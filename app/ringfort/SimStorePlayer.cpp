/*
 * Acts for the player outside the fighting: a store visit before a run, then one step per frame
 * that moves the server clock and takes the gem or offer on screen. The policy decides which
 * rewards are taken, while the clock and the crown boost advance under each policy. The counters
 * add up for as long as the object lives.
 */
#include "app/ringfort/SimStorePlayer.h"

#include "game/rules/profile/User.h"
#include "game/rules/store/CrownBoost.h"
#include "game/rules/store/FreeGemRules.h"
#include "game/screens/battle/FreeGemUI.h"
#include "game/screens/battle/GameplayUI.h"
#include "game/screens/battle/OfferButtonUI.h"
#include "game/systems/ads/CrownBoostController.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/profile/UserController.h"

namespace ringfort {

void SimStorePlayer::BeforeRun(UserController& users) {
    if (_policy != SimStore::Videos) return;
    User& user = *users.GetUser();
    int gems = FreeGemRules::ClaimGift(user, _serverNow);
    while (FreeGemRules::State(user, _serverNow) == FreeGemState::Watching) gems += FreeGemRules::CountVideo(user);
    StoreGems += gems;
    if (gems > 0) users.SetGem(user.Gem + gems);
    // An if and not a loop: one visit adds at most one video, and none once the remaining time has
    // reached the maximum.
    if (user.CrownMultiplierRemainingTime < CrownBoost::MAX_SECONDS) {
        user.CrownMultiplierRemainingTime = CrownBoost::AddVideo(user.CrownMultiplierRemainingTime);
        ++BoostVideos;
    }
}

void SimStorePlayer::Step(GameController& game, CrownBoostController& boost, float realSeconds) {
    _clockCarry += realSeconds;
    // The clock counts whole seconds and the rest is carried over: a step of 2.5 s from an empty
    // carry advances it by 2 and leaves 0.5.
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

}  // namespace ringfort
