/*
 * Builds the menu's cards page and keeps its views in step with the player's profile, which holds
 * all the lasting state: copies per card, one entry per slot and the unlocked slot count. Build
 * makes the nodes, Awake subscribes to taps, buttons and tabs, and Init fills the slots and the
 * collection. After that each tap or purchase changes the profile first and then redraws just the
 * views it touched. The handlers check that a profile exists, while the private helpers that
 * dereference it rely on that check. SelectedCards must stay as long as the unlocked slot count,
 * because slot views index it directly.
 */
#include "game/screens/cards/CardPageUI.h"

#include "engine/core/Node.h"
#include "engine/render/IconId.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/cards/CardElementUI.h"
#include "game/screens/cards/CardGridLayout.h"
#include "game/screens/cards/CardHelpPopup.h"
#include "game/screens/cards/CardInfoPopup.h"
#include "game/screens/cards/NewCardPopup.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/menu/TabBarUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr float MARGIN = 24.0f;
constexpr float SPACING = 18.0f;
// Comes to 1032, which both grids fit: five slots take 5 * 190 + 4 * 16 = 1014 and four cards take
// 4 * 240 + 3 * 16 = 1008. Check these sums again when a size or column count changes.
constexpr float ROW_WIDTH = 1080.0f - 2 * MARGIN;
constexpr int SLOT_COLUMNS = 5;
constexpr Vec2 SLOT_SIZE{190.0f, 250.0f};
constexpr int COLLECTION_COLUMNS = 4;
constexpr Vec2 CARD_SIZE{240.0f, 320.0f};
constexpr float GRID_SPACING = 16.0f;
constexpr float HEADER_HEIGHT = 80.0f;
constexpr Vec2 NEW_CARD_SIZE{720.0f, 150.0f};

std::string Number(int value) { return Methods::NotateInt(BigNumber(value), 0); }

// This name is the key in CardCounts and the text stored in SelectedCards, so lookups in both must
// go through it.
std::string CardName(CardEnum card) { return std::string(EnumName(card)); }

// A row of the page: a titled strip with an optional text on its right.
Text& Header(Node& content, const std::string& name, const std::string& title) {
    Node* row = content.CreateChild(name);
    row->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {ROW_WIDTH, HEADER_HEIGHT});
    // The offset is half the label's width, which puts its left edge on the row's left edge; the
    // value text below mirrors this on the right.
    Text& heading = UiFactory::Label(*row, name + "Title", title, {0.0f, 0.5f}, {600.0f, HEADER_HEIGHT}, {300.0f, 0.0f},
                                     UiPalette::BodySize, UiPalette::TextMuted, true);
    heading.AlignH = TextAlignH::Left;
    Text& side = UiFactory::Label(*row, name + "Value", "", {1.0f, 0.5f}, {360.0f, HEADER_HEIGHT}, {-180.0f, 0.0f},
                                  UiPalette::BodySize, UiPalette::Text, true);
    side.AlignH = TextAlignH::Right;
    return side;
}

// Returns an empty grid, one cell high to begin with. Whoever adds or hides cells has to call
// ApplyLayout afterwards.
CardGridLayout& Grid(Node& content, const std::string& name, int columns, Vec2 cell) {
    Node* node = content.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {ROW_WIDTH, cell.y});
    auto* grid = node->AddComponent<CardGridLayout>();
    grid->Columns = columns;
    grid->CellSize = cell;
    grid->Spacing = GRID_SPACING;
    return *grid;
}

