/*
 * Builds a popup that lists the researches for one lab, two to a row under category headings. Open
 * registers the template and passes the slot and sources in through a setup function; Init then
 * fills in the title and the list from them, so they must be set before it runs. A started
 * research, announced by the static ResearchStarted event, closes the popup, as does the close
 * button.
 */
#include "game/screens/research/ResearchPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/rules/records/EnumNames.h"
#include "game/rules/records/GameResources.h"
#include "game/screens/research/ResearchSelectElementUI.h"
#include "game/screens/widgets/PWPopupController.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

#include <map>
#include <set>
#include <utility>

namespace ringfort {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 PANEL_SIZE{980.0f, 1560.0f};
constexpr float HEADER_HEIGHT = 190.0f;
constexpr float SPACING = 20.0f;
constexpr float HEADING_HEIGHT = 70.0f;
// Two entries and the gap between them, so rows and headings share one width.
constexpr float ROW_WIDTH = 2 * ResearchSelectElementUI::SIZE.x + SPACING;

ScrollView& BuildList(ResearchPopup& popup, Node& body) {
    ScrollView& scroll = UiFactory::VerticalScrollList(body, "ResearchPopupScrollView", "ResearchPopupContent", SPACING,
                                                       {SPACING, SPACING, 0.0f, SPACING});
    // Insets the list by 30 at the bottom and by the header's height at the top.
    scroll.GetNode().GetComponent<RectTransform>()->SetStretch(0.0f, 30.0f, 0.0f, HEADER_HEIGHT);
    popup.Content = scroll.Content;
    return scroll;
}

}  // namespace

void ResearchPopup::Build(Node& root) {
    root.AddComponent<RectTransform>()->SetStretch();
    root.AddComponent<CanvasGroup>();
    auto* popup = root.AddComponent<ResearchPopup>();
    Image& panel =
        UiFactory::Panel(root, "ResearchPopupPanel", CENTRE, PANEL_SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    panel.RaycastTarget = true;  // taps on the panel stay on the panel
    Node& body = panel.GetNode();
    // Left empty because the lab number is not known until Init.
    Text& title = UiFactory::Label(body, "ResearchPopupTitleText", "", {0.5f, 1.0f}, {600.0f, 110.0f}, {0.0f, -95.0f},
                                   UiPalette::HeadingSize, UiPalette::Text, true);
    title.AutoSize = true;
    title.Wrap = false;
    popup->TitleText = &title;
    popup->CloseButton = &UiFactory::IconButton(body, "ResearchPopupCloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f,
                                                {-85.0f, -85.0f}, UiPalette::PanelLight, UiPalette::Text);
    popup->ScrollRect = &BuildList(*popup, body);
}

void ResearchPopup::Register(PopupController& controller) {
    if (!controller.HasTemplate(TEMPLATE_NAME)) controller.SetTemplate(TEMPLATE_NAME, &ResearchPopup::Build);
}

void ResearchPopup::Open(PWPopupController& controller, int slot, const MenuPageSources& sources,
                         std::function<void()> onComplete) {
    Register(controller);
    // The setup function captures slot and sources by value, so it does not depend on the caller's
    // variables staying alive.
    controller.ShowPopup<ResearchPopup>(
        TEMPLATE_NAME,
        [slot, sources](ResearchPopup& popup) {
            popup.Slot = slot;
            popup.SetSources(sources);
        },
        std::move(onComplete));
}

void ResearchPopup::Awake() {
    if (CloseButton) _closeClicked = CloseButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
    // The event is shared by the entries, so the popup closes without knowing which one was
    // chosen.
    _researchStarted = ResearchSelectElementUI::ResearchStarted.Subscribe([this](const ResearchData&, int) {
        _researchStarted.Reset();  // one start closes the list once
        Close();
    });
}

void ResearchPopup::OnDestroy() {
    _closeClicked.Reset();
    _researchStarted.Reset();
    Popup::OnDestroy();
}

void ResearchPopup::Init(std::function<void()> onComplete) {
    if (PopupController* controller = Controller()) controller->LeaveBreadcrumb(OPENED_BREADCRUMB);
    Callback = std::move(onComplete);
    // Slots count from 0 but labs are shown from 1: slot 2 reads LAB 3.
    if (TitleText) TitleText->SetText("LAB " + std::to_string(Slot + 1));
    _entries.clear();
    // Without these the popup has its title but no entries.
    if (!Content || !_sources.Resources) return;
    std::set<ResearchCategory> seen;
    std::map<ResearchCategory, int> counts;
    Node* row = nullptr;
    ResearchCategory rowCategory = ResearchCategory::Main;
    // Entries keep the order of ResearchDatas. With categories A, A, A, B, A the indexes within
    // each category are 0, 1, 2, 0, 3: the first two share a row, the third opens one, B gets a
    // heading and a row, and the last opens a row despite its odd index because the current row is
    // B's.
    for (const ResearchData& data : _sources.Resources->ResearchDatas) {
        if (seen.insert(data.ResearchCategory).second) {
            AddHeading(std::string(EnumName(data.ResearchCategory)));
            row = nullptr;
        }
        int index = counts[data.ResearchCategory]++;
        // A row never mixes categories, even when the data interleaves them.
        if (index % 2 == 0 || !row || rowCategory != data.ResearchCategory) {
            // Rows are numbered by their first entry, so two full rows are named ResearchRow0 and
            // ResearchRow2.
            row = &AddRow(static_cast<int>(_entries.size()));
            rowCategory = data.ResearchCategory;
        }
        auto& entry = ResearchSelectElementUI::Build(*row, std::string(EnumName(data.ResearchType)) + "Research");
        entry.SetSources(_sources);
        entry.SetScrollRect(ScrollRect);
        entry.SetData(Slot, data);
        _entries.push_back(&entry);
    }
}

void ResearchPopup::AddHeading(const std::string& category) {
    Text& heading = UiFactory::Label(Content->GetNode(), category + "ResearchHeading", category, CENTRE,
                                     {ROW_WIDTH, HEADING_HEIGHT}, {}, UiPalette::BodySize, UiPalette::TextMuted, true);
    heading.AlignH = TextAlignH::Left;
}

Node& ResearchPopup::AddRow(int index) {
    Node* row = Content->GetNode().CreateChild("ResearchRow" + std::to_string(index));
    row->AddComponent<RectTransform>()->SetAnchor(CENTRE, {ROW_WIDTH, ResearchSelectElementUI::SIZE.y});
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->Spacing = SPACING;
    // A row with a single entry keeps it at the start instead of centring it.
    layout->AlignMain = LayoutAlign::Start;
    return *row;
}

void ResearchPopup::OnCloseButtonClicked() { Close(); }

}  // namespace ringfort
