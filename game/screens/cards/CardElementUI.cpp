/*
 * Builds and paints one card view from a card record, a copy count and a few independent flags.
 * SetData stores the record and runs Refresh, which fills the texts, stars and picture and ends in
 * ApplyLook. The flag setters store their own flag and repaint only what depends on it, so they
 * can be called in any order relative to SetData. Presses go the other way: Awake forwards them to
 * the static hooks with this view as the argument.
 */
#include "game/screens/cards/CardElementUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/screens/cards/CardPicture.h"
#include "game/screens/cards/CardPictureView.h"
#include "game/screens/cards/CardStarRow.h"
#include "game/screens/widgets/ButtonLongPress.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr float LIP = 10.0f;
constexpr float CORNER = 22.0f;
// Multiplied into a colour, it darkens the three channels to 62% and leaves alpha as it is, so the
// lip reads as the shaded edge of the face.
constexpr Color LIP_SHADE{0.62f, 0.62f, 0.62f, 1.0f};
constexpr Color STAR_COLOUR = CardStarRow::STAR_COLOUR;
constexpr Color SELECTED_COLOUR = UiPalette::Cash;
constexpr Color EMPTY_FACE = UiPalette::BackgroundDeep;
constexpr Color LOCKED_FACE = UiPalette::Panel;
constexpr Color FILLED_FACE = UiPalette::PanelLight;

// Makes a bold one-line label that shrinks to fit its box, down to MIN_FITTED_FONT_SIZE, instead
// of wrapping.
Text& FittedText(Node& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position, float fontSize,
                 Color colour) {
    Text& text = UiFactory::Label(parent, name, "", anchor, size, position, fontSize, colour, true);
    text.AutoSize = true;
    text.Wrap = false;
    text.MinFontSize = UiFactory::MIN_FITTED_FONT_SIZE;
    return text;
}

Image& Icon(Node& parent, const std::string& name, IconId icon, Vec2 anchor, float side, Vec2 position, Color colour) {
    Image& image = UiFactory::Panel(parent, name, anchor, {side, side}, position, colour, 0.0f);
    image.Icon = icon;
    return image;
}

// A small round badge in the face's bottom-right corner (clear of the name) holding an icon.
Node& Badge(Node& face, const std::string& name, IconId icon, float side, Color colour) {
    // A corner radius of half the side turns the square into a circle. At side 40 its centre lies
    // 28 in from both edges and its radius is 20, which leaves a gap of 8.
    Image& badge =
        UiFactory::Panel(face, name, {1.0f, 0.0f}, {side, side}, {-side * 0.7f, side * 0.7f}, colour, side * 0.5f);
    Icon(badge.GetNode(), name + "Icon", icon, CENTRE, side * 0.7f, {}, UiPalette::BackgroundDeep);
    return badge.GetNode();
}

}  // namespace

CardElementUI& CardElementUI::Build(Node& parent, const std::string& name, Vec2 size) {
    // The lip is the view's own node and takes the presses; everything else hangs below the face
    // inside it.
    Image& lip = UiFactory::Panel(parent, name, CENTRE, size, {}, FILLED_FACE * LIP_SHADE, CORNER);
    lip.RaycastTarget = true;
    Node& node = lip.GetNode();
    node.AddComponent<Button>()->PressedScale = 0.97f;
    float faceHeight = size.y - LIP;
    // The face is LIP shorter than the lip and raised by half of that, so their top edges meet and
    // the lip shows only below. At height 280 the face is 270 high, centred 5 up, and 10 units of
    // lip stay visible.
    Image& face = UiFactory::Panel(node, "Content", CENTRE, {size.x, faceHeight}, {0.0f, LIP / 2}, FILLED_FACE, CORNER);
    Node& body = face.GetNode();
    // The view goes on last: it listens to the press components when it wakes.
    node.AddComponent<PressButtonUI>()->PressYValue = -LIP;
    node.AddComponent<ButtonLongPress>();
    auto* view = node.AddComponent<CardElementUI>();
    view->Lip = &lip;
    view->Face = &face;

    float width = size.x - 24.0f;
    view->NameText = &FittedText(body, "CardNameText", TOP, {width, faceHeight * 0.15f}, {0.0f, -faceHeight * 0.115f},
                                 size.x * 0.15f, UiPalette::Text);
    // The tighter of the two limits wins, so the picture fits both wide and tall cards. A 200 by
    // 280 view has a face 270 high: 124 from the width, 113.4 from the height, so the side is
    // 113.4.
    float pictureSide = std::min(size.x * 0.62f, faceHeight * 0.42f);
    view->Picture = &CardPictureView::Build(body, "CardImage", CENTRE, pictureSide, {0.0f, faceHeight * 0.07f});
    view->LockImage = &Icon(body, "CardLockImage", IconId::Lock, CENTRE, pictureSide * 0.55f,
                            {0.0f, faceHeight * 0.07f}, UiPalette::Text)
                           .GetNode();
    view->EmptyImage = &Icon(body, "CardEmptyImage", IconId::Plus, CENTRE, pictureSide * 0.5f, {},
                             UiPalette::TextMuted.WithAlpha(0.5f))
                            .GetNode();

    // No star is wider than an equal share of the text width for MAX_STARS stars.
    float starSide = std::min(faceHeight * 0.085f, width / MAX_STARS);
    view->Stars = CardStarRow::Build(body, "CardStar", BOTTOM, {0.0f, faceHeight * 0.27f}, starSide);

    view->CountText = &FittedText(body, "CardCountText", BOTTOM, {width, faceHeight * 0.13f},
                                  {0.0f, faceHeight * 0.12f}, size.x * 0.14f, UiPalette::Text);
    view->SelectedMarker = &Badge(body, "CardSelectedMarker", IconId::Check, size.x * 0.2f, SELECTED_COLOUR);

    // These calls bring the new parts in line with the default flags. The view then shows neither
    // the lock, which needs a record, nor the plus icon, which needs SetEmpty(true).
    view->SetData(nullptr, 0);
    view->SetSelected(false);
    view->SetLocked(false);
    return *view;
}

