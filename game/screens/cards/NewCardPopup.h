#pragma once

#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/rules/records/CardData.h"
#include "game/screens/menu/MenuPageSources.h"
#include "game/screens/widgets/Popup.h"

#include <functional>
#include <vector>

namespace ringfort {

class CardPictureView;
class Button;
class CanvasGroup;
class Image;
class Node;
class PopupController;
class PWPopupController;
class Text;

/// The reveal of a drawn card: its glow swells, the card fades in, then its rarity, the "new"
/// label on a first copy and the description, and last the claim button springs up.
class NewCardPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "NewCardPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "NewCardPopup Opened";
    /// The label's text on a card's first copy.
    static constexpr const char* NEW_TEXT = "NEW";
    /// Colour of that label.
    static constexpr Color NEW_LABEL_COLOUR{221.0f / 255.0f, 253.0f / 255.0f, 35.0f / 255.0f, 1.0f};
    /// Where the rarity text starts and ends its rise (anchored y under the panel's top).
    static constexpr float RarityTextStartY = -170.0f;
    static constexpr float RarityTextEndY = -140.0f;
    /// Timings of the reveal, in seconds.
    static constexpr float GLOW_DURATION = 0.35f;
    static constexpr float GLOW_SCALE = 1.8f;
    static constexpr float CARD_FADE_DURATION = 0.2f;
    static constexpr float RARITY_FADE_DURATION = 0.1f;
    static constexpr float RARITY_MOVE_DURATION = 0.2f;
    static constexpr float RARITY_PULSE_DURATION = 0.1f;
    static constexpr float RARITY_PULSE_SCALE = 0.8f;
    static constexpr float DESCRIPTION_FADE_DURATION = 0.1f;
    static constexpr float CLAIM_GROW_DURATION = 0.3f;

    /// The card drawn (written by the opener before Init).
    CardData Card;

    Image* Glow = nullptr;
    CanvasGroup* CardGroup = nullptr;
    Text* RarityText = nullptr;
    Text* NewText = nullptr;
    Text* TitleText = nullptr;
    Text* DescriptionText = nullptr;
    CardPictureView* Picture = nullptr;
    std::vector<Image*> Stars;
    Button* ClaimButton = nullptr;
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);
    /// Reveals a card over the page's sources through the popup controller, registering the
    /// template first.
    static void Open(PWPopupController& controller, const CardData& card, const MenuPageSources& sources,
                     std::function<void()> onComplete = {});

    /// The page's sources (Open writes them before Init).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    /// The reveal animation, while it plays.
    const TweenPtr& Reveal() const { return _reveal; }

    void Awake() override;
    /// Leaves the breadcrumb, fills the content, starts the reveal and reports the card.
    void Init(std::function<void()> onComplete) override;
    void OnDestroy() override;
    /// Claim and close both close through the popup controller and run the callback.
    void OnClaimButtonClicked();

private:
    int Copies() const;
    void Fill(int stars);
    void HideForReveal(bool firstCopy);
    void PlayReveal(bool firstCopy);

    MenuPageSources _sources;
    TweenPtr _reveal;
    Subscription _claimClicked;
    Subscription _closeClicked;
};

}  // namespace ringfort
