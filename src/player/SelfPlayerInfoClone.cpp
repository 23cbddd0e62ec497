// The battle copies of the current player: the filtered deep copy and its group-limit tests.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "config/JCManager.h"
#include "config/tables/JCStageLevel.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/PlayerRows.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// Battle types that get special handling below. A type that is neither listed here nor in the
// revenge range goes through the common checks only.
constexpr int32_t BattleHeroExperience = 8;
constexpr int32_t BattleGroupHeroArena = 9;
constexpr int32_t CampaignDefense = 51;
constexpr int32_t CampaignDefenseMulti = 52;
constexpr int32_t BattleGroupPolishDefense = 20005;
constexpr int32_t BattleGroupBandit = 20011;

template <class T>
bool InLimit(std::optional<int32_t> group, const std::vector<T>* limit) {
    // No limit and an empty limit both let everything through. With a real limit, a row without a
    // group fails.
    if (!limit || limit->empty()) {
        return true;
    }
    return group && std::find(limit->begin(), limit->end(), static_cast<T>(*group)) != limit->end();
}

// The limits one battle copy applies to units and heroes.
struct Limits {
    bool revenge = false;
    std::optional<std::vector<int32_t>> revengeLimit;
    bool bandit = false;
    std::optional<std::vector<int64_t>> banditLimit;
    bool group = false;
    // The defence battles have no configured limit; units of groups 1 and 2 are admitted.
    std::vector<int64_t> groupLimit{1, 2};

    // Looks up the limits once per battle copy, so that the tests per unit and hero need no
    // further search for them.
    explicit Limits(int32_t battleType) {
        revenge = SelfPlayerInfo::IsBattleGroupRevenge(battleType);
        if (revenge) {
            revengeLimit = SelfPlayerInfo::RevengeLimitGroup(battleType);
        }
        // The initiator of a bandit battle is exempt from its limit; other participants are held
        // to it.
        bandit = battleType == BattleGroupBandit && !AlliancePort::Current()->IsBanditInitiator();
        if (bandit) {
            banditLimit = SelfPlayerInfo::BanditLimitGroup(BattleGroupBandit);
        }
        group = battleType == CampaignDefense || battleType == CampaignDefenseMulti;
    }
    // The pointer leads into this object and is valid only as long as it lives. Null stands for no
    // limit found, which the tests let pass.
    [[nodiscard]] const std::vector<int32_t>* Revenge() const { return revengeLimit ? &*revengeLimit : nullptr; }
    [[nodiscard]] const std::vector<int64_t>* Bandit() const { return banditLimit ? &*banditLimit : nullptr; }

    // A unit needs a level above 0 and must pass each limit that is switched on.
    [[nodiscard]] bool UnitPasses(const std::shared_ptr<CJsonUnit>& u) const {
        return u && u->lev > 0 && (!revenge || SelfPlayerInfo::RevengeLimitTest(*u, Revenge())) &&
               (!bandit || SelfPlayerInfo::BanditLimitTest(*u, Bandit())) &&
               (!group || SelfPlayerInfo::GroupLimitTest(*u, &groupLimit));
    }
    [[nodiscard]] bool HeroEligible(const std::shared_ptr<CJsonHero>& h) const {
        // Excludes heroes with no building, those still waiting to revive and those whose
        // hit_point is -1.
        if (!h || h->build_id == 0 || h->relive_cd() > 0 || h->hit_point == -1) {
            return false;
        }
        if (revenge) {
            return SelfPlayerInfo::RevengeLimitTest(*h, Revenge());
        }
        // The group limit of the defence battles is not applied to heroes.
        return !bandit || SelfPlayerInfo::BanditLimitTest(*h, Bandit());
    }
};

}  // namespace

