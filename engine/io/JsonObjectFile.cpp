#include "engine/io/JsonObjectFile.h"

#include "engine/io/Json.h"

#include <optional>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

// The object in bytes, or why they do not hold one.
std::optional<ordered_json> ParseObject(const std::string& bytes, const std::string& source, std::string& error) {
    auto parsed = Json::Parse(bytes, source);
    if (!parsed.Ok) {
        error = parsed.Error;
        return std::nullopt;
    }
    if (!parsed.Value.is_object()) {
        error = source + ": holds " + std::string(parsed.Value.type_name()) + " instead of an object";
        return std::nullopt;
    }
    return std::move(parsed.Value);
}

}  // namespace

JsonObjectFile::JsonObjectFile(std::filesystem::path path) : _file(std::move(path)) {}

JsonObjectFile::LoadResult JsonObjectFile::Load() {
    auto current = _file.Read();
    if (current.Ok) {
        std::string error;
        if (auto object = ParseObject(current.Bytes, _file.Path().string(), error)) {
            LoadResult result;
            result.Object = std::move(*object);
            return result;
        }
        return LoadBackup(error + "; " + MoveAside(false));
    }
    if (current.Missing) {
        if (_file.ReadBackup().Missing) return LoadResult{};
        return LoadBackup(_file.Path().string() + " is missing");
    }
    return LoadBackup(current.Error + "; " + MoveAside(false));
}

JsonObjectFile::LoadResult JsonObjectFile::LoadBackup(std::string problem) {
    LoadResult result;
    std::string backupName = _file.BackupPath().string();
    auto backup = _file.ReadBackup();
    if (backup.Missing) {
        result.Problem = problem + "; there is no previous copy, starting empty";
        return result;
    }
    std::string error = backup.Error;
    if (backup.Ok) {
        if (auto object = ParseObject(backup.Bytes, backupName, error)) {
            result.Object = std::move(*object);
            result.FromBackup = true;
            result.Problem = problem + "; using the previous copy " + backupName;
            return result;
        }
    }
    // A bad backup is kept aside too, or the next two saves would silently replace it.
    result.Problem =
        problem + "; the previous copy is unusable too (" + error + "); " + MoveAside(true) + "; starting empty";
    return result;
}

std::string JsonObjectFile::MoveAside(bool backup) {
    auto moved = backup ? _file.MoveBackupAside() : _file.MoveAside();
    return moved ? "kept it as " + moved->string() : _file.LastError();
}

bool JsonObjectFile::Save(const ordered_json& object) { return _file.Write(Json::Dump(object)); }

}  // namespace ringfort
