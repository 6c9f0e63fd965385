#include "game/shell/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/shell/GameplaySceneBuilder.h"
#include "game/shell/MenuSceneBuilder.h"
#include "game/shell/StarterSceneBuilder.h"

namespace ringfort {

void GameScenes::Register(SceneManager& scenes) {
    scenes.RegisterScene(STARTER_SCENE, StarterSceneBuilder::Build);
    scenes.RegisterScene(MENU_SCENE, MenuSceneBuilder::Build);
    scenes.RegisterScene(GAMEPLAY_SCENE, GameplaySceneBuilder::Build);
}

}  // namespace ringfort
