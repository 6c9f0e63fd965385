/*
 * Builds the battle screen and keeps its money texts, floating numbers and pause menu in step with
 * the run. Build lays out the panels, Awake subscribes to the game's events, and Init hands the
 * running game to the panels and applies creative mode. Hits and kills arrive as events and become
 * pooled floating texts: a map holds one damage text per character, and a list holds reward piles
 * that nearby kills join. Both hold plain pointers to pooled texts, so an entry must be removed
 * before its text goes back to the pool. Until Init has run, the controllers taken from the game
 * are null and their handlers skip the work.
 */
#include "game/screens/battle/GameplayUI.h"

#include "engine/core/Node.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/profile/VisualEffects.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/screens/battle/AnimationTextUI.h"
#include "game/screens/battle/BossUI.h"
#include "game/screens/battle/HealthUI.h"
#include "game/screens/battle/WaveBannerUI.h"
#include "game/screens/battle/WaveUI.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/records/UnitData.h"
#include "game/screens/run/UpgradePagesUI.h"
#include "game/systems/creative/CreativeController.h"
#include "game/screens/creative/CreativeUI.h"
#include "game/screens/battle/GameSpeedButtonUI.h"
#include "game/screens/battle/GameSpeedUI.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/settings/SettingsPopup.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/screens/battle/FreeGemUI.h"
#include "game/screens/battle/OfferButtonUI.h"
#include "game/systems/ads/EventRunController.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr float MARGIN = 14.0f;
constexpr float ROW_TOP = 118.0f;  // the wave and health panels start here below the top
constexpr float ROW_HEIGHT = 170.0f;
// The panels end 288 below the top (118 + 170), so this leaves 34 between their lower edge and the
// bar's position.
constexpr float BOSS_BAR_Y = -322.0f;  // under the panels, above the arena's rim
constexpr float BOSS_BAR_WIDTH = 760.0f;
// The speed controls sit in the arena's lower corners, just above the upgrade pages.
constexpr Vec2 SPEED_STEPPER_POSITION{MARGIN + 150.0f, 750.0f};
constexpr Vec2 OFFER_BUTTON_POSITION{-MARGIN - 90.0f, 770.0f};
constexpr Vec2 SPEED_CYCLE_POSITION{-MARGIN - 80.0f, 800.0f};  // its speed label hangs below it

// Makes a child that fills its parent, used as a layer for other elements.
Node& Stretched(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetStretch();
    return *node;
}

/// A rounded pill with a currency text in it; returns the text.
Text& CurrencyPill(Node& parent, const std::string& name, float x, float width, Color colour, IconId icon) {
    // Callers pass the pill's left edge, while the panel is placed by its middle, hence the added
    // half width.
    Image& pill = UiFactory::Panel(parent, name + "Pill", TOP_LEFT, {width, 84.0f}, {x + width * 0.5f, -60.0f},
                                   UiPalette::Panel, 42.0f);
    Text& text = UiFactory::Label(pill.GetNode(), name, "", {0.5f, 0.5f}, {width - 36.0f, 70.0f}, {},
                                  UiPalette::BodySize, colour, true);
    // The single icon is what the tag <sprite=0> in the crown and gem texts refers to.
    text.IconSet = {icon};
    // A long amount shrinks on its one line rather than breaking at the unit's space.
    text.Wrap = false;
    text.AutoSize = true;
    return text;
}

// Pills are placed by hand from left to right with gaps of 12: cash spans 124 to 464, crowns 476
// to 766 and gems 778 to 1066. Widening one means moving those after it.
void BuildTopBar(GameplayUI& ui, Node& root) {
    Node& bar = Stretched(root, "TopBarParent");
    ui.TopBarParent = &bar;
    ui.SettingsButton = &UiFactory::IconButton(bar, "SettingsButton", IconId::Gear, TOP_LEFT, 88.0f,
                                               {MARGIN + 50.0f, -60.0f}, UiPalette::PanelLight, UiPalette::Text);
    ui.CashText = &CurrencyPill(bar, "CashText", 124.0f, 340.0f, UiPalette::Cash, IconId::Cash);
    ui.CrownText = &CurrencyPill(bar, "CrownText", 476.0f, 290.0f, UiPalette::Accent, IconId::Crown);
    ui.GemText = &CurrencyPill(bar, "GemText", 778.0f, 288.0f, UiPalette::Gem, IconId::Gem);
}

}  // namespace

