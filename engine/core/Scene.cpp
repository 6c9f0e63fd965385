/*
 * Owns a tree of nodes and drives their components from attaching to freeing. An attached
 * component is registered at once, awakes when its node is active and no build is open, is
 * enabled, queued for Start, and only then visited by the frame passes. Destroying a node just
 * queues it; FlushDestroyed runs the teardown handlers and frees it. The lists hold raw pointers,
 * so entries must be cleared before their node goes. Leaving the registry or a pass blanks the
 * slot, and compaction waits for FlushDestroyed, which keeps positions steady during a pass.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace ringfort {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    _tearingDown = true;
    // Three rounds: all nodes are flagged before a handler runs, and the handlers have run before
    // a node is freed, so an OnDestroy can still reach nodes under other roots.
    for (auto& root : _roots) MarkDestroyed(*root);
    for (auto& root : _roots) Teardown(*root);
    for (auto& root : _roots) Unregister(*root);
    _roots.clear();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node* raw = node.get();
    if (parent) {
        raw->_parent = parent;
        // A child made under an inactive parent starts inactive, so components attached to it wait
        // for the node's activation.
        raw->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(node));
    } else {
        _roots.push_back(std::move(node));
    }
    return raw;
}

Node* Scene::Find(const std::string& name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) return root.get();
        if (Node* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Scene::EndBuild() {
    // Only the outermost EndBuild goes on; a call without an open build is ignored.
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    // Components may attach more components while awaking; those join the same pass.
    for (std::size_t i = 0; i < _pendingAwake.size(); ++i) {
        // Awake may open and close a build of its own. That inner EndBuild walks this list from
        // the start and clears it, which ends this loop too; the flags in ActivateNow keep the
        // repeats from calling a handler twice.
        Component* c = _pendingAwake[i];
        // A node moved to another scene meanwhile awakes there.
        if (!c->_destroyed && c->_node->ActiveInHierarchy()) c->_node->GetScene().ActivateNow(*c);
    }
    _pendingAwake.clear();
}

void Scene::AddToPhases(Component& component) {
    for (std::size_t p = 0; p < Component::PHASE_COUNT; ++p) {
        // Matters when Register calls this: a component that already dropped out of a pass does
        // not rejoin it in the new scene.
        if (component._phasesNotOverridden & (1u << p)) continue;
        component._phaseIndex[p] = _phases[p].size();
        _phases[p].push_back(&component);
    }
}

void Scene::OnAttached(Component& component) {
    component._registryIndex = _components.size();
    _components.push_back(&component);
    AddToPhases(component);
    if (!component._node->ActiveInHierarchy()) return;  // awakes when its node activates
    if (IsBuilding())
        _pendingAwake.push_back(&component);
    else
        Activate(component);
}

void Scene::Activate(Component& c) {
    if (c._destroyed) return;
    if (IsBuilding()) {
        _pendingAwake.push_back(&c);
        return;
    }
    ActivateNow(c);
}

void Scene::ActivateNow(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        // Set before the call, so an activation from inside Awake does not run it again.
        c._awoken = true;
        c.Awake();
        // Awake may have switched the node or the component off.
        if (c._destroyed || !c._node->ActiveInHierarchy()) return;
    }
    if (c._enabled && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
        // A component switched off and on before its first Start is queued twice; RunStarts checks
        // _started, so Start still runs once.
        if (!c._started) _startQueue.push_back(&c);
    }
}

void Scene::Deactivate(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
}

void Scene::OnNodeActivated(Node& node) {
    // Snapshot: handlers may add components to the node.
    std::vector<Component*> components;
    for (auto& c : node._components) components.push_back(c.get());
    for (Component* c : components) Activate(*c);
    std::vector<Node*> children;
    for (auto& child : node._children) children.push_back(child.get());
    for (Node* child : children)
        if (child->_activeInHierarchy) OnNodeActivated(*child);
}

void Scene::OnNodeDeactivated(Node& node) {
    std::vector<Component*> components;
    for (auto& c : node._components) components.push_back(c.get());
    for (Component* c : components) Deactivate(*c);
    std::vector<Node*> children;
    for (auto& child : node._children) children.push_back(child.get());
    for (Node* child : children)
        if (child->_activeSelf) OnNodeDeactivated(*child);
}

void Scene::RunStarts() {
    // Starts queued by other Starts run in the same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        // A component that is switched off by now falls out of the queue; its next OnEnable queues
        // it again, as _started is still false.
        if (c->_started || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
    _startQueue.clear();
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    // Components attached during the pass have not started yet and wait for the next frame.
    std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->IsActiveAndEnabled()) fn(*c);
    }
}

void Scene::RunPhase(Component::FramePhase phase, void (Component::*handler)()) {
    const std::size_t p = static_cast<std::size_t>(phase);
    const std::uint8_t bit = Component::PhaseBit(phase);
    // Walked by index because a handler may attach components and make the vector reallocate. The
    // array of lists itself stays put, so this reference holds.
    std::vector<Component*>& list = _phases[p];
    // Components attached during the pass have not started yet and wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
        (c->*handler)();
        // Destruction waits for the end of the frame, so c is still alive here.
        if ((c->_phasesNotOverridden & bit) && list[i] == c) {
            // The slot was compared first because the handler may have moved c to another scene,
            // which blanks the slot here and enlists c there.
            list[i] = nullptr;
            _phaseHasHoles[p] = true;
        }
    }
}

void Scene::RunFixedUpdates() { RunPhase(Component::FramePhase::FixedUpdate, &Component::FixedUpdate); }
void Scene::RunUpdates() { RunPhase(Component::FramePhase::Update, &Component::Update); }
void Scene::RunLateUpdates() { RunPhase(Component::FramePhase::LateUpdate, &Component::LateUpdate); }

void Scene::BroadcastApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Scene::BroadcastApplicationFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Scene::BroadcastApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::QueueDestroy(Node& node) {
    node._destroyQueued = true;
    _destroyQueue.push_back(&node);
}

void Scene::MarkDestroyed(Node& node) {
    node._destroyQueued = true;
    for (auto& child : node._children) MarkDestroyed(*child);
}

void Scene::Teardown(Node& node) {
    for (auto& c : node._components) {
        if (c->_destroyed) continue;
        // OnDisable runs while the component still counts as alive; only then is it marked, and
        // Activate ignores it from there on.
        Deactivate(*c);
        c->_destroyed = true;
        c->_life.reset();  // its handles go stale before its own OnDestroy runs
        node._lookupCache.clear();
        // OnDestroy pairs with Awake: a component whose node was inactive throughout gets neither.
        if (c->_awoken) c->OnDestroy();
    }
    for (auto& child : node._children) Teardown(*child);
    if (Engine* engine = Engine::Current()) engine->OnNodeFreed(node);
}

void Scene::Unregister(Node& node) {
    for (auto& c : node._components) {
        if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c.get()) {
            _components[c->_registryIndex] = nullptr;
            _registryHasHoles = true;
        }
        for (std::size_t p = 0; p < Component::PHASE_COUNT; ++p) {
            std::vector<Component*>& list = _phases[p];
            // The index can be stale: a component that left a pass keeps its old one while
            // compaction moves others into that slot. Without the comparison, a neighbour would be
            // dropped from the pass.
            if (c->_phaseIndex[p] < list.size() && list[c->_phaseIndex[p]] == c.get()) {
                list[c->_phaseIndex[p]] = nullptr;
                _phaseHasHoles[p] = true;
            }
        }
    }
    for (auto& child : node._children) Unregister(*child);
}

void Scene::Register(Node& node) {
    node._scene = this;
    for (auto& c : node._components) {
        c->_registryIndex = _components.size();
        _components.push_back(c.get());
        AddToPhases(*c);
    }
    for (auto& child : node._children) Register(*child);
}

void Scene::FlushDestroyed() {
    // Loops because a handler run by Teardown may queue further nodes.
    while (!_destroyQueue.empty()) {
        // Only the topmost queued nodes are torn down; their subtrees go with them.
        std::vector<Node*> tops;
        for (Node* n : _destroyQueue) {
            bool ancestorQueued = false;
            // With a child and its parent both queued, in either order, only the parent becomes a
            // top; detaching both could touch a child already freed with its parent.
            for (Node* p = n->_parent; p; p = p->_parent)
                if (p->_destroyQueued) ancestorQueued = true;
            if (!ancestorQueued && std::find(tops.begin(), tops.end(), n) == tops.end()) tops.push_back(n);
        }
        _destroyQueue.clear();
        for (Node* n : tops) MarkDestroyed(*n);
        for (Node* n : tops) Teardown(*n);
        // Must come after Teardown, which sets the flag tested, and before owned frees the nodes
        // whose components these queues point to.
        DropDestroyedFromQueues();
        for (Node* n : tops) {
            Unregister(*n);
            std::unique_ptr<Node> owned;
            n->DetachFromParent(owned);
        }
    }
    CompactRegistry();
}

void Scene::DropDestroyedFromQueues() {
    std::erase_if(_startQueue, [](Component* c) { return c->_destroyed; });
    std::erase_if(_pendingAwake, [](Component* c) { return c->_destroyed; });
}

void Scene::CompactRegistry() {
    for (std::size_t p = 0; p < Component::PHASE_COUNT; ++p) CompactPhase(p);
    // Most frames free nothing; the registry is only walked when something left it.
    if (!_registryHasHoles) return;
    _registryHasHoles = false;
    // [A, null, C] becomes [A, C] and C's index goes from 2 to 1; the order in which components
    // joined is kept.
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = i;
}

std::array<std::size_t, Component::PHASE_COUNT> Scene::PassSizes() const {
    std::array<std::size_t, Component::PHASE_COUNT> sizes{};
    for (std::size_t p = 0; p < Component::PHASE_COUNT; ++p)
        sizes[p] = static_cast<std::size_t>(
            std::count_if(_phases[p].begin(), _phases[p].end(), [](const Component* c) { return c != nullptr; }));
    return sizes;
}

void Scene::CompactPhase(std::size_t phase) {
    if (!_phaseHasHoles[phase]) return;
    _phaseHasHoles[phase] = false;
    std::vector<Component*>& list = _phases[phase];
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->_phaseIndex[phase] = i;
}

void Scene::TransferRootTo(Node& root, Scene& target) {
    if (root._parent) return;
    // Comes before Register, which overwrites the indexes that Unregister needs to find the old
    // slots.
    Unregister(root);
    std::unique_ptr<Node> owned;
    root.DetachFromParent(owned);
    target.Register(root);
    target._roots.push_back(std::move(owned));
    // Pending lifecycle calls follow the components to their new scene.
    auto moveQueued = [&target](std::vector<Component*>& from, std::vector<Component*>& to) {
        std::erase_if(from, [&](Component* c) {
            // Register has already set the new scene on the moved nodes, so this picks out their
            // components.
            if (&c->_node->GetScene() != &target) return false;
            to.push_back(c);
            return true;
        });
    };
    moveQueued(_startQueue, target._startQueue);
}

}  // namespace ringfort
