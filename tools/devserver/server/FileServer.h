// The local server's HTTP file endpoint: files of one folder by GET, with byte ranges and faults per path.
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

/// One request as the file endpoint saw and answered it.
struct FileRequestRecord {
    std::string path;        ///< the request target's path (escaped control bytes aside, as sent)
    std::string range;       ///< the "Range" header, "" without one
    int status = 0;          ///< the status answered; 0 when nothing was answered
    uint64_t bodyBytes = 0;  ///< body bytes sent
};

/// Serves the regular files under one folder over HTTP/1.1 on 127.0.0.1, on its own thread:
/// paths outside the folder, links, folders and anything but GET are refused, and nothing is ever
/// listed. "Range: bytes=N-" (or "bytes=N-M") gives 206 with Content-Range, a start past the end
/// 416; without a range the answer is 200. Each connection carries one request. Start, Stop and
/// the queries may be called from any thread.
class FileServer {
public:
    explicit FileServer(std::string root);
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

    /// Every request so far, oldest first.
    [[nodiscard]] std::vector<FileRequestRecord> Requests() const;
    /// The requests of `path` so far, oldest first.
    [[nodiscard]] std::vector<FileRequestRecord> RequestsOf(std::string_view path) const;
    /// Called on the server's thread for every request once it is answered (set before Start).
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
