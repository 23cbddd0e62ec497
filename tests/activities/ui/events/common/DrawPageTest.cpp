// The event draw page on its authored layout against the local server: the milestones up the track with the bar and
// the scroll, the ring's prizes and limited stock, both draw buttons, the halo run of a single draw and the reward
// pop-up after it, a ten draw or an unknown prize shown at once, and the error of a refused draw.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonDraw.h"
#include "activities/ui/events/common/UICommonDrawItem.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "config/items/JCDrop.gen.h"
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
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test {
namespace {

// SetConfig takes this id to pick the draw rows, the ring's pool and the draw count that the
// server keeps under lot_g_20042.
constexpr int32_t kLottery = 20042;  ///< the lottery group
// The quests above 20043 carry it as groupId. The missing-row test passes kLottery + 1, which is
// this same number, as a lottery group; no lottery row has it.
constexpr int32_t kTasks = 20043;    ///< the milestone task list

// T chooses the file name through its kConfigKey, so the JSON's outer key must suit the same type.
// The text goes through EncodeAsset first, because AddConfig is handed an asset and not plain
// JSON.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// Milestones of 10, 20, 30 and 40 draws, listed out of order: the page sorts them by id.
constexpr const char* kQuests = R"({"quest": {
    "2004303": {"id": 2004303, "groupId": 20043, "progress": 30, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "43003", "index": "1"}},
    "2004301": {"id": 2004301, "groupId": 20043, "progress": 10, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "43001", "index": "1"}},
    "2004304": {"id": 2004304, "groupId": 20043, "progress": 40, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "43004", "index": "1"}},
    "2004302": {"id": 2004302, "groupId": 20043, "progress": 20, "awards": [{"type": 1, "id": 7001, "number": 1}],
                "extraData": {"subGroup": "43002", "index": "1"}}}})";

/// The one-draw row 2004201 and the ten-draw row 2004210 of the group, both paid in item 5001; prize 7003 is limited
/// to 3. Drop 9001's first pool fills the eight ring slots with items 7000 to 7007.
constexpr const char* kLotteries = R"({"lottery": {
    "2004201": {"id": 2004201, "group": 20042, "cost": {"type": 1, "id": 5001, "number": 1}, "dropId": 9001,
                "guaranteeSteps": 50, "inventory": [{"type": 1, "id": 7003, "weight": 3}],
                "extraData": {"drawcount": "1"}},
    "2004210": {"id": 2004210, "group": 20042, "cost": {"type": 1, "id": 5001, "number": 10}, "dropId": 9001,
                "extraData": {"drawcount": "10"}}}})";

// The pool is a list of pools, hence the doubled brackets: the first pair closes around the eight
// prizes and the second around the list of pools. The comma is written before each prize but the
// first, so the JSON stays valid, and prize i gets id 7000 + i.
std::string Drops() {
    std::string pool;
    for (int i = 0; i < 8; ++i) {
        pool += std::string(i ? "," : "") + R"({"type": 1, "id": )" + std::to_string(7000 + i) + R"(, "number": 1})";
    }
    return R"({"drop": {"9001": {"id": 9001, "number": [1], "pool": [[)" + pool + "]]}}}";
}

// The base supplies the engine harness, the UI driver and the texts. It is constructed before the
// members below, so net can be built on h.
class DrawPageTest : public ActivitiesUiTest {
protected:
    // The order matters: the tables go in first, then the login brings the player's data, and only
    // then do both managers run InitConfig over tables and data. A fatal assertion here keeps the
    // test body from running, so the tests use page without checking it again.
    void SetUp() override {
        // The template for a count out of a total, which gives labels such as 25/50. Keys that are
        // not listed come back with a T: prefix, as the expectations below show.
        texts.texts = {{"deployed_label", "{0}/{1}"}};
        AddTable<JCQuest>(kQuests);
        AddTable<JCProp>(R"({"prop": {"5001": {"id": 5001, "type": 1}, "7003": {"id": 7003, "type": 1}}})");
        AddTable<JCLottery>(kLotteries);
        AddTable<JCDrop>(Drops());
        ASSERT_TRUE(net.Start("events-common.json"));
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        // The manager is a singleton and outlives a single test, so it is emptied before it reads
        // this test's tables.
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->InitConfig();
        root = host.LoadAuthored("UICommonDraw.json");
        ASSERT_NE(root, nullptr);
        page = root->GetComponent<UICommonDraw>();
        ASSERT_NE(page, nullptr);
        // Slot indexes the ring without a bounds check and the tests go up to slot 7, so the size
        // has to be settled here.
        ASSERT_EQ(page->Ring().size(), 8u);
    }

