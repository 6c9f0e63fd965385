#pragma once

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "game/rules/records/WorkshopUpgradeGroupData.h"

#include <array>
#include <string>
#include <vector>

namespace ringfort {

class Button;
class Node;
class RectTransform;
class Text;

/// The workshop's four category tabs and the slider that glides under the chosen one.
class WorkshopTabBar : public Component {
public:
    /// One tab per workshop category.
    static constexpr int TAB_COUNT = 4;
    /// Seconds the slider takes to reach a newly chosen tab.
    static constexpr float SLIDER_DURATION = 0.15f;
    /// Height of the bar in the reference canvas.
    static constexpr float HEIGHT = 120.0f;
    /// Raised with the chosen category after every selection.
    static inline thread_local Hook<WorkshopCategory> TabBarSelected;

    /// The tab buttons, in category order.
    std::vector<Button*> Tabs;
    /// The tabs' labels, in category order.
    std::vector<Text*> TabTexts;
    /// The bar that marks the chosen tab.
    RectTransform* Slider = nullptr;
    /// The slider's x position under each tab.
    std::array<float, TAB_COUNT> SliderPositions{};

    /// Makes the bar across the top of parent; the tabs are named "Workshop" + category + "Tab".
    static WorkshopTabBar& Build(Node& parent, const std::string& name);

    /// Chooses a tab: the click when asked, the slider glides to it, TabBarSelected is raised.
    void SelectTabBar(int index, bool playAudio);
    /// A tab button was pressed: selects it with the click.
    void OnTabBarSelected(int index);
    /// Chooses a tab with the slider put under it at once.
    void OpenPage(int page);
    /// The chosen tab, or -1 before the first selection.
    int SelectedIndex() const { return _selectedIndex; }

    /// Moves the slider toward its target, clamped at the end of the glide.
    void Update() override;
    /// Drops the tab subscriptions.
    void OnDestroy() override;

private:
    void BindTabs();
    void Choose(int index);
    void SetSliderX(float x);

    int _selectedIndex = -1;
    float _sliderFrom = 0.0f;
    float _sliderTo = 0.0f;
    float _sliderTime = SLIDER_DURATION;
    std::vector<Subscription> _tabClicks;
};

}  // namespace ringfort
