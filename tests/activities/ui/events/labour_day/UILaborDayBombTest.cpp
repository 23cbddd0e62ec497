// The labour-day bomb page on its authored map against the local server: the milestones, the item tip, the price
// check, the ten-draw request, one bomb per target point with its timeline, and a reply while bombs still fly.
#include <cmath>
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
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/framework/images/ImageRefHelper.h"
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
        // A draw's reply comes a quarter second on the test's clock after its request, so a second tap made at
        // once lands while the first still waits, however the loopback's timing falls.
        ASSERT_TRUE(net.Start("road-labour-day.json", [](devserver::Scenario& s) {
            for (devserver::Plan& turn : s.commands["game.lottery"].turns) {
                if (!turn.empty()) {
                    turn.front().delayMs = 250;
                }
            }
        }));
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

    /// A draw's reply with `prizes` rewards.
    static std::shared_ptr<CSTcpMsg> Reply(int prizes = 1) {
        auto rsp = std::make_shared<MsgRspLottery>();
        rsp->data = std::make_shared<MsgRspLottery_Data>();
        for (int i = 0; i < prizes; ++i) {
            JCItemData prize;
            prize.type = 1;
            prize.id = 7001;
            prize.number = 1;
            rsp->data->rewards.push_back(prize);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        return msg;
    }
    static std::string Picture(const eng::SceneObject* bomb) {
        const eng::Image* img = bomb ? bomb->GetComponent<eng::Image>() : nullptr;
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    /// The local positions of the children of map group `group`.
    std::vector<eng::Vector3> Points(const char* group) const {
        std::vector<eng::Vector3> out;
        const eng::SceneObject* g = page->_imgMap->GameObject().FindChild(group);
        for (size_t i = 0; g && i < g->transform().ChildCount(); ++i) {
            out.push_back(g->transform().GetChild(i)->LocalPosition());
        }
        return out;
    }
    static bool Near(const eng::Vector3& a, const eng::Vector3& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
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

    ASSERT_TRUE(Press(ui, page->_btnRes));
    const PopItemSeen seen = TakePopItem(h);
    ASSERT_EQ(seen.rows.size(), 1u);
    EXPECT_NE(seen.rows[0].find("type32225_name"), std::string::npos) << seen.rows[0];
    EXPECT_NE(seen.rows[0].find("\n"), std::string::npos);
    EXPECT_NE(seen.rows[0].find("type32225_des"), std::string::npos);
}

TEST_F(LaborDayBombTest, ShortOfThePriceTipsAndSendsNothingAndTheTenDrawSendsItsRowOnce) {
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    bag->owned[EType::TYPE_ITEM] = 50;
    ASSERT_TRUE(ui.Click(page->_btnTenB->GameObject(), ""));
    EXPECT_EQ(Tip(), "T:error_tips_1037");
    Run(0.2);
    EXPECT_EQ(net.Sent("game.lottery"), 0u);

    ASSERT_TRUE(ui.Click(page->_btnTenA->GameObject(), ""));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1104,"times":1})");
}

TEST_F(LaborDayBombTest, ATenDrawThrowsOneBombPerPointAndAReplyWhileTheyFlyThrowsNone) {
    FakeBagMgr::Install()->owned[EType::TYPE_ITEM] = 50;
    ASSERT_EQ(page->Bombs().size(), 10u);
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    ASSERT_TRUE(net.Pump([this] { return page->EffectCount() > 0; }));
    EXPECT_EQ(page->EffectCount(), 10) << "one bomb per child of goPosB_1";
    EXPECT_EQ(Visible(), 10);

    // A second reply while they still fly: no bombs, but the milestones still update.
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.lottery") == 2; }));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(page->EffectCount(), 10) << "none thrown, none landed and hidden yet";

    Run(2.5);
    EXPECT_EQ(page->EffectCount(), 0);
    EXPECT_EQ(Visible(), 0) << "all hidden 2.45 s after the reply";
}