    // The result is -1 without a ScrollRect. That lies outside the normalised range of 0 to 1, so
    // a lost component cannot pass for a track scrolled to 0.
    float Scroll() const {
        auto* scroll = page->_scrollView->GetComponent<eng::ScrollRect>();
        return scroll ? scroll->VerticalNormalizedPosition() : -1;
    }
    UICommonDrawItem* Slot(size_t i) const { return page->Ring()[i].get(); }
    // Reads the object's own flag and not its parents'. A null component counts as not shown.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    // Pumps until no reply to the draw request is outstanding. It says nothing about the halo,
    // which may still be running when this returns true.
    bool Answered() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.lottery"); });
    }
    // Builds a server reply by hand, so a test can give OnDrawReply content that the local server
    // would not send. An empty list still yields a reply with its data object set, which is a
    // different case from a message without Rsp.
    static std::shared_ptr<CSTcpMsg> Reply(std::vector<JCItemData> rewards) {
        auto rsp = std::make_shared<MsgRspLottery>();
        rsp->data = std::make_shared<MsgRspLottery_Data>();
        rsp->data->rewards = std::move(rewards);
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        return msg;
    }
    // Type 1 and number 1 match the pool entries, which leaves the id to decide whether the item
    // matches a ring slot.
    static JCItemData Item(int32_t id) {
        JCItemData item;
        item.type = 1;
        item.id = id;
        item.number = 1;
        return item;
    }

    LocalServerLogin net{h};
    EventPageHost host{{}};
    eng::SceneObject* root = nullptr;
    UICommonDraw* page = nullptr;
};

// The login data stands at 25 draws, between the second target of 20 and the third of 30. The
// second half of the test changes the tasks in place and configures the page again.
TEST_F(DrawPageTest, MilestonesStandEvenlyUpTheTrackAndTheBarAndScrollFollowTheDraws) {
    page->SetConfig(kLottery, kTasks);
    ASSERT_EQ(page->Points().size(), 4u);
    // The spacing is even whatever the targets are: four steps of 248 end at 992.
    const float ys[] = {248, 496, 744, 992};
    const int32_t targets[] = {10, 20, 30, 40};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        UISevenPointItem* point = page->Points()[i].get();
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(point->GameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(point->transform().LocalPosition().y, ys[i]);
        EXPECT_EQ(point->_txtNumber->text(), std::to_string(targets[i]));
        EXPECT_EQ(Shown(point->_btnClaim.get()), i < 2) << "the first two wait to be claimed";
    }
    // Two of four milestones are passed, which gives 0.5. The 25 draws are halfway from 20 to 30,
    // which adds half of a quarter: 0.5 + 0.125 = 0.625.
    EXPECT_NEAR(page->_imgProgress->fillAmount(), 0.625f, 1e-5f);
    EXPECT_NEAR(Scroll(), 0.625f, 1e-3f);
    EXPECT_EQ(page->_txtPoint->text(), "25");
    // The 50 is guaranteeSteps of the one-draw row. The two costs below are the numbers in the
    // cost fields of rows 2004201 and 2004210.
    EXPECT_EQ(page->_txtCount->text(), "25/50");
    EXPECT_EQ(page->_txtOnceCost->text(), "1");
    EXPECT_EQ(page->_txtOnceTen->text(), "10");
    EXPECT_EQ(page->_txtItemCount->text(), "20");

    // Every milestone reached: the bar is full while the track scrolls back to 0.
    for (const TaskGroupPtr& group : *TaskMgr::Instance()->GetTaskListGroupData(kTasks)) {
        // The page shares these task objects with the manager, so the edit is seen only when
        // SetConfig reads them again. State 2 is the rewarded state.
        group->CurShowTask()->progress = 40;
        group->CurShowTask()->state = 2;
    }
    page->SetConfig(kLottery, kTasks);
    EXPECT_EQ(page->Points().size(), 4u) << "the milestones are made anew";
    EXPECT_FLOAT_EQ(page->_imgProgress->fillAmount(), 1.0f);
    EXPECT_NEAR(Scroll(), 0.0f, 1e-3f);
    EXPECT_EQ(page->_txtPoint->text(), "40");
}

