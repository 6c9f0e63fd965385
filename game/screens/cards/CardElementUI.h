#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vec2.h"
#include "game/rules/records/CardData.h"
#include "game/screens/cards/CardStarRow.h"

#include <string>
#include <vector>

namespace ringfort {

class CardPictureView;
class Button;
class ButtonLongPress;
class Image;
class Node;
class Text;

/// One card view, used in the collection and as a slot: name, copy counter, picture, stars,
/// a "selected" marker, and its locked, unlocked and empty looks. A tap raises CardSelected and
/// a long press CardLongPressed, both with the view.
class CardElementUI : public Component {
public:
    /// A short press on a view.
    static inline thread_local Hook<CardElementUI&> CardSelected;
    /// A long press on a view.
    static inline thread_local Hook<CardElementUI&> CardLongPressed;
    /// The counter's text for a card at the top star level.
    static constexpr const char* MAXED_TEXT = "MAXED";
    /// Most stars a card can show.
    static constexpr int MAX_STARS = CardStarRow::MAX_STARS;

    /// The card shown; None for an empty slot.
    CardEnum Card = CardEnum::None;
    /// Slot views sit in the slot row; the others in the collection.
    bool IsSlot = false;
    /// The slot's index in the profile's selected cards (slot views only).
    int SlotIndex = -1;

    // Parts, set by Build.
    Image* Lip = nullptr;
    Image* Face = nullptr;
    Text* NameText = nullptr;
    Text* CountText = nullptr;
    CardPictureView* Picture = nullptr;
    std::vector<Image*> Stars;
    Node* SelectedMarker = nullptr;
    Node* LockImage = nullptr;
    Node* EmptyImage = nullptr;

    /// Makes a view of size under parent; the view's node is named name.
    static CardElementUI& Build(Node& parent, const std::string& name, Vec2 size);

    /// Shows a card held count times (0 when not owned), or no card when data is null.
    void SetData(const CardData* data, int count);
    /// The locked look (a card not owned) or the unlocked one.
    void SetLocked(bool locked);
    /// Shows or hides the copy counter.
    void EnableCardCount(bool enabled);
    /// Marks the view as sitting in a slot (shown only while selection is enabled).
    void SetSelected(bool selected);
    /// The empty look (no card: empty background, no stars) or the filled one.
    void SetEmpty(bool empty);
    /// Lets the "selected" marker show.
    void EnableCardSelection(bool enabled);
    /// Whether presses reach the view.
    void SetInteractable(bool interactable);

    bool IsLocked() const { return _locked; }
    bool IsEmpty() const { return _empty; }
    bool IsSelected() const { return _selected; }
    bool IsInteractable() const;
    /// Stars shown now.
    int StarCount() const { return _starCount; }
    /// The record shown, or null.
    const CardData* Data() const { return _data; }

    void Awake() override;

private:
    void Refresh();
    void ShowStars(int count);
    void ApplyLook();

    const CardData* _data = nullptr;
    int _count = 0;
    int _starCount = 0;
    bool _locked = false;
    bool _empty = false;
    bool _selected = false;
    bool _selectionEnabled = false;
    bool _countEnabled = true;
    Button* _button = nullptr;
    Subscription _shortPressed;
    Subscription _longPressed;
};

}  // namespace ringfort
