/*
 * Draws a pointing hand above a tab and makes it bounce. Build assembles it hidden,
 * StartHandAnimation shows it and starts the bounce, and StopHandAnimation shrinks it away before
 * hiding it. _tween and _shrink must not work against each other, so a start kills both before it
 * begins anew.
 */
#include "game/ui/TutorialHandUI.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiFactory.h"
#include "game/ui/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 HAND_SIZE{90.0f, 150.0f};
// Above the tab's picture, so the fingertip bounces just over it.
constexpr float BOUNCE_LOW = 75.0f;
constexpr float BOUNCE_HIGH = 115.0f;

// A finger pointing down over a palm, in the accent colour with a dark cuff.
void DrawHand(Node& hand) {
    // Raycasts are turned off so the hand does not take touches meant for the tab beneath it.
    auto touchless = [](Image& image) -> Image& {
        image.RaycastTarget = false;
        return image;
    };
    touchless(UiFactory::Panel(hand, "HandCuff", {0.5f, 1.0f}, {76.0f, 26.0f}, {0.0f, -13.0f},
                               UiPalette::BackgroundDeep, 8.0f));
    touchless(UiFactory::Panel(hand, "HandPalm", {0.5f, 1.0f}, {84.0f, 70.0f}, {0.0f, -60.0f}, UiPalette::Accent,
                               22.0f));
    touchless(UiFactory::Panel(hand, "HandFinger", {0.5f, 0.0f}, {30.0f, 72.0f}, {0.0f, 36.0f}, UiPalette::Accent,
                               15.0f));
}

}  // namespace

TutorialHandUI& TutorialHandUI::Build(Node& tab) {
    Node* node = tab.CreateChild("TutorialHand");
    auto* rect = node->AddComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {0.5f, 1.0f};
    // With the pivot at the bottom and the anchor at the tab's top edge, the anchored y is the
    // fingertip's height above the tab.
    rect->Pivot = {0.5f, 0.0f};
    rect->SizeDelta = HAND_SIZE;
    rect->AnchoredPosition = {0.0f, BOUNCE_LOW};
    DrawHand(*node);
    auto* hand = node->AddComponent<TutorialHandUI>();
    hand->Rect = rect;
    hand->AnimationStartAnchoredPosition = BOUNCE_LOW;
    hand->AnimationEndAnchoredPosition = BOUNCE_HIGH;
    node->SetActive(false);
    return *hand;
}

void TutorialHandUI::StartHandAnimation() {
    Node& node = GetNode();
    node.SetActive(true);
    // Stopped because its completion would hide the hand just shown; the scale is reset below
    // since a shrink leaves it reduced.
    if (_shrink) _shrink->Kill();
    if (_tween) _tween->Kill();
    node.SetLocalScale({1.0f, 1.0f});
    if (!Rect) return;
    Rect->AnchoredPosition = {0.0f, AnimationStartAnchoredPosition};
    _tween = UiTweens::AnchorPositionY(*Rect, AnimationEndAnchoredPosition, AnimationDuration);
    _tween->SetLoops(-1, LoopType::Yoyo);
}

void TutorialHandUI::StopHandAnimation() {
    if (!IsAnimating()) return;
    _tween->Kill();
    Node& node = GetNode();
    _shrink = NodeTweens::Scale(node, 0.0f, HIDE_DURATION);
    _shrink->OnComplete([&node] { node.SetActive(false); });
}

void TutorialHandUI::OnDestroy() {
    // Both tweens work on this node or its rect, so they must end with it.
    if (_tween) _tween->Kill();
    if (_shrink) _shrink->Kill();
}

}  // namespace ringfort
