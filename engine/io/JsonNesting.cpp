#include "engine/io/JsonNesting.h"

namespace {

// Walks text and returns the deepest nesting met, giving up once it passes limit.
size_t Scan(std::string_view text, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

size_t JsonNesting::Depth(std::string_view text) { return Scan(text, static_cast<size_t>(-1)); }

bool JsonNesting::Within(std::string_view text, size_t maxDepth) { return Scan(text, maxDepth) <= maxDepth; }
