#include "game/systems/saves/SaveTransfer.h"

#include "engine/io/AtomicFile.h"
#include "engine/platform/Clipboard.h"
#include "game/systems/online/FunctionsController.h"
#include "game/systems/profile/UserController.h"

#include <iostream>

namespace ringfort {

SaveTransfer::SaveTransfer(UserController& users, FunctionsController* functions)
    : _users(users), _functions(functions) {}

std::filesystem::path SaveTransfer::File() const { return _users.SavePath().parent_path() / FILE_NAME; }

SaveTransfer::Exported SaveTransfer::Export() const {
    Exported result;
    result.Text = PortableProfile::ToText(*_users.GetUser());
    result.File = File();
    Clipboard::SetText(result.Text);
    AtomicFile file(result.File);
    result.Ok = file.Write(result.Text + "\n");
    if (!result.Ok) {
        result.Error = file.LastError();
        std::cerr << "profile: export not written: " << result.Error << '\n';
    }
    return result;
}

PortableProfile::Read SaveTransfer::FromClipboard() const { return PortableProfile::FromText(Clipboard::GetText()); }

PortableProfile::Read SaveTransfer::FromFile() const {
    auto read = AtomicFile::ReadPathAtMost(File(), SaveTextCodec::MOST_TEXT_CHARS);
    if (read.TooLarge) return {std::nullopt, SaveTextCodec::Describe(SaveTextProblem::TooLong)};
    if (read.Missing) return {std::nullopt, "No save file was found."};
    if (!read.Ok) return {std::nullopt, "The save file could not be read."};
    return PortableProfile::FromText(read.Bytes);
}

bool SaveTransfer::Apply(const User& incoming) {
    if (!_users.ReplaceProfile(incoming)) return false;
    // Like keeping this device's save over the cloud's: the cloud takes it as the next version
    // (or, when another device moved the cloud on, the player is asked which one to keep).
    if (_functions) _functions->UploadNow();
    return true;
}

}  // namespace ringfort
