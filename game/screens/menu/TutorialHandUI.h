#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace ringfort {

class Node;
class RectTransform;

/// The bouncing hand the tutorial points at a menu tab with. Hidden until started.
class TutorialHandUI : public Component {
public:
    /// Seconds of the shrink that hides the hand.
    static constexpr float HIDE_DURATION = 0.25f;

    /// The hand's rectangle (its anchored position bounces).
    RectTransform* Rect = nullptr;
    /// Vertical anchored position where each bounce starts.
    float AnimationStartAnchoredPosition = 0.0f;
    /// Vertical anchored position where each bounce turns.
    float AnimationEndAnchoredPosition = 0.0f;
    /// Seconds of one way of the bounce.
    float AnimationDuration = 0.5f;

    /// Makes a hidden hand above the tab, pointing down at it, named "TutorialHand".
    static TutorialHandUI& Build(Node& tab);

    /// Shows the hand and bounces it forever, restarting any bounce still running.
    void StartHandAnimation();
    /// Ends a running bounce, shrinks the hand away and hides it; does nothing when none runs.
    void StopHandAnimation();

    /// Whether the bounce runs.
    bool IsAnimating() const { return _tween && _tween->IsActive(); }

    void OnDestroy() override;

private:
    TweenPtr _tween;
    TweenPtr _shrink;
};

}  // namespace ringfort
