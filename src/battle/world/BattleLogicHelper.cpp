// The shared battle rules.
#include "battle/world/BattleLogicHelper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/modes/BattleCampaignBossUnitCreateHandler.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/core/BattleHandlerTriggers.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GameLogicAfterBattleGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

using eng::Vector2;

// Holds battle rules that several parts share: result reports, the pause switch, arena tower
// strength, placement geometry, arena lanes and player tips. The functions keep no battle state of
// their own; they fetch the current session, world, map and entity manager at each call and fall
// back to a neutral result when one they need is absent. Map geometry is tested in iso
// coordinates, so world points are converted before they are compared with the grid rectangle.
// Random placement draws from the shared battle generator, so the number and order of its draws
// must stay fixed.
float R(float max) { return GRandom::NextFloat(max); }

// World to iso; `FromIso` is its exact inverse in form. The world point (2, 3) becomes (4, 2), and
// back again x = 4 - 2 = 2 and y = (4 + 2) / 2 = 3.
Vector2 ToIso(Vector2 p) { return {p.y + p.x / 2.0f, p.y - p.x / 2.0f}; }
Vector2 FromIso(Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }

bool Contains(const eng::Rect& r, Vector2 p) {
    // The lower edges belong to the rectangle and the upper ones do not, so a point exactly on
    // xMax or yMax is outside.
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// The one tip receiver, written by `SetTipSink` and read by `ShowTip`.
struct TipSlot {
    std::function<void(std::string_view)> sink;
};

// The level of the player's hero `id`; false when the player has no such hero.
bool HeroLevel(const battle::PlayerInfo& player, int64_t id, int32_t& level) {
    if (!player.PlayerData) {
        return false;
    }
    const std::shared_ptr<CJsonHero>* hero = player.PlayerData->hero.Find(id);
    // The entry may be missing or may hold a null hero. Either way `level` keeps the caller's
    // value.
    if (!hero || !*hero) {
        return false;
    }
    level = (*hero)->level;
    return true;
}

}  // namespace

bool BattleLogicHelper::IsIgnoreFightProcess() {
    const BattleSessionPort* session = BattleSessionPort::Current();
    return session && session->BattleMode() == EBattleGroupType::Playback && GlobalSetting::IgnoreProcessIsPlayback;
}

// Appends a report with 0 hit points for each attacker unit still in the retreat area. The
// entities themselves are not changed here, and reports already in the list stay.
void BattleLogicHelper::TryKillAttackerUnitsInRetreatArea(std::vector<BattleUnitHpEvent>& reports) {
    // Written at every battle end, which is no failure: plain information, not an error line.
    eng::Logger::Write(eng::LogType::Log, "xxxxx TryKillAttackerUnitsInRetreatArea");
    const BattleSessionPort* session = BattleSessionPort::Current();
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!session || !em || !session->NeedCheckAttackerUnitsOutRetreatArea()) {
        return;
    }
    for (const eng::ecs::Entity e : session->GetAttackerUnitsInRetreatArea()) {
        // Units that are gone, or lack the components a report is built from, are skipped without
        // ending the loop.
        if (!em->Exists(e) || !em->HasComponent<HP>(e) || !em->HasComponent<ConfigID>(e)) {
            continue;
        }
        const ConfigID& id = em->GetComponent<ConfigID>(e);
        BattleUnitHpEvent report;
        report.instanceId = id.instanceId;
        report.isAttacker = true;
        report.unitType = id.type;
        report.configId = id.configId;
        report.hp = 0;
        reports.push_back(report);
    }
}

