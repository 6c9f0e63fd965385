#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace ringfort {

/// Calls the backend's remote functions by name with a map of arguments. The completion runs on
/// the main thread with ok and the function's result as JSON text, or not ok and a reason.
class RemoteFunctions {
public:
    using Completion = std::function<void(bool ok, const std::string& resultOrError)>;

    virtual ~RemoteFunctions() = default;
    virtual void Call(const std::string& name, const nlohmann::json& data, Completion done) = 0;
};

}  // namespace ringfort
