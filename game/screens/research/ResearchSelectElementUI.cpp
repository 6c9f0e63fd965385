/*
 * Builds and runs one entry of a lab's research list. Build creates the node tree and binds the
 * start button, after which SetSources and SetData supply what Refresh needs to fill in the texts.
 * Refresh reads the profile and economy anew on each call, and hooks for finished researches,
 * crown changes and settings changes trigger it again. A click repeats the checks against the live
 * profile, takes the crowns, writes the research into the lab's slot record and raises
 * ResearchStarted. That hook is how the labs learn of the start, so it is raised only once the
 * record is complete.
 */
#include "game/screens/research/ResearchSelectElementUI.h"
#include "game/screens/widgets/PurchasePulse.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/economy/Methods.h"
#include "game/rules/records/ResearchData.h"
#include "game/rules/online/Util.h"
#include "game/systems/profile/SettingsController.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/screens/research/ResearchSlotElementUI.h"
#include "game/screens/research/ResearchWidgets.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 START_SIZE{380.0f, 110.0f};
constexpr Vec2 TEXT_SIZE{400.0f, 56.0f};
constexpr Vec2 MARKER_SIZE{170.0f, 50.0f};

// The marker hangs from the top right corner: half its own size plus a margin of 10 gives an
// offset of (-95, -35). A corner radius of half the height, 25, rounds its ends fully.
void BuildActiveMarker(ResearchSelectElementUI& entry, Node& node, const std::string& name) {
    Image& marker = UiFactory::Panel(node, name + "ActiveMarker", {1.0f, 1.0f}, MARKER_SIZE,
                                     {-MARKER_SIZE.x / 2.0f - 10.0f, -MARKER_SIZE.y / 2.0f - 10.0f}, UiPalette::Cash,
                                     MARKER_SIZE.y / 2.0f);
    ResearchWidgets::AddText(marker.GetNode(), name + "ActiveMarkerText", {0.5f, 0.5f}, MARKER_SIZE - Vec2{16, 8}, {},
                             28.0f, UiPalette::ButtonText, true)
        .SetText(ResearchSelectElementUI::ACTIVE_TEXT);
    entry.ActiveMarker = &marker.GetNode();
}

}  // namespace

ResearchSelectElementUI& ResearchSelectElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::PanelLight;
    background->CornerRadius = UiPalette::CornerRadius;
    background->RaycastTarget = false;
    auto* entry = node->AddComponent<ResearchSelectElementUI>();
    entry->NameText = &ResearchWidgets::AddText(*node, name + "NameText", TOP, TEXT_SIZE, {0, -50}, UiPalette::BodySize,
                                                UiPalette::Text, true);
    entry->ValueChangeText = &ResearchWidgets::AddText(*node, name + "ValueChangeText", TOP, TEXT_SIZE, {0, -110},
                                                       UiPalette::SmallSize, UiPalette::Accent, true);
    entry->DurationText = &ResearchWidgets::AddText(*node, name + "DurationText", TOP, TEXT_SIZE, {0, -165},
                                                    UiPalette::SmallSize, UiPalette::TextMuted, false);
    // Fills the icon that the "<sprite=0>" tag written by Refresh refers to, so the two must be
    // kept in step.
    entry->DurationText->IconSet = {IconId::Clock};
    ResearchWidgets::PriceButton start = ResearchWidgets::AddPriceButton(
        *node, name + "StartButton", BOTTOM, START_SIZE, {0, START_SIZE.y / 2.0f + 20.0f}, UiPalette::CrownPriceFace,
        UiPalette::Accent, IconId::Crown);
    entry->StartButton = start.Button;
    entry->CostText = start.Label;
    BuildActiveMarker(*entry, *node, name);
    // Bound here: an entry made at run time awakes before its parts exist.
    entry->_startClicked = entry->StartButton->OnClick.Subscribe([entry] { entry->OnResearchButtonClicked(); });
    return *entry;
}

void ResearchSelectElementUI::Awake() {
    _researchFinished = ResearchSlotElementUI::ResearchFinished.Subscribe([this] { Refresh(); });
    _crownChanged = UserController::CrownChanged.Subscribe([this] { Refresh(); });
    _notationChanged = SettingsController::SettingsChanged.Subscribe([this] { Refresh(); });
}

