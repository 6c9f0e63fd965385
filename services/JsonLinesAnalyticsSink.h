#pragma once

#include "services/AnalyticsSender.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ringfort {

/// Appends every event as one JSON object per line to a file, so that what the game reported
/// can be read back: {"service": ..., "name": ..., "parameters": {...}}.
class JsonLinesAnalyticsSink : public AnalyticsSender {
public:
    /// Name of the file in the data folder.
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// Appends to the file at path (created on the first event).
    explicit JsonLinesAnalyticsSink(std::filesystem::path path);

    /// Appends the event and flushes it; a write failure is logged once and otherwise ignored.
    void Send(const AnalyticsEvent& event) override;
    /// The file written to.
    const std::filesystem::path& Path() const { return _path; }

    /// The JSON line of one event (without the line break).
    static std::string ToLine(const AnalyticsEvent& event);
    /// Every readable event of a file, in order; unreadable lines are skipped.
    static std::vector<AnalyticsEvent> ReadAll(const std::filesystem::path& path);

private:
    std::filesystem::path _path;
    bool _failureLogged = false;
};

}  // namespace ringfort
