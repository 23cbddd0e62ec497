// The hero-arena result screen puts both sides' placed heroes into the slots of their positions.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/modes/ModeTestRows.h"
#include "battle/modes/RecordingEffectBinder.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EchoTexts.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

using eng::Vector2;

// Nine stances a side in three lanes: the player's at x 0..2, the opponent's at x 10..12.
class ArenaStances final : public BattleMapPort {
public:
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
    Vector2 GetStancePoint(int index, bool isAttacker) const override {
        return (isAttacker ? left : right)[static_cast<size_t>(index)];
    }
    std::span<const Vector2> WayPoints(int lane) const override {
        return lane >= 0 && lane < 3 ? way : std::span<const Vector2>();
    }
    Vector2 ArenaBasePoint(bool isAttacker) const override { return isAttacker ? Vector2{-3, 4} : Vector2{15, 4}; }

    std::vector<Vector2> left, right;
    std::vector<Vector2> way{{3, 4}, {6, 4}, {9, 4}};
};

std::shared_ptr<CJsonHero> Hero(int64_t id, int type, int level) {
    auto hero = std::make_shared<CJsonHero>();
    hero->id = id, hero->hero_type = type, hero->level = level;
    return hero;
}

class UIHeroArenaResultSlotsTest : public FrameworkTest {
protected:
    UIHeroArenaResultSlotsTest() {
        RegisterBattleDialogs();
        RegisterModeTestRows();
        EXPECT_TRUE(Registered<JCBuilding>(R"({"building":{
            "46":{"id":46,"model":46,"hp":[10]}, "47":{"id":47,"model":47,"hp":[10]}}})"));
        for (int32_t id : {46, 47}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->sizeX = 300;
            item->sizeY = 200;
            Config::AddItem(id, std::move(item));
        }
        BattleMapPort::Install(map);
        BattleEffectBinder::Install(binder);
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
    }
    ~UIHeroArenaResultSlotsTest() override {
        BattleWorld::Destroy();
        BattleMapPort::Install(nullptr);
        BattleEffectBinder::Install(nullptr);
        eng::LocalSettings::Get().DeleteKey(BattleHeroArenaLogicHandler::SaveKey);
    }

    std::shared_ptr<ArenaStances> map = std::make_shared<ArenaStances>();
    std::shared_ptr<RecordingEffectBinder> binder = std::make_shared<RecordingEffectBinder>();
    EchoTexts texts;
};

TEST_F(UIHeroArenaResultSlotsTest, HeroesAtPositionsZeroAndFourLightTheFirstAndTheFifthSlotOnly) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::BattleGroupHeroArena;
    info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
    auto& attacker = *info->playerAttack.PlayerData;
    attacker.hero.InsertOrAssign(41, Hero(41, 6001, 5));
    attacker.hero.InsertOrAssign(42, Hero(42, 6002, 3));
    auto& defender = *info->playerDefense.PlayerData;
    defender.hero.InsertOrAssign(61, Hero(61, 6001, 2));
    auto deploy = std::make_shared<CJsonVar>();
    deploy->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
    (*deploy->I64MapValues)[4] = 61;
    defender.time_vars.InsertOrAssign("hero_area_deploy", deploy);
    BattleMgr::Instance()->InitializeBattleInfo(*info);

    FileBattleSystems(GameSystemCatalogue());
    (void)CreateDefaultEntityWorld();
    BattleSessionPort::Install(
        std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, 3));
    BattleWorld::Create(info);
    CEvent::BattleEvt::OnPhaseChangeEvent observe;
    observe.phase = BattlePhase::Observe;
    CEventManager::FireEvent(nullptr, observe);
    for (const auto& [id, type, at] : {std::tuple<int64_t, int, Vector2>{41, 6001, {0, 0}}, {42, 6002, {1, 4}}}) {
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent place;
        place.instanceId = id;
        place.unitType = type;
        place.unitLv = 1;
        place.to = at;
        CEventManager::FireEvent(nullptr, place);
    }
    const auto* arena =
        dynamic_cast<const BattleHeroArenaUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler());
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->PlayerPlaceHeros().size(), 2u);
    ASSERT_EQ(arena->EnemyPlaceHeros().size(), 1u);

    auto result = std::make_shared<CJsonBattleResult>();
    UIHeroArenaResult* screen = OpenByName<UIHeroArenaResult>("UIHeroArenaResult", result);
    ASSERT_NE(screen, nullptr);
    const auto lit = [](const UIHeroArenaResult::PlaceInfo& side) {
        std::vector<std::string> names;
        for (const auto& [pos, slot] : side) {
            if (slot->GameObject().GetComponent<eng::CanvasGroup>()->alpha() == 1.0f) {
                names.push_back(slot->GameObject().name());
            }
        }
        return names;
    };
    EXPECT_EQ(lit(screen->SelfPlaceInfo()), (std::vector<std::string>{"goUnitSetItem1", "goUnitSetItem5"}));
    EXPECT_EQ(screen->SelfPlaceInfo().at(0)->SelfHeroData()->ID(), 41);
    EXPECT_EQ(screen->SelfPlaceInfo().at(4)->SelfHeroData()->ID(), 42);
    EXPECT_EQ(lit(screen->EnemyPlaceInfo()), (std::vector<std::string>{"goUnitSetItem5"}));
    EXPECT_EQ(screen->EnemyPlaceInfo().at(4)->SelfHeroData()->ID(), 61);
}

}  // namespace
}  // namespace wendle::test