void CardElementUI::Awake() {
    _button = GetNode().GetComponent<Button>();
    if (auto* press = GetNode().GetComponent<ButtonLongPress>()) {
        // The hooks are shared by all views on the thread, so a listener hears every card and must
        // use the argument to tell which one was pressed.
        _shortPressed = press->ButtonShortPressed.Subscribe([this] { CardSelected.Raise(*this); });
        _longPressed = press->ButtonLongPressed.Subscribe([this] { CardLongPressed.Raise(*this); });
    }
}

// Keeps the pointer, not a copy, so the record must outlive its use here. A null record forces the
// count to 0, whatever was passed. The locked, empty and selected flags stay as they were.
void CardElementUI::SetData(const CardData* data, int count) {
    _data = data;
    _count = data ? count : 0;
    Card = data ? data->Card : CardEnum::None;
    Refresh();
}

void CardElementUI::Refresh() {
    if (!_data) {
        if (NameText) NameText->SetText("");
        if (CountText) CountText->SetText("");
        // Hidden here because the sprite of the previous card is still set; the branch for a real
        // card turns the picture on again.
        if (Picture) Picture->GetNode().SetActive(false);
        ShowStars(0);
        ApplyLook();
        return;
    }
    ShowStars(GameUtilities::GetCardStarCount(_count));
    if (NameText) NameText->SetText(_data->Title);
    if (CountText) {
        // A next count of -1 means there is no further star level, and the counter shows
        // MAXED_TEXT instead of a pair of numbers.
        int next = GameUtilities::GetNextLevelCardCount(_count);
        CountText->SetText(next == -1 ? std::string(MAXED_TEXT)
                                      : Methods::NotateInt(BigNumber(GameUtilities::GetLevelCardCount(_count)), 0) +
                                            "/" + Methods::NotateInt(BigNumber(next), 0));
    }
    if (Picture) {
        Picture->GetNode().SetActive(true);
        Picture->Sprite = _data->Sprite;
    }
    ApplyLook();
}

void CardElementUI::ShowStars(int count) {
    // The count is kept even while the view is empty and no stars are drawn, so SetEmpty(false)
    // can bring them back without the record being read again.
    _starCount = std::clamp(count, 0, MAX_STARS);
    CardStarRow::Show(Stars, _empty ? 0 : _starCount);
}

void CardElementUI::SetLocked(bool locked) {
    _locked = locked;
    ApplyLook();
}

// Only the node's visibility changes. Refresh goes on writing the text while it is hidden, so it
// is up to date when shown again.
void CardElementUI::EnableCardCount(bool enabled) {
    _countEnabled = enabled;
    if (CountText) CountText->GetNode().SetActive(enabled);
}

void CardElementUI::SetSelected(bool selected) {
    _selected = selected;
    // The marker needs both flags. A view selected while selection is off remembers it, and
    // EnableCardSelection(true) then shows the marker.
    if (SelectedMarker) SelectedMarker->SetActive(_selected && _selectionEnabled);
}

void CardElementUI::EnableCardSelection(bool enabled) {
    _selectionEnabled = enabled;
    SetSelected(_selected);
}

void CardElementUI::SetEmpty(bool empty) {
    _empty = empty;
    ShowStars(_starCount);
    ApplyLook();
}

void CardElementUI::SetInteractable(bool interactable) {
    // Looked up here as well, so the call also works before Awake has cached the button.
    if (!_button) _button = GetNode().GetComponent<Button>();
    if (_button) _button->Interactable = interactable;
}

bool CardElementUI::IsInteractable() const { return _button && _button->Interactable; }

void CardElementUI::ApplyLook() {
    // An empty slot is a dark hollow; a card not owned is dimmed under its lock; an owned card
    // shows its rarity on its edge and picture.
    Color rarity = _data ? CardPicture::RarityColour(_data->Rarity) : UiPalette::TextMuted;
    // Empty wins over locked, and locked over filled; a view with both flags set looks like an
    // empty slot.
    Color face = _empty ? EMPTY_FACE : _locked ? LOCKED_FACE : FILLED_FACE;
    if (Face) {
        Face->Colour = face;
        Face->OutlineWidth = _empty ? 3.0f : 0.0f;
        Face->OutlineColour = UiPalette::PanelLight;
    }
    // The rarity colour reaches the edge only when the view is neither empty nor locked. The shade
    // is applied in every case, so a channel of 0.5 becomes 0.31.
    if (Lip) Lip->Colour = (_empty || _locked ? face : rarity) * LIP_SHADE;
    if (Picture) Picture->Colour = _locked ? UiPalette::TextMuted.WithAlpha(0.35f) : rarity;
    if (NameText) NameText->Colour = _locked ? UiPalette::TextMuted : UiPalette::Text;
    for (Image* star : Stars) star->Colour = _locked ? UiPalette::TextMuted.WithAlpha(0.6f) : STAR_COLOUR;
    // The record is part of the test so that a view without a card shows no lock, even if
    // SetLocked(true) was called.
    if (LockImage) LockImage->SetActive(_locked && !_empty && _data);
    if (EmptyImage) EmptyImage->SetActive(_empty);
}

}  // namespace ringfort
