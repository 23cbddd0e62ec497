// The network module's Asio thread, its hand-over to the main thread, and client TLS contexts.
#include "engine/net/IoCore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

#include "engine/net/IoThread.h"
#include "engine/net/TrafficLedger.h"
#include "engine/net/Transport.h"

namespace eng::net_detail {

struct IoCore::Impl {
    explicit Impl(PostToMain post) : toMain(std::move(post)), work(boost::asio::make_work_guard(io)) {}

    PostToMain toMain;
    boost::asio::io_context io{1};
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
    std::atomic<bool> stopped{false};

    std::mutex activityMutex;
    std::condition_variable activityCv;
    uint64_t posted = 0;  // completions handed to the main thread
    uint64_t seen = 0;    // value of `posted` at the last wait
};

IoCore::IoCore(PostToMain toMain) : impl_(std::make_unique<Impl>(std::move(toMain))) {
    impl_->thread = StartIoThread(impl_->io, "network thread");
}

IoCore::~IoCore() { Stop(); }

boost::asio::io_context& IoCore::Context() { return impl_->io; }

void IoCore::Dispatch(std::function<void()> task) {
    if (impl_->stopped.load()) {
        return;
    }
    if (!TrafficLedger::Enabled()) {
        boost::asio::post(impl_->io, std::move(task));
        return;
    }
    // Counted until it has run or, the thread stopping first, was dropped with the context.
    auto hold = std::make_shared<TrafficLedger::Hold>(TrafficLedger::Task());
    boost::asio::post(impl_->io, [task = std::move(task), hold = std::move(hold)] {
        task();
        hold->Release();
    });
}

void IoCore::ToMain(std::function<void()> task) {
    if (impl_->stopped.load()) {
        return;
    }
    impl_->toMain(std::move(task));
    {
        std::lock_guard lock(impl_->activityMutex);
        ++impl_->posted;
    }
    impl_->activityCv.notify_all();
}

void IoCore::Stop() {
    if (impl_->stopped.exchange(true)) {
        return;
    }
    impl_->work.reset();
    impl_->io.stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
}

bool IoCore::Stopped() const { return impl_->stopped.load(); }

bool IoCore::WaitForActivity(double maxSeconds) {
    std::unique_lock lock(impl_->activityMutex);
    auto ready = [this] { return impl_->posted != impl_->seen; };
    bool got = impl_->activityCv.wait_for(lock, std::chrono::duration<double>(maxSeconds < 0 ? 0 : maxSeconds), ready);
    impl_->seen = impl_->posted;
    return got;
}

std::shared_ptr<boost::asio::ssl::context> MakeClientTlsContext(const TlsOptions& options, std::string* error) {
    namespace ssl = boost::asio::ssl;
    // Reading the system roots takes a noticeable time, so contexts are kept per trust
    // setting; a context is safe to share between connections once set up.
    static std::mutex cacheMutex;
    static std::vector<std::pair<std::string, std::shared_ptr<ssl::context>>> cache;
    std::lock_guard lock(cacheMutex);
    for (const auto& [pem, ctx] : cache) {
        if (pem == options.extraCaPem) {
            return ctx;
        }
    }
    auto ctx = std::make_shared<ssl::context>(ssl::context::tls_client);
    ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                     ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    boost::system::error_code ec;
    ctx->set_default_verify_paths(ec);
    if (ec) {
        // No system roots is not fatal by itself: extra roots may still be given.
        NetLog(NetLogLevel::Warning, "no system root certificates: " + ec.message());
    }
    if (!options.extraCaPem.empty()) {
        ctx->add_certificate_authority(boost::asio::buffer(options.extraCaPem.data(), options.extraCaPem.size()), ec);
        if (ec) {
            if (error) {
                *error = "cannot read the extra root certificates: " + ec.message();
            }
            return nullptr;
        }
    }
    ctx->set_verify_mode(ssl::verify_peer);
    if (cache.size() >= 8) {
        cache.erase(cache.begin());
    }
    cache.emplace_back(options.extraCaPem, ctx);
    return ctx;
}

}  // namespace eng::net_detail
