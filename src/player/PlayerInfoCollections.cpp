// The player model's owned-record maps: add, update and delete, the battle lists and the battle counts.
#include <algorithm>
#include <optional>
#include <string>

#include "config/tables/JCStageLevel.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/PlayerRows.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Maintains and queries the maps of records kept under `PlayerData`. Updates and deletes mostly go
// through two shared templates that pick the map by member pointer, while traps and items have
// their own write rules. The battle lists pass a map through `Filter`, some then through
// `SortById`, and return a new vector whose entries are the same record objects the map holds. The
// battle counts walk the hero and unit maps directly, optionally narrowed by the groups a stage
// allows. Without `PlayerData`, writes do nothing, lists and look-ups give null and counts give 0.
template <class K, class V>
void AddOrUpdate(CJsonPlayer* player, PlayerInfo::RecordMap<K, V> CJsonPlayer::*map, K id, std::shared_ptr<V> record) {
    // A null record is ignored rather than stored or treated as a delete, so the entry already
    // under that id stays as it was.
    if (!player || !record) {
        return;
    }
    (player->*map).InsertOrAssign(id, std::move(record));
}

// `K` is deduced from both the map and the id, so the id must have exactly the map's key type: an
// `int32_t` id for an `int64_t` map does not compile.
template <class K, class V>
void Delete(CJsonPlayer* player, PlayerInfo::RecordMap<K, V> CJsonPlayer::*map, K id) {
    if (player) {
        (player->*map).Remove(id);
    }
}

// The entries of `map` that `keep` admits, in map order; null entries are skipped unless `keepNull`.
template <class K, class V, class Keep>
PlayerInfo::RecordList<V> Filter(const PlayerInfo::RecordMap<K, V>& map, Keep keep, bool keepNull = false) {
    // The list is made before the loop, so a map without a match gives an empty list, not null.
    // Callers can thus tell "nothing qualifies" from "no player data", for which the battle lists
    // return null.
    auto out = std::make_shared<std::vector<std::shared_ptr<V>>>();
    for (const auto& [id, record] : map) {
        (void)id;
        // `keep` is called only on a non-null record and may dereference it freely; a null entry
        // is decided by `keepNull` alone.
        if (record ? keep(*record) : keepNull) {
            // Copies the pointer, not the record: a change to a record in the list is a change to
            // the player's own record.
            out->push_back(record);
        }
    }
    return out;
}

// Sorts the given list in place by ascending `id`; the player's map keeps its order. The
// comparison dereferences both entries, so the list must hold no nulls, which means it may only
// follow a `Filter` call without `keepNull`. Records with equal ids keep their map order.
template <class V>
void SortById(PlayerInfo::RecordList<V>& list) {
    std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

}  // namespace

