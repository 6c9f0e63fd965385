#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"
#include "game/rules/store/RewardedType.h"

#include <memory>

namespace ringfort {

class AdvertisementController;
class Button;
struct GameContext;
class GameController;
class Node;
class PWPopupController;
class UserController;

/// The battle's gem offer: a minute into the battle (or a minute after the last one was used)
/// a button offers gems for a video. The battle pauses while the video plays and resumes
/// however it ends; a video that could not be shown brings the button back.
class OfferButtonUI : public Component {
public:
    static constexpr float INITIAL_DELAY = 60.0f;
    static constexpr float OFFER_INTERVAL = 60.0f;
    static constexpr int GEM_REWARD_AMOUNT = 5;
    static constexpr float ANIMATION_DURATION = 0.3f;

    Button* OfferButton = nullptr;

    static OfferButtonUI& Build(Node& parent, Vec2 anchor, Vec2 position, const GameContext& context);

    void Awake() override;
    void OnDestroy() override;

    void Init(GameController& gameController);
    void OnButtonClicked();
    /// Seconds from Init to the first offer.
    static float FirstDelay(int lastGemOfferTime, int now);
    bool IsOffered() const { return _offered; }

private:
    void WaitThenOffer(double seconds);
    void Offer();
    void Grow(float scale);
    void OnVideoFinished(RewardedOutcome outcome);

    UserController* _userController = nullptr;
    AdvertisementController* _ads = nullptr;
    PWPopupController* _popupController = nullptr;
    GameController* _gameController = nullptr;
    WaitHandle _wait = 0;
    TweenPtr _scaleTween;
    bool _offered = false;
    Subscription _clicked;
    Subscription _nextVideo;
};

}  // namespace ringfort
