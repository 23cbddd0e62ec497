// Internal to the network module: an HTTP GET or HEAD exchange on Boost.Beast over a plain or a TLS stream.
// Included only by the two translation units that make each kind, so they compile in parallel.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "engine/net/HttpSessionBase.h"
#include "engine/net/TrafficLedger.h"
#include "engine/net/Transport.h"

namespace eng::net_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

template <bool Secure>
class HttpSession final : public HttpSessionBase, public std::enable_shared_from_this<HttpSession<Secure>> {
    using Stream = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    static constexpr size_t kChunk = 64 * 1024;

public:
    HttpSession(IoCore& core, std::shared_ptr<HttpLink> link, HttpClient::Id id, Url url, HttpRequest request,
                std::shared_ptr<asio::ssl::context> tls)
        : core_(core),
          link_(std::move(link)),
          id_(id),
          url_(std::move(url)),
          request_(std::move(request)),
          resolver_(core.Context()),
          deadline_(core.Context()),
          tls_(std::move(tls)) {
        if constexpr (Secure) {
            stream_.emplace(core.Context(), *tls_);
        } else {
            stream_.emplace(core.Context());
        }
        if (request_.progress) {
            progress_ = std::make_shared<Progress>();
        }
        if (request_.sink) {
            // Made on the main thread; the sink itself stays there, only its block size comes along.
            sinkBlock_.resize(request_.sink->ReceiveBuffer().size());
            request_.sink.reset();
            request_.outputFile.clear();
        }
    }

    void Start() override {
        // A request's end cannot be foreseen (its peer may be anywhere, its time-out is the wall's).
        inFlight_ = TrafficLedger::Unaccounted();
        if (request_.timeoutSeconds > 0) {
            deadline_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(request_.timeoutSeconds)));
            deadline_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
                if (!ec && !self->done_) {
                    self->timedOut_ = true;
                    self->Teardown();
                    if (self->awaitingMain_) {
                        self->Fail({});  // no read is pending that would report it
                    }
                }
            });
        }
        resolver_.async_resolve(
            url_.ResolverHost(), std::to_string(url_.port),
            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolve(ec, std::move(results));
            });
    }

    void Cancel() override {
        if (done_) {
            return;
        }
        cancelled_ = true;
        Teardown();
    }

