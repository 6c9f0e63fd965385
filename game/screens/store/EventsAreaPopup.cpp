/*
 * Assembles a popup with a tab bar over two pages, one with the live event panels and one with a
 * fixed text. BuildTemplate creates the nodes and hands the pages to the tab bar, Awake binds the
 * close button, and Init keeps the callback and starts the events page.
 */
#include "game/screens/store/EventsAreaPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/store/EventsPageUI.h"
#include "game/screens/store/EventsTabBar.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

Node& Page(Node& parent, const std::string& name) {
    Node* page = parent.CreateChild(name);
    page->AddComponent<RectTransform>()->SetStretch(0, 40, 0, 280);
    // EventsTabBar shows, hides and blocks a page through this group, so each page needs one.
    page->AddComponent<CanvasGroup>();
    return *page;
}

}  // namespace

void EventsAreaPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<EventsAreaPopup>();
    Image& panel = UiFactory::PopupPanel(root, "EventsAreaPanel", {980, 1240}, "Events");
    Node& body = panel.GetNode();
    popup->TabBar = &EventsTabBar::Build(body);
    Node& events = Page(body, "EventsPage");
    popup->EventsPage = &EventsPageUI::Build(events, context);
    Node& potions = Page(body, "PotionsPage");
    UiFactory::Label(potions, "PotionsText", "Potions brew here soon.", {0.5f, 0.5f}, {800, 100}, {},
                     UiPalette::BodySize, UiPalette::TextMuted);
    // The order must match the tabs and EventPageTab, events at 0 and potions at 1, because a tab
    // opens the page with its own index.
    popup->TabBar->Pages = {events.GetComponent<CanvasGroup>(), potions.GetComponent<CanvasGroup>()};
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
}

void EventsAreaPopup::Awake() {
    // The button is looked up by the name given in BuildTemplate, so the two strings must stay
    // equal.
    OnButtonClick("CloseButton", [this] { Close(); });
}

void EventsAreaPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    if (EventsPage) EventsPage->Init();
}

}  // namespace ringfort
