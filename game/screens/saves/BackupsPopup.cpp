/*
 * Lists the profile's backups and puts one back after the player confirms. BuildTemplate creates
 * the nodes, Awake ties the buttons to handlers by node name, and Init loads the list and resets
 * the view at each opening. A row tap copies that backup into _chosen and raises the confirm
 * panel; Restore hands the copy to SaveTransfer, while Cancel drops it. After a successful restore
 * the menu scene is opened and the popup closes; after a failure the list is back in view with a
 * message.
 */
#include "game/screens/saves/BackupsPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/profile/SaveSummary.h"
#include "game/screens/saves/SaveImportPopup.h"
#include "game/systems/profile/UserController.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/saves/SaveTransfer.h"
#include "game/systems/scenes/SceneLoadingController.h"
#include "game/systems/scenes/SceneNames.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

// Top centre of the parent, so the negative y offsets used with it run downwards.
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 SIZE{900.0f, 1300.0f};
constexpr Vec2 ROW{700.0f, 120.0f};
constexpr float FIRST_ROW_Y = -400.0f;
// Rows are 120 high, so a step of 145 leaves a gap of 25; the fifth row sits at -400 - 4 * 145 =
// -980.
constexpr float ROW_STEP = 145.0f;

// Building, click wiring and ShowRows all find a row by this name, so it has to stay the single
// source of it.
std::string RowName(int row) { return "BackupRow" + std::to_string(row); }

// A free function cannot reach the popup's private _summary, so BuildTemplate passes it in as a
// separate reference. The panel is left active here; Init hides it before the player is asked
// anything.
void BuildConfirmPanel(Node& body, BackupsPopup& popup, SaveSummaryUI& summary) {
    Image& confirm =
        UiFactory::Panel(body, "BackupConfirmPanel", {0.5f, 0.5f}, SIZE, {}, UiPalette::Panel, UiPalette::CornerRadius);
    // The panel is as large as the popup's own and takes the taps itself, so the rows it covers
    // are not pressed through it.
    confirm.RaycastTarget = true;
    Node& panel = confirm.GetNode();
    popup.ConfirmPanel = &panel;
    popup.QuestionText = &UiFactory::Label(panel, "BackupQuestion", "", TOP, {780, 100}, {0, -150},
                                           UiPalette::HeadingSize * 0.75f, UiPalette::Text, true);
    UiFactory::Label(panel, "BackupHolds", "This backup holds:", TOP, {780, 70}, {0, -280}, UiPalette::BodySize,
                     UiPalette::TextMuted);
    // The three lines land at -370, -440 and -510, which keeps them above the note at -610; a
    // further line would need the note and both buttons moved down.
    summary = SaveSummaryUI::Build(panel, "Backup", -370.0f);
    UiFactory::Label(panel, "BackupKeptText", SaveImportPopup::KEPT_TEXT, TOP, {780, 120}, {0, -610},
                     UiPalette::SmallSize, UiPalette::TextMuted);
    UiFactory::LabelButton(panel, "BackupRestoreButton", "Restore", TOP, {520, 120}, {0, -800}, UiPalette::Danger,
                           UiPalette::Text);
    UiFactory::LabelButton(panel, "BackupCancelButton", "Cancel", TOP, {520, 120}, {0, -950}, UiPalette::PanelLight,
                           UiPalette::Text);
}

}  // namespace

void BackupsPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<BackupsPopup>();
    popup->_userController = context.Users;
    popup->_functions = context.Functions;
    popup->_scenes = context.Scenes;
    Image& panel = UiFactory::PopupPanel(root, "BackupsPanel", SIZE, "Backups");
    Node& body = panel.GetNode();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    UiFactory::Label(body, "BackupsHint", "One backup a day; the last five are kept.", TOP, {780, 110}, {0, -250},
                     UiPalette::BodySize, UiPalette::TextMuted);
    // All the rows are made up front with empty labels; ShowRows later fills or hides them to
    // match the list.
    for (int row = 0; row < ROWS; ++row) {
        Button& button = UiFactory::LabelButton(body, RowName(row), "", TOP, ROW,
                                                {0.0f, FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)},
                                                UiPalette::PanelLight, UiPalette::Text);
        // Relies on LabelButton naming its label after the button plus "Text"; the result is used
        // without a null check.
        Text* text = button.GetNode().FindChild(RowName(row) + "Text")->GetComponent<Text>();
        text->AutoSize = true;  // a day and a wave on one line
        text->Wrap = false;
    }
    popup->EmptyText = &UiFactory::Label(body, "BackupsEmptyText", EMPTY_TEXT, TOP, {780, 70}, {0, FIRST_ROW_Y},
                                         UiPalette::BodySize, UiPalette::Text);
    popup->MessageText = &UiFactory::Label(body, "BackupMessageText", "", {0.5f, 0.0f}, {780, 150}, {0, 130},
                                           UiPalette::BodySize, UiPalette::Danger);
    BuildConfirmPanel(body, *popup, popup->_summary);
}

