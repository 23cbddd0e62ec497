// The battle-log entry's ore-war place and the own player's arena log line.
#include <string>

#include "config/items/ItemLookups.h"
#include "net/records/BattleLogRecords.gen.h"
#include "util/text/LocalizedFormat.h"

namespace wendle {

// A log of another battle group carries no place; neither half of a partial one means anything.
int32_t CJsonBattleLog::Page() const {
    return mining_area_stronghold_ids.size() >= 2 ? mining_area_stronghold_ids[0] : 0;
}

int32_t CJsonBattleLog::Stronghold() const {
    return mining_area_stronghold_ids.size() >= 2 ? mining_area_stronghold_ids[1] : 0;
}

std::string CJsonBattleLog::HeroBattleLog() const {
    ItemLookups& lookups = ItemLookups::Current();
    const int64_t p = lookups.GetPlayerId();
    const std::string d = lookups.GetDOrMShow(created_at);
    const bool won = IsWin(p);
    if (IsAttack(p)) {
        if (!won) {
            return text::GetText("arena_log_0", d, defender_name);
        }
        return attacker_rank > 0 ? text::GetText("arena_log_1", d, defender_name, attacker_rank)
                                 : text::GetText("arena_log_4", d, defender_name);
    }
    if (won) {
        return text::GetText("arena_log_2", d, attacker_name);
    }
    // The design tests the attacker's rank here but shows the defender's.
    return attacker_rank > 0 ? text::GetText("arena_log_3", d, attacker_name, defender_rank)
                             : text::GetText("arena_log_5", d, attacker_name);
}

}  // namespace wendle
