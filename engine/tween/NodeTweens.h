#pragma once

#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace ringfort {

class Node;

/// Tweens of a node's transform. Each reads its start value when it starts playing (after its
/// delay, or when its sequence reaches it) and is owned by the node, so freeing the node kills it.
struct NodeTweens {
    /// Moves the node's world position to `to`.
    static TweenPtr Move(Node& node, Vec2 to, float duration);
    /// Moves the node's local position to `to`.
    static TweenPtr MoveLocal(Node& node, Vec2 to, float duration);
    /// Moves only the y of the node's local position to `toY`.
    static TweenPtr MoveLocalY(Node& node, float toY, float duration);
    /// Scales the node (local scale) to `to`.
    static TweenPtr Scale(Node& node, Vec2 to, float duration);
    /// Scales the node (local scale) uniformly to `to` on both axes.
    static TweenPtr Scale(Node& node, float to, float duration);
    /// Turns the node's world rotation to toDegrees, through the plain difference of the angles
    /// (0 to 360 is one full turn).
    static TweenPtr Rotate(Node& node, float toDegrees, float duration);
    /// Turns the node's local rotation to toDegrees.
    static TweenPtr RotateLocal(Node& node, float toDegrees, float duration);
};

}  // namespace ringfort
