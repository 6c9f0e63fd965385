#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ringfort {

/// Typed reads of fields from parsed data records, collecting every problem as a message that
/// names the file, the record and the field, so a loader can report them all at once.
/// Supported types: bool, int, int64_t, float, double, std::string, nlohmann::ordered_json.
class JsonReader {
public:
    /// Reads on behalf of the named source (usually the file path).
    explicit JsonReader(std::string source);

    /// Names the record that following problems belong to (empty for none).
    void SetRecord(std::string record);
    /// The field's value; a missing field or one of the wrong type is a problem and gives T{}.
    template <typename T>
    T Require(const nlohmann::ordered_json& record, std::string_view field);
    /// The field's value or fallback when absent (or null); a field of the wrong type is a problem.
    template <typename T>
    T Optional(const nlohmann::ordered_json& record, std::string_view field, T fallback);
    /// As Optional, and a number outside [low, high] is a problem too, giving fallback.
    /// Supported types: int, int64_t, float, double.
    template <typename T>
    T OptionalWithin(const nlohmann::ordered_json& record, std::string_view field, T fallback, T low, T high);
    /// The field when it is an array; otherwise a problem and nullptr.
    const nlohmann::ordered_json* RequireArray(const nlohmann::ordered_json& record, std::string_view field);
    /// The field when it is an object; otherwise a problem and nullptr.
    const nlohmann::ordered_json* RequireObject(const nlohmann::ordered_json& record, std::string_view field);
    /// Adds a problem of the caller's own about a field of the current record.
    void AddError(std::string_view field, std::string_view message);

    /// True while no problem has been found.
    bool Ok() const { return _errors.empty(); }
    /// Every problem found, in order.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// All problems, one per line.
    std::string Report() const;

private:
    enum class Container { Array, Object };

    const nlohmann::ordered_json* Find(const nlohmann::ordered_json& record, std::string_view field, bool required);
    const nlohmann::ordered_json* FindTyped(const nlohmann::ordered_json& record, std::string_view field,
                                            Container container, bool required);
    void WrongType(std::string_view field, std::string_view expected, const nlohmann::ordered_json& found);

    std::string _source;
    std::string _record;
    std::vector<std::string> _errors;
};

}  // namespace ringfort
