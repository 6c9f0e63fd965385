/*
 * Ties the three scene names to the builders that fill them.
 */
#include "game/shell/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/shell/GameplaySceneBuilder.h"
#include "game/shell/MenuSceneBuilder.h"
#include "game/shell/StarterSceneBuilder.h"
#include "game/systems/registry/ControllerManager.h"

namespace ringfort {

namespace {

GameContext RegistryContext() {
    ControllerManager* registry = ControllerManager::Instance;
    return registry ? registry->Context() : GameContext{};
}

}  // namespace

void GameScenes::Register(SceneManager& scenes) {
    scenes.RegisterScene(STARTER_SCENE, StarterSceneBuilder::Build);
    // The context is fetched when the scene is built, not when it is registered. Fetching it
    // earlier would freeze the empty context from before the registry existed.
    scenes.RegisterScene(MENU_SCENE, [](Scene& scene) { MenuSceneBuilder::Build(scene, RegistryContext()); });
    scenes.RegisterScene(GAMEPLAY_SCENE, [](Scene& scene) { GameplaySceneBuilder::Build(scene, RegistryContext()); });
}

}  // namespace ringfort
