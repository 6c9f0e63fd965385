/*
 * Builds tweens that read and write a node's transform through lambdas, then binds them to that
 * node. The lambdas hold a plain pointer and keep nothing alive, so the binding made by Owned is
 * what ties a tween's life to its node. The target value is fixed at the call, while the getter
 * supplies the start value later.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/Node.h"

namespace ringfort {

namespace {

// The factory has already registered the tween; this adds the address that IsBoundTo compares.
// Rebinding the tween to another node later would leave its lambdas pointing at the first one.
TweenPtr Owned(TweenPtr tween, const Node& node) {
    tween->SetOwner(&node);
    return tween;
}

}  // namespace

TweenPtr NodeTweens::Move(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return Owned(Tween::VectorTo([n] { return n->Position(); }, to, duration, [n](Vec2 p) { n->SetPosition(p); }),
                 node);
}

TweenPtr NodeTweens::MoveLocal(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return Owned(
        Tween::VectorTo([n] { return n->LocalPosition(); }, to, duration, [n](Vec2 p) { n->SetLocalPosition(p); }),
        node);
}

TweenPtr NodeTweens::MoveLocalY(Node& node, float toY, float duration) {
    Node* n = &node;
    return Owned(Tween::FloatTo([n] { return n->LocalPosition().y; }, toY, duration,
                                [n](float y) {
                                    // Reading x afresh at each update lets something else move the
                                    // node sideways while this tween runs.
                                    n->SetLocalPosition({n->LocalPosition().x, y});
                                }),
                 node);
}

TweenPtr NodeTweens::Scale(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return Owned(Tween::VectorTo([n] { return n->LocalScale(); }, to, duration, [n](Vec2 s) { n->SetLocalScale(s); }),
                 node);
}

TweenPtr NodeTweens::Scale(Node& node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }

// A start of 350 and a target of 10 turn the node back through 340 degrees, not on through 20.
TweenPtr NodeTweens::Rotate(Node& node, float toDegrees, float duration) {
    Node* n = &node;
    return Owned(Tween::FloatTo([n] { return n->Rotation(); }, toDegrees, duration,
                                [n](float degrees) { n->SetRotation(degrees); }),
                 node);
}

TweenPtr NodeTweens::RotateLocal(Node& node, float toDegrees, float duration) {
    Node* n = &node;
    return Owned(Tween::FloatTo([n] { return n->LocalRotation(); }, toDegrees, duration,
                                [n](float degrees) { n->SetLocalRotation(degrees); }),
                 node);
}

}  // namespace ringfort
