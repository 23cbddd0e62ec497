// The hero-arena result screen puts both sides' placed heroes into the slots of their positions.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/ArenaWorldFixture.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "engine/ui/CanvasGroup.h"
#include "heroes/HeroData.h"
#include "net/records/BattleLogRecords.gen.h"

namespace wendle::test {
namespace {

using UIHeroArenaResultSlotsTest = ArenaWorldTest;

// Checks that hero positions from two different sources reach the right slots of the arena result
// screen. The attacker's heroes are placed in the running arena, while the defender's placement
// comes from a stored map of position to hero id. The test enters the arena, places the attacker's
// heroes, confirms both placement lists and then opens the screen. It reads each side's slots back
// by their opacity and their hero ids. Positions count from 0 and slot names from 1, so position 4
// is goUnitSetItem5.
TEST_F(UIHeroArenaResultSlotsTest, HeroesAtPositionsZeroAndFourLightTheFirstAndTheFifthSlotOnly) {
    auto attacker = std::make_shared<CJsonPlayer>();
    attacker->hero.InsertOrAssign(41, ArenaHero(41, 6001, 5));
    attacker->hero.InsertOrAssign(42, ArenaHero(42, 6002, 3));
    auto defender = std::make_shared<CJsonPlayer>();
    defender->hero.InsertOrAssign(61, ArenaHero(61, 6001, 2));
    auto deploy = std::make_shared<CJsonVar>();
    // The key is the position and the value the hero's id, so the entry below puts hero 61 at
    // position 4.
    deploy->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
    (*deploy->I64MapValues)[4] = 61;
    // The placement travels inside the defender's own record, so it is stored before EnterArena is
    // handed that record.
    defender->time_vars.InsertOrAssign("hero_area_deploy", deploy);
    EnterArena(attacker, defender);
    Place(41, 6001, {0, 0});  // stance 0
    Place(42, 6002, {1, 4});  // stance 4
    ASSERT_NE(Arena(), nullptr);
    // Checked before the screen opens, so that a failed placement is told apart from a screen that
    // fills its slots wrongly.
    ASSERT_EQ(Arena()->PlayerPlaceHeros().size(), 2u);
    ASSERT_EQ(Arena()->EnemyPlaceHeros().size(), 1u);

    auto result = std::make_shared<CJsonBattleResult>();
    UIHeroArenaResult* screen = OpenByName<UIHeroArenaResult>("UIHeroArenaResult", result);
    ASSERT_NE(screen, nullptr);
    // A slot counts as lit at an alpha of exactly 1. The names follow the map's order, so the
    // comparison also fails when an extra slot is lit.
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