TEST_F(LaborDayBombTest, EachDrawsTimelinesEndWithItsLastBombHidden) {
    // Short of every price: the button only records which draw it is; the reply is handed in.
    FakeBagMgr::Install();
    auto reply = [] { return Reply(); };
    struct Case {
        void (UILaborDayBomb::*click)();
        int bombs;
        double over;  ///< seconds after the reply when the last bomb hides
    };
    // Ten A: 0.05 s x 9 + 1.0 + 1; one A and one B: 1.25 + 1; ten B onto the four points of "goPosA_1":
    // 0.05 s x 3 + 0.55 + 1.
    for (const Case& c : {Case{&UILaborDayBomb::OnClickTenA, 10, 2.45}, Case{&UILaborDayBomb::OnClickOneA, 1, 2.25},
                          Case{&UILaborDayBomb::OnClickTenB, 4, 1.70}, Case{&UILaborDayBomb::OnClickOneB, 1, 2.25}}) {
        SCOPED_TRACE(c.over);
        // Through a local: gcc 12's undefined-behaviour check takes a member-function pointer called on a
        // member of the fixture for a call on a null fixture.
        UILaborDayBomb* const target = page;
        (target->*c.click)();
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

// A ten draw of pool A: bomb i leaves start point i of "goBomb_1" 0.05 s x i after the reply, lands on point i of
// "goPosB_1" a 1.0 s jump later and shows its landing picture; a one draw of pool B throws one bomb from the first
// start point of "goBomb_2" to the single point of "goPosC_1" in 1.25 s.
TEST_F(LaborDayBombTest, EachBombLandsOnItsOwnPointOnItsTurnWithItsLandingPicture) {
    FakeBagMgr::Install();  // short of every price: the buttons only note which draw they are
    const std::vector<eng::Vector3> starts = Points("goBomb_1");
    const std::vector<eng::Vector3> targets = Points("goPosB_1");
    ASSERT_EQ(targets.size(), 10u);
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    page->OnLotteryCallback(Reply());
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(Near(page->Bombs()[i]->transform().LocalPosition(), starts[i])) << i;
        EXPECT_NE(Picture(page->Bombs()[i].get()).find("bomb_ani_0"), std::string::npos) << i;
    }
    int frames = 0;  // frames since the reply
    const auto runTo = [&](double t) {
        for (; frames * kDt < t; ++frames) {
            h.Frame(kDt);
        }
    };
    for (size_t landed = 0; landed < 10; ++landed) {
        SCOPED_TRACE(landed);
        runTo(1.0 + 0.05 * static_cast<double>(landed) + 0.025);  // between two landings
        for (size_t i = 0; i < 10; ++i) {
            const bool down = i <= landed;
            EXPECT_EQ(Picture(page->Bombs()[i].get()).find("bomb_ani_1") != std::string::npos, down) << i;
            EXPECT_EQ(Near(page->Bombs()[i]->transform().LocalPosition(), targets[i]), down) << i;
            EXPECT_TRUE(page->Bombs()[i]->ActiveSelf()) << i;
        }
    }
    runTo(2.5);
    ASSERT_EQ(page->EffectCount(), 0);

    const std::vector<eng::Vector3> startsB = Points("goBomb_2");
    const std::vector<eng::Vector3> targetsC = Points("goPosC_1");
    ASSERT_FALSE(startsB.empty());
    ASSERT_EQ(targetsC.size(), 1u);
    ASSERT_TRUE(Press(ui, page->_btnOneB));
    page->OnLotteryCallback(Reply());
    ASSERT_EQ(page->EffectCount(), 1);
    eng::SceneObject* bomb = page->Bombs()[0].get();
    EXPECT_TRUE(Near(bomb->transform().LocalPosition(), startsB[0]));
    Run(1.2);
    EXPECT_FALSE(Near(bomb->transform().LocalPosition(), targetsC[0])) << "a 1.25 s jump";
    EXPECT_EQ(Picture(bomb).find("bomb_ani_1"), std::string::npos);
    Run(0.1);
    EXPECT_TRUE(Near(bomb->transform().LocalPosition(), targetsC[0]));
    EXPECT_NE(Picture(bomb).find("bomb_ani_1"), std::string::npos);
    EXPECT_EQ(Visible(), 1);
}

// The reply's four cases, handed in: nothing without a reply, the code's tip for a refusal, nothing without prizes,
// and bombs with the prizes' text otherwise. A reply while bombs are still shown throws none, but shows its prizes
// and redraws the milestones.
TEST_F(LaborDayBombTest, TheReplyInItsFourCasesAndAReplyWhileBombsAreShown) {
    FakeBagMgr::Install();
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    auto refused = std::make_shared<CSTcpMsg>();
    refused->Rsp = std::make_shared<MsgRspLottery>();
    refused->Rsp->code = 7;
    auto bare = std::make_shared<CSTcpMsg>();
    bare->Rsp = std::make_shared<MsgRspLottery>();
    const struct {
        const char* name;
        std::shared_ptr<CSTcpMsg> msg;
        const char* tip;  ///< null: no tip
        int bombs;
    } cases[] = {
        {"no exchange", nullptr, nullptr, 0},     {"no reply record", std::make_shared<CSTcpMsg>(), nullptr, 0},
        {"code 7", refused, "T:error_tips_7", 0}, {"no data", bare, nullptr, 0},
        {"no prizes", Reply(0), nullptr, 0},      {"two prizes", Reply(2), "", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIPopupTips::Show("none");
        page->OnLotteryCallback(c.msg);
        EXPECT_EQ(page->EffectCount(), c.bombs);
        if (!c.tip) {
            EXPECT_EQ(UIPopupTips::tips(), "none");
        } else if (*c.tip) {
            EXPECT_EQ(UIPopupTips::tips(), c.tip);
        } else {
            EXPECT_NE(UIPopupTips::tips(), "none");
            EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor) << "the prizes' text";
        }
    }

    // While the ten bombs fly the milestones' tasks move on to 400: the next reply throws nothing but shows its
    // prizes and the new progress (first two complete: 2/3 + (400 - 300) / (600 - 300) / 3).
    for (const auto& group : *TaskMgr::Instance()->GetTaskListGroupData(UILaborDayBomb::kTasks)) {
        group->CurShowTask()->progress = 400;
    }
    UIPopupTips::Show("none");
    page->OnLotteryCallback(Reply());
    EXPECT_EQ(page->EffectCount(), 10) << "none thrown";
    EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor);
    EXPECT_NE(UIPopupTips::tips(), "none");
    EXPECT_NEAR(page->_imgProgress->fillAmount(), 2.0f / 3 + 1.0f / 9, 1e-5f);
    EXPECT_EQ(page->_txtPoint->text(), "400");
}