// The new-slot button: a cell of the slot row with a plus over its gem price.
PressButtonUI& NewSlotCell(Node& grid) {
    PressButtonUI& press = PressButtonUI::Build(grid, "NewSlotButton", "", {0.5f, 0.5f}, SLOT_SIZE, {}, UiPalette::Gem,
                                                UiPalette::ButtonText);
    // Relies on the press button's structure: its first child is the face, and the face's first
    // child is the label. The plus is added after the label, so front() still finds the label,
    // both here and in Build.
    Node& face = *press.GetNode().Children().front();
    Image& plus =
        UiFactory::Panel(face, "NewSlotPlus", {0.5f, 0.5f}, {90.0f, 90.0f}, {0.0f, 30.0f}, UiPalette::ButtonText, 0.0f);
    plus.Icon = IconId::Plus;
    auto* price = face.Children().front()->GetComponent<RectTransform>();
    price->SetAnchor({0.5f, 0.0f}, {SLOT_SIZE.x - 24.0f, 60.0f}, {0.0f, 50.0f});
    return press;
}

}  // namespace

// Sets the button pointers that Awake needs: a button still null when Awake runs gets no click
// subscription.
CardPageUI& CardPageUI::Build(Node& parent, const MenuPageSources& sources) {
    Node* node = parent.CreateChild("CardPageUI");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* page = node->AddComponent<CardPageUI>();
    page->_sources = sources;
    page->ScrollRect = &UiFactory::VerticalScrollList(*node, "CardScrollView", "CardContent", SPACING,
                                                      {MARGIN, MARGIN, MARGIN, MARGIN * 2});
    Node* content = &page->ScrollRect->Content->GetNode();

    page->ActiveCounterText = &Header(*content, "CardSlotsHeader", "ACTIVE CARDS");
    page->ActiveCounterText->GetNode().SetName("ActiveCounterText");
    page->SlotGrid = &Grid(*content, "CardSlots", SLOT_COLUMNS, SLOT_SIZE);
    // The button is a child of the slot grid itself, so it takes up a cell just as a slot does.
    PressButtonUI& newSlot = NewSlotCell(page->SlotGrid->GetNode());
    page->NewSlotButton = newSlot.GetNode().GetComponent<Button>();
    page->NewSlotPriceText = newSlot.GetNode().Children().front()->Children().front()->GetComponent<Text>();
    page->NewSlotPriceText->GetNode().SetName("NewSlotPriceText");
    page->NewSlotPriceText->IconSet = {IconId::Gem};

    PressButtonUI& newCard =
        PressButtonUI::Build(*content, "NewCardButton", "DRAW A CARD  " + Number(NEW_CARD_PRICE) + "<sprite=0>",
                             {0.5f, 0.5f}, NEW_CARD_SIZE, {}, UiPalette::Gem, UiPalette::ButtonText);
    newCard.GetNode().Children().front()->Children().front()->GetComponent<Text>()->IconSet = {IconId::Gem};
    page->NewCardButton = newCard.GetNode().GetComponent<Button>();

    Header(*content, "CardCollectionHeader", "COLLECTION");
    page->CollectionGrid = &Grid(*content, "CardCollection", COLLECTION_COLUMNS, CARD_SIZE);
    return *page;
}

void CardPageUI::Awake() {
    // Both card events are static and shared by all card views, so one subscription serves slots
    // and collection alike, and the handlers tell them apart by IsSlot.
    _cardSelected = CardElementUI::CardSelected.Subscribe([this](CardElementUI& view) { OnCardSelected(view); });
    _cardLongPressed =
        CardElementUI::CardLongPressed.Subscribe([this](CardElementUI& view) { OnCardLongPressed(view); });
    if (NewCardButton) _newCardClicked = NewCardButton->OnClick.Subscribe([this] { OnNewCardButtonClicked(); });
    if (NewSlotButton) _newSlotClicked = NewSlotButton->OnClick.Subscribe([this] { OnUnlockNewSlotButtonClicked(); });
    _tabSelected = TabBarUI::OnTabBarSelected.Subscribe([this](int page) {
        if (page == static_cast<int>(PagesEnum::CardsPage)) OnPageShown();
    });
}

// The flag keeps the page from being filled twice when the menu has already called Init. With no
// menu instance the page waits for an outside call.
void CardPageUI::Start() {
    if (!_initialized && MenuSceneController::Instance) Init(*MenuSceneController::Instance);
}

