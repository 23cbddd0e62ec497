// The network module's engine side: the per-engine service and the log behind the Asio side.
#include "engine/net/NetIo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/IoCore.h"
#include "engine/net/Transport.h"

namespace eng {

namespace net_detail {

void NetLog(NetLogLevel level, std::string_view text) {
    switch (level) {
        case NetLogLevel::Warning:
            return Logger::Write(LogType::Warning, text);
        case NetLogLevel::Error:
            return Logger::Write(LogType::Error, text);
        case NetLogLevel::Exception:
            return Logger::Write(LogType::Exception, text);
    }
}

}  // namespace net_detail

NetIo::NetIo(Engine& engine)
    : core_(std::make_shared<net_detail::IoCore>(
          [&queue = engine.Queue()](std::function<void()> task) { queue.Post(std::move(task)); })) {}

NetIo::~NetIo() { core_->Stop(); }

bool NetIo::WaitForActivity(double maxSeconds) { return core_->WaitForActivity(maxSeconds); }

}  // namespace eng
