#pragma once

#include "engine/core/Hook.h"

#include <map>

namespace ringfort {

class GameController;
struct SimRunResult;

/// Watches a simulated run: kills by unit id and the peak numbers of enemies, player units and
/// projectiles alive at once.
class SimProbe {
public:
    explicit SimProbe(GameController& game);
    /// Samples the counts of this frame.
    void Sample(SimRunResult& result) const;
    /// Writes what was counted over the whole run.
    void Finish(SimRunResult& result) const;

private:
    GameController& _game;
    std::map<int, int> _kills;
    Subscription _died;
};

}  // namespace ringfort
