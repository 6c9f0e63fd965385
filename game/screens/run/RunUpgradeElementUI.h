#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/math/Vec2.h"
#include "game/rules/economy/BuyAmount.h"
#include "game/systems/battle/RunUpgradeEvents.h"

#include <string>

namespace ringfort {
struct BulkQuote;
class EconomyController;
class PWPopupController;
class UserController;
struct WorkshopUpgradeData;

class Button;
class Node;
class RunController;
class ScrollView;
class Text;

/// One in-run upgrade line of the battle's upgrade pages: title, value at the run level, cash
/// price and a buy button that is enabled exactly when the run can pay.
class RunUpgradeElementUI : public Component {
public:
    /// Raised with the upgrade's record and its new run level when a level is bought (declared
    /// with the battle, which hears it; each thread's own, like the hook itself).
    static inline thread_local Hook<const WorkshopUpgradeData&, int>& OnRunUpgradeElementUpgraded =
        RunUpgradeEvents::OnRunUpgradeElementUpgraded;
    /// Cost text of an upgrade at its highest level.
    static constexpr const char* MAXED_TEXT = "MAXED";
    /// Seconds a held buy button waits before it starts repeating.
    static constexpr double HOLD_DELAY = 0.5;
    /// Size of a line in the reference canvas.
    static constexpr Vec2 SIZE{510.0f, 150.0f};

    /// The upgrade's name.
    Text* TitleText = nullptr;
    /// The upgrade's value at the run level.
    Text* ValueText = nullptr;
    /// "$" and the price of the chosen amount of levels, or MAXED_TEXT.
    Text* CostText = nullptr;
    /// "×" and the levels the price buys, beside it when the amount is not one level.
    Text* LevelsText = nullptr;
    /// Buys the next run level.
    Button* BuyButton = nullptr;
    /// Opens the upgrade's information popup.
    Button* InformationButton = nullptr;
    /// Held still while the buy button is touched; may be none.
    ScrollView* ScrollRect = nullptr;

    /// Makes a line under parent; SetData names it and its parts after the upgrade shown
    /// ("CriticalChance", "CriticalChanceBuyButton", "CriticalChanceCostText", ...). Its
    /// information button opens through popups, over the profile of users.
    static RunUpgradeElementUI& Build(Node& parent, const std::string& name, PWPopupController* popups,
                                      UserController* users);

    /// The run and economy to read and buy through (default: the battle's run driver's).
    void SetControllers(RunController* runController, ringfort::EconomyController* economyController);
    /// Shows an upgrade: remembers its permanent level, then refreshes.
    void SetData(const WorkshopUpgradeData& data, int level);
    /// Chooses how many levels a tap buys, then refreshes.
    void SetBuyAmount(BuyAmount amount);
    /// How many levels a tap buys.
    BuyAmount GetBuyAmount() const { return _amount; }
    /// Re-reads the run level, the value, the price of the chosen amount and whether the run can pay it.
    void Refresh();
    /// The buy action: the chosen amount of run levels when their price is covered; false when
    /// nothing was bought.
    bool OnBuyButtonClicked();
    /// Opens the workshop information popup of the upgrade.
    void OnInformationButtonClicked();

    /// The upgrade shown, or none before SetData.
    const WorkshopUpgradeData* Data() const { return _data; }
    /// The run level shown.
    int Level() const { return _level; }
    /// The permanent level when the line was filled.
    int StartLevel() const { return _startLevel; }

    /// Takes the battle's run and economy unless set; refreshes on cash changes and free upgrades.
    void Awake() override;
    /// Drops the subscriptions.
    void OnDestroy() override;
    /// Repeats the purchase while the buy button is held.
    void Update() override;

private:
    void BindButtons();
    void NameAfter(const std::string& upgradeName);
    void OnBuyPressed(bool pressed);
    void HoldRepeat();
    void ShowCost(bool maxed, bool affordable, const BulkQuote& quote);

    const WorkshopUpgradeData* _data = nullptr;
    BuyAmount _amount = BuyAmount::One;
    int _level = 0;
    int _startLevel = 0;
    RunController* _runController = nullptr;
    ringfort::EconomyController* _economyController = nullptr;
    PWPopupController* _popupController = nullptr;
    UserController* _userController = nullptr;
    double _pressTime = -1.0;
    int _holdFrame = 0;
    bool _scrollWasVertical = true;
    Subscription _cashChanged;
    Subscription _freeUpgrade;
    Subscription _buyClicked;
    Subscription _buyDown;
    Subscription _buyUp;
    Subscription _informationClicked;
};

}  // namespace ringfort
