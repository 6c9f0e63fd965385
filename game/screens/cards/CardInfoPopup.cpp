/*
 * Builds and fills the popup that shows one card in detail, with a table of its value at each star
 * level. Open stores the card and the sources on the popup, and Init then reads the record and the
 * player's copies through them. The copies give the star count, which drives the star row, the
 * description and the highlighted table row. The content is written once per opening and does not
 * follow later changes to the profile.
 */
#include "game/screens/cards/CardInfoPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/cards/CardElementUI.h"
#include "game/screens/cards/CardPicture.h"
#include "game/screens/cards/CardPictureView.h"
#include "game/screens/cards/CardStarRow.h"
#include "game/screens/cards/CardValueText.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 PANEL_SIZE{920.0f, 1500.0f};
constexpr float TEXT_WIDTH = 780.0f;
constexpr float ROW_HEIGHT = 76.0f;
// Offset of the table's top edge from the top of the panel; Build derives the table's centre from
// it.
constexpr float TABLE_TOP = -880.0f;

// Adds a centred label under the panel's top edge, y being the offset of its centre. The text
// shrinks to fit its box, so a long one does not spill into the line below.
Text& Line(Node& body, const std::string& name, float y, float height, float size, Color colour, bool bold) {
    Text& text = UiFactory::Label(body, name, "", TOP, {TEXT_WIDTH, height}, {0.0f, y}, size, colour, bold);
    text.AutoSize = true;
    text.MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    return text;
}

}  // namespace

void CardInfoPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<CardInfoPopup>();
    Image& panel =
        UiFactory::Panel(root, "CardInfoPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    popup->CloseButton = &UiFactory::IconButton(body, "CardInfoCloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f,
                                                {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);
    popup->RarityText = &Line(body, "CardInfoRarityText", -80.0f, 60.0f, UiPalette::BodySize, UiPalette::Text, true);
    // Narrower than TEXT_WIDTH to stay clear of the close button, whose left edge is 320 right of
    // the panel's centre. This line reaches 280 and the title 300, while the full 780 would reach
    // 390.
    popup->RarityText->GetNode().GetComponent<RectTransform>()->SizeDelta.x = 560.0f;
    popup->TitleText = &Line(body, "CardInfoTitleText", -165.0f, 100.0f, UiPalette::HeadingSize, UiPalette::Text, true);
    popup->TitleText->Wrap = false;
    popup->TitleText->GetNode().GetComponent<RectTransform>()->SizeDelta.x = 600.0f;
    Image& frame = UiFactory::Panel(body, "CardInfoPictureFrame", TOP, {300.0f, 300.0f}, {0.0f, -385.0f},
                                    UiPalette::PanelLight, UiPalette::CornerRadius);
    popup->Picture = &CardPictureView::Build(frame.GetNode(), "CardInfoImage", CENTRE, 240.0f, {});
    popup->Stars = CardStarRow::Build(body, "CardInfoStars", TOP, {0.0f, -575.0f}, 56.0f);
    popup->CountText =
        &Line(body, "CardInfoCountText", -645.0f, 56.0f, UiPalette::SmallSize, UiPalette::TextMuted, true);
    popup->DescriptionText =
        &Line(body, "CardInfoDescriptionText", -755.0f, 130.0f, UiPalette::BodySize, UiPalette::Text, false);
    // One row per star level plus 12 units of padding at the top and bottom. The position is that
    // of the centre, so half the height is taken off TABLE_TOP.
    Image& table = UiFactory::Panel(
        body, "CardInfoLevels", TOP, {TEXT_WIDTH, ROW_HEIGHT * CardElementUI::MAX_STARS + 24.0f},
        {0.0f, TABLE_TOP - (ROW_HEIGHT * CardElementUI::MAX_STARS + 24.0f) / 2}, UiPalette::PanelLight, 24.0f);
    for (int i = 0; i < CardElementUI::MAX_STARS; ++i) {
        // Centre of the row, measured down from the table's top: -50 for the first row, -126 for
        // the second.
        float y = -12.0f - ROW_HEIGHT * (i + 0.5f);
        std::string row = std::to_string(i + 1);
        // A box 300 wide centred 190 from the edge starts 40 in from it. The value label mirrors
        // this on the right, and the alignments push the two texts to the outer sides.
        Text& level = UiFactory::Label(table.GetNode(), "CardInfoLevelText" + row, "", {0.0f, 1.0f},
                                       {300.0f, ROW_HEIGHT}, {190.0f, y}, UiPalette::BodySize, ROW_COLOUR, true);
        level.AlignH = TextAlignH::Left;
        level.IconSet = {IconId::Star};
        Text& value = UiFactory::Label(table.GetNode(), "CardInfoValueText" + row, "", {1.0f, 1.0f},
                                       {300.0f, ROW_HEIGHT}, {-190.0f, y}, UiPalette::BodySize, ROW_COLOUR, true);
        value.AlignH = TextAlignH::Right;
        // Both lists grow together, so index i in each belongs to star level i + 1; FillTable
        // relies on this.
        popup->LevelTexts.push_back(&level);
        popup->ValueTexts.push_back(&value);
    }
}