// Two taps on the ten draw before the reply: the second request is dropped while the first waits.
TEST_F(LaborDayBombTest, ASecondTapWhileTheFirstDrawWaitsSendsNothing) {
    FakeBagMgr::Install()->owned[EType::TYPE_ITEM] = 50;
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    ASSERT_TRUE(net.Pump([this] { return page->EffectCount() > 0; }));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    EXPECT_EQ(page->EffectCount(), 10);
}

// A map with fewer bombs than target points throws the bombs it has and says so once; a start group with fewer
// points than the targets starts the rest from its first point.
TEST_F(LaborDayBombTest, AShortBombGroupThrowsWhatItHasAndMissingStartsUseTheFirst) {
    FakeBagMgr::Install();
    eng::SceneObject* map = &page->_imgMap->GameObject();
    eng::SceneObject* bombs = map->FindChild("goBomb_1");
    while (bombs->transform().ChildCount() > 3) {
        eng::DestroyImmediate(&bombs->transform().GetChild(bombs->transform().ChildCount() - 1)->GameObject());
    }
    eng::SceneObject* startsB = map->FindChild("goBomb_2");
    while (startsB->transform().ChildCount() > 1) {
        eng::DestroyImmediate(&startsB->transform().GetChild(startsB->transform().ChildCount() - 1)->GameObject());
    }
    ASSERT_TRUE(page->InitArr());
    ASSERT_EQ(page->Bombs().size(), 3u);
    eng::test::LogCapture logs;
    int told = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Press(ui, page->_btnTenA));
        page->OnLotteryCallback(Reply());
        EXPECT_EQ(page->EffectCount(), 3) << "ten target points, three bombs";
        Run(2.5);
        EXPECT_EQ(page->EffectCount(), 0);
    }
    for (const auto& [type, text] : logs.Messages()) {
        told += text.find("only as many as there are bombs") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1) << "said once";

    // Pool B's ten draw aims at the four points of "goPosA_1" from one start point.
    const eng::Vector3 first = Points("goBomb_2")[0];
    ASSERT_TRUE(Press(ui, page->_btnTenB));
    page->OnLotteryCallback(Reply());
    ASSERT_EQ(page->EffectCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(page->Bombs()[i]->transform().LocalPosition(), first)) << i;
    }
}

