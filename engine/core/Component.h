#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ringfort {

class Node;
class DrawList;
class Collider2D;
template <class T>
class ComponentHandle;

/// Behaviour attached to a node. The engine calls the handlers below; a handler a class does not
/// override does nothing (for the three per-frame ones, it tells the scene to stop calling it). Order for one component: Awake, OnEnable, Start (before its first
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
    virtual void Update() { _phasesNotOverridden |= PhaseBit(FramePhase::Update); }
    virtual void FixedUpdate() { _phasesNotOverridden |= PhaseBit(FramePhase::FixedUpdate); }
    virtual void LateUpdate() { _phasesNotOverridden |= PhaseBit(FramePhase::LateUpdate); }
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
    template <class>
    friend class ComponentHandle;

    /// Handle side: what a handle watches to learn that this component is gone. Made on first
    /// use; empty from the moment the component is destroyed.
    std::weak_ptr<const void> LifeToken();

    /// The per-frame passes; the scene keeps one list per pass of the components that take part.
    enum class FramePhase : std::uint8_t { FixedUpdate, Update, LateUpdate, Count };
    static constexpr std::size_t PHASE_COUNT = static_cast<std::size_t>(FramePhase::Count);
    static constexpr std::uint8_t PhaseBit(FramePhase phase) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(phase));
    }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _destroyed = false;
    std::uint8_t _phasesNotOverridden = 0;               // the passes whose handler turned out to be the empty one
    std::size_t _registryIndex = 0;                      // place in the scene's list of every component
    std::array<std::size_t, PHASE_COUNT> _phaseIndex{};  // place in each pass's list
    std::shared_ptr<const void> _life;                   // handles expire when this is released
};

}  // namespace ringfort
