#pragma once

#include "engine/core/Hook.h"
#include "game/screens/widgets/Popup.h"
#include "game/screens/menu/TutorialType.h"

#include <string>
#include <vector>

namespace ringfort {

class Button;
struct GameContext;
class Node;
class Text;
class UserController;

/// The small gift dialog a tutorial step ends with: whichever way it closes, it pays its gift
/// once and tells the tutorial.
class TutorialRewardPopup : public Popup {
public:
    /// Raised once per popup with its type, after the gift is paid.
    static inline thread_local Hook<TutorialPopupType> OnTutorialRewardCompleted;

    /// Per popup type: the title, the description, the gift's amount and its currency.
    std::vector<std::string> Titles;
    std::vector<std::string> Descriptions;
    std::vector<int> Rewards;
    std::vector<RewardType> RewardTypes;

    Text* TitleText = nullptr;
    Text* DescriptionText = nullptr;
    Text* RewardText = nullptr;
    Button* ClaimButton = nullptr;

    /// The gift to show, written by the popup controller before Init.
    TutorialPopupType TutorialType = TutorialPopupType::Workshop;

    /// Builds the popup in a template's root, with the three gifts for the context's profile.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Awake() override;
    void OnDestroy() override;
    void Init(std::function<void()> onComplete) override;
    void OnHide() override;
    /// Closes the popup with its callback (and so pays the gift).
    void OnClaimButtonClicked();

    int Reward() const { return _reward; }
    ringfort::RewardType GetRewardType() const { return _rewardType; }
    bool IsRewardGiven() const { return _isRewardGiven; }

private:
    void GiveReward();

    UserController* _userController = nullptr;
    int _reward = 0;
    ringfort::RewardType _rewardType = RewardType::Crown;
    bool _isRewardGiven = false;
    Subscription _claimClicked;
};

}  // namespace ringfort
