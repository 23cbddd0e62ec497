// Internal to the network module: the Asio-free side of an HTTP exchange, shared by the client and its plain and TLS
// halves.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/net/IoCore.h"
#include "engine/net/Url.h"

namespace eng::net_detail {

class HttpSessionBase {
public:
    virtual ~HttpSessionBase() = default;
    virtual void Start() = 0;
    virtual void Cancel() = 0;

    /// Set (before Start): the outcome goes to this on the network thread instead of the main
    /// thread's queue; for callers that block the main thread until it comes.
    std::function<void(HttpResponse)> onNetworkThread;
};

/// Main-thread book of a client's running requests; sessions report through it.
struct HttpLink {
    struct Entry {
        HttpClient::Done done;
        std::function<void(uint64_t, uint64_t)> progress;
        std::shared_ptr<HttpSessionBase> session;  ///< null for a request that failed before it started
        std::shared_ptr<HttpDownloadSink> sink;    ///< the body's receiver, touched on the main thread only
    };
    std::unordered_map<HttpClient::Id, Entry> running;

    /// On the main thread: hands `response` to the request's callback once, unless the request
    /// was cancelled meanwhile.
    void Deliver(HttpClient::Id id, HttpResponse response) {
        auto it = running.find(id);
        if (it == running.end()) {
            return;
        }
        auto done = std::move(it->second.done);
        running.erase(it);
        if (done) {
            done(std::move(response));
        }
    }
};

/// On the main thread: the sink of a running request, or null (none, or the request ended).
[[nodiscard]] inline HttpDownloadSink* SinkOf(HttpLink& link, HttpClient::Id id) {
    auto it = link.running.find(id);
    return it == link.running.end() ? nullptr : it->second.sink.get();
}

/// Body progress shared between the Asio thread and the main thread; at most one
/// progress report is queued at a time and it reads the latest counts when it runs.
struct Progress {
    std::atomic<uint64_t> received{0};
    std::atomic<uint64_t> total{0};
    std::atomic<bool> queued{false};
};

/// An exchange over plain TCP (HttpSessionPlain.cpp).
[[nodiscard]] std::shared_ptr<HttpSessionBase> MakePlainHttpSession(IoCore& core, std::shared_ptr<HttpLink> link,
                                                                    HttpClient::Id id, Url url, HttpRequest request);
/// An exchange over TLS, verifying the peer as `request.tls` says (HttpSessionTls.cpp); null
/// and the reason in `error` when the trust settings cannot be read.
[[nodiscard]] std::shared_ptr<HttpSessionBase> MakeTlsHttpSession(IoCore& core, std::shared_ptr<HttpLink> link,
                                                                  HttpClient::Id id, Url url, HttpRequest request,
                                                                  std::string& error);

}  // namespace eng::net_detail