void BackupsPopup::Awake() {
    OnButtonClick("CloseButton", [this] { Close(); });
    for (int row = 0; row < ROWS; ++row) OnButtonClick(RowName(row), [this, row] { OnBackupClicked(row); });
    OnButtonClick("BackupRestoreButton", [this] { OnRestoreClicked(); });
    OnButtonClick("BackupCancelButton", [this] { OnCancelClicked(); });
}

// Clears what an earlier opening may have left: the choice, the confirm panel and the message. The
// list is read afresh here and is not refreshed again while the popup stays open.
void BackupsPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    // Without a user controller the list is simply empty, and the popup shows its empty text.
    _backups = _userController ? _userController->Backups().List() : std::vector<ProfileBackup>{};
    // Keeps the front of the list, so with seven backups the last two are dropped. Each remaining
    // entry then has a row button.
    if (_backups.size() > static_cast<std::size_t>(ROWS)) _backups.resize(ROWS);
    _chosen.reset();
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
    if (MessageText) MessageText->GetNode().SetActive(false);
    ShowRows();
}

void BackupsPopup::ShowRows() {
    Node& node = GetNode();
    for (int row = 0; row < ROWS; ++row) {
        Node* button = node.FindDescendant(RowName(row));
        if (!button) continue;
        // With three backups, rows 0 to 2 are shown and rows 3 and 4 are hidden.
        bool shown = static_cast<std::size_t>(row) < _backups.size();
        button->SetActive(shown);
        if (shown) button->FindChild(RowName(row) + "Text")->GetComponent<Text>()->SetText(RowText(_backups[row]));
    }
    // The empty text sits at the first row's position, so it may show only when no row does.
    if (EmptyText) EmptyText->GetNode().SetActive(_backups.empty());
}

std::string BackupsPopup::RowText(const ProfileBackup& backup) {
    return backup.Day + ": best wave " + std::to_string(SaveSummary::Of(backup.Profile).BestWave);
}

std::string BackupsPopup::QuestionFor(const ProfileBackup& backup) {
    return "Restore the backup of " + backup.Day + "?";
}

void BackupsPopup::OnBackupClicked(int row) {
    // Refuses a row without a backup behind it, which also protects callers other than the row
    // buttons, as the method is public.
    if (row < 0 || static_cast<std::size_t>(row) >= _backups.size()) return;
    // A copy, not a reference into _backups, so the choice stays valid even if the list is
    // replaced.
    _chosen = _backups[row];
    if (MessageText) MessageText->GetNode().SetActive(false);
    if (QuestionText) QuestionText->SetText(QuestionFor(*_chosen));
    _summary.Show(SaveSummary::Of(_chosen->Profile));
    if (ConfirmPanel) ConfirmPanel->SetActive(true);
}

void BackupsPopup::OnCancelClicked() {
    _chosen.reset();
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
}

void BackupsPopup::OnRestoreClicked() {
    // Nothing is restored without a choice, so a second tap after a success or a cancel has no
    // effect.
    if (!_chosen || !_userController) return;
    // The chosen backup is already in memory, so keeping the current profile in today's place
    // cannot lose it even when it is today's backup.
    if (!SaveTransfer(*_userController, _functions).Apply(_chosen->Profile)) {
        // The confirm panel has to go first, because it covers the area where the message appears.
        OnCancelClicked();
        // NOTHING_CHANGED begins with a space, so only the full stop after the problem is added
        // here.
        return ShowMessage("The backup could not be restored: " + _userController->LastReplaceProblem() + "." +
                           SaveImportPopup::NOTHING_CHANGED);
    }
    // Only after Apply, which works on the profile held inside _chosen.
    _chosen.reset();
    if (_scenes) _scenes->OpenScene(SceneNames::MENU_SCENE, SceneTransition::Black);
    Close();
}

void BackupsPopup::ShowMessage(const std::string& message) {
    if (!MessageText) return;
    MessageText->SetText(message);
    MessageText->GetNode().SetActive(true);
}

}  // namespace ringfort
