// Test support for the hero-arena screens: the dialog framework over a hero-arena battle world, with its stances,
// its towers and heroes 6001 and 6002.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/modes/ModeTestRows.h"
#include "battle/modes/RecordingEffectBinder.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/app/LocalSettings.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EchoTexts.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {

using eng::Vector2;

// Nine stances a side in three lanes: the player's at x 0..2, the opponent's at x 10..12.
class ArenaStances final : public BattleMapPort {
public:
    // The index runs along x first, then to the next lane 4 higher. Index 5 is column 2 of lane 1:
    // (2, 4) for the attacker and (12, 4) for the opponent.
    ArenaStances() {
        for (int i = 0; i < 9; ++i) {
            left.push_back({static_cast<float>(i % 3), static_cast<float>(i / 3) * 4});
            right.push_back({10 + static_cast<float>(i % 3), static_cast<float>(i / 3) * 4});
        }
    }
    bool HasGrid() const override { return false; }
    eng::Rect GridRectIso() const override { return {}; }
    bool WorldPositionToGridIndex(Vector2, int&) const override { return false; }
    int64_t GetGridObstacleId(int) const override { return 0; }
    bool IsRenderBattleEdge() const override { return false; }
    bool PositionInEdge(Vector2) const override { return false; }
    void RenderMapAreaByLifeTime(bool, float) override {}
    std::span<const Vector2> LeftDeployPoints() const override { return left; }
    std::span<const Vector2> RightDeployPoints() const override { return right; }
    // The index is not range-checked: it must be 0 to 8.
    Vector2 GetStancePoint(int index, bool isAttacker) const override {
        return (isAttacker ? left : right)[static_cast<size_t>(index)];
    }
    // Lanes 0 to 2 share the same way points; any other lane gets an empty span. Like the deploy
    // points, the span looks into this object's own vector, so the map has to outlive its use and
    // the vectors must not be resized meanwhile.
    std::span<const Vector2> WayPoints(int lane) const override {
        return lane >= 0 && lane < 3 ? way : std::span<const Vector2>();
    }
    // Each base lies 3 units behind its side's outermost column, level with the middle lane.
    Vector2 ArenaBasePoint(bool isAttacker) const override { return isAttacker ? Vector2{-3, 4} : Vector2{15, 4}; }

    std::vector<Vector2> left, right;
    std::vector<Vector2> way{{3, 4}, {6, 4}, {9, 4}};
};

// Sets only the id, type and level; the other fields of the record keep their defaults.
inline std::shared_ptr<CJsonHero> ArenaHero(int64_t id, int type, int level) {
    auto hero = std::make_shared<CJsonHero>();
    hero->id = id, hero->hero_type = type, hero->level = level;
    return hero;
}

// The constructor prepares only tables, dialogs and ports. A test has to call EnterArena before
// Place can have an effect and before Arena returns a handler.
class ArenaWorldTest : public FrameworkTest {
protected:
    ArenaWorldTest() {
        RegisterBattleDialogs();
        RegisterModeTestRows();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(Registered<JCBuilding>(R"({"building":{
            "46":{"id":46,"model":46,"hp":[10]}, "47":{"id":47,"model":47,"hp":[10]}}})"));
        // Gives both tower ids from the table above an item of the same size, 300 by 200.
        for (int32_t id : {46, 47}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->sizeX = 300;
            item->sizeY = 200;
            Config::AddItem(id, std::move(item));
        }
        BattleMapPort::Install(map);
        BattleEffectBinder::Install(binder);
        // The settings outlive a test, so the saved formation is deleted both before and after: no
        // test starts from another's placement.
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
    }
    ~ArenaWorldTest() override {
        // The world goes first, while the map and effect binder it ran with are still installed;
        // only then are the global ports emptied.
        BattleWorld::Destroy();
        BattleMapPort::Install(nullptr);
        BattleEffectBinder::Install(nullptr);
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
    }

    /// A hero-arena battle between `attacker` and `defender`, observed: the defender's formation stands.
    static void EnterArena(const std::shared_ptr<CJsonPlayer>& attacker, const std::shared_ptr<CJsonPlayer>& defender) {
        // The order matters: the battle info and the systems are in place before the entity world
        // is created, and the session is installed before the battle world. The phase event comes
        // last, since it needs a world to act on.
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = EBattleGroupType::BattleGroupHeroArena;
        info->playerAttack.PlayerData = attacker;
        info->playerDefense.PlayerData = defender;
        BattleMgr::Instance()->InitializeBattleInfo(*info);
        FileBattleSystems(GameSystemCatalogue());
        (void)CreateDefaultEntityWorld();
        BattleSessionPort::Install(
            std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, 3));
        BattleWorld::Create(info);
        CEvent::BattleEvt::OnPhaseChangeEvent observe;
        observe.phase = BattlePhase::Observe;
        CEventManager::FireEvent(nullptr, observe);
    }
    /// Places the attacker's hero `id` of config `type` on the stance at `at`, as the battle applies a placement.
    static void Place(int64_t id, int type, eng::Vector2 at) {
        // The placement goes through the event, so nothing tells the caller whether it was
        // accepted. The level sent is 1, whatever the hero's record says. `at` is a stance
        // position, for instance (2, 4) for the player's index 5.
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent place;
        place.instanceId = id;
        place.unitType = type;
        place.unitLv = 1;
        place.to = at;
        CEventManager::FireEvent(nullptr, place);
    }
    /// The battle's hero-arena unit handler.
    static const BattleHeroArenaUnitCreateHandler* Arena() {
        // Null when there is no battle world or when its handler is of another mode, so callers
        // check the result before use.
        const BattleWorld* world = BattleWorld::Instance();
        return world ? dynamic_cast<const BattleHeroArenaUnitCreateHandler*>(world->UnitCreateHandler()) : nullptr;
    }

    // Members are initialised before the constructor's body runs, so the map and the binder exist
    // by the time they are installed there.
    std::shared_ptr<ArenaStances> map = std::make_shared<ArenaStances>();
    std::shared_ptr<RecordingEffectBinder> binder = std::make_shared<RecordingEffectBinder>();
    EchoTexts texts;
};

}  // namespace wendle::test
