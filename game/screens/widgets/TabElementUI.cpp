/*
 * Lays out one tab of the bar and shows whether it is locked. UpdateTab needs the same clicked
 * index on each tab of the bar, since a tab works out only its own span and the spans meet only
 * when they share one choice. IsTabUnlocked just answers the question; it neither reads nor sets
 * IsLocked, which SetLocked writes.
 */
#include "game/screens/widgets/TabElementUI.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/ControllerManager.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

std::pair<float, float> TabElementUI::Span(int tab, int chosen, int count) {
    if (count <= 1) return {0.0f, 1.0f};
    float expanded = EXPANDED_SHARE / static_cast<float>(count);
    float normal = (1.0f - expanded) / static_cast<float>(count - 1);
    if (tab == chosen) return {static_cast<float>(tab) * normal, static_cast<float>(tab) * normal + expanded};
    float start = 0.0f;
    for (int i = 0; i < tab; ++i) start += i == chosen ? expanded : normal;
    // The last tab ends at exactly 1, so rounding in the sum leaves no gap at the edge.
    return {start, tab == count - 1 ? 1.0f : start + normal};
}

void TabElementUI::Awake() {
    _expandedWidth = EXPANDED_SHARE / static_cast<float>(TotalTabCount);
    if (!Rect) Rect = GetNode().GetComponent<RectTransform>();
    if (auto* registry = ControllerManager::Instance) {
        _userController = registry->UserController;
        _byteBrewController = registry->ByteBrewController;
    }
}

void TabElementUI::UpdateTab(int clickedIndex) {
    _expandedWidth = EXPANDED_SHARE / static_cast<float>(TotalTabCount);
    _normalWidth = TotalTabCount > 1 ? (1.0f - _expandedWidth) / static_cast<float>(TotalTabCount - 1) : 1.0f;
    bool chosen = index == clickedIndex;
    if (Title) Title->Colour = chosen ? UiPalette::Accent : UiPalette::TextMuted;
    if (TabImage) TabImage->Colour = chosen ? UiPalette::Accent : UiPalette::TextMuted;
    if (!Rect) return;
    auto [from, to] = Span(index, clickedIndex, TotalTabCount);
    // A second choice within 0.3 s must stop the old tweens, or both pairs would pull the same
    // anchors.
    KillWidthTweens();
    _minTween = UiTweens::AnchorMin(*Rect, {from, Rect->AnchorMin.y}, WIDTH_DURATION);
    _maxTween = UiTweens::AnchorMax(*Rect, {to, Rect->AnchorMax.y}, WIDTH_DURATION);
}

void TabElementUI::KillWidthTweens() {
    if (_minTween) _minTween->Kill();
    if (_maxTween) _maxTween->Kill();
}

void TabElementUI::SetLocked(bool locked) {
    IsLocked = locked;
    if (LockImage) LockImage->GetNode().SetActive(locked);
    if (TabImage) TabImage->GetNode().SetActive(!locked);
}

void TabElementUI::AnimateLockImage() {
    if (!LockImage) return;
    if (_lockAnimation && _lockAnimation->IsActive()) _lockAnimation->Complete();
    Node& lock = LockImage->GetNode();
    lock.SetLocalScale({1.0f, 1.0f});
    _lockAnimation = NodeTweens::Scale(lock, LOCK_PULSE_SCALE, LOCK_PULSE_DURATION);
    _lockAnimation->SetLoops(2, LoopType::Yoyo);
}

bool TabElementUI::IsTabUnlocked() const {
    // Without the registry's controllers, or with the tutorial switch off, no page is held back.
    if (!_byteBrewController || !_byteBrewController->IsTutorialEnabled || !_userController) return true;
    const User& user = *_userController->GetUser();
    switch (static_cast<PagesEnum>(index)) {
        case PagesEnum::CardsPage:
            // RunCount has to exceed 1, so 2 opens the cards page; for research a first entry of
            // exactly 30 is enough, and an empty list keeps it closed.
            return user.RunCount > CARDS_UNLOCK_RUNS;
        case PagesEnum::ResearchPage:
            return !user.HighestWaves.empty() && user.HighestWaves.front() >= RESEARCH_UNLOCK_WAVE;
        default:
            return true;
    }
}

void TabElementUI::EnableTutorial(bool enabled) {
    if (TutorialHand) TutorialHand->SetActive(enabled);
}

}  // namespace ringfort
