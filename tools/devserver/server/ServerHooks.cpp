// The engine services of the local server: the engine log and the unlocked wait.
#include "devserver/server/ServerHooks.h"

#include "engine/core/Log.h"
#include "engine/core/WaitUnlocked.h"

namespace wendle::devserver {

void LogServerError(std::string_view text) { eng::Logger::Write(eng::LogType::Error, text); }

bool WaitForRecords(std::condition_variable& cv, std::mutex& mutex, const std::function<bool()>& pred, double seconds) {
    return eng::WaitUnlocked(cv, mutex, pred, seconds);
}

}  // namespace wendle::devserver
