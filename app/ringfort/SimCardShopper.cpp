/*
 * Spends gems on card draws and card slots directly in the user's profile. The price methods only
 * ask, while Draw and UnlockSlot check again for themselves and change nothing when they return
 * nullopt. UnlockSlot refills the slots, but Draw does not, so a drawn card reaches a slot only at
 * the next FillSlots.
 */
#include "app/ringfort/SimCardShopper.h"

#include "game/rules/economy/GameUtilities.h"
#include "game/rules/profile/User.h"
#include "game/screens/cards/CardPageUI.h"
#include "game/systems/profile/UserController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ringfort {

std::optional<int> SimCardShopper::DrawPrice() const {
    // A trial draw whose card is thrown away; None means nothing is left to draw.
    if (GameUtilities::GetRandomNewCard(_users.GetUser()->CardCounts) == CardEnum::None) return std::nullopt;
    return CardPageUI::NEW_CARD_PRICE;
}

std::optional<SimPurchase> SimCardShopper::Draw() {
    User& user = *_users.GetUser();
    if (user.Gem < CardPageUI::NEW_CARD_PRICE) return std::nullopt;
    CardEnum card = GameUtilities::GetRandomNewCard(user.CardCounts);
    if (card == CardEnum::None) return std::nullopt;
    _users.SetGem(user.Gem - CardPageUI::NEW_CARD_PRICE);
    ++user.CardCounts[std::string(EnumName(card))];
    return SimPurchase{"card " + std::string(EnumName(card)), "gems", CardPageUI::NEW_CARD_PRICE};
}

std::optional<int> SimCardShopper::SlotPrice() const {
    int owned = _users.GetUser()->UnlockedSlotCount;
    // Owning exactly LAST_SLOT_PURCHASE_AT slots still allows one more purchase.
    if (owned > CardPageUI::LAST_SLOT_PURCHASE_AT) return std::nullopt;
    return GameUtilities::GetNewCardSlotCost(owned);
}

std::optional<SimPurchase> SimCardShopper::UnlockSlot() {
    auto price = SlotPrice();
    User& user = *_users.GetUser();
    if (!price || user.Gem < *price) return std::nullopt;
    _users.SetGem(user.Gem - *price);
    // FillSlots goes by the size of SelectedCards, so the new entry must exist before it runs.
    user.SelectedCards.push_back("None");
    ++user.UnlockedSlotCount;
    FillSlots();
    return SimPurchase{"card slot " + std::to_string(user.UnlockedSlotCount), "gems", static_cast<double>(*price)};
}

void SimCardShopper::FillSlots() {
    User& user = *_users.GetUser();
    std::vector<std::pair<std::string, int>> owned(user.CardCounts.begin(), user.CardCounts.end());
    auto order = [](const std::string& name) {
        return static_cast<int>(EnumFromName<CardEnum>(name).value_or(CardEnum::None));
    };
    // Counts of 3, 5 and 3 for cards A, B and C in enum order give B, A, C.
    std::stable_sort(owned.begin(), owned.end(), [&](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : order(a.first) < order(b.first);
    });
    for (std::size_t slot = 0; slot < user.SelectedCards.size(); ++slot)
        user.SelectedCards[slot] = slot < owned.size() ? owned[slot].first : "None";
}

}  // namespace ringfort
