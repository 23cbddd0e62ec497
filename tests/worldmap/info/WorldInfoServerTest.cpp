// The creep and march stores' requests against the local server: the hunting seek and list with
// their events and refusals, and the early warnings with their pacing, seen ids and badge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Engine.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "player/RedDotMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::SLGMonsterListSuccess, CEvent::SLGHuntingUpdateUI, CEvent::SlgEarlyWarningSuccess>;
using Names = std::vector<std::string>;

class WorldInfoServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(net.Start("worldinfo.json"));
        AddTable<JCProp>(R"({"prop":{"25207":{"id":25207}}})");
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        SlgMapTileMgr::Instance()->SetTilemap(PaintMap());
        tap = std::make_unique<Tap>();
    }
    void TearDown() override {
        tap.reset();
        SlgEnemyInfoManager::DestroyInstance();
    }
    /// Waits, bounded, until no request of `command` is out.
    bool Answered(const char* command) {
        return net.Pump([&] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }
    [[nodiscard]] static int32_t Badge(int32_t func, const std::string& key) {
        return RedDotMgr::Instance()->GetCountFromType(func, key);
    }

    /// The shipped map's shape, as the other world-map tests paint it.
    static eng::Tilemap* PaintMap() {
        eng::Tilemap* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        for (int32_t x = -250; x < 250; ++x) {
            for (int32_t y = -250; y < 250; ++y) {
                tiles->SetTile({x, y, 0});
            }
        }
        tiles->CompressBounds();
        return tiles;
    }
    template <class T>
    static void AddTable(const std::string& json) {
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    EchoTexts texts{"T:"};  // every key answers "T:" and the key
    std::unique_ptr<Tap> tap;
};

TEST_F(WorldInfoServerTest, ASeekAsksForTheListAndARefusalShowsItsCode) {
    SlgEnemyInfoManager* mgr = SlgEnemyInfoManager::Instance();
    mgr->ReqSeekMonster(true, 3, 1);
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SLGMonsterListSuccess>() == 1; }));
    EXPECT_EQ(net.Body("game.slgSeekmonster"), R"({"buy":false,"item_id":25207,"lev":3,"number":1,"type":0})");
    EXPECT_EQ(net.Sent("game.slgMonster"), 1u);
    EXPECT_EQ(tap->Names(), (Names{"SLGHuntingUpdateUI", "SLGMonsterListSuccess", "SLGHuntingUpdateUI"}));
    const auto list = tap->Of<CEvent::SLGMonsterListSuccess>().at(0).units;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->at(0)->uuid, 81);

    tap = std::make_unique<Tap>();
    mgr->ReqSeekMonster(false, 4, 2);  // refused with code 5
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_5"; }));
    EXPECT_EQ(net.Body("game.slgSeekmonster", 1), R"({"buy":false,"item_id":25207,"lev":4,"number":2,"type":1})");
    EXPECT_TRUE(tap->Names().empty());
    EXPECT_EQ(net.Sent("game.slgMonster"), 1u);

    mgr->ReqSeekMonster(true, 1, 1);  // dropped: silent once the time-out passes
    ASSERT_TRUE(Answered("game.slgSeekmonster"));
    EXPECT_TRUE(tap->Names().empty());

    mgr->ReqMonsterList();  // refused with code 6
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_6"; }));
    EXPECT_TRUE(tap->Names().empty());
}

TEST_F(WorldInfoServerTest, TheHuntingBadgeCountsItemsAndFreeSeeksLeft) {
    AddTable<JCNormal>(R"({"normal":{"slgHuntingFree":[1,3]}})");
    auto var = std::make_shared<CJsonVar>();
    var->value = 1;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("SLG_FreeOwnerMonsterRule", var);
    ASSERT_EQ(PropMgr::Instance()->GetPropsCountById(SlgEnemyInfoManager::kHuntingItem), 5);
    SlgEnemyInfoManager::CheckHuntingDot();
    EXPECT_EQ(Badge(SlgEnemyInfoManager::kHuntingFunc, "tabMain"), 7);  // 5 items + 2 free seeks, no point tasks
}

TEST_F(WorldInfoServerTest, EarlyWarningsArePacedAndRaiseTheBadgeForNewMarchesOnly) {
    SlgPathInfoManager* mgr = SlgPathInfoManager::Instance();
    const std::string key = "SlgJJWarning_500002";
    // The server's change notice asks at once; its refusal fires nothing and leaves no pacing.
    CEventManager::FireEvent(EventSender(), CEvent::UpdateSlgWarning());
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgWarningMarch") == 1; }));
    ASSERT_TRUE(Answered("game.slgWarningMarch"));
    EXPECT_TRUE(mgr->GetEarlyWarningPaths().empty());  // asks again at once; the list comes later
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgEarlyWarningSuccess>() == 1; }));
    EXPECT_EQ(net.Sent("game.slgWarningMarch"), 2u);
    ASSERT_EQ(mgr->GetEarlyWarningPaths().size(), 1u);  // within 10 s: nothing sent
    EXPECT_EQ(mgr->GetEarlyWarningPaths()[0].Id, 1);
    EXPECT_EQ(net.Sent("game.slgWarningMarch"), 2u);
    EXPECT_EQ(Badge(SlgPathInfoManager::kWarningFunc, key), 1);
    ASSERT_TRUE(SlgMapTileMgr::Instance()->GetSlgPlayerInfo(55));
    EXPECT_EQ(SlgMapTileMgr::Instance()->GetSlgPlayerInfo(55)->name, "Raider");
    EXPECT_EQ(SlgMapTileMgr::Instance()->TargetSubTypes().at(9), 2);

    // A new id raises the badge again after a clear; the march off the map is dropped.
    SlgPathInfoManager::ClearEarlyWarningRed();
    CEventManager::FireEvent(EventSender(), CEvent::UpdateSlgWarning());
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgEarlyWarningSuccess>() == 2; }));
    ASSERT_EQ(mgr->GetEarlyWarningPaths().size(), 2u);
    EXPECT_EQ(mgr->GetEarlyWarningPaths()[1].Id, 2);
    EXPECT_EQ(Badge(SlgPathInfoManager::kWarningFunc, key), 1);

    // After 10 s of real time a demand asks again; marches seen before leave the badge alone.
    SlgPathInfoManager::ClearEarlyWarningRed();
    const double since = eng::Time::RealtimeSinceStartup();
    ASSERT_TRUE(net.Pump([&] { return eng::Time::RealtimeSinceStartup() - since >= 10.1; }));
    (void)mgr->GetEarlyWarningPaths();
    ASSERT_TRUE(net.Pump([&] { return tap->Count<CEvent::SlgEarlyWarningSuccess>() == 3; }));
    EXPECT_EQ(net.Sent("game.slgWarningMarch"), 4u);
    EXPECT_EQ(Badge(SlgPathInfoManager::kWarningFunc, key), 0);
}

}  // namespace
}  // namespace wendle::test
