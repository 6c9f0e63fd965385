/*
 * Implements the scene tree: each node owns its children and components, while roots are owned by
 * the scene's _roots. Only local transforms are stored, so world values are worked out by walking
 * up the parents on each call. Activity goes the other way: _activeInHierarchy is stored per node
 * and pushed down the subtree whenever a flag or parent changes, after which the scene is told.
 * Destruction is only queued here, and the scene carries it out.
 */
#include "engine/core/Node.h"

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace ringfort {

namespace {

Vec2 ScaleBy(Vec2 p, Vec2 s) { return {p.x * s.x, p.y * s.y}; }

// Mathf::Rotate without the sine and cosine for an unrotated node, the common case on every
// world position asked of the tree: cos 0 is exactly 1 and sin of +-0 is that zero itself, so
// the result has the same bits either way.
Vec2 RotateBy(Vec2 v, float degrees) {
    const float r = degrees * Mathf::DEG_TO_RAD;
    if (r == 0.0f) return {v.x * 1.0f - v.y * r, v.x * r + v.y * 1.0f};
    return Mathf::Rotate(v, degrees);
}
// An axis scaled to zero has lost its coordinate, so it maps back to 0 rather than to infinity or
// NaN.
Vec2 DivideBy(Vec2 p, Vec2 s) { return {s.x != 0.0f ? p.x / s.x : 0.0f, s.y != 0.0f ? p.y / s.y : 0.0f}; }

}  // namespace

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    // Children first, then components, mirroring creation.
    _children.clear();
    _components.clear();
}

Node* Node::CreateChild(std::string name) { return _scene->CreateNode(std::move(name), this); }

// Moves ownership of this node into out, so the caller must store it again or the node dies with
// it. _parent is left as it was, for the caller to update.
void Node::DetachFromParent(std::unique_ptr<Node>& out) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    out = std::move(*it);
    siblings.erase(it);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    for (Node* n = newParent; n; n = n->_parent)
        if (n == this) return;  // refusing to make a cycle
    // Read before the move, because both walk up through the old _parent.
    Vec2 worldPosition = Position();
    float worldRotation = Rotation();
    std::unique_ptr<Node> self;
    DetachFromParent(self);
    _parent = newParent;
    if (newParent)
        newParent->_children.push_back(std::move(self));
    else
        _scene->_roots.push_back(std::move(self));
    // Only position and rotation are restored; _localScale stays, so the world scale follows the
    // new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    bool parentActive = !newParent || newParent->_activeInHierarchy;
    bool wasActive = _activeInHierarchy;
    // The whole subtree gets its new flags before the scene is told, so callbacks see the final
    // state. A move between two active parents changes nothing and reports nothing.
    UpdateActiveInHierarchy(parentActive);
    if (wasActive && !_activeInHierarchy) _scene->OnNodeDeactivated(*this);
    if (!wasActive && _activeInHierarchy) _scene->OnNodeActivated(*this);
}

Node* Node::FindChild(const std::string& name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

Node* Node::FindDescendant(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetAsLastSibling() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    // Shifts the later siblings down one place and keeps their order: moving B in A B C D gives A
    // C D B.
    std::rotate(it, it + 1, siblings.end());
}

void Node::SetAsFirstSibling() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    // Keeps the others in order too: moving C in A B C D gives C A B D.
    std::rotate(siblings.begin(), it, it + 1);
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    bool wasActive = _activeInHierarchy;
    UpdateActiveInHierarchy(parentActive);
    if (wasActive && !_activeInHierarchy) _scene->OnNodeDeactivated(*this);
    if (!wasActive && _activeInHierarchy) _scene->OnNodeActivated(*this);
}

// Leaves each child's _activeSelf alone, so a child switched off by itself stays off when its
// parent comes back on.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (auto& child : _children) child->UpdateActiveInHierarchy(_activeInHierarchy);
}

Vec2 Node::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Node::SetPosition(Vec2 world) { _localPosition = _parent ? _parent->InverseTransformPoint(world) : world; }

// Angles are summed without wrapping: a parent at 350 and a local 20 give 370.
float Node::Rotation() const { return _parent ? _parent->Rotation() + _localRotation : _localRotation; }

void Node::SetRotation(float worldDegrees) {
    _localRotation = _parent ? worldDegrees - _parent->Rotation() : worldDegrees;
}

Vec2 Node::LossyScale() const { return _parent ? ScaleBy(_parent->LossyScale(), _localScale) : _localScale; }

// Scales, rotates, then moves, once per level up to the root. For a root at (5, 0) with rotation
// 90 and scale 2, local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Node::TransformPoint(Vec2 local) const {
    Vec2 inParent = _localPosition + RotateBy(ScaleBy(local, _localScale), _localRotation);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first. With the same root, (5, 2)
// becomes (0, 2), then (2, 0), then (1, 0).
Vec2 Node::InverseTransformPoint(Vec2 world) const {
    Vec2 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideBy(RotateBy(inParent - _localPosition, -_localRotation), _localScale);
}

Vec2 Node::Right() const { return Mathf::AngleToDirection(Rotation()); }

Vec2 Node::Up() const { return Mathf::AngleToDirection(Rotation() + 90.0f); }

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    // The cache also remembers misses, so a stale nullptr would hide the new component from
    // GetComponent.
    _lookupCache.clear();
    _scene->OnAttached(ref);
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    _scene->QueueDestroy(*this);
}

// Looks at the ancestors as well, so a node counts as destroyed as soon as a parent is queued, and
// Destroy on it then does nothing.
bool Node::IsDestroyed() const {
    for (const Node* n = this; n; n = n->_parent)
        if (n->_destroyQueued) return true;
    return false;
}

}  // namespace ringfort
