/*
 * Plays a timed full-screen advert for one of the game's features and reports the reward and the
 * close through the playback's callbacks. Present builds the overlay and calls Begin, which stores
 * the playback, hooks up the close button and picks the feature. Update then advances the clock,
 * earns the reward once WATCH_SECONDS have passed and redraws. The flags _rewardEarned and _closed
 * keep Update from earning twice and the close from being reported twice.
 */
#include "game/screens/store/HouseAdUI.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace ringfort {

namespace {

struct Feature {
    IconId Icon;
    const char* Title;
    const char* Line;
    Color Colour;
};

// The game's own features the house videos advertise, one per video in turn.
constexpr std::array<Feature, 4> FEATURES{{
    {IconId::Flask, "Research", "Labs keep working while you fight. Start one today!", UiPalette::Gem},
    {IconId::Card, "Cards", "Collect cards and equip them for lasting boosts.", UiPalette::Accent},
    {IconId::Trophy, "Tournaments", "Climb the leagues against players worldwide.", UiPalette::Accent},
    {IconId::Wrench, "Workshop", "Spend crowns on upgrades that last for every run.", UiPalette::Cash},
}};

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float PROGRESS_WIDTH = 700.0f;
constexpr float ICON_SIDE = 300.0f;
constexpr float BOB_HEIGHT = 24.0f;
constexpr float BOB_SPEED = 3.0f;
constexpr float SWAY_DEGREES = 8.0f;

int NextFeature() {
    // The counter is shared by the adverts shown on a thread, so successive ones get 0, 1, 2, 3
    // and then 0 again.
    static thread_local int next = 0;
    return next++ % static_cast<int>(FEATURES.size());
}

}  // namespace

// Creates the nodes only; the texts, the callbacks and the hidden close button come from Begin.
HouseAdUI& HouseAdUI::Build(Node& parent) {
    Node* node = parent.CreateChild("HouseAd");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* dim = node->AddComponent<Image>();
    dim->Colour = UiPalette::BackgroundDeep;
    dim->RaycastTarget = true;  // the screen below takes no taps while the video plays
    auto* ui = node->AddComponent<HouseAdUI>();
    UiFactory::Label(*node, "HouseAdTag", "AD", {0.0f, 1.0f}, {120, 60}, {100, -80}, UiPalette::SmallSize,
                     UiPalette::TextMuted, true);
    Image& card =
        UiFactory::Panel(*node, "HouseAdCard", CENTRE, {880, 1100}, {0, 80}, UiPalette::Panel, UiPalette::CornerRadius);
    card.OutlineWidth = 6.0f;
    card.OutlineColour = UiPalette::Accent;
    ui->FeatureIcon = &UiFactory::Panel(card.GetNode(), "HouseAdIcon", {0.5f, 1.0f}, {ICON_SIDE, ICON_SIDE}, {0, -300},
                                        UiPalette::Accent, 0.0f);
    ui->FeatureTitle = &UiFactory::Label(card.GetNode(), "HouseAdTitle", "", CENTRE, {800, 120}, {0, -40},
                                         UiPalette::TitleSize * 0.7f, UiPalette::Text, true);
    ui->FeatureLine = &UiFactory::Label(card.GetNode(), "HouseAdLine", "", CENTRE, {760, 200}, {0, -200},
                                        UiPalette::BodySize, UiPalette::TextMuted);
    // The bar is 16 wider than PROGRESS_WIDTH, which leaves the 8 units of padding on both sides
    // of a full fill.
    ui->ProgressFill = &UiFactory::Bar(*node, "HouseAdProgress", {0.5f, 0.0f}, {PROGRESS_WIDTH + 16, 40}, {0, 300},
                                       UiPalette::PanelLight, UiPalette::Gem, 8.0f);
    ui->ProgressWidth = PROGRESS_WIDTH;
    ui->CountdownText = &UiFactory::Label(*node, "HouseAdCountdown", "", {0.5f, 0.0f}, {800, 70}, {0, 380},
                                          UiPalette::BodySize, UiPalette::Text, true);
    ui->CloseButton = &UiFactory::IconButton(*node, "AdCloseButton", IconId::Close, {1.0f, 1.0f}, 120.0f, {-100, -100},
                                             UiPalette::PanelLight, UiPalette::Text);
    return *ui;
}

