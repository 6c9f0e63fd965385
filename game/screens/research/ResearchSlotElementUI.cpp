/*
 * Shows one research lab and drives it through its locked, available and active states. Build
 * makes three overlapping views under a common content node, and ShowView switches on the one that
 * matches the status. RefreshStatus derives that status from the profile's slot record and the
 * server clock, about once a second from Update and also when a research starts anywhere. A
 * research whose time has passed is completed there, so a lab on screen also advances the profile.
 * Clicks either unlock the lab, open the research list or pay gems to finish early. A server time
 * of -1 means the clock is unknown, and no research is completed or finished while it is.
 */
#include "game/screens/research/ResearchSlotElementUI.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/systems/economy/EconomyController.h"
#include "game/rules/records/GameResources.h"
#include "game/rules/economy/GameUtilities.h"
#include "game/rules/online/Util.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/research/ResearchPopup.h"
#include "game/systems/economy/ResearchProgress.h"
#include "game/screens/research/ResearchSelectElementUI.h"
#include "game/screens/research/ResearchWidgets.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 RIGHT{1.0f, 0.5f};
constexpr Vec2 TOP_LEFT{0.0f, 1.0f};
constexpr Vec2 ACTION_SIZE{300.0f, 150.0f};
// Half the button's width plus a margin of 30 gives x = -180 from the right edge. The unlock,
// research and finish actions share this position, so the action stays in place when the view
// changes.
constexpr Vec2 ACTION_POSITION{-ACTION_SIZE.x / 2.0f - 30.0f, -10.0f};
constexpr Vec2 BAR_SIZE{620.0f, 56.0f};
constexpr float BAR_BOTTOM = 22.0f;
constexpr float BAR_PADDING = 6.0f;
constexpr float ICON_SIDE = 110.0f;
constexpr float TEXT_LEFT = 180.0f;
constexpr float PRESS_DEPTH = 8.0f;

std::string Fill(const char* before, int number) { return before + std::to_string(number); }

// Each view stretches over the whole content node, so the three lie on top of each other and rely
// on ShowView to leave just one active.
Node& View(Node& content, const std::string& name) {
    Node* view = content.CreateChild(name);
    view->AddComponent<RectTransform>()->SetStretch();
    return *view;
}

// A pill that looks like the lab's action; the whole lab takes the tap.
Text& ActionPill(Node& view, const std::string& name, Color colour, Color textColour, IconId icon) {
    Image& pill = UiFactory::Panel(view, name, RIGHT, ACTION_SIZE, ACTION_POSITION, colour, UiPalette::CornerRadius);
    Text& label = ResearchWidgets::AddText(pill.GetNode(), name + "Text", {0.5f, 0.5f}, ACTION_SIZE - Vec2{40, 40}, {},
                                           UiPalette::BodySize, textColour, true);
    // The label's "<sprite=0>" tag picks the first icon of this set.
    label.IconSet = {icon};
    return label;
}

void BuildLockedView(ResearchSlotElementUI& lab, Node& content, const std::string& name) {
    Node& view = View(content, name + "LockedView");
    lab.LockedView = &view;
    ResearchWidgets::AddIcon(view, name + "LockIcon", IconId::Lock, LEFT, ICON_SIDE, {100.0f, -20.0f},
                             UiPalette::TextMuted);
    // Half the text's width of 420 is added to TEXT_LEFT, giving x = 390, so the left edge of the
    // text falls at 180, clear of the icon.
    lab.UnlockText = &ResearchWidgets::AddText(view, name + "UnlockText", LEFT, {420, 80}, {TEXT_LEFT + 210, -20},
                                               UiPalette::HeadingSize, UiPalette::Text, true, true);
    lab.UnlockCostText =
        &ActionPill(view, name + "UnlockCost", ResearchWidgets::GemButtonColour, UiPalette::Text, IconId::Gem);
}