// This and the accessors below return a pointer to the live map, not a copy, or null while there
// is no player data. Though the methods are const, the map can be changed through the pointer. The
// map is a member of the `PlayerData` object, so the pointer must not be kept beyond that object's
// life.
PlayerInfo::RecordMap<int32_t, CJsonAcademy>* PlayerInfo::Academy() const {
    return PlayerData ? &PlayerData->academy : nullptr;
}
PlayerInfo::RecordMap<int32_t, CJsonSlgAcademy>* PlayerInfo::SlgAcademy() const {
    return PlayerData ? &PlayerData->slg_academy : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonBuilding>* PlayerInfo::Building() const {
    return PlayerData ? &PlayerData->building : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonUnit>* PlayerInfo::Units() const {
    return PlayerData ? &PlayerData->units : nullptr;
}
// Reads the `soldier` map, the one `AddOrUpdateSlgUnit` and `DeleteSlgUnit` write; `Units` above
// is a separate map with wider ids.
PlayerInfo::RecordMap<int32_t, CJsonSlgSoldier>* PlayerInfo::Soldiers() const {
    return PlayerData ? &PlayerData->soldier : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon>* PlayerInfo::SuperWeapon() const {
    return PlayerData ? &PlayerData->super_weapon : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonTurrets>* PlayerInfo::Turrets() const {
    return PlayerData ? &PlayerData->turrets : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonSuperTrap>* PlayerInfo::Traps() const {
    return PlayerData ? &PlayerData->super_trap : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonHero>* PlayerInfo::Heroes() const {
    return PlayerData ? &PlayerData->hero : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonWeapon>* PlayerInfo::Weapon() const {
    return PlayerData ? &PlayerData->weapon : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonHeroesCard>* PlayerInfo::HeroesCard() const {
    return PlayerData ? &PlayerData->heroes_card : nullptr;
}
PlayerInfo::RecordMap<int64_t, CJsonHeroesShareLevel>* PlayerInfo::HeroesShareLevel() const {
    return PlayerData ? &PlayerData->heroes_share_level : nullptr;
}
PlayerInfo::RecordMap<int32_t, CJsonMapBuff>* PlayerInfo::MapBuff() const {
    return PlayerData ? &PlayerData->buffs : nullptr;
}
PlayerInfo::RecordMap<int32_t, CJsonSlgBuff>* PlayerInfo::SlgBuffs() const {
    return PlayerData ? &PlayerData->slg_buff : nullptr;
}

// ---- add, update, delete

void PlayerInfo::AddOrUpdateAcademy(int32_t id, std::shared_ptr<CJsonAcademy> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::academy, id, std::move(r));
}
void PlayerInfo::AddOrUpdateSlgAcademy(int32_t id, std::shared_ptr<CJsonSlgAcademy> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::slg_academy, id, std::move(r));
}
void PlayerInfo::AddOrUpdateBuilding(int64_t id, std::shared_ptr<CJsonBuilding> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::building, id, std::move(r));
}
void PlayerInfo::AddOrUpdateUnit(int64_t id, std::shared_ptr<CJsonUnit> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::units, id, std::move(r));
}
void PlayerInfo::AddOrUpdateSlgUnit(int32_t id, std::shared_ptr<CJsonSlgSoldier> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::soldier, id, std::move(r));
}
void PlayerInfo::AddOrUpdateSuperWeapon(int64_t id, std::shared_ptr<CJsonSuperWeapon> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::super_weapon, id, std::move(r));
}
void PlayerInfo::AddOrUpdateTurret(int64_t id, std::shared_ptr<CJsonTurrets> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::turrets, id, std::move(r));
}
// Does not use the shared template because an update can also remove the entry, depending on the
// record's two type fields.
void PlayerInfo::AddOrUpdateTrap(int64_t id, std::shared_ptr<CJsonSuperTrap> r) {
    if (!PlayerData || !r) {
        return;
    }
    auto& traps = PlayerData->super_trap;
    // An id not yet in the map is stored whatever its types are. For a known id, one non-zero type
    // is enough to replace the record: previous 0 with producing 3 is stored, while 0 and 0 goes
    // to the removal below. The fields are read here, before `r` is moved from.
    if (!traps.Contains(id) || r->previous_type != 0 || r->producing_type != 0) {
        traps.InsertOrAssign(id, std::move(r));
    } else {
        traps.Remove(id);  // a slot with nothing built and nothing in production disappears
    }
}
void PlayerInfo::AddOrUpdateHero(int64_t id, std::shared_ptr<CJsonHero> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::hero, id, std::move(r));
}
void PlayerInfo::AddOrUpdateMedal(int64_t id, std::shared_ptr<CJsonMedal> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::medals, id, std::move(r));
}
void PlayerInfo::AddOrUpdateHeroEquip(int64_t id, std::shared_ptr<CJsonHeroEquip> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::heroes_equipment, id, std::move(r));
}
void PlayerInfo::AddOrUpdateWeapon(int64_t id, std::shared_ptr<CJsonWeapon> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::weapon, id, std::move(r));
}
void PlayerInfo::AddOrUpdateHeroesCard(int64_t id, std::shared_ptr<CJsonHeroesCard> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::heroes_card, id, std::move(r));
}
void PlayerInfo::AddOrUpdateHeroesShareLevel(int64_t id, std::shared_ptr<CJsonHeroesShareLevel> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::heroes_share_level, id, std::move(r));
}
void PlayerInfo::AddOrUpdateMapBuff(int32_t id, std::shared_ptr<CJsonMapBuff> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::buffs, id, std::move(r));
}
void PlayerInfo::AddOrUpdateSlgBuff(int32_t id, std::shared_ptr<CJsonSlgBuff> r) {
    AddOrUpdate(PlayerData.get(), &CJsonPlayer::slg_buff, id, std::move(r));
}

