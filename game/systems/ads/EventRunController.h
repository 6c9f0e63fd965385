#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/store/EventRules.h"

namespace ringfort {

class GameResources;
class LevelController;
class UserController;
enum class GameState;

/// Ends an event run: the wave reached becomes the event's progress and the reward rows reached
/// for the first time are paid; the run then counts as finished for the event.
class EventRunController : public Component {
public:
    /// Raised after an event run was recorded, with what its rows paid (the battle screen tells it).
    static inline thread_local Hook<const EventPayout&> EventRewardsPaid;

    class LevelController* LevelController = nullptr;

    void SetSources(UserController* users, const GameResources* resources);
    void Awake() override;
    void Start() override;
    /// Records the run that just ended, if it was an event run.
    void OnRunEnded(int waveReached);

private:
    void OnStateChanged(GameState state);

    UserController* _userController = nullptr;
    const GameResources* _resources = nullptr;
    Subscription _stateChanged;
};

}  // namespace ringfort
