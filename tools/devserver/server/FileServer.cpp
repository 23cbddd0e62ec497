// The local server's HTTP file endpoint on Boost.Beast: one request per connection, files sent in chunks,
// ranges, scripted faults and the limits that keep idle or slow clients from holding it.
#include "devserver/server/FileServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "devserver/server/AcceptBackoff.h"
#include "devserver/server/ServerHooks.h"
#include "engine/core/Result.h"
#include "engine/net/TrafficLedger.h"

namespace wendle::devserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
namespace fs = std::filesystem;

namespace {

bool ParseNumber(std::string_view text, uint64_t& out) {
    if (text.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

std::optional<ByteRange> ParseByteRange(std::string_view header, uint64_t size) {
    constexpr std::string_view kUnit = "bytes=";
    if (header.substr(0, kUnit.size()) != kUnit) {
        return std::nullopt;
    }
    std::string_view row = header.substr(kUnit.size());
    size_t dash = row.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    uint64_t first = 0;
    if (!ParseNumber(row.substr(0, dash), first)) {
        return std::nullopt;  // suffix ranges ("bytes=-N") and lists are served whole
    }
    uint64_t last = size == 0 ? 0 : size - 1;
    std::string_view end = row.substr(dash + 1);
    if (!end.empty()) {
        uint64_t asked = 0;
        if (!ParseNumber(end, asked) || asked < first) {
            return std::nullopt;
        }
        last = std::min(last, asked);
    }
    if (first >= size) {
        return ByteRange{first, 0};
    }
    return ByteRange{first, last - first + 1};
}

std::optional<std::string> ResolveServedFile(const std::string& root, std::string_view path) {
    if (path.empty() || path.front() != '/') {
        return std::nullopt;
    }
    fs::path at = root;
    std::error_code ec;
    size_t pos = 1;
    while (true) {
        size_t next = path.find('/', pos);
        std::string_view seg = path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        if (seg.empty() || seg == "." || seg == "..") {
            return std::nullopt;
        }
        for (char c : seg) {
            if (c == '\\' || c == ':' || c == '%' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                return std::nullopt;
            }
        }
        at /= std::string(seg);
        auto st = fs::symlink_status(at, ec);
        if (ec || fs::is_symlink(st)) {
            return std::nullopt;
        }
        if (next == std::string_view::npos) {
            return fs::is_regular_file(st) ? std::optional<std::string>(at.string()) : std::nullopt;
        }
        if (!fs::is_directory(st)) {
            return std::nullopt;
        }
        pos = next + 1;
    }
}

struct FileServer::Impl {
    Impl(std::string r, FileServerLimits l) : root(std::move(r)), limits(l) {}

    std::string root;
    FileServerLimits limits;
    asio::io_context io{1};
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptRetry;  // server thread only
    AcceptBackoff acceptBackoff;                    // server thread only
    std::thread thread;
    uint16_t port = 0;
    bool started = false;
    bool stopped = false;  // a stopped server does not start again
    std::function<void(const FileRequestRecord&)> observer;

    // Connections open now, and the wake-up of WaitFor, told of every change a caller may wait for.
    struct Gauge {
        std::atomic<size_t> open{0};
        std::mutex mutex;  // what `changed` is notified under
        std::condition_variable changed;
        void Changed() {
            std::lock_guard lock(mutex);
            changed.notify_all();
        }
    };
    // Shared with the connections, so one that goes after the server has gone (with the context's
    // last handlers) still counts itself out of something that exists.
    std::shared_ptr<Gauge> gauge = std::make_shared<Gauge>();
    std::atomic<uint64_t> refused{0};

    mutable std::mutex mutex;  // guards the faults and the records
    std::map<std::string, FileFault, std::less<>> faults;
    std::map<std::string, FileRoute, std::less<>> routes;  // set before Start, read on the server's thread
    std::deque<FileRequestRecord> records;
    uint64_t droppedRecords = 0;

    std::vector<std::shared_ptr<void>> held;  // server thread only: connections left unanswered

    void Accept();
    // The fault for `path`, used up by one request.
    std::optional<FileFault> TakeFault(const std::string& path) {
        std::lock_guard lock(mutex);
        auto it = faults.find(path);
        if (it == faults.end()) {
            return std::nullopt;
        }
        FileFault f = it->second;
        if (it->second.times > 0 && --it->second.times == 0) {
            faults.erase(it);
        }
        return f;
    }
    void Record(const FileRequestRecord& r) {
        {
            std::lock_guard lock(mutex);
            records.push_back(r);
            while (records.size() > limits.maxRecords) {
                records.pop_front();
                ++droppedRecords;
            }
        }
        gauge->Changed();
        if (observer) {
            observer(r);
        }
    }
};

namespace {

std::chrono::steady_clock::duration Seconds(double s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s));
}

/// A file opened for serving: never through a link, never a FIFO or a device (which could block
/// the server's thread), with its size as of the open.
struct OpenedFile {
    int fd = -1;
    uint64_t size = 0;
};

std::optional<OpenedFile> OpenServed(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return OpenedFile{fd, static_cast<uint64_t>(st.st_size)};
}

class FileConn final : public std::enable_shared_from_this<FileConn> {
    static constexpr uint64_t kWhole = ~uint64_t{0};  // no cut: the whole body

public:
    // The server outlives every connection that runs: they live in its context, destroyed with it.
    FileConn(FileServer::Impl& server, tcp::socket socket)
        : server_(&server), gauge_(server.gauge), socket_(std::move(socket)), timer_(server.io), deadline_(server.io) {
        ++gauge_->open;
        gauge_->Changed();
    }
    ~FileConn() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        --gauge_->open;
        gauge_->Changed();
    }
    FileConn(const FileConn&) = delete;
    FileConn& operator=(const FileConn&) = delete;

    void Start() {
        parser_.header_limit(16 * 1024);
        // One deadline for the whole header: a client that says nothing and one that trickles
        // it a byte at a time are both let go.
        Arm(server_->limits.headerTimeoutSeconds);
        http::async_read(socket_, buffer_, parser_,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRequest(ec); });
    }

private:
    // Ends the connection unless the next Arm or Disarm comes within `seconds` (none for 0).
    void Arm(double seconds) {
        const uint64_t gen = ++deadlineGen_;
        if (seconds <= 0) {
            deadline_.cancel();
            return;
        }
        deadline_.expires_after(Seconds(seconds));
        // A wait that has already expired cannot be cancelled any more: the generation tells
        // a stale one from the current one.
        deadline_.async_wait([self = shared_from_this(), gen](beast::error_code ec) {
            if (!ec && gen == self->deadlineGen_) {
                self->Close();
            }
        });
    }
    void Disarm() { Arm(0); }

