/*
 * Shows what a cleared wave paid and counts down to the next one. RunController::WavePaid fills
 * and opens the banner, Update rewrites the countdown from the level controller's cooldown, and
 * the banner hides when that cooldown ends or a wave starts, whichever is noticed first. Init or
 * SetSources must supply the level controller, or the countdown is not written.
 */
#include "game/screens/battle/WaveBannerUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"
#include "game/systems/battle/GameController.h"
#include "game/systems/battle/LevelController.h"
#include "game/systems/device/AudioController.h"
#include "game/systems/economy/EconomyController.h"
#include "game/systems/battle/RunController.h"

#include <algorithm>
#include <cmath>

namespace ringfort {

namespace {

constexpr Vec2 SIZE{720.0f, 230.0f};

}  // namespace

WaveBannerUI& WaveBannerUI::Build(Node& parent, Vec2 position) {
    // The component sits on its own node beside the panel, so hiding the panel does not switch off
    // the component that has to show it again.
    Node* holder = parent.CreateChild("WaveBannerUI");
    auto* ui = holder->AddComponent<WaveBannerUI>();
    Image& panel =
        UiFactory::Panel(parent, "WaveBanner", {0.5f, 1.0f}, SIZE, position, UiPalette::Panel, UiPalette::CornerRadius);
    panel.OutlineWidth = 4.0f;
    panel.OutlineColour = UiPalette::Accent;
    panel.RaycastTarget = false;  // the arena and the upgrade pages stay tappable beneath it
    Node& body = panel.GetNode();
    ui->Banner = &body;
    ui->TitleText = &UiFactory::Label(body, "WaveBannerTitle", "", {0.5f, 1.0f}, {680, 70}, {0, -50},
                                      UiPalette::HeadingSize * 0.8f, UiPalette::Text, true);
    ui->PaidText = &UiFactory::Label(body, "WaveBannerPaid", "", {0.5f, 0.5f}, {680, 60}, {0, -5}, UiPalette::BodySize,
                                     UiPalette::Accent, true);
    ui->CountdownText = &UiFactory::Label(body, "WaveBannerCountdown", "", {0.5f, 0.0f}, {680, 56}, {0, 45},
                                          UiPalette::SmallSize * 1.2f, UiPalette::Text);
    body.SetActive(false);
    return *ui;
}

void WaveBannerUI::Awake() {
    _wavePaid = RunController::WavePaid.Subscribe(
        [this](int wave, BigNumber cash, BigNumber crowns) { OnWavePaid(wave, cash, crowns); });
    _waveStarted = LevelController::WaveStarted.Subscribe([this] { Hide(); });
}

void WaveBannerUI::OnDestroy() {
    _wavePaid.Reset();
    _waveStarted.Reset();
}

// Keeps controllers already given through SetSources and fills in only the null ones.
void WaveBannerUI::Init(GameController& gameController) {
    if (!_levelController) _levelController = gameController.LevelController;
    if (!_economyController) _economyController = gameController.EconomyController;
}

void WaveBannerUI::SetSources(LevelController* level, EconomyController* economy) {
    _levelController = level;
    _economyController = economy;
}

bool WaveBannerUI::IsShown() const { return Banner && Banner->ActiveSelf(); }

// Turns game time into real seconds, rounded up: 7 seconds left at speed 2 is 3.5, shown as 4s.
// Time overrun counts as 0, and the lower limit on speed prevents a division by zero.
std::string WaveBannerUI::CountdownFor(float secondsLeft, float speed) {
    float realSeconds = std::max(0.0f, secondsLeft) / std::max(speed, 0.01f);
    return "Next wave in " + std::to_string(static_cast<int>(std::ceil(realSeconds))) + "s";
}

void WaveBannerUI::OnWavePaid(int wave, const BigNumber& cash, const BigNumber& crowns) {
    if (!Banner) return;
    if (TitleText) TitleText->SetText("Wave " + std::to_string(wave) + " Cleared");
    if (PaidText) PaidText->SetText("+$" + Methods::Notate(cash, 2) + "   +" + Methods::Notate(crowns, 2) + " crowns");
    Banner->SetActive(true);
    AudioController::PlayShared(GameSound::Reward);
    // Writes the countdown at once, so the banner does not open with the last wave's text. The
    // cooldown must already be active by now, or this call hides the banner again.
    Update();
}

void WaveBannerUI::Update() {
    if (!IsShown() || !_levelController || !CountdownText) return;
    // Closes the banner with the cooldown, without relying on WaveStarted.
    if (!_levelController->IsCooldownActive()) return Hide();
    float left = LevelController::WAVE_COOLDOWN - _levelController->CurrentCooldownTime();
    // Without an economy controller the countdown assumes normal speed.
    CountdownText->SetText(CountdownFor(left, _economyController ? _economyController->GameSpeed : 1.0f));
}

void WaveBannerUI::Hide() {
    if (Banner) Banner->SetActive(false);
}

}  // namespace ringfort
