#pragma once

#include "game/rules/profile/PortableProfile.h"

#include <filesystem>
#include <string>

namespace ringfort {

class FunctionsController;
class UserController;

/// Moving the profile between devices as one line of text (see SaveTextCodec): exported to the
/// clipboard and to one file in the data folder, imported from either. Only that file is ever
/// read, so nothing the player types can point outside the data folder.
class SaveTransfer {
public:
    /// The file in the data folder that an export writes and an import reads.
    static constexpr const char* FILE_NAME = "ringfort-save.txt";

    /// What an export did: the text, and where it went.
    struct Exported {
        bool Ok = false;
        std::string Text;
        std::filesystem::path File;
        std::string Error;
    };

    /// Works on users' profile; functions, when given, uploads a replaced profile at once.
    explicit SaveTransfer(UserController& users, FunctionsController* functions = nullptr);

    /// The export file's path.
    std::filesystem::path File() const;
    /// Puts the profile's text on the clipboard and writes it to File().
    Exported Export() const;
    /// The save on the clipboard, or why it is refused.
    PortableProfile::Read FromClipboard() const;
    /// The save in File(), or why it is refused.
    PortableProfile::Read FromFile() const;
    /// Makes incoming the profile (the replaced one kept as a backup first) and, when signed
    /// in, uploads it as the account's newest version. False, changing nothing, when refused.
    bool Apply(const User& incoming);

private:
    UserController& _users;
    FunctionsController* _functions;
};

}  // namespace ringfort
