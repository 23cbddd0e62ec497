// The battle-log list as the roads that replay their battle read it.
#include "BattleLogReplay.h"

#include <cstddef>

#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"

namespace wendle::app {

std::string NewestReplayUrl(const MsgRspGetBattleLogHandler* list,
                            const std::function<void(const std::string&)>& print) {
    std::string url;
    size_t logs = 0;
    if (list && list->data) {
        logs = list->data->battle_logs.size();
        // The list comes newest first.
        for (const auto& log : list->data->battle_logs) {
            if (log && log->HasLog()) {
                url = log->replayUrl;
                break;
            }
        }
    }
    print("battle logs: " + std::to_string(logs) +
          (url.empty() ? ", none with a replay" : ", the newest with a replay"));
    return url;
}

}  // namespace wendle::app
