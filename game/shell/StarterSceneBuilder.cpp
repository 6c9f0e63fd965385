/*
 * Assembles the start-up scene in code: the controller registry, a splash canvas with title,
 * subtitle and loading bar, and the component that runs start-up. The links are made by hand as
 * the parts appear: the bar's rect goes to the LoadingUI component, and that component goes to the
 * start-up controller.
 */
#include "game/shell/StarterSceneBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/shell/LoadingUI.h"
#include "game/shell/StarterSceneController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};

}  // namespace

void StarterSceneBuilder::Build(Scene& scene) {
    ControllerManager::Create(scene);

    Node& canvas = UiFactory::Canvas(scene, "StarterCanvas");
    UiFactory::Backdrop(canvas, "Splash", UiPalette::BackgroundDeep);
    UiFactory::Label(canvas, "TitleText", "RINGFORT", CENTRE, {1000, 200}, {0, 260}, UiPalette::TitleSize,
                     UiPalette::Accent, true);
    UiFactory::Label(canvas, "SubtitleText", "Hold the ring.", CENTRE, {1000, 80}, {0, 140}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    Image& frame = UiFactory::Panel(canvas, "LoadingFrame", {0.5f, 0.3f},
                                    {LoadingUI::BAR_WIDTH + 16, LoadingUI::BAR_HEIGHT + 16}, {}, UiPalette::Panel, 14);
    Node* bar = frame.GetNode().CreateChild("LoadingBar");
    auto* barRect = bar->AddComponent<RectTransform>();
    // Anchors and pivot sit on the left edge, so the bar grows to the right as its width rises
    // from zero. The frame is 16 units larger than the bar in both directions. The offset of 8
    // therefore leaves an 8 unit margin on the left, and the same on the right at full BAR_WIDTH.
    barRect->AnchorMin = barRect->AnchorMax = {0.0f, 0.5f};
    barRect->Pivot = {0.0f, 0.5f};
    barRect->AnchoredPosition = {8.0f, 0.0f};
    barRect->SizeDelta = {0.0f, LoadingUI::BAR_HEIGHT};
    auto* barImage = bar->AddComponent<Image>();
    barImage->Colour = UiPalette::Accent;
    barImage->CornerRadius = 10;
    UiFactory::Label(canvas, "LoadingText", "Loading...", {0.5f, 0.3f}, {600, 60}, {0, -60}, UiPalette::SmallSize,
                     UiPalette::TextMuted);

    auto* loading = canvas.AddComponent<LoadingUI>();
    loading->LoadingBar = barRect;
    auto* starter = scene.CreateNode("StarterSceneController")->AddComponent<StarterSceneController>();
    starter->LoadingUI = loading;
}

}  // namespace ringfort
