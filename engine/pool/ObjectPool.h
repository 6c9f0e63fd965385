#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ringfort {

class Node;
class PooledInstance;
class Scene;

/// Reusable objects by template name. A template is a factory that fills a fresh root node with
/// components and children (inside a build scope, so its fields are set before anything awakes).
/// Objects that are put back stay, switched off, under the pool's storage node; the pool and
/// every object it built belong to the pool's scene and go away with it.
class ObjectPool : public Component {
public:
    /// Builds one object of a template into root (named after the template, not yet active).
    using Factory = std::function<void(Node& root)>;

    /// An empty pool; templates are registered next.
    ObjectPool() = default;
    ~ObjectPool() override;

    /// The pool of a scene, or nullptr.
    static ObjectPool* ForScene(const Scene& scene);
    /// The pool of the active scene, else the one kept across scene loads, else nullptr.
    static ObjectPool* Current();

    /// Adds or replaces a template.
    void RegisterTemplate(const std::string& name, Factory factory);
    bool HasTemplate(const std::string& name) const { return _templates.count(name) != 0; }

    /// Takes an idle object of the template (or builds one), puts it under parent (a root of the
    /// scene when nullptr) at the world position and rotation, activates it, then calls OnSpawn
    /// on its IPoolable components. nullptr for an unknown template or a parent in another scene.
    Node* Spawn(const std::string& name, Vec2 position = {}, float rotation = 0.0f, Node* parent = nullptr);
    /// Puts an object back: OnDespawn on its IPoolable components, then switched off and moved
    /// under the storage node. An object already back stays as it is; one that no pool built
    /// is destroyed.
    void Despawn(Node* node);
    /// Puts the object back after delaySeconds of real time, unless it is put back (or taken out
    /// again) sooner; a later call replaces an earlier pending one.
    void Despawn(Node* node, float delaySeconds);
    /// Builds idle objects until the template has count objects in all.
    void Prewarm(const std::string& name, int count);

    /// Objects of the template out of the pool now.
    int ActiveCount(const std::string& name) const;
    /// Idle objects of the template waiting in the pool.
    int InactiveCount(const std::string& name) const;
    /// The node the idle objects wait under.
    Node& Storage();

    void Awake() override;
    void OnDestroy() override;

    /// A pooled object is being freed (its PooledInstance tells).
    void ForgetInstance(PooledInstance& instance);

private:
    struct Template {
        Factory Make;
        std::vector<PooledInstance*> Idle;
        std::vector<PooledInstance*> All;
        int Active = 0;
    };

    PooledInstance* TakeIdle(Template& entry);
    PooledInstance* Build(const std::string& name, Template& entry);
    void PutBack(PooledInstance& instance);
    void CancelPendingDespawn(PooledInstance& instance);
    void ForgetAll();
    static void CallOnSpawn(Node& node);
    static void CallOnDespawn(Node& node);

    /// The pools awake in this thread's engine.
    struct Registry {
        std::vector<ObjectPool*> Pools;
    };
    static std::vector<ObjectPool*>& Pools();

    std::unordered_map<std::string, Template> _templates;
    Node* _storage = nullptr;
    bool _registered = false;
};

}  // namespace ringfort
