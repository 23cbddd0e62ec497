// The figures of a report's troop sections: the battle sections, the scouted bonuses and
// troops, and the troop, power and kill arithmetic they share.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "heroes/SlgBuffData.h"
#include "net/records/BaseRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"
#include "worldmap/view/SlgUtil.h"

namespace wendle {
namespace {

using D = SlgBattleLogDetailData;
// UnitInitData and InitKillData walk the kinds 1 to 3. InitUnitData does not use this bound and
// takes as many kinds as the list has.
constexpr int32_t kUnitKinds = 3;
// Max doubles as the wildcard for the kind in GetUnitNumWithType.
constexpr int32_t kAllKinds = static_cast<int32_t>(ESlgUnitType::Max);

// Totals are summed in 64 bits and cut to the bounds only here, so 3000000000 becomes 2147483647
// instead of a negative number.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A float cut or rounded to an int; out of range it holds at a bound, not a number gives 0.
int32_t SaturateFloat(double v) {
    // Must come before the clamp: comparisons with NaN are false, so it would pass through, and
    // converting it to an integer is undefined.
    if (std::isnan(v)) {
        return 0;
    }
    // A double holds both int32 bounds exactly, so the clamped value always fits. The cast itself
    // drops any fraction toward zero.
    return static_cast<int32_t>(
        std::clamp<double>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The nearest integer, halves to even (the default rounding mode).
int32_t RoundHalfEven(float v) { return SaturateFloat(std::nearbyint(v)); }

// The battle seen from the player's side. The pointers are borrowed from the body and must not
// outlive it.
struct Sides {
    CJsonSlgReportBattle* battle = nullptr;
    CJsonSlgReportBattleTeam* own = nullptr;
    CJsonSlgReportBattleTeam* enemy = nullptr;
};

// The battle part with the player's team and the other one; none without a battle with both teams.
std::optional<Sides> SidesOf(const CJsonSlgReport& body) {
    if (!body.battle || !body.battle->atker || !body.battle->defender) {
        return std::nullopt;
    }
    // The attacker is entered as the own team first; the swap below corrects this when the player
    // defended.
    Sides sides{body.battle.get(), body.battle->atker.get(), body.battle->defender.get()};
    if (!body.isAttacker) {
        std::swap(sides.own, sides.enemy);
    }
    return sides;
}

// Finds the player's own participant, who need not lead the team. Null when the player has no unit
// in it.
CJsonSlgReportBattleUnitBaseInfo* OwnUnit(const CJsonSlgReportBattleTeam& team) {
    for (const auto& unit : team.units) {
        if (unit && SelfPlayerInfo::Instance()->IsSelfWithPlayerID(unit->uuid)) {
            return unit.get();
        }
    }
    return nullptr;
}

// The leading participant is strictly the first slot: if that slot is null the result is null, and
// later units are not tried.
CJsonSlgReportBattleUnitBaseInfo* FirstUnit(const CJsonSlgReportBattleTeam& team) {
    return team.units.empty() ? nullptr : team.units.front().get();
}

// Gives the scout part only when the player sent the scout, so the bonus and troop sections stay
// out of the report of a scouted player.
const CJsonSlgReportScout* SentScout(const CJsonSlgReport& body) {
    return body.isAttacker && body.scount ? body.scount.get() : nullptr;
}

// Builds a troop that exists only for display and arithmetic. The record carries kind, level and
// number itself, so they can be read even when the soldier table has no row.
std::shared_ptr<SlgUnitData> Template(int32_t type, int32_t level, int32_t number) {
    auto record = std::make_shared<CJsonSlgSoldier>();
    record->type = type;
    record->lev = level;
    record->number = number;
    return std::make_shared<SlgUnitData>(0, SlgUnitMgr::Instance()->GetUnitConfig(type, level), std::move(record));
}

// Wraps a bare effect and value as a bonus object. BuffInitData also calls it with value 0 for the
// side that lacks an effect.
std::shared_ptr<SlgBuffData> BuffOf(int32_t effectId, int32_t value) {
    auto record = std::make_shared<CJsonSlgBuff>();
    record->id = 0;
    record->buff_type = effectId;
    record->buff_value = value;
    return std::make_shared<SlgBuffData>(effectId, std::move(record));
}

// Effect rows of group 1 are the ones a report shows.
bool ShownEffect(int32_t effectId) {
    // An effect without a table row counts as hidden.
    const auto row = SlgBuffMgr::Instance()->GetSlgConfigData(effectId);
    return row && row->group == 1;
}

// Dereferences every entry, so the list must hold no nulls; EnemyBuffInitData fills it from BuffOf
// alone.
void SortByOrder(std::vector<std::shared_ptr<SlgBuffData>>& buffs) {
    std::stable_sort(buffs.begin(), buffs.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

}  // namespace

// ---- shared troop figures

void SlgBattleLogDetailData::InitUnitData(const SoldierList& soldier,
                                          std::vector<std::shared_ptr<SlgUnitData>>& units) {
    // Positions carry the meaning: list index plus 1 is the kind, count index plus 1 the level.
    // Counts {0, 5} in the second entry give one troop of kind 2, level 2, number 5. Troops are
    // appended, so one list can collect several teams.
    for (size_t p = 0; p < soldier.size(); ++p) {
        if (!soldier[p]) {
            continue;
        }
        const auto& counts = soldier[p]->numOfLevel;
        for (size_t q = 0; q < counts.size(); ++q) {
            if (counts[q] > 0) {
                units.push_back(Template(static_cast<int32_t>(p + 1), static_cast<int32_t>(q + 1), counts[q]));
            }
        }
    }
}

int32_t SlgBattleLogDetailData::GetUnitPower(const SoldierList& soldier, float /*percents*/,
                                             const ReportBuffData* reportBuffData, bool isSelf) {
    if (soldier.empty()) {
        return 0;
    }
    std::vector<std::shared_ptr<SlgUnitData>> units;
    InitUnitData(soldier, units);
    std::vector<std::shared_ptr<SlgBuffData>> buffs;
    if (reportBuffData) {
        for (const auto& line : reportBuffData->buffData) {
            if (line) {
                // Each line holds the bonuses of both sides, and `isSelf` picks the one belonging
                // to these troops. BuffInitData fills both, so no null gets in from its lines.
                buffs.push_back(isSelf ? line->selfBuff : line->targetBuff);
            }
        }
    }
    // The bonus list is passed even when empty, which is how a missing buff content is expressed.
    return SlgUtil::CalculateUnitPower(units, &buffs);
}

int32_t SlgBattleLogDetailData::GetUnitNumWithType(const SoldierList& soldier, int32_t type, int32_t needLevel,
                                                   float percents) {
    int64_t sum = 0;
    for (size_t p = 0; p < soldier.size(); ++p) {
        // The index is widened before 1 is added, so the comparison is between signed 64-bit
        // values.
        if (!soldier[p] || (type != kAllKinds && static_cast<int64_t>(p) + 1 != type)) {
            continue;
        }
        const auto& counts = soldier[p]->numOfLevel;
        for (size_t q = 0; q < counts.size(); ++q) {
            if (counts[q] > 0 && (needLevel < 1 || static_cast<int64_t>(q) + 1 == needLevel)) {
                // Each count is cut before it is added, not the sum: two levels of 7 at 0.5 give 3
                // + 3 = 6, not 7.
                sum += SaturateFloat(std::trunc(static_cast<float>(counts[q]) * percents));
            }
        }
    }
    return Saturate(sum);
}

void SlgBattleLogDetailData::InitUnitPower(const std::vector<std::vector<float>>& power, UnitPowerMap& map) {
    for (size_t p = 0; p < power.size(); ++p) {
        // The list position plus 1 is the kind, so power[0] goes under kind 1. An empty inner list
        // is entered too, which is why readers check its size.
        map.try_emplace(static_cast<ESlgUnitType>(p + 1), power[p]);
    }
}

SlgBattleLogDetailData::BuffMap SlgBattleLogDetailData::InitBattleBuf(const eng::OrderedMap<int32_t, int32_t>& attrs) {
    BuffMap buffMap;
    for (const auto& [effectId, value] : attrs) {
        if (ShownEffect(effectId)) {
            buffMap.InsertOrAssign(effectId, BuffOf(effectId, value));
        }
    }
    return buffMap;
}

SlgBattleLogDetailData::HeroList SlgBattleLogDetailData::InitHeroInfo(const CJsonSlgReportBattleTeam& team) {
    HeroList heroes;
    const CJsonSlgReportBattleUnitBaseInfo* first = FirstUnit(team);
    // Heroes are matched by the leader's uuid, so without a leader there is nothing to match and
    // the list stays empty.
    if (!first || !team.team) {
        return heroes;
    }
    for (const auto& hero : team.team->heroes) {
        if (hero && hero->owner == first->uuid) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

SlgBattleLogDetailData::HeroList SlgBattleLogDetailData::GetSelfHero(const HeroList& allHero, int64_t playerID) {
    HeroList heroes;
    for (const auto& hero : allHero) {
        if (hero && hero->owner == playerID) {
            heroes.push_back(hero);
        }
    }
    // The loop above has dropped null heroes, so the comparison may dereference both sides.
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) { return a->level > b->level; });
    return heroes;
}

// ---- scouted bonuses and troops

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::EnemyBuffInitData(const CJsonSlgReport& body,
                                                                             const PlayerList&, const UnionList&) {
    const CJsonSlgReportScout* scout = SentScout(body);
    // Only the first scouted team's bonuses are used; the teams behind it are not looked at.
    if (!scout || scout->team.empty() || !scout->team.front() || scout->team.front()->addtionAttrs.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportEnemyBuffData>();
    for (const auto& [effectId, value] : scout->team.front()->addtionAttrs) {
        // Hidden effects are dropped after the check for empty attributes, so the content can end
        // up with no lines and the section still appears.
        if (ShownEffect(effectId)) {
            content->buffData.push_back(BuffOf(effectId, value));
        }
    }
    SortByOrder(content->buffData);
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::EnemyUnitInitData(const CJsonSlgReport& body,
                                                                             const PlayerList& roles,
                                                                             const UnionList&) {
    const CJsonSlgReportScout* scout = SentScout(body);
    if (!scout || roles.empty() || scout->team.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportEnemyUnitData>();
    for (const auto& team : scout->team) {
        if (team) {
            // The teams' troops go into one list without being merged: two teams with the same
            // kind and level give two entries.
            InitUnitData(team->aliveSoldier, content->allUnits);
        }
    }
    // The templates' records always hold the kind and level, also where no soldier row exists.
    std::stable_sort(content->allUnits.begin(), content->allUnits.end(), [](const auto& a, const auto& b) {
        const CJsonSlgSoldier& x = *a->ServerData();
        const CJsonSlgSoldier& y = *b->ServerData();
        // Higher levels come first, and within a level the lower kind: kind 3 level 5, then kind 1
        // level 4, then kind 2 level 4.
        return x.lev != y.lev ? x.lev > y.lev : x.type < y.type;
    });
    return content;
}

// ---- battle sections

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::RewardData(const CJsonSlgReport& body, const PlayerList&,
                                                                      const UnionList&) {
    const auto sides = SidesOf(body);
    // Rewards belong to the player's own unit, not to the team, so a team that holds others'
    // rewards alone gives no section.
    const CJsonSlgReportBattleUnitBaseInfo* own = sides ? OwnUnit(*sides->own) : nullptr;
    if (!own || own->rewards.empty()) {
        return nullptr;
    }
    auto content = std::make_shared<ReportRewrdData>();
    content->rewards = own->rewards;
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::PlunderResInitData(const CJsonSlgReport& body,
                                                                              const PlayerList&, const UnionList&) {
    const auto sides = SidesOf(body);
    if (!sides) {
        return nullptr;
    }
    auto content = std::make_shared<ReportPlunderResData>();
    if (body.isAttacker) {
        // An attacker sees the share of their own unit, not the whole battle's resources.
        const CJsonSlgReportBattleUnitBaseInfo* own = OwnUnit(*sides->own);
        if (!own || own->resources.empty()) {
            return nullptr;
        }
        content->resources = own->resources;
        return content;
    }
    for (const auto& [resourceId, amount] : sides->battle->resources) {
        // A defender sees the battle's resources as a loss, so 500 becomes −500. Negating in 64
        // bits matters for the lowest int32, whose opposite does not fit and is held at the
        // maximum.
        content->resources.InsertOrAssign(resourceId, Saturate(-int64_t{amount}));
    }
    return content->resources.empty() ? nullptr : content;
}

std::optional<BattleLogOverviewData> SlgBattleLogDetailData::InitBattleOverview(CJsonSlgReportBattleTeam& team,
                                                                                const PlayerList& roles,
                                                                                const UnionList& unions,
                                                                                const ReportBuffData* reportBuffData,
                                                                                bool isSelf) {
    // The leader gives the name and alliance, while the figures below cover the whole team.
    CJsonSlgReportBattleUnitBaseInfo* first = FirstUnit(team);
    if (!first) {
        return std::nullopt;
    }
    const auto player = GetPlayerInfo(roles, first->uuid);
    // The alliance is reached through the player record, so a city or creep gets an empty alliance
    // name and icon 0.
    const auto alliance = player ? GetUnionInfo(unions, player->unionId) : nullptr;
    BattleLogOverviewData view;
    // A null player is expected here: GetTargetName then names the side by the unit's type.
    view.name = GetTargetName(player.get(), *first);
    view.unionName = alliance ? alliance->name : std::string();
    view.unionIcon = alliance ? alliance->unionIcon : 0;
    // The power covers the heavy and dead soldiers of each unit, every list rated by itself with
    // this side's bonuses. The running sum is 64-bit because each call may already return a value
    // near the int32 bound.
    int64_t power = 0;
    for (const auto& unit : team.units) {
        if (unit) {
            power += GetUnitPower(unit->heavySoldier, 1, reportBuffData, isSelf);
            power += GetUnitPower(unit->deadSoldier, 1, reportBuffData, isSelf);
        }
    }
    view.power = Saturate(power);
    int64_t units = 0;
    for (const auto& kind : team.power) {
        // The first factor of a power entry is the kind's number. Entries starting with 120.0 and
        // 80.9 add up to 200, as each is cut before adding.
        if (!kind.empty()) {
            units += SaturateFloat(std::trunc(kind.front()));
        }
    }
    view.unitNum = Saturate(units);
    view.deadUnitNum = team.AllDeadNum();
    view.hospitalUnitNum = team.AllHospitalNum();
    view.damageUnitNum = team.AllDamageNum();
    view.liveUnitNum = team.AllAliveNum();
    return view;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::OverviewInitData(const CJsonSlgReport& body,
                                                                            const PlayerList& roles,
                                                                            const UnionList& unions) {
    const auto sides = SidesOf(body);
    if (!sides) {
        return nullptr;
    }
    // The bonuses must be known before the power of either side. If there are none the cast gives
    // null and the power is worked out without bonuses. The local pointer keeps the content alive
    // during both calls.
    const auto buffs = std::dynamic_pointer_cast<ReportBuffData>(BuffInitData(body, roles, unions));
    auto self = InitBattleOverview(*sides->own, roles, unions, buffs.get(), true);
    // Both sides are needed, so the enemy is only worked out once the own side exists.
    auto target = self ? InitBattleOverview(*sides->enemy, roles, unions, buffs.get(), false) : std::nullopt;
    if (!self || !target) {
        return nullptr;
    }
    auto content = std::make_shared<ReportOverviewData>();
    content->selfView = std::move(*self);
    content->targetView = std::move(*target);
    // InitBattleOverview does not set the position. The attacker's side gets `atkerPos` and the
    // defender's `pos`, whichever of them is the player.
    content->selfView.pos = body.isAttacker ? sides->battle->atkerPos : sides->battle->pos;
    content->targetView.pos = body.isAttacker ? sides->battle->pos : sides->battle->atkerPos;
    // The battle's flag is the attacker's result.
    content->isWin = body.isAttacker ? sides->battle->isWin : !sides->battle->isWin;
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::HeroInitData(const CJsonSlgReport& body, const PlayerList&,
                                                                        const UnionList&) {
    const auto sides = SidesOf(body);
    if (!sides) {
        return nullptr;
    }
    auto content = std::make_shared<ReportHeroData>();
    content->selfHeroes = InitHeroInfo(*sides->own);
    content->targetHeroes = InitHeroInfo(*sides->enemy);
    // One side with heroes is enough; the other is then shown empty.
    return content->selfHeroes.empty() && content->targetHeroes.empty() ? nullptr : content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::UnitInitData(const CJsonSlgReport& body, const PlayerList&,
                                                                        const UnionList&) {
    const auto sides = SidesOf(body);
    // The section is left out only when both teams lack power entries. With one side present, the
    // other counts as 0 in every kind.
    if (!sides || (sides->own->power.empty() && sides->enemy->power.empty())) {
        return nullptr;
    }
    auto content = std::make_shared<ReportUnitData>();
    InitUnitPower(sides->own->power, content->selfUnit);
    InitUnitPower(sides->enemy->power, content->targetUnit);
    // The strength of a kind: its number times its second factor, cut to a whole number.
    const auto strength = [](const UnitPowerMap& map, ESlgUnitType type) -> int64_t {
        const auto it = map.find(type);
        // The entry needs both factors; a missing or shorter one counts as strength 0.
        if (it == map.end() || it->second.size() < 2) {
            return 0;
        }
        // The product is cut before the shares are formed: 10 at factor 1.25 gives 12, not 12.5.
        return SaturateFloat(std::floor(it->second[0] * it->second[1]));
    };
    // Each kind gets the own side's part of the combined strength: 300 against 100 gives 0.75, 100
    // against 0 gives 1. Two zeros give 0.5 through the equality test, which also avoids dividing
    // by zero. The strengths are 64-bit so that their sum cannot overflow.
    for (int32_t t = 1; t <= kUnitKinds; ++t) {
        const auto type = static_cast<ESlgUnitType>(t);
        const int64_t a = strength(content->selfUnit, type);
        const int64_t b = strength(content->targetUnit, type);
        // Opposite signs summing to 0 come only from bad figures; they count as equal.
        content->unitPower[type] =
            a == b || a + b == 0 ? 0.5f : static_cast<float>(static_cast<double>(a) / static_cast<double>(a + b));
    }
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::BuffInitData(const CJsonSlgReport& body, const PlayerList&,
                                                                        const UnionList&) {
    const auto sides = SidesOf(body);
    if (!sides) {
        return nullptr;
    }
    // Lets a team without its inner team record be read as one with no bonuses, without copying a
    // map.
    static const eng::OrderedMap<int32_t, int32_t> kNone;
    const auto& own = sides->own->team ? sides->own->team->addtionAttrs : kNone;
    const auto& enemy = sides->enemy->team ? sides->enemy->team->addtionAttrs : kNone;
    if (own.empty() && enemy.empty()) {
        return nullptr;
    }
    BuffMap selfMap = InitBattleBuf(own);
    BuffMap targetMap = InitBattleBuf(enemy);
    auto content = std::make_shared<ReportBuffData>();
    // Pairs the two sides by effect. Own {A: 10, B: 5} and enemy {B: 7, C: 3} give the lines A
    // 10/0 and B 5/7 here, and C 0/3 in the second loop.
    for (const auto& [id, buff] : selfMap) {
        auto line = std::make_shared<ReportBuffItemData>();
        line->buffType = id;
        line->selfBuff = buff;
        if (auto* target = targetMap.Find(id)) {
            // The bonus is moved out before its entry is removed, since the pointer from Find
            // refers into the map. Removing it leaves only the enemy's own effects for the second
            // loop.
            line->targetBuff = std::move(*target);
            targetMap.Remove(id);
        } else {
            // A bonus of 0 instead of null keeps both halves of every line usable for the sort
            // below and for GetUnitPower.
            line->targetBuff = BuffOf(id, 0);
        }
        content->buffData.push_back(std::move(line));
    }
    for (const auto& [id, buff] : targetMap) {
        auto line = std::make_shared<ReportBuffItemData>();
        line->buffType = id;
        line->selfBuff = BuffOf(id, 0);
        line->targetBuff = buff;
        content->buffData.push_back(std::move(line));
    }
    // The own half gives the sort key, so it must be set on lines that only the enemy has as well.
    std::stable_sort(content->buffData.begin(), content->buffData.end(),
                     [](const auto& a, const auto& b) { return a->selfBuff->Order() < b->selfBuff->Order(); });
    return content;
}

std::shared_ptr<ReportContentData> SlgBattleLogDetailData::KillInitData(const CJsonSlgReport& body,
                                                                        const PlayerList& roles, const UnionList&) {
    const auto sides = SidesOf(body);
    if (!sides) {
        return nullptr;
    }
    auto content = std::make_shared<ReportKillData>();
    // The same calculation runs once for each side with the teams exchanged, so each side's kills
    // come from the other side's dead.
    InitKillData(*sides->own, *sides->enemy, roles, content->selfHeroSkillData, content->selfUnitKillData);
    InitKillData(*sides->enemy, *sides->own, roles, content->targetHeroSkillData, content->targetUnitKillData);
    return content;
}

void SlgBattleLogDetailData::InitKillData(CJsonSlgReportBattleTeam& selfTeam, CJsonSlgReportBattleTeam& targetTeam,
                                          const PlayerList& roles,
                                          std::vector<std::shared_ptr<ReportHeroKillData>>& selfHeroSkillData,
                                          std::vector<std::shared_ptr<ReportUnitKillData>>& selfUnitKillData) {
    static const HeroList kNoHeroes;
    const HeroList& allHeroes = selfTeam.team ? selfTeam.team->heroes : kNoHeroes;
    // Both totals belong to the whole team, so they are taken once before the participants are
    // walked.
    const int32_t teamUnits = selfTeam.AllUnitNum();
    const int32_t enemyDead = targetTeam.AllDeadNum();
    for (const auto& unit : selfTeam.units) {
        if (!unit) {
            continue;
        }
        const auto player = GetPlayerInfo(roles, unit->uuid);
        // Shared by the hero lines and the troop line of this participant; without a player record
        // it is a city's or creep's name, or "NPC".
        const std::string name = GetTargetName(player.get(), *unit);
        for (const auto& hero : GetSelfHero(allHeroes, unit->uuid)) {
            auto line = std::make_shared<ReportHeroKillData>();
            line->sourcesName = name;
            line->heroType = hero->heroType;
            line->level = hero->level;
            line->star = hero->star;
            for (int32_t skill : hero->skill) {
                const int32_t* times = hero->skillTriggerTimes.Find(skill);
                // A skill without an entry in the trigger table is still listed, with 0 triggers.
                line->trigger.push_back({skill, times ? *times : 0});
            }
            selfHeroSkillData.push_back(std::move(line));
        }

        auto line = std::make_shared<ReportUnitKillData>();
        line->name = name;
        line->playerInfo = player;
        line->unitNum = unit->GetAllOutNum();
        line->hospitalUnitNum = unit->GetAllHeavyNum();
        line->deadUnitNum = unit->GetAllDeadNum();
        // A team total of 0 would divide by zero, so the kill number is not touched then.
        if (teamUnits != 0) {
            const auto share = static_cast<float>(static_cast<double>(line->unitNum) / static_cast<double>(teamUnits));
            if (share > 0) {
                // A participant with 300 of the team's 1000 soldiers gets 0.3 of 250 dead, which
                // is 75. Each participant is rounded alone and halves go to the even number: two
                // equal parts of 5 dead give 2 and 2.
                line->killNum = RoundHalfEven(share * static_cast<float>(enemyDead));
            }
        }
        // Counts down the kills not yet given to a kind and level, so that the entries add up to
        // the participant's number.
        int64_t remaining = line->killNum;
        for (int32_t type = 1; type <= kUnitKinds; ++type) {
            // The level range comes from the soldier tables for each kind, not from the length of
            // the lists.
            const int32_t maxLevel = SlgUnitMgr::Instance()->MaxSoldierLevel(type);
            for (int32_t level = 1; level <= maxLevel; ++level) {
                auto entry = std::make_shared<ReportUnitKillNum>();
                // A scale of 1 keeps the counts as they are. The four states are read separately
                // because the entry shows them side by side.
                entry->dead = GetUnitNumWithType(unit->deadSoldier, type, level, 1);
                entry->hospital = GetUnitNumWithType(unit->heavySoldier, type, level, 1);
                entry->minor = GetUnitNumWithType(unit->minorSoldier, type, level, 1);
                entry->alive = GetUnitNumWithType(unit->aliveSoldier, type, level, 1);
                // A kind and level without soldiers gets no entry, and so no kills.
                if (entry->AllNum() < 1) {
                    continue;
                }
                if (remaining >= 1 && line->unitNum != 0) {
                    const auto part =
                        static_cast<float>(static_cast<double>(entry->AllNum()) / static_cast<double>(line->unitNum));
                    const int64_t k = RoundHalfEven(part * static_cast<float>(line->killNum));
                    // Rounding up could hand out more than is left. With 3 kills and two equal
                    // entries each part rounds to 2, so the first gets 2 and the second is held at
                    // the remaining 1.
                    entry->kill = static_cast<int32_t>(std::clamp<int64_t>(k, 0, remaining));
                    remaining -= entry->kill;
                }
                entry->unitData = Template(type, level, entry->AllNum());
                line->allUnit.push_back(std::move(entry));
            }
        }
        // Rounding down can leave kills over, and the last entry takes them. With 10 kills and
        // three equal entries each gets 3, and the last ends with 4.
        if (remaining >= 1 && !line->allUnit.empty()) {
            line->allUnit.back()->kill = Saturate(int64_t{line->allUnit.back()->kill} + remaining);
        }
        // Enters this participant's own power factors by kind, not the team's.
        InitUnitPower(unit->power(), line->unitNumLevel);
        selfUnitKillData.push_back(std::move(line));
    }
}

}  // namespace wendle
