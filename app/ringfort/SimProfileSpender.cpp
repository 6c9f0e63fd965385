/*
 * Spends a profile's crowns and gems between runs through three shoppers, for the workshop, the
 * labs and the cards. Spend collects finished research, buys either greedily or by turns as the
 * policy says, and finally fills the card slots. All purchases go into one list, which is both the
 * result and the measure for the purchase limit. The turn counters outlive a visit, so the same
 * spender must serve the whole career.
 */
#include "app/ringfort/SimProfileSpender.h"

#include "app/ringfort/SimCardShopper.h"
#include "app/ringfort/SimResearchShopper.h"
#include "app/ringfort/SimWorkshopShopper.h"

namespace ringfort {

namespace {

constexpr int CROWN_TURNS = 2;
constexpr int GEM_TURNS = 3;

// Crown and gem purchases share the list, so the limit holds for both together.
bool Full(const std::vector<SimPurchase>& bought) {
    return static_cast<int>(bought.size()) >= SimProfileSpender::MAX_PURCHASES_PER_VISIT;
}

}  // namespace

std::vector<SimPurchase> SimProfileSpender::Spend(const GameResources& resources, UserController& users,
                                                  const EconomyController& economy, const ByteBrewController* tuning,
                                                  int serverNow) {
    SimWorkshopShopper workshop(resources, users, economy);
    SimResearchShopper research(resources, users, economy, tuning);
    SimCardShopper cards(users);
    std::vector<SimPurchase> bought;
    // Comes before any buying, since a completed research frees its lab for the next one.
    research.CollectFinished(serverNow);
    if (_policy.WorkshopFirst) {
        CrownsOnWorkshop(workshop, bought);
        GemsOnDraws(cards, bought);
    } else {
        // Gems first: a lab bought now can start its research with this visit's crowns.
        GemsByTurns(research, cards, bought);
        CrownsByTurns(workshop, research, serverNow, bought);
    }
    // Comes last so that slots and cards bought on this visit can be used.
    cards.FillSlots();
    return bought;
}

void SimProfileSpender::CrownsOnWorkshop(SimWorkshopShopper& workshop, std::vector<SimPurchase>& bought) {
    while (!Full(bought)) {
        auto step = workshop.Cheapest();
        auto purchase = step ? workshop.Buy(*step) : std::nullopt;
        // Ends the loop both when the workshop has nothing left to offer and when its cheapest
        // step could not be bought.
        if (!purchase) return;
        bought.push_back(*purchase);
    }
}

void SimProfileSpender::CrownsByTurns(SimWorkshopShopper& workshop, SimResearchShopper& research, int serverNow,
                                      std::vector<SimPurchase>& bought) {
    int passes = 0;  // turns passed in a row because their side had nothing on offer
    // Two passes in a row mean that neither side has anything on offer. One pass alone just hands
    // the turn to the other side.
    while (!Full(bought) && passes < CROWN_TURNS) {
        std::optional<SimPurchase> purchase;
        bool offered = false;
        if (_crownTurn == 0) {
            auto step = workshop.Cheapest();
            offered = step.has_value();
            if (step) purchase = workshop.Buy(*step);
        } else {
            auto step = research.Cheapest();
            offered = step.has_value();
            if (step) purchase = research.Start(*step, serverNow);
        }
        // Returns before the turn moves on, so the next visit begins with the same side and its
        // crowns are not spent on the other.
        if (offered && !purchase) return;  // saving up for the side whose turn it is
        passes = offered ? 0 : passes + 1;
        if (purchase) bought.push_back(*purchase);
        _crownTurn = (_crownTurn + 1) % CROWN_TURNS;
    }
}

void SimProfileSpender::GemsOnDraws(SimCardShopper& cards, std::vector<SimPurchase>& bought) {
    while (!Full(bought)) {
        auto purchase = cards.Draw();
        if (!purchase) return;
        bought.push_back(*purchase);
    }
}

void SimProfileSpender::GemsByTurns(SimResearchShopper& research, SimCardShopper& cards,
                                    std::vector<SimPurchase>& bought) {
    int passes = 0;
    // The same scheme with three sides. If all labs are owned, the lab turn passes; if the card
    // slot is then too dear, the visit ends with _gemTurn at 1 and the next one starts at the
    // slot.
    while (!Full(bought) && passes < GEM_TURNS) {
        std::optional<SimPurchase> purchase;
        bool offered = false;
        switch (_gemTurn) {
            case 0:
                offered = research.NextLabPrice().has_value();
                if (offered) purchase = research.UnlockLab();
                break;
            case 1:
                offered = cards.SlotPrice().has_value();
                if (offered) purchase = cards.UnlockSlot();
                break;
            default:
                offered = cards.DrawPrice().has_value();
                if (offered) purchase = cards.Draw();
                break;
        }
        if (offered && !purchase) return;
        passes = offered ? 0 : passes + 1;
        if (purchase) bought.push_back(*purchase);
        _gemTurn = (_gemTurn + 1) % GEM_TURNS;
    }
}

}  // namespace ringfort
