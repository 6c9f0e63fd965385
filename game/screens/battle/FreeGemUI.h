#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace ringfort {

class Button;
class GameController;
class Node;
class Text;
class UserController;

/// The floating gem: now and then during a run a spinning gem appears over the arena; a tap
/// pays its gems at once, then a reward text flies to the gem counter.
class FreeGemUI : public Component {
public:
    int GemRewardAmount = 2;
    float InitialShowDelay = 300.0f;
    float SubsequentShowInterval = 900.0f;
    float RotationSpeed = 20.0f;
    float TextScaleUpDuration = 1.0f;
    float TextScaleDownDuration = 1.0f;
    float TextMoveDuration = 1.0f;
    float LastTextScaleDownDuration = 0.1f;
    int MaxShowsPerRun = 5;

    Button* Gem = nullptr;
    Text* RewardText = nullptr;

    /// The floating gem over parent; a claim pays into the profile of users.
    static FreeGemUI& Build(Node& parent, UserController* users);

    void Init(GameController& gameController);
    void Update() override;
    void OnDestroy() override;

    /// Pays the gem and plays the reward text.
    void Claim();
    bool IsGemActive() const { return _gemActive; }
    int ShowCount() const { return _showCount; }

private:
    void Check();
    void ShowGem();
    void PlayRewardText();

    UserController* _userController = nullptr;
    double _nextShowTime = 0.0;
    bool _gemActive = false;
    int _showCount = 0;
    WaitHandle _check = 0;
    TweenPtr _textSequence;
    Subscription _clicked;
};

}  // namespace ringfort
