/*
 * Swaps whole scenes by name. LoadScene only notes a registered name; ApplyPendingLoad frees the
 * old scene, then builds and awakes the new one, while nodes moved to the persistent scene stay
 * through it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>

namespace ringfort {

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        std::fprintf(stderr, "SceneManager: no scene named \"%s\" is registered\n", name.c_str());
        std::abort();
    }
    _pending = name;
}

bool SceneManager::ApplyPendingLoad() {
    if (_pending.empty()) return false;
    std::string name = std::move(_pending);
    // Cleared before the build, so a LoadScene called from a builder or an Awake stays pending for
    // the next call.
    _pending.clear();
    _active.reset();  // the old scene's OnDisable / OnDestroy run here
    _active = std::make_unique<Scene>(name);
    _active->BeginBuild();
    _builders.at(name)(*_active);
    _active->EndBuild();
    ActiveSceneChanged.Raise(*_active);
    return true;
}

void SceneManager::DontDestroyOnLoad(Node& root) {
    // Climbs to the root first, because TransferRootTo ignores any other node.
    Node* top = &root;
    while (top->Parent()) top = top->Parent();
    if (&top->GetScene() == _persistent.get()) return;
    top->GetScene().TransferRootTo(*top, *_persistent);
}

void SceneManager::UnloadAll() {
    _active.reset();
    _persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

SceneManager& SceneManager::Main() { return Engine::Instance().Scenes(); }

}  // namespace ringfort