void BattleLogicHelper::TryReportBossHp() {
    const BattleSessionPort* session = BattleSessionPort::Current();
    const BattleWorld* world = BattleWorld::Instance();
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!session || !world || !em) {
        return;
    }
    // Stays null when the mode is neither boss mode or the handler is not of the class that mode
    // expects; the check further down then ends the method before anything is sent.
    eng::ecs::Entity boss;
    BattleUnitCreateHandler* handler = world->UnitCreateHandler();
    if (session->BattleMode() == EBattleGroupType::CampaignBoss) {
        if (auto* campaign = dynamic_cast<BattleCampaignBossUnitCreateHandler*>(handler)) {
            boss = campaign->MainBoss();
        }
    } else if (session->BattleMode() == EBattleGroupType::BattleGroupBoss) {
        if (auto* alliance = dynamic_cast<BattleUnionBossUnitCreateHandler*>(handler)) {
            boss = alliance->MainBoss();
        }
    }
    if (boss.IsNull() || !em->Exists(boss) || !em->HasComponent<HP>(boss) || !em->HasComponent<ConfigID>(boss)) {
        return;
    }
    auto req = std::make_shared<MsgReqBattleHPEvent>();
    // The boss's remaining hit points travel under its instance id, as the message's single
    // defender entry.
    req->defenserHeroes[em->GetComponent<ConfigID>(boss).instanceId] = em->GetComponent<HP>(boss).value;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), {}, true, true, false);
}

void BattleLogicHelper::SetPause(bool isPause) {
    eng::ecs::World* world = ECSHelper::World();
    if (!world) {
        return;
    }
    // The flag goes straight in as the enabled state, so true runs the groups. All three are
    // switched together, otherwise the logic before or after the battle group would go on against
    // a halted battle.
    world->GetOrCreateSystem<BattleLogicGroup>().SetEnabled(isPause);
    world->GetOrCreateSystem<GameLogicBeforeBattleGroup>().SetEnabled(isPause);
    world->GetOrCreateSystem<GameLogicAfterBattleGroup>().SetEnabled(isPause);
}

// Tower hit points are the hero count times a table value times 60, the table row being chosen by
// the heroes' average level. Attackers are counted from the instance ids in the world, defenders
// from their arena deployment record.
int32_t BattleLogicHelper::GetHeroArenaBuildingHP(bool isAttacker) {
    // A float although it counts heroes, because the case without heroes sets it to a fraction.
    float n = 0;
    int32_t sum = 0;
    if (const BattleWorld* world = BattleWorld::Instance()) {
        const BattleCreateInfo& info = world->CreateInfo();
        std::vector<int64_t> ids;
        if (isAttacker) {
            world->GetAllInstanceIds(true, ids);
        } else if (info.playerDefense.PlayerData) {
            const std::shared_ptr<eng::OrderedMap<int64_t, int64_t>> deploy =
                info.playerDefense.PlayerData->ArenaHeroesDeploy();
            if (deploy) {
                for (const auto& [stance, heroId] : *deploy) {
                    ids.push_back(heroId);
                }
            }
        }
        const battle::PlayerInfo& player = isAttacker ? info.playerAttack : info.playerDefense;
        for (const int64_t id : ids) {
            int32_t level = 0;
            // Ids of 0 or less, and ids that are not heroes of this player, add to neither the
            // count nor the sum, so they cannot pull the average down.
            if (id > 0 && HeroLevel(player, id, level)) {
                n += 1;
                sum += level;
            }
        }
    }
    int band = 0;
    if (n > 0) {
        // The average is cut to a whole number and then divided by 20. Levels 45 and 50 average
        // 47.5, cut to 47, which gives row 2; an average of 200 would give 10 and is held at 9,
        // the last row allowed.
        band = std::clamp(static_cast<int>(static_cast<float>(sum) / n) / 20, 0, 9);
    } else {
        n = 0.3f;  // a tower without heroes still stands
    }
    return static_cast<int32_t>(n * static_cast<float>(ARENA_TOWER_HP[static_cast<size_t>(band)]) * 60.0f);
}

// Directions run once around the rectangle from (xMax, yMin): even numbers are corners, odd ones
// the middles of the sides between them. A number outside 0 to 7 gives the origin.
Vector2 BattleLogicHelper::GetDefensePlaceFixedPosition(int dir, const eng::Rect& g) {
    switch (dir) {
        case 0:
            return {g.xMax(), g.yMin()};
        case 1:
            return {g.xMin() + g.width / 2, g.yMin()};
        case 2:
            return {g.xMin(), g.yMin()};
        case 3:
            return {g.xMin(), g.yMin() + g.height / 2};
        case 4:
            return {g.xMin(), g.yMax()};
        case 5:
            return {g.xMin() + g.width / 2, g.yMax()};
        case 6:
            return {g.xMax(), g.yMax()};
        case 7:
            return {g.xMax(), g.yMin() + g.height / 2};
        default:
            return {};
    }
}

