// The engine services the local server's Beast translation unit uses, behind plain functions.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace wendle::devserver {

/// Writes an error line to the engine log. Kept out of DevServer.cpp, so that changing the
/// engine's core headers does not recompile the Beast server.
void LogServerError(std::string_view text);

/// Text a peer sent, made safe to log: escaped and cut to `maxBytes` (eng::PeerText).
[[nodiscard]] std::string ServerPeerText(std::string_view text, size_t maxBytes);

/// Waits on `cv`, notified under `mutex`, until `pred` holds or `seconds` pass; true when it
/// held. `pred` runs with `mutex` released (eng::WaitUnlocked).
bool WaitForRecords(std::condition_variable& cv, std::mutex& mutex, const std::function<bool()>& pred, double seconds);

}  // namespace wendle::devserver
