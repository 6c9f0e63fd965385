#pragma once

namespace ringfort {

/// The states a run passes through; the first four pass in the frame the battle starts.
enum class GameState { Loading = 0, Loaded = 1, LevelDataLoaded = 2, Playing = 3, Paused = 4, EndGame = 5 };

/// The state's name as text.
inline const char* ToString(GameState state) {
    switch (state) {
        case GameState::Loading:
            return "Loading";
        case GameState::Loaded:
            return "Loaded";
        case GameState::LevelDataLoaded:
            return "LevelDataLoaded";
        case GameState::Playing:
            return "Playing";
        case GameState::Paused:
            return "Paused";
        case GameState::EndGame:
            return "EndGame";
    }
    return "Unknown";
}

}  // namespace ringfort
