#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/profile/OfflineEarnings.h"

#include <optional>

namespace ringfort {

class GameResources;
class TimeController;
class UserController;

/// Pays the crowns earned while the game was closed, once per start: as soon as a trusted time
/// is known it measures the time away from the profile's last-seen stamp, credits the crowns,
/// stamps the profile and saves it, so a restart cannot pay the same absence again. While the
/// game runs it keeps the stamp current. The payment waits in PendingReport for a screen to show.
class OfflineEarningsController : public Component {
public:
    /// Raised when a return paid crowns, after the profile holds them.
    static inline thread_local Hook<const OfflineEarningsResult&> EarningsPaid;

    /// Where the time, the profile and the rule come from (unset ones: the registry's). With
    /// useDeviceClock the device clock stands in for the server's (a game with no backend).
    void SetSources(TimeController* time, UserController* users, const GameResources* resources, bool useDeviceClock);

    /// Takes the registry's controllers not set yet; with no backend, the device clock.
    void Start() override;
    /// Settles once the time is known, then keeps the profile's last-seen stamp current.
    void Update() override;

    /// The trusted time now in Unix seconds, or -1 while unknown.
    int Now() const;
    /// Settles the return that began at returnTime (the time now less this process's running
    /// time) and stamps the profile at now; does nothing after the first call.
    void Settle(int returnTime, int now);
    /// Whether this start's return was settled.
    bool IsSettled() const { return _settled; }

    /// The payment not shown yet, if the return paid anything.
    const std::optional<OfflineEarningsResult>& PendingReport() const { return _pending; }
    /// The payment not shown yet, handed over once: the next call gives none.
    std::optional<OfflineEarningsResult> TakeReport();

private:
    TimeController* _timeController = nullptr;
    UserController* _userController = nullptr;
    const GameResources* _gameResources = nullptr;
    bool _useDeviceClock = false;
    bool _settled = false;
    std::optional<OfflineEarningsResult> _pending;
};

}  // namespace ringfort
