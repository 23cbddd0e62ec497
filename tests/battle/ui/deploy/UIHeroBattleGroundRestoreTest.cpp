// The hero-arena screen counts the attack formation the battle restored, by the heroes' instances, once per opening.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/ArenaWorldFixture.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/deploy/UIHeroBattleGround.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::test {
namespace {

using UIHeroBattleGroundRestoreTest = ArenaWorldTest;

TEST_F(UIHeroBattleGroundRestoreTest, TheRestoredFormationGreysItsHeroesByInstanceOnce) {
    // The bag: 41 and 43 of config 6001 (41 the stronger, so the cell's), 42 of 6002.
    auto attacker = std::make_shared<CJsonPlayer>();
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> bag;
    for (const auto& hero : {ArenaHero(41, 6001, 50), ArenaHero(42, 6002, 40), ArenaHero(43, 6001, 10)}) {
        attacker->hero.InsertOrAssign(hero->id, hero);
        bag.InsertOrAssign(hero->id, hero);
    }
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = attacker;
    HeroMgr::Instance()->InitHeroData(&bag);
    EnterArena(attacker, std::make_shared<CJsonPlayer>());
    Place(42, 6002, {0, 0});
    Place(43, 6001, {1, 4});  // the weaker copy: its config's cell shows 41
    ASSERT_NE(Arena(), nullptr);
    ASSERT_EQ(Arena()->PlayerPlaceHeros().size(), 2u);

    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIHeroBattleGround::OpenUI(EHeroBattleGroundType::ReadyBattle), ended);
    h.RunUntil([&] { return *ended; }, 30);
    UIHeroBattleGround* ui = UIHeroBattleGround::Instance();
    ASSERT_NE(ui, nullptr);
    const auto cell = [ui](int32_t type) { return ui->HeroItems().at(type).get(); };
    ASSERT_EQ(cell(6001)->SelfHeroData()->ID(), 41);
    EXPECT_EQ(cell(6002)->ButtonType(), EHeroButtonType::Selected) << "42 stands on the arena";
    EXPECT_EQ(cell(6001)->ButtonType(), EHeroButtonType::UnSelect) << "43 does, but the cell shows 41";
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 1);

    UIHeroBattleGround::SetDeployCount(7);  // a count gone astray is set right by the first restore
    CEventManager::FireEvent(nullptr, CEvent::BattleEvt::OnArenaRestore{});
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 1);
    UIHeroBattleGround::SetDeployCount(7);
    CEventManager::FireEvent(nullptr, CEvent::BattleEvt::OnArenaRestore{});
    EXPECT_EQ(UIHeroBattleGround::DeployCount(), 7) << "later restores change nothing";
}

}  // namespace
}  // namespace wendle::test
