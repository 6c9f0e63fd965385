#pragma once

#include "engine/core/ComponentHandle.h"
#include "engine/io/HttpClient.h"

#include <functional>
#include <memory>
#include <string>

namespace ringfort {

/// Runs one blocking HTTP request on the engine's worker pool and hands its response to the main
/// thread, where game state may be touched. The completion is dropped when its owner is gone.
class BackgroundHttp {
public:
    /// Receives the response on the main thread.
    using Completion = std::function<void(HttpResponse)>;

    /// GET url through client on a worker thread; done runs on the main thread at the start of a
    /// later frame, unless owner has expired by then. An empty url fails at once (offline), but
    /// done still runs in a later frame, never inside this call.
    static void Get(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options,
                    std::weak_ptr<const void> owner, Completion done);
    /// POST body to url like Get.
    static void Post(std::shared_ptr<HttpClient> client, std::string url, std::string body,
                     HttpClient::RequestOptions options, std::weak_ptr<const void> owner, Completion done);
    /// Get for a component: done is dropped once the component is destroyed.
    static void Get(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options,
                    ComponentHandle<> owner, Completion done);
    /// Post for a component: done is dropped once the component is destroyed.
    static void Post(std::shared_ptr<HttpClient> client, std::string url, std::string body,
                     HttpClient::RequestOptions options, ComponentHandle<> owner, Completion done);
    /// True when response is a complete answer of at most maxBytes of body.
    static bool IsWithinSize(const HttpResponse& response, std::size_t maxBytes);
};

}  // namespace ringfort
