// The thread that runs an Asio context.
#include "engine/net/IoThread.h"

#include <exception>
#include <utility>

#include <boost/asio/io_context.hpp>

#include "engine/net/Transport.h"

namespace eng {

// The new thread holds a reference to io, so the context must outlive it; a run that returns ends
// the thread, while an exception is logged and run is entered again.
std::thread StartIoThread(boost::asio::io_context& io, std::string who) {
    return std::thread([&io, who = std::move(who)] {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const std::exception& e) {
                net_detail::NetLog(net_detail::NetLogLevel::Exception, who + ": " + e.what());
            }
        }
    });
}

}  // namespace eng
