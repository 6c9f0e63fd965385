/*
 * Builds the popup that reveals a drawn card and plays its animation. Open registers Build as the
 * template and hands the controller a setup step that writes the card and the sources into the
 * popup. Init then works out the copies and stars, fills the texts and colours, puts the animated
 * parts into their hidden start state and starts the reveal. The drawn card must be in the user's
 * counts by then, as a count of 1 is what marks a first copy.
 */
#include "game/screens/cards/NewCardPopup.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/cards/CardPicture.h"
#include "game/screens/cards/CardPictureView.h"
#include "game/screens/cards/CardStarRow.h"
#include "game/screens/cards/CardValueText.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 PANEL_SIZE{900.0f, 1320.0f};
constexpr Vec2 CARD_SIZE{440.0f, 560.0f};
constexpr float CARD_Y = -570.0f;
// The "new" label sits between the rarity text and the card.
constexpr float NEW_LABEL_Y = -240.0f;
constexpr Vec2 CLAIM_SIZE{520.0f, 140.0f};

// Changes the alpha alone, so a rarity colour already set on the text is kept.
void SetAlpha(Text* text, float alpha) {
    if (text) text->Colour = text->Colour.WithAlpha(alpha);
}

}  // namespace

void NewCardPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<NewCardPopup>();
    Image& panel =
        UiFactory::Panel(root, "NewCardPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();

    // A square of side 440 with a corner radius of 220, which makes it a circle. Fill replaces the
    // accent colour with the card's rarity colour.
    popup->Glow = &UiFactory::Panel(body, "NewCardGlow", TOP, {CARD_SIZE.x, CARD_SIZE.x}, {0.0f, CARD_Y},
                                    UiPalette::Accent.WithAlpha(0.25f), CARD_SIZE.x / 2);
    Node* card = body.CreateChild("NewCardCard");
    card->AddComponent<RectTransform>()->SetAnchor(TOP, CARD_SIZE, {0.0f, CARD_Y});
    // One group over the whole card, so a single alpha fades the face, title, picture and stars
    // together.
    popup->CardGroup = card->AddComponent<CanvasGroup>();
    // Must stay the first child of the card node, because Fill finds the face by that position to
    // colour its outline.
    Image& face =
        UiFactory::Panel(*card, "NewCardFace", CENTRE, CARD_SIZE, {}, UiPalette::PanelLight, UiPalette::CornerRadius);
    face.OutlineWidth = 6.0f;
    Node& cardBody = face.GetNode();
    popup->TitleText = &UiFactory::Label(cardBody, "NewCardTitleText", "", TOP, {CARD_SIZE.x - 40.0f, 90.0f},
                                         {0.0f, -70.0f}, UiPalette::HeadingSize, UiPalette::Text, true);
    popup->TitleText->AutoSize = true;
    popup->TitleText->Wrap = false;
    popup->Picture = &CardPictureView::Build(cardBody, "NewCardImage", CENTRE, 260.0f, {0.0f, 10.0f});
    popup->Stars = CardStarRow::Build(cardBody, "NewCardStars", {0.5f, 0.0f}, {0.0f, 80.0f}, 52.0f);

    // Built at the end of its rise; HideForReveal moves it 30 lower, to RarityTextStartY, before
    // the animation.
    popup->RarityText = &UiFactory::Label(body, "NewCardRarityText", "", TOP, {500.0f, 70.0f}, {0.0f, RarityTextEndY},
                                          UiPalette::HeadingSize, UiPalette::Text, true);
    popup->RarityText->AutoSize = true;
    popup->NewText = &UiFactory::Label(body, "NewCardNewText", NEW_TEXT, TOP, {240.0f, 60.0f}, {0.0f, NEW_LABEL_Y},
                                       UiPalette::BodySize, NEW_LABEL_COLOUR, true);
    popup->NewText->Shadow = true;
    // Placed from the card's lower edge: -570 - 560 / 2 - 110 = -960, which is 110 below the edge
    // at -850. It follows when CARD_Y or CARD_SIZE changes.
    popup->DescriptionText =
        &UiFactory::Label(body, "NewCardDescriptionText", "", TOP, {760.0f, 150.0f},
                          {0.0f, CARD_Y - CARD_SIZE.y / 2 - 110.0f}, UiPalette::BodySize, UiPalette::Text);
    popup->DescriptionText->AutoSize = true;
    popup->DescriptionText->MinFontSize = 24.0f;
    PressButtonUI& claim = PressButtonUI::Build(body, "NewCardClaimButton", "CLAIM", {0.5f, 0.0f}, CLAIM_SIZE,
                                                {0.0f, 120.0f}, UiPalette::Accent, UiPalette::ButtonText);
    popup->ClaimButton = claim.GetNode().GetComponent<Button>();
    popup->CloseButton = &UiFactory::IconButton(body, "NewCardCloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f,
                                                {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);
}

void NewCardPopup::Register(PopupController& controller) {
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &NewCardPopup::Build);
}

void NewCardPopup::Open(PWPopupController& controller, const CardData& card, const MenuPageSources& sources,
                        std::function<void()> onComplete) {
    Register(controller);
    // The setup holds card by reference and copies it into the popup when it runs, so the record
    // must still exist at that moment. The sources are captured by value.
    controller.ShowPopup<NewCardPopup>(
        TEMPLATE_NAME,
        [&card, sources](NewCardPopup& popup) {
            popup.Card = card;
            popup.SetSources(sources);
        },
        std::move(onComplete));
}

void NewCardPopup::Awake() {
    if (ClaimButton) _claimClicked = ClaimButton->OnClick.Subscribe([this] { OnClaimButtonClicked(); });
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnClaimButtonClicked(); });
}