GameplayUI& GameplayUI::Build(Node& canvas, const GameContext& context) {
    Node& root = Stretched(canvas, "GameplayUI");
    auto* ui = root.AddComponent<GameplayUI>();
    ui->_userController = context.Users;
    ui->_popupController = context.Popups;
    ui->_creativeController = context.Creative;
    ui->_gameResources = context.Resources;
    ui->_settingsController = context.Settings;
    ui->DamageTextColor = UiPalette::Text;
    ui->CriticalDamageTextColor = UiPalette::Danger;
    ui->CrownTextColor = UiPalette::Accent;
    ui->CashTextColor = UiPalette::Cash;
    // Floating texts sit over the arena but under every panel.
    ui->AnimationTextParentTransform = &Stretched(root, "AnimationTextParent");
    Node& bottom = Stretched(root, "BottomMenuParent");
    ui->BottomMenuParent = &bottom;
    ui->UpgradePagesUI = &UpgradePagesUI::Build(bottom, context);
    BuildTopBar(*ui, root);
    // Two equal panels share the row with three margins: left, middle and right.
    float half = (Canvas::REFERENCE_WIDTH - 3.0f * MARGIN) * 0.5f;
    // Half the row height is added because positions are given for the middle: -118 - 85 = -203.
    float rowY = -ROW_TOP - ROW_HEIGHT * 0.5f;
    ui->WaveUI = &WaveUI::Build(root, {0.0f, 1.0f}, {half, ROW_HEIGHT}, {MARGIN + half * 0.5f, rowY});
    ui->HealthUI = &HealthUI::Build(root, {1.0f, 1.0f}, {half, ROW_HEIGHT}, {-MARGIN - half * 0.5f, rowY});
    ui->BossUI = &BossUI::Build(root, BOSS_BAR_WIDTH, BOSS_BAR_Y, context.Creative);
    ui->WaveBannerUI = &WaveBannerUI::Build(root, {0.0f, -ROW_TOP - ROW_HEIGHT - 150.0f});
    ui->GameSpeedUI = &GameSpeedUI::Build(root, {0.0f, 0.0f}, SPEED_STEPPER_POSITION, context);
    ui->OfferButtonUI = &OfferButtonUI::Build(root, {1.0f, 0.0f}, OFFER_BUTTON_POSITION, context);
    ui->FreeGemUI = &FreeGemUI::Build(root, context.Users);
    return *ui;
}

// Subscribes to static events, which need no game instance, so this can happen before Init
// provides one.
void GameplayUI::Awake() {
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _damaged = Character::CharacterReceivedDamaged.Subscribe(
        [this](Character*, Character* target, BigNumber damage, bool critical) {
            OnCharacterReceivedDamaged(target, damage, critical);
        });
    _died = Character::CharacterDied.Subscribe([this](Character& character) { OnCharacterDied(character); });
    _eventPaid = EventRunController::EventRewardsPaid.Subscribe([this](const EventPayout& payout) {
        // A payout without rows shows nothing.
        if (payout.Rows > 0 && _popupController)
            _popupController->ShowWarning("Event rewards: +" + std::to_string(payout.Gems) + " gems, +" +
                                          std::to_string(payout.Crowns) + " crowns");
    });
    _textCompleted = AnimationTextUI::AnimationTextUICompleted.Subscribe(
        [this](AnimationTextUI& text, const std::optional<std::string>& key) { OnAnimationTextCompleted(text, key); });
    // The event carries no amount, so the handler reads it from the run controller, which is null
    // before Init.
    _cashChanged = RunController::CashChanged.Subscribe([this] {
        if (_runController) SetCash(_runController->Cash);
    });
    _crownChanged = UserController::CrownChanged.Subscribe([this] { RefreshCurrencies(); });
    // Redraws on any settings change, without checking which setting it was.
    _notationChanged = SettingsController::SettingsChanged.Subscribe([this] { RefreshCurrencies(); });
    _gemChanged = UserController::GemChanged.Subscribe([this] { RefreshCurrencies(); });
}