bool HouseAdUI::Present(Node* parent, const HouseAdPlayback& playback) {
    // No callback runs in this case, so the caller has to act on the false result.
    if (!parent) return false;
    Build(*parent).Begin(playback);
    return true;
}

void HouseAdUI::Begin(const HouseAdPlayback& playback) {
    _playback = playback;
    // Built outside a scene build, so the references are set only after the component woke.
    if (CloseButton) {
        _closeClicked = CloseButton->OnClick.Subscribe([this] { CloseVideo(); });
        // Stays hidden until EarnReward, so the player cannot close the video before the reward.
        CloseButton->GetNode().SetActive(false);
    }
    ChooseFeature();
    // Draws the state at zero seconds, so the countdown is not blank and the bar not full before
    // the first Update.
    Animate();
}

void HouseAdUI::ChooseFeature() {
    const Feature& feature = FEATURES[static_cast<std::size_t>(NextFeature())];
    if (FeatureIcon) {
        FeatureIcon->Icon = feature.Icon;
        FeatureIcon->Colour = feature.Colour;
    }
    if (FeatureTitle) FeatureTitle->SetText(feature.Title);
    if (FeatureLine) FeatureLine->SetText(feature.Line);
}

void HouseAdUI::Update() {
    if (_closed) return;
    _elapsed += Time::DeltaTime();
    // Tested before the reward, so a long frame that passes both limits closes without one.
    // Returning here also skips Animate on a node already destroyed.
    if (_playback.CloseBeforeReward && _elapsed >= EARLY_CLOSE_SECONDS) return CloseVideo();
    // Runs before Animate, so the text changes to the earned message in the same frame.
    if (!_rewardEarned && _elapsed >= WATCH_SECONDS) EarnReward();
    Animate();
}

void HouseAdUI::Animate() {
    // Bar and countdown stop at the full watch time, while the icon uses the unclamped time and
    // keeps moving until the close.
    float shown = std::min(_elapsed, WATCH_SECONDS);
    if (FeatureIcon) {
        Node& icon = FeatureIcon->GetNode();
        // One phase drives three motions: the bob at its own speed, the sway at half and the pulse
        // at double. The bob's -300 repeats the icon's position from Build, so the icon moves
        // between -324 and -276 and the two values must change together.
        float phase = _elapsed * BOB_SPEED;
        if (auto* rect = icon.GetComponent<RectTransform>())
            rect->AnchoredPosition = {0.0f, -300.0f + std::sin(phase) * BOB_HEIGHT};
        icon.SetLocalRotation(std::sin(phase * 0.5f) * SWAY_DEGREES);
        float pulse = 1.0f + 0.05f * std::sin(phase * 2.0f);
        icon.SetLocalScale({pulse, pulse});
    }
    if (ProgressFill) {
        // The width follows the watched share, 350 of 700 at half time, and never falls below 1.
        if (auto* rect = ProgressFill->GetNode().GetComponent<RectTransform>())
            rect->SizeDelta.x = std::max(1.0f, ProgressWidth * shown / WATCH_SECONDS);
    }
    if (CountdownText) {
        // Rounded up, so 0.2 seconds left still reads 1s and zero is not reached before the time
        // is up.
        int left = static_cast<int>(std::ceil(WATCH_SECONDS - shown));
        CountdownText->SetText(_rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(left) + "s");
    }
}

void HouseAdUI::EarnReward() {
    // The flag and the close button are set before the callback, so the callback finds the video
    // already in its rewarded state.
    _rewardEarned = true;
    if (CloseButton) CloseButton->GetNode().SetActive(true);
    if (_playback.RewardEarned) _playback.RewardEarned();
}

void HouseAdUI::CloseVideo() {
    if (_closed) return;
    // Set before Destroy, so OnDestroy sees the close as handled and does not report it again.
    _closed = true;
    GetNode().Destroy();
    if (_playback.Closed) _playback.Closed();
}

// Shares _closed with CloseVideo, so whichever comes first makes the report. No reward is granted
// on this path.
void HouseAdUI::OnDestroy() {
    // Taken away with its scene or its canvas: it still reports the close, once.
    if (_closed) return;
    _closed = true;
    if (_playback.Closed) _playback.Closed();
}

}  // namespace ringfort
