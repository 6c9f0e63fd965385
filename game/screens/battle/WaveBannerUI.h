#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class EconomyController;
class GameController;
class LevelController;
class Node;
class Text;

/// A short banner at a wave's end: what the wave paid and a countdown to the next one. It goes
/// when the next wave starts.
class WaveBannerUI : public Component {
public:
    Node* Banner = nullptr;
    Text* TitleText = nullptr;
    Text* PaidText = nullptr;
    Text* CountdownText = nullptr;

    /// Builds the hidden banner under parent, centred at position from the top.
    static WaveBannerUI& Build(Node& parent, Vec2 position);

    /// Takes the wave clock and the speed from the run driver.
    void Init(GameController& gameController);
    /// Uses these controllers (headless scenes).
    void SetSources(LevelController* level, EconomyController* economy);

    bool IsShown() const;
    /// The countdown's text for seconds of game time left at speed (whole seconds, rounded up).
    static std::string CountdownFor(float secondsLeft, float speed);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnWavePaid(int wave, const BigNumber& cash, const BigNumber& crowns);
    void Hide();

    LevelController* _levelController = nullptr;
    EconomyController* _economyController = nullptr;
    Subscription _wavePaid;
    Subscription _waveStarted;
};

}  // namespace ringfort