    void Close() {
        ++deadlineGen_;
        deadline_.cancel();
        timer_.cancel();
        beast::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    void OnRequest(beast::error_code ec) {
        Disarm();
        if (ec) {
            return Close();
        }
        const auto& req = parser_.get();
        std::string_view target(req.target().data(), req.target().size());
        const size_t mark = target.find('?');
        record_.path = std::string(target.substr(0, mark));
        if (mark != std::string_view::npos) {
            record_.query = std::string(target.substr(mark + 1));
        }
        if (auto it = req.find(http::field::range); it != req.end()) {
            record_.range = std::string(it->value());
        }
        if (auto it = req.find(http::field::connection); it != req.end()) {
            record_.connection = std::string(it->value());
        }
        if (auto it = req.find(http::field::cache_control); it != req.end()) {
            record_.cacheControl = std::string(it->value());
        }
        head_ = req.method() == http::verb::head;
        record_.method = head_ ? "HEAD" : "GET";
        if (req.method() != http::verb::get && !head_) {
            record_.method = std::string(req.method_string());
            return Send(405, {}, 0);
        }
        fault_ = server_->TakeFault(record_.path);
        if (!fault_) {
            if (auto route = server_->routes.find(record_.path); route != server_->routes.end()) {
                return AnswerRoute(route->second(record_));
            }
        }
        if (fault_ && fault_->noAnswer) {
            server_->held.push_back(shared_from_this());
            server_->Record(record_);
            return;
        }
        if (fault_ && fault_->delaySeconds > 0) {
            timer_.expires_after(Seconds(fault_->delaySeconds));
            timer_.async_wait([self = shared_from_this()](beast::error_code e) {
                if (!e) {
                    self->Answer();
                }
            });
            return;
        }
        Answer();
    }

    void AnswerRoute(RouteAnswer answer) {
        if (answer.noAnswer) {
            server_->held.push_back(shared_from_this());
            server_->Record(record_);
            return;
        }
        route_ = std::move(answer);
        if (route_->delaySeconds > 0) {
            timer_.expires_after(Seconds(route_->delaySeconds));
            timer_.async_wait([self = shared_from_this()](beast::error_code e) {
                if (!e) {
                    self->SendRoute();
                }
            });
            return;
        }
        SendRoute();
    }

    // Files the record and writes the route's whole answer, then closes.
    void SendRoute() {
        out_ = "HTTP/1.1 " + std::to_string(route_->status) + " " + Reason(route_->status) + "\r\n" +
               "Content-Length: " + std::to_string(route_->body.size()) + "\r\nContent-Type: " + route_->contentType +
               "\r\nConnection: close\r\n\r\n" + (head_ ? std::string() : route_->body);  // HEAD: no body
        remaining_ = 0;
        record_.status = route_->status;
        record_.bodyBytes = head_ ? 0 : route_->body.size();
        server_->Record(record_);
        Write();
    }

    void Answer() {
        if (fault_ && fault_->status != 0) {
            return Send(fault_->status, {}, 0);
        }
        auto path = server_->root.empty() ? std::nullopt : ResolveServedFile(server_->root, record_.path);
        std::optional<OpenedFile> file = path ? OpenServed(*path) : std::nullopt;
        if (!file) {
            return Send(404, {}, 0);
        }
        fd_ = file->fd;
        const uint64_t size = file->size;
        std::optional<ByteRange> range;
        if (!record_.range.empty() && !(fault_ && fault_->ignoreRange)) {
            range = ParseByteRange(record_.range, size);
        }
        const uint64_t cut = fault_ && fault_->cutAfter ? *fault_->cutAfter : kWhole;
        if (!range) {
            return Send(200, {}, size, 0, cut);
        }
        if (range->count == 0) {
            return Send(416, "Content-Range: bytes */" + std::to_string(size) + "\r\n", 0);
        }
        std::string head = "Content-Range: bytes " + std::to_string(range->first) + "-" +
                           std::to_string(range->first + range->count - 1) + "/" + std::to_string(size) + "\r\n";
        Send(206, std::move(head), range->count, range->first, cut);
    }

    // Files the record, then writes the head and, chunk by chunk, `length` body bytes of the
    // file from `offset` (with `cut`, only that many), and closes.
    void Send(int status, const std::string& extraHeaders, uint64_t length, uint64_t offset = 0,
              uint64_t cut = kWhole) {
        out_ = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n" +
               "Content-Length: " + std::to_string(length) + "\r\n" + extraHeaders +
               "Accept-Ranges: bytes\r\nConnection: close\r\n\r\n";
        remaining_ = head_ ? 0 : std::min(length, cut);  // HEAD: the head GET would have, no body
        offset_ = offset;
        record_.status = status;
        record_.bodyBytes = remaining_;
        server_->Record(record_);
        Write();
    }

    void Write() {
        Arm(server_->limits.idleTimeoutSeconds);
        asio::async_write(socket_, asio::buffer(out_), [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec || !self->NextChunk()) {
                self->Close();
                return;
            }
            self->Write();
        });
    }

