#pragma once

#include "engine/core/Subscription.h"
#include "game/ui/Popup.h"

#include <vector>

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
    void OnDestroy() override;

private:
    std::vector<Subscription> _clicks;
};

}  // namespace ringfort
