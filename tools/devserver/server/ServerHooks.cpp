// The engine services of the local server: the engine log, peer text for it, and the unlocked wait.
#include "devserver/server/ServerHooks.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/WaitUnlocked.h"

namespace wendle::devserver {

void LogServerError(std::string_view text) { eng::Logger::Write(eng::LogType::Error, text); }

std::string ServerPeerText(std::string_view text, size_t maxBytes) { return eng::PeerText(text, maxBytes); }

bool WaitForRecords(std::condition_variable& cv, std::mutex& mutex, const std::function<bool()>& pred, double seconds) {
    return eng::WaitUnlocked(cv, mutex, pred, seconds);
}

}  // namespace wendle::devserver