// An offset for the same eight directions as the fixed position. Each direction makes exactly two
// draws whichever branch it takes, so the branch does not shift the draws that come after; an
// unknown direction draws nothing and gives a zero offset.
Vector2 BattleLogicHelper::GetDefensePlaceRandomPosition(int dir) {
    // Each draw is its own statement: the order of the draws is part of the replay.
    switch (dir) {
        case 0: {
            // The first draw picks which arm of the corner is used. A draw of 1 gives x = -1, kept
            // beside a y of -2 or lower; a draw of 3 gives x = 1, which is moved out to 3 with a y
            // around 0. The other corners, 2, 4 and 6, follow the same pattern with their own
            // signs.
            const float x = R(4) - 2;
            if (x < 0) {
                const float y = -2 - R(1);
                return {x, y};
            }
            const float y = R(2) - 1;
            return {x + 2, y};
        }
        case 1: {
            const float x = R(4) - 2;
            const float y = -2 - R(2);
            return {x, y};
        }
        case 2: {
            const float x = R(4) - 2;
            if (x <= 0) {
                const float y = R(2) - 1;
                return {x - 2, y};
            }
            const float y = -2 - R(1);
            return {x, y};
        }
        case 3: {
            const float x = -2 - R(2);
            const float y = R(4);
            return {x, y};
        }
        case 4: {
            const float x = R(4) - 2;
            if (x > 0) {
                const float y = R(1) + 2;
                return {x, y};
            }
            const float y = R(2) - 1;
            return {x - 2, y};
        }
        case 5: {
            const float x = R(4) - 2;
            const float y = R(2) + 2;
            return {x, y};
        }
        case 6: {
            const float x = R(4) - 2;
            if (x >= 0) {
                const float y = R(2) - 1;
                return {x + 2, y};
            }
            const float y = R(1) + 2;
            return {x, y};
        }
        case 7: {
            const float x = R(2) + 2;
            const float y = R(4);
            return {x, y};
        }
        default:
            return {};
    }
}

// Maps whole degrees to eight sectors centred near the multiples of 45, so 90 gives 2. Angles are
// not wrapped here: callers must pass 0 to 359, as 405 would fall through to 0 and not reach
// sector 1.
int BattleLogicHelper::Get8Dir(int angle) {
    if (angle >= 22 && angle <= 67) {
        return 1;
    }
    if (angle >= 68 && angle <= 111) {
        return 2;
    }
    if (angle >= 112 && angle <= 156) {
        return 3;
    }
    if (angle >= 157 && angle <= 201) {
        return 4;
    }
    if (angle >= 202 && angle <= 246) {
        return 5;
    }
    if (angle >= 247 && angle <= 291) {
        return 6;
    }
    if (angle >= 292 && angle <= 337) {
        return 7;
    }
    // Sector 0 straddles the wrap-around, 338 to 359 and 0 to 21, which is why it is the remainder
    // and not a range test.
    return 0;
}

bool BattleLogicHelper::TryGetTalentBuff(eng::ecs::Entity entity, TalentBuffType type, TalentBuffer& buffData) {
    // Cleared before any check, so a false return never leaves an old record with the caller.
    buffData = TalentBuffer{};
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!em || !em->Exists(entity) || !em->HasComponent<TalentBuffer>(entity)) {
        return false;
    }
    for (const TalentBuffer& record : em->GetList<TalentBuffer>(entity)) {
        // The first record of the type wins; later ones of the same type are not looked at or
        // added up.
        if (record.type == type) {
            buffData = record;
            return true;
        }
    }
    return false;
}

