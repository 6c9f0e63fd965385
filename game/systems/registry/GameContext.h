#pragma once

namespace ringfort {

class AccountService;
class AdvertisementController;
class AnalyticsController;
class ByteBrewController;
class CreativeController;
class CrownBoostController;
class FunctionsController;
class GameResources;
class NetworkController;
class OfflineEarningsController;
class PWPopupController;
class RemoteFunctions;
class SceneLoadingController;
class SessionController;
class SettingsController;
class TimeController;
class TrackingController;
class UserController;

/// The app-wide controllers and services a scene's parts work with, handed to them when the
/// shell builds a scene or a popup. The app's context comes from the registry
/// (`ControllerManager::Context`); a test makes one of its own controllers. A member left null is
/// a collaborator the part goes without, as it does when the registry has none.
struct GameContext {
    const GameResources* Resources = nullptr;
    UserController* Users = nullptr;
    PWPopupController* Popups = nullptr;
    SceneLoadingController* Scenes = nullptr;
    FunctionsController* Functions = nullptr;
    NetworkController* Network = nullptr;
    TimeController* Time = nullptr;
    SettingsController* Settings = nullptr;
    SessionController* Sessions = nullptr;
    AdvertisementController* Ads = nullptr;
    CreativeController* Creative = nullptr;
    AnalyticsController* Analytics = nullptr;
    TrackingController* Tracking = nullptr;
    ByteBrewController* ByteBrew = nullptr;
    CrownBoostController* CrownBoost = nullptr;
    OfflineEarningsController* OfflineEarnings = nullptr;
    /// The program's accounts and remote-functions services for its backend (none offline).
    AccountService* Accounts = nullptr;
    RemoteFunctions* Remote = nullptr;
};

}  // namespace ringfort
