/*
 * Drives two event panels from server time and the user's event profiles. Build creates the panels
 * and attaches the event records, and Init subscribes the buttons, refreshes and schedules a
 * repeat. Refresh works in a fixed order: flags first, then the occurrence and look of each panel,
 * then the stacking, since each step reads what the one before it set. Update keeps the time texts
 * current between refreshes and calls Refresh when an event opens or closes.
 */
#include "game/screens/store/EventsPageUI.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/online/TimeController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/EventRules.h"
#include "game/rules/store/EventSchedule.h"
#include "game/screens/store/EventJoinPopup.h"
#include "game/systems/registry/GameContext.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr float PANEL_WIDTH = 900.0f;
constexpr float PANEL_GAP = 40.0f;
constexpr float TEXT_WIDTH = 820.0f;
// Half of PANEL_WIDTH, which centres the text and leaves (900 - 820) / 2 = 40 units on each side.
constexpr float TEXT_X = 450.0f;
// Both name lists are indexed like Panels, boss at 0 and dungeon at 1.
constexpr std::array<const char*, 2> PANEL_NAMES = {"BossEventPanel", "DungeonEventPanel"};
constexpr std::array<const char*, 2> BUTTON_NAMES = {"BossEventButton", "DungeonEventButton"};

// Creates one panel with empty texts and no event record; SetEvents supplies the record. The
// next-in text hangs directly under the panel and the playable parts under ActiveLook, so
// UpdatePanel can show one and hide the other.
EventsPageUI::Panel BuildPanel(Node& parent, int index) {
    EventsPageUI::Panel panel;
    // This height and position only hold until the first Refresh, which sets the height by look
    // and restacks the panels.
    Image& body = UiFactory::Panel(parent, PANEL_NAMES[index], TOP, {PANEL_WIDTH, EventsPageUI::ACTIVE_HEIGHT},
                                   {0, -PANEL_GAP - 400.0f * static_cast<float>(index)}, UiPalette::PanelLight,
                                   UiPalette::CornerRadius);
    Node& node = body.GetNode();
    panel.Root = &node;
    panel.Rect = node.GetComponent<RectTransform>();
    // With the pivot on the top edge a height change moves only the bottom edge, which StackPanels
    // relies on when it steps downwards.
    panel.Rect->Pivot = {0.5f, 1.0f};
    panel.TitleText = &UiFactory::Label(node, std::string(PANEL_NAMES[index]) + "Title", "", {0.0f, 1.0f}, {560, 80},
                                        {320, -60}, UiPalette::HeadingSize, UiPalette::Text, true);
    panel.TitleText->AlignH = TextAlignH::Left;
    panel.NextInText = &UiFactory::Label(node, "EventNextInText", "", {0.0f, 1.0f}, {TEXT_WIDTH, 60}, {TEXT_X, -130},
                                         UiPalette::BodySize, UiPalette::TextMuted);
    panel.NextInText->AlignH = TextAlignH::Left;
    Node* active = node.CreateChild("EventActiveLook");
    active->AddComponent<RectTransform>()->SetStretch();
    panel.ActiveLook = active;
    // Takes the same spot as the next-in text, as the two are not shown together.
    panel.RemainingText = &UiFactory::Label(*active, "EventRemainingText", "", {0.0f, 1.0f}, {TEXT_WIDTH, 60},
                                            {TEXT_X, -130}, UiPalette::BodySize, UiPalette::TextMuted);
    panel.RemainingText->AlignH = TextAlignH::Left;
    panel.ProgressText = &UiFactory::Label(*active, "EventPanelProgress", "", {0.0f, 0.0f}, {220, 60}, {150, 60},
                                           UiPalette::BodySize, UiPalette::Text, true);
    panel.TierText = &UiFactory::Label(*active, "EventPanelTier", "", {0.0f, 0.0f}, {220, 60}, {380, 60},
                                       UiPalette::BodySize, UiPalette::TextMuted, true);
    panel.FeeText = &UiFactory::Label(*active, "EventPanelFee", "", {1.0f, 0.0f}, {200, 60}, {-150, 180},
                                      UiPalette::BodySize, UiPalette::Cash, true);
    panel.FeeText->IconSet = {IconId::Gem};
    panel.EventButton = &UiFactory::LabelButton(*active, BUTTON_NAMES[index], "PLAY", {1.0f, 0.0f}, {240, 110},
                                                {-150, 80}, UiPalette::Accent, UiPalette::ButtonText);
    return panel;
}

}  // namespace

EventsPageUI& EventsPageUI::Build(Node& parent, const GameContext& context) {
    auto* ui = parent.AddComponent<EventsPageUI>();
    ui->_userController = context.Users;
    ui->_timeController = context.Time;
    ui->_popupController = context.Popups;
    for (int i = 0; i < 2; ++i) ui->Panels[static_cast<std::size_t>(i)] = BuildPanel(parent, i);
    if (context.Resources) ui->SetEvents(&context.Resources->EventDatas);
    return *ui;
}

void EventsPageUI::SetEvents(const std::vector<EventData>* events) {
    if (!events) return;
    // A record goes to the panel of its type, whatever its place in the list, and a later record
    // of the same type replaces an earlier one. The panel keeps a pointer into the vector, so the
    // vector must outlive the page and not reallocate.
    for (const EventData& data : *events) Panels[static_cast<std::size_t>(data.EventType) % 2].Data = &data;
}

void EventsPageUI::Init() {
    // Drops the handles of an earlier Init, so a button does not end up with two subscriptions.
    _clicks.clear();
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        auto type = static_cast<EventTypeEnum>(i);
        if (Panels[i].EventButton)
            _clicks.push_back(Panels[i].EventButton->OnClick.Subscribe([this, type] { OnEventButtonClicked(type); }));
    }
    Refresh();
    _minute = Scheduler::Main().Every(
        REFRESH_SECONDS, [this] { Refresh(); }, &GetNode());
}

