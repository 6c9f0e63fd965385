#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"

namespace ringfort {
class EconomyController;
struct GameContext;
class Node;
class SceneLoadingController;

class MainPageUI;
class TutorialController;
class TabBarUI;
class UserController;
class PWPopupController;
class ByteBrewController;
class FunctionsController;

/// The root of the menu scene: initialises the menu pages and is reachable from every menu
/// element while the menu is loaded.
class MenuSceneController : public Component {
public:
    /// Crowns the developer key C adds.
    static constexpr double DEVELOPER_CROWNS = 300000000.0;
    /// Gems the developer key G adds.
    static constexpr int DEVELOPER_GEMS = 1000;

    /// The menu scene's controller while that scene is loaded.
    static inline thread_local MenuSceneController* Instance = nullptr;

    // Scene references read by the menu elements through Instance.
    ringfort::EconomyController* EconomyController = nullptr;
    class TutorialController* TutorialController = nullptr;
    class MainPageUI* MainPageUI = nullptr;
    class TabBarUI* TabBarUI = nullptr;

    /// The menu's root controller on root, working with the context's controllers.
    static MenuSceneController& Build(Node& root, const GameContext& context);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Adds gems to the profile.
    void AddGems(int amount);
    /// Adds crowns to the profile.
    void AddCrowns(const BigNumber& amount);

private:
    UserController* _userController = nullptr;
    PWPopupController* _popupController = nullptr;
    ByteBrewController* _byteBrewController = nullptr;
    FunctionsController* _functionsController = nullptr;
    SceneLoadingController* _scenes = nullptr;
};

}  // namespace ringfort