void BuildAvailableView(ResearchSlotElementUI& lab, Node& content, const std::string& name) {
    Node& view = View(content, name + "AvailableView");
    lab.AvailableView = &view;
    ResearchWidgets::AddIcon(view, name + "FlaskIcon", IconId::Flask, LEFT, ICON_SIDE, {100.0f, -20.0f},
                             UiPalette::Accent);
    lab.SlotText = &ResearchWidgets::AddText(view, name + "SlotText", LEFT, {420, 80}, {TEXT_LEFT + 210, 5},
                                             UiPalette::HeadingSize, UiPalette::Text, true, true);
    ResearchWidgets::AddText(view, name + "IdleText", LEFT, {420, 50}, {TEXT_LEFT + 210, -60}, UiPalette::SmallSize,
                             UiPalette::TextMuted, false, true)
        .SetText("Ready for research");
    ActionPill(view, name + "Start", UiPalette::Accent, UiPalette::ButtonText, IconId::Crown).SetText("RESEARCH");
}

void BuildActiveView(ResearchSlotElementUI& lab, Node& content, const std::string& name) {
    Node& view = View(content, name + "ActiveView");
    lab.ActiveView = &view;
    lab.ResearchNameText = &ResearchWidgets::AddText(view, name + "ResearchNameText", TOP_LEFT, {620, 56}, {350, -88},
                                                     UiPalette::BodySize, UiPalette::Text, true, true);
    lab.ValueChangeText = &ResearchWidgets::AddText(view, name + "ValueChangeText", TOP_LEFT, {620, 40}, {350, -140},
                                                    UiPalette::SmallSize, UiPalette::Accent, true, true);
    // The bar's centre lies at x = 40 + 310 = 350, the same as the two 620 wide texts above it, so
    // all three share a left edge at 40.
    Image& fill = UiFactory::Bar(view, name + "ProgressBar", {0.0f, 0.0f}, BAR_SIZE,
                                 {40 + BAR_SIZE.x / 2.0f, BAR_BOTTOM + BAR_SIZE.y / 2.0f}, UiPalette::BackgroundDeep,
                                 UiPalette::Cash, BAR_PADDING);
    lab.ProgressFill = fill.GetNode().GetComponent<RectTransform>();
    // The padding is taken off both ends: 620 - 2 * 6 = 608. ShowActiveProgress scales this width,
    // so it must follow any change of the bar's size or padding.
    lab.ProgressFillWidth = BAR_SIZE.x - 2.0f * BAR_PADDING;
    // The time text is attached to the bar, not to the fill, because the fill's width changes with
    // progress and would carry a centred text along.
    Node& bar = *fill.GetNode().Parent();
    lab.RemainingTimeText =
        &ResearchWidgets::AddText(bar, name + "RemainingTimeText", {0.5f, 0.5f}, BAR_SIZE - Vec2{20, 8}, {},
                                  UiPalette::SmallSize, UiPalette::Text, true);
    lab.RemainingTimeText->Shadow = true;
    ResearchWidgets::PriceButton finish =
        ResearchWidgets::AddPriceButton(view, name + "FinishButton", RIGHT, ACTION_SIZE, ACTION_POSITION,
                                        ResearchWidgets::GemButtonColour, UiPalette::Gem, IconId::Gem);
    lab.FinishButton = finish.Button;
    lab.FinishCostText = finish.Label;
    // This label holds two lines, "FINISH" and the price, so it takes a smaller font than the
    // other actions.
    lab.FinishCostText->FontSize = UiPalette::SmallSize;
}

}  // namespace

