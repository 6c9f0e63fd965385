/*
 * Sets up the popup canvas with its backdrop, opens popups by template name and manages the
 * warning toasts. Create builds the nodes, and Awake then registers the built-in templates and
 * listens to the backdrop. The popup calls here just pass a name and a callback to the inherited
 * ShowPopup. Toasts take a path of their own, through a small pool, so they neither wait for a
 * popup nor replace one.
 */
#include "game/screens/widgets/PWPopupController.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/widgets/NetworkRequestPopup.h"
#include "game/screens/widgets/WarningUI.h"

namespace ringfort {

namespace {

// Above every screen's own canvases.
constexpr int POPUP_SORTING_ORDER = 100;

}  // namespace

PWPopupController& PWPopupController::Create(Node& registry) {
    // The controller awakes once its canvas and backdrop are set, wherever it is made.
    Scene& scene = registry.GetScene();
    // Awake reads DarkImage to subscribe to its button, so the build stays open until that field
    // is set; otherwise a tap on the backdrop would go unheard.
    scene.BeginBuild();
    Node* node = registry.CreateChild("PopupController");
    node->AddComponent<Canvas>()->SortingOrder = POPUP_SORTING_ORDER;
    node->AddComponent<RectTransform>()->SetStretch();
    auto* controller = node->AddComponent<PWPopupController>();
    controller->PopupCanvas = node;

    Node* dark = node->CreateChild("DarkImage");
    dark->AddComponent<RectTransform>()->SetStretch();
    auto* image = dark->AddComponent<Image>();
    image->Colour = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* button = dark->AddComponent<Button>();
    // The backdrop dims; it should not itself shrink or tint under the finger.
    button->PressedScale = 1.0f;
    button->PressedTint = Color::White();
    dark->SetActive(false);
    controller->DarkImage = image;
    scene.EndBuild();
    return *controller;
}

void PWPopupController::Awake() {
    RegisterBuiltInTemplates();
    if (DarkImage) {
        if (auto* button = DarkImage->GetNode().GetComponent<Button>())
            _darkClicked = button->OnClick.Subscribe([this] { OnDarkImageClicked(); });
    }
}

void PWPopupController::RegisterBuiltInTemplates() {
    SetTemplate(WARNING_TEMPLATE, &WarningUI::Build);
    SetTemplate("NetworkRequestPopup", &NetworkRequestPopup::Build);
}

void PWPopupController::ShowEndGamePopup(std::function<void()> onComplete) {
    // The name is the only link to the template, so it must match the registered one exactly; the
    // same holds for the calls below.
    ShowPopup("EndGamePopup", std::move(onComplete));
}

void PWPopupController::ShowResumePopup(std::function<void()> onComplete) {
    ShowPopup("ResumePopup", std::move(onComplete));
}

void PWPopupController::ShowCrownMultiplierPopup(std::function<void()> onComplete) {
    ShowPopup("CrownMultiplierPopup", std::move(onComplete));
}

void PWPopupController::ShowOfferPopup(std::function<void()> onComplete) {
    ShowPopup("OfferPopup", std::move(onComplete));
}

void PWPopupController::ShowTournamentJoinPopup(std::function<void()> onComplete) {
    ShowPopup("TournamentJoinPopup", std::move(onComplete));
}

void PWPopupController::ShowTournamentPopup(std::function<void()> onComplete) {
    ShowPopup("TournamentPopup", std::move(onComplete));
}

void PWPopupController::ShowWarning(const std::string& message) {
    // Recorded before anything can fail, so the request is noted even when no toast can be made.
    RecordRequest("Warning:" + message);
    // The toast given back here is the last in the pool and so the first taken out again: repeated
    // warnings reuse one toast, and the idle count stays at 0.
    if (_warning) ReturnToPool(*_warning);
    _warning = TakeFromPool();
    if (!_warning) return;
    // The first sibling is drawn first, which puts the toast under the backdrop and the popups.
    _warning->GetNode().SetAsFirstSibling();
    _warning->Show(message);
}

WarningUI* PWPopupController::TakeFromPool() {
    while (!_idleWarnings.empty()) {
        WarningUI* warning = _idleWarnings.back();
        _idleWarnings.pop_back();
        // A pooled toast's node may have been destroyed while it waited; such entries are dropped
        // and the search goes on.
        if (warning->GetNode().IsDestroyed()) continue;
        warning->GetNode().SetActive(true);
        return warning;
    }
    Node* node = Instantiate(WARNING_TEMPLATE);
    // Null when no node was made or it carries no WarningUI; ShowWarning then shows nothing.
    return node ? node->GetComponent<WarningUI>() : nullptr;
}

void PWPopupController::ReturnToPool(WarningUI& warning) {
    warning.GetNode().SetActive(false);
    _idleWarnings.push_back(&warning);
}

}  // namespace ringfort
