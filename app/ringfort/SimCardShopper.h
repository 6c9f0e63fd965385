#pragma once

#include "app/ringfort/SimPurchase.h"

#include <optional>

namespace ringfort {

class UserController;

/// Buys on the card page as the player does there: card draws and card slots for gems, and
/// keeps the slots filled with the cards of most copies (the most stars).
class SimCardShopper {
public:
    explicit SimCardShopper(UserController& users) : _users(users) {}

    /// Gems for one draw; nullopt when no card can be drawn any more.
    std::optional<int> DrawPrice() const;
    /// Draws a card; nullopt when none can be drawn or the gems do not reach the price.
    std::optional<SimPurchase> Draw();
    /// Gems for the next slot; nullopt when every slot is owned.
    std::optional<int> SlotPrice() const;
    /// Unlocks the next slot; nullopt when there is none or the gems do not reach it.
    std::optional<SimPurchase> UnlockSlot();
    /// Puts the owned cards with the most copies in the slots (ties in card order).
    void FillSlots();

private:
    UserController& _users;
};

}  // namespace ringfort
