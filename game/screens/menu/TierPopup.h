#pragma once

#include "engine/core/Hook.h"
#include "game/screens/widgets/Popup.h"

#include <algorithm>
#include <string>

namespace ringfort {

class Button;
class GameResources;
class Image;
class Node;
class Text;
class TierPictureView;
class UserController;

/// The tier browser: steps through every tier, shows what a tier pays and how to unlock it, and
/// selects an unlocked one for the next runs.
class TierPopup : public Popup {
public:
    /// Raised after a tier was selected.
    static inline thread_local Hook<> TierChanged;
    /// Tiers the browser knows.
    static constexpr int TIER_COUNT = 13;
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "TierPopup";
    /// The crash reporter's line when the browser opens.
    static constexpr const char* OPENED_BREADCRUMB = "TierPopup Opened";

    /// The tier's picture.
    TierPictureView* TierPicture = nullptr;
    /// Shown on an unlocked tier.
    Image* TierBadge = nullptr;
    /// Covers a locked tier.
    Node* TierLock = nullptr;
    /// "TIER " and the tier.
    Text* TierTitleText = nullptr;
    /// The tier's best level, or how to unlock it.
    Text* TierLevelText = nullptr;
    /// The tier's crown factor.
    Text* TierCrownText = nullptr;
    /// One tier down.
    Button* TierLeftButton = nullptr;
    /// One tier up.
    Button* TierRightButton = nullptr;
    /// Selects the tier shown.
    Button* SelectButton = nullptr;
    /// Closes the browser.
    Button* CloseButton = nullptr;

    /// Builds the browser's nodes into root (the template), over the profile and the tiers' records.
    static void Build(Node& root, UserController* users, const GameResources* resources);

    void Awake() override;
    /// Starts at the current tier.
    void Init(std::function<void()> onComplete) override;
    /// Steps the shown tier by direction (-1 or +1).
    void OnDirectionButtonClicked(int direction);
    /// Makes the shown tier the current one and closes.
    void OnSelectButtonClicked();
    /// Closes without changing the tier.
    void OnCloseButtonClicked();

    /// The tier shown.
    int Cursor() const { return _cursor; }
    /// Name of the picture shown.
    const std::string& PictureName() const { return _pictureName; }

private:
    void Refresh();
    void ShowPicture(bool locked);
    void ShowLocked();
    void ShowUnlocked();

    UserController* _userController = nullptr;
    const GameResources* _gameResources = nullptr;
    int _cursor = 1;
    std::string _pictureName;
    Subscription _leftClicked;
    Subscription _rightClicked;
    Subscription _selectClicked;
    Subscription _closeClicked;
};

}  // namespace ringfort
