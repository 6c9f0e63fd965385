/*
 * Decides when to look at the upgrade offers and which one to buy. Step() lets a look through
 * after a fixed number of playing frames, but skips it when the last look bought nothing and the
 * cash has not grown since. The look goes to one of two pickers, and whether it bought something
 * decides if the next look may be skipped.
 */
#include "app/ringfort/SimUpgradeBuyer.h"

#include "game/systems/battle/GameController.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/records/WorkshopUpgradeData.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr int CATEGORY_COUNT = 4;

}  // namespace

void SimUpgradeBuyer::Step() {
    // The order of the tests matters: the frame counter goes up only with a buying policy and
    // while the game is playing.
    if (_policy == SimPolicy::None || !_game.IsPlaying() || ++_frame < FRAMES_BETWEEN_LOOKS) return;
    _frame = 0;
    const BigNumber cash = _game.RunController->Cash;
    if (!_lastLookBought && cash <= _cashAtLastLook) return;
    // This is the cash before the purchase; after a successful one it is not compared, so the next
    // look goes ahead even with less cash.
    _cashAtLastLook = cash;
    _lastLookBought = _policy == SimPolicy::Cheapest ? BuyCheapest() : BuyBalanced();
    if (_lastLookBought) ++_bought;
}

bool SimUpgradeBuyer::BuyCheapest() {
    const RunController::UpgradeOffer* best = nullptr;
    auto offers = _game.RunController->BuyableUpgrades();
    for (const auto& offer : offers)
        if (offer.IsAffordable && (!best || offer.Price < best->Price)) best = &offer;
    return best && _game.RunController->BuyRunUpgrade(*best->Data);
}

bool SimUpgradeBuyer::BuyBalanced() {
    auto offers = _game.RunController->BuyableUpgrades();
    // The category whose turn it is; a category with nothing left to buy passes its turn on.
    for (int tries = 0; tries < CATEGORY_COUNT; ++tries) {
        // Chosen without regard to affordability: with 60 cash and lines at 80 and 90, the pick is
        // 80 and the category keeps its turn until 80 is there.
        const RunController::UpgradeOffer* cheapest = nullptr;
        for (const auto& offer : offers)
            if (static_cast<int>(offer.Category) == _category && (!cheapest || offer.Price < cheapest->Price))
                cheapest = &offer;
        if (!cheapest) {
            _category = (_category + 1) % CATEGORY_COUNT;
            continue;
        }
        if (!cheapest->IsAffordable) return false;  // saving up for it
        _category = (_category + 1) % CATEGORY_COUNT;
        return _game.RunController->BuyRunUpgrade(*cheapest->Data);
    }
    // Reached when all four categories are empty; four steps modulo 4 have brought the turn back
    // to where it began.
    return false;
}

}  // namespace ringfort
