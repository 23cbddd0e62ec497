// The battle-log list as the roads that replay their battle read it: the newest log with a replay.
#pragma once

#include <functional>
#include <string>

namespace wendle {
struct MsgRspGetBattleLogHandler;
}  // namespace wendle

namespace wendle::app {

/// The replay address of the newest log of `list` that has a replay; "" when none has or there is no list. Tells
/// `print` how many logs came and whether one has a replay.
[[nodiscard]] std::string NewestReplayUrl(const MsgRspGetBattleLogHandler* list,
                                          const std::function<void(const std::string&)>& print);

}  // namespace wendle::app