// The handlers capture this, and the card and tab events are static and can outlive the page, so
// the subscriptions must end here.
void CardPageUI::OnDestroy() {
    _cardSelected.Reset();
    _cardLongPressed.Reset();
    _newCardClicked.Reset();
    _newSlotClicked.Reset();
    _tabSelected.Reset();
}

// This only reads IsCardsPageUnlocked, so the help popup comes back at each showing until the flag
// is set elsewhere.
void CardPageUI::OnPageShown() {
    User* user = Profile();
    if (!user || user->IsCardsPageUnlocked || !_sources.Popups || _sources.Popups->IsPopupActive()) return;
    CardHelpPopup::Open(*_sources.Popups, _sources);
}

void CardPageUI::Init(MenuSceneController& menuSceneController) {
    _initialized = true;
    // An economy supplied through Build or SetSources takes precedence over the menu's.
    if (!_sources.Economy) _sources.Economy = menuSceneController.EconomyController;
    if (!Profile()) return;
    // Must come first: the collection takes its selected marks from SelectedCards, and ShowSlot
    // indexes that list without checking its length.
    MatchSlotsToUnlockedCount();
    BuildCollection();
    BuildSlots();
    UpdateCounter();
    UpdateButtons();
}

User* CardPageUI::Profile() const { return _sources.Users ? _sources.Users->GetUser() : nullptr; }

const CardData* CardPageUI::Data(CardEnum card) const {
    return _sources.Resources ? _sources.Resources->GetCardData(card) : nullptr;
}

int CardPageUI::Copies(CardEnum card) const {
    const User* user = Profile();
    if (!user) return 0;
    auto entry = user->CardCounts.find(CardName(card));
    return entry == user->CardCounts.end() ? 0 : entry->second;
}

// Ownership is the presence of an entry, whatever its count, so an entry holding 0 copies still
// counts as owned.
bool CardPageUI::IsOwned(CardEnum card) const {
    const User* user = Profile();
    return user && card != CardEnum::None && user->CardCounts.contains(CardName(card));
}

// Gives the index of the first slot holding the card, or -1. None is turned away early so that it
// cannot be matched with an empty slot's text.
int CardPageUI::SlotOf(CardEnum card) const {
    const User* user = Profile();
    if (!user || card == CardEnum::None) return -1;
    const auto& selected = user->SelectedCards;
    auto found = std::find(selected.begin(), selected.end(), CardName(card));
    return found == selected.end() ? -1 : static_cast<int>(found - selected.begin());
}

void CardPageUI::MatchSlotsToUnlockedCount() {
    // One entry per unlocked slot: a short list (an old or damaged save) gains empty slots, and
    // entries past the unlocked slots would count in battle without being shown, so they go.
    User& user = *Profile();
    user.UnlockedSlotCount = std::max(1, user.UnlockedSlotCount);
    // With 3 unlocked slots, a list of one card becomes that card and two empty entries, while a
    // list of five loses its last two.
    user.SelectedCards.resize(static_cast<std::size_t>(user.UnlockedSlotCount), EMPTY_SLOT);
}

void CardPageUI::BuildCollection() {
    if (!CollectionGrid) return;
    // The old views go first, so a second Init replaces the collection instead of doubling it.
    for (CardElementUI* view : CollectionViews) view->GetNode().Destroy();
    CollectionViews.clear();
    for (int id = 0; id < static_cast<int>(CardEnum::MaxCardCount); ++id) {
        auto card = static_cast<CardEnum>(id);
        const CardData* data = Data(card);
        // A card without data gets no view, which is why CollectionView can return null for a
        // valid card.
        if (!data) continue;
        CardElementUI& view = CardElementUI::Build(CollectionGrid->GetNode(), "Card" + CardName(card), CARD_SIZE);
        view.EnableCardSelection(true);
        // RefreshCollectionView reads the card and its data back from the view, so they have to be
        // set before it runs.
        view.SetData(data, Copies(card));
        RefreshCollectionView(view);
        CollectionViews.push_back(&view);
    }
    CollectionGrid->ApplyLayout();
}

