// The local server's HTTP file endpoint: files of one folder by GET (and HEAD), with byte ranges and faults per path.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle::devserver {

/// How the file endpoint misbehaves for one path, so tests can break and resume transfers.
struct FileFault {
    int status = 0;                    ///< not 0: answer this status with an empty body
    std::optional<uint64_t> cutAfter;  ///< announce the whole answer, send this many body bytes, close
    double delaySeconds = 0;           ///< wait this long before answering
    bool noAnswer = false;             ///< read the request and never answer
    bool ignoreRange = false;          ///< answer a ranged request with 200 and the whole file
    int times = 0;                     ///< requests it applies to before it goes; 0: until cleared
};

/// One request as the file endpoint saw and answered it. It is filed when the answer starts,
/// before its first byte is written, so a client that has the answer finds its record.
struct FileRequestRecord {
    std::string path;          ///< the request target's path (escaped control bytes aside, as sent)
    std::string method;        ///< "GET", "HEAD" or the refused method
    std::string query;         ///< what follows the path's "?", as sent; "" without one
    std::string range;         ///< the "Range" header, "" without one
    std::string connection;    ///< the "Connection" header, "" without one
    std::string cacheControl;  ///< the "Cache-Control" header, "" without one
    int status = 0;            ///< the status answered; 0 when nothing was answered
    uint64_t bodyBytes = 0;    ///< body bytes the answer carries (fewer with a cut)
};

/// What an answer route gives for one request.
struct RouteAnswer {
    int status = 200;                              ///< the status answered
    std::string body;                              ///< the body, sent whole
    std::string contentType = "application/json";  ///< its "Content-Type"
    double delaySeconds = 0;                       ///< wait this long before answering
    bool noAnswer = false;                         ///< read the request and never answer
};

/// Answers the requests of one path instead of a file; called on the server's thread.
using FileRoute = std::function<RouteAnswer(const FileRequestRecord& request)>;

/// How much the file endpoint holds and how long it waits at most, so that clients that connect
/// and say nothing, trickle their header or never read the answer cannot hold it for ever or make
/// it grow without end.
struct FileServerLimits {
    size_t maxConnections = 64;            ///< open at once; one accepted past it is closed at once
    size_t maxRecords = 10'000;            ///< request records kept; the oldest go first
    double headerTimeoutSeconds = 10;      ///< from the accept to the end of the request's header
    double idleTimeoutSeconds = 30;        ///< a write of the answer that makes no progress this long ends it
    size_t chunkBytes = size_t{64} << 10;  ///< file bytes read and sent at a time: no file is held whole
};

/// Serves the regular files under one folder (none for an empty root) and the answer routes over
/// HTTP/1.1 on 127.0.0.1, on its own thread:
/// paths outside the folder, links, folders and anything but GET are refused, and nothing is ever
/// listed. "Range: bytes=N-" (or "bytes=N-M") gives 206 with Content-Range, a start past the end
/// 416; without a range the answer is 200. Each connection carries one request. Files are sent
/// in chunks as the client takes them. Start, Stop and the queries may be called from any thread.
class FileServer {
public:
    explicit FileServer(std::string root, FileServerLimits limits = {});
    /// Stops the server.
    ~FileServer();
    FileServer(const FileServer&) = delete;
    FileServer& operator=(const FileServer&) = delete;

    /// Listens on 127.0.0.1:`port` (0: a free port); false and the reason when it cannot.
    bool Start(uint16_t port = 0, std::string* error = nullptr);
    /// Closes every connection and stops the thread; a stopped server does not start again.
    void Stop();

    /// The port listened on (0 before Start).
    [[nodiscard]] uint16_t Port() const;
    /// "http://127.0.0.1:PORT" + `path` (which starts with "/").
    [[nodiscard]] std::string Url(std::string_view path) const;

    /// Misbehaves for requests of `path` (the request target's path, from "/") as `fault` says.
    void SetFault(const std::string& path, FileFault fault);
    /// Serves `path` normally again.
    void ClearFault(const std::string& path);
    /// Answers GET requests of `path` through `route` instead of a file (set before Start).
    /// A fault of the same path still comes first.
    void SetRoute(const std::string& path, FileRoute route);

    /// Every request kept so far, oldest first.
    [[nodiscard]] std::vector<FileRequestRecord> Requests() const;
    /// The kept requests of `path`, oldest first.
    [[nodiscard]] std::vector<FileRequestRecord> RequestsOf(std::string_view path) const;
    /// Request records let go of to stay within the limit.
    [[nodiscard]] uint64_t DroppedRecords() const;
    /// Connections open now (the ones held by a "no answer" fault included).
    [[nodiscard]] size_t OpenConnections() const;
    /// Connections closed at once because as many as the limit were open.
    [[nodiscard]] uint64_t RefusedConnections() const;
    /// Waits until `pred` holds (it is tried whenever a connection opens, closes or is refused, a
    /// request is filed or an accept fails), at most `seconds`; true when it held.
    bool WaitFor(const std::function<bool()>& pred, double seconds = 5) const;
    /// Called on the server's thread for every request as its answer starts (set before Start).
    void SetObserver(std::function<void(const FileRequestRecord&)> observer);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// The byte range that "Range" text asks of a file of `size` bytes: the first byte and the count;
/// nothing when the text is no single "bytes=N-" or "bytes=N-M" range (then the whole file is
/// served). A start at or past the end gives a count of 0 (the answer is 416).
struct ByteRange {
    uint64_t first = 0;
    uint64_t count = 0;
};
[[nodiscard]] std::optional<ByteRange> ParseByteRange(std::string_view header, uint64_t size);

/// The file under `root` that request path `path` names: refused (nothing) when a segment is
/// empty, "." or "..", or holds "\\", ":", "%" or a control byte, or when the file is no regular
/// file (folders and links are never served).
[[nodiscard]] std::optional<std::string> ResolveServedFile(const std::string& root, std::string_view path);

}  // namespace wendle::devserver
