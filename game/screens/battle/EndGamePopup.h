#pragma once

#include "engine/core/Subscription.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Vec2.h"
#include "game/screens/widgets/Popup.h"

#include <string>

namespace ringfort {

class Button;
class ByteBrewController;
struct GameContext;
class LevelController;
class Node;
class RectTransform;
class RunController;
class SceneLoadingController;
class Text;
class TrackingController;
class User;
class UserController;

/// The popup that ends a run: records the tier's best wave, unlocks the next tier at wave 100,
/// pays the permanent crown bonus, reports the run and leads back to the menu.
class EndGamePopup : public Popup {
public:
    /// The wave that unlocks the next tier.
    static constexpr int TIER_UNLOCK_WAVE = 100;
    /// Share of the run's crowns paid again as the permanent bonus.
    static constexpr double PERMA_CROWN_FACTOR = 0.5;
    /// The home button's place once the bonus line shows.
    static constexpr Vec2 PERMA_CROWN_HOME_POSITION{0.0f, -543.0f};
    /// "Level" status of a run that ended.
    static constexpr int LEVEL_STATUS_FAILED = 2;
    /// "Run" status of a run that ended.
    static constexpr int RUN_STATUS_COMPLETED = 1;

    /// The popup's body.
    RectTransform* ContentTransform = nullptr;
    /// Crowns earned in the run.
    Text* RewardCrownText = nullptr;
    /// The wave the run ended at.
    Text* WaveText = nullptr;
    /// The tier's best wave.
    Text* TierHighestWaveText = nullptr;
    /// The tier played.
    Text* TierText = nullptr;
    /// Shown when the run unlocked the next tier.
    Text* TierUnlockedText = nullptr;
    /// The permanent bonus line.
    Text* PermaCrownText = nullptr;
    /// Shown when the run beat the tier's best wave.
    Text* NewBestText = nullptr;
    /// The run in one line: kills, cash and crowns earned, waves, time played.
    Text* SummaryText = nullptr;
    /// Back to the menu.
    Button* HomeButton = nullptr;
    /// The home button's rectangle.
    RectTransform* HomeButtonRectTransfrom = nullptr;

    /// Builds the popup's nodes into root (the "EndGamePopup" template), over the context's
    /// profile, analytics and scene loading; the run comes from the battle's run driver.
    static void Build(Node& root, const GameContext& context);

    /// Records the run in the profile (best wave, run history) and fills the popup.
    void Init(std::function<void()> onComplete) override;
    /// Opens the menu and closes the popup with its callback.
    void HomeButtonClicked();

    void Awake() override;

    /// Stores wave as the best of tier when it beats it (missing tiers before it count as 0).
    static void RecordBestWave(User& user, int tier, int wave);
    /// The summary line's text.
    static std::string Summary(int kills, const BigNumber& cash, const BigNumber& crowns, int waves, double seconds);
    /// The best wave of tier in the profile, 0 when none is stored.
    static int HighestWaveOfTier(const User& user, int tier);

private:
    void TakeRun();
    void FillTexts(const User& user, int tier, int wave);
    void SendAnalytics(const User& user, int tier, int wave);
    void UnlockNextTier(User& user, int tier, int wave);
    void PayPermanentCrown(const User& user, const BigNumber& earned);
    BigNumber EarnedCrown() const;

    float _permaCrownHeight = 713.1f;
    UserController* _userController = nullptr;
    LevelController* _levelController = nullptr;
    RunController* _runController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    TrackingController* _trackingController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    Subscription _homeClicked;
};

}  // namespace ringfort
