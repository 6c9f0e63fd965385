/*
 * Builds the wave panel and keeps its number, enemy strength figures and bar in step with the
 * level controller. Build makes the nodes, then Init or SetSources hands over the controllers that
 * the rest reads from. The bar is polled: Update takes the clock every frame and sets width and
 * colour. The texts change only when a wave starts or when Update sees a wave number other than
 * the one last written.
 */
#include "game/screens/battle/WaveUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr float BAR_HEIGHT = 44.0f;
constexpr float INSET = 20.0f;
// Floor for the fill's width in UI units, so that the bar never gets a width of zero, even at
// progress 0.
constexpr float MIN_WIDTH = 0.05f;

}  // namespace

WaveUI& WaveUI::Build(Node& parent, Vec2 anchor, Vec2 size, Vec2 position) {
    Image& panel =
        UiFactory::Panel(parent, "WaveUI", anchor, size, position, UiPalette::Panel, UiPalette::CornerRadius);
    Node& node = panel.GetNode();
    auto* ui = node.AddComponent<WaveUI>();
    ui->WaveActiveColor = UiPalette::Danger;
    ui->WaveCooldownColor = UiPalette::Gem;
    float inner = size.x - 2.0f * INSET;
    ui->WaveText = &UiFactory::Label(node, "WaveText", "Wave 1", {0.5f, 1.0f}, {inner, 56}, {0, -38},
                                     UiPalette::BodySize * 1.1f, UiPalette::Text, true);
    Image& fill = UiFactory::Bar(node, "WaveBar", {0.5f, 0.5f}, {inner, BAR_HEIGHT}, {0.0f, -2.0f},
                                 UiPalette::BackgroundDeep, ui->WaveActiveColor, 6.5f);
    ui->WaveFill = fill.GetNode().GetComponent<RectTransform>();
    ui->WaveFillImage = &fill;
    ui->WaveParentRectTransform = fill.GetNode().Parent()->GetComponent<RectTransform>();
    // Each label takes half the inner width less 10 and is centred a quarter of it in from its
    // side. For a panel 600 wide, inner is 560, so the labels are 270 wide and centred 160 from
    // the left and right edges.
    auto stat = [&](const char* name, float anchorX, float x, IconId icon, Color colour) {
        Text& text = UiFactory::Label(node, name, "", {anchorX, 0.0f}, {inner * 0.5f - 10.0f, 50}, {x, 38},
                                      UiPalette::SmallSize * 1.1f, colour, true);
        text.IconSet = {icon};
        text.AutoSize = true;
        return &text;
    };
    ui->WavePowerText = stat("WavePowerText", 0.0f, INSET + inner * 0.25f, IconId::Sword, UiPalette::Danger);
    ui->WaveHealthText = stat("WaveHealthText", 1.0f, -INSET - inner * 0.25f, IconId::Heart, UiPalette::Cash);
    return *ui;
}

void WaveUI::Awake() {
    _waveStarted = LevelController::WaveStarted.Subscribe([this] { OnWaveStarted(); });
    _waveCompleted = LevelController::WaveCompleted.Subscribe([this] { OnWaveCompleted(); });
}

void WaveUI::Init(GameController& gameController) {
    // Controllers already given through SetSources are kept; only the missing ones come from the
    // run driver.
    if (!_economyController) _economyController = gameController.EconomyController;
    if (!_levelController) _levelController = gameController.LevelController;
    // The width is measured once, here. Before this runs _maxFillWidth is 0 and Update can draw
    // only MIN_WIDTH. A parent 560 wide with padding 6.5 leaves 547.
    if (WaveParentRectTransform) _maxFillWidth = WaveParentRectTransform->Size().x - 2.0f * ParentPadding;
}

void WaveUI::SetSources(EconomyController* economy, LevelController* level) {
    _economyController = economy;
    _levelController = level;
}

void WaveUI::Update() {
    if (!_levelController) return;
    // The wave starts before this screen listens on a resumed run; the number catches up here.
    if (_levelController->CurrentWave() != _shownWave) UpdateTexts();
    bool spawning = _levelController->IsWaveActive();
    float progress = spawning ? _levelController->CurrentWaveTime() / LevelController::WAVE_DURATION
                              : _levelController->CurrentCooldownTime() / LevelController::WAVE_COOLDOWN;
    // Clamping first keeps a clock that overruns its phase inside the bar. With 547 available,
    // progress 0.5 gives 273.5 and progress 1.2 gives 547.
    if (WaveFill) WaveFill->SizeDelta.x = std::max(MIN_WIDTH, std::clamp(progress, 0.0f, 1.0f) * _maxFillWidth);
    SetColour(spawning ? WaveActiveColor : WaveCooldownColor);
}

void WaveUI::OnWaveStarted() {
    UpdateTexts();
    SetColour(WaveActiveColor);
}

void WaveUI::OnWaveCompleted() { SetColour(WaveCooldownColor); }

void WaveUI::SetColour(Color colour) {
    if (WaveFillImage) WaveFillImage->Colour = colour;
}

void WaveUI::UpdateTexts() {
    // WaveStarted is a static hook, so it can reach this view before any controller has been set.
    if (!_levelController) return;
    int wave = _levelController->CurrentWave();
    // Recorded before the economy check, so Update does not call this again every frame when there
    // is no economy. The field starts at 0, which makes wave 1 count as a change.
    _shownWave = wave;
    if (WaveText) WaveText->SetText("Wave " + std::to_string(wave));
    if (!_economyController) return;
    if (WavePowerText)
        WavePowerText->SetText("<sprite=0> " + Methods::NotateFloat(_economyController->GetEnemyDamage(wave, 1), 2));
    // The figure is three times what GetEnemyHealth returns for the wave, while the damage above
    // is shown unscaled.
    if (WaveHealthText)
        WaveHealthText->SetText("<sprite=0> " +
                                Methods::NotateFloat(_economyController->GetEnemyHealth(wave, 1) * 3.0, 2));
}

}  // namespace ringfort
