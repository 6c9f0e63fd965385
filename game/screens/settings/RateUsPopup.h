#pragma once

#include "engine/core/Subscription.h"
#include "game/screens/widgets/Popup.h"

#include <array>
#include <functional>

namespace ringfort {

class Button;
struct GameContext;
class Node;
class RateUsStarBehaviour;
class UserController;

/// Asks for a rating with five stars. Four or five stars open the game's store page and stop
/// every later prompt; fewer only close.
class RateUsPopup : public Popup {
public:
    static constexpr int STAR_COUNT = 5;
    /// Counts above this open the store page.
    static constexpr int STORE_THRESHOLD = 3;
    static constexpr const char* STORE_PAGE_SETTING = "StorePageUrl";

    std::array<RateUsStarBehaviour*, STAR_COUNT> Stars{};
    Button* RateButton = nullptr;
    Button* LaterButton = nullptr;
    /// Opener's field: the wave threshold this prompt spends once it is really shown (0: none).
    int SpendThreshold = 0;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    /// Keeps the callback, listens to the stars, marks the session as asked and spends the threshold.
    void Init(std::function<void()> onComplete) override;
    /// Lights stars 1 … star and counts them; the rate button becomes pressable.
    void OnStarClicked(int star);
    /// Closes with the callback; above STORE_THRESHOLD opens the store page and records the rating.
    void OnRateButtonClicked();
    /// Closes with the callback.
    void OnLaterButtonClicked();

    int Count() const { return _count; }

    void Awake() override;

private:
    UserController* _userController = nullptr;
    int _count = 0;
    std::array<Subscription, STAR_COUNT> _starClicks;
};

}  // namespace ringfort
