#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace ringfort {

class CanvasGroup;
class MenuSceneController;
class Node;
class PWPopupController;
class RectTransform;
class TabElementUI;
class TutorialController;

/// The menu's tab bar: switches the five pages, refusing locked ones with a lock pulse and a
/// toast that says when they open.
class TabBarUI : public Component {
public:
    /// Raised with the page index after every successful selection.
    static inline thread_local Hook<int> OnTabBarSelected;
    /// Toast of the locked research tab.
    static constexpr const char* RESEARCH_LOCKED_MESSAGE = "Unlocks at Wave 30";
    /// Toast of the locked cards tab.
    static constexpr const char* CARDS_LOCKED_MESSAGE = "Unlocks after your second battle";
    /// Where the store's content slides to when gems ran short.
    static constexpr float STORE_SCROLL_TARGET = 825.0f;
    /// Seconds of that slide.
    static constexpr float STORE_SCROLL_DURATION = 0.5f;

    /// The tab items the highlight moves under, by tab.
    std::vector<RectTransform*> Items;
    /// One alpha group per page.
    std::vector<CanvasGroup*> Pages;
    /// One element per tab.
    std::vector<TabElementUI*> Tabs;
    /// The selection highlight.
    RectTransform* Highlight = nullptr;
    /// The store page's scrolling content.
    RectTransform* StoreContent = nullptr;

    /// Height of the bar in canvas units.
    static constexpr float BAR_HEIGHT = 210.0f;

    /// Makes the bar along the bottom of parent with one tab per page, named after the page
    /// ("WorkshopTab", ...); pages are added later.
    static TabBarUI& Build(Node& parent, PWPopupController* popups);

    void Awake() override;

    /// Opens the battle tab without sound and sets each tab's lock image.
    void Init(MenuSceneController& menuSceneController);
    /// A tab was pressed: selects it with the click sound.
    void TabBarSelected(int index);
    /// Selects a tab unless its page is locked (then pulses the lock and shows the toast).
    void SelectTabBar(int index, bool playAudio);
    /// Gems ran short: opens the store and slides its content to the gem offers.
    void OnNotEnoughGem();

    /// The page shown now, or -1 before the first selection.
    int LastSelectedIndex() const { return _lastSelectedIndex; }

private:
    void MoveHighlight(int index);
    void ShowPage(int index);
    void ShowLockedMessage(int index);

    PWPopupController* _popupController = nullptr;
    MenuSceneController* _menuSceneController = nullptr;
    TutorialController* _tutorialController = nullptr;
    int _lastSelectedIndex = -1;
    TweenPtr _storeSlide;
    std::vector<Subscription> _tabClicks;
    Subscription _notEnoughGem;
};

}  // namespace ringfort
