#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace ringfort {

class TimeController;
class UserController;

/// Runs the stored crown boost down by the server time that passes while the game runs; a
/// device clock moved by hand changes nothing. Time while the game is closed is not counted.
class CrownBoostController : public Component {
public:
    /// Raised when the stored boost time changed (each second while it runs, and when it ends).
    static inline thread_local Hook<int> BoostChanged;

    void SetSources(TimeController* time, UserController* users);
    void Start() override;
    void Update() override;

    /// Takes the server time now and runs the boost down by what passed since the last tick.
    void Tick(int serverNow);

private:
    TimeController* _timeController = nullptr;
    UserController* _userController = nullptr;
    int _lastServerTime = -1;
};

}  // namespace ringfort
