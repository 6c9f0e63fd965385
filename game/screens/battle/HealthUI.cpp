/*
 * Lays out the panel and keeps its bar, unit averages and crown texts current. Build makes the
 * nodes, Awake subscribes to the battle's events, and Init supplies the controllers and the width
 * the fill may take. The base is fetched only when the state turns to Playing; from then on Update
 * polls its health. The averages are rewritten on that same change, after a hit on a home unit,
 * and a frame after an upgrade.
 */
#include "game/screens/battle/HealthUI.h"
#include "game/rules/online/Util.h"
#include "game/systems/ads/CrownBoostController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/BaseCharacter.h"
#include "game/systems/battle/Character.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/SpawnController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/run/RunUpgradeElementUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>
#include <cstdio>

namespace ringfort {

namespace {

constexpr float BAR_HEIGHT = 56.0f;
constexpr float INSET = 20.0f;
// Narrowest fill, so an empty bar still has a width above zero.
constexpr float MIN_WIDTH = 0.05f;

// An average below zero is shown as 0. The sprite index 0 stands for the single icon that Build
// puts in the label's IconSet.
std::string UnitStat(const BigNumber& average) {
    return "<sprite=0> " + Methods::NotateFloat(BigNumber::Max(average, BigNumber(0)), 2);
}

}  // namespace

HealthUI& HealthUI::Build(Node& parent, Vec2 anchor, Vec2 size, Vec2 position) {
    Image& panel =
        UiFactory::Panel(parent, "HealthUI", anchor, size, position, UiPalette::Panel, UiPalette::CornerRadius);
    Node& node = panel.GetNode();
    auto* ui = node.AddComponent<HealthUI>();
    float inner = size.x - 2.0f * INSET;
    Image& fill = UiFactory::Bar(node, "HealthBar", {0.5f, 1.0f}, {inner, BAR_HEIGHT},
                                 {0.0f, -22.0f - BAR_HEIGHT * 0.5f}, UiPalette::BackgroundDeep, UiPalette::Cash, 6.5f);
    ui->HealthFill = fill.GetNode().GetComponent<RectTransform>();
    // Bar hands back the fill, so the track around it is reached as its parent; Init measures that
    // track.
    Node& bar = *fill.GetNode().Parent();
    ui->HealthParentRectTransform = bar.GetComponent<RectTransform>();
    ui->HealthText = &UiFactory::Label(bar, "HealthText", "", {0.5f, 0.5f}, {inner - 40.0f, BAR_HEIGHT}, {},
                                       UiPalette::SmallSize, UiPalette::Text, true);
    ui->HealthText->Shadow = true;
    ui->HealthText->AutoSize = true;
    // Three equal columns: a panel 640 wide has inner 600 and column 200, which puts the label
    // centres at x = 120, 320 and 520.
    float column = inner / 3.0f;
    auto stat = [&](const char* name, int index, IconId icon, Color colour) {
        Text& text = UiFactory::Label(node, name, "", {0.0f, 0.0f}, {column - 8.0f, 50},
                                      {INSET + column * (static_cast<float>(index) + 0.5f), 38},
                                      UiPalette::SmallSize * 1.1f, colour, true);
        text.IconSet = {icon};
        text.AutoSize = true;
        return &text;
    };
    ui->CharacterPowerText = stat("CharacterPowerText", 0, IconId::Sword, UiPalette::Danger);
    ui->CharacterHealthText = stat("CharacterHealthText", 1, IconId::Heart, UiPalette::Cash);
    ui->CrownMultiplierText = stat("CrownMultiplierText", 2, IconId::Crown, UiPalette::Accent);
    // Under the panel, shown while a crown boost runs.
    ui->CrownBoostText = &UiFactory::Label(node, "CrownBoostText", "", {0.5f, 0.0f}, {size.x, 50}, {0, -34},
                                           UiPalette::SmallSize, UiPalette::Accent, true);
    ui->CrownBoostText->IconSet = {IconId::Crown};
    return *ui;
}

void HealthUI::Awake() {
    _stateChanged = GameController::StateChanged.Subscribe([this](GameState state) { OnStateChanged(state); });
    _damaged = Character::CharacterReceivedDamaged.Subscribe(
        [this](Character*, Character* target, BigNumber, bool) { OnCharacterHit(target); });
    // The units recompute their stats on the same hook, after this screen; read them a frame later.
    _boostChanged = CrownBoostController::BoostChanged.Subscribe([this](int) { UpdateCrownMultiplier(); });
    // Only the due frame is noted here, so several upgrades within one frame end in a single
    // refresh by Update.
    _upgraded = RunUpgradeElementUI::OnRunUpgradeElementUpgraded.Subscribe(
        [this](const WorkshopUpgradeData&, int) { _unitTextsDueFrame = Time::FrameCount() + 1; });
}

// Fills in only the controllers that are still null, so those given earlier through SetSources
// stay.
void HealthUI::Init(GameController& gameController) {
    if (!_spawnController) _spawnController = gameController.SpawnController;
    if (!_economyController) _economyController = gameController.EconomyController;
    // The padding comes off both sides: a track 600 wide leaves 600 - 13 = 587 for a full bar.
    // Before this runs the width is 0 and the fill stays at MIN_WIDTH.
    if (HealthParentRectTransform) _maxFillWidth = HealthParentRectTransform->Size().x - 2.0f * ParentPadding;
}

// Replaces both pointers, even with null, and does not measure the bar; that is left to Init.
void HealthUI::SetSources(SpawnController* spawner, EconomyController* economy) {
    _spawnController = spawner;
    _economyController = economy;
}

void HealthUI::OnStateChanged(GameState state) {
    if (state != GameState::Playing || !_spawnController) return;
    // Must come before the updates below: UpdateBar returns at once without a base.
    _baseCharacter = _spawnController->BaseCharacter();
    UpdateBar();
    UpdateCrownMultiplier();
    UpdateCharacterTexts();
}

void HealthUI::Update() {
    // Compared with >= so that a refresh is still made if Update did not run on the exact frame.
    if (_unitTextsDueFrame != 0 && Time::FrameCount() >= _unitTextsDueFrame) {
        _unitTextsDueFrame = 0;
        UpdateCharacterTexts();
    }
    if (_baseCharacter) UpdateBar();
}

void HealthUI::OnCharacterHit(Character* target) {
    if (target && target->IsHome) UpdateCharacterTexts();
}

// Runs each frame, so it stops early while both numbers match what is shown. The shown values
// start at -1, which lets a first reading of 0 through.
void HealthUI::UpdateBar() {
    if (!_baseCharacter) return;
    const BigNumber& health = _baseCharacter->Health;
    const BigNumber& maximum = _baseCharacter->MaxHealth;
    if (health == _shownHealth && maximum == _shownMaximum) return;
    _shownHealth = health;
    _shownMaximum = maximum;
    // A maximum of 0 gives an empty bar instead of a division by zero. With 250 of 1000 health and
    // a full width of 587, the fill is 146.75 wide.
    float progress = maximum > BigNumber(0) ? (health / maximum).ToFloat() : 0.0f;
    if (HealthFill) HealthFill->SizeDelta.x = std::max(MIN_WIDTH, std::clamp(progress, 0.0f, 1.0f) * _maxFillWidth);
    // Rounded up, so a base with 0.4 health left does not read as 0.
    if (HealthText)
        HealthText->SetText(Methods::NotateInt(health.Ceil(), 2) + " / " + Methods::NotateInt(maximum.Ceil(), 2));
}

// The boost's time left is written only when this is called, on entering Playing and on
// BoostChanged; Update does not count it down.
void HealthUI::UpdateCrownMultiplier() {
    if (!CrownMultiplierText || !_economyController) return;
    CrownMultiplierText->SetText("<sprite=0> x" + Methods::NotateFloat(_economyController->GetCrownMultiplier(), 2));
    if (!CrownBoostText) return;
    int boost = _economyController->GetCrownBoostRemaining();
    CrownBoostText->GetNode().SetActive(boost > 0);
    if (boost > 0) CrownBoostText->SetText("<sprite=0> x2 boost " + Util::GetMinutesSecondsFromSeconds(boost));
}

void HealthUI::UpdateCharacterTexts() {
    if (!_spawnController) return;
    BigNumber power = 0;
    BigNumber health = 0;
    int count = 0;
    for (const Character* unit : _spawnController->HomeCharacters) {
        // The base is checked against the spawner as well, because the cached pointer is null
        // until Playing begins and this method is public.
        if (unit == _baseCharacter || unit->IsDead ||
            unit == static_cast<Character*>(_spawnController->BaseCharacter()))
            continue;
        power += unit->AttackPower;
        // Current health, not the maximum, so damage lowers the average: units at 100 and 40 show
        // 70.
        health += unit->Health;
        ++count;
    }
    // With no living unit both sums stay 0 and the division is skipped.
    if (count > 0) {
        power /= BigNumber(count);
        health /= BigNumber(count);
    }
    if (CharacterPowerText) CharacterPowerText->SetText(UnitStat(power));
    if (CharacterHealthText) CharacterHealthText->SetText(UnitStat(health));
}

}  // namespace ringfort
