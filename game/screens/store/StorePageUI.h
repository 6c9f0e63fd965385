#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "game/rules/store/RewardedType.h"

#include <memory>
#include <vector>

namespace ringfort {

class AdvertisementController;
class Button;
struct GameContext;
class Image;
class Node;
class PWPopupController;
class Text;
class TimeController;
class UserController;

/// The store page: the free-gem panel (the daily gift, then gem videos in the same window) and
/// the crown boost panel that opens the crown multiplier popup.
class StorePageUI : public Component {
public:
    /// Seconds between refreshes of the time-dependent texts.
    static constexpr float REFRESH_SECONDS = 1.0f;

    Text* CountText = nullptr;
    Text* InfoText = nullptr;
    Text* NextGiftText = nullptr;
    Button* FreeGiftButton = nullptr;
    Button* RewardedGemButton = nullptr;
    Node* NotificationDot = nullptr;
    Node* AvailableGroup = nullptr;
    Node* CompletedGroup = nullptr;
    Text* BoostTimeText = nullptr;
    Image* BoostFill = nullptr;
    Button* CrownMultiplierButton = nullptr;
    float BoostBarWidth = 0.0f;

    /// Fills the store page's scrolling content.
    static StorePageUI& Build(Node& content, const GameContext& context);

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The daily gift's button.
    void OnFreeGiftButtonClicked();
    /// The free-gem panel's video button.
    void RewardedGemButtonClicked();
    /// The crown boost panel's button.
    void OnCrownMultiplierButtonClicked();
    /// Redraws the free-gem and crown boost panels.
    void Refresh();

private:
    void RefreshFreeGems();
    void RefreshBoost();
    void OnGemVideoFinished(RewardedOutcome outcome);
    int ServerNow() const;

    UserController* _userController = nullptr;
    AdvertisementController* _ads = nullptr;
    TimeController* _timeController = nullptr;
    PWPopupController* _popupController = nullptr;
    float _sinceRefresh = 0.0f;
    std::vector<Subscription> _subscriptions;
    Subscription _adLoaded;
};

}  // namespace ringfort
