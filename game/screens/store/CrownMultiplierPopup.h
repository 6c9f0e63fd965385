#pragma once

#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/rules/store/RewardedType.h"
#include "game/screens/widgets/Popup.h"

#include <memory>
#include <vector>

namespace ringfort {

class AdvertisementController;
class Button;
class EconomyController;
struct GameContext;
class Image;
class Node;
class PWPopupController;
class Text;
class UserController;

/// Crown boost: videos that add boost time, a bar of the stored time, and a panel that breaks
/// the crown factor into the factors crown income really uses.
class CrownMultiplierPopup : public Popup {
public:
    /// Full width of the time bar.
    static constexpr float FULL_BAR_WIDTH = 540.76f;

    Button* RewardedButton = nullptr;
    Node* LoadingButton = nullptr;
    Text* TimeText = nullptr;
    Image* BarFill = nullptr;
    Node* CrownPanel = nullptr;
    Text* PermanentRow = nullptr;
    Text* BoostRow = nullptr;
    Text* TierRow = nullptr;
    Text* TotalRow = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Init(std::function<void()> onComplete) override;

    void OnRewardedButtonClicked();
    void OnCloseButtonClicked() { Close(); }
    void OnCrownPanelButtonClicked();
    void OnCloseCrownPanelButtonClicked();

private:
    void Refresh();
    void UpdateBar();
    void FillRows();
    void OnVideoFinished(RewardedOutcome outcome);

    UserController* _userController = nullptr;
    AdvertisementController* _ads = nullptr;
    PWPopupController* _popupController = nullptr;
    Subscription _adLoaded;
    TweenPtr _pulse;
};

}  // namespace ringfort
