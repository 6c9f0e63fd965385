#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace ringfort {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

/// Tweens of UI properties. Each starts from the property's value when it starts playing and is
/// owned by the element's node, so freeing the node kills it.
struct UiTweens {
    /// Fades a canvas group's alpha to `to`.
    static TweenPtr Fade(CanvasGroup& group, float to, float duration);
    /// Fades an image's colour alpha to `to`.
    static TweenPtr Fade(Image& image, float to, float duration);
    /// Fades a text's colour alpha to `to`.
    static TweenPtr Fade(Text& text, float to, float duration);
    /// Changes an image's colour to `to`.
    static TweenPtr Colour(Image& image, Color to, float duration);
    /// Moves the anchored position to `to`.
    static TweenPtr AnchorPosition(RectTransform& rect, Vec2 to, float duration);
    /// Moves only the anchored position's y to `toY`.
    static TweenPtr AnchorPositionY(RectTransform& rect, float toY, float duration);
    /// Moves the minimum / maximum anchors to `to`.
    static TweenPtr AnchorMin(RectTransform& rect, Vec2 to, float duration);
    static TweenPtr AnchorMax(RectTransform& rect, Vec2 to, float duration);
    /// Resizes the size delta to `to`.
    static TweenPtr SizeDelta(RectTransform& rect, Vec2 to, float duration);
    /// Moves an image's fill amount to `to`.
    static TweenPtr FillAmount(Image& image, float to, float duration);
};

}  // namespace ringfort