ResearchSlotElementUI& ResearchSlotElementUI::Build(Node& parent, const std::string& name) {
    Node* node = parent.CreateChild(name);
    node->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, SIZE);
    auto* background = node->AddComponent<Image>();
    background->Colour = UiPalette::PanelLight;
    background->CornerRadius = UiPalette::CornerRadius;
    auto* lab = node->AddComponent<ResearchSlotElementUI>();
    lab->ResearchButton = node->AddComponent<Button>();
    lab->ResearchButton->PressedScale = 0.98f;
    // The lab's content is its first child, so the press feedback sinks all of it.
    Node* content = node->CreateChild(name + "Content");
    content->AddComponent<RectTransform>()->SetStretch();
    // The depth is negated because the content moves down when pressed.
    node->AddComponent<PressButtonUI>()->PressYValue = -PRESS_DEPTH;
    lab->LabNameText = &ResearchWidgets::AddText(*content, name + "LabNameText", TOP_LEFT, {300, 40}, {190, -35},
                                                 UiPalette::SmallSize, UiPalette::Accent, true, true);
    BuildLockedView(*lab, *content, name);
    BuildAvailableView(*lab, *content, name);
    BuildActiveView(*lab, *content, name);
    // Comes last because BindButtons skips buttons that are still null. Binding in Awake would be
    // too early, since the component awakes before Build has assigned them.
    lab->BindButtons();
    return *lab;
}

// The hook is shared by all labs, so each one refreshes on any start. The research's arguments are
// ignored because the slot record already tells whether this lab is the one concerned.
void ResearchSlotElementUI::Awake() {
    _researchStarted =
        ResearchSelectElementUI::ResearchStarted.Subscribe([this](const ResearchData&, int) { RefreshStatus(); });
}

void ResearchSlotElementUI::OnDestroy() {
    _researchClicked.Reset();
    _finishClicked.Reset();
    _researchStarted.Reset();
}

void ResearchSlotElementUI::BindButtons() {
    if (ResearchButton) _researchClicked = ResearchButton->OnClick.Subscribe([this] { OnResearchButtonClicked(); });
    if (FinishButton) _finishClicked = FinishButton->OnClick.Subscribe([this] { OnResearchFinishButtonClicked(); });
}

// Covers both the lab's own button and the finish button lying on it, since a touch can land on
// either. A null scroll view also switches the holding off.
void ResearchSlotElementUI::SetScrollRect(ScrollView* scrollRect) {
    for (Button* button : {ResearchButton, FinishButton}) {
        auto* press = button ? button->GetNode().GetComponent<PressButtonUI>() : nullptr;
        if (!press) continue;
        press->ScrollRect = scrollRect;
        press->DisableScrollRectOnTouch = scrollRect != nullptr;
    }
}

void ResearchSlotElementUI::SetData(int slotIndex) {
    _slotIndex = slotIndex;
    // The stored status is the starting point for when the server clock is unknown, as
    // RefreshStatus then keeps whatever status is set.
    if (ResearchSlotData* slot = Slot()) _status = slot->Status;
    // Indices count from 0 but labels from 1, so index 2 reads "LAB 3", "Unlock Lab 3" and "Slot
    // 3".
    int number = slotIndex + 1;
    if (LabNameText) LabNameText->SetText(Fill("LAB ", number));
    if (UnlockText) UnlockText->SetText(Fill("Unlock Lab ", number));
    if (SlotText) SlotText->SetText(Fill("Slot ", number));
    RefreshStatus();
}

// Returns null without a profile or when the index lies outside the list, which is how a locked
// lab is recognised. The pointer refers into the profile's list, so fetch it again after anything
// that may grow the list, as Unlock does.
ResearchSlotData* ResearchSlotElementUI::Slot() {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user || _slotIndex < 0 || _slotIndex >= static_cast<int>(user->ResearchSlotDatas.size())) return nullptr;
    return &user->ResearchSlotDatas[_slotIndex];
}

const ResearchData* ResearchSlotElementUI::RunningData() {
    ResearchSlotData* slot = Slot();
    return slot && _sources.Resources ? _sources.Resources->GetResearchData(slot->ResearchType) : nullptr;
}

// Full length in seconds of the run in this lab, worked out anew on each call from the level
// stored at the start. It goes through the economy, unlike the base duration shown in the research
// list, so the two can differ.
int ResearchSlotElementUI::RunningDuration() {
    ResearchSlotData* slot = Slot();
    const ResearchData* data = RunningData();
    if (!slot || !data || !_sources.Economy) return 0;
    return ResearchProgress::Duration(*data, slot->Level, *_sources.Economy, _sources.ByteBrew);
}