void ResearchSelectElementUI::OnDestroy() {
    _startClicked.Reset();
    _researchFinished.Reset();
    _crownChanged.Reset();
}

// Passing null both clears the scroll view and switches the holding off, so the press widget is
// never told to hold a view it does not have.
void ResearchSelectElementUI::SetScrollRect(ScrollView* scrollRect) {
    auto* press = StartButton ? StartButton->GetNode().GetComponent<PressButtonUI>() : nullptr;
    if (!press) return;
    press->ScrollRect = scrollRect;
    press->DisableScrollRectOnTouch = scrollRect != nullptr;
}

// Only the address of the record is kept, so researchData must outlive the entry or be replaced by
// another SetData call.
void ResearchSelectElementUI::SetData(int slot, const ResearchData& researchData) {
    _slot = slot;
    _data = &researchData;
    Refresh();
}

// Reads the level from the profile on each call, so a research that has just completed counts at
// once. Without a profile or a research it is 0.
int ResearchSelectElementUI::Level() const {
    const User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    return user && _data ? ResearchProgress::Level(*user, _data->ResearchType) : 0;
}

// Until a research, a profile and an economy are all present this returns early and leaves the
// texts as they were, so hooks that fire before SetData do no harm.
void ResearchSelectElementUI::Refresh() {
    const User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!_data || !user || !_sources.Economy) return;
    int level = Level();
    bool running = ResearchProgress::IsRunning(*user, _data->ResearchType);
    if (ActiveMarker) ActiveMarker->SetActive(running);
    // Only a running research holds the button back. A price the crowns do not cover merely
    // changes colour below, and the click itself turns the purchase down.
    if (StartButton) PressButtonUI::ShowEnabled(*StartButton, !running, UiPalette::CrownPriceFace);
    if (NameText) NameText->SetText(_data->Name);
    BigNumber cost = _sources.Economy->GetResearchCost(_data->ResearchType, level);
    if (CostText) {
        CostText->SetText(Methods::Notate(cost, 2) + "<sprite=0>");
        // Crowns equal to the price are enough, matching the check in OnResearchButtonClicked,
        // which refuses only when there are fewer.
        CostText->Colour = user->Crown >= cost ? GameUtilities::WhiteColor : NotEnoughCrownColor;
    }
    if (DurationText)
        DurationText->SetText("<sprite=0> " +
                              Util::GetDaysHoursMinutesFromSeconds(ResearchProgress::BaseDuration(*_data, level)));
    if (ValueChangeText) ValueChangeText->SetText(ResearchProgress::ValueChange(*_data, level));
}

// Every check comes before the payment, so a false result means that neither the crowns nor the
// slot record were touched. The conditions are read again here instead of relying on what Refresh
// last showed.
bool ResearchSelectElementUI::OnResearchButtonClicked() {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!_data || !user || !_sources.Economy) return false;
    if (ResearchProgress::IsRunning(*user, _data->ResearchType)) return false;
    // The slot list holds unlocked labs only, so an index at or past its end has no record to
    // write to.
    if (_slot < 0 || _slot >= static_cast<int>(user->ResearchSlotDatas.size())) return false;
    int level = Level();
    BigNumber cost = _sources.Economy->GetResearchCost(_data->ResearchType, level);
    if (user->Crown < cost) return false;
    // Without the server time the start could not be dated; nothing is paid for a research
    // that would never run.
    int now = _sources.ServerTime();
    if (now == -1) return false;
    _sources.Users->SetCrown(user->Crown - cost);
    ResearchSlotData& slot = user->ResearchSlotDatas[_slot];
    // Start time, type and level together describe the run: the lab derives the end from them, and
    // the level stays the one the research started from while it runs.
    slot.StartTime = now;
    slot.ResearchType = _data->ResearchType;
    slot.Level = level;
    slot.Status = ResearchStatus::Active;
    if (StartButton) PurchasePulse::Play(StartButton->GetNode());
    // Raised last because listeners read the profile: each lab refreshes its status from the slot
    // record, and the list closes on a start. Nothing of the entry is used after this call.
    ResearchStarted.Raise(*_data, level);
    return true;
}

}  // namespace ringfort
