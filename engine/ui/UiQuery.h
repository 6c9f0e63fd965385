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
    /// Active in the hierarchy, on an enabled canvas, effective alpha above zero, and at least
    /// partly inside the window.
    static bool IsShown(const Node& node);
    /// Presses and releases the pointer at the element's centre (the event system handles it
    /// in the next frame's tick).
    static void Tap(const Node& node);
    /// Presses and releases the pointer at a window point.
    static void TapAt(Vec2 windowPixels);
    /// A node of that name that is shown, searching the active scene then the persistent one.
    static Node* FindShown(SceneManager& scenes, const std::string& name);
    /// The first node of that name in the active scene then the persistent one.
    static Node* Find(SceneManager& scenes, const std::string& name);
};

}  // namespace ringfort
