#pragma once

#include "engine/core/Subscription.h"
#include "game/rules/records/CardData.h"
#include "game/screens/menu/MenuPageSources.h"
#include "game/screens/widgets/Popup.h"

#include <functional>
#include <vector>

namespace ringfort {

class CardPictureView;
class Button;
class Image;
class Node;
class PopupController;
class PWPopupController;
class Text;

/// Details of one card the player owns: picture, title, rarity, stars, copies held, the
/// description with the current value, and the value at each of the seven star levels.
class CardInfoPopup : public Popup {
public:
    /// Name of the popup's template.
    static constexpr const char* TEMPLATE_NAME = "CardInfoPopup";
    /// The crash reporter's log line written when the popup opens.
    static constexpr const char* OPENED_BREADCRUMB = "CardInfoPopup Opened";
    /// Decimals of the values in the level table.
    static constexpr int TABLE_FRACTIONS = 2;
    /// Level and value texts of the rows other than the current star level.
    static constexpr Color ROW_COLOUR{171.0f / 255.0f, 171.0f / 255.0f, 171.0f / 255.0f, 1.0f};
    /// Value text of the current star level's row.
    static constexpr Color CURRENT_VALUE_COLOUR{37.0f / 255.0f, 242.0f / 255.0f, 1.0f, 1.0f};

    /// The card shown (written by the opener before Init).
    ringfort::CardEnum CardEnum = ringfort::CardEnum::None;

    Text* RarityText = nullptr;
    Text* TitleText = nullptr;
    CardPictureView* Picture = nullptr;
    std::vector<Image*> Stars;
    Text* CountText = nullptr;
    Text* DescriptionText = nullptr;
    /// One per star level 1 to 7.
    std::vector<Text*> LevelTexts;
    std::vector<Text*> ValueTexts;
    Button* CloseButton = nullptr;

    /// Builds the popup's nodes into root (the template).
    static void Build(Node& root);
    /// Registers the template with a popup controller unless it has one already.
    static void Register(PopupController& controller);
    /// Opens the popup about a card over the page's sources through the popup controller,
    /// registering the template first.
    static void Open(PWPopupController& controller, ringfort::CardEnum card, const MenuPageSources& sources,
                     std::function<void()> onComplete = {});

    /// The page's sources (Open writes them before Init).
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }

    void Awake() override;
    /// Leaves the breadcrumb, stores the callback and fills the content from CardEnum.
    void Init(std::function<void()> onComplete) override;
    /// Closes through the popup controller and runs the callback.
    void OnCloseButtonClicked();

private:
    int Copies() const;
    void FillTable(const CardData& data, int stars);

    MenuPageSources _sources;
    Subscription _closeClicked;
};

}  // namespace ringfort
