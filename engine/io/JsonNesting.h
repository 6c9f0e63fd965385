#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ringfort {

/// How deeply JSON text nests arrays and objects, and how many members its objects hold, found by
/// one scan of the bytes before any parser sees them: a parsed document is written and freed by
/// recursion, so a document nested tens of thousands deep overflows the stack long after it
/// parsed, and an ordered object finds each new key by a linear search, so one huge object makes
/// parsing quadratic.
class JsonNesting {
public:
    /// Where a text first goes beyond a bound, and which.
    struct Excess {
        /// Byte offset of the bracket or separator that went beyond it.
        size_t Offset;
        /// "nested deeper than N levels" or "an object has more than N members".
        std::string Reason;
    };

    /// The deepest nesting of arrays and objects in text (brackets inside strings do not count;
    /// text that is not JSON is measured all the same, so a caller can refuse it before parsing).
    static size_t Depth(std::string_view text);
    /// True when text nests no deeper than maxDepth; stops scanning as soon as it does.
    static bool Within(std::string_view text, size_t maxDepth);
    /// The first place where text nests deeper than maxDepth or an object gets more than
    /// maxMembers members; nullopt when it never does.
    static std::optional<Excess> FirstExcess(std::string_view text, size_t maxDepth, size_t maxMembers);
};

}  // namespace ringfort
