/*
 * Turns the JSON text of a backend answer into a typed record. ReadFunctionsResponse parses the
 * text, starts from a default-built record and lets overload resolution on the record type pick
 * the ReadRecord that fills it. Those overloads share ReadBase for the common members and
 * ReadTournament and ReadResult for the nested objects. The Read helpers assign only when a member
 * of the right type is found, so the defaults set in the record types are what a partial answer
 * leaves behind.
 */
#include "game/rules/online/FunctionsResponseDTO.h"

#include "engine/io/Crypto.h"
#include "engine/io/Json.h"

#include <cctype>

namespace ringfort {

namespace {

using JsonValue = nlohmann::ordered_json;

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which bytes of non-ASCII text can be.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The search runs in document order, so when two members differ only in case the first one wins.
// The pointer refers into object and is good only while the parsed value lives. Reading a key
// needs a JSON object, which the callers check beforehand.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &*it;
    return nullptr;
}

void Read(const JsonValue& object, std::string_view name, bool& value) {
    if (const JsonValue* m = Member(object, name); m && m->is_boolean()) value = m->get<bool>();
}

// A number written as 12.0 is a floating-point value to the parser, not an integer, and leaves the
// field as it was.
void Read(const JsonValue& object, std::string_view name, int& value) {
    const JsonValue* m = Member(object, name);
    // Unsigned values above the signed range would read back as negative ones.
    if (!m || !m->is_number_integer() || (m->is_number_unsigned() && m->get<uint64_t>() > uint64_t(INT32_MAX))) return;
    // The range is checked on 64 bits before narrowing, so -3000000000 keeps the default instead
    // of wrapping to some other int.
    if (m->get<int64_t>() >= INT32_MIN && m->get<int64_t>() <= INT32_MAX) value = static_cast<int>(m->get<int64_t>());
}

void Read(const JsonValue& object, std::string_view name, std::string& value) {
    if (const JsonValue* m = Member(object, name); m && m->is_string()) value = m->get<std::string>();
}

void ReadBase(const JsonValue& object, FunctionsResponseDTO& record) {
    Read(object, "success", record.success);
    Read(object, "message", record.message);
    Read(object, "serverTime", record.serverTime);
}

void ReadTournament(const JsonValue& object, TournamentDTO& tournament) {
    const JsonValue* found = Member(object, "Tournament");
    if (!found || !found->is_object()) return;
    Read(*found, "league", tournament.league);
    Read(*found, "finishTime", tournament.finishTime);
    Read(*found, "tournamentId", tournament.tournamentId);
    const JsonValue* users = Member(*found, "users");
    if (!users || !users->is_array()) return;
    // Entries that are not objects are skipped, so positions in users can differ from those in the
    // JSON array. An entry without a userId is still added, with an empty one.
    for (const JsonValue& entry : *users) {
        if (!entry.is_object()) continue;
        TournamentUserDTO user;
        Read(entry, "userId", user.userId);
        Read(entry, "nickname", user.nickname);
        Read(entry, "point", user.point);
        Read(entry, "badge", user.badge);
        Read(entry, "rank", user.rank);
        tournament.users.push_back(std::move(user));
    }
}

// An empty Result object still gives a result, filled with defaults; only an absent member or one
// that is not an object (null included) gives nullopt.
std::optional<TournamentResultDTO> ReadResult(const JsonValue& object) {
    const JsonValue* found = Member(object, "Result");
    if (!found || !found->is_object()) return std::nullopt;
    TournamentResultDTO result;
    Read(*found, "rank", result.rank);
    Read(*found, "gem", result.gem);
    Read(*found, "potion", result.potion);
    Read(*found, "promoted", result.promoted);
    Read(*found, "claimed", result.claimed);
    return result;
}

// Also serves the update and nickname records, which convert to their base here because they have
// no overload of their own. A derived record that gains fields needs its own overload: without one
// it still compiles, and the new fields keep their defaults.
void ReadRecord(const JsonValue& object, FunctionsResponseDTO& record) { ReadBase(object, record); }

void ReadRecord(const JsonValue& object, SyncResponseDTO& record) {
    ReadBase(object, record);
    Read(object, "responseCode", record.responseCode);
    Read(object, "syncVersion", record.syncVersion);
    std::string text;
    Read(object, "userData", text);
    // Text that does not decode leaves userData empty, while the rest of the record is still
    // returned.
    if (auto bytes = Crypto::Base64Decode(text)) record.userData = std::move(*bytes);
}

void ReadRecord(const JsonValue& object, GetTournamentResponseDTO& record) {
    ReadBase(object, record);
    ReadTournament(object, record.Tournament);
    Read(object, "isRemoved", record.isRemoved);
    Read(object, "playerLeague", record.playerLeague);
    record.Result = ReadResult(object);
}

void ReadRecord(const JsonValue& object, ClaimTournamentResponseDTO& record) {
    ReadBase(object, record);
    Read(object, "playerLeague", record.playerLeague);
    record.Result = ReadResult(object);
}

void ReadRecord(const JsonValue& object, JoinTournamentResponseDTO& record) {
    ReadBase(object, record);
    ReadTournament(object, record.Tournament);
}

}  // namespace

template <class Record>
std::optional<Record> ReadFunctionsResponse(std::string_view json) {
    auto parsed = Json::Parse(json, "function result");
    if (!parsed.Ok || !parsed.Value.is_object()) return std::nullopt;
    const JsonValue& object = parsed.Value;
    Record record;
    ReadRecord(object, record);
    return record;
}

// The template's body is visible only in this source file, so a record type used elsewhere must be
// instantiated here or the program will not link.
template std::optional<FunctionsResponseDTO> ReadFunctionsResponse<FunctionsResponseDTO>(std::string_view);
template std::optional<SyncResponseDTO> ReadFunctionsResponse<SyncResponseDTO>(std::string_view);
template std::optional<GetTournamentResponseDTO> ReadFunctionsResponse<GetTournamentResponseDTO>(std::string_view);
template std::optional<JoinTournamentResponseDTO> ReadFunctionsResponse<JoinTournamentResponseDTO>(std::string_view);
template std::optional<ClaimTournamentResponseDTO> ReadFunctionsResponse<ClaimTournamentResponseDTO>(std::string_view);

template std::optional<UpdateTournamentResponseDTO> ReadFunctionsResponse<UpdateTournamentResponseDTO>(
    std::string_view);
template std::optional<SetNicknameResponseDTO> ReadFunctionsResponse<SetNicknameResponseDTO>(std::string_view);

}  // namespace ringfort
