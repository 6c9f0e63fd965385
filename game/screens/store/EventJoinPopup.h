#pragma once

#include "engine/tween/Tween.h"
#include "game/rules/records/EventData.h"
#include "game/screens/widgets/Popup.h"

#include <vector>

namespace ringfort {

class Button;
class EventProgressUI;
class EventRewardUI;
struct GameContext;
class GameResources;
class Image;
class Node;
class PWPopupController;
class SceneLoadingController;
class Text;
class UserController;

/// Joining an event: its tier, progress marks, entry fee and reward rows. Entering uses the
/// occurrence's free join or charges the fee, and starts a run that counts for the event.
class EventJoinPopup : public Popup {
public:
    static constexpr const char* NOT_ENOUGH_GEMS = "Not enough gems";

    EventTypeEnum EventType = EventTypeEnum::Boss;

    Image* EventImage = nullptr;
    Text* TitleText = nullptr;
    Text* RewardsTitleText = nullptr;
    Text* TierText = nullptr;
    Text* ProgressText = nullptr;
    Text* EntryFeeText = nullptr;
    Button* EnterButton = nullptr;
    Node* ProgressLayout = nullptr;
    Node* RewardsPanel = nullptr;
    Node* RewardsList = nullptr;
    Text* RewardsCounterText = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Awake() override;
    void OnDestroy() override;
    void Init(std::function<void()> onComplete) override;

    void OnEnterButtonClicked();
    void OnCloseButtonClicked() { Close(); }
    void OnRewardsButtonClicked();
    void OnCloseRewardsButtonClicked();

    const std::vector<EventProgressUI*>& Marks() const { return _marks; }
    const std::vector<EventRewardUI*>& Rows() const { return _rows; }

private:
    void Refresh();
    void BuildMarks(int progress);
    std::string FeeText() const;

    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    const EventData* _eventData = nullptr;
    const GameResources* _gameResources = nullptr;
    SceneLoadingController* _scenes = nullptr;
    int _tier = 1;
    bool _rewardsBuilt = false;
    std::vector<EventProgressUI*> _marks;
    std::vector<EventRewardUI*> _rows;
    TweenPtr _pulse;
};

}  // namespace ringfort
