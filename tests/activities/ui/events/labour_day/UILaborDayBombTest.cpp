// The labour-day bomb page on its authored map against the local server: the milestones, the item tip, the price
// check, the ten-draw request, one bomb per target point with its timeline, and a reply while bombs still fly.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/labour_day/UILaborDayBomb.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/TaskMgr.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/PopItemSeen.h"

namespace wendle::test {
namespace {

template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// Milestones of 100, 300 and 600, listed out of order: the page sorts them by id.
constexpr const char* kQuests = R"({"quest": {
    "2004603": {"id": 2004603, "groupId": 20046, "progress": 600, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "46003", "index": "1"}},
    "2004601": {"id": 2004601, "groupId": 20046, "progress": 100, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "46001", "index": "1"}},
    "2004602": {"id": 2004602, "groupId": 20046, "progress": 300, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "46002", "index": "1"}}}})";

/// Pool A is paid in item 5101, pool B in 5102; a ten draw of B costs more than the player owns.
constexpr const char* kLotteries = R"({"lottery": {
    "1103": {"id": 1103, "group": 1103, "cost": {"type": 1, "id": 5101, "number": 1}},
    "1104": {"id": 1104, "group": 1104, "cost": {"type": 1, "id": 5101, "number": 10}},
    "1105": {"id": 1105, "group": 1105, "cost": {"type": 1, "id": 5102, "number": 1}},
    "1106": {"id": 1106, "group": 1106, "cost": {"type": 1, "id": 5102, "number": 100}}}})";

class LaborDayBombTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        AddTable<JCQuest>(kQuests);
        AddTable<JCProp>(
            R"({"prop": {"5101": {"id": 5101, "type": 1}, "5102": {"id": 5102, "type": 1}, "32225": {"id": 32225, "type": 1}}})");
        AddTable<JCLottery>(kLotteries);
        ASSERT_TRUE(net.Start("road-labour-day.json"));
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->InitConfig();
        root = host.LoadAuthored("UILaborDayBomb.json");
        ASSERT_NE(root, nullptr);
        page = root->GetComponent<UILaborDayBomb>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override { BagMgrPort::Install(nullptr); }

    int Visible() const {
        int n = 0;
        for (const eng::Ref<eng::SceneObject>& b : page->Bombs()) {
            n += b && b->ActiveSelf() ? 1 : 0;
        }
        return n;
    }
    bool Answered() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.lottery"); });
    }
    std::string Tip() {
        Until([] { return !UIPopupTips::tips().empty(); }, 16);
        return UIPopupTips::tips();
    }

    LocalServerLogin net{h};
    EventPageHost host{{}};
    eng::SceneObject* root = nullptr;
    UILaborDayBomb* page = nullptr;
};

TEST_F(LaborDayBombTest, MilestonesStandEvenlyAndTheBarStopsHalfWayAndTheResTipReadsTheKindsTexts) {
    ASSERT_EQ(page->Points().size(), 3u);
    const float ys[] = {330.6667f, 661.3333f, 992};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(page->Points()[i].get(), nullptr);
        EXPECT_NEAR(page->Points()[i]->transform().LocalPosition().y, ys[i], 0.01f) << i;
    }
    EXPECT_NEAR(page->_imgProgress->fillAmount(), 0.5f, 1e-5f);
    EXPECT_EQ(page->_txtPoint->text(), "200");

    page->_btnRes->onClick.Invoke();
    const PopItemSeen seen = TakePopItem(h);
    ASSERT_EQ(seen.rows.size(), 1u);
    EXPECT_NE(seen.rows[0].find("type32225_name"), std::string::npos) << seen.rows[0];
    EXPECT_NE(seen.rows[0].find("\n"), std::string::npos);
    EXPECT_NE(seen.rows[0].find("type32225_des"), std::string::npos);
}

TEST_F(LaborDayBombTest, ShortOfThePriceTipsAndSendsNothingAndTheTenDrawSendsItsRowOnce) {
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    bag->owned[EType::TYPE_ITEM] = 50;
    page->_btnTenB->onClick.Invoke();
    EXPECT_EQ(Tip(), "T:error_tips_1037");
    Run(0.2);
    EXPECT_EQ(net.Sent("game.lottery"), 0u);

    page->_btnTenA->onClick.Invoke();
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1104,"times":1})");
}

TEST_F(LaborDayBombTest, ATenDrawThrowsOneBombPerPointAndAReplyWhileTheyFlyThrowsNone) {
    FakeBagMgr::Install()->owned[EType::TYPE_ITEM] = 50;
    ASSERT_EQ(page->Bombs().size(), 10u);
    page->_btnTenA->onClick.Invoke();
    ASSERT_TRUE(net.Pump([this] { return page->EffectCount() > 0; }));
    EXPECT_EQ(page->EffectCount(), 10) << "one bomb per child of goPosB_1";
    EXPECT_EQ(Visible(), 10);

    // A second reply while they still fly: no bombs, but the milestones still update.
    page->_btnTenA->onClick.Invoke();
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 2; }));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(page->EffectCount(), 10) << "none thrown, none landed and hidden yet";

    Run(2.5);
    EXPECT_EQ(page->EffectCount(), 0);
    EXPECT_EQ(Visible(), 0) << "all hidden 2.45 s after the reply";
}

TEST_F(LaborDayBombTest, TheTimelinesEndAfterTwoPointFourFiveAndTwoPointTwoFiveSeconds) {
    // Short of every price: the button only records which draw it is; the reply is handed in.
    FakeBagMgr::Install();
    auto reply = [] {
        auto rsp = std::make_shared<MsgRspLottery>();
        rsp->data = std::make_shared<MsgRspLottery_Data>();
        JCItemData prize;
        prize.type = 1;
        prize.id = 7001;
        prize.number = 1;
        rsp->data->rewards = {prize};
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        return msg;
    };
    struct Case {
        void (UILaborDayBomb::*click)();
        int bombs;
        double over;  ///< seconds after the reply when the last bomb hides
    };
    for (const Case& c : {Case{&UILaborDayBomb::OnClickTenA, 10, 2.45}, Case{&UILaborDayBomb::OnClickOneA, 1, 2.25}}) {
        SCOPED_TRACE(c.bombs);
        (page->*c.click)();
        page->OnLotteryCallback(reply());
        EXPECT_EQ(page->EffectCount(), c.bombs);
        Run(c.over - 0.03);
        EXPECT_EQ(page->EffectCount(), 1) << "only the last bomb is still shown";
        Run(0.08);
        EXPECT_EQ(page->EffectCount(), 0);
        EXPECT_EQ(Visible(), 0);
    }
    EXPECT_EQ(net.Sent("game.lottery"), 0u);
}

TEST_F(LaborDayBombTest, AMapWithoutTheBombGroupLogsOnce) {
    eng::SceneObject* map = &page->_imgMap->GameObject();
    eng::DestroyImmediate(map->FindChild("goBomb_1"));
    eng::test::LogCapture logs;
    EXPECT_FALSE(page->InitArr());
    EXPECT_TRUE(logs.Contains("goBomb not found"));
}

}  // namespace
}  // namespace wendle::test
