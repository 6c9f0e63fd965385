#pragma once

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/screens/cards/CardElementUI.h"
#include "game/screens/cards/CardGridLayout.h"
#include "game/screens/cards/CardPageUI.h"
#include "game/screens/widgets/PagesEnum.h"
#include "game/screens/menu/TabBarUI.h"
#include "tests/game/screens/menu/MenuSceneFixture.h"

#include <stdexcept>
#include <string>

namespace ringfort {

/// The real menu over the real card data, opened on the cards page (the tab unlocked by a
/// profile past its second battle), with helpers to read the page and press its views.
class CardSceneFixture : public MenuSceneFixture {
protected:
    static std::string Name(CardEnum card) { return std::string(EnumName(card)); }

    /// Opens the menu and selects the cards tab; the help popup has been seen unless firstVisit.
    void OpenCards(bool firstVisit = false) {
        if (Profile().RunCount < 2) Profile().RunCount = 2;
        if (!firstVisit) Profile().IsCardsPageUnlocked = true;
        OpenMenu();
        TapShown("CardsTab");
        if (!firstVisit) {
            ASSERT_EQ(Registry().PopupController->IsPopupActive(), false);
        }
        Page = Find("CardPageUI").GetComponent<CardPageUI>();
        ASSERT_NE(Page, nullptr);
        ASSERT_TRUE(Page->IsInitialized());
    }
    void SetGems(int gems) { Registry().UserController->SetGem(gems); }
    int Gems() { return Profile().Gem; }
    int Copies(CardEnum card) {
        auto entry = Profile().CardCounts.find(Name(card));
        return entry == Profile().CardCounts.end() ? 0 : entry->second;
    }
    CardElementUI& View(CardEnum card) {
        CardElementUI* view = Page->CollectionView(card);
        EXPECT_NE(view, nullptr) << Name(card);
        if (!view) throw std::runtime_error("no view of " + Name(card));
        return *view;
    }
    CardElementUI& Slot(int index) {
        EXPECT_LT(index, static_cast<int>(Page->SlotViews.size()));
        return *Page->SlotViews.at(index);
    }
    /// A card's counter text on its collection view.
    std::string Counter(CardEnum card) { return View(card).CountText->GetText(); }
    bool CounterShown(CardElementUI& view) { return view.CountText->GetNode().ActiveSelf(); }
    bool MarkerShown(CardElementUI& view) { return view.SelectedMarker->ActiveSelf(); }
    std::string ActiveCounter() { return Page->ActiveCounterText->GetText(); }
    /// Holds the pointer on a view for seconds, then lifts it.
    void Hold(const Node& node, double seconds) {
        Input::FeedPointerButton(UiQuery::ScreenRect(node).Center(), true);
        Seconds(seconds);
        Input::FeedPointerButton(Input::PointerPosition(), false);
        Frames(2);
    }
    /// The card the next draw gives from the shared generator seeded with seed (and reseeds it).
    CardEnum NextDraw(std::uint32_t seed) {
        Random::InitState(seed);
        CardEnum card = GameUtilities::GetRandomNewCard(Profile().CardCounts);
        Random::InitState(seed);
        return card;
    }
    int StoreTab() { return static_cast<int>(PagesEnum::StorePage); }
    int SelectedTab() { return Part<TabBarUI>("TabBarUI").LastSelectedIndex(); }
    const AnalyticsEvent* LastEvent(const std::string& name) {
        for (auto it = Analytics.Events.rbegin(); it != Analytics.Events.rend(); ++it)
            if (it->Name == name) return &*it;
        return nullptr;
    }
    static std::string Parameter(const AnalyticsEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.Parameters)
            if (key == name) return value;
        return "<none>";
    }

    CardPageUI* Page = nullptr;
};

}  // namespace ringfort
