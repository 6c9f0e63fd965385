#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

/// Parsing and writing of JSON documents with errors that name the source; never throws.
class Json {
public:
    /// Whether an object may name the same key twice (the last one winning) or that is an error.
    enum class Keys { AllowDuplicates, RejectDuplicates };

    /// A parsed document, or the reason there is none.
    struct Result {
        bool Ok = false;
        nlohmann::ordered_json Value;
        std::string Error;
    };

    /// Parses text; errors read "<source>:<line>:<column>: <what>" or name the object's path for duplicates.
    static Result Parse(std::string_view text, std::string_view source, Keys keys = Keys::AllowDuplicates);
    /// Reads and parses a file; the error names the file.
    static Result ReadFile(const std::filesystem::path& path, Keys keys = Keys::AllowDuplicates);
    /// Text of a value; indent < 0 gives the compact form. Invalid UTF-8 in strings becomes U+FFFD.
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
    /// Line and column (both from 1) of a byte offset in text.
    static std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset);
};
