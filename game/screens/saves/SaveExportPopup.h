#pragma once

#include "game/screens/widgets/Popup.h"

namespace ringfort {

struct GameContext;
class Node;
class Text;
class UserController;

/// Exports the profile as it opens (see SaveTransfer) and tells the player where it went: the
/// clipboard, and the file in the data folder by its full path.
class SaveExportPopup : public Popup {
public:
    static constexpr const char* EXPORTED_TEXT = "Your save is on the clipboard and in this file:";
    static constexpr const char* NOT_WRITTEN_TEXT = "Your save is on the clipboard. This file could not be written:";

    Text* MessageText = nullptr;
    Text* PathText = nullptr;

    /// Builds the popup into a template root, working with the context's controllers.
    static void BuildTemplate(Node& root, const GameContext& context);

    void Init(std::function<void()> onComplete) override;
    void Awake() override;

private:
    UserController* _userController = nullptr;
};

}  // namespace ringfort
