#pragma once

#include <cstddef>

namespace ringfort {

class Node;
class DrawList;
class Collider2D;

/// Behaviour attached to a node. The engine calls the handlers below; a handler a class does not
/// override does nothing. Order for one component: Awake, OnEnable, Start (before its first
/// Update), then Update / FixedUpdate / LateUpdate each frame while enabled and active, OnDisable
/// when switched off, OnDestroy once at the end of the frame it was destroyed in.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The node this component is attached to.
    Node& GetNode() const { return *_node; }
    /// Whether this component itself is switched on.
    bool IsEnabled() const { return _enabled; }
    /// Switches the component on or off (OnEnable / OnDisable when its node is active).
    void SetEnabled(bool enabled);
    /// Enabled, on an active node, and not destroyed.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    /// A trigger collider of this node's body began touching another collider.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    /// Adds what this component shows to the frame's draw list.
    virtual void OnDraw(DrawList& list) {}
    /// True for components whose OnDraw shows something (the renderer only visits those).
    virtual bool Draws() const { return false; }

private:
    friend class Node;
    friend class Scene;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
    std::size_t _registryIndex = 0;  // place in the scene's update list
};

}  // namespace ringfort
