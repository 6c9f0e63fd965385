#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace ringfort {

class CanvasGroup;
class Node;
class RectTransform;
class Text;

/// The toast: a short message box that slides in, stays, and fades out by itself.
class WarningUI : public Component {
public:
    /// Seconds the message stays fully visible after the slide.
    static constexpr float HOLD_DURATION = 1.5f;
    /// Seconds of the fade out.
    static constexpr float FADE_OUT_DURATION = 0.3f;

    /// The moving message box.
    RectTransform* MessageRectTransform = nullptr;
    /// Fades the box.
    CanvasGroup* AlphaGroup = nullptr;
    /// The message.
    ringfort::Text* Text = nullptr;
    /// Vertical anchored position of the box when the slide starts.
    float AnimationStartAnchoredPosition = 0.0f;
    /// Vertical anchored position of the box after the slide.
    float AnimationEndAnchoredPosition = 0.0f;
    /// Seconds of the slide and of the fade in.
    float AnimationDuration = 0.5f;

    /// Builds the toast's nodes into root (the "WarningUI" template); the box starts hidden.
    static void Build(Node& root);

    /// Shows message: fade in while sliding, hold 1.5 s, fade out over 0.3 s.
    void Show(const std::string& message);
    /// Whether the animation is still running.
    bool IsAnimating() const;

    void OnDestroy() override;

private:
    TweenPtr _sequence;
};

}  // namespace ringfort
