// Level reset and the repairs of a level record: collect the bad ids first, then remove them in that order.
#include "base/editors/LevelEditingModel.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

constexpr int32_t kLevelExpansion = 5;   // the expansion count every level is edited with
constexpr int32_t kLevelBackground = 1;  // the background a fresh level shows

/// Removes the collected ids from `dic`, appending `text` filled with each id in the order of collection.
template <class Dic>
std::string RemoveAll(Dic& dic, const std::vector<int64_t>& ids, std::string_view text) {
    std::string report;
    for (const int64_t id : ids) {
        dic.Remove(id);
        report += text::Format(text, id);
    }
    return report;
}

/// The ids of the entries whose record `bad` says must go; entries without a record are left alone.
template <class Dic, class Pred>
std::vector<int64_t> Collect(const Dic& dic, Pred bad) {
    std::vector<int64_t> ids;
    for (const auto& [id, record] : dic) {
        if (record && bad(*record)) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

std::shared_ptr<CJsonPlayer> LevelEditingModel::ResetLevelPlayerInfo(const CJsonPlayer& player) {
    auto level = std::make_shared<CJsonPlayer>(player.DeepClone());
    level->building.clear();
    level->academy.clear();
    level->units.clear();
    level->turrets.clear();
    level->props.clear();
    level->hero.clear();
    level->medals.clear();
    level->heroes_card.clear();
    level->weapon.clear();
    level->time_vars.clear();
    level->quests.clear();
    level->buffs.clear();
    level->reinforcements.clear();
    level->LastUpdateTime = 0;
    // A record without a base section still becomes a level the editor can show.
    if (!level->base2) {
        level->base2 = std::make_shared<CJsonBase>();
    }
    CJsonBase& base = *level->base2;
    base.level = 0;
    base.name.clear();
    base.honor = 0;
    base.union_loyal = 0;
    base.defend_victory = 0;
    base.reinforce_to = 0;
    base.reinforce_from = 0;
    base.attack_victory = 0;
    base.bgPic = kLevelBackground;
    base.ex_pansion = kLevelExpansion;
    return level;
}

std::string LevelEditingModel::PlayerInfoFix(CJsonPlayer& player) {
    std::string report = BuildingFix(player.building);
    report += UnitFix(player.units, player.building);
    report += TurretFix(player.turrets);
    report += HeroFix(player.hero);
    return report;
}

std::string LevelEditingModel::BuildingFix(BuildingDic& building) {
    const auto ids = Collect(building, [](const CJsonBuilding& b) { return b.type < 0; });
    return RemoveAll(building, ids, "删除非法建筑ID:{0}--");
}

std::string LevelEditingModel::UnitFix(UnitDic& units, const BuildingDic& building) {
    std::unordered_set<int64_t> bunkers;
    for (const auto& [id, b] : building) {
        if (b && b->type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_INFANTRY_BUNKER)) {
            bunkers.insert(id);
        }
    }
    const auto ids = Collect(units, [&bunkers](const CJsonUnit& u) {
        return u.type < 0 || (u.container >= 1 && !bunkers.contains(u.container));
    });
    return RemoveAll(units, ids, "删除非法作战单位ID:{0}--");
}

std::string LevelEditingModel::TurretFix(TurretDic& turrets) {
    const auto ids = Collect(turrets, [](const CJsonTurrets& t) { return t.previous_type < 0; });
    return RemoveAll(turrets, ids, "删除非法炮头ID:{0}--");
}

std::string LevelEditingModel::HeroFix(HeroDic& hero) {
    const auto ids = Collect(hero, [](const CJsonHero& h) { return h.hero_type < 0; });
    return RemoveAll(hero, ids, "删除非法英雄ID:{0}--");
}

std::string LevelEditingModel::PansionFix(CJsonBase& base) {
    if (base.ex_pansion == kLevelExpansion) {
        return {};
    }
    const int32_t old = base.ex_pansion;
    base.ex_pansion = kLevelExpansion;
    return text::Format("修复异常扩容次数：{0}", old);
}

std::string LevelEditingModel::LevelNameFix(CJsonPlayer& player) {
    if (!player.base2 || player.base2->name.empty()) {
        return {};
    }
    std::string name = std::move(player.base2->name);
    player.base2->name.clear();
    return name;
}

}  // namespace wendle
