// HTTP GET requests whose results reach game code on the main thread, during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Tls.h"

namespace eng {

class Engine;  // declared here rather than through the core headers: the Asio side includes none of them

namespace net_detail {
class IoCore;
struct HttpLink;
class HttpSessionBase;
}  // namespace net_detail

/// One GET request.
struct HttpRequest {
    std::string url;                                           ///< http:// or https:// address
    std::vector<std::pair<std::string, std::string>> headers;  ///< extra request headers, in order
    double timeoutSeconds = 30;         ///< the whole exchange, from the call to the last body byte; 0: none
    std::string outputFile;             ///< empty: the body is kept in memory; else written to this file
    size_t maxMemoryBytes = 64u << 20;  ///< a larger in-memory body fails the request
    /// Called on the main thread as the body arrives: bytes received so far and the announced
    /// total (0 when the server did not announce one). Calls may be merged, never reordered.
    std::function<void(uint64_t received, uint64_t total)> progress;
    TlsOptions tls;  ///< trust for https://
};

/// The outcome of a request.
struct HttpResponse {
    std::string error;      ///< empty when the exchange completed (whatever the status)
    bool timedOut = false;  ///< the time-out ended it
    int status = 0;         ///< HTTP status code; 0 when no response arrived
    std::vector<std::pair<std::string, std::string>> headers;  ///< response headers, in order
    std::string body;                                          ///< the body when kept in memory
    uint64_t bytes = 0;  ///< body bytes received (kept in memory or written to the file)

    /// True for a completed exchange with a 2xx status.
    [[nodiscard]] bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The first header of that name (letter case ignored), or empty text.
    [[nodiscard]] std::string Header(std::string_view name) const;
};

/// Starts GET requests on the engine's network thread. A file download is written to a
/// temporary file beside the target and renamed into place only when the whole body
/// arrived, so a failed download never leaves a partial file under the target's name.
class HttpClient {
public:
    using Id = uint64_t;
    using Done = std::function<void(HttpResponse)>;

    explicit HttpClient(Engine& engine);
    /// Cancels what is still running; no completion is delivered after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts `request`; `done` runs once on the main thread with the outcome.
    Id Get(HttpRequest request, Done done);
    /// Stops a running request; its completion is not delivered.
    void Cancel(Id id);
    /// Requests started and not yet completed or cancelled.
    [[nodiscard]] size_t Running() const;

private:
    /// Cancels a started session on the network thread (nothing for a request that never started).
    void StopSession(const std::shared_ptr<net_detail::HttpSessionBase>& session);

    std::shared_ptr<net_detail::IoCore> core_;
    std::shared_ptr<net_detail::HttpLink> link_;
    Id nextId_ = 1;
};

}  // namespace eng
