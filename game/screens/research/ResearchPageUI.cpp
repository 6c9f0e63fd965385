/*
 * Shows the player's labs when the server time is known and a no-connection panel when it isn't,
 * with Rebuild as the place that chooses between them. Build makes the header, list and panel and
 * connects the buttons; Init, called from outside or by Start, begins a repeating timer if the
 * time is unknown. That timer, a fetched time and an unlocked slot all lead to Rebuild, which
 * discards the old labs and makes new ones. A ServerTime() of -1 means the time is unknown.
 */
#include "game/screens/research/ResearchPageUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/systems/analytics/ByteBrewController.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/ResearchData.h"
#include "game/systems/online/TimeController.h"
#include "game/systems/profile/UserController.h"
#include "game/screens/research/ResearchInfoPopup.h"
#include "game/screens/research/ResearchSelectElementUI.h"
#include "game/screens/research/ResearchSlotElementUI.h"
#include "game/screens/research/ResearchWidgets.h"
#include "game/screens/menu/MenuSceneController.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/PressButtonUI.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <algorithm>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float MARGIN = 20.0f;
constexpr float SPACING = 20.0f;
constexpr float HEADER_HEIGHT = 100.0f;

void BuildHeader(ResearchPageUI& page, Node& node) {
    Node* header = node.CreateChild("ResearchHeader");
    auto* rect = header->AddComponent<RectTransform>();
    // SetStretch comes first because the lines after it override part of it: raising AnchorMin to
    // the top edge turns SizeDelta.y into a plain height, and the pivot at 1 makes the header hang
    // down from that edge.
    rect->SetStretch(0.0f, 0.0f, 0.0f, 0.0f);
    rect->AnchorMin = {0.0f, 1.0f};
    rect->SizeDelta = {0.0f, HEADER_HEIGHT};
    rect->Pivot = {0.5f, 1.0f};
    // 410 is half of the text's 820 width, so the text begins MARGIN + 30 = 50 units from the left
    // edge.
    ResearchWidgets::AddText(*header, "ResearchHeaderText", {0.0f, 0.5f}, {820, 60}, {MARGIN + 30 + 410, -10},
                             UiPalette::SmallSize, UiPalette::TextMuted, false, true)
        .SetText("Labs keep researching while you are away.");
    page.InformationButton =
        &ResearchWidgets::AddInformationButton(*header, "ResearchInfoButton", {1.0f, 0.5f}, {-MARGIN - 50.0f, -10.0f});
}

void BuildList(ResearchPageUI& page, Node& node) {
    ScrollView& scroll = UiFactory::VerticalScrollList(node, "ResearchLabsScrollView", "ResearchLabsContent", SPACING,
                                                       {MARGIN, MARGIN, 0.0f, MARGIN});
    // Leaves the top 100 units to the header.
    scroll.GetNode().GetComponent<RectTransform>()->SetStretch(0.0f, 0.0f, 0.0f, HEADER_HEIGHT);
    page.ScrollRect = &scroll;
    page.Content = scroll.Content;
}

void BuildNoConnection(ResearchPageUI& page, Node& node) {
    Node* parent = node.CreateChild(ResearchPageUI::NO_CONNECTION_NAME);
    parent->AddComponent<RectTransform>()->SetStretch();
    Image& cover = UiFactory::Backdrop(*parent, "NoConnectionCover", UiPalette::Background);
    cover.RaycastTarget = true;  // the labs behind it take no taps
    Image& panel = UiFactory::Panel(*parent, "NoConnectionPanel", CENTRE, {900.0f, 700.0f}, {0.0f, 80.0f},
                                    UiPalette::Panel, UiPalette::CornerRadius);
    Node& body = panel.GetNode();
    UiFactory::Panel(body, "NoConnectionIcon", {0.5f, 1.0f}, {160.0f, 160.0f}, {0.0f, -140.0f}, UiPalette::TextMuted,
                     0.0f)
        .Icon = IconId::Clock;
    UiFactory::Label(body, "NoConnectionTitleText", "NO CONNECTION", CENTRE, {800.0f, 90.0f}, {0.0f, 50.0f},
                     UiPalette::HeadingSize, UiPalette::Text, true);
    Text& message =
        UiFactory::Label(body, "NoConnectionMessageText",
                         "Research runs on the server clock. Connect to "
                         "the internet to see your labs.",
                         CENTRE, {760.0f, 130.0f}, {0.0f, -60.0f}, UiPalette::SmallSize, UiPalette::TextMuted);
    message.AutoSize = true;
    PressButtonUI& retry = PressButtonUI::Build(body, "RetryButton", "RETRY", {0.5f, 0.0f}, {420.0f, 130.0f},
                                                {0.0f, 120.0f}, UiPalette::Accent, UiPalette::ButtonText);
    page.RetryButton = retry.GetNode().GetComponent<Button>();
    page.NoConnectionParent = parent;
    parent->SetActive(false);
}

}  // namespace

ResearchPageUI& ResearchPageUI::Build(Node& parent, const MenuPageSources& sources) {
    Node* node = parent.CreateChild("ResearchPageUI");
    node->AddComponent<RectTransform>()->SetStretch();
    auto* page = node->AddComponent<ResearchPageUI>();
    page->_sources = sources;
    BuildHeader(*page, *node);
    BuildList(*page, *node);
    BuildNoConnection(*page, *node);
    // Comes after the builders, because they set the button pointers and BindButtons skips a null
    // one.
    page->BindButtons();
    return *page;
}

