/*
 * Draws the tutorial's hand from plain panels and animates it. Build hangs it over a tab and
 * leaves it hidden, StartHandAnimation shows it with an endless bounce, and StopHandAnimation
 * replaces the bounce with a shrink that hides the node at its end. Both tweens are kept so that a
 * restart or the hand's destruction can kill them.
 */
#include "game/screens/menu/TutorialHandUI.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 HAND_SIZE{90.0f, 150.0f};
// From the tab's top edge: the fingertip bounces above the edge and never reaches into the tab,
// so the tab's picture and title stay in sight.
constexpr float BOUNCE_LOW = 6.0f;
constexpr float BOUNCE_HIGH = 42.0f;

// A hand pointing down: cuff, palm with a thumb at its side, and the index finger below.
void DrawHand(Node& hand) {
    // The parts ignore raycasts so that a tap on the hand is not caught by it.
    auto part = [&hand](const char* name, Vec2 anchor, Vec2 size, Vec2 position, Color colour, float radius) {
        UiFactory::Panel(hand, name, anchor, size, position, colour, radius).RaycastTarget = false;
    };
    part("HandCuff", {0.5f, 1.0f}, {70.0f, 24.0f}, {0.0f, -12.0f}, UiPalette::Text, 8.0f);
    part("HandPalm", {0.5f, 1.0f}, {80.0f, 62.0f}, {0.0f, -54.0f}, UiPalette::Accent, 20.0f);
    part("HandThumb", {0.5f, 1.0f}, {24.0f, 46.0f}, {-44.0f, -66.0f}, UiPalette::Accent, 12.0f);
    // Anchored to the bottom edge: with positions at part centres, 37 is half of 74, which puts
    // the fingertip exactly on the hand's lower edge.
    part("HandFinger", {0.5f, 0.0f}, {28.0f, 74.0f}, {8.0f, 37.0f}, UiPalette::Accent, 14.0f);
}

}  // namespace

TutorialHandUI& TutorialHandUI::Build(Node& tab) {
    Node* node = tab.CreateChild("TutorialHand");
    auto* rect = node->AddComponent<RectTransform>();
    rect->AnchorMin = rect->AnchorMax = {0.5f, 1.0f};
    // With the anchor on the tab's top edge and the pivot at the hand's bottom, the vertical
    // position is simply the gap between edge and fingertip, here 6 to 42.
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
    // A shrink still running would hide the restarted hand when it completes, and it leaves the
    // scale below 1, hence the reset that follows.
    if (_shrink) _shrink->Kill();
    if (_tween) _tween->Kill();
    node.SetLocalScale({1.0f, 1.0f});
    if (!Rect) return;
    Rect->AnchoredPosition = {0.0f, AnimationStartAnchoredPosition};
    _tween = UiTweens::AnchorPositionY(*Rect, AnimationEndAnchoredPosition, AnimationDuration);
    // -1 repeats without end; at 0.5 seconds each way, one full bounce takes a second.
    _tween->SetLoops(-1, LoopType::Yoyo);
}

void TutorialHandUI::StopHandAnimation() {
    // This also guarantees that _tween exists before it is killed.
    if (!IsAnimating()) return;
    _tween->Kill();
    Node& node = GetNode();
    _shrink = NodeTweens::Scale(node, 0.0f, HIDE_DURATION);
    _shrink->OnComplete([&node] { node.SetActive(false); });
}

void TutorialHandUI::OnDestroy() {
    // The shrink's completion handler refers to the node, so neither tween may outlive it.
    if (_tween) _tween->Kill();
    if (_shrink) _shrink->Kill();
}

}  // namespace ringfort