    // The next chunk of the body into `out_`; false when the body is all sent (or the file
    // cannot give the rest, which cuts the answer short).
    bool NextChunk() {
        if (remaining_ == 0 || fd_ < 0) {
            return false;
        }
        const size_t want =
            static_cast<size_t>(std::min<uint64_t>(remaining_, std::max<size_t>(server_->limits.chunkBytes, 1)));
        out_.resize(want);
        size_t got = 0;
        while (got < want) {
            const ssize_t n = ::pread(fd_, out_.data() + got, want - got, static_cast<off_t>(offset_ + got));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;  // an I/O error, or the file shrank since it was opened
            }
            got += static_cast<size_t>(n);
        }
        if (got == 0) {
            return false;
        }
        out_.resize(got);
        offset_ += got;
        remaining_ -= got;
        return true;
    }

    FileServer::Impl* server_;
    std::shared_ptr<FileServer::Impl::Gauge> gauge_;  // the server's count of open connections and its wake-up
    // While it is open its end cannot be foreseen (a delay fault, a client that reads slowly or
    // leaves): a frame loop on a virtual clock keeps to the wall meanwhile.
    eng::TrafficLedger::Hold unaccounted_ = eng::TrafficLedger::Unaccounted();
    tcp::socket socket_;
    asio::steady_timer timer_;     // a delay fault
    asio::steady_timer deadline_;  // the header's, then each write's
    uint64_t deadlineGen_ = 0;     // which wait of `deadline_` is the current one
    beast::flat_buffer buffer_;
    http::request_parser<http::empty_body> parser_;
    FileRequestRecord record_;
    std::optional<FileFault> fault_;
    std::optional<RouteAnswer> route_;  // the answer of a route
    int fd_ = -1;                       // the file being served
    uint64_t offset_ = 0;
    uint64_t remaining_ = 0;  // body bytes still to send
    bool head_ = false;       // the request is HEAD: the answer carries no body
    std::string out_;         // what is being written: the head, then each chunk
};

}  // namespace