// Only 7003 has an inventory entry, so only slot 3 shows a limit label.
TEST_F(DrawPageTest, TheRingShowsThePoolAndALimitedPrizeItsStockLeft) {
    page->SetConfig(kLottery, kTasks);
    for (size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(Slot(i)->Config().has_value());
        EXPECT_EQ(Slot(i)->Config()->id, 7000 + static_cast<int32_t>(i));
        EXPECT_EQ(Shown(Slot(i)->_txtLimit.get()), i == 3);
    }
    // The last digit is the stock left: the inventory weight of 3 with none drawn yet. After the
    // variable below says one was drawn, 3 - 1 leaves 2.
    EXPECT_EQ(Slot(3)->_txtLimit->text(), "T:christmas_des_253");
    auto drawn = std::make_shared<CJsonVar>();
    drawn->value = 1;
    // The key names the group, the prize's type and its id. It is set directly on the player,
    // without a server push, so the test calls UpdateUI itself to make the page read it.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lot_l_20042_1_7003_0_0", drawn);
    page->UpdateUI();
    EXPECT_EQ(Slot(3)->_txtLimit->text(), "T:christmas_des_252");
}

TEST_F(DrawPageTest, BothButtonsSendTheirRowOnceAndAMissingRowLogs) {
    page->SetConfig(kLottery, kTasks);
    ASSERT_TRUE(ui.Click("UICommonDraw/btnDrawTen"));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 1; }));
    // A ten draw is one request with times 1; the row id alone makes it ten.
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":2004210,"times":1})");
    // The reply has to be in before Drawing is asked. Drawing is also false while the request is
    // still under way, so waiting on it alone could end too early.
    ASSERT_TRUE(Answered());
    // The server's first answer is a single prize: its halo run ends before the next draw is taken.
    ASSERT_TRUE(net.Pump([this] { return !page->Drawing(); }));
    ASSERT_TRUE(Press(ui, page->_btnDrawOnce));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 2; }));
    EXPECT_EQ(net.Body("game.lottery", 1), R"({"id":2004201,"times":1})");

    page->SetConfig(kLottery + 1, kTasks);  // a group without rows
    // Capturing starts after SetConfig, so the message found must come from the press itself.
    eng::test::LogCapture logs;
    ASSERT_TRUE(Press(ui, page->_btnDrawOnce));
    EXPECT_TRUE(logs.Contains("CONFIG NULL."));
    // A few frames give a wrongly sent request time to show up before the count is checked.
    h.RunFrames(4);
    EXPECT_EQ(net.Sent("game.lottery"), 2u);
}

