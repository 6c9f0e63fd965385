#pragma once

#include "engine/core/Node.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ringfort {

/// A tree of nodes that is loaded, run and unloaded as one. It runs the lifecycle of every
/// component on its nodes in the order they were attached.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Tears every node down (OnDisable, OnDestroy) and frees it.
    ~Scene();

    const std::string& Name() const { return _name; }

    /// Creates a node under parent, or a root node when parent is nullptr.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    /// The first node with this name, depth first over the roots, or nullptr.
    Node* Find(const std::string& name) const;

    /// While a build is open, components attached or activated wait to awake until the
    /// outermost build ends, so a builder can set their fields first (nested builds are fine).
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }

    // --- frame phases, run by the engine ---
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    /// Frees the nodes destroyed during the frame.
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    /// How many components the fixed update, update and late update passes still visit: a
    /// component leaves a pass after its first frame there when it does not override its handler.
    std::array<std::size_t, Component::PHASE_COUNT> PassSizes() const;

    /// Moves a root node (and its subtree) into another scene, keeping its components' state.
    void TransferRootTo(Node& root, Scene& target);

private:
    friend class Node;
    friend class Component;

    void OnAttached(Component& component);
    void OnNodeActivated(Node& node);
    void OnNodeDeactivated(Node& node);
    void Activate(Component& component);
    void ActivateNow(Component& component);
    void Deactivate(Component& component);
    void QueueDestroy(Node& node);
    void Teardown(Node& node);
    void MarkDestroyed(Node& node);
    void Unregister(Node& node);
    void Register(Node& node);
    void DropDestroyedFromQueues();
    void CompactRegistry();
    void CompactPhase(std::size_t phase);
    template <class Fn>
    void ForEachLive(Fn&& fn);
    void RunPhase(Component::FramePhase phase, void (Component::*handler)());
    void AddToPhases(Component& component);

    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Component*> _components;  // attach order; nullptr once freed
    bool _registryHasHoles = false;
    // Per pass, in attach order, the components that may override its handler; a component
    // leaves a list once its handler there proved to be the empty one (nullptr until compacted).
    std::array<std::vector<Component*>, Component::PHASE_COUNT> _phases;
    std::array<bool, Component::PHASE_COUNT> _phaseHasHoles{};
    std::vector<Component*> _pendingAwake;
    std::vector<Component*> _startQueue;
    std::vector<Node*> _destroyQueue;
    int _buildDepth = 0;
    bool _tearingDown = false;
};

}  // namespace ringfort
