#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vec2.h"
#include "game/rules/economy/BulkPurchase.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class PressButtonUI;
class ScrollView;
class Text;
struct WorkshopUpgradeData;

/// One permanent upgrade line of the workshop: title, value at the permanent level, crown price
/// and a buy button that is enabled exactly when the profile can pay; holding it keeps buying.
class WorkshopUpgradeElementUI : public Component {
public:
    /// Raised with the upgrade's record and its new permanent level when a level is bought.
    static inline thread_local Hook<const WorkshopUpgradeData&, int> WorkshopUpgradeElementUpgraded;
    /// Cost text of an upgrade at its highest level.
    static constexpr const char* MAXED_TEXT = "MAXED";
    /// Size of a line in the reference canvas (the in-run lines' size).
    static constexpr Vec2 SIZE{510.0f, 150.0f};

    /// The upgrade's name.
    Text* TitleText = nullptr;
    /// The upgrade's value at the permanent level.
    Text* ValueText = nullptr;
    /// The crown icon and the price of the chosen amount of levels, or MAXED_TEXT.
    Text* CostText = nullptr;
    /// "×" and the levels the price buys, beside it when the amount is not one level.
    Text* LevelsText = nullptr;
    /// Buys the next permanent level.
    Button* BuyButton = nullptr;
    /// The buy button's press feedback and hold repeat.
    PressButtonUI* BuyPress = nullptr;
    /// Opens the upgrade's information popup.
    Button* InformationButton = nullptr;

    /// Makes a line under parent; SetData names it and its parts after the upgrade shown
    /// ("CriticalChance", "CriticalChanceBuyButton", "CriticalChanceCostText", ...).
    static WorkshopUpgradeElementUI& Build(Node& parent, const std::string& name);

    /// The data, profile, economy, popups and analytics to use (unset ones keep theirs).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// The scroll view held still while the buy button is touched; may be none.
    void SetScrollRect(ScrollView* scrollRect);
    /// Shows an upgrade at a permanent level, then refreshes.
    void SetData(const WorkshopUpgradeData& data, int level);
    /// Chooses how many levels a tap buys, then refreshes.
    void SetBuyAmount(BuyAmount amount);
    /// How many levels a tap buys.
    BuyAmount GetBuyAmount() const { return _amount; }
    /// Re-reads the permanent level, the value, the price of the chosen amount and whether the crowns cover it.
    void Refresh();
    /// The buy action: the chosen amount of permanent levels when the crowns cover their price,
    /// paid at once; false when nothing was bought.
    bool OnBuyButtonClicked();
    /// Opens the workshop information popup of the upgrade.
    void OnInformationButtonClicked();

    /// The crowns the next level costs (whole crowns below 1000).
    BigNumber Price() const;
    /// The crowns a level costs (whole crowns below 1000).
    BigNumber PriceAt(int level) const;
    /// The levels the chosen amount would buy now (never past MaxLevel) and their summed price.
    BulkQuote Quote() const;
    /// The upgrade shown, or none before SetData.
    const WorkshopUpgradeData* Data() const { return _data; }
    /// The permanent level shown.
    int Level() const { return _level; }

    /// Refreshes on crown changes.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;

private:
    void BindButtons();
    void NameAfter(const std::string& upgradeName);
    void ShowCost(bool maxed, bool affordable, const BulkQuote& quote);
    void SendCharacterObtained(int level) const;
    int PermanentLevel() const;

    const WorkshopUpgradeData* _data = nullptr;
    int _level = 0;
    BuyAmount _amount = BuyAmount::One;
    MenuPageSources _sources;
    Subscription _crownChanged;
    Subscription _notationChanged;  // numbers are written again in the new notation
    Subscription _buyClicked;
    Subscription _buyHeld;
    Subscription _informationClicked;
};

}  // namespace ringfort
