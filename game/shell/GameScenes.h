#pragma once

#include "game/systems/scenes/SceneNames.h"

namespace ringfort {

class SceneManager;

/// The game's three scenes, built in code: the start-up scene with the loading bar, the menu,
/// and the battle.
class GameScenes {
public:
    static constexpr const char* STARTER_SCENE = SceneNames::STARTER_SCENE;
    static constexpr const char* MENU_SCENE = SceneNames::MENU_SCENE;
    static constexpr const char* GAMEPLAY_SCENE = SceneNames::GAMEPLAY_SCENE;

    /// Registers the three builders with the scene manager. The menu and the battle are built
    /// with the context of the registry the first scene made (none before it exists).
    static void Register(SceneManager& scenes);
};

}  // namespace ringfort