void ResearchSlotElementUI::RefreshStatus() {
    // Reset on every refresh, including those caused by clicks and hooks, so the next regular look
    // comes a full interval after the latest one.
    _sinceStatusRefresh = 0.0f;
    ResearchSlotData* slot = Slot();
    // No record means locked, and this needs no clock, so a locked lab is shown correctly even
    // while the time is unknown.
    if (!slot) {
        _status = ResearchStatus::Locked;
        ShowView();
        return;
    }
    int now = _sources.ServerTime();
    // With an unknown time the previous status stands. Treating -1 as a real time would put the
    // present before the start of any research.
    if (now != -1) {
        // A start time of -1 marks a lab with nothing running. It has to be tested first, or it
        // would be taken for a start long ago and completed.
        if (slot->StartTime == -1) {
            _status = ResearchStatus::Available;
        } else if (static_cast<long long>(now) >= static_cast<long long>(slot->StartTime) + RunningDuration()) {
            // The profile is updated before the hook is raised, because listeners such as the
            // research entries read the level and the running state straight from it. GetUser
            // cannot be null here, as Slot found a record in that same profile.
            ResearchProgress::Complete(*_sources.Users->GetUser(), *slot);
            _status = ResearchStatus::Available;
            ResearchFinished.Raise();
        } else {
            _status = ResearchStatus::Active;
        }
    }
    ShowView();
}

// Visibility is set first, then the texts of the visible view are filled. The available view needs
// no step of its own, because its only variable text is the slot number that SetData writes.
void ResearchSlotElementUI::ShowView() {
    if (LockedView) LockedView->SetActive(_status == ResearchStatus::Locked);
    if (AvailableView) AvailableView->SetActive(_status == ResearchStatus::Available);
    if (ActiveView) ActiveView->SetActive(_status == ResearchStatus::Active);
    if (_status == ResearchStatus::Locked) ShowLockedView();
    if (_status == ResearchStatus::Active) ShowActiveTexts();
}

void ResearchSlotElementUI::ShowLockedView() {
    if (!UnlockCostText || !_sources.Economy) return;
    int cost = _sources.Economy->GetResearchSlotUnlockCost(_slotIndex);
    UnlockCostText->SetText(_slotIndex == 0 ? std::string(FREE_TEXT) : std::to_string(cost) + "<sprite=0>");
}

// Writes the name and the value change, which stay the same during a run, and then the moving
// parts. Update calls only ShowActiveProgress, so the fixed texts are not rewritten each frame.
void ResearchSlotElementUI::ShowActiveTexts() {
    ResearchSlotData* slot = Slot();
    const ResearchData* data = RunningData();
    if (!slot || !data) return;
    if (ResearchNameText) ResearchNameText->SetText(data->Name + " Lvl." + std::to_string(slot->Level));
    if (ValueChangeText) ValueChangeText->SetText(ResearchProgress::ValueChange(*data, slot->Level));
    int now = _sources.ServerTime();
    if (now != -1) ShowActiveProgress(now);
}

void ResearchSlotElementUI::Update() {
    _sinceStatusRefresh += Time::DeltaTime();
    // The status is looked at before the progress is drawn, so a research completed in this very
    // frame fails the next check and its progress is not drawn again.
    if (_sinceStatusRefresh >= STATUS_REFRESH_INTERVAL) RefreshStatus();
    if (_status != ResearchStatus::Active) return;
    int now = _sources.ServerTime();
    if (now != -1) ShowActiveProgress(now);
}

