#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "services/HouseAdPlayback.h"

namespace ringfort {

class Button;
class Image;
class Node;
class Text;

/// The house video: a full-screen card that advertises one of the game's own features with a
/// short animation and a countdown; its close button appears once the reward is earned.
class HouseAdUI : public Component {
public:
    /// Seconds of watching that earn the reward.
    static constexpr float WATCH_SECONDS = 5.0f;
    /// Seconds after which a video told to close early goes away, unrewarded.
    static constexpr float EARLY_CLOSE_SECONDS = 2.0f;

    Text* CountdownText = nullptr;
    Text* FeatureTitle = nullptr;
    Text* FeatureLine = nullptr;
    Image* FeatureIcon = nullptr;
    Image* ProgressFill = nullptr;
    Button* CloseButton = nullptr;
    /// Full width of the progress fill.
    float ProgressWidth = 0.0f;

    /// Builds the video under parent (a canvas over everything) and starts it; null parent
    /// means it cannot be displayed.
    static bool Present(Node* parent, const HouseAdPlayback& playback);

    void Update() override;
    void OnDestroy() override;

    /// Seconds watched so far.
    float Elapsed() const { return _elapsed; }
    bool IsRewardEarned() const { return _rewardEarned; }

private:
    static HouseAdUI& Build(Node& parent);
    void Begin(const HouseAdPlayback& playback);
    void ChooseFeature();
    void Animate();
    void EarnReward();
    void CloseVideo();

    HouseAdPlayback _playback;
    float _elapsed = 0.0f;
    bool _rewardEarned = false;
    bool _closed = false;
    Subscription _closeClicked;
};

}  // namespace ringfort
