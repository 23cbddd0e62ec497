// A march's hero effect totals take in the heroes' exclusive equipment, which the hero layer
// logs in with; a separate fixture because it needs the equipment tables and the login.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle::test {
namespace {

using Heroes = std::vector<std::shared_ptr<HeroData>>;

class SlgBuffHeroEquipTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddEquipmentRows();
        BagMgr::Install();
        HeroItemLookups::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("hero_equipment.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

TEST_F(SlgBuffHeroEquipTest, AnExclusivePiecesWorldMapRowsAddTheCurrentLevelsValues) {
    // Both heroes are of type 6010, whose piece is at level 12: its comparison with level 13 puts
    // effect 501 at 40 in row 7 and leaves row 8 empty, because level 13 has only that effect.
    const auto first = HeroMgr::Instance()->GetHeroData(1001);
    const auto second = HeroMgr::Instance()->GetHeroData(1002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto piece = HeroEquipMgr::Instance()->GetHeroSpecialEquip(6010);
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->Level(), 12);
    ASSERT_EQ(first->GetHeroSlgData(), nullptr) << "no world-map data, yet the piece counts";

    EXPECT_EQ(SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(Heroes{first}), (SlgBuffMgr::EffectTotals{{501, 40}}));
    EXPECT_EQ(SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(Heroes{first, nullptr, second}),
              (SlgBuffMgr::EffectTotals{{501, 80}}))
        << "each hero adds its piece; holes are skipped; the empty row adds no effect 0";
}

TEST_F(SlgBuffHeroEquipTest, AHeroWithoutAPieceAddsNothing) {
    const auto hero = HeroMgr::Instance()->GetHeroData(1003);  // type 6030 owns no exclusive piece
    ASSERT_NE(hero, nullptr);
    const auto piece = HeroEquipMgr::Instance()->GetHeroSpecialEquip(6030);
    EXPECT_TRUE(!piece || piece->Level() == 0);
    EXPECT_TRUE(SlgBuffMgr::HERO_ALL_BUFF_KEY_VALUE(Heroes{hero}).empty());
}

}  // namespace
}  // namespace wendle::test
