/*
 * Builds the row of four category tabs and moves the slider under the chosen one. A tap goes
 * through OnTabBarSelected to SelectTabBar, which starts a glide that Update carries out frame by
 * frame; OpenPage skips the glide. Both end in Choose, which recolours the labels and raises
 * TabBarSelected at once, without waiting for the slider. Tabs, labels, titles and slider
 * positions share one index, which is also the category's value.
 */
#include "game/screens/workshop/WorkshopTabBar.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr std::array<const char*, WorkshopTabBar::TAB_COUNT> TAB_TITLES{"UNITS", "ATTACK", "DEFENSE", "UTILITY"};
constexpr float BAR_WIDTH = 1040.0f;
constexpr float TAB_GAP = 8.0f;
constexpr float SLIDER_HEIGHT = 10.0f;

// 1040 / 4 gives each tab a slot of 260, from which the gaps are then taken off.
float TabWidth() { return BAR_WIDTH / WorkshopTabBar::TAB_COUNT; }

// Centre of tab i relative to the bar's centre.
float TabCentre(int index) { return (static_cast<float>(index) + 0.5f) * TabWidth() - BAR_WIDTH / 2.0f; }

std::string TabName(int index) {
    return "Workshop" + std::string(EnumName(static_cast<WorkshopCategory>(index))) + "Tab";
}

}  // namespace

WorkshopTabBar& WorkshopTabBar::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 1.0f}, {BAR_WIDTH, HEIGHT}, {0.0f, -HEIGHT / 2.0f - 10.0f});
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::Panel;
    background->CornerRadius = UiPalette::CornerRadius;
    background->RaycastTarget = false;
    auto* bar = node->AddComponent<WorkshopTabBar>();
    for (int i = 0; i < TAB_COUNT; ++i) {
        Node* tab = node->CreateChild(TabName(i));
        // Each button is 252 by 104 and raised by 4, so its lower edge is 48 below the bar's
        // centre. The slider is 10 high and starts 2 above the bar's bottom, which puts its top at
        // that same height.
        tab->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {TabWidth() - TAB_GAP, HEIGHT - 2.0f * TAB_GAP},
                                                      {TabCentre(i), 4.0f});
        auto* image = tab->AddComponent<Image>();
        image->Colour = UiPalette::PanelLight;
        image->CornerRadius = 20.0f;
        bar->Tabs.push_back(tab->AddComponent<Button>());
        Node* label = tab->CreateChild(TabName(i) + "Text");
        label->AddComponent<RectTransform>()->SetStretch(8, 0, 8, 0);
        auto* text = label->AddComponent<Text>();
        text->SetText(TAB_TITLES[i]);
        text->FontSize = UiPalette::SmallSize;
        text->Bold = true;
        text->AutoSize = true;
        text->Wrap = false;
        text->Colour = UiPalette::TextMuted;
        bar->TabTexts.push_back(text);
        bar->SliderPositions[i] = TabCentre(i);
    }
    Node* slider = node->CreateChild(name + "Slider");
    bar->Slider = slider->AddComponent<RectTransform>();
    bar->Slider->SetAnchor({0.5f, 0.0f}, {TabWidth() - 4.0f * TAB_GAP, SLIDER_HEIGHT},
                           {bar->SliderPositions[0], SLIDER_HEIGHT / 2.0f + 2.0f});
    auto* sliderImage = slider->AddComponent<Image>();
    sliderImage->Colour = UiPalette::Accent;
    sliderImage->CornerRadius = SLIDER_HEIGHT / 2.0f;
    sliderImage->RaycastTarget = false;
    bar->BindTabs();
    return *bar;
}

// Clearing first means a second call replaces the subscriptions instead of letting one tap select
// twice. The index is captured by value, since i is gone by the time of the tap.
void WorkshopTabBar::BindTabs() {
    _tabClicks.clear();
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        _tabClicks.push_back(Tabs[i]->OnClick.Subscribe([this, i] { OnTabBarSelected(static_cast<int>(i)); }));
}

void WorkshopTabBar::OnDestroy() { _tabClicks.clear(); }

void WorkshopTabBar::OnTabBarSelected(int index) { SelectTabBar(index, true); }

void WorkshopTabBar::SelectTabBar(int index, bool playAudio) {
    if (index < 0 || index >= TAB_COUNT) return;
    // A tab chosen by a tap has clicked already: every button sounds the click (AudioController).
    (void)playAudio;
    // The glide starts from where the slider is now, so choosing another tab in mid-glide does not
    // make it jump. Without a slider, start and target are the same.
    _sliderFrom = Slider ? Slider->AnchoredPosition.x : SliderPositions[index];
    _sliderTo = SliderPositions[index];
    // Setting the time back to zero is what sets Update moving again.
    _sliderTime = 0.0f;
    Choose(index);
}

void WorkshopTabBar::OpenPage(int page) {
    if (page < 0 || page >= TAB_COUNT) return;
    _sliderFrom = _sliderTo = SliderPositions[page];
    // A full time marks the glide as finished, so Update leaves the slider where it is put here.
    _sliderTime = SLIDER_DURATION;
    SetSliderX(_sliderTo);
    Choose(page);
}

// Expects an index its callers have checked. The index and colours are set before the hook is
// raised, so listeners that ask SelectedIndex get the new tab. Choosing the current tab again
// raises the hook again.
void WorkshopTabBar::Choose(int index) {
    _selectedIndex = index;
    for (int i = 0; i < static_cast<int>(TabTexts.size()); ++i)
        if (TabTexts[i]) TabTexts[i]->Colour = i == index ? UiPalette::Text : UiPalette::TextMuted;
    TabBarSelected.Raise(static_cast<WorkshopCategory>(index));
}

void WorkshopTabBar::Update() {
    if (_sliderTime >= SLIDER_DURATION) return;
    // The clamp makes the last step land exactly on the target, however long the frame. From -390
    // to -130, 0.05 s of the 0.15 s is a third of the way, about -303.
    _sliderTime = std::min(SLIDER_DURATION, _sliderTime + Time::DeltaTime());
    float t = _sliderTime / SLIDER_DURATION;
    SetSliderX(_sliderFrom + (_sliderTo - _sliderFrom) * t);
}

void WorkshopTabBar::SetSliderX(float x) {
    if (Slider) Slider->AnchoredPosition.x = x;
}

}  // namespace ringfort
