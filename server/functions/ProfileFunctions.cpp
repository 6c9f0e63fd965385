/*
 * Answers the two profile calls: one stores, returns or erases the cloud save, the other sets the
 * nickname. Both check their arguments before they call storage, and report a storage failure as
 * Internal. A sync carries its outcome in responseCode inside the result, while the HTTP status
 * stays 200.
 */
#include "server/functions/ProfileFunctions.h"

#include "engine/io/Crypto.h"
#include "server/functions/Arguments.h"
#include "server/functions/NicknameRules.h"
#include "server/plausibility/PowerLevel.h"

using ringfort::Crypto;

namespace backend {
namespace {

using nlohmann::json;

// Well above the 16 characters allowed, so a nickname of 17 to 256 bytes is refused as
// INVALID_NICKNAME rather than as a malformed argument.
constexpr size_t MAX_NICKNAME_INPUT = 256;

std::optional<std::string> BytesFromArray(const json& array) {
    // Checked before reserving, so the size of the array cannot ask for more than 1 MiB.
    if (array.size() > ProfileFunctions::MAX_PROFILE_BYTES) return std::nullopt;
    std::string bytes;
    bytes.reserve(array.size());
    for (const auto& item : array) {
        if (!item.is_number_integer()) return std::nullopt;
        int64_t value = item.get<int64_t>();
        if (value < 0 || value > 255) return std::nullopt;
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

}  // namespace

ProfileFunctions::ProfileFunctions(Storage& storage) : _storage(storage) {}

std::optional<std::string> ProfileFunctions::DecodeUserData(const json& value) {
    if (value.is_array()) return BytesFromArray(value);
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    // Base64 writes 3 bytes as 4 characters: 1048576 / 3 + 1 is 349526 groups, or 1398104
    // characters. That many can still decode to 1048578 bytes, so Sync checks the decoded size
    // again.
    if (text.size() > (MAX_PROFILE_BYTES / 3 + 1) * 4) return std::nullopt;
    auto bytes = Crypto::Base64Decode(text);
    // Text that fails as standard Base64 gets a second try in the URL-safe alphabet.
    if (!bytes) bytes = Crypto::Base64UrlDecode(text);
    return bytes;
}

FunctionReply ProfileFunctions::Sync(const FunctionCall& call) {
    Arguments args(call.Data);
    auto version = args.Integer("syncVersion", INT32_MIN, INT32_MAX);
    auto isOverride = args.Bool("isOverride", false);
    if (!version || !isOverride) return FunctionReply::Error(FunctionStatus::InvalidArgument, args.Problem());
    // Erasing comes before userData is looked at, so an override needs no profile.
    if (*isOverride) {
        if (_storage.DeleteProfile(call.UserId) != StoreStatus::Ok)
            return FunctionReply::Error(FunctionStatus::Internal, "storage unavailable");
        return FunctionReply::Success({{"responseCode", 200}, {"syncVersion", *version}}, "CLOUD_SAVE_ERASED");
    }
    auto data = call.Data.find("userData");
    std::optional<std::string> bytes = data == call.Data.end() ? std::nullopt : DecodeUserData(*data);
    if (!bytes || bytes->empty() || bytes->size() > MAX_PROFILE_BYTES)
        return FunctionReply::Error(FunctionStatus::InvalidArgument,
                                    "\"userData\" must be the profile as Base64 (at most 1 MiB)");
    auto put = _storage.PutProfileIfNewer(call.UserId, {*version, *bytes, PowerLevel::OfUpload(*bytes)}, call.Now);
    if (!put.Ok()) return FunctionReply::Error(FunctionStatus::Internal, "storage unavailable");
    if (put.Value.Stored) return FunctionReply::Success({{"responseCode", 200}, {"syncVersion", *version}}, "SYNCED");
    // The upload was not stored, so the client gets the kept copy with that copy's version, not
    // the one it sent.
    return FunctionReply::Success({{"responseCode", 201},
                                   {"syncVersion", put.Value.Current.SyncVersion},
                                   {"userData", Crypto::Base64Encode(put.Value.Current.Data)}},
                                  "CLOUD_SAVE_EXISTS");
}

FunctionReply ProfileFunctions::SetNickname(const FunctionCall& call) {
    Arguments args(call.Data);
    auto nickname = args.String("nickname", MAX_NICKNAME_INPUT);
    if (!nickname) return FunctionReply::Error(FunctionStatus::InvalidArgument, args.Problem());
    if (!NicknameRules::IsValid(*nickname)) return FunctionReply::Refused("INVALID_NICKNAME");
    StoreStatus status = _storage.SetNickname(call.UserId, *nickname);
    if (status == StoreStatus::NotFound) return FunctionReply::Error(FunctionStatus::NotFound, "no such player");
    if (status != StoreStatus::Ok) return FunctionReply::Error(FunctionStatus::Internal, "storage unavailable");
    return FunctionReply::Success(json::object(), "NICKNAME_SET");
}

}  // namespace backend
