// The client's lines about the own player under --verbose: the player after the login, level and
// variable pushes, and the server list when it arrives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/LogHoldBack.h"
#include "events/CEventOwner.h"

namespace wendle {
class TaskMgrPort;
}

namespace wendle::app {

/// Prints the player's lines through `print` while it lives.
class PlayerLines : public CEventOwner {
public:
    using PrintFn = std::function<void(const std::string&)>;

    explicit PlayerLines(PrintFn print);
    ~PlayerLines();
    PlayerLines(const PlayerLines&) = delete;
    PlayerLines& operator=(const PlayerLines&) = delete;

    /// The line of the logged-in player: id, name, level, server, resources, credits, VIP, alliance.
    [[nodiscard]] static std::string Describe();
    /// Prints Describe().
    void PrintPlayer() const;

private:
    /// Prints one line of a per-record `kind` through the hold-back.
    void Record(std::string_view kind, const std::string& line);

    PrintFn print_;
    eng::LogHoldBack holdBack_;  ///< the per-record lines past the first few of a kind are counted, told at the end
    std::shared_ptr<TaskMgrPort> tasks_;  ///< the task port this one stands in front of, put back on destruction
};

}  // namespace wendle::app
