#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

class Node;

/// Asks for an account before tournaments; its button opens the cloud-save popup.
class CloudSaveWarningPopup : public Popup {
public:
    static void BuildTemplate(Node& root);

    void Init(std::function<void()> onComplete) override { Callback = std::move(onComplete); }
    void OnCloudSaveClicked();
    void OnCloseButtonClicked() { Close(); }

    void Awake() override;
};

}  // namespace ringfort
