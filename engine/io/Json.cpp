#include "engine/io/Json.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonNesting.h"

#include <optional>
#include <set>
#include <vector>

namespace ringfort {

using nlohmann::ordered_json;

namespace {

// Follows the parser through nested containers to find keys named twice in one object.
class DuplicateKeyWatch {
public:
    bool OnEvent(int depth, ordered_json::parse_event_t event, const ordered_json& parsed) {
        using Event = ordered_json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                CountElement();
                _frames.push_back(Frame{event == Event::array_start, -1, {}, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                if (!_frames.empty()) _frames.pop_back();
                break;
            case Event::key:
                OnKey(parsed.get_ref<const std::string&>());
                break;
            case Event::value:
                CountElement();
                break;
        }
        return true;
    }

    /// The first duplicate seen, described with the path of its object.
    const std::optional<std::string>& Problem() const { return _problem; }

private:
    struct Frame {
        bool IsArray;
        long Index;
        std::string Key;
        std::set<std::string> Keys;
    };

    void CountElement() {
        if (!_frames.empty() && _frames.back().IsArray) ++_frames.back().Index;
    }

    void OnKey(const std::string& key) {
        Frame& top = _frames.back();
        top.Key = key;
        if (top.Keys.insert(key).second || _problem) return;
        _problem = "duplicate key \"" + key + "\" in the object at " + PathOfTop();
    }

    std::string PathOfTop() const {
        std::string path;
        for (size_t i = 0; i + 1 < _frames.size(); ++i)
            path += "/" + (_frames[i].IsArray ? std::to_string(_frames[i].Index) : _frames[i].Key);
        return path.empty() ? "/" : path;
    }

    std::vector<Frame> _frames;
    std::optional<std::string> _problem;
};

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " lead.
std::string ReasonOf(const std::string& what) {
    size_t column = what.find("column ");
    size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::string Json::CheckLimits(std::string_view text, std::string_view source, const Limits& limits) {
    if (text.size() > limits.MaxBytes)
        return std::string(source) + ": " + std::to_string(text.size()) + " bytes is more than the " +
               std::to_string(limits.MaxBytes) + " allowed";
    auto excess = JsonNesting::FirstExcess(text, limits.MaxDepth, limits.MaxMembers);
    if (!excess) return {};
    auto [line, column] = LineAndColumn(text, excess->Offset);
    return std::string(source) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + excess->Reason;
}

std::string Json::CheckLimits(std::string_view text, std::string_view source) {
    return CheckLimits(text, source, Limits{});
}

Json::Result Json::Parse(std::string_view text, std::string_view source, Keys keys) {
    return Parse(text, source, keys, Limits{});
}

Json::Result Json::Parse(std::string_view text, std::string_view source, Keys keys, const Limits& limits) {
    Result result;
    result.Error = CheckLimits(text, source, limits);
    if (!result.Error.empty()) return result;
    DuplicateKeyWatch watch;
    ordered_json::parser_callback_t callback = nullptr;
    if (keys == Keys::RejectDuplicates) {
        callback = [&watch](int depth, ordered_json::parse_event_t event, ordered_json& parsed) {
            return watch.OnEvent(depth, event, parsed);
        };
    }
    try {
        result.Value = ordered_json::parse(text.begin(), text.end(), callback);
    } catch (const ordered_json::parse_error& error) {
        auto [line, column] = LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1);
        result.Error = std::string(source) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                       ReasonOf(error.what());
        return result;
    } catch (const std::exception& error) {
        result.Error = std::string(source) + ": " + error.what();
        return result;
    }
    if (watch.Problem()) {
        result.Value = nullptr;
        result.Error = std::string(source) + ": " + *watch.Problem();
        return result;
    }
    result.Ok = true;
    return result;
}

Json::Result Json::ReadFile(const std::filesystem::path& path, Keys keys) { return ReadFile(path, keys, Limits{}); }

Json::Result Json::ReadFile(const std::filesystem::path& path, Keys keys, const Limits& limits) {
    auto read = AtomicFile::ReadPath(path);
    if (!read.Ok) {
        Result result;
        result.Error = read.Error;
        return result;
    }
    return Parse(read.Bytes, path.string(), keys, limits);
}

std::string Json::Dump(const ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

std::pair<size_t, size_t> Json::LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace ringfort