void GameplayUI::Start() {
    if (SettingsButton) _settingsClicked = SettingsButton->OnClick.Subscribe([this] { OnSettingsButtonClicked(); });
    // Back with nothing open pauses into the settings, as the gear does.
    if (_popupController)
        _backPressed = _popupController->BackWithoutPopup.Subscribe([this] { OnSettingsButtonClicked(); });
}

void GameplayUI::OnDestroy() {
    _settingsClicked.Reset();
    _backPressed.Reset();
    _stateChanged.Reset();
    _damaged.Reset();
    _died.Reset();
    _textCompleted.Reset();
    _cashChanged.Reset();
    _crownChanged.Reset();
    _gemChanged.Reset();
}

// Stores the game's controllers first, since the handlers depend on them, then passes the game to
// each panel that exists. Creative mode comes last, so what it hides or adds is applied to panels
// that are already set up.
void GameplayUI::Init(GameController& gameController) {
    _gameController = &gameController;
    _levelController = gameController.LevelController;
    _runController = gameController.RunController;
    _economyController = gameController.EconomyController;
    if (UpgradePagesUI) UpgradePagesUI->Init(gameController);
    if (WaveUI) WaveUI->Init(gameController);
    if (HealthUI) HealthUI->Init(gameController);
    if (BossUI) BossUI->Init(gameController);
    if (WaveBannerUI) WaveBannerUI->Init(gameController);
    if (OfferButtonUI) OfferButtonUI->Init(gameController);
    if (GameSpeedUI) GameSpeedUI->Init(gameController);
    if (FreeGemUI) FreeGemUI->Init(gameController);
    // The template is registered once per popup controller; a later Init finds it there and keeps
    // the earlier one.
    if (_popupController && !_popupController->HasTemplate(SETTINGS_POPUP_TEMPLATE)) {
        // Copied to locals so that the lambda does not capture this: the popup controller may keep
        // the template after this screen is gone.
        SettingsController* settings = _settingsController;
        UserController* users = _userController;
        _popupController->SetTemplate(SETTINGS_POPUP_TEMPLATE, [settings, users](Node& root) {
            SettingsPopup::BuildTemplate(root, settings, users);
        });
    }
    ApplyCreativeMode();
}

// Only ever hides the two bars; nothing here shows them again if the creative settings change
// later.
void GameplayUI::ApplyCreativeMode() {
    if (!_creativeController) return;
    if (TopBarParent && _creativeController->IsTopBarDisabled()) TopBarParent->SetActive(false);
    if (BottomMenuParent && _creativeController->IsBottomMenuDisabled()) BottomMenuParent->SetActive(false);
    // A recording build cycles the speed with its own button.
    if (_creativeController->IsEnabled) {
        // The user may be null, which the button accepts; it then has no boost to run down. It
        // finds its economy controller itself when it starts.
        User* user = _userController ? _userController->GetUser() : nullptr;
        GameSpeedButtonUI::Build(GetNode(), {1.0f, 0.0f}, SPEED_CYCLE_POSITION, user, _creativeController);
    }
    // The pointer check keeps a repeated call from building a second creative panel.
    if (_creativeController->IsCreativeUIEnabled() && !CreativeUI) {
        CreativeUI = &CreativeUI::Build(GetNode());
        CreativeUI->Init();
    }
}

void GameplayUI::OnStateChanged(GameState state) {
    if (state == GameState::Playing) {
        _isPlaying = true;
        RefreshCurrencies();
    } else if (state == GameState::Paused || state == GameState::EndGame) {
        _isPlaying = false;
    }
}

// Cash comes from the run, crowns and gems from the profile, so cash is still updated when there
// is no user.
void GameplayUI::RefreshCurrencies() {
    if (_runController) SetCash(_runController->Cash);
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    SetCrown(user->Crown);
    SetGem(user->Gem);
}

void GameplayUI::SetCash(const BigNumber& cash) {
    if (CashText) CashText->SetText("$" + Methods::Notate(cash, 2));
}