void PlayerInfo::DeleteAcademy(int32_t id) { Delete(PlayerData.get(), &CJsonPlayer::academy, id); }
void PlayerInfo::DeleteSlgAcademy(int32_t id) { Delete(PlayerData.get(), &CJsonPlayer::slg_academy, id); }
void PlayerInfo::DeleteBuilding(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::building, id); }
void PlayerInfo::DeleteUnit(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::units, id); }
void PlayerInfo::DeleteSlgUnit(int32_t id) { Delete(PlayerData.get(), &CJsonPlayer::soldier, id); }
void PlayerInfo::DeleteSuperWeapon(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::super_weapon, id); }
void PlayerInfo::DeleteHero(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::hero, id); }
void PlayerInfo::DeleteMedal(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::medals, id); }
void PlayerInfo::DeleteHeroEquip(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::heroes_equipment, id); }
void PlayerInfo::DeleteWeapon(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::weapon, id); }
void PlayerInfo::DeleteHeroesCard(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::heroes_card, id); }
void PlayerInfo::DeleteHeroesShareLevel(int64_t id) { Delete(PlayerData.get(), &CJsonPlayer::heroes_share_level, id); }
void PlayerInfo::DeleteMapBuff(int32_t id) { Delete(PlayerData.get(), &CJsonPlayer::buffs, id); }
void PlayerInfo::DeleteSlgBuff(int32_t id) { Delete(PlayerData.get(), &CJsonPlayer::slg_buff, id); }

// Gives null for a missing player, an unknown id and a null entry alike. `Find` yields a pointer
// to the stored shared pointer, hence the extra dereference.
std::shared_ptr<CJsonUnit> PlayerInfo::GetCJsonUnit(int64_t id) const {
    if (!PlayerData) {
        return nullptr;
    }
    const auto* u = PlayerData->units.Find(id);
    return u ? *u : nullptr;
}

std::shared_ptr<CJsonSuperWeapon> PlayerInfo::GetSuperWeapon(int64_t id) const {
    if (!PlayerData) {
        return nullptr;
    }
    const auto* w = PlayerData->super_weapon.Find(id);
    return w ? *w : nullptr;
}

// ---- items

std::shared_ptr<CJsonProps> PlayerInfo::GetPropsData(int64_t id) const {
    if (!PlayerData) {
        return nullptr;
    }
    const auto* p = PlayerData->props.Find(id);
    return p ? *p : nullptr;
}

// The ids come in map order, and an id is listed even if its entry is null, so a later
// `GetPropsData` on it can still return null.
std::shared_ptr<std::vector<int64_t>> PlayerInfo::GetAllPropsIds() const {
    if (!PlayerData) {
        return nullptr;
    }
    auto ids = std::make_shared<std::vector<int64_t>>();
    ids->reserve(PlayerData->props.size());
    for (const auto& [id, p] : PlayerData->props) {
        (void)p;
        ids->push_back(id);
    }
    DebugLogger::Log("PlayerData.props count = " + std::to_string(ids->size()));
    return ids;
}

// Merges: ids in `values` are added or replaced, the others stay. Unlike the `AddOrUpdate` methods
// it does not filter out null entries, so those are passed on to the map too.
void PlayerInfo::AddPropsValue(const RecordMap<int64_t, CJsonProps>& values) {
    if (!PlayerData) {
        return;
    }
    for (const auto& [id, p] : values) {
        PlayerData->props.InsertOrAssign(id, p);
    }
}

void PlayerInfo::RemovePropsValue(const std::vector<int64_t>& ids) {
    if (!PlayerData) {
        return;
    }
    for (int64_t id : ids) {
        PlayerData->props.Remove(id);
    }
}

// ---- battle lists

PlayerInfo::RecordList<CJsonAcademy> PlayerInfo::GetAcademyListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Level 0 records are left out. No sorting follows, so the list keeps the map's order.
    return Filter(PlayerData->academy, [](const CJsonAcademy& r) { return r.level >= 1; });
}

PlayerInfo::RecordList<CJsonBuilding> PlayerInfo::GetBuildingListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Drops only a building that is still at level 0 with an upgrade begun, that is, one in its
    // first construction. Level 0 with `begin_upgrade` 0 stays, and so does level 3 with an
    // upgrade running. Null entries are kept, so users of this list must check each pointer.
    return Filter(
        PlayerData->building, [](const CJsonBuilding& r) { return !(r.begin_upgrade > 0 && r.level == 0); }, true);
}

PlayerInfo::RecordList<CJsonUnit> PlayerInfo::GetUnitListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // The level test also removes null entries, which `SortById` relies on.
    auto list = Filter(PlayerData->units, [](const CJsonUnit& r) { return r.lev >= 1; });
    SortById(list);
    return list;
}

PlayerInfo::RecordList<CJsonSuperWeapon> PlayerInfo::SuperWeaponListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    auto list = Filter(PlayerData->super_weapon, [](const CJsonSuperWeapon& r) { return r.lev >= 1; });
    SortById(list);
    return list;
}

PlayerInfo::RecordList<CJsonTurrets> PlayerInfo::GetTurretsListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // The test is on `previous_level`, so a turret whose value there is 0 is left out whatever its
    // other fields say. The trap list below follows the same rule.
    return Filter(PlayerData->turrets, [](const CJsonTurrets& r) { return r.previous_level > 0; });
}

