#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/functions/FunctionReply.h"
#include "server/storage/Storage.h"

namespace backend {

/// "syncData" (the cloud copy of the profile) and "userSetNickname".
class ProfileFunctions {
public:
    /// Largest profile accepted, in bytes after decoding.
    static constexpr size_t MAX_PROFILE_BYTES = 1024 * 1024;

    explicit ProfileFunctions(Storage& storage);
    /// Stores a newer upload (200), answers the stored copy otherwise (201), or erases it (override).
    FunctionReply Sync(const FunctionCall& call);
    /// Sets the tournament nickname when it follows the rules.
    FunctionReply SetNickname(const FunctionCall& call);
    /// The profile bytes of "userData": Base64 text or an array of byte values; nullopt if neither.
    static std::optional<std::string> DecodeUserData(const nlohmann::json& value);

private:
    Storage& _storage;
};

}  // namespace backend
