// The thread that runs an Asio context, shared by the network module and the local servers.
#pragma once

#include <string>
#include <thread>

namespace boost::asio {
class io_context;
}

namespace eng {

/// A thread that runs `io` until it is stopped or runs out of work. A completion handler that
/// throws is logged as an exception, after `who`, and the loop goes on: one bad handler must
/// not take the thread, and every socket on it, down.
[[nodiscard]] std::thread StartIoThread(boost::asio::io_context& io, std::string who);

}  // namespace eng
