#pragma once

namespace ringfort {

class GameController;

/// The battle's heads-up display as the battle sees it: started in order with the battle's own
/// controllers. The screens implement it, so the battle never includes them.
class BattleHud {
public:
    virtual ~BattleHud() = default;
    /// Subscribes to the battle's hooks and draws the first values.
    virtual void Init(GameController& gameController) = 0;
};

}  // namespace ringfort
