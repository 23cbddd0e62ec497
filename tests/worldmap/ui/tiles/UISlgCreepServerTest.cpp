// The creep pop-up's search against the local server: the request for a creep one level above the passed one, the
// jump and close on an answer, and the message with the pop-up kept on an empty one.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "net/GameConnector.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/framework/UIPopupMessage.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/tiles/UISlgCreep.h"

namespace wendle::test {
namespace {

constexpr int32_t kPassed = 6;

class UISlgCreepServerTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(hud, nullptr);
        // The map's state reply rewrites the own city: the passed level is set once it is in.
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgState"); }));
        auto city = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        city.passedMonsterLevel = kPassed;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(city);
        row.id = 801;
        row.lv = kPassed + 2;
    }
    UISlgCreep* Open() {
        auto info = std::make_shared<SlgEnemyInfo>(std::make_shared<ZoneUnitData>());
        info->jCSlgMapEnemyData = &row;
        info->slgEnemyType = SlgEnemyType::SoloEnemy;
        CUIManager::Current()->OpenUI("UISlgCreep", std::make_shared<UIContex>(std::any(info)), false);
        h.RunUntil([] { return CUIManager::Current()->Get("UISlgCreep") != nullptr; }, 10);
        return dynamic_cast<UISlgCreep*>(CUIManager::Current()->Get("UISlgCreep"));
    }
    static bool PopUpGone() { return CUIManager::Current()->Get("UISlgCreep") == nullptr; }

    JCSlgMapEnemyData row;
    eng::test::UiDriver ui{h};
};

TEST_F(UISlgCreepServerTest, TheSearchAsksForTheNextLevelJumpsOnAnAnswerAndKeepsThePopUpOnNone) {
    UISlgCreep* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Shown(dlg->_btnGO.get()));
    ASSERT_TRUE(ui.Click("UISlgCreep/btnGO"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgSearch") == 1; }));
    const std::string body = net.Body("game.slgSearch");
    EXPECT_NE(body.find(R"("type":3)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("lev":)" + std::to_string(kPassed + 1)), std::string::npos) << body;
    ASSERT_TRUE(net.Pump([&] {
        h.Frame();
        return PopUpGone();
    })) << "an answer with cells closes the pop-up";

    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    UIPopupMessage::Clear(true);
    ASSERT_TRUE(ui.Click("UISlgCreep/btnGO"));
    ASSERT_TRUE(net.Pump([&] { return !PopupMessages().empty(); }));
    EXPECT_EQ(PopupMessages().back().first, "ui_slg_bookmark_4 {0}");
    h.Frame();
    EXPECT_FALSE(PopUpGone()) << "the pop-up stays";
}

}  // namespace
}  // namespace wendle::test
