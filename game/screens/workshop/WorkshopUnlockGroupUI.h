#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Vec2.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class Text;
struct WorkshopUpgradeGroupData;

/// The offer at the end of a workshop tab to unlock the category's next group for its crown cost.
class WorkshopUnlockGroupUI : public Component {
public:
    /// Raised after a group has been paid for and entered into the profile.
    static inline thread_local Hook<> WorkshopGroupElementUnlocked;
    /// Size of the offer in the reference canvas.
    static constexpr Vec2 SIZE{1040.0f, 170.0f};

    /// "Unlock " and the group's title.
    Text* TitleText = nullptr;
    /// The crown icon and the group's cost.
    Text* CostText = nullptr;
    /// Pays and unlocks.
    Button* UnlockButton = nullptr;

    /// Makes an offer under parent; its parts are named prefix + "UnlockTitleText",
    /// prefix + "UnlockCostText" and prefix + "UnlockButton".
    static WorkshopUnlockGroupUI& Build(Node& parent, const std::string& name, const std::string& prefix);

    /// The profile to pay from (unset ones keep theirs).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// Offers a group, then refreshes.
    void SetData(const WorkshopUpgradeGroupData& group);
    /// Re-reads whether the crowns cover the cost.
    void Refresh();
    /// The button: pays and unlocks when the crowns cover the cost; false when nothing happened.
    bool OnUnlockButtonClicked();
    /// The group offered, or none before SetData.
    const WorkshopUpgradeGroupData* Group() const { return _group; }

    /// Refreshes on crown changes.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;

private:
    bool CanPay() const;

    const WorkshopUpgradeGroupData* _group = nullptr;
    MenuPageSources _sources;
    Subscription _crownChanged;
    Subscription _notationChanged;  // numbers are written again in the new notation
    Subscription _unlockClicked;
};

}  // namespace ringfort
