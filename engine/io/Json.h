#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace ringfort {

/// Parsing and writing of JSON documents with errors that name the source; never throws.
/// Every text is treated as untrusted: it is refused past a size, a nesting depth and a member
/// count per object, because the library's parsed values are walked recursively (deep values
/// overflow the stack when written or copied) and its ordered objects find keys by a linear scan.
class Json {
public:
    /// Whether an object may name the same key twice (the last one winning) or that is an error.
    enum class Keys { AllowDuplicates, RejectDuplicates };

    /// Bounds on the shape of a text, checked before it is parsed.
    struct Limits {
        /// Largest text in bytes.
        size_t MaxBytes = 8 * 1024 * 1024;
        /// Most arrays and objects open at once.
        size_t MaxDepth = 64;
        /// Most members of one object.
        size_t MaxMembers = 1024;
    };

    /// A parsed document, or the reason there is none.
    struct Result {
        bool Ok = false;
        nlohmann::ordered_json Value;
        std::string Error;
    };

    /// Parses text; errors read "<source>:<line>:<column>: <what>" or name the object's path for duplicates.
    /// Text beyond limits is refused with the same form of error, at the place it goes beyond them.
    static Result Parse(std::string_view text, std::string_view source, Keys keys, const Limits& limits);
    /// Parses text within the default limits.
    static Result Parse(std::string_view text, std::string_view source, Keys keys = Keys::AllowDuplicates);
    /// Reads and parses a file; the error names the file.
    static Result ReadFile(const std::filesystem::path& path, Keys keys, const Limits& limits);
    /// Reads and parses a file within the default limits.
    static Result ReadFile(const std::filesystem::path& path, Keys keys = Keys::AllowDuplicates);
    /// Why text goes beyond limits ("<source>:<line>:<column>: <what>"), or empty when it does not.
    /// Only the shape is checked, not the syntax, so a caller with another JSON type can check
    /// first and parse after.
    static std::string CheckLimits(std::string_view text, std::string_view source, const Limits& limits);
    /// CheckLimits against the default limits.
    static std::string CheckLimits(std::string_view text, std::string_view source);
    /// Text of a value; indent < 0 gives the compact form. Invalid UTF-8 in strings becomes U+FFFD.
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
    /// Line and column (both from 1) of a byte offset in text.
    static std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset);
};

}  // namespace ringfort
