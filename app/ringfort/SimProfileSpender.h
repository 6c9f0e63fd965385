#pragma once

#include "app/ringfort/SimCareerPolicy.h"
#include "app/ringfort/SimPurchase.h"

#include <vector>

namespace ringfort {

class ByteBrewController;
class EconomyController;
class GameResources;
class SimCardShopper;
class SimResearchShopper;
class SimWorkshopShopper;
class UserController;

/// The visit to the menu between two runs of a career: collects finished research, then spends
/// crowns and gems by the career's policy (see SimCareerPolicy); a balanced policy spends its
/// gems first, so that a lab it buys starts research at once. The turns of a balanced policy
/// carry over from one visit to the next.
class SimProfileSpender {
public:
    /// No visit buys more than this (a guard against a price of nothing).
    static constexpr int MAX_PURCHASES_PER_VISIT = 10000;

    explicit SimProfileSpender(SimCareerPolicy policy) : _policy(std::move(policy)) {}

    /// Spends at serverNow; what was bought, in order.
    std::vector<SimPurchase> Spend(const GameResources& resources, UserController& users,
                                   const EconomyController& economy, const ByteBrewController* tuning, int serverNow);

private:
    void CrownsOnWorkshop(SimWorkshopShopper& workshop, std::vector<SimPurchase>& bought);
    void CrownsByTurns(SimWorkshopShopper& workshop, SimResearchShopper& research, int serverNow,
                       std::vector<SimPurchase>& bought);
    void GemsOnDraws(SimCardShopper& cards, std::vector<SimPurchase>& bought);
    void GemsByTurns(SimResearchShopper& research, SimCardShopper& cards, std::vector<SimPurchase>& bought);

    SimCareerPolicy _policy;
    int _crownTurn = 0;  // 0 workshop, 1 research
    int _gemTurn = 0;    // 0 lab, 1 card slot, 2 card draw
};

}  // namespace ringfort
