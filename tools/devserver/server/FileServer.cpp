// The local server's HTTP file endpoint on Boost.Beast: one request per connection, ranges and scripted faults.
#include "devserver/server/FileServer.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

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
    std::string_view spec = header.substr(kUnit.size());
    size_t dash = spec.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    uint64_t first = 0;
    if (!ParseNumber(spec.substr(0, dash), first)) {
        return std::nullopt;  // suffix ranges ("bytes=-N") and lists are served whole
    }
    uint64_t last = size == 0 ? 0 : size - 1;
    std::string_view end = spec.substr(dash + 1);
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
    explicit Impl(std::string r) : root(std::move(r)) {}

    std::string root;
    asio::io_context io{1};
    std::optional<tcp::acceptor> acceptor;
    std::thread thread;
    uint16_t port = 0;
    bool started = false;
    bool stopped = false;  // a stopped server does not start again
    std::function<void(const FileRequestRecord&)> observer;

    mutable std::mutex mutex;  // guards the faults and the records
    std::map<std::string, FileFault, std::less<>> faults;
    std::vector<FileRequestRecord> records;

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
    void Record(FileRequestRecord r) {
        {
            std::lock_guard lock(mutex);
            records.push_back(r);
        }
        if (observer) {
            observer(r);
        }
    }
};

namespace {

class FileConn final : public std::enable_shared_from_this<FileConn> {
    static constexpr uint64_t kWhole = ~uint64_t{0};  // no cut: the whole body

public:
    // The server outlives every connection: they live in its context, destroyed with it.
    FileConn(FileServer::Impl& server, tcp::socket socket)
        : server_(&server), socket_(std::move(socket)), timer_(server.io) {}

    void Start() {
        parser_.header_limit(16 * 1024);
        http::async_read(socket_, buffer_, parser_,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRequest(ec); });
    }

private:
    void OnRequest(beast::error_code ec) {
        if (ec) {
            return;
        }
        const auto& req = parser_.get();
        std::string_view target(req.target().data(), req.target().size());
        record_.path = std::string(target.substr(0, target.find('?')));
        if (auto it = req.find(http::field::range); it != req.end()) {
            record_.range = std::string(it->value());
        }
        if (req.method() != http::verb::get) {
            return Send(405, {}, {});
        }
        fault_ = server_->TakeFault(record_.path);
        if (fault_ && fault_->noAnswer) {
            server_->held.push_back(shared_from_this());
            server_->Record(record_);
            return;
        }
        if (fault_ && fault_->delaySeconds > 0) {
            timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(fault_->delaySeconds)));
            timer_.async_wait([self = shared_from_this()](beast::error_code e) {
                if (!e) {
                    self->Answer();
                }
            });
            return;
        }
        Answer();
    }

    void Answer() {
        if (fault_ && fault_->status != 0) {
            return Send(fault_->status, {}, {}, fault_->cutAfter ? *fault_->cutAfter : kWhole);
        }
        auto file = ResolveServedFile(server_->root, record_.path);
        std::string content;
        if (file) {
            std::ifstream in(*file, std::ios::binary);
            if (in) {
                content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            if (!in && !in.eof()) {
                file.reset();
            }
        }
        if (!file) {
            return Send(404, {}, {});
        }
        const uint64_t size = content.size();
        std::optional<ByteRange> range;
        if (!record_.range.empty() && !(fault_ && fault_->ignoreRange)) {
            range = ParseByteRange(record_.range, size);
        }
        const uint64_t cut = fault_ && fault_->cutAfter ? *fault_->cutAfter : kWhole;
        if (!range) {
            return Send(200, {}, std::move(content), cut);
        }
        if (range->count == 0) {
            return Send(416, "Content-Range: bytes */" + std::to_string(size) + "\r\n", {});
        }
        std::string head = "Content-Range: bytes " + std::to_string(range->first) + "-" +
                           std::to_string(range->first + range->count - 1) + "/" + std::to_string(size) + "\r\n";
        Send(206, std::move(head), content.substr(range->first, range->count), cut);
    }

    // Writes the whole answer (or, with `cut`, its head and that many body bytes) and closes.
    void Send(int status, std::string extraHeaders, std::string body, uint64_t cut = kWhole) {
        std::string out = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n" +
                          "Content-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders +
                          "Accept-Ranges: bytes\r\nConnection: close\r\n\r\n";
        size_t sent = body.size();
        if (cut < sent) {
            sent = static_cast<size_t>(cut);
        }
        out.append(body, 0, sent);
        record_.status = status;
        record_.bodyBytes = sent;
        out_ = std::move(out);
        asio::async_write(socket_, asio::buffer(out_), [self = shared_from_this()](beast::error_code, size_t) {
            beast::error_code ignored;
            self->socket_.shutdown(tcp::socket::shutdown_both, ignored);
            self->socket_.close(ignored);
            self->server_->Record(self->record_);
        });
    }

    FileServer::Impl* server_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    http::request_parser<http::empty_body> parser_;
    FileRequestRecord record_;
    std::optional<FileFault> fault_;
    std::string out_;
};

}  // namespace

void FileServer::Impl::Accept() {
    acceptor->async_accept([self = this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !self->acceptor || !self->acceptor->is_open()) {
            return;
        }
        if (!ec) {
            std::make_shared<FileConn>(*self, std::move(socket))->Start();
        }
        self->Accept();
    });
}

FileServer::FileServer(std::string root) : impl_(std::make_unique<Impl>(std::move(root))) {}

FileServer::~FileServer() { Stop(); }

bool FileServer::Start(uint16_t port, std::string* error) {
    if (impl_->started || impl_->stopped) {
        return impl_->started;
    }
    beast::error_code ec;
    impl_->acceptor.emplace(impl_->io);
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

void FileServer::ClearFault(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(path);
}

std::vector<FileRequestRecord> FileServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->records;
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

void FileServer::SetObserver(std::function<void(const FileRequestRecord&)> observer) {
    impl_->observer = std::move(observer);
}

}  // namespace wendle::devserver
