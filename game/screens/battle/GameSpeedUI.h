#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"

namespace ringfort {

class Button;
class EconomyController;
struct GameContext;
class GameController;
class GameResources;
class Node;
class Text;
class User;

/// The battle's speed stepper: 1.0x up to the researched maximum in steps of 0.5x. The chosen
/// speed is kept in the profile for the next run.
class GameSpeedUI : public Component {
public:
    static constexpr float SPEED_INCREMENT = 0.5f;
    static constexpr float BASE_SPEED = 1.0f;
    /// The maximum when the speed research was never done.
    static constexpr float UNRESEARCHED_MAXIMUM = 1.5f;

    Button* IncreaseButton = nullptr;
    Button* DecreaseButton = nullptr;
    Text* SpeedText = nullptr;

    /// Builds the stepper (minus, speed text, plus) at an anchor of parent, offset by position,
    /// over the context's profile and game data.
    static GameSpeedUI& Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context);

    /// Reads the maximum from research and the last speed from the profile, and applies it.
    void Init(GameController& gameController);
    /// Uses these in place of the ones it was built with and the run driver's (headless scenes).
    void SetSources(EconomyController* economy, User* user, const GameResources* resources);
    void IncreaseSpeed();
    void DecreaseSpeed();

    float CurrentSpeed() const { return _currentSpeed; }
    float MaximumSpeed() const { return _maximumSpeed; }

    void Start() override;

private:
    void Setup();
    void Apply();
    void Refresh();
    void RefreshButton(Button* button, bool enabled);

    EconomyController* _economyController = nullptr;
    User* _user = nullptr;
    const GameResources* _gameResources = nullptr;
    float _currentSpeed = BASE_SPEED;
    float _maximumSpeed = UNRESEARCHED_MAXIMUM;
    Subscription _increaseClicked;
    Subscription _decreaseClicked;
};

}  // namespace ringfort
