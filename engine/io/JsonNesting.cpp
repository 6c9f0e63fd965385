#include "engine/io/JsonNesting.h"

#include <limits>
#include <vector>

namespace ringfort {

namespace {

constexpr size_t UNBOUNDED = std::numeric_limits<size_t>::max();

// Walks the text's brackets outside strings, keeping the open arrays and objects and the members
// counted so far in each open object.
class NestingScan {
public:
    NestingScan(size_t maxDepth, size_t maxMembers) : _maxDepth(maxDepth), _maxMembers(maxMembers) {}

    std::optional<JsonNesting::Excess> Run(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (auto reason = Step(text[i])) return JsonNesting::Excess{i, std::move(*reason)};
        }
        return std::nullopt;
    }

    size_t Deepest() const { return _deepest; }

private:
    struct Open {
        bool IsObject;
        size_t Members;
    };

    std::optional<std::string> Step(char c) {
        if (_inString) {
            if (_escaped)
                _escaped = false;
            else if (c == '\\')
                _escaped = true;
            else if (c == '"')
                _inString = false;
            return std::nullopt;
        }
        switch (c) {
            case '"':
                _inString = true;
                return CountFirstMember();
            case '[':
            case '{':
                return OpenOne(c == '{');
            case ']':
            case '}':
                // Stray closers never go below zero.
                if (!_open.empty()) _open.pop_back();
                return std::nullopt;
            case ',':
                return CountNextMember();
            default:
                return std::nullopt;
        }
    }

    std::optional<std::string> OpenOne(bool isObject) {
        if (_open.size() >= _maxDepth) return "nested deeper than " + std::to_string(_maxDepth) + " levels";
        _open.push_back(Open{isObject, 0});
        if (_open.size() > _deepest) _deepest = _open.size();
        return std::nullopt;
    }

    // An object's first key opens its first member; each later one follows a comma.
    std::optional<std::string> CountFirstMember() {
        if (_open.empty() || !_open.back().IsObject || _open.back().Members != 0) return std::nullopt;
        return CountMember();
    }

    std::optional<std::string> CountNextMember() {
        if (_open.empty() || !_open.back().IsObject) return std::nullopt;
        return CountMember();
    }

    std::optional<std::string> CountMember() {
        if (++_open.back().Members > _maxMembers)
            return "an object has more than " + std::to_string(_maxMembers) + " members";
        return std::nullopt;
    }

    size_t _maxDepth;
    size_t _maxMembers;
    std::vector<Open> _open;
    size_t _deepest = 0;
    bool _inString = false;
    bool _escaped = false;
};

}  // namespace

size_t JsonNesting::Depth(std::string_view text) {
    NestingScan scan(UNBOUNDED, UNBOUNDED);
    scan.Run(text);
    return scan.Deepest();
}

bool JsonNesting::Within(std::string_view text, size_t maxDepth) { return !NestingScan(maxDepth, UNBOUNDED).Run(text); }

std::optional<JsonNesting::Excess> JsonNesting::FirstExcess(std::string_view text, size_t maxDepth, size_t maxMembers) {
    return NestingScan(maxDepth, maxMembers).Run(text);
}

}  // namespace ringfort
