/*
 * Writes events as JSON lines and reads them back. Send opens the file for each event, appends the
 * text from ToLine and closes it on return, so no handle is kept between events. ReadAll reverses
 * this through ReadLine and passes over lines that are not events.
 */
#include "services/JsonLinesAnalyticsSink.h"

#include "engine/io/Json.h"

#include <fstream>
#include <iostream>

using nlohmann::ordered_json;

namespace ringfort {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path) : _path(std::move(path)) {}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
    std::ofstream out(_path, std::ios::binary | std::ios::app);
    out << ToLine(event) << '\n';
    // Buffered text may not reach the file until here; without the flush the test below could miss
    // a failed write.
    out.flush();
    if (!out && !_failureLogged) {
        // Analytics never fails towards the game; one line says the events are not kept.
        std::cerr << "analytics: cannot append to " << _path.string() << '\n';
        _failureLogged = true;
    }
}

std::string JsonLinesAnalyticsSink::ToLine(const AnalyticsEvent& event) {
    ordered_json line = ordered_json::object();
    line["service"] = event.Service;
    line["name"] = event.Name;
    ordered_json parameters = ordered_json::object();
    // A repeated key keeps its last value, since the JSON object holds one value per name.
    for (const auto& [key, value] : event.Parameters) parameters[key] = value;
    line["parameters"] = std::move(parameters);
    return Json::Dump(line);
}

namespace {

// One event from one line; false when the line is not an event.
bool ReadLine(const std::string& text, AnalyticsEvent& event) {
    auto parsed = Json::Parse(text, "analytics line");
    if (!parsed.Ok || !parsed.Value.is_object()) return false;
    const ordered_json& line = parsed.Value;
    auto service = line.find("service");
    auto name = line.find("name");
    auto parameters = line.find("parameters");
    // The service and name are required; a line without parameters is still an event.
    if (service == line.end() || !service->is_string() || name == line.end() || !name->is_string()) return false;
    event.Service = service->get<std::string>();
    event.Name = name->get<std::string>();
    if (parameters != line.end() && parameters->is_object())
        for (const auto& [key, value] : parameters->items())
            if (value.is_string()) event.Parameters.emplace_back(key, value.get<std::string>());
    return true;
}

}  // namespace

std::vector<AnalyticsEvent> JsonLinesAnalyticsSink::ReadAll(const std::filesystem::path& path) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    // A missing file ends the loop at once and gives an empty list.
    while (std::getline(in, text)) {
        // Made anew for each line because ReadLine appends to Parameters.
        AnalyticsEvent event;
        if (ReadLine(text, event)) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace ringfort
