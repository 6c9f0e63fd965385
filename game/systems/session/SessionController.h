#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

#include <cstdint>
#include <functional>

namespace ringfort {

class ByteBrewController;
class UserController;

/// Session bookkeeping of the profile: registration time, retention reports, session count and
/// length, and the total play time. A session runs from Init or focus gain to focus loss or destruction, and saves the
/// profile when it ends.
class SessionController : public Component {
public:
    /// Raised with true when the app loses focus, with false when it regains it.
    static inline thread_local Hook<bool> AppPaused;
    /// Seconds in a retention day.
    static constexpr int SECONDS_PER_DAY = 86400;

    /// Uses these instead of the registry's controllers (tests).
    void SetControllers(UserController* userController, ByteBrewController* byteBrewController);
    /// Reads Unix seconds from clock instead of the device clock (tests).
    void SetClock(std::function<std::int64_t()> clock);

    /// Registers the profile on its first session, reports the retention day, opens a session
    /// and starts following the app's focus.
    void Init();
    /// Ends the open session: counts it, reports its length, saves the profile. Without an open
    /// session nothing happens.
    void EndSession();
    /// True while a session is open.
    bool IsSessionOpen() const { return _isSessionOpen; }
    /// Whole seconds of the open session so far; 0 without one. The profile's total play time
    /// counts a session only once it ends.
    int OpenSessionSeconds() const;

    /// Unix seconds as a profile time: values outside 32 bits become the most negative one.
    static int ToProfileTime(std::int64_t unixSeconds);

    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void TakeControllers();
    void OpenSession();
    int Now() const;

    UserController* _userController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    std::function<std::int64_t()> _clock;
    double _sessionStartTime = 0.0;
    bool _isSessionOpen = false;
    bool _isFollowingFocus = false;
};

}  // namespace ringfort
