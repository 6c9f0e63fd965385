#pragma once

#include <cstddef>
#include <string_view>

/// How deeply JSON text nests arrays and objects, found by one scan of the bytes before any
/// parser sees them: a parsed document is written and freed by recursion, so a document nested
/// tens of thousands deep overflows the stack long after it parsed.
class JsonNesting {
public:
    /// The deepest nesting of arrays and objects in text (brackets inside strings do not count;
    /// text that is not JSON is measured all the same, so a caller can refuse it before parsing).
    static size_t Depth(std::string_view text);
    /// True when text nests no deeper than maxDepth; stops scanning as soon as it does.
    static bool Within(std::string_view text, size_t maxDepth);
};