void EventsPageUI::OnDestroy() {
    // The repeating callback captures this page, so it must not run after the page is gone.
    if (_minute) Scheduler::Main().Cancel(_minute);
}

// Without a time controller the result is -1; the methods here treat a negative time as not known
// yet.
long long EventsPageUI::ServerNow() const { return _timeController ? _timeController->GetServerTime() : -1; }

// ActiveToday follows the schedule alone, while NextIn also needs the event to be unlocked. On a
// closed day an unlocked event gets NextIn and a locked one gets neither flag. With no server time
// ActiveToday is false, so an unlocked event takes the short look with the waiting text.
void EventsPageUI::UpdateFlags(long long now) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    IsAnyEventEnabled = false;
    for (Panel& panel : Panels) {
        bool unlocked = user && panel.Data && EventProfile::Of(*user, panel.Data->EventType).Unlocked;
        panel.ActiveToday = panel.Data && now >= 0 && EventSchedule(panel.Data->EventDays).IsActive(now);
        panel.NextIn = unlocked && !panel.ActiveToday;
        IsAnyEventEnabled = IsAnyEventEnabled || panel.ActiveToday;
    }
}

void EventsPageUI::Refresh() {
    // Read once, so both panels are judged at the same moment.
    long long now = ServerNow();
    UpdateFlags(now);
    User* user = _userController ? _userController->GetUser() : nullptr;
    bool changed = false;
    for (Panel& panel : Panels) {
        // The occurrence is updated before the panel is drawn, so progress and fee belong to the
        // current one. The |= always evaluates its right side, so a change in the first panel does
        // not skip the second.
        if (user && panel.Data && panel.ActiveToday)
            changed |= EventRules::UpdateOccurrence(
                *user, panel.Data->EventType,
                EventSchedule(panel.Data->EventDays).OccurrenceId(panel.Data->EventType, now));
        UpdatePanel(panel, now);
    }
    // One save covers both panels. A change needs a user, so the controller is not null here.
    if (changed) _userController->SaveUser();
    StackPanels();
    _ready = true;
}

void EventsPageUI::StackPanels() {
    // Positions are top edges counted down from the parent's top. With a first panel 340 high the
    // second starts at -40 - (340 + 40) = -420; with the 187 look it starts at -267.
    float y = -PANEL_GAP;
    for (Panel& panel : Panels) {
        // A hidden panel takes no room, so a lone dungeon panel moves to the top.
        if (!panel.Rect || !panel.Root->ActiveSelf()) continue;
        panel.Rect->AnchoredPosition.y = y;
        y -= panel.Rect->SizeDelta.y + PANEL_GAP;
    }
}

void EventsPageUI::UpdatePanel(Panel& panel, long long now) {
    User* user = _userController ? _userController->GetUser() : nullptr;
    // Without a user or a record the panel keeps the state it had.
    if (!panel.Root || !panel.Data || !user) return;
    EventProfile event = EventProfile::Of(*user, panel.Data->EventType);
    panel.Root->SetActive(event.Unlocked);
    panel.TitleText->SetText(panel.Data->Title);
    panel.TitleText->Colour = panel.Data->Color;
    panel.ProgressText->SetText(std::to_string(EventRules::Progress(*user, panel.Data->EventType)) + "/" +
                                std::to_string(panel.Data->MaxLevel));
    panel.FeeText->SetText(event.FreeJoin ? "FREE" : "<sprite=0> " + std::to_string(EventRules::ENTRY_FEE_GEMS));
    panel.TierText->SetText("Tier " + std::to_string(event.Tier));
    panel.ActiveLook->SetActive(!panel.NextIn);
    panel.NextInText->GetNode().SetActive(panel.NextIn);
    // Must be set before StackPanels runs, which reads this height.
    panel.Rect->SizeDelta.y = panel.NextIn ? NEXT_IN_HEIGHT : ACTIVE_HEIGHT;
    panel.EventButton->Interactable = panel.ActiveToday;
    UpdateTimes(panel, now);
}

void EventsPageUI::UpdateTimes(Panel& panel, long long now) {
    if (!panel.Data) return;
    EventSchedule schedule(panel.Data->EventDays);
    // Both texts get the waiting message, so whichever look is shown has something to say.
    if (now < 0) {
        panel.RemainingText->SetText(WAITING_TEXT);
        panel.NextInText->SetText(WAITING_TEXT);
        return;
    }
    if (panel.ActiveToday) panel.RemainingText->SetText(schedule.RemainingText(now));
    if (panel.NextIn) panel.NextInText->SetText(schedule.NextInText(now));
}

void EventsPageUI::Update() {
    // Before the first Refresh the flags hold only their defaults, so there is nothing to compare
    // with.
    if (!_ready) return;
    long long now = ServerNow();
    for (Panel& panel : Panels) {
        if (!panel.Data) continue;
        // Losing the server time counts as closing. Refresh stores the new flag, so the next frame
        // finds no difference and does not refresh again.
        bool active = now >= 0 && EventSchedule(panel.Data->EventDays).IsActive(now);
        // The day turned: the flags, occurrences and looks are worked out again.
        if (active != panel.ActiveToday) return Refresh();
        UpdateTimes(panel, now);
    }
}

void EventsPageUI::OnEventButtonClicked(EventTypeEnum eventType) {
    const Panel& panel = Panels[static_cast<std::size_t>(eventType) % 2];
    // Checks the flag itself, as this method can also be called without the button.
    if (!panel.ActiveToday || !_popupController) return;
    _popupController->ShowEventJoinPopup(eventType);
}

}  // namespace ringfort