// Moves a point that lies on a building to one side of that building, chosen by the direction from
// the source to its centre. A point off the grid, on a free cell, or on an obstacle that cannot be
// resolved comes back unchanged.
Vector2 BattleLogicHelper::RectifyPointIfObstacle(Vector2 position, Vector2 sourcePosition) {
    const BattleMapPort* map = BattleMapPort::Current();
    if (!map || !map->HasGrid() || !Contains(map->GridRectIso(), ToIso(position))) {
        return position;
    }
    int index = 0;
    if (!map->WorldPositionToGridIndex(position, index)) {
        return position;
    }
    const int64_t obstacle = map->GetGridObstacleId(index);
    const BattleWorld* world = BattleWorld::Instance();
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (obstacle <= 0 || !world || !em) {
        return position;
    }
    // The obstacle id is looked up on the defender's side, so an id that is not a defender entity
    // leaves the point where it was.
    const eng::ecs::Entity building = world->GetEntity(obstacle, false);
    if (building.IsNull() || !em->Exists(building) || !em->HasComponent<HP>(building) ||
        !em->HasComponent<Position>(building) || !em->HasComponent<Size>(building)) {
        return position;
    }
    const Vector2 center = em->GetComponent<Position>(building).centerIso;
    const Size& size = em->GetComponent<Size>(building);
    const Vector2 source = ToIso(sourcePosition);
    float cx = center.x;
    float cy = center.y;
    // The angle is measured in iso space, like the centre and the size, and cut to whole degrees.
    // That is why the sector bounds below can be whole numbers without gaps: 135.9 counts as 135.
    int angle = static_cast<int>(std::atan2(cy - source.y, cx - source.x) * 57.29578f);
    if (angle > 180) {
        angle -= 360;
    } else if (angle <= -180) {
        angle += 360;
    }
    // Brings the angle into 0 to 359 for the sector tests; -90 becomes 270.
    if (angle < 0) {
        angle += 360;
    }
    if (angle >= 46 && angle <= 135) {
        cy = cy + size.sizeY / 2 - 0.15f;
    } else if (angle >= 136 && angle <= 225) {
        cx = cx - size.sizeX / 2 + 0.15f;
    } else if (angle >= 226 && angle <= 315) {
        cy = cy - size.sizeY / 2 + 0.15f;
    } else {
        // The 0.15 keeps the result just inside the building's edge. With the centre at iso (10,
        // 5), a sizeX of 4 and an angle of 0, x becomes 10 + 2 - 0.15 = 11.85 and y stays 5.
        cx = cx + size.sizeX / 2 - 0.15f;
    }
    return FromIso({cx, cy});
}

// Finds the deploy point near a position and the area it belongs to. A result of 6 means none was
// hit; index 0 is also a real stance, so callers must test the result and not the index.
int BattleLogicHelper::GetHeroArenaMapArea(Vector2 position, Vector2& stancePos, int& stanceIndex) {
    stancePos = {};
    stanceIndex = 0;
    const BattleMapPort* map = BattleMapPort::Current();
    if (!map) {
        return 6;
    }
    const auto hit = [&](std::span<const Vector2> points, int firstArea) {
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector2 d = points[i] - position;
            // Compares squared distances, so 0.25 stands for a radius of 0.5. The first point
            // within it is taken, even if a later one is nearer.
            if (d.x * d.x + d.y * d.y < 0.25f) {
                stanceIndex = static_cast<int>(i);
                stancePos = points[i];
                // Three consecutive points form one area. Index 4 gives area 1 on the left and 1 +
                // 3 = 4 on the right.
                return stanceIndex / 3 + firstArea;
            }
        }
        return -1;
    };
    if (const int area = hit(map->LeftDeployPoints(), 0); area >= 0) {
        return area;
    }
    if (const int area = hit(map->RightDeployPoints(), 3); area >= 0) {
        return area;
    }
    return 6;
}

Vector2 BattleLogicHelper::GetHeroArenaMapPoint(int stanceIndex, bool isAttacker) {
    const BattleMapPort* map = BattleMapPort::Current();
    return map ? map->GetStancePoint(stanceIndex, isAttacker) : Vector2{};
}

