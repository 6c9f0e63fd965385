#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ringfort {

/// Loads scenes by name from registered builder functions, and keeps the nodes that survive
/// scene loads in a persistent scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    /// Registers the function that makes the nodes of the scene called name.
    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }

    /// Replaces the active scene by a fresh one at the end of this frame (the engine calls
    /// ApplyPendingLoad). A second request in the same frame wins over the first.
    void LoadScene(const std::string& name);
    /// Performs a requested load now: tears the old scene down, builds the new one, awakes its
    /// components, then raises ActiveSceneChanged. Returns false when nothing was requested.
    bool ApplyPendingLoad();
    bool HasPendingLoad() const { return !_pending.empty(); }

    /// The active scene, or nullptr before the first load.
    Scene* ActiveScene() const { return _active.get(); }
    /// The scene of nodes kept across loads.
    Scene& PersistentScene() { return *_persistent; }
    /// Moves a root node of the active scene into the persistent scene.
    void DontDestroyOnLoad(Node& root);

    /// Raised after a new scene has run its creation handlers; carries the new scene.
    Hook<Scene&> ActiveSceneChanged;

    /// Destroys the active scene (shutdown).
    void UnloadAll();

    /// The scene manager of the running engine.
    static SceneManager& Main();

private:
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::string _pending;
};

}  // namespace ringfort