PlayerInfo::RecordList<CJsonSuperTrap> PlayerInfo::GetTrapListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    return Filter(PlayerData->super_trap, [](const CJsonSuperTrap& r) { return r.previous_level > 0; });
}

PlayerInfo::RecordList<CJsonHero> PlayerInfo::GetHeroListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Only a `hit_point` of exactly -1 excludes a hero; one with 0 stays in the list. This is a
    // looser test than `HeroReady`, which the counts use, so the list's size and the number of
    // heroes counted can differ.
    auto list = Filter(PlayerData->hero, [](const CJsonHero& r) { return r.level > 0 && r.hit_point != -1; });
    SortById(list);
    return list;
}

PlayerInfo::RecordList<CJsonWeapon> PlayerInfo::GetWeaponListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Only weapons with a positive `equip` go into battle; 0 and negative values are left out.
    return Filter(PlayerData->weapon, [](const CJsonWeapon& r) { return r.equip > 0; });
}

PlayerInfo::RecordList<CJsonMedal> PlayerInfo::GetMedalListToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Admits everything, null entries included, so the result is a copy of the map's values in map
    // order and its size equals the map's.
    return Filter(
        PlayerData->medals, [](const CJsonMedal&) { return true; }, true);
}

PlayerInfo::RecordList<CJsonHeroesCard> PlayerInfo::GetHeroesCardToBattle() const {
    if (!PlayerData) {
        return nullptr;
    }
    // Both conditions must hold: a card of level 1 or more with `hero_client_id` 0 is left out.
    return Filter(PlayerData->heroes_card,
                  [](const CJsonHeroesCard& r) { return r.level >= 1 && r.hero_client_id >= 1; });
}

// ---- battle counts

bool PlayerInfo::HeroReady(const CJsonHero& h) { return h.level >= 1 && h.relive_cd() == 0 && h.build_id > 0; }

int32_t PlayerInfo::GetBattleUnitsCount() const { return GetBattleUInitsCountBandit(true); }

// Counts records, not quantities inside them. With 2 ready heroes and 3 units of level 1 or more,
// `mine` true gives 5 and false gives 3: the flag only decides whether heroes count, and the units
// are read from this info's `PlayerData` either way.
int32_t PlayerInfo::GetBattleUInitsCountBandit(bool mine) const {
    if (!PlayerData) {
        return 0;
    }
    int32_t count = 0;
    if (mine) {
        for (const auto& [id, h] : PlayerData->hero) {
            (void)id;
            count += h && HeroReady(*h) ? 1 : 0;
        }
    }
    for (const auto& [id, u] : PlayerData->units) {
        (void)id;
        count += u && u->lev > 0 ? 1 : 0;
    }
    return count;
}

// Takes the type from the battle player port; with the port's default that is 0, and the limited
// count then runs for type 0.
int32_t PlayerInfo::GetBattleUInitsCountRevenge() const {
    return GetBattleUInitsCountLimit(BattlePlayerPort::Current()->RevengeType());
}

int32_t PlayerInfo::GetBattleUInitsCountLimit(int32_t type) const {
    if (!PlayerData) {
        return 0;
    }
    // Held by value for the whole method, because `limit` below refers into it.
    const std::optional<PVEStageData> stage = BattlePlayerPort::Current()->GetPVEStageConfigNow(type);
    const std::vector<int32_t> none;
    // Binds to the stage's own list or, without a stage, to the empty `none`, so no stage and a
    // stage with an empty limit behave the same.
    const std::vector<int32_t>& limit = stage ? stage->limit : none;
    // An empty limit admits everyone, even a type whose group is unknown. With limit {2, 5}, group
    // 5 is admitted, while group 3 and an unknown group are not.
    auto admits = [&limit](std::optional<int32_t> group) {
        return limit.empty() || (group && std::find(limit.begin(), limit.end(), *group) != limit.end());
    };
    int32_t count = 0;
    for (const auto& [id, h] : PlayerData->hero) {
        (void)id;
        // The null and readiness tests come first, so the group is looked up only for heroes that
        // could count.
        count += h && HeroReady(*h) && admits(PlayerRows::HeroGroup(h->hero_type)) ? 1 : 0;
    }
    for (const auto& [id, u] : PlayerData->units) {
        (void)id;
        count += u && u->lev > 0 && admits(PlayerRows::UnitGroup(u->type)) ? 1 : 0;
    }
    return count;
}

}  // namespace wendle