void CardPageUI::RefreshCollectionView(CardElementUI& view) {
    bool owned = IsOwned(view.Card);
    view.SetData(view.Data(), Copies(view.Card));
    view.SetLocked(!owned);
    view.EnableCardCount(owned);
    view.SetSelected(SlotOf(view.Card) >= 0);
    // Cards not owned stay interactable as well; the tap and long-press handlers do the ownership
    // check.
    view.SetInteractable(true);
}

void CardPageUI::BuildSlots() {
    for (CardElementUI* view : SlotViews) {
        view->GetNode().SetActive(false);
        view->GetNode().Destroy();
    }
    SlotViews.clear();
    // AddSlotView appends, so going up from 0 is what makes SlotViews[i] the view of slot i.
    for (int i = 0; i < Profile()->UnlockedSlotCount; ++i) AddSlotView(i);
}

// The index must equal the current number of slot views, and the profile must already have an
// entry for it.
CardElementUI& CardPageUI::AddSlotView(int index) {
    CardElementUI& view = CardElementUI::Build(SlotGrid->GetNode(), "CardSlot" + std::to_string(index), SLOT_SIZE);
    view.IsSlot = true;
    view.SlotIndex = index;
    view.EnableCardCount(false);
    view.EnableCardSelection(false);
    SlotViews.push_back(&view);
    // A new view is added behind the button, so the button is moved to the end again to stay after
    // the last slot.
    if (NewSlotButton) NewSlotButton->GetNode().SetAsLastSibling();
    ShowSlot(index);
    SlotGrid->ApplyLayout();
    return view;
}

// Redraws one slot from its profile entry, going from stored name to card to data. If any of these
// steps finds nothing, the slot is shown empty and cannot be tapped.
void CardPageUI::ShowSlot(int index) {
    if (index < 0 || index >= static_cast<int>(SlotViews.size())) return;
    CardElementUI& view = *SlotViews[index];
    const std::string& entry = Profile()->SelectedCards[index];
    CardEnum card = _sources.Resources ? _sources.Resources->GetCardEnum(entry) : CardEnum::None;
    const CardData* data = card == CardEnum::None ? nullptr : Data(card);
    view.SetData(data, Copies(card));
    view.SetEmpty(!data);
    view.SetInteractable(data != nullptr);
}

// Empties the slot in place, so cards in later slots keep their positions. The collection view's
// selected mark is left to the caller.
void CardPageUI::RemoveFromSlot(int index) {
    User& user = *Profile();
    if (index < 0 || index >= static_cast<int>(user.SelectedCards.size())) return;
    user.SelectedCards[index] = EMPTY_SLOT;
    ShowSlot(index);
    UpdateCounter();
}

void CardPageUI::UpdateCounter() {
    const User& user = *Profile();
    // Counts entries that differ from the empty text, so two cards in three slots read "2/3".
    int active = static_cast<int>(std::count_if(user.SelectedCards.begin(), user.SelectedCards.end(),
                                                [](const std::string& entry) { return entry != EMPTY_SLOT; }));
    if (ActiveCounterText) ActiveCounterText->SetText(Number(active) + "/" + Number(user.UnlockedSlotCount));
}

void CardPageUI::UpdateButtons() {
    const User& user = *Profile();
    if (NewSlotButton) NewSlotButton->GetNode().SetActive(user.UnlockedSlotCount <= LAST_SLOT_PURCHASE_AT);
    if (NewSlotPriceText)
        NewSlotPriceText->SetText(Number(GameUtilities::GetNewCardSlotCost(user.UnlockedSlotCount)) + "<sprite=0>");
    // The draw here is only a probe and its card is thrown away: None means nothing is left to
    // draw, and the button hides. A click makes its own draw.
    if (NewCardButton)
        NewCardButton->GetNode().SetActive(GameUtilities::GetRandomNewCard(user.CardCounts) != CardEnum::None);
    // Runs after SetActive because the new-slot button is one of the cells being laid out.
    if (SlotGrid) SlotGrid->ApplyLayout();
}

