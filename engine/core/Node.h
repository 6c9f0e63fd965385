#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ringfort {

class Scene;

/// An object of a scene: a name, an active flag, a 2D transform (position, z-rotation in degrees,
/// scale), a parent and children, a physics layer, and components. Nodes are created and
/// destroyed only through their scene; destruction takes effect at the end of the frame.
class Node {
public:
    Node(Scene& scene, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }

    // --- hierarchy ---
    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Creates a child node (its components awake as the scene's build rules say).
    Node* CreateChild(std::string name);
    /// Moves this node under newParent (nullptr: a root of its scene); keeps the world position
    /// when worldPositionStays.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    /// The direct child with this name, or nullptr.
    Node* FindChild(const std::string& name) const;
    /// The first descendant (depth first, self excluded) with this name, or nullptr.
    Node* FindDescendant(const std::string& name) const;
    /// Position among the parent's children (drawing and hit order).
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // --- activity ---
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Switches the node (and so its subtree) on or off, calling OnEnable / OnDisable.
    void SetActive(bool active);

    // --- transform ---
    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 s) { _localScale = s; }
    /// World position, rotation and scale through the parents.
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    /// A point of this node's local space in world space, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    /// The direction this node faces (+x rotated by its world rotation).
    Vec2 Right() const;
    /// The direction 90 degrees to the left of Right().
    Vec2 Up() const;

    /// Physics layer index 0..31.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // --- components ---
    /// Attaches a new component; constructs it with args.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// The first component of type T on this node, or nullptr.
    template <class T>
    T* GetComponent() const {
        // Lookups repeat every frame (layouts, rect transforms): remember each type's answer
        // until the node's components change.
        const std::type_info* type = &typeid(T);
        for (const auto& entry : _lookupCache)
            if (entry.Type == type) return static_cast<T*>(entry.Found);
        T* found = nullptr;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) {
                found = t;
                break;
            }
        _lookupCache.push_back({type, found});
        return found;
    }
    /// The first T on this node or a descendant (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this node and its descendants (depth first).
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
        for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    /// The first T on this node or its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Destroys this node and its subtree at the end of the frame.
    void Destroy();
    /// True once Destroy was called on it or an ancestor.
    bool IsDestroyed() const;

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void DetachFromParent(std::unique_ptr<Node>& out);

    Scene* _scene;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    struct Lookup {
        const std::type_info* Type;
        void* Found;  // the T* found for Type, or nullptr
    };
    mutable std::vector<Lookup> _lookupCache;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    Vec2 _localPosition{};
    float _localRotation = 0.0f;
    Vec2 _localScale{1.0f, 1.0f};
    int _layer = 0;
};

}  // namespace ringfort
