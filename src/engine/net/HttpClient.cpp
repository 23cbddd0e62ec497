// HTTP GET: the main-thread front and its download files; the exchanges run on the Asio thread (HttpSessionPlain.cpp,
// HttpSessionTls.cpp).
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpSessionBase.h"
#include "engine/net/IoCore.h"
#include "engine/net/NetIo.h"
#include "engine/net/Transport.h"
#include "engine/net/Url.h"

namespace eng::net_detail {
namespace {

// Turns requests into sessions on the network thread and brings their outcomes back through a
// main-thread book of running requests. Get enters the request, checks it, builds a plain or TLS
// session and dispatches its start; the outcome later finds its entry by id, or nothing after a
// cancel. HeadSync bypasses that book and blocks on a condition variable instead. Header names and
// values holding a carriage return, line feed or null byte are refused beforehand, since a line
// break would end the header early and begin another.
bool CleanHeaderText(const std::string& s) {
    for (char c : s) {
        if (c == '\r' || c == '\n' || c == '\0') {
            return false;
        }
    }
    return true;
}

/// A download's temporary file, through the engine's exclusive temporary files.
class TemporaryDownload final : public DownloadFile {
public:
    explicit TemporaryDownload(Files::TemporaryFile file) : file_(std::move(file)) {}

    // Empty text means success, so the caller tests the string itself; Commit follows the same
    // rule.
    std::string Write(std::string_view bytes) override {
        Status written = file_.Write(bytes);
        return written ? std::string() : written.error();
    }
    std::string Commit() override {
        Status committed = file_.Commit(false);
        return committed ? std::string() : committed.error();
    }

private:
    Files::TemporaryFile file_;
};

}  // namespace

std::unique_ptr<DownloadFile> OpenDownloadFile(const std::string& target, std::string& error) {
    auto file = Files::TemporaryFile::Create(target);
    if (!file) {
        error = file.error();
        return nullptr;
    }
    return std::make_unique<TemporaryDownload>(std::move(file).value());
}

}  // namespace eng::net_detail

namespace eng {

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        // Sizes are compared first because std::equal takes its length from `n` alone and would
        // read past a shorter `name`. The casts matter too: tolower is undefined for negative char
        // values.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return {};
}

HttpClient::HttpClient(Engine& engine)
    : core_(engine.Get<NetIo>().Core()), link_(std::make_shared<net_detail::HttpLink>()) {}

// Clearing the book drops the callbacks, so an outcome already queued for the main thread finds no
// entry and does nothing.
HttpClient::~HttpClient() {
    for (auto& [id, entry] : link_->running) {
        StopSession(entry.session);
    }
    link_->running.clear();
}

void HttpClient::StopSession(const std::shared_ptr<net_detail::HttpSessionBase>& session) {
    if (session) {
        // The task holds its own reference, so the session lives until Cancel has run, even when
        // the caller erases its entry right away.
        core_->Dispatch([session] { session->Cancel(); });
    }
}

HttpClient::Id HttpClient::Get(HttpRequest request, Done done) {
    Id id = nextId_++;
    // Failures found here still travel through the main-thread queue rather than calling `done`
    // inside Get. The caller thus has the id first, and can still cancel before the failure is
    // delivered.
    auto fail = [this, id](std::string why) {
        core_->ToMain([link = link_, id, why = std::move(why)]() mutable {
            HttpResponse response;
            response.error = std::move(why);
            response.kind = HttpErrorKind::Request;
            link->Deliver(id, std::move(response));
        });
    };
    // Entered before the checks because `fail` delivers through this entry. The reference stays
    // valid while the map grows, as unordered_map does not move its elements.
    net_detail::HttpLink::Entry& entry = link_->running[id];
    entry.done = std::move(done);
    entry.progress = request.progress;

    auto url = ParseUrl(request.url);
    // An empty `why` means the address passed. A parsed address with scheme "ws", for example,
    // gives "not an HTTP address".
    std::string why = !url                                              ? url.error()
                      : url->scheme != "http" && url->scheme != "https" ? std::string("not an HTTP address")
                                                                        : std::string();
    if (!why.empty()) {
        fail("bad address '" + request.url + "': " + why);
        return id;
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !net_detail::CleanHeaderText(name) || !net_detail::CleanHeaderText(value)) {
            fail("request header '" + name + "' holds a line break or is empty");
            return id;
        }
    }
    if (request.sink) {
        if (request.sink->ReceiveBuffer().empty()) {
            fail("the download's receiver has no buffer");
            return id;
        }
        entry.sink = request.sink;
    }
    if (url->secure) {
        entry.session = net_detail::MakeTlsHttpSession(*core_, link_, id, std::move(*url), std::move(request), why);
        if (!entry.session) {
            fail(why);
            return id;
        }
    } else {
        entry.session = net_detail::MakePlainHttpSession(*core_, link_, id, std::move(*url), std::move(request));
    }
    // Dispatched last, once the entry is complete, so whatever the session reports finds its
    // callbacks and sink in place.
    core_->Dispatch([s = entry.session] { s->Start(); });
    return id;
}

