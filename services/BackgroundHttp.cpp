/*
 * Runs blocking HTTP calls on the worker pool and brings their responses back to the main thread.
 * The public overloads differ in the kind of owner, a weak pointer or a component handle, and
 * share the GetFor and PostFor templates. Deliverer wraps the completion so that it runs only if
 * the owner still exists; an owner that goes does not stop the request, it only loses the answer.
 */
#include "services/BackgroundHttp.h"

#include "engine/core/MainThread.h"
#include "engine/core/WorkerPool.h"

namespace ringfort {

namespace {

// Deliverer picks one of these overloads by the type of its owner; another kind of owner needs its
// own Gone.
bool Gone(const std::weak_ptr<const void>& owner) { return owner.expired(); }
bool Gone(const ComponentHandle<>& owner) { return !owner.IsAlive(); }

// Hands a response to the main thread unless owner has gone by then.
template <class Owner>
std::function<void(HttpResponse)> Deliverer(Owner owner, BackgroundHttp::Completion done) {
    // Looked up on the calling thread, so the worker only uses the pointer.
    MainThread* mainThread = &MainThread::Main();
    return [mainThread, owner = std::move(owner), done = std::move(done)](HttpResponse response) mutable {
        // The completion is moved out on the first call, so a deliverer serves one response only.
        mainThread->Post([owner, done = std::move(done), response = std::move(response)]() mutable {
            // Checked when the posted job runs, not when the response arrives, because the owner
            // may go in between.
            if (Gone(owner)) return;
            done(std::move(response));
        });
    };
}

// An empty url never reaches the worker pool. The caller still gets its answer by the usual way
// through the main thread, with an error such as "GET: no host is configured (offline)".
void Offline(const char* method, const std::function<void(HttpResponse)>& deliver) {
    HttpResponse offline;
    offline.Error = std::string(method) + ": no host is configured (offline)";
    deliver(std::move(offline));
}

template <class Owner>
void GetFor(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options, Owner owner,
            BackgroundHttp::Completion done) {
    auto deliver = Deliverer(std::move(owner), std::move(done));
    if (url.empty()) return Offline("GET", deliver);
    // The job shares ownership of the client, which therefore lives until the request ends even if
    // its owner is destroyed meanwhile.
    WorkerPool::Main().Submit([client = std::move(client), url = std::move(url), options = std::move(options),
                               deliver = std::move(deliver)]() mutable { deliver(client->Get(url, options)); });
}

template <class Owner>
void PostFor(std::shared_ptr<HttpClient> client, std::string url, std::string body, HttpClient::RequestOptions options,
             Owner owner, BackgroundHttp::Completion done) {
    auto deliver = Deliverer(std::move(owner), std::move(done));
    if (url.empty()) return Offline("POST", deliver);
    WorkerPool::Main().Submit([client = std::move(client), url = std::move(url), body = std::move(body),
                               options = std::move(options),
                               deliver = std::move(deliver)]() mutable { deliver(client->Post(url, body, options)); });
}

}  // namespace

// An empty weak pointer counts as expired, so a call made with one never runs its completion.
void BackgroundHttp::Get(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options,
                         std::weak_ptr<const void> owner, Completion done) {
    GetFor(std::move(client), std::move(url), std::move(options), std::move(owner), std::move(done));
}

void BackgroundHttp::Post(std::shared_ptr<HttpClient> client, std::string url, std::string body,
                          HttpClient::RequestOptions options, std::weak_ptr<const void> owner, Completion done) {
    PostFor(std::move(client), std::move(url), std::move(body), std::move(options), std::move(owner), std::move(done));
}

void BackgroundHttp::Get(std::shared_ptr<HttpClient> client, std::string url, HttpClient::RequestOptions options,
                         ComponentHandle<> owner, Completion done) {
    GetFor(std::move(client), std::move(url), std::move(options), std::move(owner), std::move(done));
}

void BackgroundHttp::Post(std::shared_ptr<HttpClient> client, std::string url, std::string body,
                          HttpClient::RequestOptions options, ComponentHandle<> owner, Completion done) {
    PostFor(std::move(client), std::move(url), std::move(body), std::move(options), std::move(owner), std::move(done));
}

// Looks at a body that has already been received, so it does not limit the download. A response
// that is not Ok fails whatever its size; a body of exactly maxBytes passes.
bool BackgroundHttp::IsWithinSize(const HttpResponse& response, std::size_t maxBytes) {
    return response.Ok && response.Body.size() <= maxBytes;
}

}  // namespace ringfort
