// HTTP GET requests whose results reach game code on the main thread, during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

/// Takes a download's body instead of memory or a file (a resumable file writer, say). Its calls
/// come on the main thread, in order: ReceiveResponse, ReceiveContentLengthHeader when the server
/// announced a length, ReceiveData once per block, then CompleteContent once the whole body is in.
/// A request that fails or is cancelled stops the calls wherever it is; CompleteContent then
/// never comes.
class HttpDownloadSink {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    virtual ~HttpDownloadSink() = default;
    /// The receive buffer, asked for once when the request starts: each block arrives at its start
    /// and is at most its size, and the network side reads no further ahead than one block. An
    /// empty buffer fails the request.
    [[nodiscard]] virtual std::span<uint8_t> ReceiveBuffer() = 0;
    /// The status and headers; false refuses the answer and the request fails with that status.
    virtual bool ReceiveResponse(int status, const Headers& headers) {
        (void)headers;
        return status >= 200 && status < 300;
    }
    /// The body length the server announced (what is left of the file, for a ranged answer).
    virtual void ReceiveContentLengthHeader(uint64_t contentLength) { (void)contentLength; }
    /// `dataLength` bytes at the start of the receive buffer; false stops the download.
    virtual bool ReceiveData(const uint8_t* data, size_t dataLength) = 0;
    /// The whole body was received; runs before the request's completion.
    virtual void CompleteContent() = 0;
};

/// What a request asks of the server.
enum class HttpMethod : uint8_t {
    Get,   ///< the resource
    Head,  ///< its status and headers only; no body is read, written or kept
};

/// One request (GET unless told otherwise).
struct HttpRequest {
    std::string url;                                           ///< http:// or https:// address
    HttpMethod method = HttpMethod::Get;                       ///< GET or HEAD
    std::vector<std::pair<std::string, std::string>> headers;  ///< extra request headers, in order
    double timeoutSeconds = 30;         ///< the whole exchange, from the call to the last body byte; 0: none
    std::string outputFile;             ///< empty: the body is kept in memory; else written to this file
    size_t maxMemoryBytes = 64u << 20;  ///< a larger in-memory body fails the request
    uint64_t maxFileBytes = 0;          ///< a larger body for `outputFile` fails the request; 0: no cap
    /// Called on the main thread as the body arrives: bytes received so far and the announced
    /// total (0 when the server did not announce one). Calls may be merged, never reordered.
    std::function<void(uint64_t received, uint64_t total)> progress;
    bool noCache = false;   ///< ask every cache on the way not to answer from its store ("Cache-Control: no-cache")
    bool keepAlive = true;  ///< false: ask the server to close the connection after the answer ("Connection: close")
    TlsOptions tls;         ///< trust for https://
    /// Set: the body goes to this receiver instead of memory or `outputFile` (both are then
    /// ignored). The client holds it until the request ends.
    std::shared_ptr<HttpDownloadSink> sink;
};

/// Why a request failed.
enum class HttpErrorKind : uint8_t {
    None,               ///< it did not fail
    ConnectTimeout,     ///< the time-out came before a connection stood
    ProcessingTimeout,  ///< the time-out came after the connection stood
    Connection,         ///< the name did not resolve, the connection or TLS failed or broke off
    Protocol,           ///< the answer was malformed, too large or refused by its receiver
    Request,            ///< the request itself could not be made or its body kept (address, header, file)
};

/// The outcome of a request.
struct HttpResponse {
    std::string error;                         ///< empty when the exchange completed (whatever the status)
    bool timedOut = false;                     ///< the time-out ended it
    HttpErrorKind kind = HttpErrorKind::None;  ///< why it failed; None when `error` is empty
    int status = 0;                            ///< HTTP status code; 0 when no response arrived
    std::vector<std::pair<std::string, std::string>> headers;  ///< response headers, in order
    std::string body;                                          ///< the body when kept in memory
    uint64_t bytes = 0;  ///< body bytes received (kept in memory or written to the file)

    /// True for a completed exchange with a 2xx status.
    [[nodiscard]] bool Ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The first header of that name (letter case ignored), or empty text.
    [[nodiscard]] std::string Header(std::string_view name) const;
};

/// Starts GET and HEAD requests on the engine's network thread. A file download is written to a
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
    /// Starts `request` as a HEAD request (its file, receiver and progress are ignored); `done`
    /// runs once on the main thread with the status and headers.
    Id Head(HttpRequest request, Done done);
    /// Sends `request` as a HEAD request and blocks the caller until its outcome: a status
    /// (`error` empty), or a failure with its answer's status or without one (status 0). The
    /// outcome is awaited from the network thread, never through the main-thread queue, so it
    /// comes while the main thread waits; past `request.timeoutSeconds` (which must be above 0;
    /// 0 counts as 30) the request is dropped and the outcome is a time-out.
    [[nodiscard]] HttpResponse HeadSync(HttpRequest request);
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
