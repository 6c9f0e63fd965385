/*
 * Takes a save from the clipboard or a file and replaces the profile with it in two steps. Either
 * source button reads through SaveTransfer and passes the result to Offer, which shows the reason
 * for a refusal or stores the save in _candidate and raises the confirm panel. The profile is not
 * touched until OnReplaceClicked applies the candidate. Success opens the menu scene and closes
 * the popup; failure returns to the source buttons with a message.
 */
#include "game/screens/saves/SaveImportPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/profile/SaveSummary.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/saves/SaveTransfer.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/scenes/SceneNames.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 SIZE{900.0f, 1100.0f};
// Two of these at x offsets of -200 and 200 cover -390 to -10 and 10 to 390, which leaves a gap of
// 20 between them.
constexpr Vec2 SOURCE{380.0f, 120.0f};

// One of the two source buttons side by side: side -1 on the left, 1 on the right.
void SourceButton(Node& body, const std::string& name, const std::string& label, float side) {
    Button& button = UiFactory::LabelButton(body, name, label, TOP, SOURCE, {side * 200.0f, -600.0f},
                                            UiPalette::PanelLight, UiPalette::Text);
    // Needs LabelButton to name the label after the button plus "Text", as the result is not
    // checked for null.
    Text* text = button.GetNode().FindChild(name + "Text")->GetComponent<Text>();
    // Shrinking on one line instead of wrapping lets the longer label fit the narrow button.
    text->AutoSize = true;
    text->Wrap = false;
}

// Receives the summary separately because it is a private member of the popup. The panel stays
// active after building, and Init is what hides it.
void BuildConfirmPanel(Node& body, SaveImportPopup& popup, SaveSummaryUI& summary) {
    Image& confirm =
        UiFactory::Panel(body, "ImportConfirmPanel", {0.5f, 0.5f}, SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    // Covers the whole import panel and takes the taps, so the source buttons beneath cannot be
    // pressed while the question is open.
    confirm.RaycastTarget = true;
    Node& panel = confirm.GetNode();
    popup.ConfirmPanel = &panel;
    UiFactory::Label(panel, "ImportQuestion", SaveImportPopup::QUESTION_TEXT, TOP, {780, 90}, {0, -120},
                     UiPalette::HeadingSize * 0.75f, UiPalette::Text, true);
    UiFactory::Label(panel, "ImportSaveHolds", "This save holds:", TOP, {780, 70}, {0, -230}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    // The lines fall at -320, -390 and -460, above the note at -560.
    summary = SaveSummaryUI::Build(panel, "Import", -320.0f);
    UiFactory::Label(panel, "ImportKeptText", SaveImportPopup::KEPT_TEXT, TOP, {780, 120}, {0, -560},
                     UiPalette::SmallSize, UiPalette::TextMuted);
    UiFactory::LabelButton(panel, "ImportReplaceButton", "Replace", TOP, {520, 120}, {0, -740}, UiPalette::Danger,
                           UiPalette::Text);
    UiFactory::LabelButton(panel, "ImportCancelButton", "Cancel", TOP, {520, 120}, {0, -890}, UiPalette::PanelLight,
                           UiPalette::Text);
}

}  // namespace

void SaveImportPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<SaveImportPopup>();
    popup->_userController = context.Users;
    popup->_functions = context.Functions;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "SaveImportPanel", SIZE, "Import Save");
    Node& body = panel.GetNode();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    UiFactory::Label(body, "ImportHint", "Paste a save you copied, or read the save file in the game's folder:", TOP,
                     {780, 140}, {0, -260}, UiPalette::BodySize, UiPalette::Text);
    popup->FilePathText = &UiFactory::Label(body, "ImportFilePathText", "", TOP, {780, 150}, {0, -420},
                                            UiPalette::SmallSize, UiPalette::Accent, true);
    SourceButton(body, "ImportClipboardButton", "From Clipboard", -1.0f);
    SourceButton(body, "ImportFileButton", "From File", 1.0f);
    popup->MessageText = &UiFactory::Label(body, "ImportMessageText", "", TOP, {780, 200}, {0, -800},
                                           UiPalette::BodySize, UiPalette::Danger);
    BuildConfirmPanel(body, *popup, popup->_summary);
}

void SaveImportPopup::Awake() {
    OnButtonClick("CloseButton", [this] { Close(); });
    OnButtonClick("ImportClipboardButton", [this] { OnFromClipboardClicked(); });
    OnButtonClick("ImportFileButton", [this] { OnFromFileClicked(); });
    OnButtonClick("ImportReplaceButton", [this] { OnReplaceClicked(); });
    OnButtonClick("ImportCancelButton", [this] { OnCancelClicked(); });
}

// Returns the popup to its first state, so a save offered in an earlier opening cannot be applied
// in this one.
void SaveImportPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    _candidate.reset();
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
    if (MessageText) MessageText->GetNode().SetActive(false);
    // Shows where the file is looked for before anything is read, so the player can put a save
    // there first.
    if (FilePathText && _userController) FilePathText->SetText(SaveTransfer(*_userController).File().string());
}

// Only reads; a failed read comes back as an empty profile with a problem text, which Offer sorts
// out for both sources.
void SaveImportPopup::OnFromClipboardClicked() {
    if (!_userController) return;
    auto read = SaveTransfer(*_userController).FromClipboard();
    Offer(read.Profile, read.Problem);
}

void SaveImportPopup::OnFromFileClicked() {
    if (!_userController) return;
    auto read = SaveTransfer(*_userController).FromFile();
    Offer(read.Profile, read.Problem);
}

// The one place where a candidate is set, so the confirm panel's summary and the save that would
// be applied come from the same profile.
void SaveImportPopup::Offer(const std::optional<User>& profile, const std::string& problem) {
    // No full stop is added between the two parts, so the problem text has to end its own
    // sentence.
    if (!profile) return ShowMessage(problem + NOTHING_CHANGED);
    // Removes the error of an earlier attempt, which would otherwise be there again after a
    // cancel.
    if (MessageText) MessageText->GetNode().SetActive(false);
    // Copied, because the caller's read result ends with its click handler while the question
    // stays open.
    _candidate = profile;
    _summary.Show(SaveSummary::Of(*profile));
    if (ConfirmPanel) ConfirmPanel->SetActive(true);
}

void SaveImportPopup::OnCancelClicked() {
    _candidate.reset();
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
}

void SaveImportPopup::OnReplaceClicked() {
    // A candidate exists only between an offer and its answer, so a repeated tap does nothing.
    if (!_candidate || !_userController) return;
    if (!SaveTransfer(*_userController, _functions).Apply(*_candidate)) {
        // Lowers the confirm panel before the message is shown, as the panel covers the message
        // label.
        OnCancelClicked();
        return ShowMessage("The save could not be imported: " + _userController->LastReplaceProblem() + "." +
                           NOTHING_CHANGED);
    }
    // The candidate must live until Apply has returned, since it is passed straight from the
    // optional.
    _candidate.reset();
    // Every screen rebuilds from the new profile.
    if (_scenes) _scenes->OpenScene(SceneNames::MENU_SCENE, SceneTransition::Black);
    Close();
}

// Init and Offer hide the label, so setting its text is not enough and its node has to be
// activated too.
void SaveImportPopup::ShowMessage(const std::string& message) {
    if (!MessageText) return;
    MessageText->SetText(message);
    MessageText->GetNode().SetActive(true);
}

}  // namespace ringfort