// The reveal is stopped before the base class cleans up, because its tweens and its callback refer
// to this popup's nodes.
void NewCardPopup::OnDestroy() {
    if (_reveal) _reveal->Kill();
    _reveal.reset();
    Popup::OnDestroy();
}

// Looks the card up by its enum name, the key of CardCounts. No user source, no user or no entry
// all count as 0 copies.
int NewCardPopup::Copies() const {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user) return 0;
    auto entry = user->CardCounts.find(std::string(EnumName(Card.Card)));
    return entry == user->CardCounts.end() ? 0 : entry->second;
}

// The order matters. Fill writes the rarity text's whole colour, alpha included, so HideForReveal
// has to come after it or the text would show too early. PlayReveal comes after both, since its
// tweens start from the hidden state. The callback is only stored here.
void NewCardPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
    int copies = Copies();
    int stars = GameUtilities::GetCardStarCount(copies);
    Fill(stars);
    bool firstCopy = copies == 1;
    HideForReveal(firstCopy);
    PlayReveal(firstCopy);
    if (_sources.ByteBrew) _sources.ByteBrew->SendCardObtainedEvent(std::string(EnumName(Card.Card)), copies, stars);
}

// One rarity colour ties the popup together: it goes to the rarity text, the picture, the face's
// outline and, at alpha 0.3, the glow.
void NewCardPopup::Fill(int stars) {
    Color rarity = CardPicture::RarityColour(Card.Rarity);
    if (RarityText) {
        RarityText->SetText(std::string(EnumName(Card.Rarity)));
        RarityText->Colour = rarity;
    }
    if (DescriptionText) DescriptionText->SetText(CardValueText::Description(Card, stars));
    if (TitleText) TitleText->SetText(Card.Title);
    if (Picture) {
        Picture->Sprite = Card.Sprite;
        Picture->Colour = rarity;
    }
    if (auto* face = CardGroup ? CardGroup->GetNode().Children().front()->GetComponent<Image>() : nullptr)
        face->OutlineColour = rarity;
    if (Glow) Glow->Colour = rarity.WithAlpha(0.3f);
    CardStarRow::Show(Stars, stars);
}

// Sets the state the reveal starts from: texts and card transparent, rarity text lowered, claim
// button off. On later copies the "new" label is switched off entirely, and PlayReveal adds no
// fade for it.
void NewCardPopup::HideForReveal(bool firstCopy) {
    SetAlpha(RarityText, 0.0f);
    SetAlpha(DescriptionText, 0.0f);
    SetAlpha(NewText, 0.0f);
    if (NewText) NewText->GetNode().SetActive(firstCopy);
    if (CardGroup) CardGroup->Alpha = 0.0f;
    if (RarityText) RarityText->GetNode().GetComponent<RectTransform>()->AnchoredPosition.y = RarityTextStartY;
    if (ClaimButton) {
        // Hidden as well as shrunk, so nothing of it shows before it grows.
        ClaimButton->GetNode().SetLocalScale({0.0f, 0.0f});
        ClaimButton->GetNode().SetActive(false);
    }
}

// Append opens a new step and Join runs a tween alongside the step just opened. The steps are card
// with glow, rarity with the label, description, and claim button. A reveal already running is
// killed first, so that two never drive the same nodes.
void NewCardPopup::PlayReveal(bool firstCopy) {
    if (!Glow || !CardGroup || !RarityText || !DescriptionText || !ClaimButton) return;
    if (_reveal) _reveal->Kill();
    SequencePtr reveal = Sequence::Create();
    TweenPtr glow = NodeTweens::Scale(Glow->GetNode(), GLOW_SCALE, GLOW_DURATION);
    // Two yoyo loops grow the glow to 1.8 and bring it back to its own size, taking 2 * 0.35 = 0.7
    // seconds.
    glow->SetLoops(2, LoopType::Yoyo);
    reveal->Append(UiTweens::Fade(*CardGroup, 1.0f, CARD_FADE_DURATION)).Join(glow);
    TweenPtr pulse = NodeTweens::Scale(RarityText->GetNode(), RARITY_PULSE_SCALE, RARITY_PULSE_DURATION);
    // The pulse shrinks to 0.8 and returns in 2 * 0.1 = 0.2 seconds, as long as the rise it
    // accompanies.
    pulse->SetLoops(2, LoopType::Yoyo);
    reveal->Append(UiTweens::Fade(*RarityText, 1.0f, RARITY_FADE_DURATION))
        .Join(UiTweens::AnchorPositionY(*RarityText->GetNode().GetComponent<RectTransform>(), RarityTextEndY,
                                        RARITY_MOVE_DURATION))
        .Join(pulse);
    // Joined before the description is appended, so the label appears together with the rarity
    // text.
    if (firstCopy && NewText) reveal->Join(UiTweens::Fade(*NewText, 1.0f, RARITY_FADE_DURATION));
    reveal->Append(UiTweens::Fade(*DescriptionText, 1.0f, DESCRIPTION_FADE_DURATION));
    TweenPtr claim = NodeTweens::Scale(ClaimButton->GetNode(), 1.0f, CLAIM_GROW_DURATION);
    // OutBack overshoots the full size a little before settling, which gives the button its
    // spring.
    claim->SetEase(Ease::OutBack);
    Node* claimNode = &ClaimButton->GetNode();
    // HideForReveal left the node inactive at scale 0, so it is switched on just before the
    // growing step.
    reveal->AppendCallback([claimNode] { claimNode->SetActive(true); });
    reveal->Append(claim);
    reveal->SetOwner(&GetNode());
    _reveal = reveal;
}

void NewCardPopup::OnClaimButtonClicked() { Close(); }

}  // namespace ringfort
