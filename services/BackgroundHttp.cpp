#include "services/BackgroundHttp.h"

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"

namespace ringfort {

void BackgroundHttp::Get(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options,
                         std::weak_ptr<const void> owner, Completion done) {
    MainThread* mainThread = &MainThread::Main();
    auto deliver = [mainThread, owner, done = std::move(done)](HttpResponse response) mutable {
        mainThread->Post([owner, done = std::move(done), response = std::move(response)]() mutable {
            if (owner.expired()) return;
            done(std::move(response));
        });
    };
    if (url.empty()) {
        HttpResponse offline;
        offline.Error = "GET: no host is configured (offline)";
        deliver(std::move(offline));
        return;
    }
    WorkerPool::Main().Submit([client = std::move(client), url = std::move(url), options = std::move(options),
                               deliver = std::move(deliver)]() mutable { deliver(client->Get(url, options)); });
}

bool BackgroundHttp::IsWithinSize(const HttpResponse& response, std::size_t maxBytes) {
    return response.Ok && response.Body.size() <= maxBytes;
}

}  // namespace ringfort
