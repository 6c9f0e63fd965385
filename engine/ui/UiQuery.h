#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <string>

namespace ringfort {

class Node;
class SceneManager;

/// What automation and tests ask of the UI: where an element is, whether it shows, and taps.
class UiQuery {
public:
    /// The element's rectangle in window pixels (min corner top-left, y down); empty without a RectTransform.
    static Rect ScreenRect(const Node& node);
    /// The part of the element that can be seen: its screen rectangle cut by the window and by
    /// the scroll views around it (empty when none shows).
    static Rect VisibleRect(const Node& node);
    /// Active in the hierarchy, on an enabled canvas, effective alpha above zero, and at least
    /// partly visible (inside the window and its scroll views).
    static bool IsShown(const Node& node);
    /// Presses and releases the pointer at the centre of the element's visible part (the event
    /// system handles it in the coming frame's tick).
    static void Tap(const Node& node);
    /// Presses and releases the pointer at a window point.
    static void TapAt(Vec2 windowPixels);
    /// A node of that name that is shown, searching the active scene then the persistent one.
    static Node* FindShown(SceneManager& scenes, const std::string& name);
    /// The first node of that name in the active scene then the persistent one.
    static Node* Find(SceneManager& scenes, const std::string& name);
};

}  // namespace ringfort