private:
    void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            return Fail("cannot resolve " + url_.host + ": " + ec.message(), HttpErrorKind::Connection);
        }
        beast::get_lowest_layer(*stream_).async_connect(
            results,
            [self = this->shared_from_this()](beast::error_code e, const tcp::endpoint&) { self->OnConnect(e); });
    }

    void OnConnect(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            return Fail("cannot connect to " + url_.HostHeader() + ": " + ec.message(), HttpErrorKind::Connection);
        }
        connected_ = true;
        if constexpr (Secure) {
            PrepareClientTls(*stream_, url_.host);
            stream_->async_handshake(
                asio::ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code e) {
                    if (self->Stopped()) {
                        return;
                    }
                    if (e) {
                        return self->Fail("TLS handshake with " + self->url_.HostHeader() + " failed: " + e.message(),
                                          HttpErrorKind::Connection);
                    }
                    self->WriteRequest();
                });
        } else {
            WriteRequest();
        }
    }

    void WriteRequest() {
        req_.method(Head() ? http::verb::head : http::verb::get);
        req_.target(url_.target);
        req_.version(11);
        req_.set(http::field::host, url_.HostHeader());
        req_.set(http::field::user_agent, "wendle");
        if (request_.noCache) {
            req_.set(http::field::cache_control, "no-cache");
            req_.set(http::field::pragma, "no-cache");
        }
        if (!request_.keepAlive) {
            req_.set(http::field::connection, "close");
        }
        for (const auto& [name, value] : request_.headers) {
            req_.insert(name, value);
        }
        http::async_write(*stream_, req_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (self->Stopped()) {
                return;
            }
            if (ec) {
                return self->Fail("cannot send the request: " + ec.message(), HttpErrorKind::Connection);
            }
            self->ReadHeader();
        });
    }

    void ReadHeader() {
        parser_.emplace();
        // The limits of this client are checked chunk by chunk. (No boost::none here: Beast 1.74
        // compares lengths against an empty limit as if it were exceeded.)
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        if (Head()) {
            parser_->skip(true);  // an answer to HEAD announces a length but carries no body
        }
        http::async_read_header(
            *stream_, buffer_, *parser_,
            [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            return Fail("bad or missing response: " + ec.message());
        }
        const auto& msg = parser_->get();
        response_.status = static_cast<int>(msg.result_int());
        for (const auto& field : msg) {
            response_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        // Only a successful answer is the file: an error page is kept in memory like any other
        // body, so it never replaces what the target holds.
        const bool toFile =
            !Head() && !request_.outputFile.empty() && response_.status >= 200 && response_.status < 300;
        if (Head()) {
            return Complete();
        }
        if (auto length = parser_->content_length()) {
            total_ = *length;
            if (!toFile && !Sinking() && total_ > request_.maxMemoryBytes) {
                return Fail("response body of " + std::to_string(total_) + " bytes is over the limit");
            }
            if (toFile && request_.maxFileBytes > 0 && total_ > request_.maxFileBytes) {
                return Fail("response body of " + std::to_string(total_) + " bytes is over the file limit of " +
                            std::to_string(request_.maxFileBytes) + " bytes");
            }
        }
        if (toFile) {
            std::error_code fsEc;
            auto parent = std::filesystem::path(request_.outputFile).parent_path();
            if (!parent.empty()) {
                std::filesystem::create_directories(parent, fsEc);
            }
            // A name of its own, created exclusively: a fixed one could be a link planted beside
            // the target, and the download would be written wherever it points.
            std::string why;
            file_ = OpenDownloadFile(request_.outputFile, why);
            if (!file_) {
                return Fail("cannot write " + request_.outputFile + ": " + why, HttpErrorKind::Request);
            }
        }
        ReportProgress();
        if (Sinking()) {
            return OfferResponse();
        }
        if (parser_->is_done()) {
            return Complete();
        }
        ReadBody();
    }

    [[nodiscard]] bool Sinking() const { return !sinkBlock_.empty(); }
    [[nodiscard]] bool Head() const { return request_.method == HttpMethod::Head; }

    // Hands the status and headers to the sink on the main thread and waits for its word.
    void OfferResponse() {
        std::optional<uint64_t> length;
        if (auto l = parser_->content_length()) {
            length = *l;
        }
        awaitingMain_ = true;
        core_.ToMain([self = this->shared_from_this(), link = link_, id = id_, status = response_.status,
                      headers = response_.headers, length] {
            HttpDownloadSink* sink = SinkOf(*link, id);
            if (!sink) {
                return;  // cancelled; the session is torn down meanwhile
            }
            bool accepted = sink->ReceiveResponse(status, headers);
            if (accepted && length) {
                sink->ReceiveContentLengthHeader(*length);
            }
            self->core_.Dispatch([self, accepted] { self->OnSinkAnswer(accepted, true, {}); });
        });
    }

    // Back on the network thread after the sink took the response or a block; `broken` is the
    // failure that ended the read of that block, reported once the sink has its bytes.
    void OnSinkAnswer(bool accepted, bool response, std::string broken) {
        awaitingMain_ = false;
        if (Stopped()) {
            return;
        }
        if (!accepted) {
            return Fail(response ? "the download's receiver refused the answer with status " +
                                       std::to_string(response_.status)
                                 : std::string("the download's receiver stopped the download"));
        }
        if (!broken.empty()) {
            return Fail(std::move(broken), HttpErrorKind::Connection);
        }
        if (parser_->is_done()) {
            return Complete();
        }
        ReadBlock(0);
    }

    // Reads body bytes into the block from `filled` on, until it is full or the body ends.
    void ReadBlock(size_t filled) {
        auto& body = parser_->get().body();
        body.data = sinkBlock_.data() + filled;
        body.size = sinkBlock_.size() - filled;
        http::async_read(
            *stream_, buffer_, *parser_,
            [self = this->shared_from_this(), filled](beast::error_code ec, size_t) { self->OnBlock(ec, filled); });
    }

    void OnBlock(beast::error_code ec, size_t filled) {
        if (Stopped()) {
            return;
        }
        if (ec == http::error::need_buffer) {
            ec = {};
        }
        // The bytes read before a break still go to the sink, so a resumed download starts after them.
        std::string broken = ec ? "response body broken off: " + ec.message() : std::string();
        size_t got = (sinkBlock_.size() - filled) - parser_->get().body().size;
        filled += got;
        response_.bytes += got;
        if (broken.empty() && filled < sinkBlock_.size() && !parser_->is_done()) {
            return ReadBlock(filled);
        }
        if (filled == 0) {
            return broken.empty() ? Complete() : Fail(std::move(broken), HttpErrorKind::Connection);
        }
        ReportProgress();
        // One block at a time: the next read starts only when the sink has taken this one.
        awaitingMain_ = true;
        core_.ToMain([self = this->shared_from_this(), link = link_, id = id_,
                      bytes = std::vector<uint8_t>(sinkBlock_.begin(), sinkBlock_.begin() + filled),
                      broken = std::move(broken)]() mutable {
            HttpDownloadSink* sink = SinkOf(*link, id);
            if (!sink) {
                return;
            }
            std::span<uint8_t> buffer = sink->ReceiveBuffer();
            bool accepted = false;
            if (buffer.size() >= bytes.size()) {
                std::copy(bytes.begin(), bytes.end(), buffer.begin());
                accepted = sink->ReceiveData(buffer.data(), bytes.size());
            }
            self->core_.Dispatch([self, accepted, broken = std::move(broken)]() mutable {
                self->OnSinkAnswer(accepted, false, std::move(broken));
            });
        });
    }

    void ReadBody() {
        auto& body = parser_->get().body();
        body.data = chunk_;
        body.size = kChunk;
        http::async_read(*stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnBody(ec); });
    }

    void OnBody(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec == http::error::need_buffer) {
            ec = {};
        }
        if (ec) {
            return Fail("response body broken off: " + ec.message(), HttpErrorKind::Connection);
        }
        size_t got = kChunk - parser_->get().body().size;
        if (got > 0) {
            response_.bytes += got;
            if (file_) {
                if (request_.maxFileBytes > 0 && response_.bytes > request_.maxFileBytes) {
                    return Fail("response body is over the file limit of " + std::to_string(request_.maxFileBytes) +
                                " bytes");
                }
                if (std::string why = file_->Write(std::string_view(chunk_, got)); !why.empty()) {
                    return Fail("cannot write " + request_.outputFile + ": " + why, HttpErrorKind::Request);
                }
            } else {
                if (response_.body.size() + got > request_.maxMemoryBytes) {
                    return Fail("response body is over the limit of " + std::to_string(request_.maxMemoryBytes) +
                                " bytes");
                }
                response_.body.append(chunk_, got);
            }
            ReportProgress();
        }
        if (parser_->is_done()) {
            return Complete();
        }
        ReadBody();
    }

    void ReportProgress() {
        if (!progress_) {
            return;
        }
        progress_->received.store(response_.bytes);
        progress_->total.store(total_);
        if (progress_->queued.exchange(true)) {
            return;  // the queued report will read the new counts
        }
        core_.ToMain([link = link_, id = id_, p = progress_] {
            p->queued.store(false);  // first, so a count stored after the read queues a new report
            auto it = link->running.find(id);
            if (it != link->running.end() && it->second.progress) {
                auto progress = it->second.progress;
                progress(p->received.load(), p->total.load());
            }
        });
    }

    void Complete() {
        if (Sinking()) {
            return Finish(/*endSink=*/true);
        }
        if (file_) {
            std::string why = file_->Commit();
            file_.reset();
            if (!why.empty()) {
                return Fail("cannot move the download into place: " + why, HttpErrorKind::Request);
            }
        }
        Finish();
    }

    void Fail(std::string reason, HttpErrorKind kind = HttpErrorKind::Protocol) {
        if (timedOut_) {
            response_.timedOut = true;
            reason = "timed out after " + std::to_string(request_.timeoutSeconds) + " s";
            kind = connected_ ? HttpErrorKind::ProcessingTimeout : HttpErrorKind::ConnectTimeout;
        }
        response_.error = std::move(reason);
        response_.kind = kind;
        Finish();
    }

    // Delivers the outcome once; with `endSink` the download sink hears the end of the content
    // first, before the request's completion does.
    void Finish(bool endSink = false) {
        if (done_) {
            return;
        }
        done_ = true;
        // Let go of once the outcome is on its way to the main thread.
        const TrafficLedger::Hold ending = std::move(inFlight_);
        Teardown();
        if (cancelled_) {
            return;
        }
        if (onNetworkThread) {
            onNetworkThread(std::move(response_));
            return;
        }
        core_.ToMain([link = link_, id = id_, response = std::move(response_), endSink]() mutable {
            if (endSink) {
                if (HttpDownloadSink* sink = SinkOf(*link, id)) {
                    sink->CompleteContent();
                }
            }
            link->Deliver(id, std::move(response));
        });
    }

    [[nodiscard]] bool Stopped() {
        if (done_) {
            return true;
        }
        if (cancelled_) {
            done_ = true;
            Teardown();
            return true;
        }
        return false;
    }

    // Stops every pending operation; their handlers then see an error (or `done_`).
    void Teardown() {
        deadline_.cancel();
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().close(ignored);
        file_.reset();  // an unfinished download is removed; a complete one is in place already
    }

    IoCore& core_;
    std::shared_ptr<HttpLink> link_;
    HttpClient::Id id_;
    Url url_;
    HttpRequest request_;
    tcp::resolver resolver_;
    asio::steady_timer deadline_;
    std::shared_ptr<asio::ssl::context> tls_;  // outlives the stream that uses it
    std::optional<Stream> stream_;
    beast::flat_buffer buffer_;
    http::request<http::empty_body> req_;
    std::optional<http::response_parser<http::buffer_body>> parser_;
    char chunk_[kChunk];
    std::unique_ptr<DownloadFile> file_;  // the download until it is complete
    HttpResponse response_;
    uint64_t total_ = 0;
    std::shared_ptr<Progress> progress_;
    bool done_ = false;
    TrafficLedger::Hold inFlight_;  // from the start to the outcome
    bool cancelled_ = false;
    bool timedOut_ = false;
    bool connected_ = false;          // the connection stood (a later time-out is a processing one)
    std::vector<uint8_t> sinkBlock_;  // a sink's block as it fills; empty without a sink
    bool awaitingMain_ = false;       // a block or the response is with the sink on the main thread
};

}  // namespace eng::net_detail