// The server's answers come in a fixed order: one prize, then ten, then a refusal. The presses
// must keep that order for each step to meet the answer it expects.
TEST_F(DrawPageTest, ASingleDrawRunsTheHaloToItsPrizeThenATenDrawShowsAtOnceAndARefusalTips) {
    page->SetConfig(kLottery, kTasks);
    // The pop-up's data is static, so the test compares against what was there before instead of
    // expecting null.
    const UIPopupRewardData* before = UIPopupReward::ShownData();
    ASSERT_TRUE(Press(ui, page->_btnDrawOnce));
    ASSERT_TRUE(net.Pump([this] { return page->Drawing(); }));
    EXPECT_EQ(page->RewardIndex(), 3) << "prize 7003 sits in slot 3";
    // The draw count's push follows the reply; the page reads it when the halo stops.
    ASSERT_TRUE(
        net.Pump([] { return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("lot_g_20042", 0) == 26; }));
    // The new count of 26 must be here while the halo still runs. Otherwise the label check at the
    // end would not show that the stop refreshes the page.
    ASSERT_TRUE(page->Drawing());
    const float started = page->SpeedTime();
    h.RunFrames(8);
    EXPECT_LT(page->SpeedTime(), started) << "the halo speeds up";
    // Taps while the halo runs send nothing.
    ASSERT_TRUE(Press(ui, page->_btnDrawTen));
    ASSERT_TRUE(Press(ui, page->_btnDrawOnce));
    // Counts simulated seconds, starting with the eight frames already run. The limit of 30 ends
    // the loop if the halo never stops, and the check after it then fails.
    double ran = 8 * kDt;
    while (page->Drawing() && ran < 30) {
        h.RunFrames(1);
        ran += kDt;
    }
    EXPECT_FALSE(page->Drawing());
    EXPECT_GE(ran, 3.5);
    EXPECT_EQ(page->HaloIndex(), 3);
    // Still the first request only, so neither tap during the run reached the server.
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    // The index alone would not show that the halo is drawn in the right place, so its world
    // position is compared with the slot's as well.
    const eng::Vector3 halo = page->_anim->transform().position();
    const eng::Vector3 slot = Slot(3)->transform().position();
    EXPECT_NEAR(halo.x, slot.x, 1e-3f);
    EXPECT_NEAR(halo.y, slot.y, 1e-3f);
    ASSERT_NE(UIPopupReward::ShownData(), before) << "the pop-up follows the stop";
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u);
    EXPECT_EQ(page->_txtCount->text(), "26/50") << "the page refreshed with the pushed draw count";

    // The halo keeps its place: a ten draw shows its ten rewards at once.
    ASSERT_TRUE(Press(ui, page->_btnDrawTen));
    // Waiting for exactly ten rewards tells this pop-up from the single-prize one already shown.
    // The null check comes first because the predicate runs before a pop-up is certain.
    ASSERT_TRUE(
        net.Pump([] { return UIPopupReward::ShownData() && UIPopupReward::ShownData()->rewards.size() == 10; }));
    EXPECT_FALSE(page->Drawing());
    EXPECT_EQ(page->HaloIndex(), 3);

    ASSERT_TRUE(Press(ui, page->_btnDrawOnce));
    EXPECT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:error_tips_7"; })) << UIPopupTips::tips();
    EXPECT_FALSE(page->Drawing());
}

// The replies go straight into OnDrawReply. The four that must be ignored are a null message, one
// without Rsp, one without rewards and one with another response type.
TEST_F(DrawPageTest, APrizeOnNoSlotShowsAtOnceAndEmptyOrForeignRepliesDoNothing) {
    page->SetConfig(kLottery, kTasks);
    const UIPopupRewardData* before = UIPopupReward::ShownData();
    page->OnDrawReply(nullptr);
    page->OnDrawReply(std::make_shared<CSTcpMsg>());
    page->OnDrawReply(Reply({}));
    auto foreign = std::make_shared<CSTcpMsg>();
    foreign->Rsp = std::make_shared<MsgRspGetMonthlyReward>();
    page->OnDrawReply(foreign);
    EXPECT_EQ(UIPopupReward::ShownData(), before);
    EXPECT_FALSE(page->Drawing());

    // The ring holds 7000 to 7007, so 9999 has no slot for the halo to stop on and the pop-up
    // opens without a run.
    page->OnDrawReply(Reply({Item(9999)}));
    EXPECT_FALSE(page->Drawing());
    ASSERT_NE(UIPopupReward::ShownData(), before);
    EXPECT_EQ(UIPopupReward::ShownData()->rewards.front().id, 9999);
}

TEST(DrawRewardEquality, ComparesKindIdLevelAndQualityButNotTheAmount) {
    JCItemData a;
    a.type = 1;
    a.id = 7003;
    a.lev = 2;
    a.quality = 4;
    a.number = 1;
    JCItemData b = a;
    b.number = 99;
    EXPECT_TRUE(UICommonDrawItem::SameReward(a, b));
    // Each round starts from a fresh copy of a and raises one field, so a failure points at that
    // field: 0 is type, 1 id, 2 lev and 3 quality.
    for (int field = 0; field < 4; ++field) {
        JCItemData c = a;
        (field == 0 ? c.type : field == 1 ? c.id : field == 2 ? c.lev : c.quality) += 1;
        EXPECT_FALSE(UICommonDrawItem::SameReward(a, c)) << field;
    }
}

}  // namespace
}  // namespace wendle::test
