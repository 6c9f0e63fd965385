#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/Popup.h"

#include <memory>

namespace ringfort {

struct GameContext;
class NetworkController;
class Node;
class PWPopupController;
class SceneLoadingController;

/// Shown while the game has no connection: a check button probes again, and the game reloads
/// the battle as soon as it is back.
class NoConnectionPopup : public Popup {
public:
    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void CheckButtonClicked();

    bool IsChecking() const { return _checking; }
    bool IsRefreshing() const { return _refreshing; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();

    NetworkController* _network = nullptr;
    PWPopupController* _popupController = nullptr;
    SceneLoadingController* _scenes = nullptr;
    bool _checking = false;
    bool _refreshing = false;
    Subscription _connectivity;
};

}  // namespace ringfort