// Time left, bar and price all come from the same remaining seconds, so they agree with each other
// within a frame.
void ResearchSlotElementUI::ShowActiveProgress(int serverTime) {
    ResearchSlotData* slot = Slot();
    if (!slot || !_sources.Economy) return;
    int duration = RunningDuration();
    int remaining = ResearchProgress::Remaining(*slot, duration, serverTime);
    if (RemainingTimeText) RemainingTimeText->SetText(Util::GetDaysHoursMinutesFromSeconds(remaining));
    if (ProgressFill) {
        // With a duration of 3600 and 900 seconds remaining, done is 0.75 and the fill is 0.75 *
        // 608 = 456 wide. A duration of 0 counts as done, which avoids dividing by zero, and the
        // clamp keeps the fill inside the bar.
        float done = duration > 0 ? 1.0f - static_cast<float>(remaining) / static_cast<float>(duration) : 1.0f;
        ProgressFill->SizeDelta.x = std::clamp(done, 0.0f, 1.0f) * ProgressFillWidth;
    }
    if (FinishCostText)
        FinishCostText->SetText("FINISH \n" + std::to_string(_sources.Economy->GetResearchFinishCost(remaining)) +
                                "<sprite=0>");
}

// A result of 0 can also mean that there is no price to give, for example when the clock is
// unknown. Callers that take payment must rule that out first, as OnResearchFinishButtonClicked
// does with the clock.
int ResearchSlotElementUI::FinishCost() {
    ResearchSlotData* slot = Slot();
    int now = _sources.ServerTime();
    if (!slot || slot->StartTime == -1 || now == -1 || !_sources.Economy) return 0;
    return _sources.Economy->GetResearchFinishCost(ResearchProgress::Remaining(*slot, RunningDuration(), now));
}

// Goes by the status last shown, so the tap does what the visible view offers. The lab passes on
// its own sources, so the list works on the same profile and clock.
void ResearchSlotElementUI::OnResearchButtonClicked() {
    if (_status == ResearchStatus::Locked) {
        Unlock();
        return;
    }
    if (_sources.Popups) ResearchPopup::Open(*_sources.Popups, _slotIndex, _sources);
}

// Unlocks the lab for gems. With two records in the list, index 1 is already owned and returns
// early, while index 2 can be bought and brings the list to three. Gems equal to the cost are
// enough, and nothing changes when they fall short.
void ResearchSlotElementUI::Unlock() {
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!user || !_sources.Economy) return;
    // Only a lab beyond the profile's list is for sale.
    if (_slotIndex < static_cast<int>(user->ResearchSlotDatas.size())) return;
    int cost = _sources.Economy->GetResearchSlotUnlockCost(_slotIndex);
    if (user->Gem < cost) return;
    _sources.Users->SetGem(user->Gem - cost);
    ++user->UnlockedResearchSlotCount;
    // Normally one fresh lab; a list that fell short of its count is filled up to this lab.
    while (static_cast<int>(user->ResearchSlotDatas.size()) <= _slotIndex) user->ResearchSlotDatas.emplace_back();
    // The lab refreshes itself before the hook is raised, so its own view is dealt with before
    // listeners react to the new slot.
    RefreshStatus();
    ResearchSlotUnlocked.Raise();
}

void ResearchSlotElementUI::OnResearchFinishButtonClicked() {
    ResearchSlotData* slot = Slot();
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    // The start time is checked as well as the status, because the status is a copy that may be up
    // to a refresh interval old, while the record is current.
    if (_status != ResearchStatus::Active || !slot || !user || slot->StartTime == -1) return;
    // FinishCost gives 0 when the time is unknown, and without this check the research would be
    // finished for free.
    if (_sources.ServerTime() == -1) return;
    // The price is worked out once at the moment of the click, and the same amount is compared and
    // paid even though the clock runs on.
    int price = FinishCost();
    if (user->Gem < price) return;
    _sources.Users->SetGem(user->Gem - price);
    ResearchProgress::Complete(*user, *slot);
    // Set directly instead of through RefreshStatus, since the outcome is known and needs no
    // further look at the clock. Listeners of the hook therefore already find the lab available.
    _status = ResearchStatus::Available;
    ResearchFinished.Raise();
    ShowView();
}

}  // namespace ringfort