// Drops everything that would receive a body and leaves the rest to Get, whose sink check is then
// skipped.
HttpClient::Id HttpClient::Head(HttpRequest request, Done done) {
    request.method = HttpMethod::Head;
    request.outputFile.clear();
    request.sink.reset();
    request.progress = nullptr;
    return Get(std::move(request), std::move(done));
}

HttpResponse HttpClient::HeadSync(HttpRequest request) {
    HttpResponse failed;
    request.method = HttpMethod::Head;
    request.outputFile.clear();
    request.sink.reset();
    request.progress = nullptr;
    // Written as a negation so that NaN is caught as well: 0, -5 and NaN all become 30.
    if (!(request.timeoutSeconds > 0)) {
        request.timeoutSeconds = 30;  // a blocking call is always bounded
    }
    auto url = ParseUrl(request.url);
    std::string why = !url                                              ? url.error()
                      : url->scheme != "http" && url->scheme != "https" ? std::string("not an HTTP address")
                                                                        : std::string();
    if (!why.empty()) {
        failed.error = "bad address '" + request.url + "': " + why;
        failed.kind = HttpErrorKind::Request;
        return failed;
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !net_detail::CleanHeaderText(name) || !net_detail::CleanHeaderText(value)) {
            failed.error = "request header '" + name + "' holds a line break or is empty";
            failed.kind = HttpErrorKind::Request;
            return failed;
        }
    }
    // Dispatch silently drops work after a stop, so without this test the caller would sit out the
    // whole wait for nothing.
    if (core_->Stopped()) {
        failed.error = "the network thread has stopped";
        failed.kind = HttpErrorKind::Connection;
        return failed;
    }
    // Shared between this call and the session's callback, so an answer that comes after the wait
    // was given up still writes to live memory.
    struct Wait {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        HttpResponse response;
    };
    auto wait = std::make_shared<Wait>();
    // Read now because `request` is moved into the session below.
    const double timeout = request.timeoutSeconds;
    // A book of its own: the session reports to no main-thread entry, only to the waiter below.
    auto link = std::make_shared<net_detail::HttpLink>();
    std::shared_ptr<net_detail::HttpSessionBase> session;
    if (url->secure) {
        session = net_detail::MakeTlsHttpSession(*core_, link, 0, std::move(*url), std::move(request), why);
        if (!session) {
            failed.error = why;
            failed.kind = HttpErrorKind::Request;
            return failed;
        }
    } else {
        session = net_detail::MakePlainHttpSession(*core_, link, 0, std::move(*url), std::move(request));
    }
    session->onNetworkThread = [wait](HttpResponse r) {
        std::lock_guard<std::mutex> lock(wait->m);
        wait->response = std::move(r);
        wait->done = true;
        wait->cv.notify_all();
    };
    core_->Dispatch([session] { session->Start(); });
    std::unique_lock<std::mutex> lock(wait->m);
    // The session's own deadline ends it; the extra second covers a network thread that was
    // stopped meanwhile and will never answer.
    const auto bound =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout + 1.0));
    // The predicate covers an answer that came before the wait began, and spurious wake-ups. With
    // a time-out of 30 the wait ends after 31 seconds at the latest.
    if (!wait->cv.wait_for(lock, bound, [&wait] { return wait->done; })) {
        lock.unlock();
        StopSession(session);
        failed.error = "timed out after " + std::to_string(timeout) + " s";
        failed.timedOut = true;
        failed.kind = HttpErrorKind::ProcessingTimeout;
        return failed;
    }
    return std::move(wait->response);
}

// An unknown or finished id is ignored. Erasing the entry is what keeps `done` from running when
// the outcome is already queued.
void HttpClient::Cancel(Id id) {
    auto it = link_->running.find(id);
    if (it == link_->running.end()) {
        return;
    }
    StopSession(it->second.session);
    link_->running.erase(it);
}

// Includes requests that failed their checks until the queued failure has been delivered.
size_t HttpClient::Running() const { return link_->running.size(); }

}  // namespace eng