void GameplayUI::SetCrown(const BigNumber& crowns) {
    if (CrownText) CrownText->SetText("<sprite=0>" + Methods::Notate(crowns, 2));
}

// Gems are written out in full, unlike cash and crowns, which go through Notate.
void GameplayUI::SetGem(int gems) {
    if (GemText) GemText->SetText("<sprite=0>" + std::to_string(gems));
}

void GameplayUI::OnSettingsButtonClicked() {
    // Only a running battle pauses: resuming after the base fell would bring a lost run back.
    if (!_gameController || !_gameController->IsPlaying()) return;
    _gameController->PauseGame(true);
    if (!_popupController) return;
    // The callback holds the game rather than this screen, and compares it with the current
    // instance before using it. If that game has been replaced or removed while the popup was
    // open, the pointer is not followed and nothing is resumed.
    GameController* game = _gameController;
    _popupController->ShowPopup(SETTINGS_POPUP_TEMPLATE, [game] {
        if (GameController::Instance == game) game->PauseGame(false);
    });
}

// Uses find rather than the index operator, which would add an empty entry for each unknown id.
AnimationTextUI* GameplayUI::DamageTextOf(const std::string& uniqueId) const {
    auto found = _damageTextUIByUniqueId.find(uniqueId);
    return found == _damageTextUIByUniqueId.end() ? nullptr : found->second;
}

// Keeps one text per character: a further hit rewrites the text already shown instead of adding
// another. It shows the latest hit, not a sum, so 40 followed by 25 reads 25. Hits on the home or
// on a dead character show nothing.
void GameplayUI::OnCharacterReceivedDamaged(Character* target, const BigNumber& damage, bool isCritical) {
    if (!target || target->IsHome || target->IsDead) return;
    // Shown damage is at least 1, so a hit of 0.3 reads as 1; the damage dealt is not changed.
    std::string text = Methods::Notate(BigNumber::Max(damage, BigNumber(1)), 2);
    Color colour = isCritical ? CriticalDamageTextColor : DamageTextColor;
    if (AnimationTextUI* shown = DamageTextOf(target->UniqueId)) {
        shown->UpdateText(text, target->Position());
        // Set on each hit, so a normal hit after a critical one turns the text back to the normal
        // colour.
        shown->SetColor(colour);
        return;
    }
    AnimationTextUI* fresh = SpawnText(DAMAGE_OFFSET_Y);
    if (!fresh) return;
    fresh->SetTransform(&target->GetNode());
    // The key lets OnAnimationTextCompleted find this text's map entry when the animation ends.
    fresh->SetKey(target->UniqueId);
    fresh->ShowText(text, target->Position());
    fresh->SetColor(colour);
    _damageTextUIByUniqueId[target->UniqueId] = fresh;
}

// Takes away the character's damage text and shows its rewards. Nothing is paid here, only
// displayed.
void GameplayUI::OnCharacterDied(Character& character) {
    if (character.IsHome) return;
    if (auto found = _damageTextUIByUniqueId.find(character.UniqueId); found != _damageTextUIByUniqueId.end()) {
        AnimationTextUI* text = found->second;
        // Erased before the despawn, so the map never points to a text that the pool may hand out
        // again.
        _damageTextUIByUniqueId.erase(found);
        Despawn(*text);
    }
    if (!_economyController) return;
    // A character without unit data counts as not basic, so it shows a crown reward as well as
    // cash.
    bool basic = character.UnitData && character.UnitData->UnitId == GameResources::UNIT_ID_BASIC_ENEMY;
    if (!basic) ShowReward(character, _economyController->GetCrownKillBonus(), CrownTextColor, CROWN_OFFSET_Y, true);
    ShowReward(character, _economyController->GetCashKillBonus(), CashTextColor, CASH_OFFSET_Y, false);
}