std::shared_ptr<CJsonPlayer> SelfPlayerInfo::CloneInfo(int32_t battleType, const CJsonPlayer* netInfo) {
    const std::shared_ptr<CJsonPlayer>& source = PlayerInfoCache().PlayerData;
    // Everything below works on a deep copy, so filtering never alters the player copy. Without a
    // player record the clone starts empty and can still receive units and heroes from netInfo.
    auto clone = std::make_shared<CJsonPlayer>(source ? source->DeepClone() : CJsonPlayer());

    if (!clone->building.empty()) {
        PlayerInfo::RecordMap<int64_t, CJsonBuilding> kept;
        for (const auto& [id, b] : clone->building) {
            if (!b) {
                continue;
            }
            // Level 0 with an upgrade begun is a building still under first construction. One
            // being upgraded from level 1 or higher stays in the clone.
            const bool firstBuild = b->begin_upgrade >= 1 && b->level == 0;
            const bool repairing = battleType == BattleGroupPolishDefense && b->start_repaire_time > 0;
            if (!firstBuild && !repairing) {
                kept.InsertOrAssign(id, b);
            }
        }
        clone->building = std::move(kept);
    }

    const bool netUnits = netInfo && !netInfo->units.empty();
    // With no units on either side the limits are not looked up at all.
    if (!clone->units.empty() || netUnits) {
        const Limits limits(battleType);
        PlayerInfo::RecordMap<int64_t, CJsonUnit> kept;
        // In this battle type the player's own units stay out, and only those of netInfo can
        // enter.
        if (battleType != BattleHeroExperience) {
            for (const auto& [id, u] : clone->units) {
                if (limits.UnitPasses(u)) {
                    kept.InsertOrAssign(id, u);
                }
            }
        }
        if (netInfo) {
            for (const auto& [id, u] : netInfo->units) {
                // On an equal id the player's own unit wins. Units taken from netInfo are not
                // cloned: the result shares these records with netInfo, so a change to one shows
                // in both.
                if (!kept.Contains(id) && limits.UnitPasses(u)) {
                    kept.InsertOrAssign(id, u);
                }
            }
        }
        clone->units = std::move(kept);
    }

    const bool netHeroes = netInfo && !netInfo->hero.empty();
    if (!clone->hero.empty() || netHeroes) {
        const Limits limits(battleType);
        PlayerInfo::RecordMap<int64_t, CJsonHero> kept;
        if (battleType != BattleHeroExperience) {
            for (const auto& [id, hero] : clone->hero) {
                // The hero arena takes any hero that exists, even one waiting to revive; other
                // types ask for eligibility.
                if (battleType == BattleGroupHeroArena ? hero != nullptr : limits.HeroEligible(hero)) {
                    kept.InsertOrAssign(id, hero);
                }
            }
        }
        if (netInfo) {
            for (const auto& [id, hero] : netInfo->hero) {
                const bool takes = battleType == BattleGroupHeroArena ? hero != nullptr : limits.HeroEligible(hero);
                if (!kept.Contains(id) && takes) {
                    kept.InsertOrAssign(id, hero);
                }
            }
        }
        clone->hero = std::move(kept);
    }

    if (!clone->super_weapon.empty()) {
        // The filter writes into the records it is given; here they belong to the clone, so the
        // player copy keeps its counts.
        clone->super_weapon = SuperWeaponDataFilter(clone->super_weapon);
    }

    // The rank comes from the live model because pushed military sections are stored only there;
    // the player copy may hold an older one.
    const std::shared_ptr<CJsonPlayer>& live = GetPlayerInfo().PlayerData;
    clone->military =
        live && live->military ? std::make_shared<CJsonMilitaryRank>(live->military->DeepClone()) : nullptr;
    return clone;
}

std::optional<std::vector<int32_t>> SelfPlayerInfo::RevengeLimitGroup(int32_t t) {
    const std::shared_ptr<JCPVEStage> table = JCManager::Instance()->GetConfig<JCPVEStage>();
    const auto* stages = table ? table->pve_stage.Find(t) : nullptr;
    // No value means the type has no entry, an empty list means an entry without restriction. The
    // limit tests treat both alike.
    if (!stages) {
        return std::nullopt;
    }
    if (stages->empty()) {
        return std::vector<int32_t>{};  // an entry without stages limits nothing
    }
    return stages->front().limit;
}

std::optional<std::vector<int64_t>> SelfPlayerInfo::BanditLimitGroup(int32_t t) {
    (void)t;
    // The row depends on the bandit selected at the moment of the call, not on the type passed in.
    const std::optional<JCBanditData> row = AlliancePort::Current()->GetClickingBanditConfig();
    if (!row) {
        return std::nullopt;
    }
    return row->limit;
}

bool SelfPlayerInfo::RevengeLimitTest(const CJsonUnit& unit, const std::vector<int32_t>* limit) {
    // The early checks spare the group lookup when there is no restriction. With limit {1, 3} a
    // unit of group 3 passes and one of group 2 does not.
    return limit == nullptr || limit->empty() || InLimit(PlayerRows::UnitGroup(unit.type), limit);
}
bool SelfPlayerInfo::BanditLimitTest(const CJsonUnit& unit, const std::vector<int64_t>* limit) {
    return limit == nullptr || limit->empty() || InLimit(PlayerRows::UnitGroup(unit.type), limit);
}
bool SelfPlayerInfo::GroupLimitTest(const CJsonUnit& unit, const std::vector<int64_t>* limit) {
    return limit == nullptr || limit->empty() || InLimit(PlayerRows::UnitGroup(unit.type), limit);
}
bool SelfPlayerInfo::RevengeLimitTest(const CJsonHero& hero, const std::vector<int32_t>* limit) {
    return limit == nullptr || limit->empty() || InLimit(PlayerRows::HeroGroup(hero.hero_type), limit);
}
bool SelfPlayerInfo::BanditLimitTest(const CJsonHero& hero, const std::vector<int64_t>* limit) {
    return limit == nullptr || limit->empty() || InLimit(PlayerRows::HeroGroup(hero.hero_type), limit);
}

// Keeps the weapons whose id is in the carried list and sets their count in place. The returned
// map shares its records with the argument, so pass records that may be changed.
PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon> SelfPlayerInfo::SuperWeaponDataFilter(
    const PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon>& map) {
    const eng::OrderedMap<int64_t, int32_t> carried = SuperWeaponPort::Current()->GetCarryWeaponDic();
    PlayerInfo::RecordMap<int64_t, CJsonSuperWeapon> out;
    for (const auto& [id, w] : map) {
        const int32_t* count = carried.Find(id);
        if (count && w) {
            w->count = *count;
            out.InsertOrAssign(id, w);
        }
    }
    return out;
}

}  // namespace wendle
