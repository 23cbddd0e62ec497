// The player record's alliance flag, arena line-up, reinforcement delta and fighter count.
#include <string>

#include "net/records/PlayerRecords.gen.h"

namespace wendle {

std::string CJsonPlayer::UnionIcon() const {
    if (!base2 || base2->union_icon == 0) {
        return "u_f1";
    }
    return "u_f" + std::to_string(base2->union_icon);
}

std::shared_ptr<eng::OrderedMap<int64_t, int64_t>> CJsonPlayer::ArenaHeroesDeploy() const {
    const std::shared_ptr<CJsonVar>* var = time_vars.Find("hero_area_deploy");
    if (var && *var && (*var)->I64MapValues && !(*var)->I64MapValues->empty()) {
        return (*var)->I64MapValues;
    }
    return std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
}

std::shared_ptr<eng::OrderedMap<int64_t, int64_t>> CJsonPlayer::GetAllDeployHero() const {
    auto heroes = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
    const auto lineUp = ArenaHeroesDeploy();  // held: a new empty map lives only as long as this
    for (const auto& [position, heroId] : *lineUp) {
        (void)position;
        (*heroes)[heroId] = heroId;
    }
    return heroes;
}

void CJsonPlayer::UpdataReinforcements(const CJsonDirtyPlayerData& data) {
    if (data.updateReinforcements) {
        for (const auto& [key, unit] : *data.updateReinforcements) {
            reinforcements.InsertOrAssign(key, unit);  // replaces a held entry in place, else adds
        }
    }
    if (data.deleteReinforcements) {
        for (int64_t key : *data.deleteReinforcements) {
            reinforcements.Remove(key);  // an unknown key is skipped
        }
    }
}

int32_t CJsonPlayer::GetUnitsCount() const {
    int32_t count = 0;
    for (const auto& [id, h] : hero) {
        (void)id;
        if (h && h->level >= 1 && h->relive_cd() == 0 && h->build_id > 0) {
            ++count;
        }
    }
    for (const auto& [id, u] : units) {
        (void)id;
        if (u && u->lev > 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace wendle