// Adds the amount to the first pile of the same currency within REWARD_JOIN_DISTANCE, or starts a
// new pile. Two nearby kills worth 5 each thus show one text for 10. Joining needs no new text, so
// it still works when the limit on floating texts is reached; a new pile is then dropped without
// being shown.
void GameplayUI::ShowReward(Character& enemy, const BigNumber& amount, Color colour, float offsetY, bool crownIcon) {
    auto words = [crownIcon](const BigNumber& sum) {
        return (crownIcon ? "<sprite=0> " : "$ ") + Methods::Notate(sum, 2);
    };
    const Vec2 at = enemy.Position();
    for (RewardPile& pile : _rewardPiles) {
        // Distance is measured from where the pile began, so a chain of kills cannot stretch a
        // pile across the arena.
        if (pile.Crown != crownIcon || Vec2::Distance(pile.At, at) > REWARD_JOIN_DISTANCE) continue;
        pile.Amount = pile.Amount + amount;
        // Stays where the pile began, so the sum does not wander with each kill.
        pile.Text->UpdateText(words(pile.Amount), pile.At);
        return;
    }
    AnimationTextUI* reward = SpawnText(offsetY);
    if (!reward) return;
    reward->SetColor(colour);
    // The game resources name the crown's icon set; in this renderer that is the crown icon.
    if (crownIcon) reward->SetSpriteAsset({IconId::Crown});
    reward->ShowText(words(amount), at);
    // The pile is listed after its text exists, and stays until OnAnimationTextCompleted removes
    // it.
    _rewardPiles.push_back({reward, at, amount, crownIcon});
}

// Clears what still points to the finished text, then returns it to the pool. Damage texts are
// found by key; reward texts have none and are matched by address in the pile list.
void GameplayUI::OnAnimationTextCompleted(AnimationTextUI& text, const std::optional<std::string>& key) {
    if (key) {
        auto found = _damageTextUIByUniqueId.find(*key);
        // The address check matters when the character already has a newer text under the same id:
        // that entry must stay.
        if (found != _damageTextUIByUniqueId.end() && found->second == &text) _damageTextUIByUniqueId.erase(found);
    }
    std::erase_if(_rewardPiles, [&text](const RewardPile& pile) { return pile.Text == &text; });
    Despawn(text);
}

// Counts just the active children, because texts resting in the pool should not use up the limit.
int GameplayUI::LiveFloatingTexts() const {
    if (!AnimationTextParentTransform) return 0;
    int live = 0;
    for (const auto& child : AnimationTextParentTransform->Children())
        if (!child->IsDestroyed() && child->ActiveSelf()) ++live;
    return live;
}

// Returns null when the player's effects setting turns texts off, when the limit is reached, or
// when the pool gives no usable node; callers must check for it. The setting and the limit are
// tested first, so a refused text never touches the pool.
AnimationTextUI* GameplayUI::SpawnText(float offsetY) {
    if (!VisualEffects::FloatingTextsOn(_userController ? _userController->GetUser() : nullptr)) return nullptr;
    if (LiveFloatingTexts() >= MOST_FLOATING_TEXTS) return nullptr;
    ObjectPool* pool = Pool();
    if (!pool) return nullptr;
    Node* node = pool->Spawn(AnimationTextUITemplate, {}, 0.0f, AnimationTextParentTransform);
    auto* text = node ? node->GetComponent<AnimationTextUI>() : nullptr;
    if (!text) return nullptr;
    text->OffsetY = offsetY;
    // A reused text may carry the key of the character it last belonged to. Damage texts get a new
    // key from the caller; reward texts stay without one.
    text->SetKey(std::nullopt);
    return text;
}

void GameplayUI::Despawn(AnimationTextUI& text) {
    if (ObjectPool* pool = Pool()) pool->Despawn(&text.GetNode());
}

// Finds the pool on first use and keeps it: the scene's own if there is one, otherwise a new one
// on this node. The template check runs on each call, as a pool taken from the scene may not know
// this text yet.
ObjectPool* GameplayUI::Pool() {
    if (!_pool) _pool = ObjectPool::ForScene(GetNode().GetScene());
    if (!_pool) _pool = GetNode().AddComponent<ObjectPool>();
    if (_pool && !_pool->HasTemplate(AnimationTextUITemplate))
        _pool->RegisterTemplate(AnimationTextUITemplate, AnimationTextUI::BuildTemplate);
    return _pool;
}

}  // namespace ringfort
