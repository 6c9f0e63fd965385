#pragma once

#include "engine/core/Subscription.h"
#include "game/rules/profile/OfflineEarnings.h"
#include "game/screens/widgets/Popup.h"

#include <string>

namespace ringfort {

class Button;
class Node;
class Text;

/// Tells a returning player how long they were away and how many crowns that paid. The crowns
/// are already in the profile when it opens; closing it changes nothing.
class OfflineEarningsPopup : public Popup {
public:
    /// The payment to show, written by the opener before Init.
    OfflineEarningsResult Result;

    Text* AwayText = nullptr;
    Text* AmountText = nullptr;
    Text* LimitText = nullptr;
    Button* CollectButton = nullptr;

    /// Builds the popup in a template's root.
    static void BuildTemplate(Node& root);

    /// "You were away for 02h:03m:04s".
    static std::string AwayLine(const OfflineEarningsResult& result);
    /// "<sprite=0>" and the crowns in the game's notation.
    static std::string AmountLine(const OfflineEarningsResult& result);
    /// "Time away pays for up to 02h:00m:00s", or, past that limit, that only the limit was paid.
    static std::string LimitLine(const OfflineEarningsResult& result);

    void Awake() override;
    void OnDestroy() override;
    void Init(std::function<void()> onComplete) override;

private:
    Subscription _collectClicked;
};

}  // namespace ringfort
