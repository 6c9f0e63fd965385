/*
 * Exports the save as a side effect of opening: Init runs the export and writes the outcome into
 * two labels that BuildTemplate created empty. The player has nothing to confirm, and both buttons
 * that Awake connects just close the popup.
 */
#include "game/screens/saves/SaveExportPopup.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/systems/registry/GameContext.h"
#include "game/systems/saves/SaveTransfer.h"
#include "game/screens/widgets/UiFactory.h"
#include "game/screens/widgets/UiPalette.h"

namespace ringfort {

namespace {

// Top centre of the panel; negative y offsets go down from it.
constexpr Vec2 TOP{0.5f, 1.0f};

}  // namespace

void SaveExportPopup::BuildTemplate(Node& root, const GameContext& context) {
    auto* popup = root.AddComponent<SaveExportPopup>();
    popup->_userController = context.Users;
    Image& panel = UiFactory::PopupPanel(root, "SaveExportPanel", {900.0f, 760.0f}, "Export Save");
    Node& body = panel.GetNode();
    UiFactory::IconButton(body, "CloseButton", IconId::Close, {1.0f, 1.0f}, 110.0f, {-85, -85}, UiPalette::PanelLight,
                          UiPalette::Text);
    popup->MessageText = &UiFactory::Label(body, "ExportMessageText", "", TOP, {780, 140}, {0, -250},
                                           UiPalette::BodySize, UiPalette::Text);
    popup->PathText = &UiFactory::Label(body, "ExportPathText", "", TOP, {780, 160}, {0, -410}, UiPalette::SmallSize,
                                        UiPalette::Accent, true);
    UiFactory::LabelButton(body, "ExportDoneButton", "OK", {0.5f, 0.0f}, {420, 120}, {0, 110}, UiPalette::Accent,
                           UiPalette::ButtonText);
}

// The names must match those given in BuildTemplate, since they are the only link between a button
// and its handler.
void SaveExportPopup::Awake() {
    OnButtonClick("CloseButton", [this] { Close(); });
    OnButtonClick("ExportDoneButton", [this] { Close(); });
}

// Each call exports again, so reopening the popup brings the exported copy up to date.
void SaveExportPopup::Init(std::function<void()> onComplete) {
    Callback = std::move(onComplete);
    // Without a user controller there is nothing to export, and the labels keep the text they had.
    if (!_userController) return;
    SaveTransfer::Exported exported = SaveTransfer(*_userController).Export();
    // Ok decides only what is said about the file; both texts tell the player that the save is on
    // the clipboard.
    if (MessageText) MessageText->SetText(exported.Ok ? EXPORTED_TEXT : NOT_WRITTEN_TEXT);
    // Set in both cases, because either message ends by pointing at the path below it.
    if (PathText) PathText->SetText(exported.File.string());
}

}  // namespace ringfort