// The four prices read "{item}x{number}", the counts are the owned items (pool A's 5101, pool B's 5102 and 32225),
// the two price pictures' tips name their items, and the server's item push after a draw updates the count.
TEST_F(LaborDayBombTest, ThePricesCountsAndPriceTipsShowAndTheCountsFollowTheItemPush) {
    const auto price = [](int32_t id, int64_t number) {
        JCItemData item;
        item.type = 1;
        item.id = id;
        return item.Name() + "x" + std::to_string(number);
    };
    EXPECT_EQ(page->_txtOneA->text(), price(5101, 1));
    EXPECT_EQ(page->_txtTenA->text(), price(5101, 10));
    EXPECT_EQ(page->_txtOneB->text(), price(5102, 1));
    EXPECT_EQ(page->_txtTenB->text(), price(5102, 100));
    EXPECT_EQ(page->_txtResCountA->text(), "50");
    EXPECT_EQ(page->_txtResCountB->text(), "5");
    EXPECT_EQ(page->_txtCount->text(), "7");

    for (const auto& [button, id] : {std::pair{page->_btnResA.get(), 5101}, std::pair{page->_btnResB.get(), 5102}}) {
        SCOPED_TRACE(id);
        JCItemData item;
        item.type = 1;
        item.id = id;
        ASSERT_TRUE(Press(ui, button));
        const PopItemSeen seen = TakePopItem(h);
        ASSERT_EQ(seen.rows.size(), 1u);
        EXPECT_EQ(seen.rows[0], item.Name() + "\n" + item.Des());
    }

    FakeBagMgr::Install()->owned[EType::TYPE_ITEM] = 50;
    ASSERT_TRUE(Press(ui, page->_btnTenA));
    ASSERT_TRUE(net.Pump([this] { return page->_txtResCountA->text() == "40"; })) << page->_txtResCountA->text();
    EXPECT_EQ(page->_txtCount->text(), "7");
}

// With every milestone reached the bar is full and the track scrolls to 0; half way (progress 200) it stands at 0.5.
TEST_F(LaborDayBombTest, AllMilestonesReachedFillTheBarAndScrollTheTrackToItsStart) {
    auto* scroll = page->_scrollView->GetComponent<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
    for (const auto& group : *TaskMgr::Instance()->GetTaskListGroupData(UILaborDayBomb::kTasks)) {
        group->CurShowTask()->progress = 600;
    }
    page->UpdateUI();
    EXPECT_NEAR(page->_imgProgress->fillAmount(), 1.0f, 1e-6f);
    EXPECT_EQ(page->_txtPoint->text(), "600");
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f) << "a redraw leaves the track where it is";
    page->InitTask();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(page->_imgProgress->fillAmount(), 1.0f, 1e-6f);
    EXPECT_EQ(page->Points().size(), 3u);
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
