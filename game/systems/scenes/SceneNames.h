#pragma once

namespace ringfort {

/// The names of the game's three scenes, for whoever asks to change scene; the shell registers
/// a builder under each.
struct SceneNames {
    static constexpr const char* STARTER_SCENE = "StarterScene";
    static constexpr const char* MENU_SCENE = "MenuScene";
    static constexpr const char* GAMEPLAY_SCENE = "GameplayScene";
};

}  // namespace ringfort
