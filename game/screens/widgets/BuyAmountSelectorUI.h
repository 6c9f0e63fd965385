#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Vec2.h"
#include "game/rules/economy/BuyAmount.h"

#include <array>
#include <string>

namespace ringfort {

class Button;
class Image;
class Node;
class Text;

/// Three small buttons, ×1, ×10 and MAX, choosing how many levels a tap on an upgrade's buy
/// button asks for; the chosen one is lit.
class BuyAmountSelectorUI : public Component {
public:
    /// Size of the whole row in the reference canvas.
    static constexpr Vec2 SIZE{360.0f, 64.0f};

    /// Raised with the new amount when the player chooses another.
    Hook<BuyAmount> AmountChanged;

    /// Makes the row under parent; its buttons are named prefix + "BuyOneButton",
    /// "BuyTenButton" and "BuyMaxButton".
    static BuyAmountSelectorUI& Build(Node& parent, const std::string& prefix, Vec2 anchor, Vec2 position);

    /// The amount chosen (×1 until the player picks another).
    BuyAmount Amount() const { return _amount; }
    /// Chooses an amount, lights its button and raises AmountChanged when it changed.
    void Select(BuyAmount amount);
    /// The text of an amount's button: "×1", "×10", "MAX".
    static const char* Label(BuyAmount amount);
    /// Size of the levels badge in the reference canvas: room for "×100".
    static constexpr Vec2 BADGE_SIZE{110.0f, 36.0f};

    /// A small text on a pill astride the top edge of an upgrade line's buy button (the line's
    /// node is parent), shown by ShowLevelsBadge.
    static Text& AddLevelsBadge(Node& line, const std::string& name, const Button& buyButton);
    /// Writes LevelsBadgeText into a badge of AddLevelsBadge; its pill shows only under a number.
    static void ShowLevelsBadge(Text& badge, BuyAmount amount, int levels);
    /// "×" and the levels a price buys, or nothing for one level (and at the cap).
    static std::string LevelsBadgeText(BuyAmount amount, int levels);

    void OnDestroy() override;

private:
    void ShowSelected();

    BuyAmount _amount = BuyAmount::One;
    std::array<Button*, 3> _buttons{};
    std::array<Image*, 3> _faces{};
    std::array<Text*, 3> _labels{};
    std::array<Subscription, 3> _clicks;
};

}  // namespace ringfort
