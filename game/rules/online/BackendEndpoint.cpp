#include "game/rules/online/BackendEndpoint.h"

#include "engine/io/Url.h"

namespace ringfort {

bool BackendEndpoint::SetBaseUrl(std::string_view baseUrl) {
    std::string trimmed = WithoutTrailingSlashes(baseUrl);
    if (trimmed.empty()) {
        _baseUrl.clear();
        return true;
    }
    if (!IsValidBaseUrl(trimmed)) return false;
    _baseUrl = std::move(trimmed);
    return true;
}

bool BackendEndpoint::IsValidBaseUrl(std::string_view text) {
    std::string trimmed = WithoutTrailingSlashes(text);
    // Paths are appended to the base, so a query or fragment would end up in the middle.
    if (trimmed.find_first_of("?#") != std::string::npos) return false;
    auto url = Url::Parse(trimmed);
    return url && !url->Host().empty();
}

std::string BackendEndpoint::WithoutTrailingSlashes(std::string_view text) {
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    return std::string(text);
}

BackendEndpoint& BackendEndpoint::Main() {
    static BackendEndpoint endpoint;
    return endpoint;
}

}  // namespace ringfort