CardElementUI* CardPageUI::CollectionView(CardEnum card) const {
    for (CardElementUI* view : CollectionViews)
        if (view->Card == card) return view;
    return nullptr;
}

void CardPageUI::OnCardSelected(CardElementUI& view) {
    User* user = Profile();
    if (!user || view.Card == CardEnum::None) return;
    if (view.IsSlot) {
        // The mark is cleared while view.Card still names the card, since RemoveFromSlot refills
        // this same view with no data.
        if (CardElementUI* shown = CollectionView(view.Card)) shown->SetSelected(false);
        RemoveFromSlot(view.SlotIndex);
        return;
    }
    int slot = SlotOf(view.Card);
    const auto& selected = user->SelectedCards;
    auto freeSlot = std::find(selected.begin(), selected.end(), EMPTY_SLOT);
    // With slots A, empty, B: tapping an owned C puts it at index 1, and tapping B falls through
    // and empties index 2. When no slot is free, tapping C does nothing.
    if (freeSlot != selected.end() && IsOwned(view.Card) && slot < 0) {
        int index = static_cast<int>(freeSlot - selected.begin());
        user->SelectedCards[index] = CardName(view.Card);
        ShowSlot(index);
        view.SetSelected(true);
        UpdateCounter();
        return;
    }
    if (slot < 0) return;
    view.SetSelected(false);
    RemoveFromSlot(slot);
}

void CardPageUI::OnCardLongPressed(CardElementUI& view) {
    if (view.Card == CardEnum::None) return;
    if (!view.IsSlot && !IsOwned(view.Card)) return;
    if (_sources.Popups) CardInfoPopup::Open(*_sources.Popups, view.Card, _sources);
}

// Needs a profile, which also guarantees that Users is set. An exact amount is enough: 20 gems pay
// a price of 20 and leave 0.
bool CardPageUI::TryPay(int gems) {
    User& user = *Profile();
    if (user.Gem < gems) {
        NotEnoughGem.Raise();
        return false;
    }
    _sources.Users->SetGem(user.Gem - gems);
    return true;
}

void CardPageUI::OnNewCardButtonClicked() {
    User* user = Profile();
    if (!user) return;
    if (user->Gem < NEW_CARD_PRICE) {
        NotEnoughGem.Raise();
        return;
    }
    // Drawn before paying: with nothing left to draw the gems stay where they are.
    CardEnum card = GameUtilities::GetRandomNewCard(user->CardCounts);
    if (card == CardEnum::None || !TryPay(NEW_CARD_PRICE)) {
        UpdateButtons();
        return;
    }
    // Indexing creates a missing entry at 0, so a first copy becomes 1 and the card counts as
    // owned. The views below read this count, so it must change before they refresh.
    ++user->CardCounts[CardName(card)];
    if (CardElementUI* view = CollectionView(card)) RefreshCollectionView(*view);
    // A card in a slot has a second view, which needs the new count too.
    if (int slot = SlotOf(card); slot >= 0) ShowSlot(slot);
    if (const CardData* data = Data(card); data && _sources.Popups)
        NewCardPopup::Open(*_sources.Popups, *data, _sources);
    UpdateButtons();
}

void CardPageUI::OnUnlockNewSlotButtonClicked() {
    User* user = Profile();
    // Repeats the rule that hides the button, so a direct call cannot pass the limit either.
    if (!user || user->UnlockedSlotCount > LAST_SLOT_PURCHASE_AT) return;
    if (!TryPay(GameUtilities::GetNewCardSlotCost(user->UnlockedSlotCount))) return;
    // The list and the count grow together, and before AddSlotView, which reads the new entry.
    // Going from 3 slots to 4, the new view gets index 3.
    user->SelectedCards.push_back(EMPTY_SLOT);
    user->UnlockedSlotCount += 1;
    AddSlotView(user->UnlockedSlotCount - 1);
    UpdateCounter();
    UpdateButtons();
}

}  // namespace ringfort
