/*
 * Shows one event's title, tier, progress and entry fee, and starts an event run when the player
 * enters. Init loads the event's data and calls Refresh, which fills the page from the user and
 * rebuilds the progress marks. Entering spends the free entry or the gems, marks the user as in a
 * game, saves, and then opens the gameplay scene. A second panel lists the rewards by level; its
 * rows are built at the first opening and use the tier that Refresh stored in _tier.
 */
#include "game/screens/store/EventJoinPopup.h"

#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rules/records/GameResources.h"
#include "game/systems/battle/RunController.h"
#include "game/rules/profile/User.h"
#include "game/systems/profile/UserController.h"
#include "game/rules/store/EventRules.h"
#include "game/screens/store/EventProgressUI.h"
#include "game/screens/store/EventRewardUI.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr float PANEL_WIDTH = 900.0f;
constexpr float MARK_SIDE = 52.0f;
constexpr float MARK_SPACING = 70.0f;
}  // namespace

void EventJoinPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<EventJoinPopup>();
    popup->_userController = context.Users;
    popup->_popupController = context.Popups;
    popup->_gameResources = context.Resources;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "EventJoinPanel", {PANEL_WIDTH, 1100}, "");
    Node& body = panel.GetNode();
    popup->TitleText = &UiFactory::Label(body, "EventTitleText", "", TOP, {700, 100}, {0, -80}, UiPalette::HeadingSize,
                                         UiPalette::Text, true);
    popup->EventImage = &UiFactory::Panel(body, "EventImage", TOP, {220, 220}, {0, -270}, UiPalette::Accent, 0.0f);
    popup->EventImage->Icon = IconId::Star;
    popup->TierText = &UiFactory::Label(body, "EventTierText", "", TOP, {400, 70}, {0, -430}, UiPalette::BodySize,
                                        UiPalette::TextMuted, true);
    popup->ProgressText = &UiFactory::Label(body, "EventProgressText", "", TOP, {400, 70}, {0, -510},
                                            UiPalette::HeadingSize, UiPalette::Text, true);
    Node* marks = body.CreateChild("EventProgressLayout");
    auto* marksRect = marks->AddComponent<RectTransform>();
    marksRect->AnchorMin = marksRect->AnchorMax = TOP;
    // Room for ten marks: 10 * 70 = 700 wide. BuildMarks puts level 1 at 35 and level 10 at 665,
    // and a mark 52 wide leaves 18 to the next.
    marksRect->SizeDelta = {MARK_SPACING * 10, MARK_SIDE};
    marksRect->AnchoredPosition = {0, -600};
    popup->ProgressLayout = marks;
    UiFactory::Label(body, "EventFeeLabel", "Entry fee", {0.5f, 0.0f}, {300, 60}, {-150, 330}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    popup->EntryFeeText = &UiFactory::Label(body, "EventEntryFeeText", "", {0.5f, 0.0f}, {300, 60}, {150, 330},
                                            UiPalette::HeadingSize, UiPalette::Cash, true);
    // The sprite tag with index 0 that FeeText writes refers to this set, so the gem must stay its
    // first entry.
    popup->EntryFeeText->IconSet = {IconId::Gem};
    popup->EnterButton = &UiFactory::LabelButton(body, "EventEnterButton", "Enter", {0.5f, 0.0f}, {460, 140}, {0, 170},
                                                 UiPalette::Accent, UiPalette::ButtonText);
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    UiFactory::IconButton(body, "EventRewardsButton", IconId::Gift, {0.0f, 1.0f}, 110.0f, {85, -85},
                          UiPalette::PanelLight, UiPalette::Accent);

    Image& rewards = UiFactory::Panel(body, "EventRewardsPanel", {0.5f, 0.5f}, {PANEL_WIDTH - 40, 1060}, {},
                                      UiPalette::Panel, UiPalette::CornerRadius);
    // Takes the taps on its area, so the enter button beneath can't be pressed while the rewards
    // are open.
    rewards.RaycastTarget = true;
    rewards.OutlineWidth = 4.0f;
    rewards.OutlineColour = UiPalette::Accent;
    Node& rewardsNode = rewards.GetNode();
    popup->RewardsPanel = &rewardsNode;
    popup->RewardsTitleText = &UiFactory::Label(rewardsNode, "EventRewardsTitle", "", TOP, {600, 80}, {0, -60},
                                                UiPalette::HeadingSize, UiPalette::Text, true);
    popup->RewardsCounterText = &UiFactory::Label(rewardsNode, "EventRewardsCounter", "", TOP, {300, 60}, {0, -130},
                                                  UiPalette::BodySize, UiPalette::TextMuted, true);
    Node* list = rewardsNode.CreateChild("EventRewardsList");
    list->AddComponent<RectTransform>()->SetStretch(20, 0, 20, 180);
    popup->RewardsList = list;
    UiFactory::IconButton(rewardsNode, "CloseRewardsButton", IconId::Close, {1.0f, 1.0f}, 100.0f, {-70, -70},
                          UiPalette::PanelLight, UiPalette::Text);
}

void EventJoinPopup::Awake() {
    OnButtonClick("EventEnterButton", [this] { OnEnterButtonClicked(); });
    OnButtonClick("CloseButton", [this] { OnCloseButtonClicked(); });
    OnButtonClick("EventRewardsButton", [this] { OnRewardsButtonClicked(); });
    OnButtonClick("CloseRewardsButton", [this] { OnCloseRewardsButtonClicked(); });
}

void EventJoinPopup::OnDestroy() {
    if (_pulse) _pulse->Kill();
    Popup::OnDestroy();
}