void FileServer::Impl::Accept() {
    acceptor->async_accept([self = this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !self->acceptor || !self->acceptor->is_open()) {
            return;
        }
        if (ec) {
            const auto wait = self->acceptBackoff.Failed();
            LogServerError("devserver files: accept failed: " + ec.message() + "; trying again in " +
                           std::to_string(wait.count()) + " ms");
            self->gauge->Changed();
            self->acceptRetry->expires_after(wait);
            self->acceptRetry->async_wait([self](beast::error_code e) {
                if (!e) {
                    self->Accept();
                }
            });
            return;
        }
        self->acceptBackoff.Succeeded();
        if (self->gauge->open.load() >= self->limits.maxConnections) {
            ++self->refused;  // counted first: the client may look as soon as it is closed
            beast::error_code ignored;
            socket.close(ignored);
            self->gauge->Changed();
        } else {
            std::make_shared<FileConn>(*self, std::move(socket))->Start();
        }
        self->Accept();
    });
}

FileServer::FileServer(std::string root, FileServerLimits limits)
    : impl_(std::make_unique<Impl>(std::move(root), limits)) {}

FileServer::~FileServer() { Stop(); }

bool FileServer::Start(uint16_t port, std::string* error) {
    if (impl_->started || impl_->stopped) {
        return impl_->started;
    }
    beast::error_code ec;
    impl_->acceptor.emplace(impl_->io);
    impl_->acceptRetry.emplace(impl_->io);
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
    impl_->acceptor->open(ep.protocol(), ec);
    if (!ec) {
        impl_->acceptor->set_option(asio::socket_base::reuse_address(true), ec);
        impl_->acceptor->bind(ep, ec);
    }
    if (!ec) {
        impl_->acceptor->listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        if (error) {
            *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
        }
        impl_->acceptor.reset();
        return false;
    }
    impl_->port = impl_->acceptor->local_endpoint().port();
    impl_->Accept();
    impl_->started = true;
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
    return true;
}

void FileServer::Stop() {
    if (!impl_->started) {
        return;
    }
    impl_->started = false;
    impl_->stopped = true;
    asio::post(impl_->io, [impl = impl_.get()] {
        beast::error_code ignored;
        impl->acceptor->close(ignored);
        impl->acceptRetry->cancel();
        impl->held.clear();
        impl->io.stop();
    });
    impl_->thread.join();
    impl_->held.clear();
}

uint16_t FileServer::Port() const { return impl_->port; }

std::string FileServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void FileServer::SetFault(const std::string& path, FileFault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults[path] = fault;
}

void FileServer::SetRoute(const std::string& path, FileRoute route) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(route);
}

void FileServer::ClearFault(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(path);
}

std::vector<FileRequestRecord> FileServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return {impl_->records.begin(), impl_->records.end()};
}

std::vector<FileRequestRecord> FileServer::RequestsOf(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<FileRequestRecord> out;
    for (const auto& r : impl_->records) {
        if (r.path == path) {
            out.push_back(r);
        }
    }
    return out;
}

uint64_t FileServer::DroppedRecords() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->droppedRecords;
}

size_t FileServer::OpenConnections() const { return impl_->gauge->open.load(); }

uint64_t FileServer::RefusedConnections() const { return impl_->refused.load(); }

bool FileServer::WaitFor(const std::function<bool()>& pred, double seconds) const {
    return WaitForRecords(impl_->gauge->changed, impl_->gauge->mutex, pred, seconds);
}

void FileServer::SetObserver(std::function<void(const FileRequestRecord&)> observer) {
    impl_->observer = std::move(observer);
}

}  // namespace wendle::devserver
