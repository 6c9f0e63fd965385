#pragma once

#include "app/ringfort/SimOptions.h"
#include "engine/math/BigNumber.h"

namespace ringfort {

class GameController;

/// Spends the run's cash on in-run upgrades the way a player would, through the same purchase
/// the upgrade lines make: never, always the cheapest affordable one, or one category after
/// another, saving up for the cheapest line of the category whose turn it is.
class SimUpgradeBuyer {
public:
    /// Frames between two looks at the upgrade pages (a player taps a few times a second).
    static constexpr int FRAMES_BETWEEN_LOOKS = 15;

    SimUpgradeBuyer(SimPolicy policy, GameController& game) : _policy(policy), _game(game) {}

    /// Called once a frame; buys at most one upgrade.
    void Step();
    /// Upgrades bought so far.
    int Bought() const { return _bought; }

private:
    bool BuyCheapest();
    bool BuyBalanced();

    SimPolicy _policy;
    GameController& _game;
    int _frame = 0;
    // A look that bought nothing stays fruitless until the cash grows: prices only rise.
    bool _lastLookBought = true;
    BigNumber _cashAtLastLook = 0;
    int _category = 0;
    int _bought = 0;
};

}  // namespace ringfort