void EventJoinPopup::Init(std::function<void()> onComplete) {
    // The popup keeps no completion action.
    (void)onComplete;
    Callback = nullptr;
    // Looked up once and kept, so EventType has to name the wanted event before the first Init;
    // later calls reuse the data already found.
    if (!_eventData && _gameResources) _eventData = _gameResources->GetEventData(EventType);
    if (RewardsPanel) RewardsPanel->SetActive(false);
    Refresh();
}

std::string EventJoinPopup::FeeText() const {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user || EventProfile::Of(*user, EventType).FreeJoin) return "FREE";
    return "<sprite=0> " + std::to_string(EventRules::ENTRY_FEE_GEMS);
}

void EventJoinPopup::Refresh() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    // With no user or no event data the page stays as it was, and no marks are built.
    if (!user || !_eventData) return;
    if (EventImage) EventImage->Colour = _eventData->Color;
    if (TitleText) {
        TitleText->SetText(_eventData->Title);
        TitleText->Colour = _eventData->Color;
    }
    if (RewardsTitleText) RewardsTitleText->SetText(_eventData->Title);
    // The stored tier is raised to at least 1, so a profile at 0 shows "Tier 1". It is kept in
    // _tier because the reward rows need it later.
    _tier = std::max(EventProfile::Of(*user, EventType).Tier, 1);
    int progress = EventRules::Progress(*user, EventType);
    std::string progressText = std::to_string(progress) + "/" + std::to_string(_eventData->MaxLevel);
    if (TierText) TierText->SetText("Tier " + std::to_string(_tier));
    if (ProgressText) ProgressText->SetText(progressText);
    if (EntryFeeText) EntryFeeText->SetText(FeeText());
    if (EnterButton) EnterButton->GetNode().SetActive(true);
    BuildMarks(progress);
}

void EventJoinPopup::BuildMarks(int progress) {
    if (!ProgressLayout || !_eventData) return;
    // The old marks are destroyed and forgotten first, so a second Refresh doesn't stack new marks
    // on them or leave pointers to destroyed nodes in _marks.
    for (EventProgressUI* mark : _marks) mark->GetNode().Destroy();
    _marks.clear();
    for (int level = 1; level <= _eventData->MaxLevel; ++level) {
        // Half a step is taken off so that marks sit in the middle of their slots: level 3 lands
        // at 70 * 2.5 = 175.
        float x = MARK_SPACING * (static_cast<float>(level) - 0.5f);
        EventProgressUI& mark = EventProgressUI::Build(*ProgressLayout, level, x, MARK_SIDE);
        // With progress 3, levels 1 to 3 take the event's colour and the rest the not-reached one.
        mark.SetColor(level <= progress ? _eventData->Color : EventProgressUI::NOT_REACHED);
        _marks.push_back(&mark);
    }
}

// Settles the fee first and changes the run state afterwards. Too few gems lead to a warning and a
// return before the profile is changed, which also leaves the popup open.
void EventJoinPopup::OnEnterButtonClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!user) return;
    EventProfile event = EventProfile::Of(*user, EventType);
    // A free entry is used up before gems are considered, so the player pays nothing even when
    // able to. Otherwise holding exactly the fee is enough.
    if (event.FreeJoin) {
        event.FreeJoin = false;
    } else if (user->Gem >= EventRules::ENTRY_FEE_GEMS) {
        _userController->SetGem(user->Gem - EventRules::ENTRY_FEE_GEMS);
    } else {
        if (_popupController) _popupController->ShowWarning(NOT_ENOUGH_GEMS);
        return;
    }
    event.Level = 0;
    user->EventRunType = static_cast<int>(EventType);
    user->IsInGame = true;
    user->RunCount = User::NextCount(user->RunCount);
    // Saved once the fee, level and run fields are set, and before the scene changes, so that one
    // save holds them together.
    _userController->SaveUser();
    RunController::IsRunNeedsToLoad = false;
    if (_scenes) _scenes->OpenScene("GameplayScene", SceneTransition::Black);
    Close();
}

void EventJoinPopup::OnRewardsButtonClicked() {
    User* user = _userController ? _userController->GetUser() : nullptr;
    if (!RewardsPanel || !user || !_eventData) return;
    int progress = EventRules::Progress(*user, EventType);
    if (!_rewardsBuilt && RewardsList) {
        // The flag makes later openings reuse these rows; building again would lay a second set
        // over the first.
        _rewardsBuilt = true;
        float width = 820.0f;
        for (int level = 1; level <= _eventData->MaxLevel; ++level) {
            // Row centres, measured down from the list's top: half a row for level 1, 2.5 rows for
            // level 3.
            float y = -EventRewardUI::ROW_HEIGHT * (static_cast<float>(level) - 0.5f);
            EventRewardUI& row = EventRewardUI::Build(*RewardsList, level, y, width);
            row.SetData(level, _tier);
            row.SetCompleted(progress >= level);
            _rows.push_back(&row);
        }
    }
    if (RewardsCounterText)
        RewardsCounterText->SetText(std::to_string(progress) + "/" + std::to_string(_eventData->MaxLevel));
    RewardsPanel->SetActive(true);
    // The pulse starts from scale 1 with an earlier one stopped, so two tweens don't pull on the
    // same panel.
    RewardsPanel->SetLocalScale({1.0f, 1.0f});
    if (_pulse) _pulse->Kill();
    _pulse = NodeTweens::Scale(*RewardsPanel, SHOW_PULSE_SCALE, SHOW_PULSE_DURATION);
    _pulse->SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

void EventJoinPopup::OnCloseRewardsButtonClicked() {
    if (!RewardsPanel) return;
    // Without this stop a running pulse could overwrite the scale reset below.
    if (_pulse) _pulse->Kill();
    RewardsPanel->SetLocalScale({1.0f, 1.0f});
    RewardsPanel->SetActive(false);
}

}  // namespace ringfort
