/*
 * Works directly on the user's list of research slots, where a slot that is not Active counts as
 * an idle lab. Cheapest proposes a step and Start pays for it and fills the first idle slot;
 * CollectFinished later completes it once its time is over. The time comes in as serverNow, so
 * collecting and starting must use the same clock.
 */
#include "app/ringfort/SimResearchShopper.h"

#include "game/rules/profile/User.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/systems/profile/UserController.h"

namespace ringfort {

int SimResearchShopper::CollectFinished(int serverNow) {
    User& user = *_users.GetUser();
    int finished = 0;
    for (ResearchSlotData& slot : user.ResearchSlotDatas) {
        // A negative start time marks no running research, even when the slot is Active.
        if (slot.Status != ResearchStatus::Active || slot.StartTime < 0) continue;
        const ResearchData* data = _resources.GetResearchData(slot.ResearchType);
        if (!data) continue;
        int duration = ResearchProgress::Duration(*data, slot.Level, _economy, _tuning);
        if (ResearchProgress::Remaining(slot, duration, serverNow) > 0) continue;
        ResearchProgress::Complete(user, slot);
        ++finished;
    }
    return finished;
}

int SimResearchShopper::IdleLab() const {
    const User& user = *_users.GetUser();
    for (std::size_t i = 0; i < user.ResearchSlotDatas.size(); ++i)
        if (user.ResearchSlotDatas[i].Status != ResearchStatus::Active) return static_cast<int>(i);
    return -1;
}

std::optional<SimResearchShopper::Step> SimResearchShopper::Cheapest() const {
    if (IdleLab() < 0) return std::nullopt;
    const User& user = *_users.GetUser();
    std::optional<Step> best;
    for (const ResearchData& data : _resources.ResearchDatas) {
        // A research that runs in one lab is left out, so two labs never work on the same one.
        if (ResearchProgress::IsRunning(user, data.ResearchType)) continue;
        int level = ResearchProgress::Level(user, data.ResearchType);
        BigNumber price = _economy.GetResearchCost(data.ResearchType, level);
        // The strict comparison keeps the earlier entry when prices are equal. The price is not
        // checked against the crowns here; Start does that.
        if (!best || price < best->Price) best = Step{&data, level, price};
    }
    return best;
}

std::optional<SimPurchase> SimResearchShopper::Start(const Step& step, int serverNow) {
    User& user = *_users.GetUser();
    int lab = IdleLab();
    // Nothing has been changed at this point, so a refused start leaves both crowns and labs as
    // they were.
    if (lab < 0 || user.Crown < step.Price) return std::nullopt;
    _users.SetCrown(user.Crown - step.Price);
    ResearchSlotData& slot = user.ResearchSlotDatas[static_cast<std::size_t>(lab)];
    slot.StartTime = serverNow;
    slot.ResearchType = step.Research->ResearchType;
    // The slot holds the level the research starts from, while the purchase names the one it leads
    // to: from level 3 the item ends in 4.
    slot.Level = step.Level;
    slot.Status = ResearchStatus::Active;
    return SimPurchase{
        "research " + std::string(EnumName(step.Research->ResearchType)) + " " + std::to_string(step.Level + 1),
        "crowns", step.Price.ToDouble()};
}

std::optional<int> SimResearchShopper::NextLabPrice() const {
    int owned = _users.GetUser()->UnlockedResearchSlotCount;
    if (owned >= MAX_LABS) return std::nullopt;
    // The price depends on how many labs are owned already.
    return _economy.GetResearchSlotUnlockCost(owned);
}

std::optional<SimPurchase> SimResearchShopper::UnlockLab() {
    auto price = NextLabPrice();
    User& user = *_users.GetUser();
    if (!price || user.Gem < *price) return std::nullopt;
    _users.SetGem(user.Gem - *price);
    ++user.UnlockedResearchSlotCount;
    // The count and the list grow together: the count sets the next price, while IdleLab looks
    // only at the list.
    user.ResearchSlotDatas.push_back(ResearchSlotData{});
    return SimPurchase{"lab " + std::to_string(user.UnlockedResearchSlotCount), "gems", static_cast<double>(*price)};
}

}  // namespace ringfort
