#pragma once

#include "game/rules/records/CompositeBehaviorData.h"
#include "game/rules/records/FlockControllerData.h"
#include "game/rules/loading/GameDataParser.h"

#include <string>

namespace ringfort {

/// Turns the JSON form of the flock steering data into records, checking every parameter name
/// against the behaviour class it belongs to.
class FlockDataParser {
public:
    using Json = nlohmann::ordered_json;

    /// Reports problems through the parser's reader.
    explicit FlockDataParser(GameDataParser& parser) : _parser(parser), _reader(parser.Reader()) {}

    /// A unit type's composite steering: {"Name": .., "Slots": {"alignment": {"Weight": .., "Behavior": ..}, ..}}.
    CompositeBehaviorData ReadCompositeBehavior(const Json& record, const std::string& label);
    /// The flock template's settings.
    FlockControllerData ReadFlockController(const Json& record, const std::string& label);
    /// One behaviour: {"Kind": .., parameters by field name.., "Filter": {..}}.
    FlockBehaviorData ReadBehavior(const Json& record, const std::string& label);

private:
    GameDataParser& _parser;
    JsonReader& _reader;

    void ReadSlot(const Json& slots, std::string_view slot, const std::string& label,
                  std::optional<FlockBehaviorData>& behavior, float& weight);
    ContextFilterData ReadFilter(const Json& record);
};

}  // namespace ringfort
