/*
 * Keeps built objects for reuse. Spawn takes an idle instance or lets Build run the template's
 * factory under the inactive storage node, and Despawn returns it through PutBack. The
 * PooledInstance on the root links object and pool, and whichever goes first clears the link:
 * ForgetAll for the pool, ForgetInstance for an object. Awake enters the pool in a registry held
 * by the engine, which ForScene and Current search, so a pool that has not awoken is not found
 * there.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PooledInstance.h"

#include <algorithm>
#include <cstdio>

namespace ringfort {

ObjectPool::~ObjectPool() { ForgetAll(); }

std::vector<ObjectPool*>& ObjectPool::Pools() { return Engine::Instance().Local<Registry>().Pools; }

ObjectPool* ObjectPool::ForScene(const Scene& scene) {
    if (!Engine::HasInstance()) return nullptr;
    for (ObjectPool* pool : Pools())
        if (&pool->GetNode().GetScene() == &scene) return pool;
    return nullptr;
}

ObjectPool* ObjectPool::Current() {
    if (!Engine::HasInstance()) return nullptr;
    SceneManager& scenes = Engine::Instance().Scenes();
    if (Scene* active = scenes.ActiveScene())
        if (ObjectPool* pool = ForScene(*active)) return pool;
    return ForScene(scenes.PersistentScene());
}

void ObjectPool::Awake() {
    Pools().push_back(this);
    _registered = true;
    Storage();
}

void ObjectPool::OnDestroy() { ForgetAll(); }

// Runs from both OnDestroy and the destructor; the second run finds nothing left to do. ForgetPool
// must reach the instances that outlive the pool, because their destructors would otherwise call
// ForgetInstance on a dead pool.
void ObjectPool::ForgetAll() {
    if (_registered && Engine::HasInstance()) std::erase(Pools(), this);
    _registered = false;
    for (auto& [name, entry] : _templates)
        for (PooledInstance* instance : entry.All) {
            // The waiting callback captured this pool, so it must not fire after the pool is gone.
            CancelPendingDespawn(*instance);
            instance->ForgetPool();
        }
    _templates.clear();
}

// Made on first use, so Prewarm also works before Awake. The node is inactive, which keeps what
// waits under it inactive too.
Node& ObjectPool::Storage() {
    if (!_storage) {
        _storage = GetNode().CreateChild("Storage");
        _storage->SetActive(false);
    }
    return *_storage;
}

void ObjectPool::RegisterTemplate(const std::string& name, Factory factory) {
    // Replaces just the factory: objects built by an earlier one stay in the lists and are still
    // handed out.
    _templates[name].Make = std::move(factory);
}

Node* ObjectPool::Spawn(const std::string& name, Vec2 position, float rotation, Node* parent) {
    auto it = _templates.find(name);
    if (it == _templates.end()) {
        std::fprintf(stderr, "ObjectPool: no template named \"%s\"\n", name.c_str());
        return nullptr;
    }
    if (parent && &parent->GetScene() != &GetNode().GetScene()) {
        // Nodes cannot change scenes by reparenting; the pool of the parent's scene must be used.
        std::fprintf(stderr, "ObjectPool: \"%s\" asked for under a parent of another scene\n", name.c_str());
        return nullptr;
    }
    // References into an unordered_map survive rehashing, so this one holds even if the factory or
    // OnSpawn registers more templates.
    Template& entry = it->second;
    PooledInstance* instance = TakeIdle(entry);
    if (!instance) instance = Build(name, entry);
    Node& node = instance->GetNode();
    node.SetParent(parent, false);
    node.SetPosition(position);
    node.SetRotation(rotation);
    // The object is marked and counted as out before activation, so code that runs on activation
    // or in OnSpawn can already despawn it.
    instance->MarkSpawned();
    ++entry.Active;
    node.SetActive(true);
    CallOnSpawn(node);
    return &node;
}

// Takes the object put back last. One that was destroyed while idle is dropped here and stays in
// All until it is freed.
PooledInstance* ObjectPool::TakeIdle(Template& entry) {
    while (!entry.Idle.empty()) {
        PooledInstance* instance = entry.Idle.back();
        entry.Idle.pop_back();
        if (!instance->GetNode().IsDestroyed()) return instance;
    }
    return nullptr;
}

PooledInstance* ObjectPool::Build(const std::string& name, Template& entry) {
    Scene& scene = GetNode().GetScene();
    scene.BeginBuild();
    Node* root = Storage().CreateChild(name);
    // Switched off on its own, so that moving it out of the storage does not wake it.
    root->SetActive(false);
    auto* instance = root->AddComponent<PooledInstance>(*this, name);
    entry.Make(*root);
    scene.EndBuild();
    entry.All.push_back(instance);
    return instance;
}

// Without a living pool the node is destroyed, and an object of another pool goes to that pool.
// The IsSpawned check makes a second call harmless: the same instance would otherwise enter Idle
// twice and be handed to two callers.
void ObjectPool::Despawn(Node* node) {
    if (!node) return;
    auto* instance = node->GetComponent<PooledInstance>();
    if (!instance || !instance->Pool()) {
        node->Destroy();
        return;
    }
    if (instance->Pool() != this) {
        instance->Pool()->Despawn(node);
        return;
    }
    if (!instance->IsSpawned()) return;
    CancelPendingDespawn(*instance);
    PutBack(*instance);
}

void ObjectPool::PutBack(PooledInstance& instance) {
    Node& node = instance.GetNode();
    Template& entry = _templates[instance.TemplateName()];
    // Marked first, so an OnDespawn that calls Despawn on its own node returns at the IsSpawned
    // check instead of recursing.
    instance.MarkDespawned();
    --entry.Active;
    CallOnDespawn(node);
    node.SetActive(false);
    // A node freed at the end of this frame must not be handed out again.
    if (node.IsDestroyed()) return;
    node.SetParent(&Storage(), false);
    entry.Idle.push_back(&instance);
}

void ObjectPool::Despawn(Node* node, float delaySeconds) {
    if (!node) return;
    auto* instance = node->GetComponent<PooledInstance>();
    if (delaySeconds <= 0.0f || !Engine::HasInstance()) {
        Despawn(node);
        return;
    }
    if (instance && instance->Pool() && instance->Pool() != this) {
        instance->Pool()->Despawn(node, delaySeconds);
        return;
    }
    if (!instance || !instance->Pool()) {
        // Not pooled: it is destroyed, and the wait goes if the node goes first.
        Scheduler::Main().After(
            delaySeconds, [node] { node->Destroy(); }, node);
        return;
    }
    if (!instance->IsSpawned()) return;
    // At most one wait is pending per object: a call with 5 seconds followed by one with 2 leaves
    // just the 2-second wait.
    CancelPendingDespawn(*instance);
    std::uint64_t spawnCount = instance->SpawnCount();
    // Bound to the node; the pool cancels it if the pool goes first.
    WaitHandle handle = Scheduler::Main().After(
        delaySeconds,
        [this, instance, spawnCount] {
            // This wait has already fired, so its handle is cleared before Despawn, which would
            // otherwise try to cancel it.
            instance->SetPendingDespawn(0);
            // Taken out again meanwhile: this despawn belonged to the earlier life.
            if (instance->SpawnCount() != spawnCount) return;
            Despawn(&instance->GetNode());
        },
        node);
    instance->SetPendingDespawn(handle);
}

void ObjectPool::CancelPendingDespawn(PooledInstance& instance) {
    if (instance.PendingDespawn() == 0) return;
    if (Engine::HasInstance()) Scheduler::Main().Cancel(instance.PendingDespawn());
    instance.SetPendingDespawn(0);
}

// Counts objects in use as well as idle ones: with 3 out and 2 idle, a count of 8 builds 3 more. A
// count already reached builds nothing.
void ObjectPool::Prewarm(const std::string& name, int count) {
    auto it = _templates.find(name);
    if (it == _templates.end()) return;
    Template& entry = it->second;
    while (static_cast<int>(entry.All.size()) < count) entry.Idle.push_back(Build(name, entry));
}

int ObjectPool::ActiveCount(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? 0 : it->second.Active;
}

int ObjectPool::InactiveCount(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? 0 : static_cast<int>(it->second.Idle.size());
}

// Called from the PooledInstance destructor. Active drops only for an object freed while it was
// out, since PutBack has already lowered it for the others.
void ObjectPool::ForgetInstance(PooledInstance& instance) {
    auto it = _templates.find(instance.TemplateName());
    if (it == _templates.end()) return;
    Template& entry = it->second;
    std::erase(entry.All, &instance);
    std::erase(entry.Idle, &instance);
    if (instance.IsSpawned()) --entry.Active;
    instance.MarkDespawned();
}

// The components are collected before the first call, so one that adds or removes children does
// not disturb the loop.
void ObjectPool::CallOnSpawn(Node& node) {
    std::vector<IPoolable*> poolables;
    node.GetComponentsInChildren(poolables, true);
    for (IPoolable* poolable : poolables) poolable->OnSpawn();
}

void ObjectPool::CallOnDespawn(Node& node) {
    std::vector<IPoolable*> poolables;
    node.GetComponentsInChildren(poolables, true);
    for (IPoolable* poolable : poolables) poolable->OnDespawn();
}

}  // namespace ringfort
