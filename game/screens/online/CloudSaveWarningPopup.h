#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

struct GameContext;
class Node;
class PWPopupController;

/// Asks for an account before tournaments; its button opens the cloud-save popup.
class CloudSaveWarningPopup : public Popup {
public:
    /// Builds the popup into a template root; its button opens the context's cloud-save popup.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override { Callback = std::move(onComplete); }
    void OnCloudSaveClicked();
    void OnCloseButtonClicked() { Close(); }

    void Awake() override;

private:
    PWPopupController* _popupController = nullptr;
};

}  // namespace ringfort