// Builds the way points still ahead of a stance. Areas 0 to 2 and 3 to 5 share the same three
// lanes and walk them in opposite directions; any other area, including the 6 for no hit, gives an
// empty path.
std::vector<Vector2> BattleLogicHelper::GetHeroArenaMapPath(int area, Vector2 stancePosition) {
    std::vector<Vector2> path;
    path.reserve(16);
    const BattleMapPort* map = BattleMapPort::Current();
    if (!map || area < 0 || area > 5) {
        return path;
    }
    const std::span<const Vector2> lane = map->WayPoints(area % 3);
    if (area <= 2) {
        for (auto it = lane.rbegin(); it != lane.rend(); ++it) {
            // Points are filtered but not sorted, so the lane's own order decides the path. For a
            // lane with x of 8, 4, 0 and a stance at 2, this reversed walk gives 4, 8; the forward
            // walk with a stance at 6 gives 4, 0.
            if (it->x > stancePosition.x) {
                path.push_back(*it);
            }
        }
    } else {
        for (const Vector2& p : lane) {
            if (p.x < stancePosition.x) {
                path.push_back(p);
            }
        }
    }
    return path;
}

// A position is valid outside the battle edge or, when no edge is drawn, outside the grid
// rectangle. Without a map nothing is valid, and the tip can still be shown.
bool BattleLogicHelper::CheckPlacePositionValid(Vector2 clickWorldPosition, bool showTipIfError, bool showAreaIfError) {
    BattleMapPort* map = BattleMapPort::Current();
    if (map) {
        // The edge test takes the world position as it is, while the grid rectangle is in iso
        // space and needs the conversion.
        const bool valid = map->IsRenderBattleEdge() ? !map->PositionInEdge(clickWorldPosition)
                                                     : !Contains(map->GridRectIso(), ToIso(clickWorldPosition));
        if (valid) {
            return true;
        }
        if (showAreaIfError) {
            map->RenderMapAreaByLifeTime(true, 3);
        }
    }
    if (showTipIfError) {
        ShowTip("deploy_error_wrong_place");
    }
    return false;
}

void BattleLogicHelper::ShowTip(std::string_view key) {
    // Without a receiver the tip is dropped; calling an empty function object would throw.
    if (const auto& sink = eng::Global<TipSlot>().sink) {
        sink(key);
    }
}

void BattleLogicHelper::SetTipSink(std::function<void(std::string_view key)> sink) {
    // Replaces the earlier receiver; an empty function turns tips off.
    eng::Global<TipSlot>().sink = std::move(sink);
}

// Writes the units housed in each building to the log and reports nothing back to the caller; the
// player record is not changed.
void BattleLogicHelper::TryCheckPlayerUnitValid(const battle::PlayerInfo& playerInfo) {
    if (!playerInfo.PlayerData) {
        return;
    }
    const CJsonPlayer& player = *playerInfo.PlayerData;
    for (const auto& [buildingId, building] : player.building) {
        if (!building || building->units.empty()) {
            continue;
        }
        eng::Logger::Write(eng::LogType::Error, "xxxx5555=================" + std::to_string(building->id));
        for (const auto& [unitId, housed] : building->units) {
            (void)housed;
            // The constness is cast away for this lookup alone, and the entry found is only read.
            // A housed id may have no unit or a null one, and both are logged as not found.
            const std::shared_ptr<CJsonUnit>* unit = const_cast<CJsonPlayer&>(player).units.Find(unitId);
            if (unit && *unit) {
                eng::Logger::Write(eng::LogType::Error, "xxxx5555:unitType:" + std::to_string((*unit)->type) +
                                                            "/unitId:" + std::to_string(unitId));
            } else {
                eng::Logger::Write(eng::LogType::Error, "xxxx5555:not find!");
            }
        }
    }
}

void BattleLogicHelper::TriggerEnterBattle(int mode) { TriggerEnterBattleHandlers(mode); }

void BattleLogicHelper::TriggerExitBattle() { TriggerExitBattleHandlers(); }

}  // namespace wendle