void ResearchPageUI::Awake() {
    // These events are static, so the page hears them whichever object raises them. The handlers
    // hold this and are released in OnDestroy.
    _timeFetched = TimeController::TimeFetched.Subscribe([this](int) { Rebuild(); });
    _slotUnlocked = ResearchSlotElementUI::ResearchSlotUnlocked.Subscribe([this] { Rebuild(); });
    _researchStarted = ResearchSelectElementUI::ResearchStarted.Subscribe(
        [this](const ResearchData& data, int level) { OnResearchStarted(data, level); });
}

void ResearchPageUI::BindButtons() {
    if (RetryButton) _retryClicked = RetryButton->OnClick.Subscribe([this] { RetryConnection(); });
    if (InformationButton)
        _informationClicked = InformationButton->OnClick.Subscribe([this] { OnInformationButtonClicked(); });
}

void ResearchPageUI::Start() {
    if (!_initialized && MenuSceneController::Instance) Init(*MenuSceneController::Instance);
}

void ResearchPageUI::OnDestroy() {
    // The scheduler is touched only while an engine instance exists; the handle is zeroed either
    // way.
    if (_retry != 0 && Engine::HasInstance()) Scheduler::Main().Cancel(_retry);
    _retry = 0;
    _timeFetched.Reset();
    _slotUnlocked.Reset();
    _researchStarted.Reset();
    _retryClicked.Reset();
    _informationClicked.Reset();
}

void ResearchPageUI::Init(MenuSceneController& menuSceneController) {
    _initialized = true;
    // An economy given at Build or through SetSources wins over the menu's.
    if (!_sources.Economy) _sources.Economy = menuSceneController.EconomyController;
    // The check on _retry keeps a second Init from starting another timer.
    if (_sources.ServerTime() == -1 && _retry == 0) {
        ShowNoConnection(true);
        _retry = Scheduler::Main().Every(
            RETRY_INTERVAL, [this] { OnRetryTick(); }, &GetNode());
    }
    Rebuild();
}

bool ResearchPageUI::IsRetrying() const {
    // A stored handle is not enough: the timer, which was started with the page's node as its last
    // argument, must also still be pending.
    return _retry != 0 && Engine::HasInstance() && Scheduler::Main().IsPending(_retry);
}

void ResearchPageUI::OnRetryTick() {
    // The tick only reads the time and asks for no fetch. If TimeFetched has already rebuilt the
    // page, the timer still runs until this tick, which ends it and rebuilds once more.
    if (_sources.ServerTime() != -1) {
        Scheduler::Main().Cancel(_retry);
        _retry = 0;
    }
    Rebuild();
}

void ResearchPageUI::RetryConnection() {
    ShowNoConnection(true);
    // The answer shows up through TimeFetched or the next retry tick, either of which leads to
    // Rebuild.
    if (_sources.Time) _sources.Time->FetchTime();
}

void ResearchPageUI::Rebuild() {
    // Labs made earlier are kept on this path, hidden along with the list, until a later call
    // clears them.
    if (_sources.ServerTime() == -1) {
        ShowNoConnection(true);
        return;
    }
    ShowNoConnection(false);
    ClearLabs();
    User* user = _sources.Users ? _sources.Users->GetUser() : nullptr;
    if (!Content || !user) return;
    // One more than the unlocked labs, for the one on sale, held within 1 to 5: 0 unlocked gives
    // 1, 3 gives 4, and 5 gives 5 because the 6 is cut down.
    int count = std::clamp(user->UnlockedResearchSlotCount + 1, 1, MAX_LAB_COUNT);
    for (int index = 0; index < count; ++index) {
        auto& lab = ResearchSlotElementUI::Build(Content->GetNode(), "ResearchSlot" + std::to_string(index));
        lab.SetSources(_sources);
        lab.SetScrollRect(ScrollRect);
        lab.SetData(index);
        _labs.push_back(&lab);
    }
}

void ResearchPageUI::ShowNoConnection(bool shown) {
    if (NoConnectionParent) NoConnectionParent->SetActive(shown);
    if (ScrollRect) ScrollRect->GetNode().SetActive(!shown);
}

void ResearchPageUI::ClearLabs() {
    // Destruction waits for the end of the frame; inactive, the old labs drop out of the layout now.
    for (ResearchSlotElementUI* lab : _labs) {
        lab->GetNode().SetActive(false);
        lab->GetNode().Destroy();
    }
    // The nodes are gone after this frame, so their pointers must not be kept.
    _labs.clear();
}

void ResearchPageUI::OnResearchStarted(const ResearchData& data, int level) {
    if (_sources.ByteBrew) _sources.ByteBrew->SendResearchEvent(std::string(EnumName(data.ResearchType)), level);
}

void ResearchPageUI::OnInformationButtonClicked() {
    if (!_sources.Popups) return;
    // The template must be known before ShowPopup asks for it by name; registering again on a
    // later click changes nothing.
    ResearchInfoPopup::Register(*_sources.Popups);
    _sources.Popups->ShowPopup(ResearchInfoPopup::TEMPLATE_NAME);
}

}  // namespace ringfort
