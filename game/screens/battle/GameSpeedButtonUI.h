#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"
#include "game/rules/battle/GameState.h"

namespace ringfort {

class Button;
class CreativeController;
class EconomyController;
class Image;
class Node;
class Text;
class User;

/// The speed cycle button: 1.0x, 1.5x, 3.0x in turn; in creative mode it only toggles a slowed
/// 1.0x against 1.5x. It also runs down a stored speed boost while the battle is played.
class GameSpeedButtonUI : public Component {
public:
    enum class Speed3State { Default = 0, Fast = 1, Faster = 2 };
    enum class ButtonMode { Cycling, Disabled };

    Button* SpeedButton = nullptr;
    Node* SpeedGroup = nullptr;
    Text* SpeedText = nullptr;
    Image* FastImage = nullptr;
    Image* SlowedImage = nullptr;
    Text* ActiveText = nullptr;

    /// Builds the button at an anchor of parent, offset by position, over the profile's boost and
    /// creative mode (either may be null).
    static GameSpeedButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position, User* user, CreativeController* creative);

    /// Uses these in place of the ones it was built with (headless scenes).
    void SetSources(EconomyController* economy, User* user, CreativeController* creative);
    /// The cycle button's press.
    void OnPauseButtonClicked();

    Speed3State State() const { return _state; }
    ButtonMode Mode() const { return _mode; }
    bool IsSlowedDown() const { return _isSlowedDown; }
    float RemainingBoostTime() const { return _remainingBoostTime; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState state);
    void SetSpeed(float speed);
    void DecideMode();
    void Refresh();
    void RunDownBoost();

    EconomyController* _economyController = nullptr;
    User* _user = nullptr;
    CreativeController* _creativeController = nullptr;
    Speed3State _state = Speed3State::Default;
    ButtonMode _mode = ButtonMode::Cycling;
    bool _isSlowedDown = false;
    bool _isGamePaused = false;
    float _remainingBoostTime = 0.0f;
    Subscription _stateChanged;
    Subscription _clicked;
};

}  // namespace ringfort
