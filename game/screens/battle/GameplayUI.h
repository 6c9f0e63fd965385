#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/math/BigNumber.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "game/rules/battle/GameState.h"
#include "game/systems/battle/BattleHud.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ringfort {

class AnimationTextUI;
class BossUI;
class Button;
class Character;
class CreativeController;
class CreativeUI;
class EconomyController;
struct GameContext;
class GameController;
class GameResources;
class GameSpeedUI;
class HealthUI;
class LevelController;
class Node;
class ObjectPool;
class PWPopupController;
class RunController;
class SettingsController;
class Text;
class UpgradePagesUI;
class UserController;
class WaveUI;

/// The battle screen's root: the currencies, the wave, health and boss bars, the floating
/// damage and reward texts (none while the effects are off), and the settings button that pauses the run.
class GameplayUI : public Component, public BattleHud {
public:
    /// Offsets above an enemy of its damage number and of its reward texts.
    static constexpr float DAMAGE_OFFSET_Y = 40.0f;
    static constexpr float CROWN_OFFSET_Y = 80.0f;
    static constexpr float CASH_OFFSET_Y = 40.0f;
    /// Floating numbers shown at once: past this a busy wave's new numbers are left out, so the
    /// ones shown stay readable instead of piling on each other.
    static constexpr int MOST_FLOATING_TEXTS = 30;
    /// World distance within which a kill's reward joins the same currency's reward still shown
    /// there, so a crowd dying at one spot reads as one growing sum instead of a heap of "$ 1".
    static constexpr float REWARD_JOIN_DISTANCE = 1.2f;
    /// The popup template of the battle settings.
    static constexpr const char* SETTINGS_POPUP_TEMPLATE = "SettingsPopup";

    Text* CashText = nullptr;
    Text* CrownText = nullptr;
    Text* GemText = nullptr;
    Button* SettingsButton = nullptr;
    Node* TopBarParent = nullptr;
    Node* BottomMenuParent = nullptr;
    class UpgradePagesUI* UpgradePagesUI = nullptr;
    class WaveUI* WaveUI = nullptr;
    class HealthUI* HealthUI = nullptr;
    class BossUI* BossUI = nullptr;
    class WaveBannerUI* WaveBannerUI = nullptr;
    class GameSpeedUI* GameSpeedUI = nullptr;
    class OfferButtonUI* OfferButtonUI = nullptr;
    class FreeGemUI* FreeGemUI = nullptr;
    /// The recording overlay, made when creative mode asks for it.
    class CreativeUI* CreativeUI = nullptr;
    Node* AnimationTextParentTransform = nullptr;
    std::string AnimationTextUITemplate = "AnimationTextUI";
    Color DamageTextColor;
    Color CriticalDamageTextColor;
    Color CrownTextColor;
    Color CashTextColor;

    /// Builds the battle screen under canvas: top bar, wave and health panels, boss bar, upgrade
    /// pages and the layer of floating texts, working with the context's controllers.
    static GameplayUI& Build(Node& canvas, const GameContext& context);

    /// Takes the run driver's controllers and initialises the screen's elements in order.
    void Init(GameController& gameController) override;
    /// Pauses the run and opens the battle settings; closing them resumes the run.
    void OnSettingsButtonClicked();
    void SetCash(const BigNumber& cash);
    void SetCrown(const BigNumber& crowns);
    void SetGem(int gems);

    /// The floating damage number of a character, or nullptr.
    AnimationTextUI* DamageTextOf(const std::string& uniqueId) const;
    bool IsPlaying() const { return _isPlaying; }

    void Awake() override;
    /// Binds the settings button.
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState state);
    void RefreshCurrencies();
    void OnCharacterReceivedDamaged(Character* target, const BigNumber& damage, bool isCritical);
    void OnCharacterDied(Character& character);
    void OnAnimationTextCompleted(AnimationTextUI& text, const std::optional<std::string>& key);
    AnimationTextUI* SpawnText(float offsetY);
    int LiveFloatingTexts() const;
    void Despawn(AnimationTextUI& text);
    void ShowReward(Character& enemy, const BigNumber& amount, Color colour, float offsetY, bool crownIcon);
    void ApplyCreativeMode();
    ObjectPool* Pool();

    bool _isPlaying = false;
    std::unordered_map<std::string, AnimationTextUI*> _damageTextUIByUniqueId;
    /// A reward text on screen with the sum it shows and where its first kill fell.
    struct RewardPile {
        AnimationTextUI* Text = nullptr;
        Vec2 At;
        BigNumber Amount;
        bool Crown = false;
    };
    std::vector<RewardPile> _rewardPiles;

    GameController* _gameController = nullptr;
    LevelController* _levelController = nullptr;
    RunController* _runController = nullptr;
    EconomyController* _economyController = nullptr;
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    CreativeController* _creativeController = nullptr;
    const GameResources* _gameResources = nullptr;
    SettingsController* _settingsController = nullptr;
    ObjectPool* _pool = nullptr;

    Subscription _settingsClicked;
    Subscription _backPressed;
    Subscription _stateChanged;
    Subscription _damaged;
    Subscription _died;
    Subscription _eventPaid;
    Subscription _textCompleted;
    Subscription _cashChanged;
    Subscription _crownChanged;
    Subscription _notationChanged;  // numbers are written again in the new notation
    Subscription _gemChanged;
};

}  // namespace ringfort
