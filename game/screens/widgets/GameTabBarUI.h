#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/tween/Tween.h"

#include <string>
#include <utility>
#include <vector>

namespace ringfort {

class Button;
class CanvasGroup;
class Node;
class RectTransform;

/// The battle screen's tab bar over the upgrade pages: the chosen tab widens, carries the
/// highlight, and its page alone shows and takes touches.
class GameTabBarUI : public Component {
public:
    /// Raised with the page index after every selection.
    static inline thread_local Hook<int> OnTabBarSelected;
    /// One alpha group per page.
    std::vector<CanvasGroup*> Pages;
    /// One button per tab, in page order.
    std::vector<Button*> Tabs;
    /// The title of each tab.
    std::vector<std::string> Titles;
    /// Drawn under the chosen tab.
    RectTransform* Highlight = nullptr;

    /// Makes a bar under parent with one tab per title, the tab nodes named as given (their labels
    /// name + "Text"); pages are added later.
    static GameTabBarUI& Build(Node& parent, const std::string& name, const std::vector<std::string>& titles,
                               const std::vector<std::string>& tabNames);
    /// Horizontal span (fractions of the bar) of a tab while another one is chosen.
    static std::pair<float, float> TabSpan(int tab, int chosen, int count);

    /// A tab was pressed: selects it with the click sound.
    void TabBarSelected(int index);
    /// Widens the chosen tab, moves the highlight under it, shows its page alone, raises OnTabBarSelected.
    void SelectTabBar(int index, bool playAudio);
    /// The chosen tab, or -1 before the first selection.
    int SelectedIndex() const { return _selectedIndex; }
    /// The title of a tab ("" when out of range).
    const std::string& TabTitle(int index) const;

private:
    void BindTabs();
    void LayOutTabs(int chosen);
    void ShowPages(int chosen);
    void MoveTab(int tab, RectTransform& rect, std::pair<float, float> span, bool animate);

    int _selectedIndex = -1;
    std::vector<Subscription> _tabClicks;
    // The anchor-min and anchor-max tweens of each tab, in tab order.
    std::vector<TweenPtr> _widthTweens;
};

}  // namespace ringfort
