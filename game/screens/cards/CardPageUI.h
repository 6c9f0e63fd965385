#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "game/rules/records/CardEnum.h"
#include "game/screens/menu/CardPageEvents.h"
#include "game/screens/menu/MenuPageSources.h"

#include <string>
#include <vector>

namespace ringfort {

class Button;
class CardElementUI;
class CardGridLayout;
class MenuSceneController;
class Node;
class ScrollView;
class Text;
class User;
struct CardData;

/// The menu's cards page: the slot row with the active counter and the new-slot button on top,
/// the new-card button, then the whole collection. Draws cost gems, copies raise a card's stars,
/// and a card counts in battle only while it sits in a slot.
class CardPageUI : public Component {
public:
    /// Raised when the player cannot pay a draw or a slot; the menu's tab bar opens the store
    /// (declared with the menu, which hears it; each thread's own, like the hook itself).
    static inline thread_local Hook<>& NotEnoughGem = CardPageEvents::NotEnoughGem;
    /// Gems for one card draw.
    static constexpr int NEW_CARD_PRICE = 20;
    /// The new-slot button shows while the unlocked slots are at most this many (17 in all).
    static constexpr int LAST_SLOT_PURCHASE_AT = 16;
    /// The profile's text for an empty slot.
    static constexpr const char* EMPTY_SLOT = "None";

    /// The scrolling page.
    ScrollView* ScrollRect = nullptr;
    /// The slot row (slots then the new-slot button).
    CardGridLayout* SlotGrid = nullptr;
    /// The collection grid.
    CardGridLayout* CollectionGrid = nullptr;
    /// "n/m": cards in slots over unlocked slots.
    Text* ActiveCounterText = nullptr;
    /// Buys the next slot.
    Button* NewSlotButton = nullptr;
    /// The next slot's price with the gem icon.
    Text* NewSlotPriceText = nullptr;
    /// Draws a card.
    Button* NewCardButton = nullptr;
    /// The slot views, in slot order.
    std::vector<CardElementUI*> SlotViews;
    /// The collection views, in card order.
    std::vector<CardElementUI*> CollectionViews;

    /// Makes the page filling parent.
    static CardPageUI& Build(Node& parent, const MenuPageSources& sources);

    /// Takes the menu's economy and fills the slots and the collection from the profile.
    void Init(MenuSceneController& menuSceneController);
    /// Uses these in place of the ones it was built with; unset members keep theirs.
    void SetSources(const MenuPageSources& sources) { _sources = sources.Or(_sources); }
    bool IsInitialized() const { return _initialized; }

    /// Pays a draw, adds one copy of a random card and reveals it; opens the store when gems
    /// fall short.
    void OnNewCardButtonClicked();
    /// Pays the next slot and adds it empty; opens the store when gems fall short.
    void OnUnlockNewSlotButtonClicked();
    /// A tap: a collection card goes into the first free slot or leaves its slot; a slot's card
    /// leaves it.
    void OnCardSelected(CardElementUI& view);
    /// A long press: the card's information, for any card but a collection card not owned.
    void OnCardLongPressed(CardElementUI& view);

    /// The collection view of a card, or null.
    CardElementUI* CollectionView(CardEnum card) const;

    /// The page was shown: the first time, the help popup introduces it (unless another popup
    /// is open, then at a later showing).
    void OnPageShown();

    /// Listens to the views, the buttons and the tabs.
    void Awake() override;
    /// Runs Init with the loaded menu when the menu has not done so yet.
    void Start() override;
    void OnDestroy() override;

private:
    User* Profile() const;
    const CardData* Data(CardEnum card) const;
    int Copies(CardEnum card) const;
    bool IsOwned(CardEnum card) const;
    int SlotOf(CardEnum card) const;
    void MatchSlotsToUnlockedCount();
    void BuildCollection();
    void RefreshCollectionView(CardElementUI& view);
    void BuildSlots();
    CardElementUI& AddSlotView(int index);
    void ShowSlot(int index);
    void RemoveFromSlot(int index);
    void UpdateCounter();
    void UpdateButtons();
    bool TryPay(int gems);

    MenuPageSources _sources;
    bool _initialized = false;
    Subscription _cardSelected;
    Subscription _cardLongPressed;
    Subscription _newCardClicked;
    Subscription _newSlotClicked;
    Subscription _tabSelected;
};

}  // namespace ringfort