void CardInfoPopup::Register(PopupController& controller) {
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &CardInfoPopup::Build);
}

// The type is written with its namespace because the class has a member called CardEnum, which
// hides the type's name in here.
void CardInfoPopup::Open(PWPopupController& controller, ringfort::CardEnum card, const MenuPageSources& sources,
                         std::function<void()> onComplete) {
    Register(controller);
    controller.ShowPopup<CardInfoPopup>(
        TEMPLATE_NAME,
        [card, sources](CardInfoPopup& popup) {
            // Must be set before Init runs, because Init looks up the record and the copies by
            // this card.
            popup.CardEnum = card;
            popup.SetSources(sources);
        },
        std::move(onComplete));
}

void CardInfoPopup::Awake() {
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

int CardInfoPopup::Copies() const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return 0;
    // Counts are keyed by the card's enum name. Using find leaves the profile untouched for a card
    // with no entry, which counts as 0 copies, as does a missing user.
    auto entry = user->CardCounts.find(std::string(EnumName(CardEnum)));
    return entry == user->CardCounts.end() ? 0 : entry->second;
}

void CardInfoPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    // Stored before the record is looked up, so closing still has its callback when there is no
    // record and the content is left unfilled.
    Callback = std::move(onComplete);
    const CardData* data = _sources.Resources ? _sources.Resources->GetCardData(CardEnum) : nullptr;
    if (!data) return;
    int copies = Copies();
    int stars = GameUtilities::GetCardStarCount(copies);
    Color rarity = CardPicture::RarityColour(data->Rarity);
    if (RarityText) {
        RarityText->SetText(std::string(EnumName(data->Rarity)));
        RarityText->Colour = rarity;
    }
    if (TitleText) TitleText->SetText(data->Title);
    CardStarRow::Show(Stars, stars);
    if (CountText) CountText->SetText("Copies: " + Methods::NotateInt(BigNumber(copies), 0));
    if (Picture) {
        Picture->Sprite = data->Sprite;
        Picture->Colour = rarity;
    }
    // The description is worded for the stars held now, whereas the table below lists the values
    // of all levels.
    if (DescriptionText) DescriptionText->SetText(CardValueText::Description(*data, stars));
    FillTable(*data, stars);
}

void CardInfoPopup::FillTable(const CardData& data, int stars) {
    // Stops at the shorter list, so a popup whose table was not built is simply skipped.
    for (int i = 0; i < static_cast<int>(LevelTexts.size()) && i < static_cast<int>(ValueTexts.size()); ++i) {
        // Rows start at star 1: with 3 stars the row at index 2 is highlighted, and with 0 stars
        // none is.
        bool current = i + 1 == stars;
        // The sprite tag draws the first icon of the label's IconSet, which Build set to the star.
        LevelTexts[i]->SetText(std::to_string(i + 1) + " <sprite=0>");
        LevelTexts[i]->Colour = current ? GameUtilities::WhiteColor : ROW_COLOUR;
        ValueTexts[i]->SetText(CardValueText::Value(data, i + 1, TABLE_FRACTIONS));
        ValueTexts[i]->Colour = current ? CURRENT_VALUE_COLOUR : ROW_COLOUR;
    }
}

void CardInfoPopup::OnCloseButtonClicked() { Close(); }

}  // namespace ringfort
